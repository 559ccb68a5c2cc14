/*
 * Tests the rules that turn a bar item into a process start, and the texts shown when the start
 * fails. A path is first routed to a built-in tool or a program, a document is exchanged for its
 * associated program, and the plan for the start is either filled in or refused. The results are
 * compared as plain values. The shell lookup and the string table are passed in as functions, so
 * fakes can replace them here.
 */
#include "items/LaunchRules.h"
#include "items/ShellErrorText.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace items;

// One row holds the two inputs and then the two expected fields. A null applicationName means that
// the optional has to be empty, which is not the same as an empty string.
struct CommandCase {
    const char* path;
    const char* parameters;
    const char* applicationName;  // nullptr: none
    const char* commandLine;
};

// Empty, but TEST_P needs a fixture class that carries the parameter type.
class ProcessStartTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ProcessStartTest, ApplicationNameAndCommandLineBySpaceRule) {
    const CommandCase c = GetParam();
    // Windows may split an unquoted command line at any blank, so a path with a blank goes whole
    // into the application name and the command line starts with just the part after the last
    // backslash. A path without blanks needs only the command line.
    const ProcessStart p = BuildProcessStart("", c.path, c.parameters, 1, std::nullopt);
    if (c.applicationName) {
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(p.applicationName.has_value()) << c.path;
        EXPECT_EQ(*p.applicationName, c.applicationName);
    } else {
        EXPECT_FALSE(p.applicationName.has_value()) << c.path;
    }
    EXPECT_EQ(p.commandLine, c.commandLine);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProcessStartTest,
    ::testing::Values(
        CommandCase{"C:\\PROGRAM FILES\\EDIT.EXE", "", "C:\\PROGRAM FILES\\EDIT.EXE", "EDIT.EXE"},
        CommandCase{"C:\\PROGRAM FILES\\EDIT.EXE", "/x a.txt", "C:\\PROGRAM FILES\\EDIT.EXE", "EDIT.EXE /x a.txt"},
        CommandCase{"C:\\WINNT\\NOTEPAD.EXE", "", nullptr, "C:\\WINNT\\NOTEPAD.EXE"},  // no trailing space
        CommandCase{"C:\\WINNT\\NOTEPAD.EXE", "A.TXT", nullptr, "C:\\WINNT\\NOTEPAD.EXE A.TXT"},
        CommandCase{"MY TOOL.EXE", "-q", "MY TOOL.EXE", "MY TOOL.EXE -q"}));  // no backslash: all of it

// This plain test can share the name of the parameterized suite, since the instantiated one runs
// as Paths/ProcessStartTest.
TEST(ProcessStartTest, DirectoryIsUpperCasedAndTitleAndShowCommandPassThrough) {
    ProcessStart p = BuildProcessStart("c:\\work\\Src", "C:\\E.EXE", "", 2, std::string_view("Edit"));
    ASSERT_TRUE(p.currentDirectory.has_value());
    EXPECT_EQ(*p.currentDirectory, "C:\\WORK\\SRC");
    ASSERT_TRUE(p.title.has_value());
    EXPECT_EQ(*p.title, "Edit");
    EXPECT_EQ(p.showCommand, 2);
    p = BuildProcessStart("", "C:\\E.EXE", "", 1, std::nullopt);
    EXPECT_FALSE(p.currentDirectory.has_value());  // inherits the program's
    EXPECT_FALSE(p.title.has_value());
}

TEST(LaunchTest, ShiftStartsMinimizedWhateverTheRunState) {
    // 2 is the minimized show state; with Shift it replaces the item's own state, and without
    // Shift that state passes through unchanged.
    EXPECT_EQ(RunStateForLaunch(true, 3), 2);
    EXPECT_EQ(RunStateForLaunch(true, 1), 2);
    EXPECT_EQ(RunStateForLaunch(false, 3), 3);
    EXPECT_EQ(RunStateForLaunch(false, 1), 1);
}

