// The whole life of the bar in this process: start-up with and without stored settings, the
// questions of a first run, the close, and what the key holds afterwards.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/FirstRun.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "bar/BarWindow.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "kit/MessageBox.h"
#include "notes/NoteBook.h"
#include "notes/NoteWindow.h"
#include "support/WineSupport.h"
#include "tests/unit/MemoryStore.h"

namespace {

constexpr const char* kProgramKey = "Software\\KOV Applications\\KovDOK";

struct Shown {
    std::string text;
    std::string caption;
    UINT type;
    bool barVisible;
};

// One run of the bar from start-up to the end of the exit hook. `whileRunning` sees the bar once
// start-up has finished; then the bar is asked to close.
struct BarRun {
    std::vector<Shown> boxes;
    std::vector<bool> dataPathAskedWithBarVisible;
    std::string dataPathAnswer = "C:\\kovdata";
    // In place of typing the answer: the whole conversation with the "Data Path" dialog.
    std::function<void(kit::Dialog&)> dataPathScript;
    int exitCode = -1;
};

std::function<void()> g_onRunning;

void CALLBACK WhenRunning(HWND, UINT, UINT_PTR timer, DWORD) {
    app::BarApp* app = static_cast<app::BarApp*>(kit::Application::Current());
    if (!app || !app->StartupFinished() || !g_onRunning) return;
    ::KillTimer(nullptr, timer);
    auto onRunning = std::move(g_onRunning);
    g_onRunning = nullptr;
    onRunning();
}

bool BarVisible() {
    app::BarApp* app = static_cast<app::BarApp*>(kit::Application::Current());
    return app && app->BarHandle() && ::IsWindowVisible(app->BarHandle());
}

void RunBar(BarRun& run, const std::string& commandLine = "", std::function<void(app::BarApp&)> whileRunning = {}) {
    kit::SetMessageBoxAnswerer([&run](const kit::MessageBoxCall& call) {
        run.boxes.push_back({call.text, call.caption, call.type, BarVisible()});
        if (call.caption == "KovDOK Setup") return IDNO;  // neither the import nor the help viewer
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    kit::SetModalScript([&run](kit::Dialog& dialog) {
        if (dialog.Text() != "Data Path") return;
        run.dataPathAskedWithBarVisible.push_back(BarVisible());
        if (run.dataPathScript) {
            run.dataPathScript(dialog);
            return;
        }
        const std::size_t before = run.boxes.size();
        dialog.SetItemText(1372, run.dataPathAnswer);
        winetest::Click(dialog.Handle(), IDOK);
        EXPECT_EQ(run.boxes.size(), before) << "the data folder was refused: " << run.dataPathAnswer;
        if (run.boxes.size() != before) winetest::Click(dialog.Handle(), IDCANCEL);  // it stays open otherwise
    });
    app::BarApp app;
    g_onRunning = [&app, whileRunning] {
        if (whileRunning) whileRunning(app);
        ::PostMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
    };
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &WhenRunning);
    run.exitCode = app.Run(::GetModuleHandleA(nullptr), commandLine);
    ::KillTimer(nullptr, timer);
    g_onRunning = nullptr;
    kit::SetMessageBoxAnswerer(nullptr);
    kit::SetModalScript(nullptr);
}

struct Value {
    DWORD type = 0;
    std::string data;
    bool operator==(const Value& o) const { return type == o.type && data == o.data; }
};
using Key = std::map<std::string, Value>;

Key ReadKey() {
    Key values;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        DWORD nameLength = sizeof name, type = 0, size = 0;
        if (::RegEnumValueA(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        Value v;
        v.type = type;
        v.data.resize(size);
        nameLength = sizeof name;
        ::RegEnumValueA(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(&v.data[0]), &size);
        v.data.resize(size);
        if (type == REG_SZ && !v.data.empty() && v.data.back() == '\0') v.data.pop_back();
        values[name] = v;
    }
    ::RegCloseKey(key);
    return values;
}

std::string Text(const Key& key, const std::string& name) {
    auto it = key.find(name);
    return it == key.end() ? "<missing>" : it->second.data;
}

DWORD Number(const Key& key, const std::string& name) {
    auto it = key.find(name);
    if (it == key.end() || it->second.type != REG_DWORD || it->second.data.size() != 4) return 0xFFFFFFFF;
    return *reinterpret_cast<const DWORD*>(it->second.data.data());
}

// The programs of the first-run table that systems of today no longer have, put on the PATH for
// as long as the object lives (copies of a small program of the suite), so a first run makes the
// table as it is.
class TableProgramsOnPath {
public:
    TableProgramsOnPath() {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "kovtable" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(folder_.c_str(), nullptr);
        char self[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, self, MAX_PATH);
        const std::string helper = std::string(self).substr(0, std::string(self).rfind('\\') + 1) + "kov_idle.exe";
        for (const char* name : {"WINHELP.EXE", "WINFILE.EXE", "PBRUSH.EXE", "WRITE.EXE", "CONTROL.EXE", "NOTEPAD.EXE",
                                 "CALC.EXE", "CHARMAP.EXE", "SYSEDIT.EXE", "PRINTMAN.EXE"}) {
            const std::string copy = folder_ + "\\" + name;
            if (::CopyFileA(helper.c_str(), copy.c_str(), FALSE)) made_.push_back(copy);
        }
        char path[32767] = {};
        ::GetEnvironmentVariableA("PATH", path, sizeof path);
        oldPath_ = path;
        ::SetEnvironmentVariableA("PATH", (folder_ + ";" + oldPath_).c_str());
    }
    ~TableProgramsOnPath() {
        ::SetEnvironmentVariableA("PATH", oldPath_.c_str());
        for (const std::string& f : made_) ::DeleteFileA(f.c_str());
        ::RemoveDirectoryA(folder_.c_str());
    }
    TableProgramsOnPath(const TableProgramsOnPath&) = delete;
    TableProgramsOnPath& operator=(const TableProgramsOnPath&) = delete;

private:
    std::string folder_, oldPath_;
    std::vector<std::string> made_;
};

bool SystemFinds(const std::string& program) {
    char where[MAX_PATH + 1] = {};
    const DWORD length = ::SearchPathA(nullptr, program.c_str(), nullptr, MAX_PATH, where, nullptr);
    return length > 0 && length <= MAX_PATH;
}

std::string ProgramDirectory() {
    char name[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, name, MAX_PATH);
    std::string path = name;
    return path.substr(0, path.rfind('\\') + 1);
}

// The names a full write gives for this many items and history entries, with the performance tool.
std::vector<std::string> WrittenNames(int items) {
    MemoryStore store;
    app::WriteSettingsValues(store, app::Settings(32, 32), std::vector<std::string>(items, "ICON=X"), {}, true);
    std::vector<std::string> names;
    for (std::string n : store.log) {
        const auto cut = n.find(" (number)");
        if (cut != std::string::npos) n.erase(cut);
        if (n.rfind("delete ", 0) != 0 && n != "flush") names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Names(const Key& key) {
    std::vector<std::string> names;
    for (const auto& [name, value] : key) names.push_back(name);
    return names;  // a map: already sorted
}

std::string Titles(const app::BarApp& app, bool visibleOnly) {
    std::string titles;
    for (const auto& button : app.ItemModel().Items())
        if (!visibleOnly || ::IsWindowVisible(button->Handle())) titles += button->Item().title + ";";
    return titles;
}

// On this system, which lacks most of the table's old programs: none of the new bar's programs is
// one the system cannot find; File Manager and Print Manager give way to Explorer and the printers.
TEST(AppStartup, FirstRunLeavesNoProgramTheSystemCannotFind) {
    ASSERT_FALSE(SystemFinds("WINFILE.EXE"));
    ASSERT_TRUE(SystemFinds("EXPLORER.EXE"));
    BarRun run;
    std::vector<app::BarItem> items;
    RunBar(run, "", [&](app::BarApp& app) {
        for (const auto& b : app.ItemModel().Items()) items.push_back(b->Item());
    });
    std::string titles;
    for (const app::BarItem& item : items) {
        titles += item.title + ";";
        if (item.path.find('.') != std::string::npos) {
            EXPECT_TRUE(SystemFinds(item.path)) << item.path;
        }
    }
    for (const char* gone : {"File Manager;", "Print Manager;", "System Editor;"})
        EXPECT_EQ(titles.find(gone), std::string::npos) << gone << " in " << titles;
    const Key key = ReadKey();
    EXPECT_EQ(Text(key, "NumApps"), std::to_string(items.size()));
    // Each item has its slot of the icon cache, written into the data folder, which now exists.
    const std::string last = std::to_string(items.size() - 1);
    EXPECT_EQ(Text(key, "APP5"), "ICON=EXPLORER.EXE,,,EXPLORER.EXE,0,Explorer,{=},#0@0| {ICF}5");
    EXPECT_EQ(Text(key, "APP" + last), "ICON=CONTROL.EXE,,PRINTERS,CONTROL.EXE,0,Printers,{=},#0@2| {ICF}" + last);
}

TEST(AppStartup, FirstRunAsksThenWritesTheFirstRunKey) {
    const TableProgramsOnPath table;
    BarRun run;
    RunBar(run, "", [](app::BarApp& app) {
        EXPECT_TRUE(app.FirstRun());
        EXPECT_EQ(app.ItemModel().Items().size(), 16u);
        EXPECT_EQ(app.ItemModel().Count(), 17);  // and the preferences tool, which is not in the list
        for (app::ToolId tool :
             {app::ToolId::Perf, app::ToolId::Run, app::ToolId::Note, app::ToolId::Exit, app::ToolId::Config})
            EXPECT_NE(app.ItemModel().Tool(tool), nullptr) << app::ToolIdText(tool);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Print), nullptr);
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Run)->Icon(), app.GetPalette().ToolIcon(app::ToolId::Run));
        EXPECT_EQ(app.ItemModel().Items()[6]->Icon(), app.GetPalette().ToolIcon(app::ToolId::Group));
        EXPECT_TRUE(::IsWindowVisible(app.BarHandle()));
        EXPECT_FALSE(::GetWindowLongA(app.BarHandle(), GWL_STYLE) & WS_CAPTION);  // the half-height caption
        RECT r{};
        ::GetWindowRect(app.BarHandle(), &r);
        EXPECT_EQ(r.left, 8);
        EXPECT_EQ(r.top, 4);

        app.ItemModel().SelectGroup(2);
        EXPECT_EQ(Titles(app, true), "KOVPERF;Control Panel;NotePad;Calculator;Key Map;System Editor;Print Manager;");
        app.ItemModel().SelectGroup(1);
        EXPECT_EQ(Titles(app, true), "KOVPERF;PaintBrush;Write;");
        app.ItemModel().SelectGroup(0);
    });
    EXPECT_EQ(run.exitCode, 1);

    // The settings message first, the two questions once the bar is on screen, the import first,
    // and the exit confirmation last.
    ASSERT_EQ(run.boxes.size(), 4u);
    EXPECT_EQ(run.boxes[0].caption, "Warning");
    EXPECT_EQ(run.boxes[0].text.rfind("KovDOK's settings were not found.\nIt was either deleted", 0), 0u);
    EXPECT_FALSE(run.boxes[0].barVisible);
    EXPECT_EQ(run.boxes[1].caption, "KovDOK Setup");
    EXPECT_EQ(run.boxes[1].text.rfind("Would you like to import items from\nProgram Manager", 0), 0u);
    EXPECT_TRUE(run.boxes[1].barVisible);
    EXPECT_EQ(run.boxes[1].type, static_cast<UINT>(MB_YESNO | MB_ICONINFORMATION));
    EXPECT_EQ(run.boxes[2].caption, "KovDOK Setup");
    EXPECT_EQ(run.boxes[2].text.rfind("There are a few things you might want to\ndo right away", 0), 0u);
    EXPECT_TRUE(run.boxes[2].barVisible);
    EXPECT_EQ(run.boxes[3].text, "Do you really want to exit KovDOK?");
    EXPECT_EQ(run.boxes[3].caption, "KovDOK");
    EXPECT_EQ(run.dataPathAskedWithBarVisible, std::vector<bool>{false});

    const Key key = ReadKey();
    EXPECT_EQ(Names(key), WrittenNames(16));
    // The set as this system's programs make it (see the first-run rules' own tests).
    const auto items = app::FirstRunItems(ProgramDirectory(), SystemFinds);
    for (std::size_t i = 0; i < items.size(); ++i) {
        app::BarItem cached = items[i];
        cached.iconCacheIndex = static_cast<std::int32_t>(i);  // its slot of the icon cache
        EXPECT_EQ(Text(key, "APP" + std::to_string(i)), app::FormatItemLine(cached, true)) << i;
    }
    EXPECT_EQ(Text(key, "APP3"), "ICON=KOVNOTE,,,KOVNOTE,0,Notes,{=},#0@0| {ICF}3");
    // The help item opens the help document shipped beside the program.
    const std::string help = ProgramDirectory() + "KOV_DOK.HTM";
    EXPECT_EQ(Text(key, "APP1"), "ICON=" + help + "," + ProgramDirectory() + ",," + help + ",0,KovDOK Help,{=},#0@0| {ICF}1");
    EXPECT_NE(::GetFileAttributesA(help.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Text(key, "NumApps"), "16");
    EXPECT_EQ(Text(key, "NotesPath"), "C:\\kovdata\\");
    EXPECT_EQ(Text(key, "FolderTabs"), "V");
    EXPECT_EQ(Text(key, "ShowTitles"), "Popup");
    EXPECT_EQ(Text(key, "MemToolIsGraph"), "Yes");
    EXPECT_EQ(Text(key, "ResToolIsGraph"), "No");  // cleared again at the end of start-up
    EXPECT_EQ(Text(key, "DateFormat"), "AmericanDate");
    EXPECT_EQ(Text(key, "MainLeft"), "MainLeft=8");
    EXPECT_EQ(Text(key, "MainTop"), "MainTop=4");
    EXPECT_EQ(Text(key, "XPOS"), "123");
    EXPECT_EQ(Text(key, "ConfigTool"), "Yes");
    EXPECT_EQ(Number(key, "PerfTimer"), 2000u);
    EXPECT_EQ(Number(key, "IconSize"), 32u);
    EXPECT_EQ(key.at("MainGroupName").type, static_cast<DWORD>(REG_SZ));

    // A second start reads all of it back: no questions, and the same key is written again.
    BarRun second;
    RunBar(second, "", [](app::BarApp& app) {
        EXPECT_FALSE(app.FirstRun());
        EXPECT_EQ(app.ItemModel().Items().size(), 16u);
        EXPECT_EQ(app.GetSettings().notesPath, "C:\\kovdata\\");
        EXPECT_EQ(app.GetSettings().folderTabs, app::FolderTabs::Left);
    });
    EXPECT_EQ(second.exitCode, 1);
    ASSERT_EQ(second.boxes.size(), 1u);
    EXPECT_EQ(second.boxes[0].text, "Do you really want to exit KovDOK?");
    EXPECT_TRUE(second.dataPathAskedWithBarVisible.empty());
    EXPECT_TRUE(ReadKey() == key);
}

// A count that is gone leaves the items that are stored, and says once how many were read.
TEST(AppStartup, MissingCountIsNoFirstRunMissingKeyIs) {
    const TableProgramsOnPath table;
    BarRun first;
    RunBar(first);
    ASSERT_EQ(Text(ReadKey(), "NumApps"), "16");

    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ::RegDeleteValueA(key, "NumApps");
    ::RegCloseKey(key);

    const Key before = ReadKey();
    BarRun noCount;
    std::string titles;
    RunBar(noCount, "", [&](app::BarApp& app) {
        EXPECT_FALSE(app.FirstRun());
        titles = Titles(app, false);
        EXPECT_NE(app.ItemModel().Tool(app::ToolId::Config), nullptr);
    });
    ASSERT_EQ(noCount.boxes.size(), 2u);
    EXPECT_EQ(noCount.boxes[0].caption, "KovDOK Warning");
    EXPECT_EQ(noCount.boxes[0].text, "The stored number of items was damaged. 16 items were read.");
    EXPECT_EQ(noCount.boxes[1].text, "Do you really want to exit KovDOK?");
    const Key afterNoCount = ReadKey();
    EXPECT_EQ(Text(afterNoCount, "NumApps"), "16");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Text(afterNoCount, "APP" + std::to_string(i)), Text(before, "APP" + std::to_string(i))) << i;
    EXPECT_EQ(std::count(titles.begin(), titles.end(), ';'), 16) << titles;

    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications", 0, KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS);
    winetest::DeleteKeyTree(key, "KovDOK");
    ::RegCloseKey(key);

    BarRun noKey;
    RunBar(noKey, "", [](app::BarApp& app) { EXPECT_TRUE(app.FirstRun()); });
    ASSERT_FALSE(noKey.boxes.empty());
    EXPECT_EQ(noKey.boxes[0].caption, "Warning");
    EXPECT_EQ(Text(ReadKey(), "NumApps"), "16");
}

TEST(AppStartup, DataPathKeepsItsBackslashAndIsAskedOnlyWhenMissing) {
    BarRun first;
    first.dataPathAnswer = "C:\\kovnotes\\";
    RunBar(first);
    EXPECT_EQ(Text(ReadKey(), "NotesPath"), "C:\\kovnotes\\");
    BarRun again;
    RunBar(again);
    EXPECT_TRUE(again.dataPathAskedWithBarVisible.empty());
}

// The dialog proposes the application-data folder, refuses an empty answer and a folder it cannot
// make or write in (staying open with a message), and makes a folder that is missing.
TEST(AppStartup, DataPathProposesAFolderAndTakesOnlyOneItCanWrite) {
    char appData[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, appData)));
    const std::string blocker = "C:\\kovblock.txt";  // a file where a folder would have to be
    std::ofstream(blocker) << "x";
    const std::string fresh = "C:\\kovfresh" + std::to_string(::GetCurrentProcessId()) + "\\deeper";
    BarRun run;
    std::string text, proposed;
    std::vector<std::string> refusals;
    run.dataPathScript = [&](kit::Dialog& d) {
        text = d.ItemText(1373);
        proposed = d.ItemText(1372);
        for (const std::string& answer : {std::string(), std::string("   "), blocker + "\\sub"}) {
            const std::size_t before = run.boxes.size();
            d.SetItemText(1372, answer);
            winetest::Click(d.Handle(), IDOK);
            refusals.push_back(run.boxes.size() == before + 1 ? run.boxes.back().text : "<no message>");
        }
        d.SetItemText(1372, fresh);
        winetest::Click(d.Handle(), IDOK);
    };
    RunBar(run);
    EXPECT_EQ(text, "KovDOK needs to know where you want to\nstore its data.  This should be a directory\nwhere you "
                    "have enough rights to create and write a file.");
    EXPECT_EQ(proposed, std::string(appData) + "\\KovDOK");
    const std::string empty = "Please enter the folder where KovDOK may keep its data.";
    EXPECT_EQ(refusals, (std::vector<std::string>{empty, empty,
                                                  "KovDOK cannot create or write a file in the folder\n" + blocker +
                                                      "\\sub\\\n\nPlease choose another folder."}));
    EXPECT_EQ(Text(ReadKey(), "NotesPath"), fresh + "\\");
    const DWORD made = ::GetFileAttributesA(fresh.c_str());
    EXPECT_TRUE(made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_DIRECTORY));
    ::RemoveDirectoryA(fresh.c_str());
    ::RemoveDirectoryA(fresh.substr(0, fresh.rfind('\\')).c_str());
    ::DeleteFileA(blocker.c_str());
}

