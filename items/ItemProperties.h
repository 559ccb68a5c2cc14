// The rules of the item properties dialog without its windows: which controls a kind of item may
// not edit, and what OK makes of the controls' texts and checks. Pure: no Windows headers.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/BarItem.h"

namespace items {

// Controls shown disabled for an item.
struct PropertyLocks {
    bool path = false, directory = false, parameters = false;  // General page
    bool runState = false;                                      // Other page: the three radios
    bool promptBox = false;     // "Always prompt for &parameters": a group item's is disabled
    bool hideGroupBox = false;  // "Don't show this group in group tabs": only a group item's is enabled
};
PropertyLocks LocksFor(std::string_view path, bool groupItem);

// What the pages hold when OK is pressed.
struct PropertyInput {
    std::string path, directory, parameters, title, key;
    bool normal = false, minimized = false, maximized = false;
    bool allGroups = false, prompt = false, hideGroup = false;
};

// The label of the first field that holds a comma: the stored item line separates its fields with
// commas and has no escape, so such a text would shift every field after it. None when all are clean.
std::optional<std::string> FieldWithComma(const PropertyInput& in);
std::string CommaRefusalText(const std::string& field);

struct PropertyOutcome {
    bool showMainGroup = false;  // the group was hidden from the tabs: the main group is shown
    bool refreshDrive = false;   // a drive tool re-reads its drive
};

// The refusal of an input whose item could not be stored whole: a path longer than a launch takes
// (with the limit in the text), or a stored line that has room for so many characters, and what does not fit would be lost at the next save. `item` is the item as OK
// finds it, with the icon file it will keep. None when the input fits.
std::optional<std::string> TooLongRefusal(const PropertyInput& in, const app::BarItem& item);

// Writes the input into the item in OK's order: the path trimmed and given ".EXE" when it has no
// dot (cut to what a launch takes; TooLongRefusal refuses a longer one first), the directory ending in a backslash, the title taken from the path when empty, the key's
// first character, the run state, and the flags.
PropertyOutcome ApplyProperties(const PropertyInput& in, app::BarItem& item);

}  // namespace items
