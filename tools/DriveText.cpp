/*
 * Derives texts, drive letters, tab lists and gauge coordinates from plain values, without state
 * or system calls. A DiskFigures, filled from cluster counts or left at its failed defaults, goes
 * into the text functions and into the two gauge functions, which both take their free width from
 * FreeExtent. Only the information page's lines look at the ok flag. The bubble texts and gauges
 * use a failed query's defaults as they are, which gives 0KB and no free part.
 */
#include "tools/DriveText.h"

#include <cmath>

namespace tools {

DiskFigures FailedDisk() { return DiskFigures{}; }

DiskFigures FiguresFromClusters(std::uint32_t sectorsPerCluster, std::uint32_t bytesPerSector,
                                std::uint32_t freeClusters, std::uint32_t totalClusters) {
    // One factor is widened before the multiplication, so the products below are 64-bit too: 64
    // sectors of 512 bytes make 32768, and 200000 such clusters make 6553600000, which 32 bits
    // could not hold.
    const std::uint64_t cluster = std::uint64_t{sectorsPerCluster} * bytesPerSector;
    DiskFigures d;
    d.ok = true;
    d.total = cluster * totalClusters;
    d.free = cluster * freeClusters;
    d.bytesPerSector = bytesPerSector;
    return d;
}

// Works on the decimal digits, so the fraction is cut and not rounded: 512000 bytes give "512KB",
// while 1290000 give k = "1290", whole = 1 and "1.2MB".
std::string SizeText(std::uint64_t bytes) {
    const std::string k = std::to_string(bytes / 1000);
    if (k.size() <= 3) return k + "KB";
    const std::size_t whole = k.size() - 3;
    return k.substr(0, whole) + "." + k[whole] + "MB";
}

// The whole string is changed, not just its first character, and only a to z are touched. The
// caller's stored parameters therefore stay in upper case afterwards.
char DriveLetterOf(std::string& parameters) {
    for (char& c : parameters)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return parameters.empty() ? 'C' : parameters[0];
}

std::string RootPath(char letter) { return std::string(1, letter) + ":\\"; }

int DriveNumber(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
}

std::string BubbleTitle(char letter, const DiskFigures& disk) {
    return std::string("Drive ") + letter + ": Total Space: " + SizeText(disk.total);
}

std::string BubbleText(const DiskFigures& disk) { return "Free Space: " + SizeText(disk.free); }

DiskInfoTexts DiskInfoLines(char letter, const DiskFigures& disk) {
    DiskInfoTexts t;
    t.drive = std::string("Drive: ") + letter;
    t.total = "Total (KB): " + (disk.ok ? std::to_string(disk.total / 1000) : std::string("Error."));
    t.free = "Free (KB): " + (disk.ok ? std::to_string(disk.free / 1000) : std::string("Error."));
    t.sector = "B/Sect: " + (disk.ok ? std::to_string(disk.bytesPerSector) : std::string("Error."));
    return t;
}

std::optional<char> DriveOfListEntry(const std::string& entry) {
    if (entry.size() <= 3) return std::nullopt;
    char c = entry[2];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c;
}

// The types 0, 1 and 3 are those of GetDriveType. Types {1, 1, 3, 5} give the tabs C and D, with
// first = 0; with opensOn 'd' first is 1.
DiskTabs DiskTabsOf(const std::vector<unsigned>& typeOfLetter, char opensOn) {
    constexpr unsigned kUnknown = 0, kNoRoot = 1, kFixed = 3;
    const char wanted = opensOn >= 'a' && opensOn <= 'z' ? static_cast<char>(opensOn - 'a' + 'A') : opensOn;
    DiskTabs tabs;
    int fixed = -1, asked = -1;
    for (std::size_t i = 0; i < typeOfLetter.size() && i < 26; ++i) {
        const unsigned type = typeOfLetter[i];
        if (type == kUnknown || type == kNoRoot) continue;
        const char letter = static_cast<char>('A' + i);
        // Both positions count tabs, not letters of the alphabet, so they are taken before the
        // push_back that gives this drive its place.
        if (type == kFixed && fixed < 0) fixed = static_cast<int>(tabs.letters.size());
        if (letter == wanted) asked = static_cast<int>(tabs.letters.size());
        tabs.letters.push_back(letter);
    }
    tabs.first = asked >= 0 ? asked : fixed < 0 ? 0 : fixed;
    return tabs;
}

// The early returns keep the result within 0 to width and avoid a division by zero. Otherwise the
// fraction is dropped: a quarter free in 34 pixels gives 8.
int FreeExtent(const DiskFigures& disk, int width) {
    if (disk.total == 0 || width <= 0) return 0;
    if (disk.free >= disk.total) return width;
    return static_cast<int>(static_cast<double>(disk.free) / static_cast<double>(disk.total) * width);
}

namespace {
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

DriveGauge DriveToolGauge(int iconSize, int l, int t, int r, int b, const DiskFigures& disk) {
    int k = 6, h = 8;
    if (iconSize == 16) {
        k = 0;
        h = 7;
    } else if (iconSize == 24) {
        k = 2;
    }
    DriveGauge g;
    g.left = l + 2;
    g.right = r - 2;
    const int T = t + 2 * k;
    // At icon size 32 in a 38 pixel square T is 12, so the band runs from 24 to 34 and the grid
    // reaches 2 pixels past it, from 22 to 36.
    g.top = Trunc(T + 1.5 * h);
    g.bottom = Trunc(b - 0.5 * h);
    const int q = (g.right - g.left) / 4;
    for (int i = 0; i < 3; ++i) g.gridX[i] = g.left + (i + 1) * q;
    g.gridTop = Trunc(T + 1.5 * h - 2);
    g.gridBottom = Trunc(b - 0.5 * h + 2);
    g.x = FreeExtent(disk, g.right - g.left);
    return g;
}

ChartGauge DiskInfoChart(int l, int t, int r, int b, const DiskFigures& disk) {
    ChartGauge c;
    c.left = l + 2;
    c.right = r - 2;
    c.top = t + 40;
    c.bottom = b - 40;
    const int q = (c.right - c.left) / 4;
    for (int i = 0; i < 3; ++i) c.gridX[i] = c.left + (i + 1) * q;
    c.x = FreeExtent(disk, c.right - c.left);
    return c;
}

}  // namespace tools
