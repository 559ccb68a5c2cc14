// The icon cache file on a real display: icons through the file and back, the write by replace,
// and a bar of fifty items that starts from the cache and falls back to the files without it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "items/IconCache.h"
#include "items/ButtonPainter.h"
#include "items/IconImage.h"
#include "items/ItemButton.h"
#include "kit/Application.h"
#include "kit/Handles.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

std::string TestDir() { return winetest::TestFolder("kovcache"); }

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    HANDLE f = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(::GetFileSize(f, nullptr));
    DWORD read = 0;
    if (!bytes.empty()) ::ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    ::CloseHandle(f);
    bytes.resize(read);
    return bytes;
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    HANDLE f = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(f);
}

std::vector<std::uint8_t> Pixels(HICON icon) { return winetest::IconPixels(icon); }

kit::Icon ResourceIcon(int id) {
    return kit::Icon(static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON,
                                                     32, 32, LR_DEFAULTCOLOR)));
}

}  // namespace

TEST(IconCacheFile, IconsComeBackFromTheFileAsTheyWent) {
    const std::string dir = TestDir();
    const std::string path = dir + "KOV_DOK.BCF";
    ::DeleteFileA(path.c_str());
    kit::Icon run = ResourceIcon(IDI_KOVRUN), note = ResourceIcon(IDI_KOVNOTE);
    ASSERT_TRUE(run && note);

    items::IconCache cache;
    const auto slots = cache.Write(dir, {{false, run.get(), nullptr}, {true, nullptr, nullptr}, {false, note.get(), nullptr}});
    ASSERT_TRUE(slots);
    EXPECT_EQ(*slots, (std::vector<std::int32_t>{0, 0, 1}));

    const items::IconDisplay display = items::IconCache::MeasureDisplay();
    const std::vector<std::uint8_t> file = ReadAll(path);
    EXPECT_EQ(file.size(), 16 + 2 * (display.ColourBytes() + 152));
    EXPECT_TRUE(items::CacheHeaderFits(file.data(), file.size(), display));
    EXPECT_EQ(::GetFileAttributesA((path + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);

    // Written from icons alone, the records hold no mark, as older files: any item takes them.
    kit::Icon first(cache.IconFor(dir, 0, 7)), second(cache.IconFor(dir, 1, 8)), past(cache.IconFor(dir, 2, 9));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(past);
    EXPECT_EQ(Pixels(first), Pixels(run));
    EXPECT_EQ(Pixels(second), Pixels(note));
    EXPECT_NE(Pixels(first), Pixels(second));
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(first, &info));
    EXPECT_TRUE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 16u);
    kit::Bitmap(info.hbmColor), kit::Bitmap(info.hbmMask);

    // The raw record is the one in the file, and a later write copies it unchanged.
    const auto raw = cache.RecordFor(dir, 1, 8);
    ASSERT_TRUE(raw);
    cache.Close();
    ASSERT_TRUE(cache.Write(dir, {{false, nullptr, &*raw}}));
    kit::Icon copied(cache.IconFor(dir, 0, 8));
    ASSERT_TRUE(copied);
    EXPECT_EQ(Pixels(copied), Pixels(note));
    cache.Close();
    ::DeleteFileA(path.c_str());
}