TEST(AppStartup, NoConfirmationWhenConfirmExitIsOff) {
    BarRun first;
    RunBar(first, "", [](app::BarApp& app) { app.GetSettings().confirmExit = false; });
    EXPECT_EQ(first.boxes.size(), 3u);  // the settings message and the two questions, no confirmation
    EXPECT_EQ(Text(ReadKey(), "ConfirmExit"), "No");
}

// For the length of a test, "Software\KOV Applications" is a link to a key that does not exist, so
// neither it nor the program's key can be made.
class UnmakeableKey {
public:
    UnmakeableKey() {
        HKEY link = nullptr;
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications", 0, nullptr,
                              REG_OPTION_VOLATILE | REG_OPTION_CREATE_LINK, KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr,
                              &link, nullptr) != ERROR_SUCCESS)
            return;
        const wchar_t target[] = L"\\Registry\\Machine\\KovDOK Test\\Nowhere";
        made_ = ::RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK, reinterpret_cast<const BYTE*>(target),
                                 sizeof(target) - sizeof(wchar_t)) == ERROR_SUCCESS;
        ::RegCloseKey(link);
    }
    ~UnmakeableKey() {
        using DeleteKey = LONG(WINAPI*)(HANDLE);
        auto deleteKey = reinterpret_cast<DeleteKey>(
            reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtDeleteKey")));
        HKEY link = nullptr;
        if (deleteKey && ::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications", REG_OPTION_OPEN_LINK,
                                         DELETE, &link) == ERROR_SUCCESS) {
            deleteKey(link);
            ::RegCloseKey(link);
        }
    }
    UnmakeableKey(const UnmakeableKey&) = delete;
    UnmakeableKey& operator=(const UnmakeableKey&) = delete;
    bool Made() const { return made_; }

