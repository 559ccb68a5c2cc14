// What an item button paints, read back from the pixels: frames, bevel, icon placement at the three
// sizes and the icon's mask, and the title.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "items/ButtonPainter.h"
#include "kit/Handles.h"

namespace {

constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// An icon whose left half is transparent and whose right half is blue.
kit::Icon HalfBlueIcon() {
    std::vector<DWORD> colour(32 * 32, 0);
    std::vector<BYTE> mask(4 * 32, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 16; x < 32; ++x) colour[y * 32 + x] = 0x000000FF;  // blue in BGRA
        mask[y * 4] = mask[y * 4 + 1] = 0xFF;                          // left half shows what is behind
    }
    kit::Bitmap colourBitmap(::CreateBitmap(32, 32, 1, 32, colour.data()));
    kit::Bitmap maskBitmap(::CreateBitmap(32, 32, 1, 1, mask.data()));
    ICONINFO info{TRUE, 0, 0, maskBitmap, colourBitmap};
    return kit::Icon(::CreateIconIndirect(&info));
}

// A canvas of the background colour to paint a button on.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h) {
        kit::WindowDC screen(nullptr);
        dc_.reset(::CreateCompatibleDC(screen));
        bitmap_.reset(::CreateCompatibleBitmap(screen, w, h));
        old_ = ::SelectObject(dc_, bitmap_);
        kit::Brush fill(::CreateSolidBrush(kBackground));
        RECT all{0, 0, w, h};
        ::FillRect(dc_, &all, fill);
    }
    ~Canvas() { ::SelectObject(dc_, old_); }
    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return ::GetPixel(dc_, x, y); }
    int w() const { return w_; }
    int h() const { return h_; }

private:
    int w_, h_;
    kit::MemoryDC dc_;
    kit::Bitmap bitmap_;
    HGDIOBJ old_ = nullptr;
};

TEST(ButtonPaint, FramesAndBevelFollowCurrentAndPressed) {
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    struct Case {
        bool current, pressed;
        COLORREF frame, topLeft, bottomRight;
    };
    const Case cases[] = {
        {false, false, RGB(192, 192, 192), RGB(255, 255, 255), shadow},
        {false, true, RGB(192, 192, 192), shadow, RGB(255, 255, 255)},
        {true, false, RGB(255, 0, 0), RGB(255, 255, 255), shadow},
        {true, true, RGB(255, 0, 0), shadow, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        Canvas canvas(38, 38);
        const RECT inside{2, 2, 36, 36};
        ::FillRect(canvas.dc(), &inside, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        items::ButtonLook look;
        look.current = c.current;
        look.pressed = c.pressed;
        items::PaintButton(canvas.dc(), 38, 38, look);
        SCOPED_TRACE(testing::Message() << "current " << c.current << " pressed " << c.pressed);
        EXPECT_EQ(canvas.at(2, 10), c.frame);
        EXPECT_EQ(canvas.at(35, 10), c.frame);
        EXPECT_EQ(canvas.at(10, 35), c.frame);
        EXPECT_EQ(canvas.at(0, 0), c.topLeft);
        EXPECT_EQ(canvas.at(1, 20), c.topLeft);
        EXPECT_EQ(canvas.at(20, 1), c.topLeft);
        EXPECT_EQ(canvas.at(37, 37), c.bottomRight);
        EXPECT_EQ(canvas.at(36, 20), c.bottomRight);
        EXPECT_EQ(canvas.at(20, 36), c.bottomRight);
        EXPECT_EQ(canvas.at(10, 10), RGB(255, 255, 255));  // inside is left alone
    }
}

// 32 and 48 are drawn at their size (from a 32-pixel image here); 16 and 24 are stretched into an
// (IconSize + 2) square at (2, 2); the mask keeps what is behind the transparent half.
TEST(ButtonPaint, IconSquareAtEachSize) {
    const kit::Icon icon = HalfBlueIcon();
    ASSERT_TRUE(icon);
    struct Case {
        int iconSize;
        int lastBlue;  // last pixel row and column the icon covers
    };
    for (const Case c : {Case{16, 19}, Case{24, 27}, Case{32, 33}, Case{48, 49}}) {
        SCOPED_TRACE(c.iconSize);
        Canvas canvas(60, 60);
        items::ButtonLook look;
        look.icon = icon;
        look.iconSize = c.iconSize;
        items::PaintButton(canvas.dc(), 60, 60, look);
        EXPECT_EQ(canvas.at(c.lastBlue, c.lastBlue), kBlue);
        EXPECT_EQ(canvas.at(c.lastBlue, 3), kBlue);
        EXPECT_EQ(canvas.at(c.lastBlue + 1, c.lastBlue + 1), kBackground);
        EXPECT_EQ(canvas.at(c.lastBlue + 1, 10), kBackground);
        EXPECT_EQ(canvas.at(10, c.lastBlue + 1), kBackground);
        EXPECT_EQ(canvas.at(4, 10), kBackground);  // the transparent half
        EXPECT_EQ(canvas.at(2 + (c.lastBlue - 2) / 2 - 1, 10), kBackground);
        EXPECT_EQ(canvas.at(2 + (c.lastBlue - 2) / 2 + 2, 10), kBlue);
    }
}

TEST(ButtonPaint, TitleUnderTheIconOnlyWhenTitlesAreShown) {
    auto inkInTitleRow = [](app::TitleMode mode) {
        Canvas canvas(38, 53);
        items::ButtonLook look;
        look.iconSize = 32;
        look.titles = mode;
        look.title = "NOTEPAD";
        items::PaintButton(canvas.dc(), 38, 53, look);
        int ink = 0;
        for (int y = 36; y < 51; ++y)
            for (int x = 3; x < 35; ++x)
                if (canvas.at(x, y) == RGB(0, 0, 0)) ++ink;
        return ink;
    };
    EXPECT_GT(inkInTitleRow(app::TitleMode::Yes), 10);
    EXPECT_GT(inkInTitleRow(app::TitleMode::Both), 10);
    EXPECT_EQ(inkInTitleRow(app::TitleMode::No), 0);
}

}  // namespace
