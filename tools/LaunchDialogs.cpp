#include "tools/LaunchDialogs.h"

#include "items/ItemButton.h"
#include "tools/DiskInfoDialog.h"
#include "tools/DriveTool.h"
#include "tools/ExitDialog.h"
#include "tools/RunDialog.h"

namespace tools {

items::ToolDialogs LaunchDialogs(std::vector<std::string>& runHistory, std::function<void()> saveAll) {
    items::ToolDialogs dialogs;
    dialogs.diskInfo = [](ItemButton& tool) {
        if (auto* drive = dynamic_cast<DriveTool*>(&tool))
            DiskInfoDialog::Show(tool.Handle(), tool.GetPalette(), drive->Letter());
        else
            DiskInfoDialog::Show(tool.Handle(), tool.GetPalette());
    };
    dialogs.exit = [saveAll = std::move(saveAll)](HWND owner) { ShowExitDialog(owner, saveAll); };
    dialogs.run = [&runHistory](HWND owner) { return ShowRunDialog(owner, runHistory); };
    return dialogs;
}

}  // namespace tools
