// The tabbed dialog and its page manager, on a demonstration dialog of three test pages.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/TabbedDialog.h"
#include "kit/DataExchange.h"
#include "kit/Application.h"
#include "resource.h"
#include "support/WineSupport.h"
#include "support/dialogs_demo_ids.h"

namespace {

const std::vector<std::string> kThreeLabels{"General", "Display", "Third"};
const std::vector<std::string> kThreePages{"DEMO-ONE", "DEMO-TWO", "DEMO-THREE"};

// Ten-character labels: four of them fit the page area's width, five do not.
const std::vector<std::string> kTwelveLabels{"Alpha Tab1", "Bravo Tab2", "Charlie T3", "Delta Tab4",
                                             "Echo Tab05", "Foxtrot T6", "Golf Tab07", "Hotel Tab8",
                                             "India Tab9", "Juliet T10", "Kilo Tab11", "Lima Tab12"};

// The demonstration dialog: logs the tab calls and the page notifications.
class DemoDialog : public dialogs::TabbedDialog {
public:
    DemoDialog(std::vector<std::string> labels, std::vector<std::string> pages, bool tabsOnly = false,
               int firstTab = 0)
        : TabbedDialog(IDD_DEMO_FRAME, nullptr, firstTab, tabsOnly), labels_(std::move(labels)),
          pages_(std::move(pages)) {}

    std::vector<std::string> log;
    std::string name = "first";  // exchanged with the edit on the first page
    int pageNotifications = 0;
    // At each notification: how many page controls existed and how many of them were visible.
    std::vector<std::pair<int, int>> controlsAtNotification;

protected:
    bool OnInitDialog() override {
        SetPages(labels_, pages_, IDC_PAGE_AREA);
        return dialogs::TabbedDialog::OnInitDialog();
    }
    void DoDataExchange(kit::DataExchange& dx) override { dx.Text(IDC_DEMO_EDIT, name, 20); }
    void TabSelected(int tab, const std::string& label) override {
        log.push_back("selected " + std::to_string(tab) + " " + label);
    }
    void TabDeselected(int tab, const std::string& label) override {
        log.push_back("deselected " + std::to_string(tab) + " " + label);
    }
    bool Route(const kit::Msg& m, LRESULT& result) override {
        if (m.message == WM_COMMAND && LOWORD(m.wParam) == 0xFFFF &&
            HIWORD(m.wParam) == dialogs::kPageCreatedNotification) {
            ++pageNotifications;
            int existing = 0, visible = 0;
            for (int id : {IDC_DEMO_CHECK, IDC_DEMO_EDIT, IDC_DEMO_LABEL, IDC_DEMO_LIST, IDC_DEMO_SCROLL,
                           IDC_DEMO_COMBO, IDC_DEMO_SWATCH, IDC_DEMO_BUTTON}) {
                HWND control = Item(id);
                if (!control) continue;
                ++existing;
                if (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) ++visible;
            }
            controlsAtNotification.emplace_back(existing, visible);
            result = 0;
            return true;
        }
        return dialogs::TabbedDialog::Route(m, result);
    }

private:
    std::vector<std::string> labels_;
    std::vector<std::string> pages_;
};

// Runs one step per timer tick inside the dialog's own modal loop; cancels the dialog after the last
// step if it is still open. Returns what the dialog ended with.
using Step = std::function<void(DemoDialog&)>;

struct StepRun {
    DemoDialog* dialog = nullptr;
    std::vector<Step> steps;
    std::size_t next = 0;
    UINT_PTR timer = 0;
    bool busy = false;
};
StepRun* g_run = nullptr;

void CALLBACK OnStepTimer(HWND, UINT, UINT_PTR, DWORD) {
    StepRun& run = *g_run;
    if (run.busy) return;
    run.busy = true;
    if (run.next < run.steps.size() && ::IsWindow(run.dialog->Handle())) {
        run.steps[run.next++](*run.dialog);
    } else {
        ::KillTimer(nullptr, run.timer);
        run.timer = 0;
        if (::IsWindow(run.dialog->Handle())) winetest::Click(run.dialog->Handle(), IDCANCEL);
    }
    run.busy = false;
}

INT_PTR RunSteps(DemoDialog& dialog, std::vector<Step> steps, UINT interval = 60) {
    StepRun run;
    run.dialog = &dialog;
    run.steps = std::move(steps);
    g_run = &run;
    kit::SetModalScript([&run, interval](kit::Dialog&) { run.timer = ::SetTimer(nullptr, 0, interval, &OnStepTimer); });
    const INT_PTR result = dialog.Run();
    if (run.timer) ::KillTimer(nullptr, run.timer);
    kit::SetModalScript(nullptr);
    g_run = nullptr;
    return result;
}

// Real keystrokes through the system's input queue, so they reach the thread's keyboard hook.
void Press(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [vk, up] : keys) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(vk, 0));
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(in);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
constexpr bool kDown = false, kUp = true;

