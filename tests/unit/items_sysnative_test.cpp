#include "items/SystemFolder.h"

#include "items/LaunchRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace items;

namespace {

// What a 32-bit program sees (in capitals: names are found in any case): System32 is the 32-bit
// folder, Sysnative the 64-bit one.
const std::set<std::string> kFiles = {
    "C:\\WINDOWS\\SYSTEM32\\NOTEPAD.EXE",     "C:\\WINDOWS\\SYSNATIVE\\NOTEPAD.EXE",
    "C:\\WINDOWS\\SYSNATIVE\\WSL.EXE",        "C:\\WINDOWS\\SYSNATIVE\\BASH.EXE",
    "C:\\WINDOWS\\SYSNATIVE\\OPENSSH\\SSH.EXE", "C:\\WINDOWS\\SYSNATIVE\\TOOL64.EXE",
    "C:\\OTHER\\SYSNATIVE\\WSL.EXE",
};

bool Exists(std::string_view path) {
    std::string key = UpperCase(path);
    for (char& c : key)
        if (c == '/') c = '\\';
    return kFiles.count(key) != 0;
}

struct SysnativeCase {
    const char* path;
    const char* windows;
    bool wow64;
    const char* expected;  // nullptr: started as it is
};

class SysnativeTest : public ::testing::TestWithParam<SysnativeCase> {};

TEST_P(SysnativeTest, MapsOnlyMissing32BitSystemFilesUnderWow64) {
    const SysnativeCase c = GetParam();
    const std::optional<std::string> mapped = NativeSystemPath(c.path, c.windows, c.wow64, &Exists);
    if (c.expected) {
        ASSERT_TRUE(mapped.has_value()) << c.path;
        EXPECT_EQ(*mapped, c.expected);
    } else {
        EXPECT_FALSE(mapped.has_value()) << c.path << " -> " << mapped.value_or("");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SysnativeTest,
    ::testing::Values(
        // Only the 64-bit system has these.
        SysnativeCase{"C:\\WINDOWS\\System32\\wsl.exe", "C:\\WINDOWS", true, "C:\\WINDOWS\\Sysnative\\wsl.exe"},
        SysnativeCase{"C:\\WINDOWS\\System32\\OpenSSH\\ssh.exe", "C:\\WINDOWS", true,
                      "C:\\WINDOWS\\Sysnative\\OpenSSH\\ssh.exe"},
        // Letter case and slashes as users type them; the rest of the path keeps its case.
        SysnativeCase{"c:\\windows\\SYSTEM32\\bash.exe", "C:\\WINDOWS", true, "c:\\windows\\Sysnative\\bash.exe"},
        SysnativeCase{"C:\\WINDOWS\\system32\\bash.exe", "C:\\Windows\\", true, "C:\\WINDOWS\\Sysnative\\bash.exe"},
        SysnativeCase{"C:/WINDOWS/System32/wsl.exe", "C:\\WINDOWS", true, "C:/WINDOWS/Sysnative\\wsl.exe"},
        // A name without an extension is found with ".EXE", as the start adds it.
        SysnativeCase{"C:\\WINDOWS\\System32\\tool64", "C:\\WINDOWS", true, "C:\\WINDOWS\\Sysnative\\tool64"},
        // Without WOW64 (32-bit Windows, or a 64-bit build) nothing is redirected.
        SysnativeCase{"C:\\WINDOWS\\System32\\wsl.exe", "C:\\WINDOWS", false, nullptr},
        // The 32-bit view has it: it starts from System32 as before.
        SysnativeCase{"C:\\WINDOWS\\System32\\notepad.exe", "C:\\WINDOWS", true, nullptr},
        // Missing from both views: started as it is, so the error names what the user gave.
        SysnativeCase{"C:\\WINDOWS\\System32\\nothere.exe", "C:\\WINDOWS", true, nullptr},
        // Not the system folder of this Windows.
        SysnativeCase{"C:\\Other\\System32\\wsl.exe", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"D:\\WINDOWS\\System32\\wsl.exe", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"C:\\WINDOWS\\System32x\\wsl.exe", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"C:\\WINDOWSX\\System32\\wsl.exe", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"C:\\WINDOWS\\System32\\", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"C:\\WINDOWS\\System32", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"wsl.exe", "C:\\WINDOWS", true, nullptr},
        SysnativeCase{"", "C:\\WINDOWS", true, nullptr},
        // No Windows folder known: nothing to compare with.
        SysnativeCase{"C:\\WINDOWS\\System32\\wsl.exe", "", true, nullptr}));

}  // namespace
