// The monitor tools on a running bar: the clock's colour during a launch, the sampling period from
// the settings, the configuration dialog and the failure of a sample.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/BarItem.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "items/ItemButton.h"
#include "items/Launcher.h"
#include "kit/Dialog.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/ClockTool.h"
#include "tools/MemoryTool.h"
#include "tools/PerformanceTool.h"
#include "tools/ToolWindows.h"

namespace {

// Stored settings with a performance tool and one program, so the bar starts without questions.
void Seed(const std::function<void(app::Settings&)>& adjust = {}) {
    // The fixed values come first and adjust runs after them, so a test can override any of them.
    // An empty adjust is skipped, as calling an empty std::function throws.
    app::Settings s(32, 32);
    s.notesPath = "C:\\kovdata\\";
    s.confirmExit = false;
    if (adjust) adjust(s);
    app::BarItem perf;
    perf.path = "KOVPERF";
    app::BarItem program;
    program.path = "C:\\TOOLS\\EDIT.EXE";
    program.title = "Edit";
    app::CompleteItemFields(perf);
    app::CompleteItemFields(program);
    app::RegistryStore store;
    // ASSERT needs a function that returns void, which is why Seed hands nothing back. On failure
    // it leaves Seed and marks the test as failed.
    ASSERT_EQ(store.OpenForWriting(), app::RegistryStore::Created::Ok);
    app::WriteSettingsValues(store, s, {app::FormatItemLine(perf, false), app::FormatItemLine(program, false)}, {},
                             true);
}

// The winetest:: qualifier matters: without it the call would find this function and recurse. The
// script is cleared once the bar has ended because it may refer to locals of the lambda that ran.
void RunBar(const std::function<void(app::BarApp&)>& whileRunning) {
    EXPECT_TRUE(winetest::RunBar(whileRunning)) << "the bar never finished its start-up";
    kit::SetModalScript(nullptr);
}

// Pixels of one colour in a window's client area, as the screen shows them.
int PixelsOf(HWND window, COLORREF colour) {
    // A client rectangle starts at 0,0, so right and bottom serve as width and height. Only exact
    // matches count; the blended edge pixels of smoothed text are left out.
    RECT r{};
    ::GetClientRect(window, &r);
    kit::WindowDC dc(window);
    int n = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            if (::GetPixel(dc, x, y) == colour) ++n;
    return n;
}

class Monitors : public ::testing::Test {
protected:
    void SetUp() override { winetest::DeleteSettingsKey(); }
    void TearDown() override { winetest::DeleteSettingsKey(); }
    // The fixture is built anew for each test, so the texts collected here come from that test
    // alone.
    winetest::MessageBoxes boxes_;
};

}  // namespace

// The colour is judged by the pixels in the clock's window, so the test covers the repainting as
// well as the state behind it.
TEST_F(Monitors, ClockTurnsRedWhileALaunchIsUnderWayAndBlackAfterwards) {
    Seed();
    RunBar([&](app::BarApp& app) {
        tools::ClockTool* clock = app.Tools().Clock();
        ASSERT_NE(clock, nullptr);
        const HWND hwnd = clock->Handle();
        // Waits for the first painting. More than 20 pixels means text has been drawn and not just
        // a few stray dots.
        ASSERT_TRUE(winetest::PumpUntil([&] { return PixelsOf(hwnd, RGB(0, 0, 0)) > 20; }, 20000));
        EXPECT_EQ(PixelsOf(hwnd, RGB(255, 0, 0)), 0);
        const RECT time = clock->TimeArea();
        EXPECT_EQ(time.left, 1);
        EXPECT_GT(time.bottom, time.top);

        // The indicator's window stands for the launching button.
        HWND launcher = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, app.BarHandle(), nullptr, nullptr,
                                          nullptr);
        // The indicator is tied to this window handle, and the same handle ends it below.
        items::SetLaunchIndicator(launcher, 20000);
        EXPECT_TRUE(winetest::PumpUntil([&] { return PixelsOf(hwnd, RGB(255, 0, 0)) > 20; }, 20000));
        EXPECT_EQ(PixelsOf(hwnd, RGB(0, 0, 0)), 0);  // both lines are red

        // Ended while the window still exists; it is destroyed only after the last check.
        items::EndLaunchIndicatorOf(launcher);
        // The wait is for the last red pixel to go, so a half repainted clock doesn't pass; the
        // black text is checked after that.
        EXPECT_TRUE(winetest::PumpUntil([&] { return PixelsOf(hwnd, RGB(255, 0, 0)) == 0; }, 20000));
        EXPECT_GT(PixelsOf(hwnd, RGB(0, 0, 0)), 20);
        ::DestroyWindow(launcher);
    });
}