void CtrlTab(bool shift = false) {
    if (shift)
        Press({{VK_CONTROL, kDown}, {VK_SHIFT, kDown}, {VK_TAB, kDown}, {VK_TAB, kUp}, {VK_SHIFT, kUp}, {VK_CONTROL, kUp}});
    else
        Press({{VK_CONTROL, kDown}, {VK_TAB, kDown}, {VK_TAB, kUp}, {VK_CONTROL, kUp}});
}

// Gives the dialog the foreground so that the input queue delivers to it.
void Foreground(DemoDialog& d) {
    ::SetForegroundWindow(d.Handle());
    ::SetActiveWindow(d.Handle());
}

void ClickAt(HWND hwnd, int x, int y) {
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Clicks the middle of the hit box that the last paint recorded for `tab`.
bool ClickTab(DemoDialog& d, int tab) {
    const dialogs::TabPicture& p = d.LastPicture();
    for (std::size_t i = 0; i < p.hitTabs.size(); ++i) {
        if (p.hitTabs[i] != tab) continue;
        const dialogs::Box& b = p.hitBoxes[i];
        ClickAt(d.Handle(), (b.left + b.right) / 2, (b.top + b.bottom) / 2);
        return true;
    }
    return false;
}

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

RECT ClientRectIn(HWND parent, HWND child) {
    RECT r = WindowRect(child);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// With KOV_TABS_HOLD_MS set, keeps the dialog on the screen that long (for a screenshot by hand).
void HoldForScreenshot() {
    const char* hold = std::getenv("KOV_TABS_HOLD_MS");
    if (hold) winetest::PumpFor(static_cast<DWORD>(std::atoi(hold)));
}

class TabbedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialogs::TabbedDialog::StartUp());
        WNDCLASSA wc{};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = kit::Instance();
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = "KovDemoSwatch";
        ::RegisterClassA(&wc);
    }
    void TearDown() override { dialogs::TabbedDialog::ShutDown(); }
};

// The size and the OK button's place of the frame template as the plain dialog manager makes it.
struct PlainFrame {
    SIZE size{};
    RECT ok{};
};
INT_PTR CALLBACK PlainProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

PlainFrame MeasurePlainFrame() {
    PlainFrame plain;
    HWND hwnd = ::CreateDialogParamA(kit::Instance(), MAKEINTRESOURCEA(IDD_DEMO_FRAME), nullptr, &PlainProc, 0);
    if (!hwnd) return plain;
    const RECT r = WindowRect(hwnd);
    plain.size = SIZE{r.right - r.left, r.bottom - r.top};
    plain.ok = ClientRectIn(hwnd, ::GetDlgItem(hwnd, IDOK));
    ::DestroyWindow(hwnd);
    return plain;
}

