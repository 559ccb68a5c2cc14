// A 32-bit program on 64-bit Windows sees the 32-bit system folder under the name System32 (the
// file system redirects it); the 64-bit one is reached as Sysnative. Pure: the shell passes the
// Windows folder, whether it runs under WOW64, and a file test that sees what the bar sees.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace items {

using FileExistsFn = std::function<bool(std::string_view path)>;

// The path to start instead of `path`, as Explorer would: only under WOW64, only for a path in
// `windowsDirectory`\System32 (any letter case, either slash), only when the file is missing from
// the 32-bit view and present in the 64-bit one. A name without an extension counts as found
// with ".EXE", as the process start adds it. None: start `path` as it is.
std::optional<std::string> NativeSystemPath(std::string_view path, std::string_view windowsDirectory, bool wow64,
                                            const FileExistsFn& exists);

}  // namespace items
