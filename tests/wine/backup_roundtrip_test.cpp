// Backup and restore with the real registry, data folder and bar: a bar with nested groups,
// tools, its own hot key, notes and icons from a file of its own is saved into one backup file;
// the key, the data folder and the icon file are wiped; the restore gives the same key value by
// value, the same notes file, and a bar whose buttons look the same. A damaged or foreign file
// changes nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "backup/BackupCommands.h"
#include "items/ItemButton.h"
#include "kit/Handles.h"
#include "notes/NotesFile.h"
#include "support/LaunchRecord.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

// Ends in a backslash because file names are appended to it as they stand. The round trip writes
// its notes file here before the bar starts, so this has to be the folder the seeded bar uses for
// its data.
constexpr const char* kData = "C:\\kovdata\\";

// Every button's picture by its title, each group shown in turn so that every button has made its icon.
std::map<std::string, std::vector<std::uint8_t>> ButtonPictures(app::BarApp& app) {
    // The title is the key, so two items with the same title would leave only the later picture.
    // The seeded items therefore need distinct titles.
    std::map<std::string, std::vector<std::uint8_t>> pictures;
    app.ItemModel().FinishDeferredWindows();
    for (int group : {0, 1, 2}) {
        app.ItemModel().SelectGroup(group);
        for (const auto& button : app.ItemModel().Items()) {
            // Items() is filtered by owner because it holds the buttons of other groups as well;
            // without this the wait below would also run for buttons whose group is not being
            // shown.
            if (button->Item().owningGroup != group) continue;
            // Showing a group only starts the icon work, so messages are pumped until the button
            // reports nothing pending and holds an icon handle. Reading the pixels earlier could
            // compare a picture that is not finished.
            winetest::PumpUntil([&] { return !button->IconPending() && button->Icon() != nullptr; }, 20000);
            pictures[button->Item().title] = winetest::IconPixels(button->Icon());
        }
    }
    // Leaves the bar on the main group again, since the round trip saves the bar's state right
    // after taking the pictures.
    app.ItemModel().SelectGroup(0);
    return pictures;
}

// Turns a value list into a map so that two states compare equal whatever order their values were
// read in. If a name occurs twice the last value wins.
std::map<std::string, backup::StoredValue> ByName(const std::vector<backup::StoredValue>& values) {
    std::map<std::string, backup::StoredValue> byName;
    for (const auto& v : values) byName[v.name] = v;
    return byName;
}

// Binary mode matters: text mode would turn CR LF into LF and stop at a Ctrl+Z byte, and the
// callers compare exact bytes. A file that cannot be opened gives an empty string, which then
// fails the caller's comparison.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Every test starts and ends without the settings key and without the data files it looks at. The
// backup file itself lives outside the data folder and goes only in TearDown.
class BackupRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        winetest::DeleteSettingsKey();
        folder_ = winetest::TestFolder("kovbackup");
        ::CreateDirectoryA(kData, nullptr);
        Wipe();
    }
    void TearDown() override {
        Wipe();
        ::DeleteFileA(file_.c_str());
        winetest::DeleteSettingsKey();
    }
    // Leaves the backup file alone on purpose, because the round trip calls this between saving
    // and restoring. A file that is not there just makes DeleteFileA return FALSE, so it can run
    // on an already empty folder.
    void Wipe() {
        winetest::DeleteSettingsKey();
        for (const char* name : {notes::kNotesFileName, "KOV_DOK.BCF"}) ::DeleteFileA((std::string(kData) + name).c_str());
        ::DeleteFileA(icons_.c_str());
        // The restore can leave backups of the state before it, and their full names are not known
        // here, so they are found by pattern. FindFirstFileA already delivers the first match,
        // hence the do loop, and it gives bare names, hence the folder in front.
        WIN32_FIND_DATAA found{};
        const HANDLE f = ::FindFirstFileA((std::string(kData) + "Before restore*.KBK").c_str(), &found);
        if (f != INVALID_HANDLE_VALUE) {
            do ::DeleteFileA((std::string(kData) + found.cFileName).c_str());
            while (::FindNextFileA(f, &found));
            ::FindClose(f);
        }
    }

    std::string folder_;
    // Member initialisers run before SetUp, when folder_ is still empty, so the folder is asked
    // for again here instead of using folder_.
    std::string icons_ = winetest::TestFolder("kovbackup") + "MYICONS.EXE";
    std::string file_ = winetest::TestFolder("kovbackup") + "everything.kbk";
};

