// Export of a bar group into Wine's own Program Manager: the Start Menu folder and its shortcuts,
// read back through the shell's link object; a title that tries to end the command; "No".
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "items/ItemButton.h"
#include "progman/ExportPlan.h"
#include "progman/ProgmanExport.h"
#include "support/LaunchRecord.h"
#include "support/ProgmanServer.h"
#include "support/RunningBar.h"
#include "support/Shortcuts.h"
#include "support/WineSupport.h"

namespace {

using winetest::GroupItem;

using winetest::RunSeededBar;

app::BarItem ProgramItem(const std::string& path, const std::string& title, int group,
                         const std::string& parameters = "", const std::string& directory = "") {
    app::BarItem item = winetest::ProgramItem(path, title, group);
    item.parameters = parameters;
    item.directory = directory;
    item.iconFile = path;
    return item;
}

std::string SystemFile(const char* name) {
    char dir[MAX_PATH] = {};
    ::GetSystemDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\" + name;
}

std::string LastText(const winetest::MessageBoxes& boxes) {
    return boxes.Calls().empty() ? std::string() : boxes.Calls().back().text;
}

struct FolderWindow {
    std::string name;
    HWND found = nullptr;
};

BOOL CALLBACK FindFolderWindow(HWND w, LPARAM param) {
    auto* f = reinterpret_cast<FolderWindow*>(param);
    char text[512] = {};
    ::GetWindowTextA(w, text, sizeof text);
    const std::string title = text;
    if (::IsWindowVisible(w) && title.size() >= f->name.size() &&
        title.compare(title.size() - f->name.size(), f->name.size(), f->name) == 0) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

// ShowGroup opens an Explorer window on the folder, from another process: wait for it and close it.
bool CloseFolderWindow(const std::string& name) {
    FolderWindow f{name};
    const bool seen = winetest::PumpUntil(
        [&] {
            f.found = nullptr;
            ::EnumWindows(&FindFolderWindow, reinterpret_cast<LPARAM>(&f));
            return f.found != nullptr;
        },
        20000);
    if (f.found) ::PostMessageA(f.found, WM_CLOSE, 0, 0);
    return seen;
}

// Runs the bar with `items`, makes the group item of `groupNumber` current and sends "&Export...".
void ExportFromBar(const std::vector<app::BarItem>& items, int groupNumber) {
    ASSERT_TRUE(RunSeededBar(items, [&](app::BarApp& app) {
        for (const auto& button : app.ItemModel().Items())
            if (button->Item().IsGroup() && button->Item().groupNumber == groupNumber) button->MakeCurrent();
        ASSERT_NE(app.ItemModel().CurrentItem(), nullptr);
        ::SendMessageA(app.BarHandle(), WM_COMMAND, 40032, 0);
    }));
}

class ProgmanExportTest : public ::testing::Test {
protected:
    void SetUp() override { winetest::RemoveFolder(Folder()); }
    void TearDown() override { winetest::RemoveFolder(Folder()); }
    std::string Folder() const { return winetest::ProgramsFolder() + name_ + "\\"; }
    std::string name_ = "KovDOK Export Tools";
};

// Wine's server takes no parameters in AddItem (it looks the whole command up as a file), so the
// shortcuts here are of items without them; the command texts themselves are checked against the
// test's own server below.
TEST_F(ProgmanExportTest, GroupBecomesAFolderWithOneShortcutPerItem) {
    const std::string notepad = SystemFile("notepad.exe"), winver = SystemFile("winver.exe");
    winetest::MessageBoxes boxes;
    ExportFromBar({GroupItem(3, name_), ProgramItem(notepad, "Pad", 3, "", "C:\\"), ProgramItem(notepad, "Main", 0),
                   ProgramItem(winver, "Version", 3)},
                  3);
    ASSERT_EQ(boxes.Calls().size(), 1u) << LastText(boxes);
    EXPECT_EQ(boxes.Calls()[0].text, "Do you want to export\n" + name_ + "\nto Program Manager?");
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Export");

    const auto links = winetest::ReadShortcuts(Folder());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].file, "Pad.lnk");
    EXPECT_EQ(winetest::Lower(links[0].target), winetest::Lower(notepad));
    EXPECT_EQ(links[0].arguments, "");
    EXPECT_EQ(links[0].directory, "C:\\");
    EXPECT_EQ(links[1].file, "Version.lnk");
    EXPECT_EQ(winetest::Lower(links[1].target), winetest::Lower(winver));
    EXPECT_TRUE(CloseFolderWindow(name_));
}

TEST_F(ProgmanExportTest, TitleThatTriesToEndTheCommandStaysOneLiteralShortcut) {
    const std::string notepad = SystemFile("notepad.exe");
    winetest::MessageBoxes boxes;
    ExportFromBar({GroupItem(2, name_), ProgramItem(notepad, "x)][ExitProgman(1)]", 2)}, 2);
    ASSERT_EQ(boxes.Calls().size(), 1u) << LastText(boxes);
    const auto links = winetest::ReadShortcuts(Folder());
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].file, "x)][ExitProgman(1)].lnk");
    EXPECT_EQ(winetest::Lower(links[0].target), winetest::Lower(notepad));
    EXPECT_TRUE(CloseFolderWindow(name_));
}

