#include "bar/BarDrop.h"

#include <shellapi.h>

#include "items/DropRules.h"
#include "items/ShellErrorText.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"

namespace bar {

Association FindAssociatedProgram(const std::string& document) {
    // FindExecutableA writes up to MAX_PATH characters; the room is generous on purpose.
    std::string program(2001, '\0');
    const auto result = reinterpret_cast<INT_PTR>(::FindExecutableA(document.c_str(), nullptr, program.data()));
    program.resize(std::char_traits<char>::length(program.c_str()));
    return Association{static_cast<int>(result), result > 32 ? program : std::string()};
}

std::optional<BarItem> ItemForDroppedName(HWND bar, const std::string& name, int currentGroup) {
    const items::FindExecutableFn find = [](std::string_view file) {
        const Association a = FindAssociatedProgram(std::string(file));
        return items::FoundProgram{a.result, a.program};
    };
    const items::LoadTextFn text = [](int id) { return kit::LoadText(static_cast<UINT>(id)); };
    const items::BarDrop drop = items::PlanBarDrop(name, currentGroup, find, text);
    switch (drop.kind) {
    case items::BarDrop::CreateItem: return drop.item;
    case items::BarDrop::Message: kit::ShowMessage(bar, drop.text, "KovDOK", MB_OK); break;
    case items::BarDrop::ShellError:
        kit::ShowMessage(nullptr, items::ShellErrorText(drop.error, drop.name, text), items::kShellErrorCaption, MB_OK);
        break;
    }
    return std::nullopt;
}

}  // namespace bar
