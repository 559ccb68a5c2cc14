#include "tools/LaunchDialogs.h"

#include "items/ItemButton.h"
#include "tools/DiskInfoDialog.h"
#include "tools/DriveTool.h"
#include "tools/ExitDialog.h"
#include "tools/RunDialog.h"

namespace tools {

items::ToolDialogs LaunchDialogs() {
    items::ToolDialogs dialogs;
    dialogs.diskInfo = [](ItemButton& tool) {
        if (auto* drive = dynamic_cast<DriveTool*>(&tool))
            DiskInfoDialog::Show(tool.Handle(), drive->Letter());
        else
            DiskInfoDialog::Show(tool.Handle());
    };
    dialogs.exit = [](HWND owner) { ShowExitDialog(owner); };
    dialogs.run = [](HWND owner) { return ShowRunDialog(owner); };
    return dialogs;
}

}  // namespace tools
