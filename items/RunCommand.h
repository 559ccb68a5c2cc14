// What the RUN tool starts for a command typed into the run box. Pure: no Windows headers.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace items {

struct RunStart {
    std::string program;
    // The parameters for this launch; none: the RUN button's own stay in force.
    std::optional<std::string> parameters;
    // The program's folder with its backslash, where the launch changes to; empty for none.
    std::string directory;
};

// A command that opens a quote and never closes it gives none (string 37 is shown then).
std::optional<RunStart> ParseRunCommand(std::string_view command);

}  // namespace items
