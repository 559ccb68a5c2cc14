/*
 * Tests how a typed command is split into program, parameters and folder. The split is at the
 * closing quote when the command starts with a quote, and otherwise at the first blank that is not
 * at the very start. An unclosed quote yields no result at all.
 */
#include "items/RunCommand.h"

#include <gtest/gtest.h>

using items::ParseRunCommand;

TEST(RunCommandTest, QuotesBlanksAndTheFolder) {
    struct Case {
        const char* command;
        const char* program;
        const char* parameters;  // null: the button's own stay
        const char* directory;
    };
    // The quoted form trims its parameters and gives an empty text when none follow; the plain
    // form gives no value then, which leaves the button's own parameters in force. The folder is
    // the program's path up to and including its last backslash.
    const Case cases[] = {
        {"\"C:\\MY TOOLS\\ED.EXE\"  -X", "C:\\MY TOOLS\\ED.EXE", "-X", "C:\\MY TOOLS\\"},
        {"\"C:\\MY TOOLS\\ED.EXE\"", "C:\\MY TOOLS\\ED.EXE", "", "C:\\MY TOOLS\\"},
        {"\"C:\\A.EXE\"  one  two  ", "C:\\A.EXE", "one  two", "C:\\"},
        {"NOTEPAD README.TXT", "NOTEPAD", "README.TXT", ""},
        {"EDIT A B", "EDIT", "A B", ""},
        {"EDIT  A ", "EDIT", " A ", ""},  // blanks kept after the first
        {"C:\\WIN\\CALC.EXE", "C:\\WIN\\CALC.EXE", nullptr, "C:\\WIN\\"},
        {" LEADING", " LEADING", nullptr, ""},  // a first blank at the start is no separator
        {"CALC", "CALC", nullptr, ""},
    };
    for (const Case& c : cases) {
        const auto start = ParseRunCommand(c.command);
        ASSERT_TRUE(start) << c.command;
        EXPECT_EQ(start->program, c.program) << c.command;
        EXPECT_EQ(start->parameters.has_value(), c.parameters != nullptr) << c.command;
        if (c.parameters) {
            EXPECT_EQ(*start->parameters, c.parameters) << c.command;
        }
        EXPECT_EQ(start->directory, c.directory) << c.command;
    }
}

TEST(RunCommandTest, AnOpenQuoteWithoutItsCloseStartsNothing) {
    for (const char* command : {"\"C:\\MY TOOLS\\ED.EXE -X", "\"", "\"\"", "\"A"})
        EXPECT_FALSE(ParseRunCommand(command)) << command;
    // The close is looked for from the third character: an empty pair is no pair.
    const auto start = ParseRunCommand("\"\"X\" Y");
    ASSERT_TRUE(start);
    // The search begins at the X and finds the quote behind it, so the second quote becomes part
    // of the program's name.
    EXPECT_EQ(start->program, "\"X");
    EXPECT_EQ(start->parameters.value_or("-"), "Y");
}

TEST(RunCommandTest, ParametersAreCutToTheirCapacities) {
    const auto plain = ParseRunCommand("E " + std::string(400, 'p'));
    ASSERT_TRUE(plain && plain->parameters);
    // The plain form keeps 300 characters, far fewer than the quoted form below.
    EXPECT_EQ(plain->parameters->size(), 300u);
    const auto quoted = ParseRunCommand("\"E\" " + std::string(1200, 'q'));
    ASSERT_TRUE(quoted && quoted->parameters);
    EXPECT_EQ(quoted->parameters->size(), 998u);  // 999 taken with the blank, then trimmed
}
