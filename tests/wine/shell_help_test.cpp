// The help opens the HTML document beside the program at the context's anchor when there is no
// help viewer with a .HLP file: F1 on the bar, and the other contexts through the same door.
// The context is the open dialog's while it is up, and the one before once it is gone.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/BarApp.h"
#include "items/ShellError.h"
#include "kit/Dialog.h"
#include "progman/ImportDialog.h"
#include "resource.h"
#include "shell/HelpRouter.h"
#include "shell/HelpTarget.h"
#include "support/LaunchRecord.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"

namespace {

using shell::HelpDocumentUrl;
using shell::kHelpHtmlFile;

shell::HelpRouter RouterAt(const std::string& programDir) {
    return shell::HelpRouter(programDir, [](int error, const std::string& document) {
        items::ReportShellError(error, document);
    });
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ClassesDefault(const char* key) {
    char value[256] = {};
    LONG size = sizeof value;
    if (::RegQueryValueA(HKEY_CLASSES_ROOT, key, value, &size) != ERROR_SUCCESS) return {};
    return value;
}

// Hands .htm files to the recorder for the length of a test, as a browser would get them.
class HelpOpens : public ::testing::Test {
protected:
    void SetUp() override {
        winetest::DeleteSettingsKey();
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        record_ = std::string(temp) + "kovhelp" + std::to_string(::GetCurrentProcessId()) + ".txt";
        ::DeleteFileA(record_.c_str());
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        previous_ = ClassesDefault(".htm");
        const std::string command = "\"" + winetest::ModuleDirectory() + "kov_record.exe\" \"%1\"";
        ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, "KovTestHelp", 11), ERROR_SUCCESS);
        ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, "KovTestHelp\\shell\\open\\command", REG_SZ, command.c_str(),
                                 static_cast<DWORD>(command.size())),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        ::RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, previous_.c_str(), static_cast<DWORD>(previous_.size()));
        winetest::DeleteKeyTree(HKEY_CLASSES_ROOT, "KovTestHelp");
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        ::DeleteFileA(record_.c_str());
        winetest::DeleteSettingsKey();
    }

    // The page the browser was given, and that it leads on to the help at `context`.
    void ExpectOpenedAt(const winetest::Record& r, int context) {
        ASSERT_FALSE(r.empty()) << "nothing was opened";
        const std::string command = r.at("command");
        const std::size_t open = command.rfind(" \""), close = command.rfind('"');
        ASSERT_NE(open, std::string::npos);
        const std::string page = ReadFileText(command.substr(open + 2, close - open - 2));
        const std::string url = HelpDocumentUrl(winetest::ModuleDirectory() + kHelpHtmlFile, context);
        EXPECT_NE(page.find("url=" + url + "\""), std::string::npos) << page;
        // ... and the document has that anchor.
        const std::string document = ReadFileText(winetest::ModuleDirectory() + kHelpHtmlFile);
        EXPECT_NE(document.find("id=\"context-" + std::to_string(context) + "\""), std::string::npos);
    }

    std::string record_, previous_;
};

TEST_F(HelpOpens, F1OnTheBarOpensTheDocumentAtTheCurrentContext) {
    winetest::SeedBar({});
    ASSERT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ::SetForegroundWindow(app.BarHandle());
        ::SetActiveWindow(app.BarHandle());
        INPUT keys[2] = {};
        for (INPUT& k : keys) {
            k.type = INPUT_KEYBOARD;
            k.ki.wVk = VK_F1;
            k.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(VK_F1, 0));
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof(INPUT));
        winetest::Record r;
        winetest::PumpUntil([&] { return !(r = winetest::ReadRecord(record_, 0)).empty(); }, 20000);
        ExpectOpenedAt(r, 1);
    }));
}

TEST_F(HelpOpens, EveryContextTheProgramUsesHasItsAnchor) {
    const shell::HelpRouter help = RouterAt(winetest::ModuleDirectory());
    for (int context : {HELP_START_PAGE, HELP_PREFERENCES, HELP_ITEM_PROPERTIES, HELP_PROGMAN_IMPORT, HELP_PERF_CONFIG,
                        HELP_PERF_ERROR, HELP_FIRST_STEPS}) {
        help.Open(nullptr, context);
        ExpectOpenedAt(winetest::ReadRecord(record_, 20000), context);
    }
}

// The import dialog's Help button opens the document, as every other dialog's does, although
// only the document and no .HLP file is beside the program.
TEST_F(HelpOpens, ImportDialogHelpOpensTheDocumentAtItsContext) {
    winetest::MessageBoxes boxes;  // whatever Program Manager answers, or that it does not
    int contextInside = 0;
    winetest::Record r;
    kit::SetModalScript([&](kit::Dialog& d) {
        if (d.Text() != "Program Manager Import") return;
        contextInside = app::BarApp::Get().Help().Context();
        winetest::Click(d.Handle(), IDC_IMPORT_HELP);
        r = winetest::ReadRecord(record_, 20000);
        winetest::Click(d.Handle(), IDCANCEL);
    });
    winetest::SeedBar({});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_IMPORT, 0);
        EXPECT_EQ(app.Help().Context(), HELP_START_PAGE);
    });
    kit::SetModalScript(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_EQ(contextInside, HELP_PROGMAN_IMPORT);
    ExpectOpenedAt(r, HELP_PROGMAN_IMPORT);
}

// Guards nest: each puts back the context that was there when it began, not the start page.
TEST(HelpGuard, PutsBackTheContextBeforeIt) {
    shell::HelpRouter help = RouterAt(winetest::ModuleDirectory());
    ASSERT_EQ(help.Context(), HELP_START_PAGE);
    {
        shell::HelpGuard preferences(help, HELP_PREFERENCES);
        EXPECT_EQ(help.Context(), HELP_PREFERENCES);
        {
            shell::HelpGuard error(help, HELP_PERF_ERROR);
            EXPECT_EQ(help.Context(), HELP_PERF_ERROR);
        }
        EXPECT_EQ(help.Context(), HELP_PREFERENCES);
    }
    EXPECT_EQ(help.Context(), HELP_START_PAGE);
}

TEST_F(HelpOpens, AMissingDocumentIsSaid) {
    winetest::MessageBoxes boxes;
    RouterAt("C:\\no such folder\\").Open(nullptr, HELP_PREFERENCES);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Texts().front(), "The help document was not found:\nC:\\no such folder\\KOV_DOK.HTM");
    EXPECT_TRUE(winetest::ReadRecord(record_, 1000).empty());
}

}  // namespace
