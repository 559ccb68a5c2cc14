// Note windows in this process: how a note is made, its menu and keys, titles, fonts, text files,
// the commands on every note, the information dialog, and the notes file through real windows.
#include <windows.h>

#include <dlgs.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "kit/Dialog.h"
#include "kit/FrameWindow.h"
#include "notes/NoteBook.h"
#include "notes/NoteInfoDialog.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "notes/NotesFile.h"
#include "resource.h"
#include "shell/HelpRouter.h"
#include "support/WineSupport.h"

namespace {

using notes::NoteWindow;

LOGFONTA Font(int height, const char* face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfPitchAndFamily = 0x12;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return lf;
}

std::string Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return notes::DefaultNoteTitle(now.wYear, now.wMonth, now.wDay);
}

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct FindCaption {
    std::string caption;
    HWND found = nullptr;
};

BOOL CALLBACK MatchCaption(HWND w, LPARAM p) {
    auto* f = reinterpret_cast<FindCaption*>(p);
    char text[256] = {};
    ::GetWindowTextA(w, text, sizeof text);
    if (::IsWindowVisible(w) && f->caption == text) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

// A visible window of this thread with this caption, or null.
HWND FindOwnWindow(const std::string& caption) {
    FindCaption f{caption};
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchCaption, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

// Answers the next system dialog with this caption (a file or font dialog, which run their own
// loop) from a timer of this thread; `answer` gets the dialog once it is on screen.
class SystemDialogAnswer {
public:
    SystemDialogAnswer(std::string caption, std::function<void(HWND)> answer) {
        Current() = this;
        caption_ = std::move(caption);
        answer_ = std::move(answer);
        timer_ = ::SetTimer(nullptr, 0, 50, &SystemDialogAnswer::Tick);
    }
    ~SystemDialogAnswer() {
        ::KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    bool Answered() const { return answered_; }

private:
    static SystemDialogAnswer*& Current() {
        static SystemDialogAnswer* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        SystemDialogAnswer* self = Current();
        if (!self || self->answered_) return;
        HWND dialog = FindOwnWindow(self->caption_);
        if (!dialog) return;
        self->answered_ = true;
        self->answer_(dialog);
    }
    std::string caption_;
    std::function<void(HWND)> answer_;
    UINT_PTR timer_ = 0;
    bool answered_ = false;
};

void PressCancel(HWND dialog) { ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); }

// Types a path into a file dialog's name field and presses OK.
std::function<void(HWND)> ChooseFile(const std::string& path) {
    return [path](HWND dialog) {
        HWND name = ::GetDlgItem(dialog, edt1);
        if (!name) name = ::GetDlgItem(dialog, cmb13);
        ::SetWindowTextA(name, path.c_str());
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

class Notes : public ::testing::Test {
protected:
    void SetUp() override {
        book.SetWindowClass(
            kit::RegisterWindowClass({"KovNote", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr, nullptr, nullptr}));
        ASSERT_FALSE(book.WindowClass().empty());
        book.SetDefaultFont(Font(18, "Times New Roman"));
        // Shown: a hidden window keeps no area to repaint.
        owner = ::CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPED | WS_VISIBLE, 900, 700, 50, 50, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        winetest::PumpFor(20);
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "kovnotes_test\\";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        ::DeleteFileA((folder + notes::kNotesFileName).c_str());
        settings.notesPath = folder;
    }
    void TearDown() override {
        book.CloseWindows();
        ::DestroyWindow(owner);
    }

    bool OwnerInvalid() const {
        RECT r{};
        return ::GetUpdateRect(owner, &r, FALSE) != FALSE;
    }
    std::string File(const std::string& name) const { return folder + name; }

    app::Settings settings{32, 32};
    shell::HelpRouter help{"", nullptr};
    notes::NoteBook book{settings, help};
    HWND owner = nullptr;
    std::string folder;
};

TEST_F(Notes, NewNoteIsMadeAsDescribed) {
    ::ValidateRect(owner, nullptr);
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    const HWND hwnd = note->Handle();
    EXPECT_EQ(note->Text(), Today());
    EXPECT_EQ(note->Title(), Today());
    const RECT r = WindowRect(hwnd);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 300);
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    EXPECT_EQ(::GetParent(hwnd), nullptr);
    const LONG style = ::GetWindowLongA(hwnd, GWL_STYLE);
    for (LONG bit : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
        EXPECT_EQ(style & bit, bit);
    EXPECT_EQ(::GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

    const HWND edit = ::GetDlgItem(hwnd, IDC_NOTE_EDIT);
    ASSERT_EQ(edit, note->EditField());
    const LONG editStyle = ::GetWindowLongA(edit, GWL_STYLE);
    for (LONG bit : {WS_CHILD, WS_VISIBLE, WS_VSCROLL, ES_MULTILINE, ES_AUTOVSCROLL, ES_WANTRETURN})
        EXPECT_EQ(editStyle & bit, bit) << std::hex << bit;
    for (LONG bit : {WS_HSCROLL, ES_AUTOHSCROLL, WS_BORDER}) EXPECT_EQ(editStyle & bit, 0) << std::hex << bit;
    RECT client{}, editRect = WindowRect(edit);
    ::GetClientRect(hwnd, &client);
    ::MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&editRect), 2);
    EXPECT_EQ(editRect.left, 0);
    EXPECT_EQ(editRect.top, 0);
    EXPECT_EQ(editRect.right, client.right);
    EXPECT_EQ(editRect.bottom, client.bottom);
    EXPECT_EQ(::GetFocus(), edit);

    // The font of the edit field is made from the default description.
    LOGFONTA used{};
    ASSERT_TRUE(::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(edit, WM_GETFONT, 0, 0)), sizeof used, &used));
    EXPECT_EQ(used.lfHeight, 18);
    EXPECT_STREQ(used.lfFaceName, "Times New Roman");
    EXPECT_NE(note->FontObject(), book.DefaultFontObject());  // the note's own object

    EXPECT_EQ(book.Count(), 1);
    EXPECT_TRUE(OwnerInvalid());  // the notes tool redraws its count

    // A second note of the same day has the same title, and both are in the list in order.
    NoteWindow* second = book.NewNote(owner);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text(), note->Text());
    ASSERT_EQ(book.Count(), 2);
    EXPECT_EQ(book.Notes()[0].get(), note);
    EXPECT_EQ(book.Notes()[1].get(), second);
}

