/*
 * Turns a file name dropped on the bar into the fields of a new item. A readable shortcut is tried
 * first; whatever does not yield an item there goes on to PlanBarDrop, which either supplies an
 * item or names the message to show. Nothing is added to the bar here: the caller gets the item or
 * an empty result.
 */
#include "bar/BarDrop.h"

#include <shellapi.h>

#include "items/ShortcutFile.h"
#include "items/DropRules.h"
#include "items/Launcher.h"
#include "items/ShellError.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"

namespace bar {

namespace {

std::string ShortName(std::string_view name) {
    const std::string longName(name);
    const DWORD needed = ::GetShortPathNameA(longName.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::string shortName(needed, '\0');
    const DWORD length = ::GetShortPathNameA(longName.c_str(), &shortName[0], needed);
    // The first call counts the closing null and the second does not: "C:\A" needs 5 and returns
    // 4. A length of needed or more means the name no longer fits.
    if (length == 0 || length >= needed) return {};
    shortName.resize(length);
    return shortName;
}

}  // namespace

std::optional<app::BarItem> ItemForDroppedName(HWND bar, const std::string& name, int currentGroup) {
    // A shortcut becomes an item for its target; one that cannot be read is dropped as a document.
    if (items::IsShortcutName(name))
        if (const std::optional<items::ShortcutTarget> target = items::ReadShortcut(name))
            if (std::optional<app::BarItem> item = items::ItemFromShortcut(*target, name, currentGroup)) return item;
    const items::FindExecutableFn find = &items::FindProgramFor;
    const items::LoadTextFn text = [](int id) { return kit::LoadText(static_cast<UINT>(id)); };
    const items::BarDrop drop = items::PlanBarDrop(name, currentGroup, find, &ShortName, text);
    switch (drop.kind) {
    case items::BarDrop::CreateItem: return drop.item;
    case items::BarDrop::Message: kit::ShowMessage(bar, drop.text, "KovDOK", MB_OK); break;
    case items::BarDrop::ShellError:
        items::ReportShellError(drop.error, drop.name);
        break;
    }
    return std::nullopt;
}

}  // namespace bar
