/*
 * Computes the tab rows and page frame as a list of lines and labels, without touching a window.
 * Rows are laid out front to back, each one higher and shifted right by the row offset, and every
 * painted tab also records a hit box that TabAt searches later. The frame, the stepped edges and
 * the repairs to open baselines come last. Steps are painted in list order, so a later line covers
 * an earlier one and moving a block changes the picture.
 */
#include "dialogs/TabPicture.h"

#include <algorithm>

namespace dialogs {

namespace {

class Painter {
public:
    explicit Painter(TabPicture& picture) : picture_(picture) {}

    void Line(Pen pen, std::vector<Point> points) {
        PaintStep step;
        step.kind = PaintStep::Kind::Line;
        step.pen = pen;
        step.points = std::move(points);
        picture_.steps.push_back(std::move(step));
    }

    void Label(int tab, Point at) {
        PaintStep step;
        step.kind = PaintStep::Kind::Label;
        step.tab = tab;
        step.points = {at};
        picture_.steps.push_back(std::move(step));
    }

private:
    TabPicture& picture_;
};

}  // namespace

TabPicture PaintTabs(const TabPictureInput& in) {
    TabPicture picture;
    Painter paint(picture);
    const int L = in.page.left, T = in.page.top, R = in.page.right, B = in.page.bottom;
    const int d = in.frameInset, o = in.rowOffset, H = in.labelHeight, S = in.spacing, W = in.tabWidth;
    const int k = in.perRow;
    const int rows = static_cast<int>(in.rowStarts.size());

    // Where the next tab would have started after the last full row painted so far.
    int nextAfterFullRow = L - d + S / 2;

    if (k > 0) {
        for (int r = 0; r < rows; ++r) {
            // Here y is the top of the row's labels and Y its baseline. With T = 100 and H = 13,
            // the front row has y = 84 and Y = 100, and the row behind has y = 62 and Y = 78.
            const int y = T - 3 - H - (H + 9) * r;
            const int Y = y + H + 3;
            const int e = R - d + o * r;
            const int first = in.rowStarts[static_cast<std::size_t>(r)];
            // The last row may hold fewer than k tabs, and after the rows are turned it can stand
            // anywhere in the order.
            const int end = std::min(first + k, in.tabCount);
            const bool full = end - first == k;
            int x = L - d + S / 2 + o * r;
            for (int tab = first; tab < end; ++tab, x += W + S) {
                const bool selected = tab == in.selected;
                paint.Label(tab, {x + W / 2, y});
                // Half the spacing on each side makes neighbours meet when S is even. With x = 10,
                // W = 60 and S = 8 the box runs from 6 to 74, and the next one starts at 74.
                const Box hit{x - S / 2, y, x + W + S / 2, Y};
                picture.hitBoxes.push_back(hit);
                picture.hitTabs.push_back(tab);
                if (selected) {
                    picture.hasSelected = true;
                    picture.selectedTop = y;
                    picture.stripBox = Box{hit.left + 3, hit.top - 4, hit.right - 3, hit.bottom};
                }
                const int l = x - S / 2;
                // Kept within the row's right edge e, so a tab's outline cannot stick out past it.
                const int g = std::min(x + W + S / 2, e);

                paint.Line(Pen::Black, {{g, Y}, {g, y}, {g - 5, y - 5}, {l + 5, y - 5}, {l, y}, {l, Y}});
                paint.Line(Pen::Gray, {{g - 1, Y}, {g - 1, y}, {g - 6, y - 5}});
                if (selected) paint.Line(Pen::Gray, {{g - 2, Y}, {g - 2, y}, {g - 7, y - 5}});
                // The last tab of a short row behind the front: the line starts near where the
                // latest full row ended and runs to this row's right edge.
                if (tab == in.tabCount - 1 && !full && r != 0) {
                    const int q = nextAfterFullRow;
                    paint.Line(Pen::Black, {{q - 7, Y + 1}, {e, Y + 1}});
                    paint.Line(Pen::White, {{q - 6, Y + 2}, {e, Y + 2}});
                } else if (tab - first == k - 1) {
                    // A polyline's last point is not drawn, so ending at e + 1 still paints the
                    // pixel at e.
                    paint.Line(Pen::Black, {{g, Y}, {e + 1, Y}});
                    paint.Line(Pen::White, {{g, Y + 1}, {e, Y + 1}});
                }
                paint.Line(Pen::White, {{g - 6, y - 4}, {l + 5, y - 4}, {l + 1, y}, {l + 1, Y + 1}});
                if (selected) {
                    paint.Line(Pen::White, {{g - 6, y - 3}, {l + 5, y - 3}, {l + 2, y}, {l + 2, Y + 1}});
                    // The baseline is drawn on both sides of the selected tab but not beneath it,
                    // so the tab opens into the page. In the front row Y equals T, which makes
                    // this the top edge that the page frame leaves out.
                    paint.Line(Pen::Black, {{l, Y}, {L - d - 1, Y}});
                    paint.Line(Pen::Black, {{g, Y}, {e, Y}});
                    paint.Line(Pen::White, {{l, Y + 1}, {L - d + 1, Y + 1}});
                    paint.Line(Pen::White, {{g, Y + 1}, {e, Y + 1}});
                    paint.Line(Pen::White, {{l, Y + 2}, {L - d + 1, Y + 2}});
                    paint.Line(Pen::White, {{g, Y + 2}, {e - 1, Y + 2}});
                }
            }
            if (full) nextAfterFullRow = x;
        }
    }

    // The page frame and the stepped right edges of the rows behind.
    paint.Line(Pen::Black, {{L - d, T}, {L - d, B}, {R - d, B}, {R - d, T}});
    // Each edge starts just below its row's baseline and ends o higher than the one in front. With
    // R - d = 200, B = 300 and o = 8, the first runs down x = 208 to 292, then left to 200.
    for (int i = 1; i < rows; ++i) {
        paint.Line(Pen::Black, {{R - d + o * i, T - (H + 9) * i + 1}, {R - d + o * i, B - o * i},
                                {R - d + o * (i - 1), B - o * i}});
    }
    paint.Line(Pen::White, {{L - d + 1, T + 1}, {L - d + 1, B}});
    paint.Line(Pen::White, {{L - d + 2, T + 1}, {L - d + 2, B - 1}});
    paint.Line(Pen::Gray, {{L - d + 1, B - 1}, {R - d - 1, B - 1}, {R - d - 1, T + 1}});
    paint.Line(Pen::Gray, {{L - d + 2, B - 2}, {R - d - 2, B - 2}, {R - d - 2, T + 1}});
    for (int i = 1; i < rows; ++i) {
        paint.Line(Pen::Gray, {{R - d + o * i - 1, T - (H + 9) * i + 1}, {R - d + o * i - 1, B - o * i - 1},
                               {R - d + o * (i - 1), B - o * i - 1}});
    }
    // A short row in front of another leaves part of that row's baseline open: close it again.
    for (int r = 0; k > 0 && r + 1 < rows; ++r) {
        const int first = in.rowStarts[static_cast<std::size_t>(r)];
        if (std::min(first + k, in.tabCount) - first == k) continue;
        const int behind = r + 1;
        // The same baseline as in the row loop, T - (H + 9) * behind; the two formulas must change
        // together.
        const int Y = T - 3 - H - (H + 9) * behind + H + 3;
        const int e = R - d + o * behind;
        // Left side of the k-th tab position in the row behind. With L - d = 6, S = 8, o = 8, W =
        // 60, k = 3 and behind = 1 it is 150.
        const int left = L - d + S / 2 + o * behind + (k - 1) * (W + S) - S / 2;
        paint.Line(Pen::Black, {{left, Y}, {e, Y}});
        paint.Line(Pen::White, {{left, Y + 2}, {e - 1, Y + 2}});
    }
    return picture;
}

int TabAt(const TabPicture& picture, int x, int y) {
    // Boxes and tabs are filled in pairs by PaintTabs, so one index serves both lists.
    for (std::size_t i = 0; i < picture.hitBoxes.size(); ++i) {
        if (Contains(picture.hitBoxes[i], x, y)) return picture.hitTabs[i];
    }
    return -1;
}

}  // namespace dialogs