TEST_F(Notes, MenuHasEveryCommandWithItsText) {
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    HMENU menu = ::GetMenu(note->Handle());
    ASSERT_NE(menu, nullptr);
    struct Item {
        int popup;
        UINT id;
        const char* text;
    };
    const Item items[] = {
        {0, IDM_NOTE_OPEN, "&Open...\tCtrl+O"},        {0, IDM_NOTE_SAVE, "&Save\tCtrl+S"},
        {0, IDM_NOTE_SAVE_AS, "Save &As...\tCtrl+Shift+S"}, {0, IDM_NOTE_EXIT, "E&xit This Note\tCtrl+Q"},
        {1, IDM_NOTE_UNDO, "&Undo\tCtrl+Z"},           {1, IDM_NOTE_COPY, "&Copy\tCtrl+C"},
        {1, IDM_NOTE_CUT, "Cu&t\tCtrl+X"},             {1, IDM_NOTE_PASTE, "&Paste\tCtrl+V"},
        {2, IDM_NOTE_SET_TITLE, "Set Note &Title\tCtrl+E"}, {2, IDM_NOTE_FONTS, "&Fonts\tCtrl+T"},
        {2, IDM_NOTE_INFO, "&Info..."},                {2, IDM_NOTE_ARRANGE_ALL, "&Arrange All\tCtrl+A"},
        {2, IDM_NOTE_MINIMIZE_ALL, "&Minimize All\tCtrl+Down"}, {2, IDM_NOTE_RESTORE_ALL, "&Restore All\tCtrl+Up"},
        {2, IDM_NOTE_CLOSE_ALL, "&Close All\tCtrl+K"},
    };
    const char* popups[] = {"&File", "&Edit", "&Options"};
    ASSERT_EQ(::GetMenuItemCount(menu), 3);
    for (int i = 0; i < 3; ++i) {
        char text[64] = {};
        ::GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, popups[i]);
    }
    int position[3] = {};
    for (const Item& item : items) {
        HMENU popup = ::GetSubMenu(menu, item.popup);
        const int at = position[item.popup]++;
        EXPECT_EQ(::GetMenuItemID(popup, at), item.id) << item.text;
        char text[64] = {};
        ::GetMenuStringA(popup, static_cast<UINT>(at), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, item.text);
    }
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(menu, 0)), 4);
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(menu, 1)), 4);
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(menu, 2)), 7);
}

// The keys go through the loop's translation, as typed keys do.
TEST_F(Notes, KeysOfTheNoteReachTheirCommands) {
    NoteWindow* first = book.NewNote(owner);
    NoteWindow* second = book.NewNote(owner);
    ASSERT_TRUE(first && second);
    ::MoveWindow(first->Handle(), 400, 300, 250, 150, TRUE);
    auto press = [&](HWND target, std::vector<WORD> keys) {
        for (WORD k : keys) ::PostMessageA(target, WM_KEYDOWN, k, 0);
        winetest::PumpFor(50);
    };
    // Ctrl held: the loop reads the key state of the thread.
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_CONTROL] = 0x80;
    ::SetKeyboardState(state);
    press(second->EditField(), {'A'});
    EXPECT_EQ(WindowRect(first->Handle()).left, 0);
    EXPECT_EQ(WindowRect(second->Handle()).left, 30);
    press(first->EditField(), {VK_DOWN});
    EXPECT_TRUE(::IsIconic(first->Handle()) && ::IsIconic(second->Handle()));
    // A minimized window gets no commands from its keys: one note is restored by hand first.
    ::ShowWindow(first->Handle(), SW_RESTORE);
    press(first->EditField(), {VK_UP});
    EXPECT_FALSE(::IsIconic(first->Handle()) || ::IsIconic(second->Handle()));
    press(second->EditField(), {'Q'});
    state[VK_CONTROL] = 0;
    ::SetKeyboardState(state);
    ASSERT_TRUE(winetest::PumpUntil([&] { return book.Count() == 1; }));
    EXPECT_EQ(book.Notes()[0].get(), first);
}

