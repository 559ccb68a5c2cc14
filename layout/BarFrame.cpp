/*
 * Computes the bar's frame and half-height caption as lists of lines and rectangles, and tells
 * which part of the client a point falls in. Nothing is drawn and no state is kept, so equal
 * arguments give equal answers.
 */
#include "layout/BarFrame.h"

#include <algorithm>

#include "base/Text.h"

namespace layout {

std::vector<FrameLine> FrameLines(Size window, const FrameMetrics& m) {
    // W and H are the last pixel column and row: a window 200 wide gives W = 199.
    const int W = window.cx - 1, H = window.cy - 1;
    const int fx = m.frameX, fy = m.frameY, sx = m.sizeX, sy = m.sizeY;
    std::vector<FrameLine> lines;
    // With frameX 4 this makes rings 1, 2 and 3. Later lines share pixels with them, so the list
    // has to be drawn in order.
    for (int i = 1; i <= fx - 1; ++i)
        lines.push_back({FramePen::LightGrey, {{i, i}, {W - i, i}, {W - i, H - i}, {i, H - i}, {i, i}}});

    lines.push_back({FramePen::Grey, {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, 0}}});
    lines.push_back({FramePen::Grey, {{fx - 1, sy + fy}, {fx - 1, fy - 1}, {W - fx + 2, fy - 1}}});

    lines.push_back({FramePen::White, {{W - 1, 1}, {1, 1}, {1, H}}});
    lines.push_back({FramePen::White, {{fx - 1, sy + fy}, {W - fx + 1, sy + fy}, {W - fx + 1, fy - 1}}});

    // Corner marks: two lines across the frame at each end of every edge.
    const int mx = fx + sx, my = sy + fy;
    // With the default metrics mx is 4 + 18 = 22, giving marks at x 22 and 21 and, mirrored, at W
    // - 22 and W - 21.
    for (int x : {mx, mx - 1, W - mx, W - mx + 1}) {
        lines.push_back({FramePen::Grey, {{x, 1}, {x, fy}}});
        lines.push_back({FramePen::Grey, {{x, H - fy}, {x, H - 1}}});
    }
    for (int y : {my, my - 1, H - my, H - my + 1}) {
        lines.push_back({FramePen::Grey, {{1, y}, {fx, y}}});
        lines.push_back({FramePen::Grey, {{W - fx, y}, {W - 1, y}}});
    }
    return lines;
}

CaptionPaint HalfCaptionPaint(int clientWidth, int captionHeight, int textWidth) {
    const int b = captionHeight - 1;
    // A captionHeight of 9 gives b = 8 and f = 2, so the dash runs from x 2 to 6 at y 3.
    const int f = (captionHeight + 1) / 4;
    CaptionPaint p;
    p.band = {b, 0, clientWidth, b};
    // The title is centred in the band but starts no further left than 3 * f + 3, so a title wider
    // than the band is cut at its right end.
    p.textAt = {std::max((p.band.Width() - textWidth) / 2 + b, 3 * f + 3), -1};
    p.box = {0, 0, b, b};
    p.boxLines = {{FramePen::Black, {{f, b / 2 - 1}, {3 * f, b / 2 - 1}}}, {FramePen::Black, {{b, 0}, {b, b}}}};
    return p;
}

CaptionPlacement CaptionPlacementFor(bool active, bool autoHide, bool tuckedAway) {
    if (active) return tuckedAway ? CaptionPlacement::BringBack : CaptionPlacement::Nothing;
    return autoHide && !tuckedAway ? CaptionPlacement::TuckAway : CaptionPlacement::Nothing;
}

bool IsCaptionBand(Point p, bool halfCaption, int fullCaptionHeight) {
    const int half = fullCaptionHeight / 2;
    return halfCaption && p.y < half && p.x >= half;
}

bool IsOnBox(Point p, bool halfCaption, int fullCaptionHeight) {
    const int half = fullCaptionHeight / 2;
    return halfCaption && p.x < half && p.y < half;
}

bool IsOnFreeArea(Point p, int tabStripWidth, int tabStripHeight, bool halfCaption, int captionHeight) {
    return p.x >= tabStripWidth && p.y >= tabStripHeight + (halfCaption ? captionHeight : 0);
}

bool NcCodeOpensPreferences(int hitTestCode) { return (hitTestCode & 8) != 0; }

bool TagAlongOffered(std::string_view bootShell) {
    std::string shell = base::Cut(bootShell, 100);
    for (char& c : shell)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The search starts at index 4: "C:\WNDT.EXE" has the name at 3 and fails, "C:\A\WNDT.EXE" has
    // it at 5 and matches.
    return shell.find("WNDT", 4) != std::string::npos;
}

}  // namespace layout
