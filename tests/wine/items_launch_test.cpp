// Starting programs for real: the helper kov_record.exe writes down the command line, directory,
// show command and title it was started with, and the tests read that back. Also the texts of
// failed starts and shell errors, the parameter prompt and the launch indicator.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "items/LaunchRules.h"
#include "items/Launcher.h"
#include "items/ShellError.h"
#include "dialogs/TextPromptDialog.h"
#include "kit/Dialog.h"
#include "support/LaunchRecord.h"
#include "support/WineSupport.h"

namespace {

using winetest::Lower;
using winetest::ModuleDirectory;

using winetest::Record;

// A scratch folder, the record file the helper writes, and the helper itself.
class Launches : public ::testing::Test {
protected:
    // The helper learns where to write through KOV_RECORD_FILE, which a started process inherits
    // from this one, so it must be set before any start. The current directory is noted because
    // some tests change it.
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // The process id keeps two test runs at the same time out of each other's folder.
        // GetTempPathA returns a path ending in a backslash, so the name can be added directly.
        scratch_ = std::string(temp) + "kovlaunch" + std::to_string(::GetCurrentProcessId()) + "\\";
        ::CreateDirectoryA(scratch_.c_str(), nullptr);
        record_ = scratch_ + "record.txt";
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        recorder_ = ModuleDirectory() + "kov_record.exe";
        ::GetCurrentDirectoryA(MAX_PATH, startDirectory_);
    }
    // The order matters. The current directory goes back first, because Windows does not remove a
    // folder that a process is standing in, and the files go before the folders, because
    // RemoveDirectoryA takes only empty ones.
    void TearDown() override {
        ::SetCurrentDirectoryA(startDirectory_);
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        for (const std::string& f : made_) ::DeleteFileA(f.c_str());
        ::DeleteFileA(record_.c_str());
        // Going backwards removes a folder made inside another one before its parent.
        for (auto it = dirs_.rbegin(); it != dirs_.rend(); ++it) ::RemoveDirectoryA(it->c_str());
        ::RemoveDirectoryA(scratch_.c_str());
    }

    // Waits for the helper's record; empty when nothing was started.
    Record WaitForRecord() { return winetest::ReadRecord(record_); }

    // The name is relative to the scratch folder and the result has no backslash at its end.
    // CreateDirectoryA makes one level only, so a nested folder needs its parent made first.
    std::string MakeDirectory(const std::string& name) {
        const std::string dir = scratch_ + name;
        ::CreateDirectoryA(dir.c_str(), nullptr);
        dirs_.push_back(dir);
        return dir;
    }
    // This takes a full path, unlike MakeDirectory and MakeFile, which put the scratch folder in
    // front. An existing file is overwritten, and the copy is noted for TearDown.
    std::string CopyRecorder(const std::string& to) {
        ::CopyFileA(recorder_.c_str(), to.c_str(), FALSE);
        made_.push_back(to);
        return to;
    }
    std::string MakeFile(const std::string& name, const std::string& text) {
        const std::string path = scratch_ + name;
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before any program is asked to open it.
        std::ofstream(path) << text;
        made_.push_back(path);
        return path;
    }

    std::string scratch_, record_, recorder_;
    char startDirectory_[MAX_PATH] = {};
    std::vector<std::string> made_, dirs_;
};

