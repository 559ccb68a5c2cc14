// Stored settings ten times the size of the fields they are read into, as another program or a
// damaged key could leave them: the bar cuts each one to its field, refuses the item line it could
// not read whole, and writes every other value, item and history entry back exactly as a bar
// started without them does; a second start and save change nothing more.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using winetest::GroupItem;
using winetest::ProgramItem;

constexpr const char* kProgramKey = "Software\\KOV Applications\\KovDOK";

// Every value of the settings key: its type and its bytes.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot() {
    Snapshot all;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return all;
    DWORD count = 0, longestName = 0, longestData = 0;
    ::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName, &longestData,
                       nullptr, nullptr);
    for (DWORD i = 0; i < count; ++i) {
        std::string name(longestName + 1, '\0'), data(longestData + 1, '\0');
        DWORD nameLength = longestName + 1, dataLength = longestData + 1, type = 0;
        if (::RegEnumValueA(key, i, &name[0], &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                            &dataLength) != ERROR_SUCCESS)
            continue;
        name.resize(nameLength);
        data.resize(dataLength);
        // The ANSI reading hands a text over with a terminator that is not stored.
        if (type == REG_SZ && !data.empty() && data.back() == '\0') data.pop_back();
        all[name] = std::to_string(type) + ":" + data;
    }
    ::RegCloseKey(key);
    // Item values past the count are never read again: what stays there says nothing.
    const long items = std::stol(all.count("NumApps") ? all["NumApps"].substr(2) : "0");
    for (auto it = all.begin(); it != all.end();) {
        const bool item = it->first.rfind("APP", 0) == 0 && it->first.size() > 3;
        it = item && std::stol(it->first.substr(3)) >= items ? all.erase(it) : std::next(it);
    }
    return all;
}

std::string Text(const std::string& data) { return std::to_string(REG_SZ) + ":" + data; }

void SetRaw(const std::string& name, DWORD type, const std::string& data) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(::RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                               static_cast<DWORD>(data.size())),
              ERROR_SUCCESS)
        << name;
    ::RegCloseKey(key);
}

std::string DataDir() {
    const std::string dir = winetest::TestFolder("kovcapacity");
    ::DeleteFileA((dir + "KOV_DOK.NOT").c_str());
    ::DeleteFileA((dir + "KOV_DOK.BCF").c_str());
    return dir;
}

const std::string kGroupName(990, 'g');  // ten times a group name's 99 characters

void Seed() {
    winetest::DeleteSettingsKey();
    const std::string data = DataDir();
    winetest::SeedBar({ProgramItem("C:\\TOOLS\\EDIT.EXE", "Edit"), GroupItem(2, kGroupName),
                       ProgramItem("C:\\TOOLS\\CALC.EXE", "Calc", 2)},
                      [&](app::Settings& s) {
                          s.notesPath = data;
                          s.mainLeft = 100;
                          s.mainTop = 50;
                          s.mainWidth = 300;
                          s.mainHeight = 60;
                          s.clockTool = s.memoryTool = false;
                          // The largest icon size, which the oversized one below is read as.
                          s.iconSize = s.iconCellWidth = s.iconCellHeight = 48;
                      });
}

std::string Digits(std::size_t count, char digit) { return std::string(count, digit); }

// A stored value, what is put there, and what the bar writes back after it has read it; none
// when it writes what it writes without the oversized value.
struct Oversized {
    std::string name;
    std::string stored;
    std::optional<std::string> writtenBack;
};

std::vector<Oversized> OversizedValues() {
    std::vector<Oversized> v = {
        {"HotText", std::string(310, 'h'), std::string(31, 'h')},
        {"LargeFontName", std::string(310, 'L'), std::string(31, 'L')},
        {"SmallFontName", std::string(310, 'S'), std::string(31, 'S')},
        {"TitleFontName", std::string(310, 'T'), std::string(31, 'T')},
        {"NotesFontName", std::string(310, 'N'), std::string(31, 'N')},
        {"TabFontName", std::string(310, 'B'), std::string(31, 'B')},
        {"RunSound", "C:\\" + std::string(2497, 'r'), "C:\\" + std::string(247, 'r')},
        {"ChimeSound", "C:\\" + std::string(2497, 'c'), "C:\\" + std::string(247, 'c')},
        {"WarningSound", "C:\\" + std::string(2497, 'w'), "C:\\" + std::string(247, 'w')},
        // Read through the 500-byte text buffer, then trimmed.
        {"MainGroupName", " " + std::string(4999, 'm'), std::string(499, 'm')},
        // Four characters after the prefix are read: the bar keeps its place.
        {"MainLeft", "MainLeft=0100" + Digits(36, '7'), std::nullopt},
        {"MainTop", "MainTop=0050" + Digits(36, '7'), std::nullopt},
        {"MainWidth", "MainWidth=0300" + Digits(36, '7'), std::nullopt},
        {"MainHeight", "MainHeight=0060" + Digits(36, '7'), std::nullopt},
        {"MemWarning", Digits(38, '0') + "42", "42"},
        {"LargeFontHeight", "-" + Digits(39, '9'), "-96"},
    };
    // Every history slot, each entry ten times a run command's 199 characters.
    for (int n = 0; n < 100; ++n) {
        const std::string entry = std::to_string(n) + std::string(1988, static_cast<char>('A' + n % 26));
        v.push_back({"RUN" + std::to_string(n), entry, entry.substr(0, 500)});
    }
    return v;
}