// A record that keeps the mark of the icon it was made from gives that icon only to its own item:
// the item that finds another item's record in its slot (a file written, the settings not) reads
// its icon from its file.
TEST(IconCacheFile, MarkedRecordIsUsedOnlyForItsOwnIcon) {
    const std::string dir = TestDir();
    const std::string path = dir + "KOV_DOK.BCF";
    kit::Icon run = ResourceIcon(IDI_KOVRUN), note = ResourceIcon(IDI_KOVNOTE);
    const items::IconDisplay display = items::IconCache::MeasureDisplay();
    const std::uint32_t runMark = items::IconSourceMark("C:\\KOV\\KOVDOK16.EXE", 3);
    const std::uint32_t noteMark = items::IconSourceMark("C:\\KOV\\KOVDOK16.EXE", 4);
    std::vector<std::uint8_t> runRecord = items::IconCache::RecordOf(run.get(), display);
    std::vector<std::uint8_t> noteRecord = items::IconCache::RecordOf(note.get(), display);
    items::MarkRecord(runRecord, runMark);
    items::MarkRecord(noteRecord, noteMark);
    items::IconCache cache;
    ASSERT_TRUE(cache.Write(dir, {{false, nullptr, &runRecord}, {false, nullptr, &noteRecord}}));

    kit::Icon own(cache.IconFor(dir, 1, noteMark));
    ASSERT_TRUE(own);
    EXPECT_EQ(Pixels(own), Pixels(note));
    EXPECT_FALSE(kit::Icon(cache.IconFor(dir, 0, noteMark)));  // the slot of another icon
    EXPECT_FALSE(cache.RecordFor(dir, 0, noteMark));
    EXPECT_EQ(cache.RecordFor(dir, 0, runMark), runRecord);  // kept as written, with its mark
    cache.Close();
    ::DeleteFileA(path.c_str());
}

TEST(IconCacheFile, AWriteThatFailsLeavesTheOldFile) {
    const std::string dir = TestDir();
    const std::string path = dir + "KOV_DOK.BCF";
    kit::Icon run = ResourceIcon(IDI_KOVRUN);
    items::IconCache cache;
    ASSERT_TRUE(cache.Write(dir, {{false, run.get(), nullptr}}));
    const std::vector<std::uint8_t> before = ReadAll(path);

    // The temporary file cannot be made where a folder of that name is.
    ASSERT_TRUE(::CreateDirectoryA((path + ".tmp").c_str(), nullptr));
    EXPECT_FALSE(cache.Write(dir, {{false, run.get(), nullptr}, {false, run.get(), nullptr}}));
    EXPECT_EQ(ReadAll(path), before);
    ::RemoveDirectoryA((path + ".tmp").c_str());

    // No data folder, no file.
    EXPECT_FALSE(cache.Write("", {{false, run.get(), nullptr}}));
    EXPECT_FALSE(cache.IconFor("", 0, 1));
    ::DeleteFileA(path.c_str());
}

// ---- the whole bar ----

namespace {

constexpr int kItems = 50;

std::function<void(app::BarApp&)> g_whileRunning;

void CALLBACK WhenRunning(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* app = static_cast<app::BarApp*>(kit::Application::Current());
    if (!app || !app->StartupFinished() || !g_whileRunning) return;
    ::KillTimer(nullptr, timer);
    auto whileRunning = std::move(g_whileRunning);
    g_whileRunning = nullptr;
    whileRunning(*app);
    ::PostMessageA(app->BarHandle(), WM_CLOSE, 0, 0);
}

// Starts the bar, lets `whileRunning` look at it, and closes it (which saves).
void RunBar(std::function<void(app::BarApp&)> whileRunning) {
    winetest::MessageBoxes boxes;
    app::BarApp app;
    g_whileRunning = std::move(whileRunning);
    // Due at once: it runs at the loop's first turn, before the bar's own later ticks.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 1, &WhenRunning);
    app.Run(::GetModuleHandleA(nullptr), "");
    ::KillTimer(nullptr, timer);
    g_whileRunning = nullptr;
}

void StoreLines(const std::string& dataDir, const std::vector<std::string>& lines, int iconSize = 32) {
    winetest::DeleteSettingsKey();
    app::Settings settings(iconSize, iconSize);
    settings.notesPath = dataDir;
    settings.confirmExit = false;
    app::RegistryStore store;
    ASSERT_EQ(store.OpenForWriting(), app::RegistryStore::Created::Ok);
    app::WriteSettingsValues(store, settings, lines, {}, false);
}

void StoreItems(const std::string& dataDir, const std::string& iconFile) {
    std::vector<std::string> lines;
    for (int i = 0; i < kItems; ++i) {
        app::BarItem item;
        item.path = iconFile;
        item.iconFile = iconFile;
        item.iconIndex = i % 8;
        item.title = "P" + std::to_string(i);
        lines.push_back(app::FormatItemLine(item, true));
    }
    StoreLines(dataDir, lines);
}

std::vector<std::vector<std::uint8_t>> ButtonPictures(app::BarApp& app) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const auto& button : app.ItemModel().Items()) pictures.push_back(Pixels(button->Icon()));
    return pictures;
}