// Program Manager's commands go out in wide characters: a title beyond ASCII names its shortcut as
// it is. (Wine's Program Manager makes its files in its own code page, so the title here keeps to
// what 1252 can spell; Windows' takes any script.)
TEST_F(ProgmanExportTest, TitleBeyondAsciiNamesItsShortcut) {
    if (::GetACP() != CP_UTF8) GTEST_SKIP() << "needs the manifest's UTF-8 code page";
    const std::string notepad = SystemFile("notepad.exe");
    const std::string title = "Caf\xC3\xA9 M\xC3\xBCller";  // Café Müller
    winetest::MessageBoxes boxes;
    ExportFromBar({GroupItem(2, name_), ProgramItem(notepad, title, 2)}, 2);
    ASSERT_EQ(boxes.Calls().size(), 1u) << LastText(boxes);
    const auto links = winetest::ReadShortcuts(Folder());
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].file, title + ".lnk");
    EXPECT_EQ(winetest::Lower(links[0].target), winetest::Lower(notepad));
    EXPECT_TRUE(CloseFolderWindow(name_));
}

// Each field reaches Wine's server exactly as the item holds it: quoted when it has no quote, bare
// when it has one (the working directory shows it, kept as sent), and an item with a field that
// needs both forms is not sent but named. Wine's server looks the whole command up as a file, so
// it makes no shortcut of an item with parameters: their text is checked against the test's own
// server's record and the unit tests' reading of the syntax.
TEST_F(ProgmanExportTest, FieldsReachWinesServerAsTheyAreOrTheItemIsNamed) {
    const std::string notepad = SystemFile("notepad.exe");
    const std::string quotedDirectory = "C:\\Say \"hi\"\\";
    winetest::MessageBoxes boxes;
    ExportFromBar({GroupItem(3, name_), ProgramItem(notepad, "Paren (x) [y]", 3, "", "C:\\"),
                   ProgramItem(notepad, "Quoted", 3, "", quotedDirectory),
                   ProgramItem(notepad, "Both", 3, "\"C:\\my tools\\a b.txt\" (copy)")},
                  3);
    ASSERT_EQ(boxes.Calls().size(), 2u) << LastText(boxes);
    EXPECT_EQ(boxes.Calls()[1].text,
              "These items were not exported.\n\n"
              "A field holds a quote with one of , ( ) [ ], or at its start, or with blanks at an end,\n"
              "which Program Manager's commands cannot carry whole:\n"
              "Both (Application Path and Command Line Parameters)");
    const auto links = winetest::ReadShortcuts(Folder());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].file, "Paren (x) [y].lnk");
    EXPECT_EQ(links[0].description, "Paren (x) [y]");
    EXPECT_EQ(links[0].directory, "C:\\");
    EXPECT_EQ(links[1].file, "Quoted.lnk");
    EXPECT_EQ(links[1].directory, quotedDirectory);
    EXPECT_EQ(winetest::Lower(links[1].target), winetest::Lower(notepad));
    EXPECT_EQ(links[1].arguments, "");
    EXPECT_TRUE(CloseFolderWindow(name_));
}

// ---- the command texts, against the test's own server ----

app::BarItem Tool(const std::string& path, const std::string& title, int group, const std::string& parameters = "") {
    app::BarItem item = ProgramItem(path, title, group, parameters, "C:\\WORK\\");
    item.iconIndex = 2;
    return item;
}

TEST(ProgmanExportCommands, ExactlyTheGroupAndItsItemsInBarOrder) {
    winetest::ProgmanServer server;
    ASSERT_TRUE(server.Start());
    winetest::MessageBoxes boxes;
    const app::BarItem group = GroupItem(3, "Tools");
    progman::ExportGroup(group, {group, Tool("C:\\A.EXE", "Alpha", 3, "-x file.txt"), Tool("C:\\M.EXE", "Main", 0),
                                 Tool("C:\\B.EXE", "Beta", 3)},
                         server.kService);
    EXPECT_EQ(server.Executes(), (std::vector<std::string>{
                                     "[CreateGroup(\"Tools\",0)]",
                                     "[ShowGroup(\"Tools\",1,0)]",
                                     "[AddItem(\"C:\\A.EXE -x file.txt\",\"Alpha\",\"C:\\A.EXE\",2,,,\"C:\\WORK\\\")]",
                                     "[AddItem(\"C:\\B.EXE\",\"Beta\",\"C:\\B.EXE\",2,,,\"C:\\WORK\\\")]",
                                 }));
    EXPECT_EQ(boxes.Calls().size(), 1u);  // the question only

    const app::BarItem empty = GroupItem(4, "Empty");
    progman::ExportGroup(empty, {empty}, server.kService);
    EXPECT_EQ(server.Executes().size(), 6u);
    EXPECT_EQ(server.Executes().back(), "[ShowGroup(\"Empty\",1,0)]");
}

