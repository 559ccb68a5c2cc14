// The settings key in the real registry: key classes, how texts and numbers are stored and read,
// and that no key handle stays open.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "support/WineSupport.h"

namespace {

constexpr const char* kProgramKey = "Software\\KOV Applications\\KovDOK";

// A missing key gives "<no key>", which cannot be mistaken for a key with an empty class.
std::string KeyClass(const char* path) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
    char cls[64] = {};
    // Goes in as the buffer size and comes back as the number of characters without the
    // terminator, which is what the string below needs.
    DWORD length = sizeof cls;
    ::RegQueryInfoKeyA(key, cls, &length, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
    ::RegCloseKey(key);
    return std::string(cls, length);
}

struct RawValue {
    DWORD type = 0;
    std::string data;
};

// A missing key or value leaves type 0 and no data. The data is otherwise returned as stored,
// terminator included.
RawValue Raw(const char* name) {
    RawValue v;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return v;
    DWORD size = 0;
    if (::RegQueryValueExA(key, name, nullptr, &v.type, nullptr, &size) == ERROR_SUCCESS) {
        v.data.resize(size);
        ::RegQueryValueExA(key, name, nullptr, &v.type, reinterpret_cast<BYTE*>(&v.data[0]), &size);
        v.data.resize(size);
    }
    ::RegCloseKey(key);
    return v;
}

// Stores exactly the bytes passed, so a text gets a terminator only if the caller puts one in.
// Missing keys on the path are created on the way.
void SetRaw(const char* name, DWORD type, const std::string& data) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kProgramKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()));
    ::RegCloseKey(key);
}

TEST(AppRegistry, CreatesTheKeysWithTheirClass) {
    app::RegistryStore store;
    // The program key must not exist when this test begins, or the first open would not report
    // NoProgramKey.
    EXPECT_EQ(store.OpenForReading(), app::RegistryStore::Opened::NoProgramKey);
    ASSERT_EQ(store.OpenForWriting(), app::RegistryStore::Created::Ok);
    store.Close();
    EXPECT_EQ(KeyClass("Software\\KOV Applications"), "KOV");
    EXPECT_EQ(KeyClass(kProgramKey), "KOV");
    // The same store can be opened again after Close, here for reading.
    EXPECT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
}

TEST(AppRegistry, VendorKeyAloneIsNoProgramKey) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications", 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    app::RegistryStore store;
    EXPECT_EQ(store.OpenForReading(), app::RegistryStore::Opened::NoProgramKey);
    // A failed open leaves the store closed, and reading from it then gives no value.
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.ReadText("NumApps").has_value());
}

TEST(AppRegistry, TextsWithTerminatorNumbersAsDwords) {
    app::RegistryStore store;
    ASSERT_EQ(store.OpenForWriting(), app::RegistryStore::Created::Ok);
    EXPECT_TRUE(store.WriteText("MainGroupName", "Main"));
    EXPECT_TRUE(store.WriteText("RunSound", ""));
    EXPECT_TRUE(store.WriteNumber("PerfTimer", 2000));
    store.Close();

    // Every text is stored with its terminator, the empty one too: other readers of the key rely on it.
    const RawValue text = Raw("MainGroupName");
    EXPECT_EQ(text.type, static_cast<DWORD>(REG_SZ));
    // The length 5 is given because a plain literal would end at the zero: four letters and the
    // terminator.
    EXPECT_EQ(text.data, std::string("Main\0", 5)) << text.data.size();
    EXPECT_EQ(Raw("RunSound").type, static_cast<DWORD>(REG_SZ));
    // The empty text takes one byte, not none.
    EXPECT_EQ(Raw("RunSound").data, std::string(1, '\0'));
    const RawValue number = Raw("PerfTimer");
    EXPECT_EQ(number.type, static_cast<DWORD>(REG_DWORD));
    // The cast below reads four bytes, so a shorter value has to stop the test here.
    ASSERT_EQ(number.data.size(), 4u);
    EXPECT_EQ(*reinterpret_cast<const DWORD*>(number.data.data()), 2000u);

    ASSERT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
    EXPECT_EQ(store.ReadText("MainGroupName"), "Main");
    EXPECT_EQ(store.ReadText("RunSound"), "");
    EXPECT_EQ(store.ReadNumber("PerfTimer"), 2000u);
    EXPECT_FALSE(store.ReadText("PerfTimer").has_value());     // a number is no text
    EXPECT_FALSE(store.ReadNumber("MainGroupName").has_value());  // nor the other way round
    EXPECT_FALSE(store.ReadText("Missing").has_value());
}