private:
    bool made_ = false;
};

TEST(AppStartup, SettingsKeyThatCannotBeMadeIsReportedAndNothingIsWritten) {
    const TableProgramsOnPath table;
    BarRun run;
    std::vector<Shown> shownBySave;
    bool storeRefused = false;
    RunBar(run, "", [&](app::BarApp& app) {
        app.GetSettings().confirmExit = false;
        winetest::DeleteSettingsKey();
        UnmakeableKey blocked;
        ASSERT_TRUE(blocked.Made());
        app::RegistryStore store;
        storeRefused = store.OpenForWriting() == app::RegistryStore::Created::ProgramKeyFailed && !store.IsOpen();
        const std::size_t before = run.boxes.size();
        app.SaveAll(false, false);
        shownBySave.assign(run.boxes.begin() + static_cast<std::ptrdiff_t>(before), run.boxes.end());
    });
    EXPECT_TRUE(storeRefused);
    ASSERT_EQ(shownBySave.size(), 1u);
    EXPECT_EQ(shownBySave[0].text, "Problem Creating 'KovDOK' Registry Entry.");
    EXPECT_EQ(shownBySave[0].caption, "Error");
    // Once the key can be made again, the close writes it whole.
    EXPECT_EQ(Text(ReadKey(), "NumApps"), "16");
}

