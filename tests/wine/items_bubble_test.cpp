// The bubble help on a running bar: shown from a button's mouse moves beside the bar, kept and
// moved from button to button, hidden by a press, a launch and the watch when the pointer leaves
// the button area, a tool's two lines, the focus handed back and the close.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "bar/BarWindow.h"
#include "items/Bubble.h"
#include "items/ItemButton.h"
#include "items/Launcher.h"
#include "kit/Dialog.h"
#include "kit/Window.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/ClockTool.h"
#include "tools/MemoryTool.h"

namespace {

using items::Bubble;
using winetest::FindItem;

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

void MouseOver(items::ItemButton& b) { ::SendMessageA(b.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4)); }

bool Shown() { return Bubble::Current() && ::IsWindowVisible(Bubble::Current()->Handle()); }

// The width and height of `text` in the bubble's font, measured apart from the bubble.
SIZE TextSize(const std::string& text) {
    LOGFONTA lf{};
    lf.lfHeight = -8;
    lf.lfWeight = 100;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynA(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    HFONT font = ::CreateFontIndirectA(&lf);
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(font);
    return size;
}

// The real pointer goes to the screen's bottom-right corner, away from the bar and from the place
// where its windows are made, so that only the test's moves count.
void ParkPointer() { ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1); }

app::BarItem Keyed(const std::string& path, const std::string& title, char key) {
    app::BarItem item = winetest::ProgramItem(path, title);
    item.key = key;
    return item;
}

// A bar with a keyed item, a plain one and a group, tabs along the top; the pointer parked.
void Seed(app::TitleMode mode, bool halfCaption = false) {
    winetest::SeedBar({Keyed("CALC.EXE", "Calc", 'c'), winetest::ProgramItem("EDIT.EXE", "Edit"),
                       winetest::GroupItem(3, "Games")},
                      [mode, halfCaption](app::Settings& s) {
                          s.showTitles = mode;
                          s.folderTabs = app::FolderTabs::Top;
                          s.halfHeightCaption = halfCaption;
                      });
    ParkPointer();
}

TEST(BubbleHelp, ShownBesideTheBarAndMovedFromButtonToButton) {
    Seed(app::TitleMode::Popup);
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* calc = FindItem(app, "Calc");
        items::ItemButton* edit = FindItem(app, "Edit");
        ASSERT_TRUE(calc && edit);
        EXPECT_EQ(Bubble::Current(), nullptr);  // made on first use
        MouseOver(*calc);
        ASSERT_TRUE(Shown());
        Bubble* bubble = Bubble::Current();
        EXPECT_EQ(bubble->Owner(), calc->Handle());
        EXPECT_EQ(bubble->Line1(), "Calc  Key: c");
        EXPECT_EQ(bubble->Text(), "Bubble");
        EXPECT_EQ(::GetWindowLongA(bubble->Handle(), GWL_STYLE) & WS_POPUP, WS_POPUP);
        EXPECT_EQ(::GetWindow(bubble->Handle(), GW_OWNER), app.BarHandle());
        EXPECT_NE(::GetForegroundWindow(), bubble->Handle());

        // The bar stands in the middle of the screen: the bubble goes to its left, level with
        // the button, 20 wider and 10 taller than its text.
        const RECT bar = WindowRect(app.BarHandle());
        RECT r = WindowRect(bubble->Handle());
        const SIZE text = TextSize("Calc  Key: c");
        EXPECT_EQ(r.right, bar.left - 5);
        EXPECT_EQ(r.top, WindowRect(calc->Handle()).top);
        EXPECT_EQ(r.right - r.left, text.cx + 20);
        EXPECT_EQ(r.bottom - r.top, text.cy + 10);

        // The next button: the same bubble, moved, with that button's title only.
        MouseOver(*edit);
        EXPECT_EQ(Bubble::Current(), bubble);
        EXPECT_EQ(bubble->Owner(), edit->Handle());
        EXPECT_EQ(bubble->Line1(), "Edit");
        r = WindowRect(bubble->Handle());
        EXPECT_EQ(r.top, WindowRect(edit->Handle()).top);
        EXPECT_EQ(r.right - r.left, TextSize("Edit").cx + 20);

        // Staying on one window keeps the texts of its first show.
        edit->Item().title = "Renamed";
        MouseOver(*edit);
        EXPECT_EQ(bubble->Line1(), "Edit");

        // A tool's own two lines: twice the line height.
        items::ShowBubble(calc->Handle(), std::string("Free 12K"), std::string("Load 3%"));
        EXPECT_EQ(bubble->Line1(), "Free 12K");
        EXPECT_EQ(bubble->Line2(), "Load 3%");
        r = WindowRect(bubble->Handle());
        EXPECT_EQ(r.bottom - r.top, 2 * TextSize("Free 12K").cy + 10);

        // A left press hides it and forgets the owner.
        ::SendMessageA(calc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        ::SendMessageA(calc->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        EXPECT_FALSE(Shown());
        EXPECT_EQ(bubble->Owner(), nullptr);

        // So does a launch (of the group item here, which only shows its page).
        MouseOver(*edit);
        ASSERT_TRUE(Shown());
        items::LaunchItem(*FindItem(app, "Games"), 0);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(app.ItemModel().CurrentGroup(), 3);
    }));
    EXPECT_EQ(Bubble::Current(), nullptr);  // gone with the bar
}