// Without a capacity argument ReadText returns at most 500 characters: 3000 come back as 500,
// while exactly 500 come back whole, with none given up for a terminator. A terminator in the
// stored data is not part of the text.
TEST(AppRegistry, LongTextsAreCutAtTheReadBuffer) {
    SetRaw("Long", REG_SZ, std::string(3000, 'x'));
    SetRaw("Exact", REG_SZ, std::string(500, 'y'));
    SetRaw("WithTerminator", REG_SZ, std::string("abc\0", 4));
    SetRaw("Binary", REG_BINARY, "abc");
    app::RegistryStore store;
    ASSERT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
    EXPECT_EQ(store.ReadText("Long"), std::string(500, 'x'));
    EXPECT_EQ(store.ReadText("Long", 5000), std::string(3000, 'x'));  // item lines ask for more
    EXPECT_EQ(store.ReadText("Exact"), std::string(500, 'y'));
    EXPECT_EQ(store.ReadText("WithTerminator"), "abc");
    EXPECT_FALSE(store.ReadText("Binary").has_value());
}

TEST(AppRegistry, NumberOfAnotherSizeIsNotRead) {
    // Two bytes under the DWORD type could be taken for 16, but a number has to be four bytes long
    // to be read at all.
    SetRaw("IconSize", REG_DWORD, std::string("\x10\x00", 2));
    app::RegistryStore store;
    ASSERT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
    EXPECT_FALSE(store.ReadNumber("IconSize").has_value());
}

