/*
 * Computes gauges as lists of fills and lines, and the memory texts and warning decision that go
 * with them. Both plan functions put down the grid first, then split each bar at a column derived
 * from the free or shown fraction, with a sunken part on the right and a raised one on the left.
 * The functions keep no state; only MemoryWarning remembers something from one paint to the next.
 */
#include "tools/GaugePlan.h"

#include <cmath>
#include <cstdio>

namespace tools {

namespace {

using layout::Point;
using layout::Rect;

// The three black grid lines at the quarters of [left, right], from y0 to y1.
void AddGrid(GaugePlan& plan, int left, int right, int y0, int y1) {
    const int q = (right - left) / 4;
    // The 2 is the left margin that both callers pass as `left`. For a width of 38, q is 8 and the
    // lines stand at 10, 18 and 26; the remainder of the division widens the last quarter.
    for (int k = 1; k <= 3; ++k) plan.lines.push_back({GaugePen::Black, {k * q + 2, y0}, {k * q + 2, y1}});
}

}  // namespace

// The order is bar, first, gap. At size 32 the bars start at 2 + 3 = 5, then at 15 and 25, each 8
// high. MemoryTool::Tick has these rows as fixed numbers, so a change here needs one there.
GaugeRows RowGeometry(int iconSize) {
    switch (iconSize) {
        case 16: return {5, 1, 1};
        case 24: return {6, 2, 2};
        default: return {8, 3, 2};
    }
}

double FreeShare(std::uint64_t available, std::uint64_t total) {
    if (total == 0) return 0.0;
    const double share = static_cast<double>(available) / static_cast<double>(total);
    return share > 1.0 ? 1.0 : share;
}

// The sums are divided, not the shares averaged: 1 GB free of 2 and 1 GB free of 6 give 2 / 8 = 25
// percent.
double FreePercent(const MemoryFigures& m) {
    return FreeShare(m.availPhys + m.availPageFile, m.totalPhys + m.totalPageFile) * 100.0;
}

GaugePlan MemoryGaugePlan(int width, int height, int iconSize, const MemoryFigures& m) {
    const int L = 2, R = width - 2, T = 2, B = height - 2;
    GaugePlan plan;
    AddGrid(plan, L, R, T, B);
    const GaugeRows g = RowGeometry(iconSize);
    const double shares[3] = {FreeShare(m.availPhys, m.totalPhys), FreeShare(m.availPageFile, m.totalPageFile),
                              FreeShare(m.availPhys + m.availPageFile, m.totalPhys + m.totalPageFile)};
    for (int k = 0; k < 3; ++k) {
        const int top = T + g.first + k * (g.bar + g.gap);
        const int bottom = top + g.bar;
        // Column L + x is the free part's right edge and the used part starts one further on. A
        // share of 0.25 at width 38 gives x = 8, an edge at 10 and a used part from 11.
        const int x = static_cast<int>(shares[k] * (R - L));
        // The used part, sunken.
        plan.fills.push_back({Rect{L + x + 1, top, R - 1, bottom}, GaugeBrush::High});
        plan.lines.push_back({GaugePen::Highlight, {L + x + 1, bottom - 1}, {R - 1, bottom - 1}});
        // Starts at the point the line before leaves out, so the corner is drawn.
        plan.lines.push_back({GaugePen::Highlight, {R - 1, bottom - 1}, {R - 1, top}});
        plan.lines.push_back({GaugePen::Shadow, {L + x + 1, top}, {R, top}});
        // The free part, raised.
        plan.fills.push_back({Rect{L + 1, top, L + x, bottom}, GaugeBrush::Low});
        plan.lines.push_back({GaugePen::Highlight, {L, top}, {L + x + 1, top}});
        plan.lines.push_back({GaugePen::Highlight, {L, top}, {L, bottom - 1}});
        plan.lines.push_back({GaugePen::Shadow, {L + 1, bottom - 1}, {L + x + 1, bottom - 1}});
        plan.lines.push_back({GaugePen::Shadow, {L + x, top + 1}, {L + x, bottom - 1}});
    }
    return plan;
}

std::string KiloText(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%lluK", static_cast<unsigned long long>(bytes >> 10));
    return text;
}

// The shift is repeated on the already cut count. 6000000000 bytes give "5859375K", then "5722M",
// then "5G". An empty `fits` stops at the first unit.
std::string FittingMemoryText(std::uint64_t bytes, const TextFits& fits) {
    std::uint64_t count = bytes >> 10;
    std::string text;
    for (const char unit : {'K', 'M', 'G'}) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%llu%c", static_cast<unsigned long long>(count), unit);
        text = buffer;
        if (!fits || fits(text)) break;
        count >>= 10;
    }
    return text;
}