TEST_F(Launches, PathWithoutSpaceIsTheWholeCommandLine) {
    winetest::MessageBoxes boxes;
    const std::string dir = MakeDirectory("work");
    // The two blanks inside the parameters are there to show that they are passed on untouched:
    // the path, one blank, then "-a  B" exactly as given.
    items::StartProgram(dir, recorder_, "-a  B", SW_SHOWMAXIMIZED, std::string("Recorder"));
    const Record r = WaitForRecord();
    // The checks below use at(), which throws on a missing entry, so an empty record has to end
    // the test here.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.at("command"), recorder_ + " -a  B");
    EXPECT_EQ(Lower(r.at("directory")), Lower(dir));  // handed over upper-cased; the file system ignores case
    // The helper writes the show command as a number: SW_SHOWMAXIMIZED is 3, and SW_SHOWMINIMIZED
    // in the next test is 2.
    EXPECT_EQ(r.at("show"), "3");
    EXPECT_EQ(r.at("title"), "Recorder");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Launches, PathWithSpaceIsTheApplicationNameAndItsFileNameStartsTheCommandLine) {
    // The blank is in the folder's name, not the file's. That is enough to change how the program
    // is started: the command line then begins with EDIT.EXE alone instead of the whole path.
    const std::string dir = MakeDirectory("PROGRAM FILES");
    const std::string program = CopyRecorder(dir + "\\EDIT.EXE");
    winetest::MessageBoxes boxes;
    items::StartProgram("", program, "", SW_SHOWMINIMIZED, std::nullopt);
    const Record r = WaitForRecord();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.at("command"), "EDIT.EXE");  // no trailing space without parameters
    EXPECT_EQ(Lower(r.at("directory")), Lower(std::string(startDirectory_)));  // inherited
    EXPECT_EQ(r.at("show"), "2");
    EXPECT_TRUE(boxes.Calls().empty());
}

// "NOTEPAD" or "C:\\TOOLS\\RECORDER" from the run box: a program, found by CreateProcessA with its
// ".EXE", never handed to itself as a document.
TEST_F(Launches, PathWithoutAnExtensionStartsAsAProgram) {
    CopyRecorder(scratch_ + "KOVREC.EXE");
    const std::string bare = scratch_ + "KOVREC";
    winetest::MessageBoxes boxes;
    items::StartProgram("", bare, "-x", SW_SHOWNORMAL, std::nullopt);
    const Record r = WaitForRecord();
    ASSERT_FALSE(r.empty());
    // The command line keeps the path as typed. The ".EXE" is added only in the search for the
    // file and does not show up here.
    EXPECT_EQ(r.at("command"), bare + " -x");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Launches, FailedStartNamesTheProgram) {
    winetest::MessageBoxes boxes;
    const std::string missing = scratch_ + "NOSUCH.EXE";
    items::StartProgram("", missing, "x", SW_SHOWNORMAL, std::nullopt);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // The message is the program's path, the fixed sentence and the reason Windows gives for the
    // error number, here that the file was not found.
    EXPECT_EQ(boxes.Calls()[0].text,
              missing + "\nError Running Application" + winetest::SystemReason(ERROR_FILE_NOT_FOUND, missing));
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK");
    EXPECT_EQ(boxes.Calls()[0].owner, nullptr);
}

// Values ten times their buffer's size are refused with the start's own message, never cut into
// another command.
TEST_F(Launches, OversizedValuesAreRefusedWithTheRunError) {
    struct Case {
        const char* what;
        std::string directory, program, parameters;
    };
    // "C:\" and 2997 letters make 3000 characters; the path below has 3004 with its ".EXE". Each
    // case makes just one of the three values too long, so each limit is tested by itself.
    const std::string longDir = "C:\\" + std::string(2997, 'D');
    const std::string longPath = "C:\\" + std::string(2997, 'P') + ".EXE";
    const std::vector<Case> cases = {
        {"path", "", longPath, ""},
        {"directory", longDir, recorder_, ""},
        {"command line", "", recorder_, std::string(4000, 'x')},
    };
    for (const Case& c : cases) {
        // A new collector for each case, so that the count of one box holds for that case alone.
        winetest::MessageBoxes boxes;
        EXPECT_TRUE(winetest::StartsNothing(
            [&] { items::StartProgram(c.directory, c.program, c.parameters, SW_SHOWNORMAL, std::nullopt); }))
            << c.what;
        ASSERT_EQ(boxes.Calls().size(), 1u) << c.what;
        const std::string& text = boxes.Calls()[0].text;
        // The program's name is cut to 399 characters, which shortens only the long path; the
        // recorder's own path is shorter and appears whole. No system reason follows the sentence,
        // unlike after a start that Windows itself turned down.
        EXPECT_EQ(text, c.program.substr(0, 399) + "\nError Running Application") << c.what;
    }
}