TEST(AppStartup, DeclinedCloseKeepsTheBar) {
    const TableProgramsOnPath table;
    BarRun run;
    bool stillThere = false;
    RunBar(run, "", [&stillThere](app::BarApp& app) {
        kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall&) { return IDNO; });
        ::SendMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
        stillThere = ::IsWindow(app.BarHandle()) && !app.ItemModel().Items().empty();
        kit::SetMessageBoxAnswerer([](const kit::MessageBoxCall&) { return IDYES; });
    });
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(Text(ReadKey(), "NumApps"), "16");  // written by the accepted close only
}

// A close whose notes cannot be saved keeps the bar and the notes open, as its message says, until
// the user chooses in so many words to close without saving them.
TEST(AppStartup, CloseWhoseNotesCannotBeSavedKeepsTheBarUntilToldToLoseThem) {
    const TableProgramsOnPath table;
    BarRun run;
    bool keptOpen = false;
    std::vector<std::string> asked;
    RunBar(run, "", [&](app::BarApp& app) {
        notes::NoteWindow* note = app.Notes().NewNote(app.BarHandle());
        ASSERT_NE(note, nullptr);
        note->SetNoteText("typed and not yet saved");
        app.GetSettings().notesPath = "Q:\\nowhere\\";
        kit::SetMessageBoxAnswerer([&asked](const kit::MessageBoxCall& call) {
            asked.push_back(call.text);
            return call.text == "Do you really want to exit KovDOK?" ? IDYES : IDNO;
        });
        ::SendMessageA(app.BarHandle(), WM_CLOSE, 0, 0);
        keptOpen = ::IsWindow(app.BarHandle()) && app.Notes().Count() == 1 &&
                   note->NoteText() == "typed and not yet saved";
        // The second close is told Yes: close without saving.
        kit::SetMessageBoxAnswerer([&asked](const kit::MessageBoxCall& call) {
            asked.push_back(call.text);
            return IDYES;
        });
    });
    EXPECT_TRUE(keptOpen);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1].rfind("Error saving the note.  Bad file name or disk error.\n\nThe data folder Q:\\nowhere\\ ", 0), 0u)
        << asked[1];
    EXPECT_NE(asked[1].find("Close KovDOK without saving the notes?"), std::string::npos) << asked[1];
    EXPECT_EQ(asked[3], asked[1]);
    EXPECT_EQ(run.exitCode, 1);  // the second close ended the program
    EXPECT_EQ(Text(ReadKey(), "NumApps"), "16");  // written by that close only
}

