// The bar's value in the user's log-on list, in the real registry: what is read back from each kind
// of stored value, and that writing and removing leave exactly what they should.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "prefs/LogonRunValue.h"
#include "app/LogonStart.h"

namespace {

// Stores the bytes exactly as given, with no terminator added, so a test can lay down malformed
// values. It returns void because a failed ASSERT leaves the function with a plain return.
void SetRaw(DWORD type, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, logon::kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(::RegSetValueExA(key, logon::kValueName, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
}

struct Raw {
    bool present = false;
    DWORD type = 0;
    std::string bytes;
};

// Asks twice: the first query, without a buffer, gives type and size, the second fills the bytes.
// A terminator stays in them, and present stays false when the key or the value is missing.
Raw ReadRaw() {
    Raw raw;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, logon::kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return raw;
    DWORD size = 0;
    if (::RegQueryValueExA(key, logon::kValueName, nullptr, &raw.type, nullptr, &size) == ERROR_SUCCESS) {
        raw.present = true;
        raw.bytes.resize(size);
        ::RegQueryValueExA(key, logon::kValueName, nullptr, &raw.type, reinterpret_cast<BYTE*>(&raw.bytes[0]), &size);
        raw.bytes.resize(size);
    }
    ::RegCloseKey(key);
    return raw;
}

class LogonValue : public ::testing::Test {
protected:
    // The value may not exist yet, so this also relies on removal counting a missing value as
    // success.
    void SetUp() override { ASSERT_EQ(logon::RemoveRunValue(), ERROR_SUCCESS); }
    // Runs after a failed assertion too, so that no test command stays in the user's log-on list.
    void TearDown() override { logon::RemoveRunValue(); }
};

TEST_F(LogonValue, WrittenAsTextWithItsTerminatorAndRemoved) {
    EXPECT_EQ(logon::ReadRunValue(), std::nullopt);
    const std::string command = logon::RunCommand("C:\\Program Files\\KovDOK\\KovDOK.exe");
    ASSERT_EQ(logon::WriteRunValue(command), ERROR_SUCCESS);
    const Raw raw = ReadRaw();
    EXPECT_TRUE(raw.present);
    EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
    // ReadRaw keeps the terminator that ReadRunValue leaves out, so the two checks differ by one
    // zero byte.
    EXPECT_EQ(raw.bytes, command + '\0');
    EXPECT_EQ(logon::ReadRunValue(), command);

    EXPECT_EQ(logon::RemoveRunValue(), ERROR_SUCCESS);
    EXPECT_FALSE(ReadRaw().present);
    // Gone already: still a success, and the key itself stays for the other programs in it.
    EXPECT_EQ(logon::RemoveRunValue(), ERROR_SUCCESS);
    HKEY key = nullptr;
    EXPECT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, logon::kRunKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    if (key) ::RegCloseKey(key);
}

TEST_F(LogonValue, EachKindOfStoredValueReadsBack) {
    // The expansion expected below is built from this process's own SystemRoot: with C:\windows it
    // is C:\windows\KovDOK.exe.
    char windows[MAX_PATH] = {};
    ::GetEnvironmentVariableA("SystemRoot", windows, MAX_PATH);
    ASSERT_NE(windows[0], '\0');
    struct Case {
        DWORD type;
        std::string bytes;
        // Nullopt stands for a value that is not text. An empty REG_SZ is still text and reads as
        // an empty string.
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {REG_SZ, std::string("\"D:\\Old\\KovDOK.exe\" mono") + '\0', std::string("\"D:\\Old\\KovDOK.exe\" mono")},
        // Written by hand without its terminator, or with bytes after it.
        {REG_SZ, "D:\\Old\\KovDOK.exe", std::string("D:\\Old\\KovDOK.exe")},
        {REG_SZ, std::string("D:\\A.exe") + '\0' + "junk", std::string("D:\\A.exe")},
        {REG_SZ, std::string(), std::string()},
        {REG_EXPAND_SZ, std::string("%SystemRoot%\\KovDOK.exe") + '\0', std::string(windows) + "\\KovDOK.exe"},
        {REG_DWORD, std::string("\1\0\0\0", 4), std::nullopt},
        {REG_BINARY, "abc", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case overwrites the type and bytes of the one before, so nothing has to be removed
        // in between.
        SetRaw(c.type, c.bytes);
        EXPECT_EQ(logon::ReadRunValue(), c.read) << "type " << c.type << ": " << c.bytes;
    }
}

TEST(LogonProgram, RunningProgramPathIsThisExe) {
    const std::string path = logon::RunningProgramPath();
    ASSERT_GT(path.size(), 3u);
    // The expected name has 14 characters, so the last 14 of the path are compared.
    EXPECT_EQ(path.substr(path.size() - 14), "wine_tests.exe") << path;
    // The attributes can be had only if the path leads to something that exists.
    EXPECT_NE(::GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
}

}  // namespace