TEST_F(TabbedDialogTest, TwelveTabsTakeThreeRowsTheDialogGrowsByTheBandAndAMiddleRowComesToTheFront) {
    const PlainFrame plain = MeasurePlainFrame();
    ASSERT_GT(plain.size.cx, 0);
    DemoDialog dialog(kTwelveLabels, {"DEMO-ONE", "", "", "", "", "DEMO-TWO", "", "", "", "DEMO-THREE"});
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            EXPECT_EQ(d.Rows().rows, 3);
            EXPECT_EQ(d.Rows().perRow, 4);
            EXPECT_EQ(d.Rows().rowStarts, (std::vector<int>{0, 4, 8}));
            const RECT r = WindowRect(d.Handle());
            EXPECT_EQ(r.bottom - r.top, plain.size.cy + d.TabBand());
            EXPECT_EQ(r.right - r.left, plain.size.cx + 16);
            // Every child moved down by the band (measured from the window's top below its caption).
            RECT client{};
            ::GetClientRect(d.Handle(), &client);
            ::MapWindowPoints(d.Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
            const int frameTop = client.top - (r.top + ::GetSystemMetrics(SM_CYCAPTION));
            const int frameLeft = client.left - r.left;
            const RECT ok = ClientRectIn(d.Handle(), d.Item(IDOK));
            EXPECT_EQ(ok.top, plain.ok.top + d.TabBand() + frameTop);
            EXPECT_EQ(ok.left, plain.ok.left + frameLeft);
            EXPECT_EQ(ok.bottom - ok.top, plain.ok.bottom - plain.ok.top);
            ::UpdateWindow(d.Handle());
            EXPECT_EQ(d.LastPicture().hitBoxes.size(), 12u);
        },
        [&](DemoDialog& d) {
            ASSERT_TRUE(ClickTab(d, 5));  // middle row
            EXPECT_EQ(d.CurrentTab(), 5);
            EXPECT_EQ(d.Rows().rowStarts, (std::vector<int>{4, 8, 0}));
            ::UpdateWindow(d.Handle());
            // After the repaint tab 5's row is the front row: its hit box sits right above the page area.
            const dialogs::TabPicture& p = d.LastPicture();
            EXPECT_EQ(p.hitTabs.front(), 4);
            EXPECT_EQ(dialogs::TabAt(p, (p.hitBoxes[1].left + p.hitBoxes[1].right) / 2, d.PageArea().top - 2), 5);
            // The strip moved over the selected tab.
            const RECT strip = ClientRectIn(d.Handle(), d.StripHandle());
            EXPECT_EQ(strip.left, p.hitBoxes[1].left + 3);
            EXPECT_EQ(strip.bottom, p.hitBoxes[1].bottom);
            // The pages of tabs 5 and 0 swapped.
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_LIST)));
            EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_DEMO_CHECK)));
            HoldForScreenshot();
        },
        [&](DemoDialog& d) {
            ASSERT_TRUE(ClickTab(d, 9));  // the back row: turns twice
            EXPECT_EQ(d.Rows().rowStarts, (std::vector<int>{8, 0, 4}));
            ::UpdateWindow(d.Handle());
            HoldForScreenshot();
        },
    });
    EXPECT_EQ(dialog.pageNotifications, 3);
}

TEST_F(TabbedDialogTest, AShortRowInFrontClosesTheBaselineOfTheRowBehind) {
    const std::vector<std::string> ten(kTwelveLabels.begin(), kTwelveLabels.begin() + 10);
    DemoDialog dialog(ten, kThreePages);
    RunSteps(dialog, {[&](DemoDialog& d) {
        EXPECT_EQ(d.Rows().rowStarts, (std::vector<int>{0, 4, 8}));
        ::UpdateWindow(d.Handle());
        ASSERT_TRUE(ClickTab(d, 9));
        EXPECT_EQ(d.Rows().rowStarts, (std::vector<int>{8, 0, 4}));
        ::UpdateWindow(d.Handle());
        winetest::PumpFor(100);
        // The row right behind the two-tab front row is tabs 0 to 3: its fourth tab's baseline is drawn.
        const dialogs::TabPicture& p = d.LastPicture();
        ASSERT_EQ(p.hitBoxes.size(), 10u);
        ASSERT_EQ(p.hitTabs[5], 3);
        const dialogs::Box& fourth = p.hitBoxes[5];
        kit::WindowDC dc(d.Handle());
        EXPECT_EQ(::GetPixel(dc, (fourth.left + fourth.right) / 2, fourth.bottom), RGB(0, 0, 0));
        HoldForScreenshot();
    }});
}