COLORREF BrushColour(HBRUSH brush) {
    LOGBRUSH lb{};
    ::GetObjectA(brush, sizeof lb, &lb);
    return lb.lbColor;
}

TEST(AppStartup, MonoModeFromTheCommandLine) {
    struct Case {
        const char* line;
        bool mono;
    };
    for (const Case& c : {Case{"/MONO", true}, Case{"/mono", true}, Case{"/Mono", false}, Case{"", false}}) {
        BarRun run;
        RunBar(run, c.line, [&c](app::BarApp& app) {
            EXPECT_EQ(app.Mono(), c.mono) << c.line;
            const shell::Palette& palette = app.GetPalette();
            EXPECT_EQ(BrushColour(palette.HighBrush()), c.mono ? RGB(255, 255, 255) : RGB(255, 0, 0)) << c.line;
            EXPECT_EQ(BrushColour(palette.LowBrush()), c.mono ? RGB(0, 0, 0) : RGB(0, 0, 255)) << c.line;
            const HWND button = app.ItemModel().Items().front()->Handle();
            EXPECT_EQ(::GetClassLongPtrA(button, GCLP_HBRBACKGROUND),
                      reinterpret_cast<LONG_PTR>(::GetStockObject(c.mono ? WHITE_BRUSH : LTGRAY_BRUSH)))
                << c.line;
        });
        EXPECT_EQ(run.exitCode, 1);
    }
}

