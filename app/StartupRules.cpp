#include "app/StartupRules.h"

#include "base/Text.h"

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

std::string NotesPathFromInput(std::string_view typed) {
    std::string path = base::Cut(typed, kDataPathInputCapacity);
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}
