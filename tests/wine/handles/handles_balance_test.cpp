// Handle hygiene of the whole bar: every dialog, menu and tool window the bar opens, group
// switches and layouts, repeated many times, end with as many live GDI and USER objects of each
// kind as they started with. The counts come from the counting wrappers this program is linked
// with (see HandleCounts.h).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "bar/BarWindow.h"
#include "items/ItemPropertiesDialog.h"
#include "handles/HandleCounts.h"
#include "hotkeys/HotKeyEditor.h"
#include "items/Bubble.h"
#include "items/GroupDialogs.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "notes/NoteWindow.h"
#include "resource.h"
#include "shell/Palette.h"
#include "support/PopupMenus.h"
#include "support/IconList.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/AsciiChart.h"
#include "tools/DiskInfoDialog.h"
#include "tools/ExitDialog.h"
#include "tools/MemoryTool.h"
#include "tools/NtInfoDialog.h"
#include "tools/RunDialog.h"
#include "tools/ToolWindows.h"

namespace {

using handles::Counts;

// How often each round runs: its own number, or KOV_BALANCE_TIMES for every round (a long run by
// hand, say 1000; the suite keeps the rounds short enough for a busy machine).
int Times(int usual) {
    const char* all = std::getenv("KOV_BALANCE_TIMES");
    const int times = all ? std::atoi(all) : 0;
    return times > 0 ? times : usual;
}

// The counter itself: a handle of each kind made and destroyed the way the shell does it moves
// its own count by one and back, and no other.
TEST(HandleCounter, EachKindCountsItsCreateAndDestroy) {
    HWND owner = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner);
    struct Case {
        handles::Kind kind;
        std::function<void*()> make;
        std::function<void(void*)> destroy;
    };
    LOGFONTA lf{};
    lf.lfHeight = 12;
    const std::vector<Case> cases = {
        {handles::Font, [&] { return static_cast<void*>(::CreateFontIndirectA(&lf)); },
         [](void* h) { ::DeleteObject(h); }},
        {handles::Brush, [] { return static_cast<void*>(::CreateSolidBrush(RGB(1, 2, 3))); },
         [](void* h) { ::DeleteObject(h); }},
        {handles::Pen, [] { return static_cast<void*>(::CreatePen(PS_SOLID, 1, 0)); },
         [](void* h) { ::DeleteObject(h); }},
        {handles::Bitmap, [] { return static_cast<void*>(::CreateBitmap(4, 4, 1, 1, nullptr)); },
         [](void* h) { ::DeleteObject(h); }},
        {handles::Region, [] { return static_cast<void*>(::CreateRectRgn(0, 0, 4, 4)); },
         [](void* h) { ::DeleteObject(h); }},
        {handles::DC, [] { return static_cast<void*>(::CreateCompatibleDC(nullptr)); },
         [](void* h) { ::DeleteDC(static_cast<HDC>(h)); }},
        {handles::DC, [owner] { return static_cast<void*>(::GetDC(owner)); },
         [owner](void* h) { ::ReleaseDC(owner, static_cast<HDC>(h)); }},
        {handles::Icon, [] { return static_cast<void*>(::CopyIcon(::LoadIconA(nullptr, IDI_APPLICATION))); },
         [](void* h) { ::DestroyIcon(static_cast<HICON>(h)); }},
        {handles::Menu, [] { return static_cast<void*>(::CreatePopupMenu()); },
         [](void* h) { ::DestroyMenu(static_cast<HMENU>(h)); }},
        {handles::Window,
         [] {
             return static_cast<void*>(
                 ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
         },
         [](void* h) { ::DestroyWindow(static_cast<HWND>(h)); }},
        {handles::Timer, [owner] { return reinterpret_cast<void*>(::SetTimer(owner, 7, 10000, nullptr)); },
         [owner](void*) { ::KillTimer(owner, 7); }},
    };
    for (const Case& c : cases) {
        const Counts before = handles::Live();
        void* h = c.make();
        ASSERT_TRUE(h) << handles::KindName(c.kind);
        Counts expected = before;
        ++expected[c.kind];
        if (c.kind == handles::Window) ++expected[handles::ThreadWindows];
        EXPECT_EQ(handles::Differences(expected, handles::Live()), "") << handles::KindName(c.kind);
        c.destroy(h);
        EXPECT_EQ(handles::Differences(before, handles::Live()), "") << handles::KindName(c.kind);
    }
    // What goes with a window, goes from the counts with it: its menu and its timers.
    const Counts before = handles::Live();
    HWND framed = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, ::CreateMenu(), nullptr, nullptr);
    ASSERT_TRUE(framed);
    ::SetTimer(framed, 1, 10000, nullptr);
    EXPECT_EQ(handles::Live()[handles::Timer], before[handles::Timer] + 1);
    EXPECT_EQ(handles::Live()[handles::Menu], before[handles::Menu] + 1);
    ::DestroyWindow(framed);
    EXPECT_EQ(handles::Differences(before, handles::Live()), "");
    ::DestroyWindow(owner);
}