TEST(AppStartup, SharedFontsFollowTheSettings) {
    BarRun run;
    RunBar(run, "", [](app::BarApp& app) {
        struct Case {
            HFONT font;
            int height, weight;
            const char* face;
            int escapement;
        };
        // First run: the tabs run down the left side, so the tab font is turned.
        const shell::Palette& palette = app.GetPalette();
        for (const Case& c : {Case{palette.LargeFont(), 18, 700, "Times New Roman", 0},
                              Case{palette.SmallFont(), 14, 0, "Times New Roman", 0},
                              Case{palette.TitleFont(), 12, 0, "Arial", 0},
                              Case{app.Notes().DefaultFontObject(), 18, 0, "Times New Roman", 0},
                              Case{palette.TabFont(), 12, 1, "Arial", 900}}) {
            LOGFONTA lf{};
            ASSERT_TRUE(::GetObjectA(c.font, sizeof lf, &lf));
            EXPECT_EQ(lf.lfHeight, c.height) << c.face;
            EXPECT_EQ(lf.lfWeight, c.weight) << c.face;
            EXPECT_STREQ(lf.lfFaceName, c.face);
            EXPECT_EQ(lf.lfEscapement, c.escapement) << c.face;
            EXPECT_EQ(lf.lfQuality, 2);
        }
        LOGFONTA ascii{};
        ASSERT_TRUE(::GetObjectA(palette.AsciiFont(), sizeof ascii, &ascii));
        EXPECT_EQ(ascii.lfCharSet, 255);
        EXPECT_EQ(ascii.lfPitchAndFamily, 0x11);
        LOGFONTA caption{};
        ASSERT_TRUE(::GetObjectA(palette.CaptionFont(), sizeof caption, &caption));
        EXPECT_STREQ(caption.lfFaceName, "Small Fonts");
        EXPECT_EQ(caption.lfHeight, -(::GetSystemMetrics(SM_CYCAPTION) / 2));
    });
}

TEST(AppStartup, FullCaptionStyleUsesTheStandardCaption) {
    BarRun first;
    RunBar(first);
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ::RegSetValueExA(key, "HalfHeightCaption", 0, REG_SZ, reinterpret_cast<const BYTE*>("No"), 2);
    ::RegCloseKey(key);
    BarRun run;
    RunBar(run, "", [](app::BarApp& app) {
        EXPECT_FALSE(app.GetSettings().halfHeightCaption);
        EXPECT_EQ(app.CaptionHeight(), ::GetSystemMetrics(SM_CYCAPTION));
        EXPECT_TRUE(::GetWindowLongA(app.BarHandle(), GWL_STYLE) & WS_CAPTION);
    });
    BarRun back;
    RunBar(back, "", [](app::BarApp& app) {
        EXPECT_TRUE(::GetWindowLongA(app.BarHandle(), GWL_STYLE) & WS_CAPTION);  // the style was written back
    });
}