TEST_F(Notes, SetNoteTitleAsksOrTakesTheFirstLine) {
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    std::vector<std::string> asked;
    kit::SetModalScript([&](kit::Dialog& d) {
        asked.push_back(d.Text() + "|" + d.ItemText(IDC_PROMPT_TEXT));
        d.SetItemText(IDC_PROMPT_TEXT, "Groceries");
        winetest::Click(d.Handle(), asked.size() == 1 ? IDOK : IDCANCEL);
    });
    note->SetNoteTitle();
    EXPECT_EQ(note->Title(), "Groceries");
    EXPECT_EQ(note->Text(), "Groceries");
    note->SetNoteTitle();  // cancelled: the old title stays
    EXPECT_EQ(note->Title(), "Groceries");
    EXPECT_EQ(asked, (std::vector<std::string>{"Enter Note's Title|" + Today(), "Enter Note's Title|Groceries"}));
    kit::SetModalScript(nullptr);

    settings.noteFirstLine = true;
    note->SetNoteText(std::string(150, 'w') + "\r\nsecond line");
    note->SetNoteTitle();
    // A wrapped first line gives the part on the first row, and never more than 99 characters.
    EXPECT_FALSE(note->Title().empty());
    EXPECT_LE(note->Title().size(), 99u);
    EXPECT_EQ(note->Title(), std::string(note->Title().size(), 'w'));
    note->SetNoteText("Call the plumber\r\nat nine");
    note->SetNoteTitle();
    EXPECT_EQ(note->Title(), "Call the plumber");
    EXPECT_EQ(note->Text(), "Call the plumber");
    note->SetNoteText("\r\nbody");
    note->SetNoteTitle();
    EXPECT_EQ(note->Title(), "");
    EXPECT_EQ(note->Text(), "");
}

TEST_F(Notes, FontDialogChosenOrCancelledMakesTheFontAnew) {
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    const HFONT before = note->FontObject();
    {
        SystemDialogAnswer cancel("Font", PressCancel);
        note->ChooseNoteFont();
        EXPECT_TRUE(cancel.Answered());
    }
    EXPECT_NE(note->FontObject(), before);
    EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(note->EditField(), WM_GETFONT, 0, 0)), note->FontObject());
    EXPECT_EQ(note->FontDescription().lfHeight, 18);
    EXPECT_STREQ(note->FontDescription().lfFaceName, "Times New Roman");
    EXPECT_EQ(::GetObjectType(before), 0u);  // the old one is deleted, not leaked

    // The default note font: open notes keep theirs, the setting follows.
    {
        SystemDialogAnswer cancel("Font", PressCancel);
        book.ChooseDefaultFont(owner);
        EXPECT_TRUE(cancel.Answered());
    }
    EXPECT_EQ(settings.notesFont.face, "Times New Roman");
    EXPECT_EQ(settings.notesFont.height, 18);
}

TEST_F(Notes, ArrangeAllCascadesFromTheCornerKeepingSizesAndRestoring) {
    std::vector<NoteWindow*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(book.NewNote(owner));
        ASSERT_NE(five.back(), nullptr);
        ::MoveWindow(five.back()->Handle(), 300 + 17 * i, 200 + 11 * i, 150 + 10 * i, 120 + 5 * i, TRUE);
    }
    ::ShowWindow(five[2]->Handle(), SW_MINIMIZE);
    book.ArrangeAll();
    for (int i = 0; i < 5; ++i) {
        const RECT r = WindowRect(five[static_cast<std::size_t>(i)]->Handle());
        EXPECT_EQ(r.left, 30 * i);
        EXPECT_EQ(r.top, 30 * i);
        EXPECT_EQ(r.right - r.left, 150 + 10 * i);
        EXPECT_EQ(r.bottom - r.top, 120 + 5 * i);
        EXPECT_FALSE(::IsIconic(five[static_cast<std::size_t>(i)]->Handle()));
    }
    // The last one lies on top: no note above it in the z-order.
    HWND above = ::GetWindow(five[4]->Handle(), GW_HWNDPREV);
    while (above && ::GetWindow(above, GW_OWNER) == nullptr && !five.empty()) {
        for (NoteWindow* n : five) EXPECT_NE(above, n->Handle());
        above = ::GetWindow(above, GW_HWNDPREV);
    }

    book.MinimizeAll();
    for (NoteWindow* n : five) EXPECT_TRUE(::IsIconic(n->Handle()));
    book.RestoreAll();
    for (NoteWindow* n : five) EXPECT_TRUE(::IsWindowVisible(n->Handle()) && !::IsIconic(n->Handle()));
    book.CloseAll();
    EXPECT_EQ(book.Count(), 5);  // posted: they go as the messages arrive
    ASSERT_TRUE(winetest::PumpUntil([&] { return book.Count() == 0; }));
}

TEST_F(Notes, ClosingANoteRepaintsItsOwnerAndLeavesTheList) {
    NoteWindow* a = book.NewNote(owner);
    NoteWindow* b = book.NewNote(owner);
    ASSERT_TRUE(a && b);
    const HWND gone = a->Handle();
    ::ValidateRect(owner, nullptr);
    ::SendMessageA(gone, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(gone));
    ASSERT_EQ(book.Count(), 1);
    EXPECT_EQ(book.Notes()[0].get(), b);
    EXPECT_TRUE(OwnerInvalid());
}

