// The bar's menus and accelerators as the resources give them: the fake system menu with every entry,
// command and initial state, "Tag Along" following the boot shell, the item popup, F1, the About texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar/AboutBox.h"
#include "shell/FakeSysMenu.h"
#include "kit/Application.h"
#include "kit/Handles.h"
#include "resource.h"

namespace {

// One menu line reduced to what the tests compare. A separator is stored as an empty text, id 0
// and not grayed, whatever the system reports for it.
struct Entry {
    std::string text;  // empty for a separator
    UINT id;
    bool grayed;
};

// Reads the menu by position, so the result keeps the order on screen. An invalid menu handle
// gives a count of -1, the loop does not run, and the caller's size check fails on the empty list.
std::vector<Entry> Entries(HMENU popup) {
    std::vector<Entry> out;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        char text[128] = {};
        MENUITEMINFOA info{};
        // The call fails unless the structure's size is filled in first.
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text;
        // The buffer is zeroed on each pass and one byte is held back, so the text always ends in
        // a zero, at 127 characters at the latest.
        info.cch = sizeof text - 1;
        ::GetMenuItemInfoA(popup, static_cast<UINT>(i), TRUE, &info);
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        // Separators count as grayed on some systems; only real entries have a state here.
        out.push_back({separator ? std::string() : std::string(text), separator ? 0u : info.wID,
                       !separator && (info.fState & MFS_GRAYED) != 0});
    }
    return out;
}

TEST(BarMenus, FakeSystemMenuHasEveryEntryInOrder) {
    shell::FakeSysMenu menu;
    // With this boot shell "Tag Along" is not offered, which is why its row below is the only one
    // expected to be grayed.
    ASSERT_TRUE(menu.Load("PROGMAN"));
    const std::vector<Entry> expected = {
        {"&Move\tAlt+M", 40013, false},
        {"&Close\tAlt+F4", 40014, false},
        {"", 0, false},
        {"Tag Along\tCtrl+T", 40022, true},
        {"", 0, false},
        {"Add &New Group\tCtrl+INS", 40017, false},
        {"Impo&rt...", 40031, false},
        {"&Add New Item\tINS", 40020, false},
        {"M&ove Item To...\tCtrl+M", 40021, false},
        {"&Goto Group...\tCtrl+G", 40030, false},
        {"&Find...\tCtrl+F", 40070, false},
        {"", 0, false},
        {"&Preferences\tCtrl+Home", 40019, false},
        {"Sa&ve Backup...", 40071, false},
        {"Res&tore Backup...", 40072, false},
        {"", 0, false},
        {"ASC&II Chart...", 40023, false},
        {"&Disk Information", 40036, false},
        {"", 0, false},
        {"&Help\tF1", 40034, false},
        {"A&bout...", 40018, false},
    };
    const std::vector<Entry> got = Entries(menu.Popup());
    // Stops on a different count, because the loop indexes both lists with one counter.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << i;
        EXPECT_EQ(got[i].id, expected[i].id) << i;
        EXPECT_EQ(got[i].grayed, expected[i].grayed) << i;
    }
    char title[64] = {};
    // The title belongs to the top level of the resource, not to the popup checked above, so the
    // resource is loaded a second time to read it.
    kit::Menu top(::LoadMenuA(kit::Instance(), "FakeSysMenu"));
    ::GetMenuStringA(top, 0, title, sizeof title, MF_BYPOSITION);
    EXPECT_STREQ(title, "System Menu");
}

TEST(BarMenus, TagAlongFollowsTheBootShell) {
    struct Case {
        const char* shell;
        // Whether the entry is enabled. Both names that enable it have characters in front of
        // "wndt"; the bare "WNDT.EXE" does not.
        bool offered;
    } cases[] = {{"PROGMAN", false}, {"c:\\wndtools\\wndt.exe", true}, {"WNDT.EXE", false}, {"xxxxwndt", true}};
    for (const Case& c : cases) {
        shell::FakeSysMenu menu;
        ASSERT_TRUE(menu.Load(c.shell));
        // A command that is not in the menu comes back with all bits set and would read as grayed,
        // so it is the two offered cases that prove the entry is there.
        const UINT state = ::GetMenuState(menu.Popup(), IDM_BAR_TAG_ALONG, MF_BYCOMMAND);
        EXPECT_EQ((state & MF_GRAYED) == 0, c.offered) << c.shell;
    }
}

TEST(BarMenus, ItemPopupHasTheItemCommands) {
    kit::Menu menu(::LoadMenuA(kit::Instance(), "ICON_MENU"));
    ASSERT_TRUE(menu);
    const std::vector<Entry> got = Entries(::GetSubMenu(menu, 0));
    // "&Cancel" has id 0, the same id Entries gives a separator, so only the text comparison tells
    // the two apart.
    const UINT ids[] = {40016, 40012, 40015, 40029, 40021, 40010, 40032, 0};
    const char* texts[] = {"&Launch", "Launch &With Parameters...", "Launch &Minimized", "&Properties...",
                           "&Move...", "&Delete From Bar...", "&Export...", "&Cancel"};
    ASSERT_EQ(got.size(), 8u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].id, ids[i]) << i;
        EXPECT_EQ(got[i].text, texts[i]) << i;
    }
}

TEST(BarMenus, F1AsksForHelpThroughItsOwnCommand) {
    kit::Accelerators table(::LoadAcceleratorsA(kit::Instance(), "APPACCELERATE"));
    ASSERT_TRUE(table);
    // There is room for more than the one expected key: a second entry in the table would make the
    // copy return 2 and fail, where a buffer of one would hide it.
    ACCEL keys[4] = {};
    ASSERT_EQ(::CopyAcceleratorTableA(table, keys, 4), 1);
    EXPECT_EQ(keys[0].key, VK_F1);
    // This is not the id of the menu's "&Help" entry, which is 40034, so the key and the menu can
    // be handled apart.
    EXPECT_EQ(keys[0].cmd, 40028);
    // Without this flag the key field would mean a character, and the value of VK_F1 is also the
    // letter p.
    EXPECT_TRUE(keys[0].fVirt & FVIRTKEY);
}

TEST(BarMenus, AboutTextsNameTheProduct) {
    const bar::AboutTexts texts = bar::MakeAboutTexts();
    EXPECT_EQ(texts.application, "KovDOK For Windows NT# ");
    // A match at position 0 means the text starts with this line. The size check after it then
    // requires more text to follow.
    ASSERT_EQ(texts.other.rfind("KovDOK V6.01\n", 0), 0u) << texts.other;
    EXPECT_GT(texts.other.size(), std::string("KovDOK V6.01\n").size());
    EXPECT_EQ(texts.other.find("Error"), std::string::npos);
}

}  // namespace
