// Resource and control ids of the app subsystem.
#pragma once
