// Resource and control ids of the bar subsystem.
#pragma once