MemoryLines NumericLines(const MemoryFigures& m, const TextFits& fits) {
    // Each line picks its unit by itself, so the three may differ.
    return {FittingMemoryText(m.availPhys, fits), FittingMemoryText(m.availPageFile, fits),
            FittingMemoryText(m.availPhys + m.availPageFile, fits)};
}

std::string MemoryBubbleLine(const MemoryFigures& m) {
    return "RAM Total: " + KiloText(m.totalPhys + m.totalPageFile) + "  Free: " +
           KiloText(m.availPhys + m.availPageFile);
}

// With a threshold of 20, paints at 25, 18, 15, 20, 21 and 19 percent return true at 18 and at 19.
// Exactly 20 neither warns nor arms.
bool MemoryWarning::OnPaint(int thresholdPercent, double freePercent) {
    const double threshold = thresholdPercent;
    if (threshold > freePercent && armed_) {
        armed_ = false;
        return true;
    }
    if (threshold < freePercent) armed_ = true;
    return false;
}

GaugePlan PerfGaugePlan(int width, int height, double f, bool usage) {
    const int L = 2, R = width - 2, T = 5, G = height - 19;
    GaugePlan plan;
    AddGrid(plan, L, R, T - 1, G);
    // The added 1 keeps the dividing column to the right of L even at f = 0. At width 38, f = 0.25
    // gives 8 + 1 = 9, so the left part ends at column 11 and the right one starts at 12.
    const int n = std::abs(static_cast<int>((R - L) * f)) + 1;
    const int top = T + 2, bottom = T + 10;

    Rect right{L + n + 1, top, R - 1, bottom};
    // At f = 1 and width 38, n is 35 and the start would be 38, outside the bar. It is pulled back
    // to 35, which leaves an empty fill and just the edge column.
    if (right.left > R) right.left = R - 1;
    plan.fills.push_back({right, usage ? GaugeBrush::Low : GaugeBrush::High});
    plan.lines.push_back({GaugePen::Highlight, {right.left, bottom - 1}, {R - 1, bottom - 1}});
    plan.lines.push_back({GaugePen::Highlight, {R - 1, bottom - 1}, {R - 1, top}});
    plan.lines.push_back({GaugePen::Shadow, {right.left, top}, {R, top}});

    Rect left{L + 1, top, L + n, bottom};
    if (left.right > R - 1) left.right = R - 1;
    // The left part stands for f, which is load in usage mode and idle share in throttle mode, so
    // the brushes swap while the raised and sunken edges stay.
    plan.fills.push_back({left, usage ? GaugeBrush::High : GaugeBrush::Low});
    plan.lines.push_back({GaugePen::Highlight, {L, top}, {left.right + 1, top}});
    plan.lines.push_back({GaugePen::Highlight, {L, top}, {L, bottom - 1}});
    plan.lines.push_back({GaugePen::Shadow, {L + 1, bottom - 1}, {left.right + 1, bottom - 1}});
    plan.lines.push_back({GaugePen::Shadow, {left.right, top + 1}, {left.right, bottom - 1}});
    return plan;
}

}  // namespace tools
