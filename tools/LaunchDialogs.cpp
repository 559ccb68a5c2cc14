/*
 * Binds the tools' dialogs into callbacks for the launcher, lending them the save function and run
 * history held here.
 */
#include "tools/LaunchDialogs.h"

#include <utility>

#include "items/ItemButton.h"
#include "tools/DiskInfoDialog.h"
#include "tools/DriveTool.h"
#include "tools/ExitDialog.h"
#include "tools/RunDialog.h"

namespace tools {

LaunchDialogs::LaunchDialogs(std::function<void()> saveAll) : saveAll_(std::move(saveAll)) {}

items::ToolDialogs LaunchDialogs::Dialogs() {
    items::ToolDialogs dialogs;
    dialogs.diskInfo = [](items::ItemButton& tool) {
        // Only a drive tool has a letter to open on; other tools get the dialog's default tab.
        if (auto* drive = dynamic_cast<DriveTool*>(&tool))
            DiskInfoDialog::Show(tool.Handle(), tool.GetPalette(), drive->Letter());
        else
            DiskInfoDialog::Show(tool.Handle(), tool.GetPalette());
    };
    // Passes a copy of saveAll_, so the box can be opened again later.
    dialogs.exit = [this](HWND owner) { ShowExitDialog(owner, saveAll_); };
    dialogs.run = [this](HWND owner) { return ShowRunDialog(owner, runHistory_); };
    return dialogs;
}

}  // namespace tools
