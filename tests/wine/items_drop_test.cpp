// Files dropped on item buttons: the first name only, the program started with it, the print
// tool's verb and its error, and names far past the buffers.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "items/ButtonDrop.h"
#include "items/Launcher.h"
#include "support/LaunchRecord.h"
#include "support/WineSupport.h"

namespace {

using winetest::Lower;
using winetest::ModuleDirectory;

class Drops : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        record_ = std::string(temp) + "kovdrop" + std::to_string(::GetCurrentProcessId()) + ".txt";
        ::DeleteFileA(record_.c_str());
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        recorder_ = ModuleDirectory() + "kov_record.exe";
        button_ = ::CreateWindowA("STATIC", "button", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        ::DestroyWindow(button_);
        ::DeleteFileA(record_.c_str());
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
    }
    std::string RecordedCommand() {
        winetest::Record r = winetest::ReadRecord(record_);
        return r["command"];
    }

    std::string record_, recorder_;
    HWND button_ = nullptr;
};

TEST_F(Drops, OnlyTheFirstNameIsTakenWholeHoweverLong) {
    const std::string longName = "C:\\" + std::string(5000, 'n') + ".TXT";
    EXPECT_EQ(items::TakeFirstDroppedFile(winetest::MakeDrop({"C:\\ONE.TXT", "C:\\TWO.TXT"})), "C:\\ONE.TXT");
    EXPECT_EQ(items::TakeFirstDroppedFile(winetest::MakeDrop({longName})), longName);
}

TEST_F(Drops, ProgramIsStartedWithTheFile) {
    winetest::MessageBoxes boxes;
    items::DropOnButton(button_, recorder_, false, "C:\\DOCS\\LETTER.TXT");
    EXPECT_TRUE(items::LaunchIndicatorOn());
    EXPECT_EQ(RecordedCommand(), recorder_ + " C:\\DOCS\\LETTER.TXT");
    EXPECT_TRUE(boxes.Calls().empty());
}

// A dropped name with blanks arrives as one argument, and a button path with a blank is started by
// its full name (not as C:\...\PROGRAM with the rest for arguments).
TEST_F(Drops, NameWithBlanksIsOneArgumentOfTheProgramByItsFullName) {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string base = std::string(temp) + "kovdropsp" + std::to_string(::GetCurrentProcessId());
    const std::string folder = base + "\\PROGRAM FILES";
    const std::string program = folder + "\\EDIT.EXE";
    ::CreateDirectoryA(base.c_str(), nullptr);
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(::CopyFileA(recorder_.c_str(), program.c_str(), FALSE));
    winetest::MessageBoxes boxes;
    items::DropOnButton(button_, program, false, "C:\\My Documents\\a b.txt");
    const std::string command = RecordedCommand();
    ::DeleteFileA(program.c_str());
    ::RemoveDirectoryA(folder.c_str());
    ::RemoveDirectoryA(base.c_str());
    EXPECT_EQ(command, "EDIT.EXE \"C:\\My Documents\\a b.txt\"");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(Drops, ToolsThatTakeNoFilesAndThePreferencesToolIgnoreIt) {
    winetest::MessageBoxes boxes;
    for (const char* path : {"KOVRUN", "KOVEXIT", "KOVNOTE", "C:\\X\\KOVPERF"}) {
        items::DropOnButton(button_, path, false, "C:\\A.TXT");
        EXPECT_TRUE(boxes.Calls().empty()) << path;
    }
    EXPECT_TRUE(winetest::StartsNothing([&] { items::DropOnButton(button_, recorder_, true, "C:\\A.TXT"); }));
}

TEST_F(Drops, PrintToolReportsWhatTheShellCouldNotDo) {
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string doc = std::string(temp) + "kovprint.kovnoverb";
    std::ofstream(doc) << "x";
    winetest::MessageBoxes boxes;
    items::DropOnButton(button_, "KOVPRINT", false, doc);
    ::DeleteFileA(doc.c_str());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Warning");
    const std::string& text = boxes.Calls()[0].text;
    EXPECT_EQ(text.rfind("KovDOK encountered an error while\ntrying to complete the operation.\nReported Error Number : ", 0), 0u)
        << text;
    EXPECT_NE(text.find("There is no association for this file."), std::string::npos) << text;
}

// Names ten times the drop buffer: nothing is started with a cut name.
TEST_F(Drops, OversizedNamesStartNothing) {
    const std::string longName = "C:\\" + std::string(5000, 'n') + ".TXT";
    winetest::MessageBoxes boxes;
    EXPECT_TRUE(winetest::StartsNothing([&] { items::DropOnButton(button_, recorder_, false, longName); }));
    EXPECT_TRUE(boxes.Calls().empty());  // as a failed start after a drop is silent

    items::DropOnButton(button_, "KOVPRINT", false, longName);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find("Reported Error Number : 2\n\nFile was not found."), std::string::npos);

    // A program path that leaves no room for the name within the command's 503 characters.
    EXPECT_TRUE(winetest::StartsNothing(
        [&] { items::DropOnButton(button_, recorder_ + std::string(480, ' '), false, "C:\\DOCS\\LETTER.TXT"); }));
}

}  // namespace
