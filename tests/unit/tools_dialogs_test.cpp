/*
 * Checks the logic behind three tool dialogs without opening a window: the Run history, the ASCII
 * chart and the system information. A typed command goes through RunCommandText first and then
 * into RebuildRunHistory, which is why the expected histories are in upper case. The chart test
 * feeds each line it builds back into CopiedCharacter, so the two must agree on the layout.
 */
#include "tools/AsciiLines.h"
#include "tools/RunHistory.h"
#include "tools/SystemInfoText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tools;
using Lines = std::vector<std::string>;

// The history as shown (most recent first) after `typed` ran.
Lines AfterRun(const Lines& history, const std::string& typed) { return RebuildRunHistory(history, RunCommandText(typed)); }

// Entries match only as a whole, so NOTEPAD does not replace NOTEPAD.EXE. In the case with
// repeats, "b" becomes B and goes first, then A stays, the blank, B, A and B are dropped, and C
// stays.
TEST(RunHistoryTest, RebuildCases) {
    struct Case {
        const char* what;
        Lines history;
        const char* typed;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"new command first, the rest in their order", {"CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}, "notepad",
         {"NOTEPAD", "CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}},
        {"a command run before moves to the front", {"CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}, "write.exe",
         {"WRITE.EXE", "CALC.EXE", "PBRUSH.EXE"}},
        {"the most recent again changes nothing", {"CALC.EXE", "WRITE.EXE"}, "calc.exe", {"CALC.EXE", "WRITE.EXE"}},
        {"a shorter command is its own entry", {"NOTEPAD.EXE"}, "NOTEPAD", {"NOTEPAD", "NOTEPAD.EXE"}},
        {"a longer one too", {"EDIT"}, "EDIT A.TXT", {"EDIT A.TXT", "EDIT"}},
        {"stored repeats and blanks are dropped", {"A", "", "B", "A", "B", "C"}, "b", {"B", "A", "C"}},
        {"an empty command is not kept", {"CALC.EXE", "WRITE.EXE"}, "", {"CALC.EXE", "WRITE.EXE"}},
        {"first run", {}, "write", {"WRITE"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AfterRun(c.history, c.typed), c.expected) << c.what;
}

// Full: the new command first, the other nineteen most recent in their order, the oldest gone.
TEST(RunHistoryTest, FullHistoryDropsTheOldest) {
    Lines history;
    for (int i = 19; i >= 0; --i) history.push_back("PROG" + std::to_string(i));  // PROG19 is the most recent
    Lines expected = {"NEW.EXE"};
    // Leaving out the last element drops PROG0, the oldest; NEW.EXE and the nineteen others make
    // 20.
    expected.insert(expected.end(), history.begin(), history.end() - 1);
    EXPECT_EQ(AfterRun(history, "new.exe"), expected);

    // A command from the middle moves to the front; nothing falls out.
    Lines again = {"PROG7"};
    for (const std::string& entry : history)
        if (entry != "PROG7") again.push_back(entry);
    EXPECT_EQ(AfterRun(history, "prog7"), again);

    // A stored history longer than the box keeps comes back as 20 entries of full length.
    Lines big;
    // The letters repeat after 26 entries, so the number at the end keeps all 99 distinct; equal
    // ones would be dropped as repeats.
    for (int i = 0; i < 99; ++i) big.push_back(std::string(500, static_cast<char>('A' + i % 26)) + std::to_string(i));
    const Lines cut = AfterRun(big, "x");
    ASSERT_EQ(cut.size(), kRunHistoryLimit);
    EXPECT_EQ(cut[0], "X");
    EXPECT_EQ(cut[1], big[0]);
    // The new command takes slot 0, so the stored entries move down by one and number 18 is the
    // last kept.
    EXPECT_EQ(cut[19], big[18]);
}

// The byte E9 stays as it is while the t between two of them becomes T. A command longer than 199
// characters is cut there.
TEST(RunHistoryTest, CommandIsCutAndOnlyLettersAToZAreUpperCased) {
    EXPECT_EQ(RunCommandText("c:\\tools\\ed.exe -x \xe9t\xe9"), "C:\\TOOLS\\ED.EXE -X \xe9T\xe9");
    const std::string huge(10000, 'q');
    EXPECT_EQ(RunCommandText(huge), std::string(199, 'Q'));
    EXPECT_EQ(RunCommandText(""), "");
}

TEST(AsciiChartTest, LinesAndTheCharacterCopied) {
    struct Case {
        int code;
        std::string line;
    };
    // The character ends the line, at no fixed column, because the hexadecimal number varies in
    // width. Code 0 has no character there, so the blank that ends its line is copied instead.
    const std::vector<Case> cases = {
        {0, "000  000    "},
        {1, std::string("001  0X1    ") + '\x01'},
        {15, std::string("015  0XF    ") + '\x0f'},
        {65, "065  0X41    A"},
        {255, std::string("255  0XFF    ") + '\xff'},
    };
    for (const Case& c : cases) {
        const std::string line = AsciiChartLine(c.code);
        EXPECT_EQ(line, c.line) << c.code;
        const auto copied = CopiedCharacter(line);
        ASSERT_TRUE(copied.has_value()) << c.code;
        // Without the cast, code 255 would compare as -1 where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(*copied), c.code == 0 ? ' ' : c.code) << c.code;
    }
    EXPECT_FALSE(CopiedCharacter("").has_value());
}

TEST(SystemInfoTest, ProcessorNamesAndKilobytes) {
    EXPECT_EQ(ProcessorName(386), "Intel 386");
    EXPECT_EQ(ProcessorName(486), "Intel 486");
    EXPECT_EQ(ProcessorName(860), "Intel 860");
    EXPECT_EQ(ProcessorName(2000), "MIPS R2000");
    EXPECT_EQ(ProcessorName(3000), "MIPS R3000");
    EXPECT_EQ(ProcessorName(4000), "MIPS R4000");
    EXPECT_EQ(ProcessorName(21064), "Alpha");
    // Today's machines are named, not unknown.
    EXPECT_EQ(ProcessorName(586), "x86 (Pentium or later)");
    EXPECT_EQ(ProcessorName(8664), "x64 (AMD64)");
    EXPECT_EQ(ProcessorName(2200), "Itanium (IA-64)");
    EXPECT_EQ(ProcessorName(0), "Unknown Type");
    EXPECT_EQ(ProcessorName(12345), "Unknown Type");

    // Bytes are divided by 1024 and the remainder is dropped: 1023 gives 0 and 65536 gives 64.
    EXPECT_EQ(KilobyteText(0), "0K");
    EXPECT_EQ(KilobyteText(1023), "0K");
    EXPECT_EQ(KilobyteText(65536), "64K");
    EXPECT_EQ(KilobyteText(16ull << 30), "16777216K");  // past 4 GB, not saturated
}