TEST_F(Notes, InformationDialogCountsAndActsOnAllNotes) {
    NoteWindow* a = book.NewNote(owner);
    NoteWindow* b = book.NewNote(owner);
    ASSERT_TRUE(a && b);
    ::MoveWindow(a->Handle(), 500, 400, 200, 200, TRUE);
    // Clicked while the dialog is on screen, so "stays open" can be seen.
    struct Seen {
        std::string count;
        bool openAfterArrange = false, openAfterRestore = false;
        int helpContext = 0;
    } seen;
    help.SetContext(HELP_FIRST_STEPS);  // whatever was there before the dialog
    INT_PTR result = 0;
    {
        SystemDialogAnswer answer("Note Information", [&](HWND d) {
            seen.count = kit::WindowText(::GetDlgItem(d, IDC_NOTE_COUNT));
            seen.helpContext = help.Context();
            winetest::Click(d, IDC_NOTE_ARRANGE_ALL);
            seen.openAfterArrange = ::IsWindowVisible(d) != FALSE;
            winetest::Click(d, IDC_NOTE_RESTORE_ALL);
            seen.openAfterRestore = ::IsWindowVisible(d) != FALSE;
            winetest::Click(d, IDC_NOTE_MINIMIZE_ALL);
        });
        ::SendMessageA(b->Handle(), WM_COMMAND, IDM_NOTE_INFO, 0);
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_EQ(seen.count, "2");
    EXPECT_TRUE(seen.openAfterArrange);
    EXPECT_TRUE(seen.openAfterRestore);
    EXPECT_EQ(WindowRect(a->Handle()).left, 0);
    EXPECT_TRUE(::IsIconic(a->Handle()) && ::IsIconic(b->Handle()));
    EXPECT_EQ(seen.helpContext, HELP_START_PAGE);
    EXPECT_EQ(help.Context(), HELP_FIRST_STEPS);

    // Minimize All ends the dialog with 1; Close All leaves it open and the notes go.
    kit::SetModalScript([&](kit::Dialog& d) {
        if (d.Text() == "Note Information") winetest::Click(d.Handle(), IDC_NOTE_MINIMIZE_ALL);
    });
    notes::NoteInfoDialog dialog(book);
    result = dialog.DoModal(owner);
    EXPECT_EQ(result, 1);
    kit::SetModalScript(nullptr);
    bool openAfterCloseAll = false;
    {
        SystemDialogAnswer answer("Note Information", [&](HWND d) {
            winetest::Click(d, IDC_NOTE_CLOSE_ALL);
            openAfterCloseAll = ::IsWindowVisible(d) != FALSE;
            ::PostMessageA(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        book.ShowInformation(owner);
        ASSERT_TRUE(answer.Answered());
    }
    EXPECT_TRUE(openAfterCloseAll);
    ASSERT_TRUE(winetest::PumpUntil([&] { return book.Count() == 0; }));
}

TEST_F(Notes, SaveAsWritesTheTextAndPutsThePathInTheCaption) {
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    const std::string text = "first line\r\nsecond line";
    note->SetNoteText(text);
    const std::string path = File("saved note.txt");
    ::DeleteFileA(path.c_str());

    {  // Save on a new note asks for a name; Cancel changes nothing.
        SystemDialogAnswer cancel("Save Note", PressCancel);
        note->Save();
        EXPECT_TRUE(cancel.Answered());
    }
    EXPECT_EQ(note->FileName(), "");
    EXPECT_EQ(note->Text(), Today());

    {
        SystemDialogAnswer choose("Save Note", ChooseFile(path));
        note->Save();
        EXPECT_TRUE(choose.Answered());
    }
    EXPECT_EQ(note->FileName(), path);
    EXPECT_EQ(note->Text(), path);
    EXPECT_EQ(note->Title(), Today());  // the title is not the caption
    EXPECT_EQ(ReadWholeFile(path), text);

    // Save again goes to the same file without asking, replacing it whole.
    note->SetNoteText("short");
    note->Save();
    EXPECT_EQ(ReadWholeFile(path), "short");
    ::DeleteFileA(path.c_str());
}

TEST_F(Notes, TextFileThatCannotBeWrittenIsSaidAndTheOldFileStays) {
    winetest::MessageBoxes boxes;
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    note->SetNoteText("new text");
    // A read-only file cannot be replaced: its old bytes stay.
    const std::string locked = File("locked.txt");
    ::SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    WriteWholeFile(locked, "old bytes");
    ::SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        SystemDialogAnswer choose("Save Note", ChooseFile(locked));
        note->SaveAs();
        ASSERT_TRUE(choose.Answered());
    }
    EXPECT_EQ(note->FileName(), locked);
    EXPECT_EQ(note->Text(), locked);  // the caption takes the name in both cases
    EXPECT_EQ(ReadWholeFile(locked), "old bytes");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Error saving the note.  Bad file name or disk error.");
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Notes");
    EXPECT_EQ(boxes.Calls()[0].owner, note->Handle());
    EXPECT_EQ(note->NoteText(), "new text");
    // No temporary file is left beside it.
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "*.tmp").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
    if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
    ::SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(locked.c_str());
}

TEST_F(Notes, OpenReadsAtMost65000BytesUpToTheFirstZero) {
    winetest::MessageBoxes boxes;
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    const std::string big = File("big.txt"), zero = File("zero.txt");
    std::string lines;
    while (lines.size() < 70000) lines += "a line of a long text file that goes on and on\r\n";
    WriteWholeFile(big, lines);
    WriteWholeFile(zero, std::string("before\0after", 12));
    {
        SystemDialogAnswer choose("Select A File To Open", ChooseFile(big));
        note->Open();
        ASSERT_TRUE(choose.Answered());
    }
    EXPECT_EQ(note->FileName(), big);
    EXPECT_EQ(note->Text(), big);
    EXPECT_EQ(kit::WindowText(note->EditField()), lines.substr(0, 65000));
    {
        SystemDialogAnswer choose("Select A File To Open", ChooseFile(zero));
        note->Open();
    }
    EXPECT_EQ(note->NoteText(), "before");
    {  // Cancel keeps the file name and the text.
        SystemDialogAnswer cancel("Select A File To Open", PressCancel);
        note->Open();
    }
    EXPECT_EQ(note->FileName(), zero);
    EXPECT_EQ(note->NoteText(), "before");
    // Each file shown only in part was said so at its open.
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, "Only the first part of " + big +
                                         " is shown: the file holds more than a note can. Save asks for another "
                                         "file, so that this one is never cut.");
    EXPECT_NE(boxes.Calls()[1].text.find(zero), std::string::npos);
    ::DeleteFileA(big.c_str());
    ::DeleteFileA(zero.c_str());
}

// A note that shows only the first part of its file never writes that part over the file: Save asks
// for another name, and the same name is refused.
TEST_F(Notes, NoteOfPartOfAFileIsNeverSavedOverThatFile) {
    winetest::MessageBoxes boxes;
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    const std::string big = File("big.txt"), copy = File("first part.txt");
    ::DeleteFileA(copy.c_str());
    std::string lines;
    while (lines.size() < 70000) lines += "a line of a long text file that goes on and on\r\n";
    WriteWholeFile(big, lines);
    {
        SystemDialogAnswer choose("Select A File To Open", ChooseFile(big));
        note->Open();
    }
    ASSERT_EQ(note->FileName(), big);
    ASSERT_EQ(boxes.Calls().size(), 1u);  // said at the open
    {  // Ctrl+S asks for a name; the file itself is refused.
        SystemDialogAnswer sameFile("Save Note", ChooseFile(big));
        ::SendMessageA(note->Handle(), WM_COMMAND, MAKEWPARAM(IDM_NOTE_SAVE, 0), 0);
        ASSERT_TRUE(sameFile.Answered());
    }
    EXPECT_EQ(ReadWholeFile(big), lines);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "The note holds only the first part of " + big +
                                         ", so it is not saved over that file: the rest would be lost. Choose "
                                         "another name.");
    {
        SystemDialogAnswer other("Save Note", ChooseFile(copy));
        note->Save();
        ASSERT_TRUE(other.Answered());
    }
    EXPECT_EQ(note->FileName(), copy);
    EXPECT_EQ(ReadWholeFile(copy), lines.substr(0, notes::kMaxNoteText));
    // The note is now that file's whole text: Save goes there without asking.
    note->SetNoteText("short");
    note->Save();
    EXPECT_EQ(ReadWholeFile(copy), "short");
    EXPECT_EQ(ReadWholeFile(big), lines);
    ::DeleteFileA(big.c_str());
    ::DeleteFileA(copy.c_str());
}