// The process's committed private memory in KB (the address space walked region by region; Wine
// reports no private usage in the process counters). For the log: heaps and caches may grow without
// a leak, so it is shown, not checked.
unsigned long PrivateKb() {
    unsigned long long bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    std::uintptr_t at = 0;
    while (::VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
        const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (next <= at) break;  // the top of the address space
        at = next;
    }
    return static_cast<unsigned long>(bytes / 1024);
}

void PrintCounts(const char* what, const Counts& before, const Counts& after) {
    std::printf("%-28s", what);
    for (int k = 0; k < handles::KindCount; ++k)
        std::printf(" %s %d->%d", handles::KindName(static_cast<handles::Kind>(k)), before[k], after[k]);
    std::printf("\n");
    std::fflush(stdout);
}

// Paints the bar with its frame, its buttons and the tool windows now.
void PaintEverything(app::BarApp& app) {
    ::RedrawWindow(app.BarHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (tools::MemoryTool* memory = app.Tools().Memory())
        ::RedrawWindow(memory->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}

// One way of opening and closing something, and how often to do it.
struct Round {
    const char* what;
    int times;
    std::function<void(app::BarApp&)> once;
    enum Shows { Nothing, Dialog, Popup } shows = Nothing;  // what must come up each time
};

// Closes every modal dialog as soon as it is up, counting them; the first one's counts while it
// is up show that its objects are in the counts at all.
// With g_pickIcon the item properties dialog first goes to its icon page, picks an icon and
// leaves the page, which hands the icon to the item.
UINT g_dialogsSeen = 0;
Counts g_whileUp{};
int g_pickIcon = -1;

void CancelEveryDialog() {
    kit::SetModalScript([](kit::Dialog& d) {
        if (g_pickIcon >= 0 && d.Text() == "ToolBar Item Info") {
            auto& properties = static_cast<items::ItemPropertiesDialog&>(d);
            properties.SelectTab(1);
            EXPECT_GT(properties.IconCount(), static_cast<std::size_t>(g_pickIcon));
            winetest::ClickIcon(d.Handle(), g_pickIcon);
            properties.SelectTab(0);
            EXPECT_TRUE(properties.IconChanged());
            g_pickIcon = g_pickIcon == 1 ? 2 : 1;  // a different icon each time
        }
        if (g_dialogsSeen++ == 0) g_whileUp = handles::Live();
        ::PostMessageA(d.Handle(), WM_COMMAND, IDCANCEL, 0);
    });
}

std::string SelfPath() {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    return self;
}

TEST(HandleBalance, EveryDialogMenuAndLayoutGivesBackWhatItTook) {
    winetest::SeedBar({winetest::GroupItem(1, "Work"), winetest::GroupItem(2, "Play"),
                       winetest::ProgramItem("C:\\windows\\notepad.exe", "Pad"),
                       winetest::ProgramItem("C:\\windows\\regedit.exe", "Reg", 1),
                       winetest::ProgramItem("C:\\windows\\winhlp32.exe", "Hlp", 2),
                       // the tools with faces of their own
                       winetest::ProgramItem("KOVDRIVE", "Drive"), winetest::ProgramItem("KOVPERF", "Perf"),
                       winetest::ProgramItem("KOVRUN", "Run"), winetest::ProgramItem("KOVCONFIG", "Config"),
                       winetest::ProgramItem("KOVNOTE", "Notes"), winetest::ProgramItem(SelfPath(), "Self")},
                      [](app::Settings& s) { s.folderTabs = app::FolderTabs::Top; });
    winetest::MessageBoxes boxes;  // any question gets its first button
    UINT popupsSeen = 0;
    winetest::PopupMenus menus([&](const winetest::OpenPopup&) {
        ++popupsSeen;
        return 0u;  // dismissed
    });
    CancelEveryDialog();
    std::vector<std::string> history = {"NOTEPAD", "REGEDIT"};
    const std::vector<Round> rounds = {
        {"disk information", Times(40),
         [](app::BarApp& app) { tools::DiskInfoDialog::Show(app.BarHandle(), app.GetPalette()); }, Round::Dialog},
        {"run box", Times(100), [&](app::BarApp& app) { tools::RunDialog(history).DoModal(app.BarHandle()); },
         Round::Dialog},
        {"exit box", Times(100), [](app::BarApp& app) { tools::ExitDialog([] {}).DoModal(app.BarHandle()); },
         Round::Dialog},
        {"system information", Times(40), [](app::BarApp& app) { tools::NtInfoDialog().DoModal(app.BarHandle()); },
         Round::Dialog},
        {"ASCII chart", Times(40),
         [](app::BarApp& app) {
             ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_ASCII_CHART, 0);
             ASSERT_EQ(tools::AsciiChart::OpenCharts().size(), 1u);
             for (tools::AsciiChart* chart : std::vector<tools::AsciiChart*>(tools::AsciiChart::OpenCharts()))
                 ::DestroyWindow(chart->Handle());
         }},
        {"Go To", Times(150),
         [](app::BarApp& app) { ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_GOTO_GROUP, 0); }, Round::Dialog},
        {"Move To", Times(150),
         [](app::BarApp& app) {
             app.ItemModel().SetCurrentItem(winetest::FindItem(app, "Pad"));
             ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_MOVE_ITEM, 0);
         },
         Round::Dialog},
        {"item properties", Times(100), [](app::BarApp& app) { winetest::FindItem(app, "Pad")->OpenProperties(); },
         Round::Dialog},
        {"item properties with an icon picked", Times(60),
         [](app::BarApp& app) {
             g_pickIcon = g_pickIcon < 0 ? 1 : g_pickIcon;
             winetest::FindItem(app, "Self")->OpenProperties();
             g_pickIcon = -1;
         },
         Round::Dialog},
        {"Add New Item", Times(60),
         [](app::BarApp& app) { ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_NEW_ITEM, 0); }, Round::Dialog},
        {"item made with its icon and deleted", Times(100),
         [](app::BarApp& app) {
             app::BarItem item = winetest::ProgramItem(SelfPath(), "Made");
             item.iconIndex = 2;
             items::ItemButton* button = app.ItemModel().CreateItem(item);
             ASSERT_NE(button, nullptr);
             app.Bar()->Relayout();
             PaintEverything(app);
             EXPECT_NE(button->Icon(), app.GetPalette().DefaultIcon());  // its own icon, from the file
             app.ItemModel().DeleteItem(*button);
             app.Bar()->Relayout();
         }},
        {"preferences", Times(40),
         [](app::BarApp& app) { ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_PREFERENCES, 0); }, Round::Dialog},
        {"note opened and closed", Times(60),
         [](app::BarApp& app) {
             const int before = app.Notes().Count();
             notes::NoteWindow* note = app.Notes().NewNote(app.BarHandle());
             ASSERT_NE(note, nullptr);
             ::UpdateWindow(note->Handle());
             ::SendMessageA(note->Handle(), WM_COMMAND, IDM_NOTE_EXIT, 0);
             winetest::PumpFor(0);
             EXPECT_EQ(app.Notes().Count(), before);
         }},
        {"note information", Times(60), [](app::BarApp& app) { app.Notes().ShowInformation(app.BarHandle()); },
         Round::Dialog},
        {"hot-key editor", Times(150),
         [](app::BarApp&) {
             hotkeys::HotKeySpec key = hotkeys::DefaultHotKeySpec();
             hotkeys::HotKeyEditor::Edit(key);
         },
         Round::Dialog},
        {"bar menu", Times(300),
         [](app::BarApp& app) {
             app.Bar()->ShowSystemMenu(POINT{40, 40});
         },
         Round::Popup},
        {"item context menu", Times(300),
         [](app::BarApp& app) {
             items::ItemButton* pad = winetest::FindItem(app, "Pad");
             ::SendMessageA(pad->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
         },
         Round::Popup},
        {"task list", Times(300),
         [](app::BarApp& app) {
             if (tools::MemoryTool* memory = app.Tools().Memory()) memory->OpenTaskListAtCorner();
         },
         Round::Popup},
        // Each time through every page: the first pass makes the buttons of the other pages,
        // which stay.
        {"group switch (three pages)", Times(150),
         [](app::BarApp& app) {
             for (int group : {1, 2, 0}) {
                 app.ItemModel().SelectGroup(group);
                 PaintEverything(app);
             }
         }},
        {"layout", Times(300),
         [](app::BarApp& app) {
             app.Bar()->Relayout();
             PaintEverything(app);
         }},
        {"clock and memory tools closed and made again", Times(60),
         [](app::BarApp& app) {
             app.Tools().CloseClock();
             app.Tools().CloseMemory();
             app.Bar()->Relayout();
             ASSERT_TRUE(app.Tools().OpenClock());
             ASSERT_TRUE(app.Tools().OpenMemory());
             app.Bar()->Relayout();
             PaintEverything(app);
         }},
        {"bubble shown on each button and hidden", Times(100),
         [](app::BarApp& app) {
             for (const auto& button : app.ItemModel().Items()) {
                 if (!button->Handle() || !::IsWindowVisible(button->Handle())) continue;
                 items::ShowBubble(button->Handle());
                 if (items::Bubble* bubble = items::Bubble::Current()) ::UpdateWindow(bubble->Handle());
             }
             items::HideBubble();
         }},
        {"fonts made again", Times(100),
         [](app::BarApp& app) {
             app.GetPalette().CreateFonts();
             app.GetPalette().RecreateAsciiFont();
             app.Bar()->CreateTabFont();
             app.Bar()->Relayout();
             PaintEverything(app);
         }},
        {"system colour change", Times(100),
         [](app::BarApp& app) {
             ::SendMessageA(app.BarHandle(), WM_SYSCOLORCHANGE, 0, 0);
             PaintEverything(app);
         }},
        {"tool tick", Times(300),
         [](app::BarApp& app) {
             app.Tools().Tick();
             PaintEverything(app);
         }},
    };
    const DWORD start = ::GetTickCount();
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ASSERT_NE(winetest::FindItem(app, "Pad"), nullptr);
        ASSERT_NE(app.Tools().Memory(), nullptr);
        for (const Round& r : rounds) {
            // The first time may make what the bar keeps for good (the buttons of a page shown for
            // the first time, the icon an item was given) and fill the system's caches (classes,
            // the font list, keyboard layouts): none of that is a leak, so the counts start after it.
            r.once(app);
            winetest::PumpFor(0);
            const Counts before = handles::Live();
            const unsigned long memoryBefore = PrivateKb();
            const UINT popupsBefore = popupsSeen;
            g_dialogsSeen = 0;
            const DWORD roundStart = ::GetTickCount();
            for (int i = 0; i < r.times; ++i) r.once(app);
            winetest::PumpFor(0);
            const Counts after = handles::Live();
            std::printf("%s x%d: %lu ms\n", r.what, r.times, static_cast<unsigned long>(::GetTickCount() - roundStart));
            PrintCounts("  before -> after", before, after);
            std::printf("  private memory             %lu KB -> %lu KB\n", memoryBefore, PrivateKb());
            EXPECT_EQ(handles::Differences(before, after), "") << r.what << " x" << r.times;
            if (r.shows == Round::Popup) {
                EXPECT_EQ(popupsSeen - popupsBefore, static_cast<UINT>(r.times)) << r.what;  // really opened
            }
            if (r.shows == Round::Dialog) {
                EXPECT_EQ(g_dialogsSeen, static_cast<UINT>(r.times)) << r.what;
                PrintCounts("  while the first was up", before, g_whileUp);
                EXPECT_GT(g_whileUp[handles::ThreadWindows], before[handles::ThreadWindows]) << r.what;
            }
        }
    }));
    kit::SetModalScript(nullptr);
    std::printf("balance run: %lu ms\n", static_cast<unsigned long>(::GetTickCount() - start));
}

}  // namespace

