#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace items { class ItemButton; }

namespace items {

// The dialogs that the built-in tools open when started. They belong to the tools, which are built
// on the items: the composition root hands them to the item list, through which a launch finds them.
struct ToolDialogs {
    std::function<void(ItemButton& tool)> diskInfo;  // a drive tool's own drive, else every drive
    std::function<void(HWND owner)> exit;
    std::function<std::string(HWND owner)> run;      // the command typed; empty: none
    std::function<void(HWND owner)> note;            // a new note
};

}  // namespace items
