// The message for a failed shell call (ShellExecuteA, FindExecutableA): the number and what it means.
#pragma once
#include <optional>
#include <string>

namespace items {

// Shows "name\nReported Error Number : n\n\n" and the explanation under "KovDOK Warning"; without a
// name the general sentence stands in for it.
void ReportShellError(int error, const std::optional<std::string>& name = std::nullopt);

}  // namespace items