// The whole bar from start-up to its close: everything it made at start-up goes with it, the
// keyboard hooks and the refresh timer included.
TEST(HandleBalance, StartingAndClosingTheBarGivesBackWhatItTook) {
    winetest::SeedBar({winetest::GroupItem(1, "Work"), winetest::ProgramItem("C:\\windows\\notepad.exe", "Pad"),
                       winetest::ProgramItem("C:\\windows\\regedit.exe", "Reg", 1),
                       winetest::ProgramItem("KOVDRIVE", "Drive"), winetest::ProgramItem("KOVPERF", "Perf"),
                       winetest::ProgramItem(SelfPath(), "Self")},
                      [](app::Settings& s) { s.folderTabs = app::FolderTabs::Top; });
    winetest::MessageBoxes boxes;
    Counts whileRunning{};
    const auto runOnce = [&] {
        return winetest::RunBar([&](app::BarApp& app) {
            app.ItemModel().SelectGroup(1);
            PaintEverything(app);
            app.ItemModel().SelectGroup(0);
            PaintEverything(app);
            whileRunning = handles::Live();
        });
    };
    ASSERT_TRUE(runOnce());  // the system's caches fill on the first run
    const Counts before = handles::Live();
    const unsigned long memoryBefore = PrivateKb();
    const DWORD start = ::GetTickCount();
    const int kRuns = Times(100);
    for (int i = 0; i < kRuns; ++i) ASSERT_TRUE(runOnce()) << i;
    const Counts after = handles::Live();
    std::printf("bar started and closed x%d: %lu ms\n", kRuns, static_cast<unsigned long>(::GetTickCount() - start));
    PrintCounts("  before -> while running", before, whileRunning);
    PrintCounts("  before -> after", before, after);
    std::printf("  private memory             %lu KB -> %lu KB\n", memoryBefore, PrivateKb());
    EXPECT_GT(whileRunning[handles::Font], before[handles::Font]);  // the bar's objects were counted
    EXPECT_GT(whileRunning[handles::Hook], before[handles::Hook]);
    EXPECT_EQ(handles::Differences(before, after), "");
}