TEST(LaunchTest, ToolsAreTriedInDispatchOrder) {
    // Where two tool names stand in one path, the winner is the one tested first, not the one
    // written first: "KOVEXIT KOVPERF" gives Perf. Read together, the pairs fix the order Perf,
    // Exit, Print, Group, Drive, with Run ahead of KOVNOTE. KOVCONFIG gives None, which differs
    // from being an ordinary Program.
    const std::pair<const char*, LaunchRoute> cases[] = {
        {"KOVRUN", LaunchRoute::Run},          {"KOVNOTE KOVRUN", LaunchRoute::Run},
        {"KOVEXIT KOVPERF", LaunchRoute::Perf}, {"KOVPRINT KOVEXIT", LaunchRoute::Exit},
        {"KOVGROUP KOVPRINT", LaunchRoute::Print}, {"KOVDRIVE KOVGROUP", LaunchRoute::Group},
        {"X:\\KOVDRIVE", LaunchRoute::Drive},  {"KOVCONFIG", LaunchRoute::None},
        {"C:\\KOVRUNNER\\A.EXE", LaunchRoute::Run},  // containment, as everywhere
        {"C:\\APPS\\EDIT.EXE", LaunchRoute::Program}, {"", LaunchRoute::Program},
    };
    // The 1 is a group number; the rows that expect Group depend on it being non-zero.
    for (const auto& [path, route] : cases) EXPECT_EQ(RouteOf(path, 1), route) << path;
    // Without a group number the group text is part of a program's path.
    EXPECT_EQ(RouteOf("C:\\KOVGROUPWARE\\APP.EXE", 0), LaunchRoute::Program);
    EXPECT_EQ(RouteOf("KOVGROUP", 0), LaunchRoute::Program);
}

// An empty directory means no step at all, one that fits is switched to in capitals, and one that
// is too long is refused.
TEST(LaunchTest, WorkingDirectory) {
    EXPECT_EQ(PlanDirectorySwitch("").kind, DirectoryStep::None);
    const DirectoryStep s = PlanDirectorySwitch("c:\\temp\\x");
    EXPECT_EQ(s.kind, DirectoryStep::Switch);
    EXPECT_EQ(s.text, "C:\\TEMP\\X");
    EXPECT_EQ(PlanDirectorySwitch(std::string(299, 'd')).kind, DirectoryStep::Switch);
    const DirectoryStep big = PlanDirectorySwitch(std::string(3000, 'd'));
    EXPECT_EQ(big.kind, DirectoryStep::Refuse);
    // Even a refused directory comes back in the text, cut to the 299 characters that would have
    // fitted.
    EXPECT_EQ(big.text.size(), 299u);
}

// The sizes are lengths in characters; the test builds strings of those lengths itself.
struct CapacityCase {
    const char* name;
    std::size_t directory, path, parameters;
    bool starts;
};

class StartCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

// Values beyond the buffers are refused with the run error, never cut into another command.
TEST_P(StartCapacityTest, RefusesWhatDoesNotFit) {
    const CapacityCase c = GetParam();
    // The three characters of "C:\" count towards the length. The subtraction is unsigned and
    // would wrap for a path length below 3; the smallest one in the table is 20.
    const std::string path = "C:\\" + std::string(c.path - 3, 'p');
    // The filler letters contain no blank, so the whole path lands in the command line and counts
    // towards its length.
    const StartPlan plan = PlanStartProgram(std::string(c.directory, 'd'), path, std::string(c.parameters, 'a'),
                                            1, std::nullopt);
    EXPECT_EQ(plan.start.has_value(), c.starts) << c.name;
    if (c.starts) {
        EXPECT_LT(plan.start->commandLine.size(), kCommandLineCapacity) << c.name;
    } else {
        // The refusal names the path even when the directory or the parameters were what did not
        // fit.
        EXPECT_EQ(plan.refusal, RunErrorText(path)) << c.name;
        EXPECT_LE(plan.refusal.size(), 399u + std::string("\nError Running Application").size()) << c.name;
    }
}

// Path and directory each fit up to 299 characters. For the command line, 200 for the path, one
// blank and 198 for the parameters make 399 and start; one more parameter character makes 400 and
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Buffers, StartCapacityTest,
    ::testing::Values(CapacityCase{"path at capacity", 0, 299, 0, true},
                      CapacityCase{"path one over", 0, 300, 0, false},
                      CapacityCase{"path 10x", 0, 3000, 0, false},
                      CapacityCase{"command line 399", 0, 200, 198, true},
                      CapacityCase{"command line 400", 0, 200, 199, false},
                      CapacityCase{"parameters 10x", 0, 20, 4000, false},
                      CapacityCase{"directory at capacity", 299, 20, 0, true},
                      CapacityCase{"directory 10x", 3000, 20, 0, false}));

TEST(LaunchTest, RunErrorText) {
    EXPECT_EQ(RunErrorText("C:\\NOPE.EXE"), "C:\\NOPE.EXE\nError Running Application");
    const std::string long_path(4000, 'x');
    // The path is cut to 399 characters and the sentence after it stays whole.
    EXPECT_EQ(RunErrorText(long_path), std::string(399, 'x') + "\nError Running Application");
}