// A time wider than its cell in the chosen font is narrowed to the cell, at the font's height; one
// that fits is drawn in the font as it is.
TEST_F(Monitors, TimeWiderThanItsCellIsNarrowedToItAtTheSameHeight) {
    // Whether a height fits the cell depends on the installed font, so both heights go through the
    // same code and the measured width decides which checks apply.
    for (const int height : {10, 30}) {
        Seed([&](app::Settings& s) { s.largeFont.height = height; });
        RunBar([&](app::BarApp& app) {
            tools::ClockTool* clock = app.Tools().Clock();
            ASSERT_NE(clock, nullptr);
            const HWND hwnd = clock->Handle();
            // The area is filled in by painting; before that its right edge is 0 and there is
            // nothing to compare.
            ASSERT_TRUE(winetest::PumpUntil([&] { return clock->TimeArea().right > 0; }, 20000));
            RECT client{};
            ::GetClientRect(hwnd, &client);
            HDC dc = ::GetDC(hwnd);
            // Measures with the very font object the bar draws with. The previous font is put back
            // before the context is released.
            const HGDIOBJ before = ::SelectObject(dc, app.GetPalette().LargeFont());
            SIZE plain{};
            ::GetTextExtentPoint32A(dc, "00:00", 5, &plain);
            TEXTMETRICA tm{};
            ::GetTextMetricsA(dc, &tm);
            ::SelectObject(dc, before);
            ::ReleaseDC(hwnd, dc);
            const RECT time = clock->TimeArea();
            EXPECT_EQ(time.bottom - time.top, tm.tmHeight) << height;
            // The 1 is the left margin of the time. In a cell 60 wide, a text of 59 still fits (1
            // + 59 = 60), while one of 60 must be narrowed.
            if (1 + plain.cx <= client.right) {
                // Digits are equally wide in these faces: any time measures as 00:00.
                EXPECT_EQ(time.right - time.left, plain.cx) << height;
            } else {
                EXPECT_LE(time.right, client.right) << height;
                // The lower bound catches a time squeezed far more than needed: in a cell 60 wide
                // it must be wider than 30.
                EXPECT_GT(time.right - time.left, client.right / 2) << height;
            }
        });
    }
}

// Today's date, in each format and in the small font as set or a larger one, is narrowed to the
// clock's cell rather than cut off.
TEST_F(Monitors, WholeDateFitsTheClockCellInEveryFormat) {
    // Three formats at two heights make six starts of the bar, each with freshly stored settings,
    // since the bar takes them up at its start.
    for (const app::DateFormat format : {app::DateFormat::American, app::DateFormat::Canadian, app::DateFormat::Text}) {
        for (const int height : {14, 24}) {
            Seed([&](app::Settings& s) {
                s.dateFormat = format;
                s.smallFont.height = height;
            });
            RunBar([&](app::BarApp& app) {
                tools::ClockTool* clock = app.Tools().Clock();
                ASSERT_NE(clock, nullptr);
                ASSERT_TRUE(winetest::PumpUntil([&] { return clock->DateArea().right > 0; }, 20000));
                RECT client{};
                ::GetClientRect(clock->Handle(), &client);
                SYSTEMTIME now{};
                ::GetLocalTime(&now);
                // The expected text comes from the tools' own formatter, given day, month and year
                // in that order, so the check is about the width and not the wording.
                const std::string date = tools::DateText(now.wDay, now.wMonth, now.wYear, format);
                HDC dc = ::GetDC(clock->Handle());
                const HGDIOBJ before = ::SelectObject(dc, app.GetPalette().SmallFont());
                SIZE plain{};
                ::GetTextExtentPoint32A(dc, date.c_str(), static_cast<int>(date.size()), &plain);
                ::SelectObject(dc, before);
                ::ReleaseDC(clock->Handle(), dc);
                const RECT shown = clock->DateArea();
                const std::string what = date + " at " + std::to_string(height);
                EXPECT_EQ(shown.left, 1) << what;
                // Holds for both cases, narrowed or not. The unnarrowed width goes into the
                // message to show which case failed.
                EXPECT_LE(shown.right, client.right) << what << ", " << plain.cx << " wide in the font as set";
                // Narrowing may change only the width: the height must equal that of the text
                // measured in the font as set.
                EXPECT_EQ(shown.bottom - shown.top, plain.cy) << what;
                if (1 + plain.cx <= client.right) {
                    EXPECT_EQ(shown.right - shown.left, plain.cx) << what;
                }
            });
        }
    }
}

