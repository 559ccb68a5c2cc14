// The run box: any typed command and any history (first read from the settings) give a command
// within its capacity, a history led by that command without blanks or repeats within its limit, and a
// command that starts a process with a command line inside its buffer or is refused with the
// error text, never cut into another command.
//   input: lines; the first is typed, the others are the history.
#include <algorithm>

#include "FuzzInput.h"
#include "items/LaunchRules.h"
#include "items/RunCommand.h"
#include "tools/RunHistory.h"

namespace {

// Documents open with a program under a folder with blanks, quoted as associations may be.
items::FoundProgram Associated(std::string_view file) {
    if (file.find('.') == std::string_view::npos) return {31, {}};
    return {42, " \"C:\\PROGRAM FILES\\VIEWER\\VIEW.EXE\" "};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> list = fuzz::Lines(fuzz::AsText(data, size));
    const std::string typed = list.front();
    list.erase(list.begin());

    const std::string command = tools::RunCommandText(typed);
    if (command.size() > tools::kRunCommandCapacity || command != items::UpperCase(command))
        fuzz::Fail("a command past its capacity or not upper-cased");
    const std::vector<std::string> history = tools::RebuildRunHistory(list, command);
    if (history.size() > tools::kRunHistoryLimit) fuzz::Fail("a history past its limit");
    if (!command.empty() && (history.empty() || history.front() != command))
        fuzz::Fail("a history that does not start with the command");
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (history[i].empty() || (history[i] != command && std::find(list.begin(), list.end(), history[i]) == list.end()))
            fuzz::Fail("a history entry that was neither run nor in the list");
        if (std::find(history.begin() + static_cast<std::ptrdiff_t>(i) + 1, history.end(), history[i]) != history.end())
            fuzz::Fail("a history entry twice");
    }

    for (const std::string& text : {command, typed}) {
        const std::optional<items::RunStart> start = items::ParseRunCommand(text);
        if (!start) continue;
        if (start->program.size() > text.size()) fuzz::Fail("a program longer than the command");
        if (!start->directory.empty() && (start->directory.back() != '\\' ||
                                          start->program.compare(0, start->directory.size(), start->directory) != 0))
            fuzz::Fail("a folder that is not the program's");
        const items::DirectoryStep step = items::PlanDirectorySwitch(start->directory);
        if (step.text.size() >= items::kPathCapacity) fuzz::Fail("a folder past its capacity");
        const std::string parameters = start->parameters.value_or("-b");
        const items::Resolved what = items::ResolveDocument(start->program, parameters, &Associated);
        const items::StartPlan plan =
            items::PlanStartProgram(start->directory, what.program, what.parameters, 1, std::nullopt);
        if (plan.start) {
            if (plan.start->commandLine.size() >= items::kCommandLineCapacity)
                fuzz::Fail("a command line past its buffer");
        } else if (plan.refusal.find("Error Running Application") == std::string::npos) {
            fuzz::Fail("a refusal without its text");
        }
    }
    return 0;
}