TEST(LaunchTest, RunErrorTextAddsTheSystemsReason) {
    // The box keeps its text; the system's sentence follows without its line end.
    EXPECT_EQ(RunErrorText("C:\\NOPE.EXE", "The system cannot find the file specified.\r\n"),
              "C:\\NOPE.EXE\nError Running Application\n\nThe system cannot find the file specified.");
    // A reason that is empty, or empty once its line end is gone, must not leave blank lines at
    // the end of the text.
    EXPECT_EQ(RunErrorText("C:\\NOPE.EXE", ""), RunErrorText("C:\\NOPE.EXE"));
    EXPECT_EQ(RunErrorText("C:\\NOPE.EXE", "\r\n"), RunErrorText("C:\\NOPE.EXE"));
    const std::string long_path(4000, 'x');
    // The system's message can carry a placeholder for the file name. Only %1 is filled in; %2
    // stays as it is.
    EXPECT_EQ(RunErrorText("C:\\A.KOV", "%1 is not a valid Win32 application. %2\r\n"),
              "C:\\A.KOV\nError Running Application\n\nC:\\A.KOV is not a valid Win32 application. %2");
    // With a path that is itself "%1", text already put in must not be searched again, or the
    // replacing would never end.
    EXPECT_EQ(RunErrorText("%1", "Bad format for %1 and %1."),
              "%1\nError Running Application\n\nBad format for %1 and %1.");
    // The 399-character cut applies to the path alone, so the reason after it is not lost.
    EXPECT_EQ(RunErrorText(long_path, "Access is denied.\r\n"),
              std::string(399, 'x') + "\nError Running Application\n\nAccess is denied.");
}

TEST(LaunchTest, DeleteQuestion) {
    EXPECT_EQ(DeleteQuestion("Edit"), "Edit\nDo You Really Want To Remove This From The Bar?");
}

namespace {

// Stands in for the shell's lookup: it answers from a map and records each question, so a test can
// also prove that nothing was asked. Fn captures this, so the FakeShell has to outlive the
// function it returns.
struct FakeShell {
    std::map<std::string, FoundProgram> answers;
    std::vector<std::string> asked;
    FindExecutableFn Fn() {
        return [this](std::string_view file) {
            asked.emplace_back(file);
            auto it = answers.find(std::string(file));
            // A file without an entry gets 31, the number that the error table below explains as a
            // missing association.
            return it != answers.end() ? it->second : FoundProgram{31, {}};
        };
    }
};

}  // namespace

TEST(DocumentTest, OpensADocumentWithItsAssociatedProgram) {
    FakeShell shell;
    shell.answers["C:\\DOCS\\A.TXT"] = {42, "\"C:\\WINDOWS\\NOTEPAD.EXE\""};
    shell.answers["C:\\MY DOCS\\B.TXT"] = {42, "C:\\WINDOWS\\NOTEPAD.EXE"};
    Resolved r = ResolveDocument("C:\\DOCS\\A.TXT", "", shell.Fn());
    EXPECT_TRUE(r.document);
    // The answer came with quotes around it; they are taken off before it becomes the program.
    EXPECT_EQ(r.program, "C:\\WINDOWS\\NOTEPAD.EXE");
    EXPECT_EQ(r.parameters, "C:\\DOCS\\A.TXT");
    r = ResolveDocument("C:\\MY DOCS\\B.TXT", "/p", shell.Fn());
    // The document follows the item's own parameters, and its blank makes the quotes necessary, as
    // the program would otherwise see two arguments.
    EXPECT_EQ(r.parameters, "/p \"C:\\MY DOCS\\B.TXT\"");
}

TEST(DocumentTest, ProgramsAndUnassociatedFilesStartAsTheyAre) {
    FakeShell shell;
    shell.answers["C:\\X.DAT"] = {42, "c:\\x.dat"};  // the file is its own program
    // The lookup succeeds, but a program path of 1000 characters is not used and the document is
    // started as it is.
    shell.answers["C:\\LONG.DOC"] = {42, std::string(1000, 'w')};
    struct Case {
        const char* path;
        bool asks;
    } cases[] = {{"C:\\APPS\\EDIT.EXE", false}, {"C:\\APPS\\run.bat", false}, {"C:\\NONE.XYZ", true},
                 {"C:\\X.DAT", true}, {"C:\\LONG.DOC", true}};
    for (const Case& c : cases) {
        // The cases share one FakeShell, so the questions of the previous case must go before they
        // are counted again.
        shell.asked.clear();
        const Resolved r = ResolveDocument(c.path, "-v", shell.Fn());
        EXPECT_FALSE(r.document) << c.path;
        EXPECT_EQ(r.program, c.path);
        EXPECT_EQ(r.parameters, "-v");
        // Paths ending in .EXE or .bat, whatever the letter case, are known as programs without a
        // lookup. The others cost exactly one question each, even when the answer is then not
        // used.
        EXPECT_EQ(shell.asked.size(), c.asks ? 1u : 0u) << c.path;
    }
}

