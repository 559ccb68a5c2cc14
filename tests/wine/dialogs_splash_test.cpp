// The splash window: the picture at its own size in the middle of the screen while the bar starts,
// gone before the bar shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/SplashWindow.h"
#include "kit/Application.h"
#include "kit/Handles.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

// A failed GetClientRect leaves the zeroed rectangle, so the result is 0 by 0 and can't pass for
// the picture's size.
SIZE ClientSize(HWND hwnd) {
    RECT r{};
    ::GetClientRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

TEST(Splash, ShowsThePictureAtItsSizeCentredOnTheScreen) {
    app::SplashWindow splash;
    ASSERT_TRUE(splash.Create());
    EXPECT_EQ(splash.PictureSize().cx, 241);
    EXPECT_EQ(splash.PictureSize().cy, 215);
    const HWND hwnd = splash.Handle();
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    EXPECT_EQ(::GetTopWindow(nullptr), hwnd);  // above every other window of the desktop
    EXPECT_EQ(::GetWindowTextLengthA(hwnd), 0);
    EXPECT_EQ(ClientSize(hwnd).cx, 241);
    EXPECT_EQ(ClientSize(hwnd).cy, 215);
    RECT w{};
    ::GetWindowRect(hwnd, &w);
    // Integer halving can put the two centres one pixel apart: on a 1024 wide screen a 241 wide
    // window at 391 ends at 632, which gives 511 against 512.
    EXPECT_LE(std::abs((w.left + w.right) / 2 - ::GetSystemMetrics(SM_CXSCREEN) / 2), 1);
    EXPECT_LE(std::abs((w.top + w.bottom) / 2 - ::GetSystemMetrics(SM_CYSCREEN) / 2), 1);

    // What the window shows is the picture, pixel for pixel.
    winetest::PumpFor(50);
    kit::Bitmap picture(::LoadBitmapA(kit::Instance(), IDB_SPLASH_NAME));
    kit::MemoryDC memory(::CreateCompatibleDC(nullptr));
    kit::Selection chosen(memory.get(), picture.get());
    kit::WindowDC shown(hwnd);
    int same = 0, looked = 0;
    // Samples every seventh pixel both ways, 31 rows of 35, so 1085 points are compared.
    for (int y = 0; y < 215; y += 7)
        for (int x = 0; x < 241; x += 7) {
            ++looked;
            if (::GetPixel(shown, x, y) == ::GetPixel(memory.get(), x, y)) ++same;
        }
    EXPECT_EQ(same, looked);
    if (const char* hold = std::getenv("KOV_SPLASH_HOLD_MS")) winetest::PumpFor(std::atoi(hold));
}

// Watches the thread's windows being shown and destroyed, in order.
std::vector<std::string> g_events;
// Null while no application is current, so the hook can call this before the bar exists and no
// window matches.
HWND BarOfTheRunningApp() {
    auto* app = static_cast<app::BarApp*>(kit::Application::Current());
    return app ? app->BarHandle() : nullptr;
}
// The hook runs before the window procedure gets the message, so at WM_DESTROY the window still
// has its client size to be recognised by.
LRESULT CALLBACK WatchShows(int code, WPARAM wParam, LPARAM lParam) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && m) {
        const SIZE s = ClientSize(m->hwnd);
        // The splash is made inside the run and its handle isn't known here, so a parentless
        // window with the picture's exact client size counts as it.
        const bool splash = s.cx == 241 && s.cy == 215 && !::GetParent(m->hwnd);
        if (m->message == WM_SHOWWINDOW && m->wParam && splash) g_events.push_back("splash shown");
        if (m->message == WM_DESTROY && splash) g_events.push_back("splash gone");
        if (m->message == WM_SHOWWINDOW && m->wParam && m->hwnd == BarOfTheRunningApp())
            g_events.push_back("bar shown");
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(Splash, ComesAtStartAndGoesBeforeTheBarShows) {
    winetest::DeleteSettingsKey();
    winetest::SeedBar({});
    g_events.clear();
    // Set before the run so that the splash's first show is caught, and for this thread's windows
    // only.
    HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROC, &WatchShows, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    bool barShownAtEnd = false;
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        barShownAtEnd = ::IsWindowVisible(app.BarHandle()) != FALSE;
    });
    ::UnhookWindowsHookEx(hook);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(barShownAtEnd);
    // The whole list is compared, so a second show of either window fails the test just as a wrong
    // order does.
    EXPECT_EQ(g_events, (std::vector<std::string>{"splash shown", "splash gone", "bar shown"}));
    winetest::DeleteSettingsKey();
}

}  // namespace
