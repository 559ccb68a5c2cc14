// A whole bar in the test process: stored settings to start from, and a run from start-up to close.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/BarItem.h"
#include "app/Settings.h"

namespace items { class ItemButton; }

namespace winetest {

app::BarItem ProgramItem(const std::string& path, const std::string& title, int owningGroup = 0);
app::BarItem GroupItem(int number, const std::string& title, int owningGroup = 0);

// Writes stored settings with these items (data folder set, no exit question), so that the bar
// starts without asking anything. False when the key could not be written.
bool SeedBar(const std::vector<app::BarItem>& items, const std::function<void(app::Settings&)>& adjust = {},
             const std::vector<std::string>& runHistory = {});

// Runs the bar from start-up to its close; `whileRunning` sees it once start-up is over, then the
// bar is closed. False when start-up never finished.
bool RunBar(const std::function<void(app::BarApp&)>& whileRunning);
// Stored settings with `items`, then a run of the bar as above.
inline bool RunSeededBar(const std::vector<app::BarItem>& items,
                         const std::function<void(app::BarApp&)>& whileRunning) {
    SeedBar(items);
    return RunBar(whileRunning);
}

items::ItemButton* FindItem(app::BarApp& app, const std::string& title);

// The Program Manager import over the running bar, handed what the bar's own command hands it,
// asking the DDE service `service`; returns once the dialog is closed.
void RunImport(app::BarApp& app, const std::string& service);

// Makes the bar the active window, as a click on it would, and waits for its keys to be on.
bool ActivateBar(app::BarApp& app);

// The stored text value `name` of the settings key; "<missing>" when absent.
std::string StoredValue(const std::string& name);

}  // namespace winetest