TEST(BubbleHelp, ADriveToolShowsItsFiguresOnTwoLines) {
    app::BarItem drive = winetest::ProgramItem("KOVDRIVE", "Drive");
    drive.parameters = "C";
    winetest::SeedBar({drive}, [](app::Settings& s) { s.showTitles = app::TitleMode::Popup; });
    ParkPointer();
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* tool = nullptr;
        for (const auto& b : app.ItemModel().Items())
            if (b->Item().path == "KOVDRIVE") tool = b.get();
        ASSERT_NE(tool, nullptr);
        MouseOver(*tool);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Bubble::Current()->Line1().rfind("Drive C: Total Space: ", 0), 0u) << Bubble::Current()->Line1();
        EXPECT_EQ(Bubble::Current()->Line2().rfind("Free Space: ", 0), 0u) << Bubble::Current()->Line2();
    }));
}

BOOL CALLBACK CollectChild(HWND child, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
    return TRUE;
}

template <class Tool>
HWND FindTool(app::BarApp& app) {
    std::vector<HWND> children;
    ::EnumChildWindows(app.BarHandle(), &CollectChild, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children)
        if (dynamic_cast<Tool*>(kit::Window::FromHandle(child))) return child;
    return nullptr;
}

TEST(BubbleHelp, TheClockAndMemoryToolsShowTheirOwnLines) {
    winetest::SeedBar({}, [](app::Settings& s) { s.showTitles = app::TitleMode::Popup; });
    ParkPointer();
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        const HWND clock = FindTool<tools::ClockTool>(app);
        const HWND memory = FindTool<tools::MemoryTool>(app);
        ASSERT_TRUE(clock && memory);
        ::SendMessageA(clock, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Bubble::Current()->Owner(), clock);
        EXPECT_EQ(Bubble::Current()->Line1(), "Clock, Preferences, Help");
        EXPECT_EQ(Bubble::Current()->Line2(), "");
        ::SendMessageA(memory, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        EXPECT_EQ(Bubble::Current()->Owner(), memory);
        EXPECT_EQ(Bubble::Current()->Line1(), "Memory Display, System Info");
        EXPECT_EQ(Bubble::Current()->Line2().rfind("RAM Total: ", 0), 0u) << Bubble::Current()->Line2();

        // The memory tool's double click opens the system information box.
        std::string opened;
        kit::SetModalScript([&](kit::Dialog& d) {
            opened = d.Text();
            winetest::Click(d.Handle(), IDCANCEL);
        });
        ::SendMessageA(memory, WM_LBUTTONDBLCLK, 0, MAKELPARAM(3, 3));
        kit::SetModalScript(nullptr);
        EXPECT_EQ(opened, "Windows NT - System Info");
    }));
}