TEST_F(BackupRoundTrip, AWipedKeyAndDataFolderComeBackValueByValueWithTheSamePictures) {
    // Icons from a file of the bar's own that the restore will not find.
    ASSERT_TRUE(::CopyFileA((winetest::ModuleDirectory() + "KOVDOK16.EXE").c_str(), icons_.c_str(), FALSE));
    const std::string recorder = winetest::ModuleDirectory() + "kov_record.exe";
    app::BarItem editor = winetest::ProgramItem(recorder, "Editor");
    editor.iconFile = icons_;
    // Index 3 here and index 5 for the deep tool take two different icons from one file, which is
    // what lets the test check below that the comparison can tell pictures apart.
    editor.iconIndex = 3;
    editor.key = 'E';
    app::BarItem deep = winetest::ProgramItem(recorder, "Deep Tool", 2);
    deep.iconFile = icons_;
    deep.iconIndex = 5;
    app::BarItem notesTool = winetest::ProgramItem("KOVNOTE", "Notes");
    app::BarItem runTool = winetest::ProgramItem("KOVRUN", "RUN Tool");
    // The main group holds Editor, Notes, Tools and RUN Tool, group 1 holds Nested and Plain, and
    // group 2 holds Deep Tool. That makes 7 items in 3 groups, counting the main one, and the
    // restore question must name the same numbers.
    ASSERT_TRUE(winetest::SeedBar(
        {editor, notesTool, winetest::GroupItem(1, "Tools"), runTool, winetest::GroupItem(2, "Nested", 1), deep,
         winetest::ProgramItem(recorder, "Plain", 1)},
        [](app::Settings& s) {
            s.hotKey.modifiers = hotkeys::kCtrl | hotkeys::kShift;
            s.hotKey.key = VK_F5;
            s.hotKey.text = hotkeys::DisplayText("Ctrl+Shift+F5");
        },
        {"notepad.exe first", "calc.exe"}));
    notes::NoteRecord note;
    // The two escaped bytes are an accented e in UTF-8. Together with the CR LF they would show
    // any change of encoding or line ends on the way through the backup.
    note.text = "Caf\xC3\xA9 at ten\r\nthen the post";
    note.title = "Errands";
    const std::vector<std::uint8_t> notesBytes = notes::WriteNotesFile({note});
    {
        // The block closes the stream, so all bytes are in the file before the bar starts and
        // reads it.
        std::ofstream out(std::string(kData) + notes::kNotesFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(notesBytes.data()), static_cast<std::streamsize>(notesBytes.size()));
    }

    std::map<std::string, std::vector<std::uint8_t>> before;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        before = ButtonPictures(app);
        // The callback lets the commands have the running bar write its items and settings out, so
        // that the backup is taken from its present state and not from what was seeded.
        backup::BackupCommands commands(app.BarHandle(), app.GetSettings().notesPath,
                                        [&] { app.SaveAll(true, true); }, {});
        EXPECT_TRUE(commands.SaveTo(file_));
    }));
    ASSERT_EQ(before.size(), 7u);
    EXPECT_NE(before["Editor"], before["Deep Tool"]);  // the comparison tells pictures apart
    const auto parsed = backup::ReadBackup(ReadText(file_));
    ASSERT_TRUE(parsed.backup) << parsed.error->message;
    // Copied out of the parse result to serve as the reference for the values and files compared
    // after the wipe.
    const backup::Backup saved = *parsed.backup;
    const auto savedValues = ByName(saved.values);
    EXPECT_EQ(savedValues.count("HotText"), 1u);
    EXPECT_GE(savedValues.size(), 20u);

    // A fresh machine: no key, no data files, no icon file.
    Wipe();
    ASSERT_EQ(::GetFileAttributesA(icons_.c_str()), INVALID_FILE_ATTRIBUTES);
    {
        winetest::MessageBoxes boxes;
        // The answer is queued before the restore starts, because the question comes up inside
        // RestoreFrom.
        boxes.Queue(IDYES);
        bool restarted = false;
        std::string emptyFolder = kData;
        // The restore runs with no bar: there is no window, nothing to save first, and the restart
        // only sets a flag. A real bar is started further down instead.
        backup::BackupCommands commands(nullptr, emptyFolder, {}, [&] { restarted = true; });
        EXPECT_TRUE(commands.RestoreFrom(file_));
        EXPECT_TRUE(restarted);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string question = boxes.Calls()[0].text;
        EXPECT_NE(question.find("7 items in 3 groups (the main group, Tools, Nested), 1 note and the icons."),
                  std::string::npos) << question;
        EXPECT_NE(question.find("made " + saved.made), std::string::npos) << question;
        // Whole maps are compared, so a value that is missing, added or changed fails the test.
        EXPECT_EQ(ByName(commands.Collect().values), savedValues);
    }
    for (const backup::StoredFile& f : saved.files) {
        const std::string now = ReadText(std::string(kData) + f.name);
        EXPECT_EQ(std::vector<std::uint8_t>(now.begin(), now.end()), f.data) << f.name;
    }
    // The notes file came back as the bar had saved it, with the note in it.
    const std::string notesNow = ReadText(std::string(kData) + notes::kNotesFileName);
    const auto notesBack = notes::ReadNotesFile(reinterpret_cast<const std::uint8_t*>(notesNow.data()), notesNow.size());
    ASSERT_EQ(notesBack.size(), 1u);
    EXPECT_EQ(notesBack[0].text, note.text);

    std::map<std::string, std::vector<std::uint8_t>> after;
    // This bar starts from nothing but the restored key and files. The hot key, the single note
    // and the two history lines given to SeedBar show that it really loaded them.
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        after = ButtonPictures(app);
        EXPECT_EQ(app.GetSettings().hotKey.key, static_cast<std::uint32_t>(VK_F5));
        EXPECT_EQ(app.Notes().Notes().size(), 1u);
        EXPECT_EQ(app.Launches().RunHistory().size(), 2u);
    }));
    EXPECT_EQ(after.size(), before.size());
    // Indexing a title that did not come back adds an empty picture, so the mismatch is reported
    // under that title. This is why the sizes are compared before the loop.
    for (const auto& [title, pixels] : before) EXPECT_EQ(after[title], pixels) << title;
}

