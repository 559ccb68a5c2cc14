/*
 * Maps an error number to its explanation and joins it with the name, cutting the name first to
 * stay within the capacity.
 */
#include "items/ShellErrorText.h"

#include "base/Text.h"

namespace items {

int ShellErrorStringId(int error) {
    switch (error) {
        case 0:
        case 8: return 25;
        case 2: return 26;
        case 3: return 27;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return 31;
        case 16: return 28;
        case 20: return 29;
        case 21: return 30;
        case 27:
        case 31: return 33;
        default: return 32;
    }
}

std::string ShellErrorText(int error, std::optional<std::string_view> name, const LoadTextFn& text) {
    const std::string lead = name ? std::string(*name) : text(kNoNameText);
    std::string rest = "\nReported Error Number : " + std::to_string(error) + "\n\n" + text(ShellErrorStringId(error));
    const std::size_t room = kShellErrorTextCapacity - 1;
    // With room 599 and a rest of 100 characters the name keeps at most 499. This test comes first
    // because the unsigned subtraction below would wrap for a longer rest.
    if (rest.size() >= room) return base::Cut(rest, room);
    return base::Cut(lead, room - rest.size()) + rest;
}

}  // namespace items
