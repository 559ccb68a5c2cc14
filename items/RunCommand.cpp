/*
 * Splits a typed command into program, parameters and folder: a leading quote selects the quoted
 * form, otherwise the first blank divides it.
 */
#include "items/RunCommand.h"

#include "base/Text.h"

namespace items {

namespace {
constexpr std::size_t kQuotedParametersCapacity = 999;
constexpr std::size_t kParametersCapacity = 300;
}  // namespace

std::optional<RunStart> ParseRunCommand(std::string_view command) {
    RunStart start;
    if (!command.empty() && command[0] == '"') {
        // The closing quote is looked for from the third character on.
        const std::size_t close = command.size() > 2 ? command.find('"', 2) : std::string_view::npos;
        if (close == std::string_view::npos) return std::nullopt;
        start.program = std::string(command.substr(1, close - 1));
        // Set even when nothing follows the quote, so an empty text then replaces the button's own
        // parameters.
        start.parameters = base::Trim(base::Cut(command.substr(close + 1), kQuotedParametersCapacity));
    } else {
        const std::size_t blank = command.find(' ');
        // A blank at index 0 does not split: the whole command becomes the program and parameters
        // stay none.
        if (blank != std::string_view::npos && blank >= 1) {
            start.program = std::string(command.substr(0, blank));
            start.parameters = base::Cut(command.substr(blank + 1), kParametersCapacity);
        } else {
            start.program = std::string(command);
        }
    }
    const std::size_t slash = start.program.rfind('\\');
    if (slash != std::string::npos) start.directory = start.program.substr(0, slash + 1);
    return start;
}

}  // namespace items