void StoreText(const char* name, const std::string& text) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size()));
    ::RegCloseKey(key);
}

// Stored places that would put the caption off every monitor: the bar comes up with its caption
// on the screen, never larger than the screen.
TEST(AppStartup, StoredPlaceOffTheScreenStillShowsTheCaption) {
    struct Place {
        int left, top, width, height;
    };
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    const int caption = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION);
    for (const Place& p : {Place{0, 0, 120, 1900}, Place{10, 10, 9998, 300}, Place{-999, -999, 120, 300},
                           Place{100, screenHeight - 5, 120, 300}, Place{9000, 10, 120, 300}}) {
        BarRun first;
        RunBar(first);
        StoreText("MainLeft", "MainLeft=" + std::to_string(p.left));
        StoreText("MainTop", "MainTop=" + std::to_string(p.top));
        StoreText("MainWidth", "MainWidth=" + std::to_string(p.width));
        StoreText("MainHeight", "MainHeight=" + std::to_string(p.height));
        BarRun run;
        RunBar(run, "", [&](app::BarApp& app) {
            RECT r{};
            ::GetWindowRect(app.BarHandle(), &r);
            const std::string at = std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                                   std::to_string(r.right) + "," + std::to_string(r.bottom);
            EXPECT_GE(r.left, 0) << p.left << ' ' << p.top << ": " << at;
            EXPECT_LE(r.right, screenWidth + 20) << p.left << ' ' << p.top << ": " << at;
            EXPECT_GE(r.top, 0) << p.left << ' ' << p.top << ": " << at;
            EXPECT_LE(r.top + caption, screenHeight) << p.left << ' ' << p.top << ": " << at;
        });
        winetest::DeleteSettingsKey();
    }
}

// Buttons of groups that are not shown are hidden windows from the start, and so is a button made
// for such a group on the running bar.
TEST(AppStartup, OnlyTheShownGroupsButtonsAreVisibleWindows) {
    BarRun run;
    RunBar(run, "", [](app::BarApp& app) {
        // The first run's groups 1 and 2 hold items; the performance tool shows in every group.
        int hidden = 0;
        for (const auto& b : app.ItemModel().Items()) {
            const bool shown = b->Item().owningGroup == 0 || b.get() == app.ItemModel().Tool(app::ToolId::Perf);
            EXPECT_EQ(::IsWindowVisible(b->Handle()) != FALSE, shown) << b->Item().title;
            hidden += shown ? 0 : 1;
        }
        EXPECT_GT(hidden, 0);
        app::BarItem later;
        later.path = "NOTEPAD.EXE";
        later.title = "Later";
        later.owningGroup = 2;
        items::ItemButton* made = app.ItemModel().CreateItem(later);
        ASSERT_NE(made, nullptr);
        EXPECT_FALSE(::IsWindowVisible(made->Handle()));
        app.ItemModel().SelectGroup(2);
        EXPECT_TRUE(::IsWindowVisible(made->Handle()));
        app.ItemModel().SelectGroup(0);
        EXPECT_FALSE(::IsWindowVisible(made->Handle()));
    });
}

TEST(AppStartup, GroupOperationsOnTheBar) {
    const TableProgramsOnPath table;
    BarRun run;
    RunBar(run, "", [](app::BarApp& app) {
        const auto& items = app.ItemModel().Items();
        // A new group takes the next number and its picture from the icon library beside the program.
        items::ItemButton* group = app.ItemModel().NewGroup(0);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Item().groupNumber, 3);
        EXPECT_EQ(group->Item().iconFile, app.ProgramDir() + "KOVDOK16.EXE");
        EXPECT_NE(group->Icon(), app.GetPalette().DefaultIcon());
        EXPECT_NE(group->Icon(), nullptr);
        EXPECT_EQ(items.back().get(), group);
        EXPECT_EQ(app.ItemModel().Count(), 18);

        // Write moves before the notes tool; then into the new group.
        items::ItemButton* write = items[8].get();
        items::ItemButton* notes = items[3].get();
        ASSERT_EQ(write->Item().title, "Write");
        app.ItemModel().MoveBefore(*write, *notes);
        EXPECT_EQ(items[3].get(), write);
        EXPECT_EQ(items[4].get(), notes);
        app.ItemModel().MoveToGroup(*write, 3);
        app.ItemModel().SelectGroup(3);
        EXPECT_EQ(Titles(app, true), "KOVPERF;Write;");

        // Deleting "Applications" takes PaintBrush with it; Write, now in group 3, stays.
        items::ItemButton* applications = nullptr;
        for (const auto& b : items)
            if (b->Item().title == "Applications") applications = b.get();
        ASSERT_NE(applications, nullptr);
        app.ItemModel().DeleteItem(*applications);
        EXPECT_EQ(app.ItemModel().Count(), 16);
        std::string all = Titles(app, false);
        EXPECT_EQ(all.find("PaintBrush"), std::string::npos);
        EXPECT_EQ(all.find("Applications"), std::string::npos);
        EXPECT_NE(all.find("Write"), std::string::npos);
        app.ItemModel().SelectGroup(0);
    });
    const Key key = ReadKey();
    EXPECT_EQ(Text(key, "NumApps"), "15");
    EXPECT_EQ(Text(key, "APP3"), "ICON=WRITE.EXE,,,WRITE.EXE,0,Write,{=},#0@3| {ICF}3");
    EXPECT_EQ(Text(key, "APP14").rfind("ICON=KOVGROUP,,,", 0), 0u);
}