std::vector<std::vector<std::uint8_t>> FilePictures(const std::string& file) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < kItems; ++i) {
        kit::Icon icon(::ExtractIconA(::GetModuleHandleA(nullptr), file.c_str(), static_cast<UINT>(i % 8)));
        pictures.push_back(Pixels(icon));
    }
    return pictures;
}

// A program file of several distinct icons in `dir`: this test program carries the bar's own.
// Empty when it could not be made.
std::string IconFileIn(const std::string& dir) {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string iconFile = dir + "ICONS.EXE";
    return ::CopyFileA(self, iconFile.c_str(), FALSE) ? iconFile : std::string();
}

}  // namespace

TEST(IconCacheBar, FiftyItemsStartFromTheCacheAndFallBackToTheirFiles) {
    const std::string dir = TestDir();
    const std::string cachePath = dir + "KOV_DOK.BCF";
    ::DeleteFileA(cachePath.c_str());
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string iconFile = IconFileIn(dir);
    ASSERT_FALSE(iconFile.empty());
    const auto fromFile = FilePictures(iconFile);
    ASSERT_NE(fromFile[0], fromFile[1]);

    // First start: no cache yet; the close saves it with the slots in the item lines.
    StoreItems(dir, iconFile);
    RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), static_cast<std::size_t>(kItems));
        EXPECT_EQ(ButtonPictures(app), fromFile);
    });
    const items::IconDisplay display = items::IconCache::MeasureDisplay();
    const std::vector<std::uint8_t> written = ReadAll(cachePath);
    ASSERT_EQ(written.size(), 16 + kItems * items::RecordSize(display));
    {
        app::RegistryStore store;
        ASSERT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
        for (int i : {0, 7, 49}) {
            const auto line = store.ReadText("APP" + std::to_string(i));
            ASSERT_TRUE(line);
            const auto item = app::ParseItemLine(*line);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->iconCacheIndex, i) << *line;
        }
    }

    // Second start with the program file gone: only the cache can give the items their icons
    // (extraction from a missing file gives the default icon).
    ASSERT_TRUE(::DeleteFileA(iconFile.c_str()));
    RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), static_cast<std::size_t>(kItems));
        EXPECT_EQ(ButtonPictures(app), fromFile);
        // What a missing file would have given instead.
        EXPECT_NE(fromFile[1], Pixels(app.GetPalette().DefaultIcon()));
        EXPECT_NE(fromFile[2], Pixels(app.GetPalette().DefaultIcon()));
    });

    // A damaged cache whose records are in reverse order: it must not be used, so the icons come
    // from the file in the items' own order.
    ASSERT_TRUE(::CopyFileA(self, iconFile.c_str(), FALSE));
    std::vector<std::uint8_t> damaged(written.begin(), written.begin() + 16);
    for (int i = kItems - 1; i >= 0; --i) {
        const auto at = written.begin() + static_cast<long>(items::RecordOffset(display, static_cast<std::size_t>(i)));
        damaged.insert(damaged.end(), at, at + static_cast<long>(items::RecordSize(display)));
    }
    damaged[8] = 3;  // another version
    WriteAll(cachePath, damaged);
    StoreItems(dir, iconFile);
    RunBar([&](app::BarApp& app) { EXPECT_EQ(ButtonPictures(app), fromFile); });
    // The close wrote a good one again.
    EXPECT_EQ(ReadAll(cachePath), written);

    // No cache at all: the files again.
    ASSERT_TRUE(::DeleteFileA(cachePath.c_str()));
    StoreItems(dir, iconFile);
    RunBar([&](app::BarApp& app) { EXPECT_EQ(ButtonPictures(app), fromFile); });

    winetest::DeleteSettingsKey();
    ::DeleteFileA(cachePath.c_str());
    ::DeleteFileA(iconFile.c_str());
}