TEST_F(TabbedDialogTest, PagesAreMadeHiddenBeforeAnyIsShownWithOneNotificationEach) {
    DemoDialog dialog(kThreeLabels, kThreePages);
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            // Each notification came with that page's controls made and none of them visible yet.
            EXPECT_EQ(d.pageNotifications, 3);
            EXPECT_EQ(d.controlsAtNotification,
                      (std::vector<std::pair<int, int>>{{3, 0}, {6, 0}, {8, 0}}));
            dialogs::PageManager* pages = d.Pages();
            ASSERT_NE(pages, nullptr);
            EXPECT_EQ(pages->PageCount(), 3);
            EXPECT_EQ(pages->LiveCount(), 3);
            // Only the first page shows; the others exist hidden and disabled.
            for (int id : {IDC_DEMO_CHECK, IDC_DEMO_EDIT, IDC_DEMO_LABEL}) {
                EXPECT_TRUE(::IsWindowVisible(d.Item(id))) << id;
                EXPECT_TRUE(::IsWindowEnabled(d.Item(id))) << id;
            }
            for (int id : {IDC_DEMO_LIST, IDC_DEMO_SCROLL, IDC_DEMO_COMBO, IDC_DEMO_SWATCH, IDC_DEMO_BUTTON}) {
                ASSERT_NE(d.Item(id), nullptr) << id;
                EXPECT_FALSE(::IsWindowVisible(d.Item(id))) << id;
            }
            // Class ordinals give the predefined classes; a class by name is used by name.
            const std::vector<std::pair<int, const char*>> classes{
                {IDC_DEMO_CHECK, "Button"}, {IDC_DEMO_EDIT, "Edit"}, {IDC_DEMO_LABEL, "Static"},
                {IDC_DEMO_LIST, "ListBox"}, {IDC_DEMO_SCROLL, "ScrollBar"}, {IDC_DEMO_COMBO, "ComboBox"},
                {IDC_DEMO_SWATCH, "KovDemoSwatch"}};
            for (const auto& [id, cls] : classes) EXPECT_STRCASEEQ(ClassOf(d.Item(id)).c_str(), cls);
            char title[32] = {};
            ::GetWindowTextA(d.Item(IDC_DEMO_CHECK), title, sizeof title);
            EXPECT_STREQ(title, "&Check one");
            // The page takes the dialog's font and its dialog units, not its own.
            const LRESULT font = ::SendMessageA(d.Handle(), WM_GETFONT, 0, 0);
            EXPECT_EQ(::SendMessageA(d.Item(IDC_DEMO_EDIT), WM_GETFONT, 0, 0), font);
            const RECT holder = ClientRectIn(d.Handle(), d.Item(IDC_PAGE_AREA));
            RECT units{8, 24, 100, 12};
            ::MapDialogRect(d.Handle(), &units);
            const RECT edit = ClientRectIn(d.Handle(), d.Item(IDC_DEMO_EDIT));
            EXPECT_EQ(edit.left, holder.left + units.left);
            EXPECT_EQ(edit.top, holder.top + units.top);
            EXPECT_EQ(edit.right - edit.left, units.right);
            // Each page's controls follow the placeholder in template order; the page made last is first.
            HWND after = ::GetWindow(d.Item(IDC_PAGE_AREA), GW_HWNDNEXT);
            EXPECT_EQ(after, d.Item(IDC_DEMO_SWATCH));
            EXPECT_EQ(::GetWindow(d.Item(IDC_DEMO_SWATCH), GW_HWNDNEXT), d.Item(IDC_DEMO_BUTTON));
            EXPECT_EQ(::GetWindow(d.Item(IDC_DEMO_CHECK), GW_HWNDNEXT), d.Item(IDC_DEMO_EDIT));
            EXPECT_EQ(::GetWindow(d.Item(IDC_DEMO_EDIT), GW_HWNDNEXT), d.Item(IDC_DEMO_LABEL));
            EXPECT_EQ(::GetWindow(d.StripHandle(), GW_HWNDNEXT), d.Item(IDC_PAGE_AREA));
            EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_PAGE_AREA)));
            EXPECT_EQ(::GetFocus(), d.StripHandle());
        },
        [&](DemoDialog& d) {
            ASSERT_TRUE(ClickTab(d, 2));
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_BUTTON)));
            EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_DEMO_CHECK)));
            EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_DEMO_CHECK)));
            // Selecting the page shown already succeeds and changes nothing.
            EXPECT_TRUE(d.Pages()->Select(2));
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_BUTTON)));
            EXPECT_FALSE(d.Pages()->Select(7));  // no page has the key
            EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_DEMO_BUTTON)));
            EXPECT_TRUE(d.Pages()->Select(1));
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_LIST)));
        },
    });
    EXPECT_EQ(dialog.pageNotifications, 3);
}

