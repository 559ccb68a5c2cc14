// Resource and control ids of the progman subsystem.
#pragma once
