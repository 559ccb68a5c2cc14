// Resource and control ids of the tools subsystem.
#pragma once
