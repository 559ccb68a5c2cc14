#include "items/SystemFolder.h"

#include "items/LaunchRules.h"

namespace items {

namespace {

bool IsSlash(char c) { return c == '\\' || c == '/'; }

// `path` without the folder `folder` and one slash after it, or none when it is not in it.
std::optional<std::string_view> InsideFolder(std::string_view path, std::string_view folder) {
    while (!folder.empty() && IsSlash(folder.back())) folder.remove_suffix(1);
    if (folder.empty() || path.size() <= folder.size() + 1) return std::nullopt;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        const char a = path[i], b = folder[i];
        if (IsSlash(a) && IsSlash(b)) continue;
        if (UpperCase(std::string_view(&a, 1)) != UpperCase(std::string_view(&b, 1))) return std::nullopt;
    }
    if (!IsSlash(path[folder.size()])) return std::nullopt;
    return path.substr(folder.size() + 1);
}

bool Found(std::string_view path, const FileExistsFn& exists) {
    if (exists(path)) return true;
    const std::size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.find('.') == std::string_view::npos && exists(std::string(path) + ".EXE");
}

}  // namespace

std::optional<std::string> NativeSystemPath(std::string_view path, std::string_view windowsDirectory, bool wow64,
                                            const FileExistsFn& exists) {
    if (!wow64 || !exists) return std::nullopt;
    const std::optional<std::string_view> inWindows = InsideFolder(path, windowsDirectory);
    if (!inWindows) return std::nullopt;
    const std::optional<std::string_view> rest = InsideFolder(*inWindows, "System32");
    if (!rest || rest->empty()) return std::nullopt;
    if (Found(path, exists)) return std::nullopt;
    const std::string native =
        std::string(path.substr(0, path.size() - inWindows->size())) + "Sysnative\\" + std::string(*rest);
    if (!Found(native, exists)) return std::nullopt;
    return native;
}

}  // namespace items
