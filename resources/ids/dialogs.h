// Resource and control ids of the dialogs subsystem.
#pragma once