TEST_F(Notes, NotesFileBringsBackTextTitleFontPlaceAndMinimizedState) {
    NoteWindow* a = book.NewNote(owner);
    ASSERT_NE(a, nullptr);
    book.SetDefaultFont(Font(-30, "Courier New"));
    NoteWindow* b = book.NewNote(owner);
    ASSERT_NE(b, nullptr);
    a->SetNoteText("buy milk\r\nand bread");
    b->SetNoteText("abc");
    ::MoveWindow(a->Handle(), 40, 50, 220, 180, TRUE);
    ::MoveWindow(b->Handle(), 300, 320, 200, 300, TRUE);
    ::ShowWindow(b->Handle(), SW_MINIMIZE);
    {  // saved under a file name: the caption is the path, the notes file keeps the title
        SystemDialogAnswer choose("Save Note", ChooseFile(File("a.txt")));
        a->SaveAs();
    }
    ASSERT_EQ(a->Text(), File("a.txt"));
    ASSERT_TRUE(book.Save());

    const std::string bytes = ReadWholeFile(book.NotesFilePath());
    ASSERT_EQ(bytes.size(), 8 + notes::RecordSize(19) + notes::RecordSize(3));
    book.CloseWindows();
    ASSERT_EQ(book.Count(), 0);

    book.SetDefaultFont(Font(12, "Arial"));  // restored notes keep their stored fonts
    ASSERT_EQ(book.Load(owner), 0);
    ASSERT_EQ(book.Count(), 2);
    NoteWindow* ra = book.Notes()[0].get();
    NoteWindow* rb = book.Notes()[1].get();
    EXPECT_EQ(ra->NoteText(), "buy milk\r\nand bread");
    EXPECT_EQ(ra->Title(), Today());
    EXPECT_EQ(ra->Text(), Today());
    EXPECT_EQ(ra->FileName(), "");
    EXPECT_FALSE(::IsIconic(ra->Handle()));
    const RECT r = WindowRect(ra->Handle());
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 260);
    EXPECT_EQ(r.bottom, 230);
    EXPECT_STREQ(ra->FontDescription().lfFaceName, "Times New Roman");
    EXPECT_EQ(rb->NoteText(), "abc");
    EXPECT_TRUE(::IsIconic(rb->Handle()));
    EXPECT_STREQ(rb->FontDescription().lfFaceName, "Courier New");
    EXPECT_EQ(rb->FontDescription().lfHeight, -30);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(rb->Handle(), &placement);
    EXPECT_EQ(placement.rcNormalPosition.left, 300);
    EXPECT_EQ(placement.rcNormalPosition.top, 320);

    // Saved again unchanged, the file is the same bytes.
    ASSERT_TRUE(book.Save());
    EXPECT_EQ(ReadWholeFile(book.NotesFilePath()), bytes);

    // Every note closed: a file of 8 bytes.
    book.CloseWindows();
    ASSERT_TRUE(book.Save());
    EXPECT_EQ(ReadWholeFile(book.NotesFilePath()).size(), 8u);
    ::DeleteFileA(File("a.txt").c_str());
}

