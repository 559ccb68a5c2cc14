/*
 * Takes the first name out of a drop, then carries out what PlanButtonDrop decides for it: print,
 * run, report or nothing.
 */
#include "items/ButtonDrop.h"

#include "items/DropRules.h"
#include "items/Launcher.h"
#include "items/ShellError.h"
#include "kit/CodePages.h"

namespace items {

std::string TakeFirstDroppedFile(HDROP drop) {
    std::string name;
    // Index 0xFFFFFFFF asks for the number of files, so an empty drop gives an empty name. The
    // name is copied before DragFinish frees the drop.
    if (::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) > 0) name = kit::DroppedFile(drop, 0);
    ::DragFinish(drop);
    return name;
}

void DropOnButton(HWND button, const std::string& path, bool isPreferencesTool, const std::string& file) {
    const ButtonDrop plan = PlanButtonDrop(path, isPreferencesTool, file);
    // Set before the switch, so a refused drop shows the indicator too.
    if (plan.SetsIndicator()) SetLaunchIndicator(button, kDropIndicatorMs);
    switch (plan.kind) {
        case ButtonDrop::Ignore:
        case ButtonDrop::Refuse: break;
        case ButtonDrop::Print: {
            const auto result = reinterpret_cast<INT_PTR>(
                ::ShellExecuteA(button, "print", plan.file.c_str(), nullptr, nullptr, SW_HIDE));
            if (result <= 32) ReportShellError(static_cast<int>(result));
            break;
        }
        case ButtonDrop::Run: CreateProcessFor(plan.start); break;  // a failure after a drop is silent
        case ButtonDrop::ReportError: ReportShellError(plan.error); break;
    }
}

}  // namespace items
