// How a launch turns an item into a process: the run state, which tool takes the launch, the
// working directory, the application name and command line, the document route through the
// associated program, and the fixed capacities of the launch path. Pure: the shell calls
// SetCurrentDirectoryA / CreateProcessA / FindExecutableA with what these return.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace items {

// Capacities in characters, the terminating zero included.
constexpr std::size_t kPathCapacity = 300;         // item path and working directory
constexpr std::size_t kCommandLineCapacity = 400;  // command line given to the process
constexpr std::size_t kErrorPathCapacity = 400;    // copy of the program path for the error text
constexpr std::size_t kAssociationCapacity = 1000; // FindExecutableA's result for a document

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL

// The ShowWindow command of this launch: minimized when Shift is held, else the item's run state.
int RunStateForLaunch(bool shiftHeld, int itemRunState);

// Who carries out a launch, tested on the path in this order.
enum class LaunchRoute { None, Run, Note, Perf, Exit, Print, Group, Drive, Program };
// None for the preferences tool, which is never launched. A path holding the group text is a group
// only with a group number of 1 or more; otherwise it is started like any program.
LaunchRoute RouteOf(std::string_view path, int groupNumber);

// The working-directory step before a start.
struct DirectoryStep {
    enum Kind {
        None,    // empty directory: stay where the program is
        Switch,  // SetCurrentDirectoryA(text); on failure the box "Error switching directory" with text
        Refuse,  // longer than the path capacity: show that box with text at once, and go on
    } kind = None;
    std::string text;  // upper-cased directory (Refuse: cut to the capacity)
};
DirectoryStep PlanDirectorySwitch(std::string_view directory);

// Everything CreateProcessA gets besides fixed values (no attributes, no inherited handles,
// NORMAL_PRIORITY_CLASS, no environment; STARTUPINFO cb 68 with STARTF_USESHOWWINDOW).
struct ProcessStart {
    std::optional<std::string> applicationName;
    std::string commandLine;
    std::optional<std::string> currentDirectory;  // upper-cased; none inherits the program's
    std::optional<std::string> title;             // STARTUPINFO lpTitle
    int showCommand = 1;
};

// Application name and command line: a path with a space is the application name and only its
// file name starts the command line; otherwise the whole path is the command line. A space goes
// before the parameters only when there are any.
ProcessStart BuildProcessStart(std::string_view directory, std::string_view programPath,
                               std::string_view parameters, int showCommand,
                               std::optional<std::string_view> title);

// StartProgram: either a process to start, or, when a value does not fit its capacity, the
// failure text to show instead (the same box a failed CreateProcessA shows). Nothing is cut
// into a wrong command.
struct StartPlan {
    std::optional<ProcessStart> start;
    std::string refusal;  // "...\nError Running Application" when start is none
};
StartPlan PlanStartProgram(std::string_view directory, std::string_view programPath, std::string_view parameters,
                           int showCommand, std::optional<std::string_view> title);

// "%s\nError Running Application" with the program path (cut to the copy's capacity).
std::string RunErrorText(std::string_view programPath);
// The same, and after an empty line the system's reason for the failure (its line ends dropped at
// the end, "%1" replaced by the program path), when there is one.
std::string RunErrorText(std::string_view programPath, std::string_view reason);
constexpr const char* kRunErrorCaption = "KovDOK";
constexpr const char* kDirectoryErrorCaption = "Error switching directory";

// FindExecutableA seen from the pure side: the result number (32 or less is a failure) and the
// program found.
struct FoundProgram {
    int result = 0;
    std::string program;
};
using FindExecutableFn = std::function<FoundProgram(std::string_view file)>;

// Surrounding quotes removed, as association results sometimes carry them.
std::string StripQuotes(std::string_view text);

// What to start for an item: a program (a program's extension, or none at all) stays as it is; a
// document is opened by its associated program with the document (quoted when it has a space)
// after the item's parameters. Without an association the item is started as it is, which fails
// with the usual error text.
struct Resolved {
    std::string program;
    std::string parameters;
    bool document = false;
};
Resolved ResolveDocument(std::string_view path, std::string_view parameters, const FindExecutableFn& find);

// A file name as one argument of a command line: in quotes when it holds a blank.
std::string QuotedArgument(std::string_view file);

// The delete confirmation: "%s\nDo You Really Want To Remove This From The Bar?".
std::string DeleteQuestion(std::string_view title);
constexpr const char* kDeleteCaption = "KovDOK - Delete Item";

// ASCII upper case, as the launch upper-cases directories and the bar upper-cases dropped names.
std::string UpperCase(std::string_view text);

}  // namespace items