// A bar ended between the replace of the cache file and the write of the settings after a delete:
// the item lines keep the old slots while the file has the new records, each slot one item further
// on. Every item still shows its own icon, read from its file where its slot holds another's.
TEST(IconCacheBar, SlotsOfTheSettingsBeforeTheCacheOfADeleteStillGiveEachItemItsOwnIcon) {
    const std::string dir = TestDir();
    const std::string cachePath = dir + "KOV_DOK.BCF";
    ::DeleteFileA(cachePath.c_str());
    const std::string iconFile = IconFileIn(dir);
    ASSERT_FALSE(iconFile.empty());
    const auto fromFile = FilePictures(iconFile);

    StoreItems(dir, iconFile);
    RunBar([&](app::BarApp& app) { ASSERT_EQ(app.ItemModel().Items().size(), static_cast<std::size_t>(kItems)); });
    const items::IconDisplay display = items::IconCache::MeasureDisplay();
    std::vector<std::uint8_t> file = ReadAll(cachePath);
    ASSERT_EQ(file.size(), 16 + kItems * items::RecordSize(display));
    // The cache as the delete of the first item writes it; the settings as they were.
    file.erase(file.begin() + 16, file.begin() + 16 + static_cast<std::ptrdiff_t>(items::RecordSize(display)));
    {
        std::ofstream out(cachePath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), static_cast<std::size_t>(kItems));
        EXPECT_EQ(ButtonPictures(app), fromFile);
    });
    // The close wrote each item's own record in its slot: with the program file gone, the cache
    // alone gives every item its icon.
    ASSERT_TRUE(::DeleteFileA(iconFile.c_str()));
    RunBar([&](app::BarApp& app) { EXPECT_EQ(ButtonPictures(app), fromFile); });
    ::DeleteFileA(cachePath.c_str());
}

namespace {

// Three items on the main page, then five groups of ten (all this program): more than the start
// makes windows for before the bar shows.
std::vector<std::string> PagedBarLines() {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::vector<std::string> lines;
    auto add = [&](const std::string& path, int group, int owner, const std::string& title) {
        app::BarItem item;
        item.path = path;
        item.groupNumber = group;
        item.owningGroup = owner;
        item.title = title;
        lines.push_back(app::FormatItemLine(item, true));
    };
    for (int i = 0; i < 3; ++i) add(self, 0, 0, "M" + std::to_string(i));
    for (int g = 1; g <= 5; ++g) {
        add("KOVGROUP", g, 0, "G" + std::to_string(g));
        for (int i = 0; i < 10; ++i) add(self, 0, g, "G" + std::to_string(g) + "-" + std::to_string(i));
    }
    return lines;
}

std::ptrdiff_t Windowless(const app::BarApp& app) {
    const auto& buttons = app.ItemModel().Items();
    return std::count_if(buttons.begin(), buttons.end(), [](const auto& b) { return !b->Handle(); });
}

}  // namespace

// Left alone, the bar gives the buttons of its other pages their windows after it shows, each
// hidden until its page is chosen.
TEST(IconCacheBar, TheOtherPagesGetTheirWindowsByThemselvesAfterTheBarShows) {
    const std::string dir = TestDir();
    const std::vector<std::string> lines = PagedBarLines();
    StoreLines(dir, lines);
    RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), lines.size());
        ASSERT_GT(Windowless(app), 0);
        EXPECT_TRUE(winetest::PumpUntil([&] { return Windowless(app) == 0; }, 30000)) << Windowless(app) << " left";
        for (const auto& b : app.ItemModel().Items())
            EXPECT_EQ(::IsWindowVisible(b->Handle()) != FALSE, app.ItemModel().IsShownOnPage(*b)) << b->Item().title;
    });
    winetest::DeleteSettingsKey();
    ::DeleteFileA((dir + "KOV_DOK.BCF").c_str());
}