// The palette by itself: every font, brush, pen and icon it makes, the tool pictures loaded at
// first use included, goes with it, also when the fonts are made again meanwhile.
TEST(HandleBalance, APaletteGivesBackEverythingItMade) {
    app::Settings settings(32, 32);
    const auto useOnce = [&](Counts* whileAlive) {
        shell::Palette palette(settings);
        palette.CreateDrawingObjects(false);
        palette.LoadIcons();
        palette.CreateCaptionFont(18);
        palette.CreateFonts();
        palette.RecreateFont(shell::Palette::AppFont::Notes);
        palette.RecreateAsciiFont();
        for (app::ToolId tool : {app::ToolId::Run, app::ToolId::Exit, app::ToolId::Note, app::ToolId::Print,
                                 app::ToolId::Config, app::ToolId::Group})
            palette.ToolIcon(tool);
        if (whileAlive) *whileAlive = handles::Live();
    };
    useOnce(nullptr);  // the system's caches fill on the first use
    const Counts before = handles::Live();
    Counts whileAlive{};
    for (int i = 0; i < Times(50); ++i) useOnce(&whileAlive);
    const Counts after = handles::Live();
    PrintCounts("  before -> while alive", before, whileAlive);
    EXPECT_GT(whileAlive[handles::Font], before[handles::Font]);  // the palette's objects were counted
    EXPECT_GT(whileAlive[handles::Icon], before[handles::Icon]);
    EXPECT_GT(whileAlive[handles::Brush], before[handles::Brush]);
    EXPECT_EQ(handles::Differences(before, after), "");
}
