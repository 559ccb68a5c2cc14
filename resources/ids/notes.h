// Resource and control ids of the notes subsystem.
#pragma once
