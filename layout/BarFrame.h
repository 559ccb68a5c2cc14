// The bar's own chrome as data: the 3-D frame lines of both caption styles, the half-height
// caption's band, title and box, and the mouse areas of the client (box, caption band, tab strip,
// free area). Pure: the shell reads the metrics, draws the lines with MoveToEx/LineTo and the
// rectangles with FillRect, and answers WM_NCHITTEST with these.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/BarItem.h"
#include "layout/BarLayout.h"

namespace layout {

enum class FramePen {
    LightGrey,  // RGB(192,192,192)
    Grey,       // RGB(128,128,128)
    White,      // the stock white pen
    Black,      // the stock black pen
};

// MoveTo(points[0]), then LineTo each further point.
struct FrameLine {
    FramePen pen = FramePen::Grey;
    std::vector<Point> points;
};

struct FrameMetrics {
    int frameX = 4, frameY = 4;  // SM_CXFRAME, SM_CYFRAME
    int sizeX = 18, sizeY = 18;  // SM_CXSIZE, SM_CYSIZE, halved with the half-height caption
};

// The frame lines in window coordinates for a window of the given size. The marks at the right and
// bottom edges mirror those at the left and top, so all four corners show where the resize corner
// begins.
std::vector<FrameLine> FrameLines(Size window, const FrameMetrics& m);

// The half-height caption, in client coordinates, for a caption height c (SM_CYCAPTION / 2).
struct CaptionPaint {
    Rect band;       // COLOR_ACTIVECAPTION / COLOR_INACTIVECAPTION; also the text's clip rectangle
    Point textAt;    // the window text, transparent
    Rect box;        // filled RGB(192,192,192)
    std::vector<FrameLine> boxLines;  // the black dash and the black line at the box's right
};
CaptionPaint HalfCaptionPaint(int clientWidth, int captionHeight, int textWidth);

// What painting the half-height caption does to the placement.
enum class CaptionPlacement { Nothing, TuckAway, BringBack };
CaptionPlacement CaptionPlacementFor(bool active, bool autoHide, bool tuckedAway);

// Mouse areas of the client. fullCaptionHeight is SM_CYCAPTION.
bool IsCaptionBand(Point client, bool halfCaption, int fullCaptionHeight);  // answers HTCAPTION
bool IsOnBox(Point client, bool halfCaption, int fullCaptionHeight);
// Right of the left strip and below the top strip (and below the band with the half-height caption).
bool IsOnFreeArea(Point client, int tabStripWidth, int tabStripHeight, bool halfCaption, int captionHeight);

// A non-client double click or right press whose hit-test code has the value 8 set (the size and
// frame codes) opens Preferences.
bool NcCodeOpensPreferences(int hitTestCode);

// "Tag Along" is offered when the "shell" of "SYSTEM.INI" (at most 100 characters, upper-cased)
// names "WNDT" at or after its fifth character.
bool TagAlongOffered(std::string_view bootShell);

// Up one group level from `current`: the owning group of the first item that stands for the
// current group; group 0 and groups without an item stay where they are.
template <class List, class ItemOf>
int GroupAbove(int current, const List& list, ItemOf itemOf) {
    if (current == 0) return 0;
    for (const auto& element : list) {
        const app::BarItem& item = itemOf(element);
        if (item.groupNumber == current) return item.owningGroup;
    }
    return current;
}

}  // namespace layout
