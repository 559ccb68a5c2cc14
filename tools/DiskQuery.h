// The disk query of the drive tools and the disk information dialog.
#pragma once
#include "tools/DriveText.h"

namespace tools {

// Total, free and sector size of drive `letter`; a failed query when the drive is missing or not ready.
// Never holds the caller for more than about a second, whatever the drive does.
DiskFigures QueryDisk(char letter);

}  // namespace tools
