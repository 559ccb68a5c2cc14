#include "tools/DiskQuery.h"

#include <windows.h>

#include "tools/DiskQueryGate.h"

namespace tools {

namespace {

using FreeSpaceEx = BOOL(WINAPI*)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);

// The 64-bit query where the system has it (it is absent from the first releases of NT 4's predecessors).
FreeSpaceEx FreeSpaceExFunction() {
    static const FreeSpaceEx function = [] {
        HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
        return kernel ? reinterpret_cast<FreeSpaceEx>(
                            reinterpret_cast<void*>(::GetProcAddress(kernel, "GetDiskFreeSpaceExA")))
                      : nullptr;
    }();
    return function;
}

DiskFigures AskSystem(const std::string& root) {
    // An empty card reader or floppy drive answers with an error instead of asking the user for a disk.
    const UINT previousMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    const BOOL clusters =
        ::GetDiskFreeSpaceA(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters);
    DiskFigures figures = clusters ? FiguresFromClusters(sectorsPerCluster, bytesPerSector, freeClusters, totalClusters)
                                   : FailedDisk();
    if (FreeSpaceEx ex = FreeSpaceExFunction()) {
        ULARGE_INTEGER toCaller{}, total{}, free{};
        if (ex(root.c_str(), &toCaller, &total, &free)) {
            figures.ok = true;
            figures.total = total.QuadPart;
            figures.free = free.QuadPart;
        }
    }
    ::SetErrorMode(previousMode);
    return figures;
}

DiskQueryGate& Gate() {
    static DiskQueryGate gate;
    return gate;
}

constexpr auto kLongestWait = std::chrono::milliseconds(1000);

}  // namespace

DiskFigures QueryDisk(char letter) {
    const int drive = DriveNumber(letter);
    if (drive == 0) return FailedDisk();
    const std::string root = RootPath(static_cast<char>('A' + drive - 1));
    // Local fixed disks answer at once; every other kind may hang (a network share gone, a slow drive),
    // so it is asked on a thread of its own and not waited for long.
    const UINT type = ::GetDriveTypeA(root.c_str());
    if (type == DRIVE_NO_ROOT_DIR) return FailedDisk();
    if (type == DRIVE_FIXED || type == DRIVE_RAMDISK) return AskSystem(root);
    return Gate().Ask(drive, [root] { return AskSystem(root); }, kLongestWait);
}

}  // namespace tools
