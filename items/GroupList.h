// The lines of the group lists in the Go To and Move To dialogs: a group's name, a run of blanks
// and its number, which is read back from the end of the line the user chose.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace items {

constexpr int kGoToBlanks = 68;
constexpr int kMoveToBlanks = 70;

std::string GroupListLine(std::string_view name, int group, int blanks);

// The group number at the end of a chosen line; none for an empty line (nothing was chosen).
// The whole number is read, so a group past 9999 is not taken for another.
std::optional<int> GroupOfListLine(std::string_view line);

}  // namespace items