TEST_F(Launches, DirectorySwitchUpperCasesAndReportsWhatItCouldNotEnter) {
    const std::string dir = MakeDirectory("mixed Case");
    winetest::MessageBoxes boxes;
    items::SwitchDirectory(nullptr, dir);
    char now[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, now);
    // The switch works with the upper-cased path, so only a comparison without regard to case is
    // meaningful.
    EXPECT_EQ(Lower(now), Lower(dir));
    EXPECT_TRUE(boxes.Calls().empty());

    // A real window, never shown, so that the owner check below compares a handle that is not
    // null.
    HWND owner = ::CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const std::string missing = scratch_ + "gone\\away";
    const std::string tooLong = "C:\\" + std::string(2997, 'd');
    items::SwitchDirectory(owner, missing);
    items::SwitchDirectory(owner, tooLong);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, items::UpperCase(missing));
    // The path that is too long appears as it was given, its first 299 of 3000 characters with the
    // small letters kept, while the missing folder above is reported in upper case.
    EXPECT_EQ(boxes.Calls()[1].text, tooLong.substr(0, 299));
    for (const auto& call : boxes.Calls()) {
        EXPECT_EQ(call.caption, "Error switching directory");
        EXPECT_EQ(call.owner, owner);
    }
    ::GetCurrentDirectoryA(MAX_PATH, now);
    EXPECT_EQ(Lower(now), Lower(dir));  // stays where it was
    ::DestroyWindow(owner);
}

// A document opens in its associated program, with the document as its parameter.
TEST_F(Launches, DocumentOpensInItsAssociatedProgram) {
    // An association of our own leads to the recorder, so the command line can be read back.
    const std::string ext = ".kovrec";
    HKEY key = nullptr;
    // The association takes two steps: the extension names the class KovRecordFile, and the class
    // holds the open command.
    ASSERT_EQ(::RegCreateKeyA(HKEY_CLASSES_ROOT, ext.c_str(), &key), ERROR_SUCCESS);
    ::RegSetValueA(key, nullptr, REG_SZ, "KovRecordFile", 0);
    ::RegCloseKey(key);
    // Both parts are quoted because the document's name, "letter one.kovrec", has a blank that
    // would otherwise split it into two parameters.
    const std::string command = "\"" + recorder_ + "\" \"%1\"";
    ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, "KovRecordFile\\shell\\open\\command", REG_SZ, command.c_str(), 0),
              ERROR_SUCCESS);
    const std::string doc = MakeFile("letter one.kovrec", "text");

    winetest::MessageBoxes boxes;
    items::StartProgram("", doc, "/p", SW_SHOWNORMAL, std::nullopt);
    const Record r = WaitForRecord();
    // The keys go before the first ASSERT that could end the test, which would otherwise leave
    // them in the registry. They must stay until the start is over, as it is the start that looks
    // them up.
    winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, ext);
    winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, "KovRecordFile");
    ASSERT_FALSE(r.empty());
    // The given parameters stand between the program and the document, and the document is quoted
    // because of its blank.
    EXPECT_EQ(Lower(r.at("command")), Lower(recorder_ + " /p \"" + doc + "\""));
    EXPECT_TRUE(boxes.Calls().empty());

    // Without an association the document is started as it is, and that fails as a program would.
    const std::string orphan = MakeFile("orphan.kovnone", "text");
    // The file does exist, so the reason is that it is no valid program, not that it was not
    // found.
    items::StartProgram("", orphan, "", SW_SHOWNORMAL, std::nullopt);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              orphan + "\nError Running Application" + winetest::SystemReason(ERROR_BAD_EXE_FORMAT, orphan));
}

TEST_F(Launches, TextDocumentOpensInNotepad) {
    // A fresh prefix knows the text file type but not yet the extension that leads to it, which
    // every Windows has.
    HKEY key = nullptr;
    // Noted so that the test adds the extension only where it is absent and later removes only
    // what it added itself.
    const bool hadTxt = ::RegOpenKeyA(HKEY_CLASSES_ROOT, ".txt", &key) == ERROR_SUCCESS;
    if (hadTxt) ::RegCloseKey(key);
    else ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, ".txt", REG_SZ, "txtfile", 0), ERROR_SUCCESS);
    const std::string doc = MakeFile("kovnote.txt", "hello from the bar\r\n");
    winetest::MessageBoxes boxes;
    items::StartProgram("", doc, "", SW_SHOWNORMAL, std::nullopt);
    HWND notepad = nullptr;
    // The condition also stores the window it finds. If the wait runs out, `notepad` is still null
    // and the closing part below is skipped.
    EXPECT_TRUE(winetest::PumpUntil([&] { return (notepad = winetest::FindNotepadWith("kovnote")) != nullptr; }));
    if (!hadTxt) winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, ".txt");
    EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].text);
    if (notepad) {
        // The process id is read while the window still exists; after WM_CLOSE the handle may no
        // longer lead to it.
        DWORD pid = 0;
        ::GetWindowThreadProcessId(notepad, &pid);
        ::PostMessageA(notepad, WM_CLOSE, 0, 0);
        HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
        if (process) {
            // Notepad gets five seconds to close by itself and is ended only after that, so it
            // does not outlive the test and hold on to the document that TearDown deletes.
            if (::WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) ::TerminateProcess(process, 0);
            ::CloseHandle(process);
        }
    }
}

