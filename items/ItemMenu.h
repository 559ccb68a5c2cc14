// The item button's mouse decisions and its context menu: the first entry's text and which
// entries are enabled for ordinary, group and drive items. Pure: the shell does ModifyMenuA,
// EnableMenuItem and TrackPopupMenu with these.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace items {

// Commands of the item popup menu.
enum MenuCommand : int {
    kCmdDelete = 40010,
    kCmdLaunchWithParameters = 40012,
    kCmdLaunchMinimized = 40015,
    kCmdLaunch = 40016,
    kCmdMove = 40021,
    kCmdProperties = 40029,
    kCmdExport = 40032,
};

enum class MenuItemKind { Ordinary, Group, Drive };
MenuItemKind MenuKindOf(std::string_view path, int groupNumber);

// The first entry: "%s   Key: %s" with the title and the key character, or "%s   (No Key)".
// Only the key's low byte is the character; 0 is no key.
std::string FirstEntryText(std::string_view title, int key);

struct MenuEnable {
    int command;
    bool enabled;
};
// Every entry but "&Cancel" (always on), in menu order.
std::array<MenuEnable, 7> MenuEnables(MenuItemKind kind);

// What a right-button release (or the bar's and the keyboard's request) does.
enum class RightClick {
    Nothing,         // the preferences tool
    Launch,          // "SingleRClick" without Shift or Ctrl; the button does not become current
    OpenProperties,  // tools without a menu; the button becomes current first
    ShowMenu,        // the button becomes current first
};
RightClick RightClickAction(std::string_view path, bool isPreferencesTool, bool singleRClick, bool shift,
                            bool control);

// What a left-button release does once the button has become current (the preferences tool
// does not become current).
enum class LeftRelease { Default, OpenPreferences, Launch };
LeftRelease LeftReleaseAction(bool isPreferencesTool, bool inside, bool singleLClick);

}  // namespace items