TEST(BubbleHelp, OnlyWhenTitlesGoToBubbles) {
    for (app::TitleMode mode : {app::TitleMode::No, app::TitleMode::Yes, app::TitleMode::Both}) {
        Seed(mode);
        EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
            MouseOver(*FindItem(app, "Calc"));
            EXPECT_EQ(Shown(), mode == app::TitleMode::Both) << static_cast<int>(mode);
        }));
    }
}

TEST(BubbleHelp, TheWatchHidesItWhenThePointerLeavesTheButtonArea) {
    for (bool halfCaption : {false, true}) {
        Seed(app::TitleMode::Popup, halfCaption);
        EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
            ASSERT_EQ(app.Bar()->HalfCaption(), halfCaption);
            items::ItemButton* calc = FindItem(app, "Calc");
            const RECT button = WindowRect(calc->Handle());
            const RECT bar = WindowRect(app.BarHandle());
            POINT client{0, 0};
            ::ClientToScreen(app.BarHandle(), &client);
            const int band = halfCaption ? app.CaptionHeight() : 0;
            const int middle = (button.left + button.right) / 2;
            struct Place {
                const char* what;
                POINT at;
                bool keeps;
            };
            std::vector<Place> places = {
                {"on a button", {middle, (button.top + button.bottom) / 2}, true},
                {"on the tabs", {middle, client.y + band + 3}, false},
                {"off the bar", {bar.right + 40, bar.bottom + 40}, false},
            };
            if (halfCaption)
                places.push_back({"on the half caption", {middle, client.y + 2}, false});
            else
                places.push_back({"on the caption", {middle, bar.top + 5}, true});
            for (const Place& p : places) {
                MouseOver(*calc);
                ASSERT_TRUE(Shown()) << p.what;
                ::SetCursorPos(p.at.x, p.at.y);
                if (p.keeps) {
                    winetest::PumpFor(3 * Bubble::kWatchMs);  // a few watch ticks
                    EXPECT_TRUE(Shown()) << p.what;
                } else {
                    EXPECT_TRUE(winetest::PumpUntil([] { return !Shown(); }, 20000)) << p.what;
                    EXPECT_EQ(Bubble::Current()->Owner(), nullptr) << p.what;
                }
                ParkPointer();
                items::HideBubble();
            }
        }));
    }
}

TEST(BubbleHelp, FocusGoesBackAndCloseClosesTheBar) {
    Seed(app::TitleMode::Popup);
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* calc = FindItem(app, "Calc");
        MouseOver(*calc);
        ASSERT_TRUE(Shown());
        const HWND bubble = Bubble::Current()->Handle();
        ::SetFocus(app.BarHandle());
        ASSERT_EQ(::GetFocus(), app.BarHandle());
        ::SetFocus(bubble);
        EXPECT_EQ(::GetFocus(), app.BarHandle());

        MSG waiting{};
        while (::PeekMessageA(&waiting, app.BarHandle(), WM_CLOSE, WM_CLOSE, PM_REMOVE)) {}
        ::SendMessageA(bubble, WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(bubble));
        EXPECT_EQ(Bubble::Current(), nullptr);
        EXPECT_TRUE(::PeekMessageA(&waiting, app.BarHandle(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE));

        // The next mouse-over makes a new one.
        MouseOver(*calc);
        EXPECT_TRUE(Shown());
    }));
    // The bubble went with the bar, and nothing is left that could show one for the bar gone.
    EXPECT_EQ(Bubble::Current(), nullptr);
    EXPECT_FALSE(items::BarShowsBubbles());
}

}  // namespace