TEST(AppStartup, EndOfSessionSavesEverything) {
    const TableProgramsOnPath table;
    BarRun run;
    LRESULT answer = 0;
    Key saved;
    RunBar(run, "", [&](app::BarApp& app) {
        answer = ::SendMessageA(app.BarHandle(), WM_QUERYENDSESSION, 0, 0);
        saved = ReadKey();
    });
    EXPECT_EQ(answer, TRUE);
    EXPECT_EQ(Text(saved, "NumApps"), "16");
}

}  // namespace

namespace {

// For the length of a test, the user's application-data folder lies under a profile named in
// Cyrillic (the shell's per-user folder setting, as a profile C:\Users\Иван has it).
class CyrillicProfile {
public:
    CyrillicProfile() {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, kFolders, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
        DWORD size = sizeof previous_;
        had_ = ::RegQueryValueExW(key_, L"AppData", nullptr, nullptr, reinterpret_cast<BYTE*>(previous_), &size) ==
               ERROR_SUCCESS;
        // A profile is there before its user logs on: the folders exist.
        for (const std::string& folder : {std::string("C:\\kovusers"), Profile(), Profile() + "\\AppData", AppData()})
            ::CreateDirectoryW(winetest::WideFromUtf8(folder).c_str(), nullptr);
        const std::wstring appData = winetest::WideFromUtf8(AppData());
        ::RegSetValueExW(key_, L"AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(appData.c_str()),
                         static_cast<DWORD>((appData.size() + 1) * sizeof(wchar_t)));
    }
    ~CyrillicProfile() {
        if (had_)
            ::RegSetValueExW(key_, L"AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_),
                             static_cast<DWORD>((wcslen(previous_) + 1) * sizeof(wchar_t)));
        else
            ::RegDeleteValueW(key_, L"AppData");
        ::RegCloseKey(key_);
        for (const std::string& folder : {AppData() + "\\KovDOK", AppData(), Profile() + "\\AppData", Profile(),
                                          std::string("C:\\kovusers")})
            ::RemoveDirectoryW(winetest::WideFromUtf8(folder).c_str());
    }
    static std::string Profile() { return "C:\\kovusers\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"; }  // Иван
    static std::string AppData() { return Profile() + "\\AppData\\Roaming"; }

private:
    static constexpr const char* kFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    HKEY key_ = nullptr;
    wchar_t previous_[MAX_PATH + 1] = {};
    bool had_ = false;
};

}  // namespace

// The first run proposes the data folder under the profile by its real name, makes it, and the
// notes file is written there.
TEST(AppStartup, FirstRunUnderACyrillicProfileGetsAWorkingDataFolder) {
    if (::GetACP() != CP_UTF8) GTEST_SKIP() << "needs the manifest's UTF-8 code page";
    CyrillicProfile profile;
    const std::string folder = CyrillicProfile::AppData() + "\\KovDOK";
    BarRun run;
    std::string proposed;
    std::vector<std::string> texts;
    run.dataPathScript = [&](kit::Dialog& d) {
        proposed = d.ItemText(1372);
        const std::size_t before = run.boxes.size();
        winetest::Click(d.Handle(), IDOK);  // the proposal as it stands
        for (std::size_t i = before; i < run.boxes.size(); ++i) texts.push_back(run.boxes[i].text);
    };
    RunBar(run);
    EXPECT_EQ(proposed, folder);
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_EQ(Text(ReadKey(), "NotesPath"), folder + "\\");
    const std::wstring notes = winetest::WideFromUtf8(folder + "\\KOV_DOK.NOT");
    EXPECT_NE(::GetFileAttributesW(notes.c_str()), INVALID_FILE_ATTRIBUTES) << "no notes file in the data folder";
    ::DeleteFileW(notes.c_str());
    ::DeleteFileW(winetest::WideFromUtf8(folder + "\\KOV_DOK.BCF").c_str());
}