// The processor tool's "Usage" or "Throttle", under the figure or the gauge, in the small font as set
// or one as large as at twice the DPI: whole in the cell, narrowed at its height when it is wider,
// centred in the font as it is when it fits.
TEST_F(Monitors, ProcessorLabelFitsItsCellInEveryDisplay) {
    // Two figures, two displays and two heights make eight starts of the bar.
    for (const bool usage : {true, false}) {
        for (const bool numerical : {true, false}) {
            for (const int height : {14, 28}) {
                Seed([&](app::Settings& s) {
                    s.perfUsage = usage;
                    s.perfNumerical = numerical;
                    s.smallFont.height = height;
                });
                RunBar([&](app::BarApp& app) {
                    // Tool returns the general button type, and LabelArea belongs to the
                    // performance tool, hence the cast. It gives null if the item is missing or of
                    // another type, which the next line catches.
                    auto* tool = dynamic_cast<tools::PerformanceTool*>(app.ItemModel().Tool(app::ToolId::Perf));
                    ASSERT_NE(tool, nullptr);
                    // As with the clock, the label has no area until the tool has painted.
                    ASSERT_TRUE(winetest::PumpUntil([&] { return tool->LabelArea().right > 0; }, 20000));
                    const HWND hwnd = tool->Handle();
                    RECT client{};
                    ::GetClientRect(hwnd, &client);
                    const std::string label = usage ? "Usage" : "Throttle";
                    HDC dc = ::GetDC(hwnd);
                    const HGDIOBJ before = ::SelectObject(dc, app.GetPalette().SmallFont());
                    SIZE plain{};
                    ::GetTextExtentPoint32A(dc, label.c_str(), static_cast<int>(label.size()), &plain);
                    ::SelectObject(dc, before);
                    ::ReleaseDC(hwnd, dc);
                    const RECT shown = tool->LabelArea();
                    const std::string what = label + (numerical ? " under the figure" : " under the gauge") + " at " +
                                             std::to_string(height) + ", " + std::to_string(plain.cx) +
                                             " wide in the font as set, cell " + std::to_string(client.right);
                    EXPECT_GE(shown.left, 0) << what;
                    EXPECT_LE(shown.right, client.right) << what;
                    EXPECT_EQ(shown.bottom - shown.top, plain.cy) << what;
                    // The label has no left margin, so it fits when its plain width is no more
                    // than the cell, without the extra 1 of the clock's checks.
                    if (plain.cx <= client.right) {
                        EXPECT_EQ(shown.right - shown.left, plain.cx) << what;
                        // The halving drops the remainder: a label 31 wide in a cell of 60 starts
                        // at (60 - 31) / 2 = 14, leaving the odd pixel on the right.
                        EXPECT_EQ(shown.left, (client.right - plain.cx) / 2) << what;
                    } else {
                        // A narrowed label has to keep more than half the cell, so shrinking it to
                        // almost nothing doesn't pass.
                        EXPECT_GT(shown.right - shown.left, client.right / 2) << what;
                    }
                });
            }
        }
    }
}

