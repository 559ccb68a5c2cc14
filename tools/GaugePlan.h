// What the memory and performance gauges draw, as data: the black grid, the filled parts and the
// highlight and shadow lines that make the free part look raised and the used part sunken. Pure:
// the shell draws it with FillRect and MoveToEx/LineTo (a line excludes its end point).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "layout/BarLayout.h"

namespace tools {

enum class GaugeBrush { High, Low };                // red (used) / blue (free); white / black in mono
enum class GaugePen { Black, Highlight, Shadow };  // the grid, the stock white pen, the grey pen

struct GaugeFill {
    layout::Rect rect;
    GaugeBrush brush = GaugeBrush::High;
};

struct GaugeLine {
    GaugePen pen = GaugePen::Black;
    layout::Point from, to;
};

struct GaugePlan {
    std::vector<GaugeFill> fills;
    std::vector<GaugeLine> lines;  // drawn after the fills, in order
};

// ---- the memory gauges ----

// The three figures the memory tool shows, in bytes.
struct MemoryFigures {
    std::uint64_t totalPhys = 0, availPhys = 0;
    std::uint64_t totalPageFile = 0, availPageFile = 0;
};

// Bar height, offset of the first bar and gap between bars for an icon size (any size but 16 and
// 24 is drawn as 32).
struct GaugeRows {
    int bar = 0, first = 0, gap = 0;
};
GaugeRows RowGeometry(int iconSize);

// The free share of one row, 0 to 1. A row whose total is zero (no paging file) counts as all used.
double FreeShare(std::uint64_t available, std::uint64_t total);
// The free share of physical memory and paging file together, in percent.
double FreePercent(const MemoryFigures& m);

// Grid and three rows (physical, paging file, both) for a client of `width` x `height`.
GaugePlan MemoryGaugePlan(int width, int height, int iconSize, const MemoryFigures& m);

// The kilobyte text of a byte count: "%luK" of bytes / 1024, in 64 bits.
std::string KiloText(std::uint64_t bytes);
// Whether a text fits where it is to be drawn.
using TextFits = std::function<bool(const std::string&)>;
// A byte count in the finest unit whose text fits: kilobytes ("%luK"), else megabytes ("%luM"),
// else gigabytes ("%luG", also when nothing fits); each unit drops the remainder of the one before.
// Free memory of today's machines runs to eight digits of kilobytes, more than a cell holds.
std::string FittingMemoryText(std::uint64_t bytes, const TextFits& fits);
// The numeric display's three lines: free physical memory, free paging file, both. Without a
// `fits` every line is in kilobytes.
struct MemoryLines {
    std::string phys, pageFile, both;
};
MemoryLines NumericLines(const MemoryFigures& m, const TextFits& fits = nullptr);
// The bubble's second line: "RAM Total: ...K  Free: ...K".
std::string MemoryBubbleLine(const MemoryFigures& m);

// Sounds once per dip of the free share below the threshold; armed again only when the share
// rises strictly above it. A threshold of 0 never warns.
class MemoryWarning {
public:
    // True when this paint plays the warning.
    bool OnPaint(int thresholdPercent, double freePercent);
    bool Armed() const { return armed_; }

private:
    bool armed_ = true;
};

// ---- the processor gauge ----

// The bar of the performance tool for a client of `width` x `height` and a shown fraction `f`
// (the load in usage mode, the idle share in throttle mode).
GaugePlan PerfGaugePlan(int width, int height, double f, bool usage);

}  // namespace tools