TEST_F(TabbedDialogTest, MissingOrBrokenPageTemplatesLeaveTheirTabWithoutAPage) {
    DemoDialog dialog({"General", "Missing", "Broken"}, {"DEMO-ONE", "NO-SUCH-PAGE", "DEMO-BROKEN"});
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            EXPECT_EQ(d.Pages()->PageCount(), 1);
            EXPECT_EQ(d.pageNotifications, 1);
            EXPECT_EQ(d.TabCount(), 3);
            ::UpdateWindow(d.Handle());
            ASSERT_TRUE(ClickTab(d, 1));
            EXPECT_EQ(d.CurrentTab(), 1);
            EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_DEMO_CHECK)));  // nothing in the page area
        },
        [&](DemoDialog& d) {
            ASSERT_TRUE(ClickTab(d, 0));  // and back: the first page shows again
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_CHECK)));
        },
    });
}

TEST_F(TabbedDialogTest, TabCallsComeInOrderAndOkDeselectsTheLastTab) {
    DemoDialog dialog(kThreeLabels, kThreePages);
    HWND hwnd = nullptr;
    const INT_PTR result = RunSteps(dialog, {
        [&](DemoDialog& d) {
            hwnd = d.Handle();
            EXPECT_EQ(dialogs::TabbedDialog::OpenDialog(hwnd), &d);
            ::UpdateWindow(d.Handle());
            ASSERT_TRUE(ClickTab(d, 1));
            ASSERT_TRUE(ClickTab(d, 1));  // the selected tab again: nothing
            EXPECT_EQ(d.PreviousTabNumber(), 0);
        },
        [&](DemoDialog& d) {
            ClickAt(d.Handle(), 1, 1);  // outside every tab
            EXPECT_EQ(d.CurrentTab(), 1);
            winetest::Click(d.Handle(), IDOK);
        },
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"selected 0 General", "deselected 0 General", "selected 1 Display",
                                                    "deselected 1 Display"}));
    EXPECT_EQ(dialogs::TabbedDialog::OpenDialog(hwnd), nullptr);
}

TEST_F(TabbedDialogTest, PageControlsTakePartInTheDataExchange) {
    winetest::MessageBoxes boxes;
    DemoDialog dialog(kThreeLabels, kThreePages);
    const INT_PTR result = RunSteps(dialog, {[&](DemoDialog& d) {
        EXPECT_EQ(d.ItemText(IDC_DEMO_EDIT), "first");
        ::UpdateWindow(d.Handle());
        ASSERT_TRUE(ClickTab(d, 1));  // the edit's page is hidden now, but still there for OK
        d.SetItemText(IDC_DEMO_EDIT, std::string(21, 'x'));
        winetest::Click(d.Handle(), IDOK);
        // A failed check keeps the dialog working: still open, still a tabbed dialog with its pages.
        EXPECT_TRUE(::IsWindow(d.Handle()));
        EXPECT_EQ(dialogs::TabbedDialog::OpenDialog(d.Handle()), &d);
        ASSERT_NE(d.Pages(), nullptr);
        EXPECT_EQ(d.Pages()->PageCount(), 3);
        d.SetItemText(IDC_DEMO_EDIT, "second");
        winetest::Click(d.Handle(), IDOK);
    }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.name, "second");
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(TabbedDialogTest, CancelEndsWithoutDeselecting) {
    DemoDialog dialog(kThreeLabels, kThreePages);
    HWND hwnd = nullptr;
    const INT_PTR result = RunSteps(dialog, {[&](DemoDialog& d) {
        hwnd = d.Handle();
        winetest::Click(d.Handle(), IDCANCEL);
    }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"selected 0 General"}));
    EXPECT_EQ(dialogs::TabbedDialog::OpenDialog(hwnd), nullptr);
}

TEST_F(TabbedDialogTest, TabsOnlyKeepsTheFirstPageWhileTheTabsChange) {
    DemoDialog dialog(kThreeLabels, kThreePages, /*tabsOnly=*/true);
    RunSteps(dialog, {[&](DemoDialog& d) {
        EXPECT_EQ(d.Pages()->PageCount(), 1);
        EXPECT_EQ(d.Item(IDC_DEMO_LIST), nullptr);
        ::UpdateWindow(d.Handle());
        ASSERT_TRUE(ClickTab(d, 2));
        EXPECT_EQ(d.CurrentTab(), 2);
        EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_CHECK)));
        EXPECT_EQ(d.log, (std::vector<std::string>{"selected 0 General", "deselected 0 General", "selected 2 Third"}));
    }});
}