// Reading the whole key first gives every read the answer it gets from the registry itself: texts
// cut or whole, numbers of the right size only, values of another type, names in any case, and
// values that are not there.
TEST(AppRegistry, ValuesReadInOnePassReadAsTheyDoOneByOne) {
    SetRaw("Long", REG_SZ, std::string(3000, 'x'));
    SetRaw("Plain", REG_SZ, "C:\\TOOLS\\");
    SetRaw("WithTerminator", REG_SZ, std::string("abc\0", 4));
    SetRaw("Empty", REG_SZ, "");
    SetRaw("Expand", REG_EXPAND_SZ, "%WINDIR%");
    SetRaw("Binary", REG_BINARY, "abc");
    SetRaw("Number", REG_DWORD, std::string("\x2a\x00\x00\x00", 4));
    SetRaw("ShortNumber", REG_DWORD, std::string("\x10\x00", 2));
    // Some names differ in case from the stored ones, and Missing is never stored. The checks at
    // the end go by position in this list, so a new name belongs at its end.
    const std::vector<std::string> names{"Long", "plain", "WITHTERMINATOR", "Empty", "Expand", "Binary",
                                         "Number", "shortnumber", "Missing"};
    struct Read {
        std::optional<std::string> text, wholeText;
        std::optional<std::uint32_t> number;
        bool operator==(const Read& o) const { return text == o.text && wholeText == o.wholeText && number == o.number; }
    };
    // Each run opens a store of its own, so values taken in by ReadAllValues cannot serve the
    // one-by-one run.
    const auto readAll = [&](bool onePass) {
        app::RegistryStore store;
        EXPECT_EQ(store.OpenForReading(), app::RegistryStore::Opened::Ok);
        if (onePass) {
            EXPECT_TRUE(store.ReadAllValues());
        }
        std::vector<Read> reads;
        // Every name is asked for as text at the default limit, as text up to 5000 and as a
        // number, so each value is also read as the type it does not have.
        for (const std::string& name : names)
            reads.push_back({store.ReadText(name), store.ReadText(name, 5000), store.ReadNumber(name)});
        return reads;
    };
    const std::vector<Read> oneByOne = readAll(false), onePass = readAll(true);
    // The loop below indexes both lists by the position of the name.
    ASSERT_EQ(oneByOne.size(), onePass.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(oneByOne[i] == onePass[i]) << names[i];
    // The answers themselves, so that both ways cannot be wrong alike.
    EXPECT_EQ(onePass[0].text, std::string(500, 'x'));
    EXPECT_EQ(onePass[0].wholeText, std::string(3000, 'x'));
    EXPECT_EQ(onePass[1].text, "C:\\TOOLS\\");
    EXPECT_EQ(onePass[2].text, "abc");
    EXPECT_EQ(onePass[3].text, "");
    // An expandable text counts as text here, but its variable stays unexpanded.
    EXPECT_EQ(onePass[4].text, "%WINDIR%");
    EXPECT_FALSE(onePass[5].text.has_value());
    // The bytes 2a 00 00 00 have the low byte first: 0x2a is 42.
    EXPECT_EQ(onePass[6].number, 42u);
    EXPECT_FALSE(onePass[6].text.has_value());
    EXPECT_FALSE(onePass[7].number.has_value());
    EXPECT_FALSE(onePass[8].text.has_value());
    EXPECT_FALSE(onePass[8].number.has_value());
}

TEST(AppRegistry, DeletedValueIsGoneAndMissingOnesAreFine) {
    SetRaw("RUN3", REG_SZ, "old");
    app::RegistryStore store;
    ASSERT_EQ(store.OpenForWriting(), app::RegistryStore::Created::Ok);
    store.DeleteValue("RUN3");
    // This test never stores RUN4. DeleteValue returns nothing, so a missing value has to pass
    // quietly.
    store.DeleteValue("RUN4");
    store.Close();
    // Type 0 is what Raw leaves when it finds no value.
    EXPECT_EQ(Raw("RUN3").type, 0u);
}

// A full write and read through the real key, many times over: every key handle is closed again.
TEST(AppRegistry, NoKeyStaysOpen) {
    const app::Settings settings(32, 32);
    const std::vector<std::string> lines{"ICON=A.EXE", "ICON=B.EXE"};
    auto cycle = [&] {
        app::RegistryStore out;
        ASSERT_EQ(out.OpenForWriting(), app::RegistryStore::Created::Ok);
        app::WriteSettingsValues(out, settings, lines, {"CALC"}, true);
        out.Close();
        // There is no Close for this store, so its handle has to be released by the destructor.
        // The writing store above is closed by hand, and the handle check covers both ways.
        app::RegistryStore in;
        ASSERT_EQ(in.OpenForReading(), app::RegistryStore::Opened::Ok);
        app::Settings read(32, 32);
        std::vector<std::string> history;
        app::ReadSettingsValues(in, read, history, {1024, 768}, [](const std::string&) {});
    };
    // Handles are handed out lowest free slot first: a key left open moves the next handle up.
    auto nextHandle = [] {
        HKEY key = nullptr;
        ::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key);
        ::RegCloseKey(key);
        // The handle is closed already and serves only as a number to compare.
        return key;
    };
    // One round goes first, so that handles opened once and kept for the whole process, such as
    // the cached one behind HKEY_CURRENT_USER, are in place before the measurement.
    cycle();
    const HKEY before = nextHandle();
    // Even one handle left open per round would fill 50 slots, and the next handle could not come
    // out the same.
    for (int i = 0; i < 50; ++i) cycle();
    EXPECT_EQ(nextHandle(), before);
}

}  // namespace