// A large bar shows before the buttons of its other pages have windows; every command that needs
// them makes the rest first, so acting at once works as on a bar started in full.
TEST(IconCacheBar, CommandsWorkAtOnceWhileTheOtherPagesAreStillBeingMade) {
    const std::string dir = TestDir();
    const std::vector<std::string> lines = PagedBarLines();
    const std::size_t stored = lines.size();

    StoreLines(dir, lines);
    std::vector<std::string> saved;
    RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), stored);
        // The main page is complete; the other pages are still waiting.
        for (const auto& b : app.ItemModel().Items()) {
            if (app.ItemModel().IsShownOnPage(*b)) {
                EXPECT_TRUE(b->Handle()) << b->Item().title;
            }
        }
        ASSERT_GT(Windowless(app), 0);

        // A group switch shows the whole page, each button in its own cell of the layout.
        app.ItemModel().SelectGroup(3);
        for (const auto& b : app.ItemModel().Items()) {
            if (b->Item().owningGroup == 3) {
                EXPECT_TRUE(b->Handle()) << b->Item().title;
            }
        }
        int shown = 0;
        std::vector<POINT> cells;
        for (const auto& b : app.ItemModel().Items()) {
            const bool page = b->Item().owningGroup == 3;
            EXPECT_EQ(::IsWindowVisible(b->Handle()) != FALSE, page) << b->Item().title;
            if (!page) continue;
            ++shown;
            RECT r{};
            ::GetWindowRect(b->Handle(), &r);
            ::MapWindowPoints(nullptr, app.BarHandle(), reinterpret_cast<POINT*>(&r), 2);
            for (const POINT& other : cells) EXPECT_FALSE(other.x == r.left && other.y == r.top) << b->Item().title;
            cells.push_back(POINT{r.left, r.top});
            EXPECT_LT(r.left, 1000) << b->Item().title;  // not where buttons wait for the layout
        }
        EXPECT_EQ(shown, 10);
        // Icons as from a full start: the file's picture.
        EXPECT_NE(app.ItemModel().Items()[5]->Icon(), nullptr);

        // A delete and a move (of buttons that may still wait for their windows), then the save
        // writes every line in order.
        app.ItemModel().DeleteItem(*app.ItemModel().Items()[stored - 1]);
        app.ItemModel().MoveToGroup(*app.ItemModel().Items()[4], 5);  // G1-0 to group 5
        ASSERT_EQ(app.ItemModel().Items().size(), stored - 1);
        EXPECT_TRUE(::IsWindowVisible(app.ItemModel().Items()[4]->Handle()) == FALSE);  // now on page 5, not shown
        app.SaveAll(true, true);
        app::RegistryStore store;
        ASSERT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
        for (std::size_t i = 0; i < stored; ++i) saved.push_back(store.ReadText("APP" + std::to_string(i)).value_or("-"));
    });
    ASSERT_EQ(saved.size(), stored);
    for (std::size_t i = 0; i + 1 < stored; ++i) {
        const auto item = app::ParseItemLine(saved[i]);
        ASSERT_TRUE(item) << i;
        const auto before = app::ParseItemLine(lines[i]);
        EXPECT_EQ(item->title, before->title) << i;
        EXPECT_EQ(item->owningGroup, i == 4 ? 5 : before->owningGroup) << i;
        EXPECT_EQ(item->iconCacheIndex, static_cast<int>(i)) << i;
    }
    winetest::DeleteSettingsKey();
    ::DeleteFileA((dir + "KOV_DOK.BCF").c_str());
}