// ---- the keyboard hook, with keystrokes through the real input queue ----

TEST_F(TabbedDialogTest, CtrlTabOnTheLastTabSelectsTheFirstAndCtrlShiftTabGoesBack) {
    DemoDialog dialog(kThreeLabels, kThreePages, false, 2);
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 2);
            Foreground(d);
            CtrlTab();
        },
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 0);
            EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_DEMO_CHECK)));
            CtrlTab(/*shift=*/true);
        },
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 2);
            // From a page control too: Ctrl+Tab does not need the strip's focus.
            ::SetFocus(d.Item(IDC_DEMO_BUTTON));
            CtrlTab();
        },
        [&](DemoDialog& d) { EXPECT_EQ(d.CurrentTab(), 0); },
    });
}

TEST_F(TabbedDialogTest, HeldCtrlTabSwitchesOnce) {
    DemoDialog dialog(kThreeLabels, kThreePages);
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            Foreground(d);
            // The key repeats while held: only the first press counts.
            Press({{VK_CONTROL, kDown}, {VK_TAB, kDown}, {VK_TAB, kDown}, {VK_TAB, kDown}, {VK_TAB, kUp},
                   {VK_CONTROL, kUp}});
        },
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 1);
            EXPECT_EQ(d.log, (std::vector<std::string>{"selected 0 General", "deselected 0 General",
                                                       "selected 1 Display"}));
        },
    });
}

TEST_F(TabbedDialogTest, ArrowsAndLettersSwitchOnlyWhileTheStripHasTheFocus) {
    DemoDialog dialog(kThreeLabels, kThreePages);
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            Foreground(d);
            EXPECT_TRUE(d.FocusOnTabs());
            Press({{VK_RIGHT, kDown}, {VK_RIGHT, kUp}});
        },
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 1);
            Press({{'T', kDown}, {'T', kUp}});  // "Third"
        },
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 2);
            Press({{VK_LEFT, kDown}, {VK_LEFT, kUp}});
        },
        [&](DemoDialog& d) {
            EXPECT_EQ(d.CurrentTab(), 1);
            // With the focus in a page control the letter goes to the control.
            ::SetFocus(d.Item(IDC_DEMO_COMBO));
            EXPECT_FALSE(d.FocusOnTabs());
            Press({{'G', kDown}, {'G', kUp}});
        },
        [&](DemoDialog& d) { EXPECT_EQ(d.CurrentTab(), 1); },
    });
}

TEST_F(TabbedDialogTest, NoKeySwitchingOnceTheHookIsRemoved) {
    dialogs::TabbedDialog::ShutDown();
    DemoDialog dialog(kThreeLabels, kThreePages);
    RunSteps(dialog, {
        [&](DemoDialog& d) {
            Foreground(d);
            CtrlTab();
        },
        [&](DemoDialog& d) { EXPECT_EQ(d.CurrentTab(), 0); },
    });
}

// ---- painting ----

TEST_F(TabbedDialogTest, SelectedTabOpensIntoThePageFrame) {
    DemoDialog dialog(kThreeLabels, kThreePages);
    RunSteps(dialog, {[&](DemoDialog& d) {
        ::UpdateWindow(d.Handle());
        winetest::PumpFor(100);
        const dialogs::TabPicture& p = d.LastPicture();
        ASSERT_EQ(p.hitBoxes.size(), 3u);
        const int top = d.PageArea().top;  // the front row's baseline is the page frame's top edge
        kit::WindowDC dc(d.Handle());
        const dialogs::Box& selected = p.hitBoxes[0];
        const dialogs::Box& other = p.hitBoxes[1];
        EXPECT_NE(::GetPixel(dc, (selected.left + selected.right) / 2, top), RGB(0, 0, 0));
        EXPECT_EQ(::GetPixel(dc, (other.left + other.right) / 2, top), RGB(0, 0, 0));
        const int left = d.PageArea().left - (::GetSystemMetrics(SM_CXDLGFRAME) + 1);
        EXPECT_EQ(::GetPixel(dc, left, (d.PageArea().top + d.PageArea().bottom) / 2), RGB(0, 0, 0));
        HoldForScreenshot();
    }});
}

}  // namespace