TEST_F(Monitors, SamplingPeriodFromTheSettingsIsKeptWithinItsRange) {
    const struct {
        std::uint32_t stored;
        // One value below the range, one above it and one inside. The first two move to the
        // nearest limit, 500 or 60000, and 1500 stays as it is.
        UINT used;
    } cases[] = {{100, 500}, {90000, 60000}, {1500, 1500}};
    for (const auto& c : cases) {
        // The value is stored as it stands, past the limits, the way an edited registry could hold
        // it.
        Seed([&](app::Settings& s) { s.perfTimer = c.stored; });
        RunBar([&](app::BarApp& app) {
            ASSERT_NE(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
            EXPECT_TRUE(app.Tools().PerfTimerRunning());
            EXPECT_EQ(app.Tools().PerfPeriod(), c.used) << c.stored;
        });
    }
}

TEST_F(Monitors, SettingsThatSayClosedCloseTheClockAndTheMemoryTool) {
    // Both settings are written, so the test doesn't depend on the defaults: one tool must be
    // missing and the other present.
    Seed([](app::Settings& s) {
        s.clockTool = false;
        s.memoryTool = true;
    });
    RunBar([&](app::BarApp& app) {
        EXPECT_EQ(app.Tools().Clock(), nullptr);
        EXPECT_NE(app.Tools().Memory(), nullptr);
        // The sum is 4. A closed clock must give up its cell as well as its window.
        EXPECT_EQ(app.Bar()->CellsInUse(), 1 + 1 + 2);  // memory, preferences, the two items
    });
    // Read after the bar has ended, to show that running it and closing it leaves the stored
    // choice as it was.
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KovDOK", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char value[16] = {};
    // A registry string may come without its terminating zero. Offering 15 of the 16 zeroed bytes
    // keeps one at the end. If the query fails, value stays empty and the comparison below fails.
    DWORD size = sizeof value - 1;
    ::RegQueryValueExA(key, "ClockTool", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    ::RegCloseKey(key);
    EXPECT_STREQ(value, "No");
}

TEST_F(Monitors, ConfigurationRefusesPeriodsOutOfRangeAndAppliesWhatItTakes) {
    Seed();
    RunBar([&](app::BarApp& app) {
        items::ItemButton* tool = app.ItemModel().Tool(app::ToolId::Perf);
        ASSERT_NE(tool, nullptr);
        int contextInside = 0;
        bool shownWithStored = false;
        kit::SetModalScript([&](kit::Dialog& d) {
            // The script may be called for other dialogs too, and the title tells them apart.
            if (d.Text() != "Performance Tool Configuration") return;
            // The help context is read while the dialog is open, because it has to be back at 1
            // once the dialog has closed.
            contextInside = app.Help().Context();
            shownWithStored = d.ItemText(1048) == "2000" && ::IsDlgButtonChecked(d.Handle(), 1046) &&
                              ::IsDlgButtonChecked(d.Handle(), 1050) && ::IsDlgButtonChecked(d.Handle(), 5040);
            // One above the upper limit, one below the lower and one that is not a plain integer.
            // The dialog must stay open after each refusal, since the loop goes on with the same
            // window.
            for (const char* refused : {"60001", "499", "1e3"}) {
                d.SetItemText(1048, refused);
                winetest::Click(d.Handle(), IDOK);
            }
            // The accepted period comes with the opposite of every choice shown at first, so each
            // setting checked below must have been changed by this dialog.
            d.SetItemText(1048, "1000");
            ::CheckRadioButton(d.Handle(), 1046, 1047, 1047);
            ::CheckRadioButton(d.Handle(), 1049, 1050, 1049);
            ::CheckDlgButton(d.Handle(), 5040, BST_UNCHECKED);
            winetest::Click(d.Handle(), IDOK);
        });
        // Returns once the dialog has closed, so all that follows sees the final state.
        tool->OpenProperties();
        kit::SetModalScript(nullptr);

        EXPECT_EQ(contextInside, 163);
        EXPECT_EQ(app.Help().Context(), 1);
        EXPECT_TRUE(shownWithStored);
        // The order follows the refused values: two out of range, then one that isn't an integer.
        // An exact comparison also shows that the accepted 1000 raised no message.
        EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"Please enter an integer between 500 and 60000.",
                                                             "Please enter an integer between 500 and 60000.",
                                                             "Please enter an integer."}));
        const app::Settings& s = app.GetSettings();
        EXPECT_EQ(s.perfTimer, 1000u);
        // Shows that the running sampling took the new period at once, besides its being kept in
        // the settings.
        EXPECT_EQ(app.Tools().PerfPeriod(), 1000u);
        EXPECT_FALSE(s.perfUsage);
        EXPECT_TRUE(s.perfNumerical);
        EXPECT_FALSE(s.alwaysShowPerf);
    });
}

TEST_F(Monitors, FailedSampleClosesTheToolAndSaysSo) {
    Seed();
    RunBar([&](app::BarApp& app) {
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        // Counted beforehand, as the closing of the tool is checked as exactly one item fewer.
        const int items = app.ItemModel().Count();
        std::string title, text;
        int contextInside = 0;
        kit::SetModalScript([&](kit::Dialog& d) {
            title = d.Text();
            text = d.ItemText(1000);
            contextInside = app.Help().Context();
            winetest::Click(d.Handle(), IDOK);
        });
        // The failure is reported directly, so no sample has to go wrong. The call returns after
        // the message has been confirmed, and by then the tool is closed.
        app.Tools().ReportPerfFailure();
        kit::SetModalScript(nullptr);

        EXPECT_EQ(title, "KovDOK Error / Warning");
        EXPECT_EQ(text.rfind("KovDOK encountered an error during a request for Performance Data", 0), 0u) << text;
        // The two spaces after Tool are part of the text as shown, so the search has to contain
        // them.
        EXPECT_NE(text.find("The Performance Tool  has been closed."), std::string::npos);
        EXPECT_EQ(contextInside, 164);
        EXPECT_EQ(app.Help().Context(), 1);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        EXPECT_EQ(app.ItemModel().Count(), items - 1);
        // The timer has to stop with the tool, or samples would go on with nothing to show them.
        EXPECT_FALSE(app.Tools().PerfTimerRunning());
        // Looks through the remaining items too, so the tool can't merely have become unreachable
        // by its id while its entry is still in the model.
        for (const auto& b : app.ItemModel().Items()) EXPECT_NE(b->Item().path, "KOVPERF");
    });
}
