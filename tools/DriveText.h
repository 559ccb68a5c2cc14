// What a drive tool and the disk information dialog show: the size texts, the drive a tool's
// parameters name, the figures of a disk query and the gauge geometry. Pure: no Windows headers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// The figures of one disk, in 64 bits so that disks of 4 GB and more come out right.
struct DiskFigures {
    bool ok = false;
    std::uint64_t total = 100;  // what a failed query leaves
    std::uint64_t free = 0;
    std::uint32_t bytesPerSector = 0;
};

// A failed query: total 100, free 0, no sector size.
DiskFigures FailedDisk();
// From the cluster counts of the older query, multiplied out in 64 bits.
DiskFigures FiguresFromClusters(std::uint32_t sectorsPerCluster, std::uint32_t bytesPerSector,
                                std::uint32_t freeClusters, std::uint32_t totalClusters);

// A byte count as a size: n / 1000 as "512KB" up to three digits, else as megabytes with one
// decimal cut off, "123.4MB".
std::string SizeText(std::uint64_t bytes);

// The drive a tool shows: its parameters go to upper case in place, and their first character is the
// letter; no parameters mean C.
char DriveLetterOf(std::string& parameters);
// "C:\" for 'C'.
std::string RootPath(char letter);
// 1 for A ... 26 for Z; 0 for anything that is not a letter.
int DriveNumber(char letter);

// The two lines of a drive tool's bubble.
std::string BubbleTitle(char letter, const DiskFigures& disk);
std::string BubbleText(const DiskFigures& disk);

// The four texts of the disk information page: drive, total, free, bytes per sector.
struct DiskInfoTexts {
    std::string drive, total, free, sector;
};
DiskInfoTexts DiskInfoLines(char letter, const DiskFigures& disk);

// The drive of an entry of the "Choose A Drive" list ("[-c-]"): its third character in upper case;
// nothing when the entry has 3 characters or fewer.
std::optional<char> DriveOfListEntry(const std::string& entry);

// The tabs of the disk information dialog from the drive type of each letter A..Z (0 and 1: no
// such drive), and which of them is selected first: the drive `opensOn` (a drive tool's letter, any
// case) when it is one of them, else the first fixed drive (type 3), else the first.
struct DiskTabs {
    std::vector<char> letters;
    int first = 0;
};
DiskTabs DiskTabsOf(const std::vector<unsigned>& typeOfLetter, char opensOn = 0);

// How far the free part of a gauge `width` pixels wide reaches. A disk with no total draws as all used;
// more free than total draws as all free.
int FreeExtent(const DiskFigures& disk, int width);

// The drive tool's picture in a client rectangle: gauge box, free extent and the grid.
struct DriveGauge {
    int left = 0, right = 0;          // L and R
    int top = 0, bottom = 0;          // the gauge's band
    int x = 0;                        // free extent from L
    int gridX[3] = {0, 0, 0};
    int gridTop = 0, gridBottom = 0;
};
DriveGauge DriveToolGauge(int iconSize, int l, int t, int r, int b, const DiskFigures& disk);

// The disk information chart inside the chart frame's client rectangle.
struct ChartGauge {
    int left = 0, right = 0, top = 0, bottom = 0;  // L, R, T, B
    int x = 0;
    int gridX[3] = {0, 0, 0};
};
ChartGauge DiskInfoChart(int l, int t, int r, int b, const DiskFigures& disk);

}  // namespace tools