TEST_F(Notes, MissingFileRestoresNothing) {
    EXPECT_EQ(book.Load(owner), -1);
    EXPECT_EQ(book.Count(), 0);
}

TEST_F(Notes, UnwritableDataFolderIsSaidOnceWithItsNameAndNothingIsLost) {
    winetest::MessageBoxes boxes;
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    note->SetNoteText("keep me");
    for (const std::string& bad : {folder + "missing\\", std::string("Q:\\nowhere\\")}) {
        settings.notesPath = bad;
        EXPECT_FALSE(book.Save());
    }
    ASSERT_EQ(boxes.Calls().size(), 2u);  // one message per save, not one per note or write
    EXPECT_NE(boxes.Calls()[0].text.find(folder + "missing\\"), std::string::npos);
    EXPECT_NE(boxes.Calls()[1].text.find("Q:\\nowhere\\"), std::string::npos);
    for (const auto& call : boxes.Calls()) {
        EXPECT_EQ(call.text.rfind("Error saving the note.  Bad file name or disk error.", 0), 0u);
        EXPECT_EQ(call.caption, "KovDOK");
    }
    ASSERT_EQ(book.Count(), 1);
    EXPECT_EQ(note->NoteText(), "keep me");

    // With no note open there is nothing to lose in a folder that is not there: nothing is said.
    book.CloseWindows();
    settings.notesPath = folder + "missing\\";
    EXPECT_FALSE(book.Save());
    EXPECT_EQ(boxes.Calls().size(), 2u);
    note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    note->SetNoteText("keep me");

    // Back to a good folder, the same notes are saved.
    settings.notesPath = folder;
    EXPECT_TRUE(book.Save());
    const std::string bytes = ReadWholeFile(book.NotesFilePath());
    const auto back = notes::ReadNotesFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, "keep me");
}

// A notes file read only in part is kept beside it before the next save replaces it, never over
// an earlier copy, and one message says how many notes were read and where the copy is.
TEST_F(Notes, DamagedFileIsKeptBesideItBeforeTheFirstSave) {
    const auto bytesOf = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
    const std::string whole = bytesOf(notes::WriteNotesFile(
        {notes::NoteRecord{{10, 10, 200, 200}, {}, "one", false, "A"}, notes::NoteRecord{{20, 20, 200, 200}, {}, "two", false, "B"}}));
    std::string cut = whole;
    cut[4] = 3;                 // says three notes; the third is not there
    cut += std::string(40, 'g');  // and the start of one
    std::string minusFive = whole;
    minusFive[4] = static_cast<char>(-5);
    minusFive[5] = minusFive[6] = minusFive[7] = static_cast<char>(0xFF);
    const std::string copy1 = folder + "KOV_DOK-DAMAGED-1.NOT", copy2 = folder + "KOV_DOK-DAMAGED-2.NOT";
    ::DeleteFileA(copy1.c_str());
    ::DeleteFileA(copy2.c_str());

    struct Case {
        const std::string& file;
        int read;
        const std::string& copy;
    };
    for (const Case& c : {Case{cut, 2, copy1}, Case{minusFive, 0, copy2}}) {
        winetest::MessageBoxes boxes;
        WriteWholeFile(book.NotesFilePath(), c.file);
        ASSERT_EQ(book.Load(owner), 0);
        EXPECT_EQ(book.Count(), c.read);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "The notes file " + book.NotesFilePath() + " is damaged. " +
                                             std::to_string(c.read) + (c.read == 1 ? " note was" : " notes were") +
                                             " read from it.\n\nThe file as it was is kept as " + c.copy + ".");
        EXPECT_EQ(ReadWholeFile(c.copy), c.file);
        ASSERT_TRUE(book.Save());
        EXPECT_EQ(ReadWholeFile(c.copy), c.file);  // the save replaced the notes file only
        EXPECT_EQ(boxes.Calls().size(), 1u);
        book.CloseWindows();
    }
    EXPECT_EQ(ReadWholeFile(copy1), cut);  // the first copy was not overwritten by the second

    // A whole file is no damage: nothing is said, nothing copied.
    winetest::MessageBoxes boxes;
    WriteWholeFile(book.NotesFilePath(), whole);
    ASSERT_EQ(book.Load(owner), 0);
    EXPECT_EQ(book.Count(), 2);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(::GetFileAttributesA((folder + "KOV_DOK-DAMAGED-3.NOT").c_str()), INVALID_FILE_ATTRIBUTES);
    ::DeleteFileA(copy1.c_str());
    ::DeleteFileA(copy2.c_str());
}

