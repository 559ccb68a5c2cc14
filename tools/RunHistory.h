// The run box's rules: what it hands over for a typed command and how the history is rebuilt.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

constexpr std::size_t kRunCommandCapacity = 199;
constexpr std::size_t kRunHistoryLimit = 20;

// The typed command as the run tool gets it: at most 199 characters, a to z in upper case
// (nothing else changes, so other bytes of the code page stay as typed).
std::string RunCommandText(std::string_view typed);

// The history after `command` ran: the command first, then the earlier entries (most recent first)
// in their order, each once; past 20 the oldest fall out. Empty entries are never kept, and an
// empty command leaves the entries as they were.
std::vector<std::string> RebuildRunHistory(const std::vector<std::string>& history, const std::string& command);

}  // namespace tools
