/*
 * Derives start-up choices from plain strings: the mode, the program's folder, and the data folder
 * to propose, make and use. Nothing here keeps state or touches the disk, so the functions can be
 * called in any order.
 */
#include "app/StartupRules.h"

#include "base/Text.h"

namespace app {

namespace {
constexpr std::size_t kModuleFileNameCapacity = 251;
}

bool IsMonoCommandLine(std::string_view commandLine) {
    return base::Contains(commandLine, "mono") || base::Contains(commandLine, "MONO");
}

std::string ProgramDirectory(std::string_view moduleFileName) {
    const std::string name = base::Cut(moduleFileName, kModuleFileNameCapacity);
    const std::size_t slash = name.rfind('\\');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string ProposedDataFolder(std::string_view appDataFolder, std::string_view programDirectory) {
    // Keeps at least three characters, so that the root "C:\" does not turn into "C:", which means
    // the current folder of that drive.
    auto withoutBackslash = [](std::string_view folder) {
        while (folder.size() > 3 && folder.back() == '\\') folder.remove_suffix(1);
        return std::string(folder);
    };
    std::string proposal;
    if (!appDataFolder.empty()) {
        proposal = withoutBackslash(appDataFolder);
        // A drive root still ends in its backslash here, and adding another would double it.
        if (proposal.back() != '\\') proposal += '\\';
        proposal += "KovDOK";
    }
    if (proposal.empty() || proposal.size() > kDataPathInputCapacity) proposal = withoutBackslash(programDirectory);
    return proposal.size() > kDataPathInputCapacity ? std::string() : proposal;
}

std::vector<std::string> FolderChain(std::string_view path) {
    std::size_t from = 0;
    if (path.size() >= 2 && path[1] == ':') {
        // For "C:\A\B" the scan starts at 3 and yields "C:\A", then "C:\A\B"; "C:\" alone yields
        // nothing.
        from = path.size() > 2 && path[2] == '\\' ? 3 : 2;
    } else if (path.substr(0, 2) == "\\\\") {
        // The server and the share are not folders one can make.
        const std::size_t server = path.find('\\', 2);
        const std::size_t share = server == std::string_view::npos ? server : path.find('\\', server + 1);
        from = share == std::string_view::npos ? path.size() : share + 1;
    }
    std::vector<std::string> chain;
    for (std::size_t i = from; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\') continue;
        // Doubled and trailing backslashes end no new folder, so they add no entry.
        if (i > from && path[i - 1] != '\\') chain.emplace_back(path.substr(0, i));
    }
    return chain;
}

std::string NotesPathFromInput(std::string_view typed) {
    std::string path = base::Cut(typed, kDataPathInputCapacity);
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

}  // namespace app