TEST(ProgmanExportCommands, QuotedParametersGoBareAndAGroupNameThatCannotGoStopsTheExport) {
    winetest::ProgmanServer server;
    ASSERT_TRUE(server.Start());
    winetest::MessageBoxes boxes;
    const app::BarItem group = GroupItem(3, "Say \"hi\"");
    progman::ExportGroup(group, {group, Tool("C:\\A.EXE", "Alpha", 3, "\"C:\\my tools\\a b.txt\" -v")}, server.kService);
    EXPECT_EQ(server.Executes(), (std::vector<std::string>{
                                     "[CreateGroup(Say \"hi\",0)]",
                                     "[ShowGroup(Say \"hi\",1,0)]",
                                     "[AddItem(C:\\A.EXE \"C:\\my tools\\a b.txt\" -v,\"Alpha\",\"C:\\A.EXE\",2,,,\"C:\\WORK\\\")]",
                                 }));
    EXPECT_EQ(boxes.Calls().size(), 1u);  // the question only

    const app::BarItem spoilt = GroupItem(4, "Say \"(hi)\"");
    progman::ExportGroup(spoilt, {spoilt, Tool("C:\\A.EXE", "Alpha", 4)}, server.kService);
    EXPECT_EQ(server.Executes().size(), 3u);
    ASSERT_EQ(boxes.Calls().size(), 2u);  // no question: the notice at once
    EXPECT_EQ(boxes.Calls()[1].text, progman::GroupNameNotCarriedText(spoilt.title));
    EXPECT_NE(boxes.Calls()[1].text.find("Nothing was exported"), std::string::npos);
    EXPECT_EQ(boxes.Calls()[1].caption, "KovDOK Export");
}

TEST(ProgmanExportCommands, NoSendsNothingAndOpensNoConversation) {
    winetest::ProgmanServer server;
    ASSERT_TRUE(server.Start());
    winetest::MessageBoxes boxes;
    boxes.Queue(IDNO);
    const app::BarItem group = GroupItem(1, "G");
    progman::ExportGroup(group, {group, Tool("C:\\A.EXE", "A", 1)}, server.kService);
    EXPECT_TRUE(server.Connections().empty());
    EXPECT_TRUE(server.Executes().empty());
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST(ProgmanExportCommands, FailuresStopTheExportWithTheAbortMessage) {
    const std::string aborted = "There was an error communicating\nwith Program Manager.\n\nOperation aborted.";
    const app::BarItem group = GroupItem(1, "G");
    const std::vector<app::BarItem> items = {group, Tool("C:\\A.EXE", "A", 1), Tool("C:\\B.EXE", "B", 1)};
    {  // commands refused: the first one is the last one sent
        winetest::ProgmanServer server;
        server.RejectCommands();
        ASSERT_TRUE(server.Start());
        winetest::MessageBoxes boxes;
        progman::ExportGroup(group, items, server.kService);
        EXPECT_EQ(server.Executes(), std::vector<std::string>{"[CreateGroup(\"G\",0)]"});
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[1].text, aborted);
        EXPECT_EQ(boxes.Calls()[1].caption, "KovDOK Warning");
    }
    {  // no conversation at all
        winetest::ProgmanServer server;
        server.RefuseConversations();
        ASSERT_TRUE(server.Start());
        winetest::MessageBoxes boxes;
        progman::ExportGroup(group, items, server.kService);
        EXPECT_FALSE(server.Connections().empty());
        EXPECT_TRUE(server.Executes().empty());
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[1].text, aborted);
    }
    {  // nobody serves the name: the same message, at once
        winetest::MessageBoxes boxes;
        progman::ExportGroup(group, items, "KOVNOBODY");
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[1].text, aborted);
    }
}

TEST(ProgmanExportCommands, StalledServerIsWaitedFor) {
    winetest::ProgmanServer server;
    server.StallEachAnswer(5000);
    ASSERT_TRUE(server.Start());
    winetest::MessageBoxes boxes;
    const app::BarItem group = GroupItem(1, "Slow");
    progman::ExportGroup(group, {group}, server.kService);
    EXPECT_EQ(server.Executes().size(), 2u);
    EXPECT_EQ(boxes.Calls().size(), 1u) << LastText(boxes);
}

TEST(ProgmanExportCommands, TooLongItemIsLeftOutAndNamed) {
    winetest::ProgmanServer server;
    ASSERT_TRUE(server.Start());
    winetest::MessageBoxes boxes;
    const app::BarItem group = GroupItem(1, "G");
    progman::ExportGroup(group, {group, Tool("C:\\LONG.EXE", "Long One", 1, std::string(2100, 'p')),
                                 Tool("C:\\B.EXE", "B", 1)},
                         server.kService);
    ASSERT_EQ(server.Executes().size(), 3u);
    EXPECT_NE(server.Executes()[2].find("\"B\""), std::string::npos);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_NE(boxes.Calls()[1].text.find("\nLong One"), std::string::npos);
    EXPECT_EQ(boxes.Calls()[1].caption, "KovDOK Export");
}

}  // namespace