TEST(ShellError, TextsByNumberWithAndWithoutName) {
    struct Case {
        int error;
        // Without a name the general sentence takes the name's place at the head of the message.
        std::optional<std::string> name;
        std::string text;
    };
    const std::string general = "KovDOK encountered an error while\ntrying to complete the operation.";
    const std::string association =
        "There is no association for this file.\nSee the online help for Windows or\n KovDOK for creating an association.";
    // Each row gives the whole message: the head, the number, a blank line and the explanation.
    // Number 9 stands for those without an explanation of their own.
    const std::vector<Case> cases = {
        {2, std::string("C:\\A.DOC"), "C:\\A.DOC\nReported Error Number : 2\n\nFile was not found."},
        {0, std::nullopt, general + "\nReported Error Number : 0\n\nOut of memory, or the file is corrupt."},
        {14, std::nullopt, general + "\nReported Error Number : 14\n\nThis application was not designed for this version of Windows."},
        {16, std::string("X"), "X\nReported Error Number : 16\n\nProgram is already running-- you may not start another copy."},
        {20, std::string("X"), "X\nReported Error Number : 20\n\nMissing or corrupt application component (DLL)"},
        {21, std::string("X"), "X\nReported Error Number : 21\n\nThis application requires 32bit extensions."},
        {3, std::string("X"), "X\nReported Error Number : 3\n\nInvalid path."},
        {31, std::string("X"), "X\nReported Error Number : 31\n\n" + association},
        {9, std::nullopt, general + "\nReported Error Number : 9\n\nUnknown Error."},
    };
    for (const Case& c : cases) {
        winetest::MessageBoxes boxes;
        items::ReportShellError(c.error, c.name);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, c.text) << c.error;
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Warning");
        EXPECT_EQ(boxes.Calls()[0].type, static_cast<UINT>(MB_OK));
    }
}

