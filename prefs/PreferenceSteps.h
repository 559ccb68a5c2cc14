// The preferences dialog's logic without its windows: the state of every control at opening, and what
// OK does with the controls' state, in its order. Pure: no Windows headers.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace prefs {

// The state of the dialog's controls: which check boxes and radio buttons are checked (by control id),
// the index chosen in each drop-down list (-1: none) and the texts of the edits.
struct PreferenceControls {
    std::set<int> checked;
    int showTitles = -1;
    int folderTabs = -1;
    std::string memWarning, resWarning, mainGroupName, notesPath;

    bool IsChecked(int id) const { return checked.count(id) != 0; }
    void Set(int id, bool on) {
        if (on)
            checked.insert(id);
        else
            checked.erase(id);
    }
};

// Which tools are there when the dialog opens.
struct ToolsPresent {
    bool clock = false, memory = false, perf = false, config = false;
    bool run = false, note = false, exit = false, print = false;
    bool perfNumerical = false;  // the performance tool shows numbers, not a graph
};

// The check boxes and radio buttons of every page.
const std::vector<int>& PreferenceToggleIds();

// The controls as the dialog opens on these settings.
PreferenceControls ControlsAtOpening(const app::Settings& settings, const ToolsPresent& tools, int resourceWarning);

// What OK asks of the windows, in the order it asks it; the shell carries each out before the next.
enum class PreferenceAction {
    CreateRunTool, RemoveRunTool,
    CreateNoteTool, RemoveNoteTool,
    CreatePerfTool, RemovePerfTool,
    ShowPerfDisplay,  // the performance tool, if there is one, shows what "PerfDisplay" now says
    CreateConfigTool, CloseConfigTool,
    CreateExitTool, RemoveExitTool,
    CreatePrintTool, RemovePrintTool,
    TopMostOn, TopMostOff,
    CreateClock, CloseClock,
    CreateMemoryTool, CloseMemoryTool,
    RestartMessage,  // the caption style changes at the next start
};

struct PreferenceOutcome {
    std::vector<PreferenceAction> actions;
    int resourceWarning = 0;
    // What ShowPerfDisplay puts in force, after a new performance tool took its defaults.
    bool perfNumerical = false;
};

// OK: reads the controls into `settings` and lists the tool changes, step by step. `halfHeightAtOpening`
// is the "Half-Height Title Bar" state when the dialog opened.
PreferenceOutcome ApplyPreferences(const PreferenceControls& controls, const ToolsPresent& before,
                                   bool halfHeightAtOpening, app::Settings& settings);

// Capacities of the edits that OK reads.
constexpr std::size_t kWarningInputCapacity = 18;
constexpr std::size_t kMainGroupInputCapacity = 98;

}  // namespace prefs
