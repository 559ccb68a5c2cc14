// The toolkit's views of the standard controls: what each reads back after what it was told, long
// and non-ASCII list lines read whole, and a view of no window that stays harmless.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Controls.h"
#include "kit/Dialog.h"
#include "support/WineSupport.h"

namespace {

// Builds a real dialog for each test and drives its controls through the kit's views, then
// compares what a view reports with what was put in. Input comes through the view itself or as
// plain window messages, so the two sides check each other. The fixture must have created the
// dialog before a view can be made from it and a control id. Tests that need letters beyond ASCII
// first ask for the process's code page.
constexpr UINT kTemplate = 9002;
// These must match the ids in the template. The column test uses kColumns, a list of its own,
// because a column width only has meaning for a multi-column list box.
constexpr int kList = 201, kCombo = 202, kEdit = 203, kCheck = 204, kColumns = 205;

// The controls as the program's dialogs have them: made by the dialog manager from a template, in
// the process's common controls 6, where lists are Unicode windows.
class ControlsDialog : public kit::Dialog {
public:
    ControlsDialog() : kit::Dialog(kTemplate) {}
};

class KitControls : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use Dialog() without
    // checking it for null.
    void SetUp() override { ASSERT_TRUE(dialog_.CreateModeless(nullptr)); }
    HWND Dialog() const { return dialog_.Handle(); }
    // GoogleTest makes a new fixture object per test, so lines, selections and limits left by one
    // test never reach the next.
    ControlsDialog dialog_;
};

bool Utf8CodePage() { return ::GetACP() == CP_UTF8; }

// A line longer than the 512 characters Wine's narrow read copies through, with letters beyond
// ASCII where the program's code page can hold them.
std::string LongLine() {
    std::string line;
    // The UTF-8 piece is 10 bytes for 8 characters and the plain one 8 bytes, so 200 or 250 pieces
    // give exactly 2000 bytes. Only whole pieces are appended, so the line never ends inside a
    // character.
    const std::string piece = Utf8CodePage() ? "Line \xD0\x96\xD0\xB8 " : "Line ab ";
    while (line.size() < 2000) line += piece;
    return line;
}

TEST_F(KitControls, ListBoxTakesLinesAndReadsThemBackWhole) {
    const kit::ListBox list(Dialog(), kList);
    ASSERT_NE(list.Handle(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_EQ(list.Add("first"), 0);
    EXPECT_EQ(list.Add(LongLine()), 1);
    EXPECT_EQ(list.Add("third"), 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Text(1), LongLine());
    // Three lines have the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(list.Text(3), "");  // no such line
    EXPECT_EQ(list.Text(-1), "");

    list.Select(2);
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(list.Text(list.Selection()), "third");
    // -1 means "no selection" in both directions: Select takes it to clear the selection and
    // Selection returns it.
    list.Select(-1);
    EXPECT_EQ(list.Selection(), -1);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(0), "");
}

TEST_F(KitControls, ListBoxListsTheDrivesAndTakesItsLayout) {
    const kit::ListBox list(Dialog(), kList);
    // DDL_EXCLUSIVE keeps ordinary files out. Without it, files of the current directory would
    // join the drives and fail the checks on the form "[-c-]", which is five characters.
    list.AddDirectory(DDL_DRIVES | DDL_EXCLUSIVE, "*");
    ASSERT_GT(list.Count(), 0);
    bool hasC = false;
    for (int i = 0; i < list.Count(); ++i) {
        const std::string drive = list.Text(i);
        EXPECT_EQ(drive.size(), 5u) << drive;
        EXPECT_EQ(drive.substr(0, 2), "[-") << drive;
        if (drive == "[-c-]") hasC = true;
    }
    EXPECT_TRUE(hasC);

    const kit::ListBox columns(Dialog(), kColumns);
    columns.SetColumnWidth(40);
    columns.Add("one");
    RECT line{};
    // The rectangle can only be asked for once a line exists, hence the Add before it. In a
    // multi-column list an item is as wide as its column, which shows that the width of 40
    // arrived.
    ASSERT_NE(::SendMessageA(columns.Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line)), LB_ERR);
    EXPECT_EQ(line.right - line.left, 40);
}

TEST_F(KitControls, ComboBoxTakesLinesAndASelection) {
    const kit::ComboBox combo(Dialog(), kCombo);
    ASSERT_NE(combo.Handle(), nullptr);
    EXPECT_EQ(combo.Selection(), -1);
    EXPECT_EQ(combo.Add("None"), 0);
    EXPECT_EQ(combo.Add(LongLine()), 1);
    EXPECT_EQ(combo.Count(), 2);
    combo.Select(1);
    EXPECT_EQ(combo.Selection(), 1);
    EXPECT_EQ(combo.Text(1), LongLine());
    EXPECT_EQ(combo.Text(2), "");
    combo.Clear();
    EXPECT_EQ(combo.Count(), 0);
    EXPECT_EQ(combo.Selection(), -1);
}