namespace {

// What the start does with the buttons' windows, seen by a hook on the bar's thread.
struct StartWatch {
    std::vector<HWND> made;                    // button windows, in the order they were made
    std::map<HWND, int> moves;                 // moves and sizes after they were made
    std::map<HWND, std::size_t> madeAtShow;    // a top-level window's first show: buttons made by then
};
StartWatch* g_start = nullptr;

LRESULT CALLBACK WatchStart(int code, WPARAM w, LPARAM l) {
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(l);
    if (code == HC_ACTION && g_start) {
        char name[32] = {};
        ::GetClassNameA(m->hwnd, name, sizeof name);
        const bool button = std::string(name) == "KovIconButton";
        if (m->message == WM_CREATE && button) g_start->made.push_back(m->hwnd);
        if (m->message == WM_WINDOWPOSCHANGING && button) {
            const UINT flags = reinterpret_cast<const WINDOWPOS*>(m->lParam)->flags;
            if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) ++g_start->moves[m->hwnd];
        }
        if (m->message == WM_SHOWWINDOW && m->wParam && !(::GetWindowLongA(m->hwnd, GWL_STYLE) & WS_CHILD))
            g_start->madeAtShow.emplace(m->hwnd, g_start->made.size());
    }
    return ::CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

// The start lays the shown page out before it makes its program buttons: before the bar shows only
// those whose cells are in view get windows, each made in its cell; the rest of the page comes after
// the show, also each in its cell (none of the page's is ever moved), and the other page's hidden.
TEST(IconCacheBar, BeforeTheShowOnlyTheButtonsInViewAreMadeEachInItsCell) {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::vector<app::BarItem> items{winetest::GroupItem(1, "Other")};
    for (int i = 0; i < 40; ++i) items.push_back(winetest::ProgramItem(self, "M" + std::to_string(i)));
    for (int i = 0; i < 10; ++i) items.push_back(winetest::ProgramItem(self, "O" + std::to_string(i), 1));
    ASSERT_TRUE(winetest::SeedBar(items, [](app::Settings& s) {
        s.mainLeft = 100;
        s.mainTop = 100;
        s.mainWidth = 300;
        s.mainHeight = 150;
        s.clockTool = s.memoryTool = false;
    }));
    StartWatch watch;
    g_start = &watch;
    HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROC, &WatchStart, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    std::set<HWND> inView, outOfView, otherPage;
    RunBar([&](app::BarApp& app) {
        ASSERT_TRUE(winetest::PumpUntil([&] { return Windowless(app) == 0; }, 30000)) << Windowless(app) << " left";
        RECT client{};
        ::GetClientRect(app.BarHandle(), &client);
        for (const auto& b : app.ItemModel().Items()) {
            if (b->Item().IsGroup()) continue;  // made as it is read, like the tools
            RECT cell{}, seen{};
            ::GetWindowRect(b->Handle(), &cell);
            ::MapWindowPoints(nullptr, app.BarHandle(), reinterpret_cast<POINT*>(&cell), 2);
            if (!app.ItemModel().IsShownOnPage(*b)) {
                otherPage.insert(b->Handle());
                EXPECT_FALSE(::IsWindowVisible(b->Handle())) << b->Item().title;
                continue;
            }
            (::IntersectRect(&seen, &cell, &client) ? inView : outOfView).insert(b->Handle());
            EXPECT_EQ(watch.moves[b->Handle()], 0) << b->Item().title << " was moved after it was made";
        }
        const auto shown = watch.madeAtShow.find(app.BarHandle());
        ASSERT_NE(shown, watch.madeAtShow.end());
        const std::set<HWND> beforeShow(watch.made.begin(),
                                        watch.made.begin() + static_cast<std::ptrdiff_t>(shown->second));
        for (HWND b : inView) EXPECT_EQ(beforeShow.count(b), 1u) << "a button in view was made after the show";
        for (HWND b : outOfView) EXPECT_EQ(beforeShow.count(b), 0u) << "a button out of view was made before the show";
        for (HWND b : otherPage)
            EXPECT_EQ(beforeShow.count(b), 0u) << "a button of another page was made before the show";
    });
    ::UnhookWindowsHookEx(hook);
    g_start = nullptr;
    // The bar's place shows a few rows of the main page, not all of it.
    EXPECT_FALSE(inView.empty());
    EXPECT_FALSE(outOfView.empty());
    EXPECT_EQ(otherPage.size(), 10u);
    winetest::DeleteSettingsKey();
}

// A bar closed before its other pages got their windows still saves every item's icon.
TEST(IconCacheBar, AnEarlyCloseSavesTheIconsOfButtonsWithoutWindows) {
    const std::string dir = TestDir();
    const std::string cachePath = dir + "KOV_DOK.BCF";
    ::DeleteFileA(cachePath.c_str());
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string iconFile = dir + "ICONS.EXE";
    ASSERT_TRUE(::CopyFileA(self, iconFile.c_str(), FALSE));
    std::vector<std::string> lines;
    app::BarItem group;
    group.path = "KOVGROUP";
    group.groupNumber = 1;
    lines.push_back(app::FormatItemLine(group, true));
    for (int i = 0; i < 8; ++i) {
        app::BarItem item;
        item.path = iconFile;
        item.iconIndex = i;
        item.owningGroup = 1;
        lines.push_back(app::FormatItemLine(item, true));
    }
    StoreLines(dir, lines);
    RunBar([&](app::BarApp& app) { ASSERT_FALSE(app.ItemModel().Items()[1]->Handle()); });  // the close follows at once

    // The next start, with the file gone, shows the file's icons from the cache.
    const auto fromFile = FilePictures(iconFile);
    ASSERT_TRUE(::DeleteFileA(iconFile.c_str()));
    RunBar([&](app::BarApp& app) {
        ASSERT_EQ(app.ItemModel().Items().size(), 9u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Pixels(app.ItemModel().Items()[static_cast<std::size_t>(i) + 1]->Icon()), fromFile[static_cast<std::size_t>(i)]) << i;
    });
    winetest::DeleteSettingsKey();
    ::DeleteFileA(cachePath.c_str());
}

namespace {

// An icon file of one solid 32-bit image per size, each of its own colour.
struct SizedImage {
    int size;
    COLORREF colour;
};

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::vector<std::uint8_t> IconFileOf(const std::vector<SizedImage>& images) {
    std::vector<std::uint8_t> head, bodies;
    Put16(head, 0);
    Put16(head, 1);
    Put16(head, static_cast<unsigned>(images.size()));
    const std::size_t firstBody = 6 + 16 * images.size();
    for (const SizedImage& image : images) {
        const unsigned n = static_cast<unsigned>(image.size);
        const unsigned maskRow = (n + 31) / 32 * 4;
        std::vector<std::uint8_t> body;
        for (unsigned v : {40u, n, 2 * n}) Put32(body, v);
        Put16(body, 1);
        Put16(body, 32);
        for (int i = 0; i < 6; ++i) Put32(body, 0);
        for (unsigned i = 0; i < n * n; ++i)
            for (unsigned v : {unsigned{GetBValue(image.colour)}, unsigned{GetGValue(image.colour)},
                               unsigned{GetRValue(image.colour)}, 255u})
                body.push_back(static_cast<std::uint8_t>(v));
        body.insert(body.end(), maskRow * n, 0);
        head.push_back(static_cast<std::uint8_t>(n));
        head.push_back(static_cast<std::uint8_t>(n));
        Put16(head, 0);
        Put16(head, 1);
        Put16(head, 32);
        Put32(head, static_cast<unsigned>(body.size()));
        Put32(head, static_cast<unsigned>(firstBody + bodies.size()));
        bodies.insert(bodies.end(), body.begin(), body.end());
    }
    head.insert(head.end(), bodies.begin(), bodies.end());
    return head;
}

// The colours the button's paint gives the middle and the last pixel of its icon square.
std::pair<COLORREF, COLORREF> PaintedIcon(HICON icon, int iconSize) {
    kit::WindowDC screen(nullptr);
    kit::MemoryDC dc(::CreateCompatibleDC(screen));
    kit::Bitmap bitmap(::CreateCompatibleBitmap(screen, 60, 75));
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    items::ButtonLook look;
    look.icon = icon;
    look.iconSize = iconSize;
    items::PaintButton(dc, 60, 75, look);
    const int last = 2 + iconSize - 1;
    const std::pair<COLORREF, COLORREF> seen{::GetPixel(dc, 2 + iconSize / 2, 2 + iconSize / 2),
                                             ::GetPixel(dc, last, last)};
    ::SelectObject(dc, old);
    return seen;
}

}  // namespace

// Each icon size shows the icon file's own image of that size, and a cache made at one size gives
// no icons at another: there the file's image is read, and the close writes the cache anew.
TEST(IconCacheBar, EachIconSizeShowsTheFilesImageOfItsSizeAndTheCacheKeepsItsSize) {
    const std::string dir = TestDir();
    const std::string cachePath = dir + "KOV_DOK.BCF";
    const std::string iconFile = dir + "SIZES.ICO";
    ::DeleteFileA(cachePath.c_str());
    constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
    WriteAll(iconFile, IconFileOf({{16, kRed}, {32, kGreen}, {48, kBlue}}));
    app::BarItem item;
    item.path = item.iconFile = iconFile;
    item.title = "SIZES";
    const std::vector<std::string> lines{app::FormatItemLine(item, true)};

    struct Step {
        int iconSize;
        COLORREF seen;
        const char* why;
    };
    // The cache of each step is written for its size and is of no use to the next; the last
    // start keeps the settings of the close before (with the item's slot) and has no icon file,
    // so only the cache of its own size can give the image.
    const Step steps[] = {{48, kBlue, "the 48 image, not the system's 32 one scaled up"},
                          {16, kRed, "the 16 image, not the 48 cache's record"},
                          {32, kGreen, "the 32 image, not the 16 cache's record"},
                          {32, kGreen, "the 32 cache's record, the file gone"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        if (&step == &steps[3]) {
            ASSERT_TRUE(::DeleteFileA(iconFile.c_str()));
        } else {
            StoreLines(dir, lines, step.iconSize);
        }
        RunBar([&](app::BarApp& app) {
            ASSERT_EQ(app.ItemModel().Items().size(), 1u);
            const auto seen = PaintedIcon(app.ItemModel().Items()[0]->Icon(), step.iconSize);
            EXPECT_EQ(seen.first, step.seen);
            EXPECT_EQ(seen.second, step.seen);
        });
        const std::vector<std::uint8_t> written = ReadAll(cachePath);
        ASSERT_GE(written.size(), 16u);
        EXPECT_EQ(written[10] | (written[11] << 8), step.iconSize);
        EXPECT_EQ(written[12] | (written[13] << 8), step.iconSize);
    }
    winetest::DeleteSettingsKey();
    ::DeleteFileA(cachePath.c_str());
}

// A file without the cell's size gives the next larger image, drawn smaller: a 24 cell takes the
// 32 image and not the 16 one listed first; a 48 cell the largest there is. The images a program
// file's group icon has are read as well as an icon file's.
TEST(IconImage, ACellWithoutItsSizeTakesTheNextLargerImage) {
    const std::string dir = TestDir();
    const std::string iconFile = dir + "TWO.ICO";
    constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
    WriteAll(iconFile, IconFileOf({{16, kRed}, {32, kGreen}}));
    EXPECT_EQ(items::IconImageWidths(iconFile, 0), (std::vector<int>{16, 32}));
    EXPECT_TRUE(items::IconImageWidths(iconFile, 1).empty());
    for (int cell : {24, 48}) {
        SCOPED_TRACE(cell);
        kit::Icon icon(items::LoadIconImage(iconFile, 0, cell));
        ASSERT_TRUE(icon);
        const auto seen = PaintedIcon(icon.get(), cell);
        EXPECT_EQ(seen.first, kGreen);
        EXPECT_EQ(seen.second, kGreen);
    }
    kit::Icon small(items::LoadIconImage(iconFile, 0, 16));
    EXPECT_EQ(PaintedIcon(small.get(), 16).first, kRed);
    EXPECT_FALSE(kit::Icon(items::LoadIconImage(dir + "NONE.ICO", 0, 32)));

    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    // The program's icon by its id, and the first group icon by its place.
    std::vector<int> program = items::IconImageWidths(self, -IDI_PROGRAM);
    std::sort(program.begin(), program.end());
    EXPECT_EQ(program, (std::vector<int>{16, 24, 32, 48, 256}));
    EXPECT_FALSE(items::IconImageWidths(self, 0).empty());
    ::DeleteFileA(iconFile.c_str());
}
