// Resource and control ids of the items subsystem.
#pragma once