std::vector<std::string> Titles(app::BarApp& app) {
    std::vector<std::string> titles;
    for (const auto& b : app.ItemModel().Items()) titles.push_back(b->Item().title);
    return titles;
}

}  // namespace

TEST(AppCapacity, StoredValuesTenTimesTheirFieldsAreCutAndNothingElseChanges) {
    // What the bar writes from the same key without the oversized values.
    Seed();
    std::vector<std::string> plainTitles;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) { plainTitles = Titles(app); }));
    const Snapshot plain = TakeSnapshot();
    ASSERT_FALSE(plain.empty());

    Seed();
    const std::vector<Oversized> values = OversizedValues();
    for (const Oversized& o : values) SetRaw(o.name, REG_SZ, o.stored);
    SetRaw("IconSize", REG_DWORD, std::string("\x40\x01\x00\x00", 4));  // 320: ten times the largest
    // An item line ten times the longest the bar writes, after the others: it is not read.
    const std::string items = winetest::StoredValue("NumApps");
    SetRaw("APP" + items, REG_SZ, "ICON=" + std::string(10 * app::kItemLineCapacity, 'x') + ",,,,0,Long,{=},#0@0| ");
    SetRaw("NumApps", REG_SZ, std::to_string(std::stol(items) + 1));

    winetest::MessageBoxes boxes;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        EXPECT_EQ(Titles(app), plainTitles);
        EXPECT_EQ(winetest::FindItem(app, kGroupName)->Item().groupNumber, 2);
        EXPECT_EQ(app.GetSettings().hotKey.text.View(), std::string(31, 'h'));
        EXPECT_EQ(app.GetSettings().iconSize, 48);
        EXPECT_EQ(app.Launches().RunHistory().size(), 100u);
    }));
    // The oversized values are cut without a word; only the item line that could not be read is named.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls().front().text.find("APP" + items), std::string::npos) << boxes.Calls().front().text;
    const Snapshot first = TakeSnapshot();

    Snapshot expected = plain;
    for (const Oversized& o : values)
        if (o.writtenBack) expected[o.name] = Text(*o.writtenBack);
    for (const auto& [name, value] : expected) {
        const auto it = first.find(name);
        ASSERT_NE(it, first.end()) << name << " was not written";
        EXPECT_EQ(it->second.size(), value.size()) << name;
        EXPECT_TRUE(it->second == value) << name << " is " << it->second.substr(0, 80);
    }
    for (const auto& [name, value] : first) EXPECT_TRUE(expected.count(name)) << name << " was written as well";

    // The values as cut read back as they are: a second start and save write the same key.
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) { EXPECT_EQ(Titles(app), plainTitles); }));
    EXPECT_TRUE(TakeSnapshot() == first);
    winetest::DeleteSettingsKey();
}

// A stored data folder ten times its field is cut to it; the notes that cannot be written there
// are said to be so, and the cut folder is what the next start reads.
TEST(AppCapacity, DataFolderTenTimesItsFieldIsCutAndTheFailedSaveIsSaid) {
    Seed();
    const std::string folder = "C:\\" + std::string(2587, 'n') + "\\";
    SetRaw("NotesPath", REG_SZ, folder);
    winetest::MessageBoxes boxes;
    ASSERT_TRUE(
        winetest::RunBar([&](app::BarApp& app) { EXPECT_EQ(app.GetSettings().notesPath, folder.substr(0, 259)); }));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text.rfind("Error saving the note.", 0), 0u) << boxes.Calls()[0].text;
    EXPECT_EQ(winetest::StoredValue("NotesPath"), folder.substr(0, 259));
    winetest::DeleteSettingsKey();
}

// The folder typed into the start's "Data Path" dialog at ten times its field is refused with the
// field's limit, and the dialog stays for the folder that fits, which is the one stored.
TEST(AppCapacity, DataPathDialogRefusesTenTimesItsFieldAndTakesAFolderThatFits) {
    Seed();
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ::RegDeleteValueA(key, "NotesPath");
    ::RegCloseKey(key);
    const std::string fits = DataDir();
    winetest::MessageBoxes boxes;
    std::vector<std::string> refusals;
    kit::SetModalScript([&](kit::Dialog& d) {
        if (d.Text() != "Data Path") return;
        d.SetItemText(IDC_DATA_PATH, "C:\\" + std::string(2487, 'd'));
        winetest::Click(d.Handle(), IDOK);
        refusals = boxes.Texts();
        d.SetItemText(IDC_DATA_PATH, fits);
        winetest::Click(d.Handle(), IDOK);
    });
    EXPECT_TRUE(winetest::RunBar([](app::BarApp&) {}));
    kit::SetModalScript(nullptr);
    EXPECT_EQ(refusals, std::vector<std::string>{"Please enter no more than 249 characters."});
    EXPECT_EQ(winetest::StoredValue("NotesPath"), fits);
    winetest::DeleteSettingsKey();
}