// The bar reads the notes file before it shows and makes the notes' windows after, a few per tick:
// until then the notes count and a save writes them as read; they come up in their stored order,
// place and state without taking the activation from the bar and below it when it is top-most (its
// turning top-most before the show makes none of them early); a new note goes after them.
TEST_F(Notes, NotesReadBeforeTheShowComeUpLaterInOrderAndStateWithoutTakingTheActivation) {
    std::vector<notes::NoteRecord> stored;
    for (int n = 0; n < 5; ++n)
        stored.push_back(notes::NoteRecord{{20 + 30 * n, 40 + 20 * n, 220 + 30 * n, 200 + 20 * n}, {},
                                           "text " + std::to_string(n), n == 2, "Note " + std::to_string(n)});
    const std::vector<std::uint8_t> file = notes::WriteNotesFile(stored);
    const std::string whole(file.begin(), file.end());
    WriteWholeFile(book.NotesFilePath(), whole);
    ::SetActiveWindow(owner);
    ASSERT_EQ(::GetActiveWindow(), owner);
    ::SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    ASSERT_EQ(book.Read(owner), 0);
    book.KeepBelowTopMost();
    EXPECT_TRUE(book.Restoring());
    EXPECT_EQ(book.Count(), 5);
    EXPECT_EQ(FindOwnWindow("Note 0"), nullptr);
    ::DeleteFileA(book.NotesFilePath().c_str());
    ASSERT_TRUE(book.Save());  // before any window: nothing is lost
    EXPECT_EQ(ReadWholeFile(book.NotesFilePath()), whole);

    book.RestoreLater();
    ASSERT_TRUE(winetest::PumpUntil([&] { return !book.Restoring(); }));
    EXPECT_EQ(::GetActiveWindow(), owner);
    ASSERT_EQ(book.Notes().size(), 5u);
    for (std::size_t n = 0; n < 5; ++n) {
        const NoteWindow& note = *book.Notes()[n];
        EXPECT_EQ(note.Title(), stored[n].title);
        EXPECT_EQ(note.NoteText(), stored[n].text);
        EXPECT_TRUE(::IsWindowVisible(note.Handle()));
        EXPECT_EQ(::IsIconic(note.Handle()) != 0, stored[n].minimized) << n;
        EXPECT_EQ(::GetWindowLongA(note.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << n;
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(::GetWindowPlacement(note.Handle(), &placement));
        const RECT& r = placement.rcNormalPosition;
        EXPECT_EQ((notes::NoteRect{r.left, r.top, r.right, r.bottom}), stored[n].normal) << n;
    }
    ASSERT_TRUE(book.Save());
    EXPECT_EQ(ReadWholeFile(book.NotesFilePath()), whole);

    // A note made while the stored ones wait comes after them, as the next save writes it.
    book.CloseWindows();
    EXPECT_EQ(book.Count(), 0);
    ASSERT_EQ(book.Read(owner), 0);
    book.RestoreLater();
    NoteWindow* made = book.NewNote(owner);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(book.Restoring());
    ASSERT_EQ(book.Notes().size(), 6u);
    EXPECT_EQ(book.Notes()[0]->Title(), "Note 0");
    EXPECT_EQ(book.Notes()[5].get(), made);
}

// Files that saves ended part-way left in the data folder go at the start: only those named as a
// save's new file and older than the running program.
TEST_F(Notes, LeftoversOfSavesEndedPartWayAreRemovedAtTheStart) {
    const auto put = [&](const std::string& name, bool old) {
        WriteWholeFile(File(name), "left behind");
        if (!old) return;
        HANDLE file = ::CreateFileA(File(name).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SYSTEMTIME st{2001, 3, 0, 4, 12, 0, 0, 0};
        FILETIME ft{};
        ::SystemTimeToFileTime(&st, &ft);
        ::SetFileTime(file, nullptr, nullptr, &ft);
        ::CloseHandle(file);
    };
    const std::vector<std::string> ours{"kov1.tmp", "kovA2F.tmp", "KOVBEEF.TMP"};
    const std::vector<std::string> kept{"kov12345.tmp", "kovnotes.tmp", "other.tmp", "kov1.txt"};
    for (const std::string& name : ours) put(name, true);
    for (const std::string& name : kept) put(name, true);
    put("kov2b.tmp", false);  // a save running now in another copy of the program
    ::CreateDirectoryA(File("kov3.tmp").c_str(), nullptr);

    EXPECT_EQ(book.Load(owner), -1);  // no notes file: the folder is cleaned all the same
    for (const std::string& name : ours)
        EXPECT_EQ(::GetFileAttributesA(File(name).c_str()), INVALID_FILE_ATTRIBUTES) << name;
    for (const std::string& name : kept) {
        EXPECT_EQ(ReadWholeFile(File(name)), "left behind") << name;
        ::DeleteFileA(File(name).c_str());
    }
    EXPECT_EQ(ReadWholeFile(File("kov2b.tmp")), "left behind");
    EXPECT_NE(::GetFileAttributesA(File("kov3.tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    ::DeleteFileA(File("kov2b.tmp").c_str());
    ::RemoveDirectoryA(File("kov3.tmp").c_str());
}

TEST_F(Notes, VersionOneFileGivesShownNotesWithTodaysTitle) {
    std::string file("\x01\0\0\0\x01\0\0\0", 8);
    auto put = [&](int v) { file.append(reinterpret_cast<const char*>(&v), 4); };
    for (int v : {10, 20, 210, 220}) put(v);
    LOGFONTA lf = Font(-16, "Arial");
    file.append(reinterpret_cast<const char*>(&lf), sizeof lf);
    put(5);
    file += "hello";
    WriteWholeFile(book.NotesFilePath(), file);
    ASSERT_EQ(book.Load(owner), 0);
    ASSERT_EQ(book.Count(), 1);
    NoteWindow* note = book.Notes()[0].get();
    EXPECT_EQ(note->Title(), Today());
    EXPECT_EQ(note->NoteText(), "hello");
    EXPECT_TRUE(::IsWindowVisible(note->Handle()));
    EXPECT_FALSE(::IsIconic(note->Handle()));
    EXPECT_STREQ(note->FontDescription().lfFaceName, "Arial");
}

TEST_F(Notes, TopMostBarPutsEveryNoteBelowIt) {
    NoteWindow* a = book.NewNote(owner);
    NoteWindow* b = book.NewNote(owner);
    ASSERT_TRUE(a && b);
    for (NoteWindow* n : {a, b}) ::SetWindowPos(n->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    book.KeepBelowTopMost();
    for (NoteWindow* n : {a, b}) EXPECT_EQ(::GetWindowLongA(n->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

}  // namespace

namespace {

// The note's text as its edit field holds it, in wide characters.
std::wstring WideNoteText(NoteWindow& note) {
    HWND edit = ::FindWindowExA(note.Handle(), nullptr, "EDIT", nullptr);
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(edit, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Typed in Cyrillic and CJK, a note and its title come back whole after a restart, and the notes
// file holds them in UTF-8.
TEST_F(Notes, TextAndTitleInAnyScriptSurviveARestart) {
    if (::GetACP() != CP_UTF8) GTEST_SKIP() << "needs the manifest's UTF-8 code page";
    const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n\xE6\x95\xB0\xE6\x8D\xAE";  // Привет 数据
    NoteWindow* note = book.NewNote(owner);
    ASSERT_NE(note, nullptr);
    ::SetWindowTextW(::FindWindowExA(note->Handle(), nullptr, "EDIT", nullptr),
                     winetest::WideFromUtf8(text).c_str());  // as typed
    settings.noteFirstLine = true;
    note->SetNoteTitle();
    EXPECT_EQ(note->Title(), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
    ASSERT_TRUE(book.Save());
    const std::string bytes = ReadWholeFile(book.NotesFilePath());
    const auto stored = notes::ReadNotesFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, text);
    book.CloseWindows();

    ASSERT_EQ(book.Load(owner), 0);
    ASSERT_EQ(book.Count(), 1);
    NoteWindow& back = *book.Notes()[0];
    EXPECT_EQ(winetest::Utf8FromWide(WideNoteText(back)), text);
    EXPECT_EQ(back.Title(), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
}

// A notes file written before the notes file was UTF-8, in the system's code page (1252 here):
// é ü ß are read as themselves, and the next save writes them in UTF-8.
TEST_F(Notes, OlderFileInTheSystemCodePageIsReadRightAndSavedInUtf8) {
    notes::NoteRecord old;
    old.normal = {10, 20, 210, 220};
    LOGFONTA lf = Font(-16, "Arial");
    std::memcpy(old.font.data(), &lf, sizeof lf);
    old.text = "caf\xE9 \xFC\xDF";
    old.title = "Gr\xFC\xDF" "e";
    const std::vector<std::uint8_t> file = notes::WriteNotesFile({old});
    WriteWholeFile(book.NotesFilePath(), std::string(file.begin(), file.end()));

    ASSERT_EQ(book.Load(owner), 0);
    ASSERT_EQ(book.Count(), 1);
    NoteWindow& note = *book.Notes()[0];
    EXPECT_EQ(WideNoteText(note), L"caf\u00E9 \u00FC\u00DF");
    wchar_t caption[64] = {};
    ::GetWindowTextW(note.Handle(), caption, 64);
    EXPECT_EQ(std::wstring(caption), L"Gr\u00FC\u00DF" L"e");

    ASSERT_TRUE(book.Save());
    const std::string bytes = ReadWholeFile(book.NotesFilePath());
    const auto saved = notes::ReadNotesFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "caf\xC3\xA9 \xC3\xBC\xC3\x9F");
    EXPECT_EQ(saved[0].title, "Gr\xC3\xBC\xC3\x9F" "e");
}