TEST(ShellError, LongNameIsCutSoTheNumberAndExplanationStay) {
    winetest::MessageBoxes boxes;
    items::ReportShellError(2, std::string(6000, 'N'));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::string& text = boxes.Calls()[0].text;
    // The whole text is held to 599 characters. The tail with number and explanation takes 47 of
    // them, so 552 of the 6000 letters remain: the name gives way, not the explanation.
    EXPECT_EQ(text.size(), 599u);
    const std::string tail = "\nReported Error Number : 2\n\nFile was not found.";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(TextPrompt, CaptionInitialTextAndTheTypedText) {
    std::string caption, shown;
    // The script runs while PromptForText is still waiting, so it sees the box as it opened and
    // then answers it. The values it notes are checked after the call returns.
    kit::SetModalScript([&](kit::Dialog& d) {
        caption = d.Text();
        shown = d.ItemText(1304);
        d.SetItemText(1304, "README.TXT -q");
        winetest::Click(d.Handle(), IDOK);
    });
    EXPECT_EQ(dialogs::PromptForText(nullptr, "Enter Note's Title", "old title"), std::optional<std::string>("README.TXT -q"));
    EXPECT_EQ(caption, "Enter Note's Title");
    EXPECT_EQ(shown, "old title");

    kit::SetModalScript([&](kit::Dialog& d) {
        caption = d.Text();
        shown = d.ItemText(1304);
        winetest::Click(d.Handle(), IDOK);
    });
    // OK on an empty field gives an empty string, which is not the same as the missing value that
    // Cancel gives. Called without a caption, the box is titled "Run".
    EXPECT_EQ(dialogs::PromptForText(nullptr), std::optional<std::string>(""));
    EXPECT_EQ(caption, "Run");
    EXPECT_EQ(shown, "");
}

TEST(TextPrompt, CancelGivesNothingAndOverlongTextIsRefused) {
    kit::SetModalScript([](kit::Dialog& d) { winetest::Click(d.Handle(), IDCANCEL); });
    // The field held "x" when it was cancelled, and still nothing is returned.
    EXPECT_EQ(dialogs::PromptForText(nullptr, "", "x"), std::nullopt);

    winetest::MessageBoxes boxes;
    bool openAfterLongText = false;
    kit::SetModalScript([&](kit::Dialog& d) {
        // Typing stops at the limit; text put in by other means is checked on OK.
        ::SendDlgItemMessageA(d.Handle(), 1304, WM_CHAR, 'a', 0);
        EXPECT_EQ(::SendDlgItemMessageA(d.Handle(), 1304, EM_GETLIMITTEXT, 0, 0), 200);
        d.SetItemText(1304, std::string(2000, 'p'));
        winetest::Click(d.Handle(), IDOK);
        // Noted between the two clicks on OK: the refused text must leave the box open, so that it
        // can be corrected.
        openAfterLongText = ::IsWindow(d.Handle()) != FALSE;
        // Exactly 200 characters is the longest text that passes, so this also checks that the
        // limit itself is allowed.
        d.SetItemText(1304, std::string(200, 'q'));
        winetest::Click(d.Handle(), IDOK);
    });
    EXPECT_EQ(dialogs::PromptForText(nullptr), std::optional<std::string>(std::string(200, 'q')));
    EXPECT_TRUE(openAfterLongText);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Please enter no more than 200 characters.");
}

TEST(LaunchIndicator, OnUntilItsTimerFiresOnce) {
    HWND window = ::CreateWindowA("STATIC", "button", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    std::vector<bool> told;
    items::SetLaunchIndicatorWatcher([&](bool on) { told.push_back(on); });
    // The clock is read before the indicator goes on, so the measured time cannot come out shorter
    // than the real period. The 280 below leaves 20 ms for the coarse steps of GetTickCount.
    const DWORD start = ::GetTickCount();
    items::SetLaunchIndicator(window, 300);
    EXPECT_TRUE(items::LaunchIndicatorOn());
    EXPECT_TRUE(winetest::PumpUntil([] { return !items::LaunchIndicatorOn(); }));
    EXPECT_GE(::GetTickCount() - start, 280u);  // on for its whole period, however slow the machine
    // A repeating timer of 300 ms would fire again well within these 700 ms.
    winetest::PumpFor(700);  // one shot: no second "off"
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // A second launch before the first one's end restarts the period (no message is handled between
    // the two, so the first timer cannot have fired).
    told.clear();
    items::SetLaunchIndicator(window, 200);
    const DWORD restart = ::GetTickCount();
    items::SetLaunchIndicator(window, 400);
    EXPECT_TRUE(winetest::PumpUntil([] { return !items::LaunchIndicatorOn(); }));
    // At least 380 ms rules out the first timer's 200 ms: the second call has replaced it. The
    // watcher hears "on" for each launch, even when the indicator is on already, but "off" only
    // once.
    EXPECT_GE(::GetTickCount() - restart, 380u);
    EXPECT_EQ(told, (std::vector<bool>{true, true, false}));

    // The launching window goes before its timer fires: the indicator must not stay on.
    told.clear();
    items::SetLaunchIndicator(window, 5000);
    // Ending it for another window, here none, must leave the indicator on. No messages are
    // handled in this part, so the five-second timer cannot be what switches it off.
    items::EndLaunchIndicatorOf(nullptr);
    EXPECT_TRUE(items::LaunchIndicatorOn());
    items::EndLaunchIndicatorOf(window);
    EXPECT_FALSE(items::LaunchIndicatorOn());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // The watcher refers to `told`, a local variable, and must be gone before the test returns.
    items::SetLaunchIndicatorWatcher(nullptr);
    ::DestroyWindow(window);
}

}  // namespace
