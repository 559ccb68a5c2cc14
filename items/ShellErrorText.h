// The text ReportShellError shows for a shell error number. Pure: the texts come from the string
// table through the function the shell passes (kit::LoadText).
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace items {

constexpr std::size_t kShellErrorTextCapacity = 600;  // characters, the terminating zero included
constexpr const char* kShellErrorCaption = "KovDOK Warning";
constexpr int kNoNameText = 34;  // used when the error has no name

// The string-table entry that explains an error number (25 to 33).
int ShellErrorStringId(int error);

using LoadTextFn = std::function<std::string(int id)>;

// "%s\nReported Error Number : %d\n\n" and the explanation. A name too long for the text is cut
// so that the number and the explanation still show.
std::string ShellErrorText(int error, std::optional<std::string_view> name, const LoadTextFn& text);

}  // namespace items
