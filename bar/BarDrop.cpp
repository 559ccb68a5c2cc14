#include "bar/BarDrop.h"

#include <shellapi.h>

#include "items/DropRules.h"
#include "items/Launcher.h"
#include "items/ShellError.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"

namespace bar {

std::optional<BarItem> ItemForDroppedName(HWND bar, const std::string& name, int currentGroup) {
    const items::FindExecutableFn find = &items::FindProgramFor;
    const items::LoadTextFn text = [](int id) { return kit::LoadText(static_cast<UINT>(id)); };
    const items::BarDrop drop = items::PlanBarDrop(name, currentGroup, find, text);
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
