// Resource and control ids of the hotkeys subsystem.
#pragma once