TEST_F(BackupRoundTrip, DamagedForeignAndNewerFilesChangeNothing) {
    ASSERT_TRUE(winetest::SeedBar({winetest::ProgramItem("C:\\A.EXE", "Alpha")}));
    std::string data = kData;
    // Any call of the restart callback fails the test, since none of the restores below may get
    // that far.
    backup::BackupCommands commands(nullptr, data, {}, [] { ADD_FAILURE() << "no restart"; });
    ASSERT_TRUE(commands.SaveTo(file_));
    const std::string good = ReadText(file_);
    const auto before = ByName(commands.Collect().values);
    // The first text is a good backup cut 20 bytes short, the second lacks the backup header, and
    // the third has only its first line replaced, so nothing but the format number can be the
    // reason for refusing it.
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {good.substr(0, good.size() - 20), "This backup file is damaged"},
        {"[KovDOK]\nNumApps=1\n", "This file is not a KovDOK backup."},
        {"KovDOK backup 9\n" + good.substr(good.find('\n') + 1), "made by a newer KovDOK (format 9)"},
    };
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before RestoreFrom opens it.
        std::ofstream(file_, std::ios::binary) << c.text;
        // A new recorder for each file keeps the count below at the one box this file caused.
        winetest::MessageBoxes boxes;
        EXPECT_FALSE(commands.RestoreFrom(file_));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(boxes.Calls()[0].text.find(c.says), std::string::npos) << boxes.Calls()[0].text;
        EXPECT_NE(boxes.Calls()[0].text.find("Nothing was changed."), std::string::npos);
        EXPECT_EQ(ByName(commands.Collect().values), before);
    }
    // Declined: nothing changes either, and no backup of the state before is made.
    std::ofstream(file_, std::ios::binary) << good;
    winetest::MessageBoxes boxes;
    boxes.Queue(IDNO);
    EXPECT_FALSE(commands.RestoreFrom(file_));
    WIN32_FIND_DATAA found{};
    EXPECT_EQ(::FindFirstFileA((data + "Before restore*.KBK").c_str(), &found), INVALID_HANDLE_VALUE);
}

}  // namespace