void Type(HWND edit, const std::string& keys) {
    // The message is sent, not posted, so each key is handled before the next and no message loop
    // is needed. The cast through unsigned char keeps a byte above 0x7F from being sign-extended
    // into a huge WPARAM.
    for (char c : keys) ::SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
}

TEST_F(KitControls, EditLimitsTypingSelectsAllAndUndoes) {
    const kit::Edit edit(Dialog(), kEdit);
    edit.LimitText(5);
    Type(edit.Handle(), "abcdefgh");
    EXPECT_EQ(kit::WindowText(edit.Handle()), "abcde");  // typing stops at the limit
    ::SetWindowTextA(edit.Handle(), "set by the program");
    // The limit of 5 binds typing only: these 18 characters, set by the program, go in whole.
    EXPECT_EQ(kit::WindowText(edit.Handle()), "set by the program");

    ::SetWindowTextA(edit.Handle(), "old");
    edit.SelectAll();
    Type(edit.Handle(), "new");
    EXPECT_EQ(kit::WindowText(edit.Handle()), "new");  // the whole text was replaced
    // One Undo takes back all three typed letters and the replacement they began, not just the
    // last letter.
    edit.Undo();
    EXPECT_EQ(kit::WindowText(edit.Handle()), "old");
}

TEST_F(KitControls, EditReadsALineCutToACountOfCharacters) {
    const kit::Edit edit(Dialog(), kEdit);
    ::SetWindowTextA(edit.Handle(), "Shopping\r\nmilk and bread\r\n");
    struct Case {
        int line;
        std::size_t characters;
        std::string read;
    };
    const Case cases[] = {
        {0, 99, "Shopping"}, {1, 99, "milk and bread"}, {1, 4, "milk"}, {1, 1, "m"},
        {0, 0, ""},          {5, 99, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit.Line(c.line, c.characters), c.read) << "line " << c.line << ", " << c.characters;

    if (!Utf8CodePage()) GTEST_SKIP() << "the rest needs the manifest's UTF-8 code page";
    ::SetWindowTextW(edit.Handle(), L"\u0416\u0438\u0437\u043D\u044C");  // five letters, two bytes each
    // A cut that counted bytes would return only the first letter here, since two bytes are one
    // Cyrillic letter in UTF-8.
    EXPECT_EQ(edit.Line(0, 2), "\xD0\x96\xD0\xB8");                    // two whole characters
}

TEST_F(KitControls, CheckBoxSaysWhetherItIsChecked) {
    const kit::CheckBox box(Dialog(), kCheck);
    EXPECT_FALSE(box.Checked());
    box.SetChecked(true);
    EXPECT_TRUE(box.Checked());
    // Asks the control directly, so the view is not merely confirmed by its own reading.
    EXPECT_EQ(::SendMessageA(box.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    box.SetChecked(false);
    EXPECT_FALSE(box.Checked());
    ::SendMessageA(box.Handle(), BM_SETCHECK, BST_INDETERMINATE, 0);
    // BST_INDETERMINATE is 2, so a test for any nonzero state would wrongly report a check here.
    EXPECT_FALSE(box.Checked());  // only a plain check counts
}

TEST_F(KitControls, ViewsFindTheirControlByIdAndAViewOfNoWindowIsHarmless) {
    // This view is a temporary and is gone by the next statement. The line stays because it lives
    // in the control, so a second view made from the window handle finds it.
    kit::ListBox(Dialog(), kList).Add("by id");
    EXPECT_EQ(kit::ListBox(::GetDlgItem(Dialog(), kList)).Text(0), "by id");

    const kit::ListBox noList(Dialog(), 99);
    EXPECT_EQ(noList.Handle(), nullptr);
    // Failure has to be -1, as 0 is the index of a first line added successfully.
    EXPECT_EQ(noList.Add("x"), -1);
    EXPECT_EQ(noList.Count(), 0);
    EXPECT_EQ(noList.Selection(), -1);
    EXPECT_EQ(noList.Text(0), "");
    const kit::ComboBox noCombo(nullptr);
    EXPECT_EQ(noCombo.Count(), 0);
    EXPECT_EQ(noCombo.Selection(), -1);
    EXPECT_EQ(kit::Edit(nullptr).Line(0, 10), "");
    EXPECT_FALSE(kit::CheckBox(nullptr).Checked());
}

}  // namespace
