// Program Manager's fields ten times what the import takes, from the test's own server: titles are
// cut to the list's column, an item whose fields the bar could not store whole is left out and
// named, a reply ten times the reply buffer lists what came; after the bar has saved and started
// again, every item it kept is there as it was imported.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "items/ItemButton.h"
#include "kit/Dialog.h"
#include "progman/ImportDialog.h"
#include "progman/ProgmanText.h"
#include "resource.h"
#include "support/ProgmanServer.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using winetest::GroupItem;
using winetest::ProgramItem;

int ListCount(HWND dialog, int id) { return static_cast<int>(::SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0)); }

void SelectGroupEntry(HWND dialog, int index) {
    HWND list = ::GetDlgItem(dialog, IDC_IMPORT_GROUPS);
    ::SendMessageA(list, LB_SETCURSEL, index, 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_IMPORT_GROUPS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// The import dialog's steps: `onImport` acts on it, the group name prompt is taken as proposed.
struct ImportScript {
    std::function<void(HWND)> onImport;
    ImportScript() {
        kit::SetModalScript([this](kit::Dialog& d) {
            if (d.Text() == "Program Manager Import") {
                if (onImport) onImport(d.Handle());
                winetest::Click(d.Handle(), IDCANCEL);
            } else if (d.Text() == "Select KovDOK Group Name") {
                winetest::Click(d.Handle(), IDOK);
            }
        });
    }
    ~ImportScript() { kit::SetModalScript(nullptr); }
};

std::string Described(const app::BarItem& i) {
    return i.title + "|" + i.path + "|" + i.directory + "|" + std::to_string(i.parameters.size()) + "|" +
           std::to_string(i.iconFile.size()) + "|#" + std::to_string(i.groupNumber) + "@" +
           std::to_string(i.owningGroup);
}

std::vector<std::string> DescribedItems(app::BarApp& app) {
    std::vector<std::string> all;
    for (const auto& b : app.ItemModel().Items()) all.push_back(Described(b->Item()));
    return all;
}

std::string Seed() {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string data = std::string(temp) + "kovpmcap\\";
    ::CreateDirectoryA(data.c_str(), nullptr);
    winetest::DeleteSettingsKey();
    winetest::SeedBar({GroupItem(1, "One"), ProgramItem("C:\\TOOLS\\EDIT.EXE", "Edit")}, [&](app::Settings& s) {
        s.notesPath = data;
        s.clockTool = s.memoryTool = false;
    });
    return data;
}

}  // namespace

TEST(ProgmanCapacity, FieldsTenTimesWhatTheBarKeepsAreCutOrLeftOutAndTheRestSurvivesARestart) {
    winetest::ProgmanServer server;
    server.Reply("GROUPS", "Big\r\n");
    server.Reply("Big", "\"Big\",C:\\WINDOWS\\BIG.GRP,0,0\r\n"
                        "\"" + std::string(500, 'W') + "\",\"C:\\TOOLS\\WIDE.EXE\",,,0,0,0\r\n"
                        "\"Params\",\"C:\\TOOLS\\PARAMS.EXE " + std::string(5000, 'p') + "\",,,0,0,0\r\n"
                        "\"Folder\",\"C:\\TOOLS\\FOLDER.EXE\",C:\\" + std::string(2997, 'd') + ",,0,0,0\r\n"
                        "\"Icon\",\"C:\\TOOLS\\ICON.EXE\",,C:\\" + std::string(2993, 'i') + ".ICO,0,0,3\r\n"
                        "\"Calc\",\"C:\\TOOLS\\CALC.EXE\",,,0,0,0\r\n");
    ASSERT_TRUE(server.Start());
    Seed();

    winetest::MessageBoxes boxes;
    ImportScript script;
    int listed = 0;
    script.onImport = [&](HWND dialog) {
        SelectGroupEntry(dialog, 0);
        listed = ListCount(dialog, IDC_IMPORT_ITEMS);
        winetest::Click(dialog, IDC_IMPORT_GROUP);
    };
    std::vector<std::string> kept;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        winetest::RunImport(app, server.kService);
        kept = DescribedItems(app);
    }));
    EXPECT_EQ(listed, 5);
    ASSERT_EQ(kept.size(), 5u) << ::testing::PrintToString(kept);
    EXPECT_EQ(kept[2].substr(0, 13), "Big|KOVGROUP|");
    EXPECT_EQ(kept[2].substr(kept[2].size() - 5), "|#2@0");
    EXPECT_EQ(kept[3], std::string(50, 'W') + "|C:\\TOOLS\\WIDE.EXE|C:\\TOOLS\\|0|17|#0@2");
    EXPECT_EQ(kept[4], "Calc|C:\\TOOLS\\CALC.EXE|C:\\TOOLS\\|0|17|#0@2");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "These items were not imported.\n\n"
                                     "Their fields are too long for KovDOK to store:\nParams\nFolder\nIcon");

    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) { EXPECT_EQ(DescribedItems(app), kept); }));
    EXPECT_EQ(boxes.Calls().size(), 1u);
    winetest::DeleteSettingsKey();
}

// A group reply of ten times the reply buffer: the items in its first 16,000 bytes are listed,
// and the line the buffer cut through is not taken for an item.
TEST(ProgmanCapacity, AReplyTenTimesTheBufferListsTheWholeLinesItHolds) {
    winetest::ProgmanServer server;
    server.Reply("GROUPS", "Many\r\n");
    std::string reply = "\"Many\",C:\\WINDOWS\\MANY.GRP,0,0\r\n";
    std::vector<std::string> lines;
    for (int n = 0; reply.size() < 10 * progman::kReplyCapacity; ++n) {
        const std::string line = "\"Item " + std::to_string(n) + "\",\"C:\\TOOLS\\PROGRAM" + std::to_string(n) +
                                 ".EXE\",C:\\TOOLS,,0,0,0";
        lines.push_back(line);
        reply += line + "\r\n";
    }
    server.Reply("Many", reply);
    ASSERT_TRUE(server.Start());
    Seed();
    std::size_t whole = 0;
    for (std::size_t at = reply.find("\r\n") + 2, n = 0; n < lines.size(); ++n) {
        at += lines[n].size();
        if (at > progman::kReplyCapacity) break;  // the buffer ends inside this line or its line end
        ++whole;
        at += 2;
    }
    winetest::MessageBoxes boxes;
    ImportScript script;
    std::vector<std::string> entries;
    script.onImport = [&](HWND dialog) {
        SelectGroupEntry(dialog, 0);
        for (const std::string& text : winetest::ListBoxLines(::GetDlgItem(dialog, IDC_IMPORT_ITEMS)))
            entries.push_back(text.substr(text.find('\t') + 1));
    };
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        winetest::RunImport(app, server.kService);
    }));
    ASSERT_GT(whole, 100u);
    EXPECT_EQ(entries, std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(whole)));
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().text;
    winetest::DeleteSettingsKey();
}
