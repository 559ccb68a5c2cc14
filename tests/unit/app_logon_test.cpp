/*
 * Checks the rules by which a start-up command is built, recognised and changed. RunCommand turns
 * a program path into a command, StartsProgram compares a command with a path, Classify sorts a
 * stored value into an Entry, and Decide turns two such entries and the state of a check box into
 * a Change. The tests follow that order and pass plain strings and enum values, so they need no
 * stored value to run.
 */
#include "app/LogonStart.h"

#include <gtest/gtest.h>

namespace {

using logon::Change;
using logon::Entry;

// Holds no blanks, so the same path can be given both quoted and bare; paths with blanks get a
// test of their own.
constexpr const char* kProgram = "C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe";

TEST(Logon, RunCommandQuotesThePath) {
    EXPECT_EQ(logon::RunCommand(kProgram), std::string("\"") + kProgram + "\"");
    EXPECT_TRUE(logon::StartsProgram(logon::RunCommand(kProgram), kProgram));
    EXPECT_TRUE(logon::StartsProgram(logon::RunCommand("C:\\Program Files\\KovDOK\\KovDOK.exe"),
                                     "C:\\Program Files\\KovDOK\\KovDOK.exe"));
}

TEST(Logon, WhichCommandsStartThisProgram) {
    struct Case {
        const char* command;
        bool starts;
    };
    // A match ignores letter case and the kind of slash, and skips blanks in front. Inside quotes
    // the name runs to the next quote, so a blank before the closing quote belongs to the name and
    // fails, while text right behind that quote is only an argument. Without quotes the path must
    // be followed by a blank, a tab or the end, so .exe.bak fails.
    const Case cases[] = {
        {"\"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe\"", true},
        {"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe", true},
        {"c:\\USERS\\Ann\\appdata\\local\\programs\\kovdok\\KOVDOK.EXE", true},
        {"C:/Users/ann/AppData/Local/Programs/KovDOK/KovDOK.exe", true},
        {"\"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe\" mono", true},
        {"\"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe\"mono", true},
        {"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe mono", true},
        {"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe\tmono", true},
        {"  \"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe\"  ", true},
        // A quote never closed still names the program up to the end.
        {"\"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe", true},
        // Another copy, or a name that only begins like this one.
        {"\"D:\\Tools\\KovDOK\\KovDOK.exe\"", false},
        {"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe.bak", false},
        {"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.ex", false},
        {"\"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\\KovDOK.exe \"", false},
        {"\"C:\\Users\\ann\\AppData\\Local\\Programs\\KovDOK\"\\KovDOK.exe", false},
        {"", false},
        {"\"\"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(logon::StartsProgram(c.command, kProgram), c.starts) << c.command;
    // No program to compare with matches nothing, not even an empty command.
    EXPECT_FALSE(logon::StartsProgram("", ""));
    EXPECT_FALSE(logon::StartsProgram("\"\"", ""));
}

// A bare path with blanks cannot be cut at its first blank. The full path has to match, and then a
// blank or the end must follow, so a command that stops at C:\Program is refused.
TEST(Logon, UnquotedPathWithSpaces) {
    const char* program = "C:\\Program Files\\KovDOK\\KovDOK.exe";
    EXPECT_TRUE(logon::StartsProgram("C:\\Program Files\\KovDOK\\KovDOK.exe", program));
    EXPECT_TRUE(logon::StartsProgram("C:\\Program Files\\KovDOK\\KovDOK.exe /mono", program));
    EXPECT_FALSE(logon::StartsProgram("C:\\Program Files\\KovDOK\\KovDOK2.exe", program));
    EXPECT_FALSE(logon::StartsProgram("C:\\Program", program));
}

// A missing value, an empty one and one of blanks alone all count as None. Any other text that
// does not start this program is OtherProgram, even a bare file name.
TEST(Logon, ClassifyTheStoredValue) {
    EXPECT_EQ(logon::Classify(std::nullopt, kProgram), Entry::None);
    EXPECT_EQ(logon::Classify(std::string(), kProgram), Entry::None);
    EXPECT_EQ(logon::Classify(std::string("  \t"), kProgram), Entry::None);
    EXPECT_EQ(logon::Classify(logon::RunCommand(kProgram), kProgram), Entry::ThisProgram);
    EXPECT_EQ(logon::Classify(std::string("\"D:\\Old\\KovDOK.exe\""), kProgram), Entry::OtherProgram);
    EXPECT_EQ(logon::Classify(std::string("notepad.exe"), kProgram), Entry::OtherProgram);
}

TEST(Logon, WhatOkDoesWithTheValue) {
    struct Case {
        Entry atOpening;
        bool checked;
        Entry now;
        Change change;
    };
    // The box counts as changed when checked differs from atOpening == ThisProgram. Only then does
    // now matter, since the value may have been altered in between: ThisProgram, false,
    // OtherProgram gives Keep, because the value to remove is no longer ours.
    const Case cases[] = {
        // The box as it was: nothing changes, whatever the value says by now.
        {Entry::None, false, Entry::None, Change::Keep},
        {Entry::None, false, Entry::ThisProgram, Change::Keep},
        {Entry::ThisProgram, true, Entry::ThisProgram, Change::Keep},
        {Entry::ThisProgram, true, Entry::None, Change::Keep},
        {Entry::OtherProgram, false, Entry::OtherProgram, Change::Keep},
        // Checked: the value is made to name this program, unless it does already.
        {Entry::None, true, Entry::None, Change::Write},
        {Entry::OtherProgram, true, Entry::OtherProgram, Change::Write},
        {Entry::OtherProgram, true, Entry::ThisProgram, Change::Keep},
        {Entry::None, true, Entry::OtherProgram, Change::Write},
        // Cleared: removed while it names this program; another program's value stays.
        {Entry::ThisProgram, false, Entry::ThisProgram, Change::Remove},
        {Entry::ThisProgram, false, Entry::OtherProgram, Change::Keep},
        {Entry::ThisProgram, false, Entry::None, Change::Keep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logon::Decide(c.atOpening, c.checked, c.now), c.change)
            << static_cast<int>(c.atOpening) << " " << c.checked << " " << static_cast<int>(c.now);
}

}  // namespace
