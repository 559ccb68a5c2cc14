#include "tools/AsciiLines.h"
#include "tools/RunHistory.h"
#include "tools/SystemInfoText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tools;
using Lines = std::vector<std::string>;

// The combo's list is the history as shown (most recent first) followed by the new command.
Lines AfterRun(Lines history, const std::string& typed) {
    history.push_back(RunCommandText(typed));
    return RebuildRunHistory(history);
}

TEST(RunHistoryTest, RebuildCases) {
    struct Case {
        const char* what;
        Lines history;
        const char* typed;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"new command first, the rest reversed", {"CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}, "notepad",
         {"NOTEPAD", "PBRUSH.EXE", "WRITE.EXE", "CALC.EXE"}},
        {"contained in a kept entry: dropped", {"NOTEPAD.EXE"}, "NOTEPAD", {"NOTEPAD.EXE"}},
        {"the same command again is not doubled", {"CALC.EXE", "WRITE.EXE"}, "calc.exe", {"WRITE.EXE", "CALC.EXE"}},
        {"containment is case-sensitive", {"note.txt"}, "NOTE", {"NOTE", "note.txt"}},
        {"a longer later entry does not remove an earlier shorter one", {"EDIT"}, "EDIT A.TXT",
         {"EDIT A.TXT", "EDIT"}},
        {"an empty command is not kept", {"CALC.EXE"}, "", {"CALC.EXE"}},
        {"first run", {}, "write", {"WRITE"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AfterRun(c.history, c.typed), c.expected) << c.what;
}

TEST(RunHistoryTest, TwentyEntriesAtMostAndTheOldestRebuiltGoes) {
    Lines history;
    for (int i = 0; i < 20; ++i) history.push_back("P" + std::to_string(i) + ".EXE");
    const Lines rebuilt = AfterRun(history, "new.exe");
    ASSERT_EQ(rebuilt.size(), kRunHistoryLimit);
    EXPECT_EQ(rebuilt.front(), "NEW.EXE");
    EXPECT_EQ(rebuilt[1], "P19.EXE");
    EXPECT_EQ(rebuilt.back(), "P1.EXE");  // P0 was taken first, so it is the one pushed out

    // A stored history longer than the box keeps comes back as 20 entries of full length.
    Lines big;
    for (int i = 0; i < 99; ++i) big.push_back(std::string(500, static_cast<char>('A' + i % 26)) + std::to_string(i));
    const Lines cut = AfterRun(big, "x");
    ASSERT_EQ(cut.size(), kRunHistoryLimit);
    EXPECT_EQ(cut[0], "X");
    EXPECT_EQ(cut[1], big[98]);
    EXPECT_EQ(cut[19], big[80]);
}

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

    EXPECT_EQ(KilobyteText(0), "0K");
    EXPECT_EQ(KilobyteText(1023), "0K");
    EXPECT_EQ(KilobyteText(65536), "64K");
    EXPECT_EQ(KilobyteText(16ull << 30), "16777216K");  // past 4 GB, not saturated
}
