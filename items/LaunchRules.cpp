/*
 * Works out how an item is to be launched without launching it: which built-in tool or program a
 * path stands for, which directory to switch to, and which strings a new process gets.
 * PlanStartProgram checks the lengths around BuildProcessStart and returns either a start or a
 * refusal text. ResolveDocument turns a document into its associated program plus argument, using
 * a lookup passed in by the caller.
 */
#include "items/LaunchRules.h"

#include "base/Text.h"

namespace items {

namespace {

bool Has(std::string_view text, std::string_view part) { return base::Contains(text, part); }

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    return UpperCase(text.substr(text.size() - tail.size())) == UpperCase(tail);
}

// CreateProcessA starts these itself; asking for their association is pointless. A name without
// an extension is a program too ("NOTEPAD", "C:\\TOOLS\\RECORDER"): CreateProcessA finds its
// ".EXE", while the association lookup would hand back the program to open itself as a document.
bool IsProgramFile(std::string_view path) {
    for (std::string_view ext : {".EXE", ".COM", ".BAT", ".CMD", ".PIF"})
        if (EndsWithNoCase(path, ext)) return true;
    // Only the last part of the path is searched for a dot: C:\MY.DIR\TOOL counts as a program
    // because TOOL has none.
    const std::size_t slash = path.find_last_of("\\/:");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.find('.') == std::string_view::npos;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int RunStateForLaunch(bool shiftHeld, int itemRunState) { return shiftHeld ? 2 : itemRunState; }

LaunchRoute RouteOf(std::string_view path, int groupNumber) {
    // The first match wins, so the order matters for a path that contains two of these names.
    // KOVGROUP with a group number below 1 falls through to the later tests.
    if (Has(path, "KOVCONFIG")) return LaunchRoute::None;
    if (Has(path, "KOVRUN")) return LaunchRoute::Run;
    if (Has(path, "KOVNOTE")) return LaunchRoute::Note;
    if (Has(path, "KOVPERF")) return LaunchRoute::Perf;
    if (Has(path, "KOVEXIT")) return LaunchRoute::Exit;
    if (Has(path, "KOVPRINT")) return LaunchRoute::Print;
    if (Has(path, "KOVGROUP") && groupNumber >= 1) return LaunchRoute::Group;
    if (Has(path, "KOVDRIVE")) return LaunchRoute::Drive;
    return LaunchRoute::Program;
}

DirectoryStep PlanDirectorySwitch(std::string_view directory) {
    DirectoryStep step;
    if (directory.empty()) return step;
    // The longest directory accepted has kPathCapacity - 1 characters, the same length to which a
    // refused one is cut.
    if (directory.size() >= kPathCapacity) {
        step.kind = DirectoryStep::Refuse;
        step.text = base::Cut(directory, kPathCapacity - 1);
        return step;
    }
    step.kind = DirectoryStep::Switch;
    step.text = UpperCase(directory);
    return step;
}

ProcessStart BuildProcessStart(std::string_view directory, std::string_view programPath,
                               std::string_view parameters, int showCommand,
                               std::optional<std::string_view> title) {
    ProcessStart p;
    p.showCommand = showCommand;
    if (title && !title->empty()) p.title = std::string(*title);
    if (!directory.empty()) p.currentDirectory = UpperCase(directory);
    // CreateProcessA could split an unquoted path at its space, so the full path goes into
    // applicationName and the command line starts with the bare file name. C:\MY TOOLS\EDIT.EXE
    // with A.TXT gives "EDIT.EXE A.TXT".
    if (programPath.find(' ') != std::string_view::npos) {
        p.applicationName = std::string(programPath);
        const std::size_t slash = programPath.rfind('\\');
        p.commandLine = std::string(slash == std::string_view::npos ? programPath : programPath.substr(slash + 1));
    } else {
        p.commandLine = std::string(programPath);
    }
    if (!parameters.empty()) {
        p.commandLine += ' ';
        p.commandLine += parameters;
    }
    return p;
}

std::string RunErrorText(std::string_view programPath) {
    return base::Cut(programPath, kErrorPathCapacity - 1) + "\nError Running Application";
}

std::string RunErrorText(std::string_view programPath, std::string_view reason) {
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.remove_suffix(1);
    std::string text = RunErrorText(programPath);
    if (reason.empty()) return text;
    // Some sentences name the file as "%1"; the rest of them stand as the system wrote them.
    std::string said(reason);
    const std::string name = base::Cut(programPath, kErrorPathCapacity - 1);
    // The search resumes behind the inserted name. A path that itself contains %1 would otherwise
    // be replaced again without end.
    for (std::size_t at = said.find("%1"); at != std::string::npos; at = said.find("%1", at + name.size()))
        said.replace(at, 2, name);
    return text + "\n\n" + said;
}

StartPlan PlanStartProgram(std::string_view directory, std::string_view programPath, std::string_view parameters,
                           int showCommand, std::optional<std::string_view> title) {
    StartPlan plan;
    // Overlong input is refused, not shortened; only the path quoted in the message is cut.
    if (programPath.size() >= kPathCapacity || directory.size() >= kPathCapacity) {
        plan.refusal = RunErrorText(programPath);
        return plan;
    }
    ProcessStart p = BuildProcessStart(directory, programPath, parameters, showCommand, title);
    // Measured after building, because the parameters and the space before them count too.
    if (p.commandLine.size() >= kCommandLineCapacity) {
        plan.refusal = RunErrorText(programPath);
        return plan;
    }
    plan.start = std::move(p);
    return plan;
}

std::string StripQuotes(std::string_view text) {
    if (!text.empty() && text.front() == '"') text.remove_prefix(1);
    // The second emptiness test matters for a text of one quote, which is already empty after the
    // first step.
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return std::string(text);
}

Resolved ResolveDocument(std::string_view path, std::string_view parameters, const FindExecutableFn& find) {
    Resolved r{std::string(path), std::string(parameters), false};
    if (path.empty() || IsProgramFile(path) || !find) return r;
    const FoundProgram found = find(path);
    // FindExecutable reports success with a value above 32.
    if (found.result <= 32) return r;
    const std::string program = StripQuotes(base::Trim(found.program));
    if (program.empty() || program.size() >= kAssociationCapacity) return r;
    // A file associated with itself is returned unchanged, or it would be started with its own
    // path as argument.
    if (UpperCase(program) == UpperCase(path)) return r;
    r.program = program;
    // The item's parameters come before the document: /P and C:\MY DOCS\A.TXT become /P "C:\MY
    // DOCS\A.TXT".
    r.parameters = std::string(parameters);
    if (!r.parameters.empty()) r.parameters += ' ';
    r.parameters += QuotedArgument(path);
    r.document = true;
    return r;
}

std::string QuotedArgument(std::string_view file) {
    if (file.find_first_of(" \t") == std::string_view::npos) return std::string(file);
    return '"' + std::string(file) + '"';
}

std::string DeleteQuestion(std::string_view title) {
    return std::string(title) + "\nDo You Really Want To Remove This From The Bar?";
}

}  // namespace items