// The run box and the user write "NOTEPAD" or "C:\\TOOLS\\RECORDER": programs, which the association
// lookup would hand back as their own document's program (notepad asking to make NOTEPAD.txt).
TEST(DocumentTest, PathWithoutAnExtensionIsAProgram) {
    FakeShell shell;
    // Each path has an answer ready, so the result shows that the lookup was skipped and did not
    // merely fail. The dot in "TOOLS.D" belongs to a folder and does not count as an extension,
    // and in "D:RECORDER" the name starts after the colon.
    for (const char* path : {"NOTEPAD", "C:\\TOOLS\\RECORDER", "C:\\TOOLS.D\\RECORDER", "D:RECORDER"})
        shell.answers[path] = {42, std::string(path) + ".EXE"};
    for (const char* path : {"NOTEPAD", "C:\\TOOLS\\RECORDER", "C:\\TOOLS.D\\RECORDER", "D:RECORDER"}) {
        const Resolved r = ResolveDocument(path, "-v", shell.Fn());
        EXPECT_FALSE(r.document) << path;
        EXPECT_EQ(r.program, path);
        EXPECT_EQ(r.parameters, "-v");
    }
    EXPECT_TRUE(shell.asked.empty());
}

TEST(DocumentTest, StripQuotes) {
    EXPECT_EQ(StripQuotes("\"C:\\A B\\X.EXE\""), "C:\\A B\\X.EXE");
    EXPECT_EQ(StripQuotes("C:\\X.EXE"), "C:\\X.EXE");
    // A lone quote is first and last character at once; taking it off leaves an empty text.
    EXPECT_EQ(StripQuotes("\""), "");
}

namespace {

// A string table keyed by the ids that ShellErrorStringId returns. An id outside it gives "Error",
// so a wrong id shows up as a text mismatch.
std::string Strings(int id) {
    static const std::map<int, std::string> table = {
        {25, "Out of memory, or the file is corrupt."},
        {26, "File was not found."},
        {27, "Invalid path."},
        {28, "Program is already running-- you may not start another copy."},
        {29, "Missing or corrupt application component (DLL)"},
        {30, "This application requires 32bit extensions."},
        {31, "This application was not designed for this version of Windows."},
        {32, "Unknown Error."},
        {33, "There is no association for this file.\nSee the online help for Windows or\n KovDOK for creating an "
             "association."},
        {34, "KovDOK encountered an error while\ntrying to complete the operation."},
    };
    auto it = table.find(id);
    return it != table.end() ? it->second : "Error";
}

}  // namespace

TEST(ShellErrorTest, EachNumberPicksItsExplanation) {
    // Several numbers share one explanation, such as 11, 13 and 15. Those without their own,
    // including negative ones and 42, fall back to id 32.
    const std::pair<int, int> cases[] = {{0, 25},  {8, 25},  {2, 26},  {3, 27},  {11, 31}, {13, 31},
                                         {15, 31}, {16, 28}, {20, 29}, {21, 30}, {27, 33}, {31, 33},
                                         {9, 32},  {32, 32}, {1, 32},  {10, 32}, {-5, 32}, {42, 32}};
    for (const auto& [error, id] : cases) EXPECT_EQ(ShellErrorStringId(error), id) << error;
}

TEST(ShellErrorTest, TextWithAndWithoutName) {
    // The name opens the text when there is one; without it, string 34 takes that place, as the
    // second check shows.
    EXPECT_EQ(ShellErrorText(2, std::string_view("C:\\A.TXT"), Strings),
              "C:\\A.TXT\nReported Error Number : 2\n\nFile was not found.");
    EXPECT_EQ(ShellErrorText(31, std::nullopt, Strings),
              "KovDOK encountered an error while\ntrying to complete the operation.\nReported Error Number : 31\n\n"
              "There is no association for this file.\nSee the online help for Windows or\n KovDOK for creating an "
              "association.");
}

TEST(ShellErrorTest, AnOverlongNameIsCutAndTheExplanationStays) {
    const std::string name(6000, 'n');
    const std::string text = ShellErrorText(16, std::string_view(name), Strings);
    // The size stays one below the capacity. The name gives up the characters, because the number
    // and the explanation tell the user more.
    EXPECT_EQ(text.size(), kShellErrorTextCapacity - 1);
    const std::string tail = "\nReported Error Number : 16\n\nProgram is already running-- you may not start another copy.";
    // Without this check a shorter text would make the unsigned subtraction below wrap.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // An explanation longer than the whole text is cut as well.
    const std::string huge = ShellErrorText(2, std::nullopt, [](int) { return std::string(7000, 'e'); });
    EXPECT_EQ(huge.size(), kShellErrorTextCapacity - 1);
}
