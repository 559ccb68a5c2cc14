// Names in any script: programs and documents named in Cyrillic, Greek or CJK, dropped on the bar and
// on a program button as the shell of an NT system drops them (wide names), started with exactly
// those names, and kept through a save and a restart.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "items/ItemButton.h"
#include "items/LaunchRules.h"
#include "items/Launcher.h"
#include "support/LaunchRecord.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using winetest::WideFromUtf8;

// A folder of its own and the recorder under a name in that script.
struct ScriptName {
    const char* script;
    const char* folder;
    const char* stem;  // the program's name without ".exe"
};

void PrintTo(const ScriptName& name, std::ostream* out) { *out << name.script; }

class Names : public ::testing::TestWithParam<ScriptName> {
protected:
    void SetUp() override {
        if (::GetACP() != CP_UTF8) GTEST_SKIP() << "needs the manifest's UTF-8 code page";
        base_ = winetest::TestFolder("kovnames" + std::to_string(::GetCurrentProcessId()));
        record_ = base_ + "record.txt";
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
    }
    void TearDown() override {
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        // A recorder just started may still be running from its file: its removal waits for that.
        for (const std::string& file : made_)
            winetest::PumpUntil([&] {
                return ::DeleteFileW(WideFromUtf8(file).c_str()) || ::GetLastError() == ERROR_FILE_NOT_FOUND;
            });
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
            ::RemoveDirectoryW(WideFromUtf8(*folder).c_str());
        ::DeleteFileA(record_.c_str());
        ::RemoveDirectoryA(base_.c_str());
    }
    // `name` (UTF-8) under the test's folder, made by the wide calls.
    std::string Folder(const std::string& name) {
        const std::string folder = base_ + name;
        const bool made = ::CreateDirectoryW(WideFromUtf8(folder).c_str(), nullptr) != FALSE;
        EXPECT_TRUE(made || ::GetLastError() == ERROR_ALREADY_EXISTS) << folder;
        folders_.push_back(folder);
        return folder + "\\";
    }
    std::string Recorder(const std::string& path) {
        const std::wstring recorder = WideFromUtf8(winetest::ModuleDirectory() + "kov_record.exe");
        EXPECT_TRUE(::CopyFileW(recorder.c_str(), WideFromUtf8(path).c_str(), FALSE)) << path;
        made_.push_back(path);
        return path;
    }
    std::string Document(const std::string& path) {
        const HANDLE file = ::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
        ::CloseHandle(file);
        made_.push_back(path);
        return path;
    }
    // The command line the recorder was started with, as the system holds it (wide), in UTF-8.
    winetest::Record Started() { return winetest::ReadRecord(record_); }

    std::string base_, record_;
    std::vector<std::string> made_, folders_;
};

TEST_P(Names, DroppedProgramBecomesAnItemThatStartsItByThatNameAfterARestart) {
    const ScriptName& name = GetParam();
    const std::string program = Recorder(Folder(name.folder) + name.stem + ".exe");
    ASSERT_TRUE(winetest::SeedBar({}));
    app::BarItem made;
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        const std::size_t before = app.ItemModel().Items().size();
        ::SendMessageA(app.BarHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeWideDrop({program})), 0);
        ASSERT_EQ(app.ItemModel().Items().size(), before + 1);
        made = app.ItemModel().Items().back()->Item();
        // Only a to z go to upper case: the name in its own script is kept as it was.
        EXPECT_EQ(made.path, items::UpperCase(program));
        EXPECT_EQ(made.title, name.stem);
        items::LaunchItem(*app.ItemModel().Items().back(), 0);
        winetest::Record r = Started();
        EXPECT_EQ(r["wcommand"], made.path);
        EXPECT_EQ(winetest::Lower(r["wdirectory"] + "\\"), winetest::Lower(made.directory));
    }));
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* button = winetest::FindItem(app, name.stem);
        ASSERT_NE(button, nullptr) << "the item did not come back";
        EXPECT_EQ(button->Item().path, made.path);
        EXPECT_EQ(button->Item().directory, made.directory);
        items::LaunchItem(*button, 0);
        EXPECT_EQ(Started()["wcommand"], made.path);
    }));
}

TEST_P(Names, DocumentDroppedOnAProgramButtonReachesItByThatName) {
    const ScriptName& name = GetParam();
    const std::string program = Recorder(base_ + "viewer.exe");
    const std::string document = Document(Folder(name.folder) + name.stem + " notes.txt");
    ASSERT_TRUE(winetest::SeedBar({winetest::ProgramItem(program, "Viewer")}));
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* button = winetest::FindItem(app, "Viewer");
        ASSERT_NE(button, nullptr);
        ::SendMessageA(button->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeWideDrop({document})),
                       0);
        EXPECT_EQ(Started()["wcommand"], program + " \"" + document + "\"");
    }));
}

// A document dropped on the bar becomes an item of its program with the document for parameter,
// kept through a restart, and the program is started with the document by its name.
TEST_P(Names, DroppedDocumentIsKeptAsTheProgramsParameterAfterARestart) {
    const ScriptName& name = GetParam();
    const std::string program = Recorder(base_ + "viewer.exe");
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyA(HKEY_CLASSES_ROOT, ".kovnam", &key), ERROR_SUCCESS);
    ::RegSetValueA(key, nullptr, REG_SZ, "KovNamesFile", 0);
    ::RegCloseKey(key);
    const std::string open = "\"" + program + "\" \"%1\"";
    ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, "KovNamesFile\\shell\\open\\command", REG_SZ, open.c_str(), 0),
              ERROR_SUCCESS);
    const std::string document = Document(Folder(name.folder) + name.stem + ".kovnam");
    ASSERT_TRUE(winetest::SeedBar({}));
    app::BarItem made;
    winetest::MessageBoxes boxes;
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        const std::size_t before = app.ItemModel().Items().size();
        ::SendMessageA(app.BarHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(winetest::MakeWideDrop({document})),
                       0);
        ASSERT_EQ(app.ItemModel().Items().size(), before + 1);
        made = app.ItemModel().Items().back()->Item();
        EXPECT_EQ(winetest::Lower(made.path), winetest::Lower(program));
        EXPECT_EQ(made.parameters, document);
        EXPECT_EQ(made.title, std::string(name.stem) + ".kovnam");
    }));
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        items::ItemButton* button = winetest::FindItem(app, made.title);
        ASSERT_NE(button, nullptr) << "the item did not come back";
        EXPECT_EQ(button->Item(), made);
        items::LaunchItem(*button, 0);
        EXPECT_EQ(winetest::Lower(Started()["wcommand"]), winetest::Lower(made.path + " " + document));
    }));
    EXPECT_TRUE(boxes.Calls().empty());
    winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, ".kovnam");
    winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, "KovNamesFile");
}

INSTANTIATE_TEST_SUITE_P(Scripts, Names,
                         ::testing::Values(ScriptName{"Cyrillic", "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82",  // Тест
                                                      "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC"
                                                      "\xD0\xBC\xD0\xB0"},                           // программа
                                           ScriptName{"Cjk", "\xE6\x95\xB0\xE6\x8D\xAE",           // 数据
                                                      "\xE7\xA8\x8B\xE5\xBA\x8F"},                 // 程序
                                           ScriptName{"Greek", "\xCE\x94\xCE\xBF\xCE\xBA",         // Δοκ
                                                      "\xCF\x80\xCF\x81\xCF\x8C\xCE\xB3"}),        // πρόγ
                         [](const ::testing::TestParamInfo<ScriptName>& info) { return info.param.script; });

}  // namespace
