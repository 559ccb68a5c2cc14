// The preferences: twelve tabs of settings that OK applies, and a few buttons that act at once (the fonts,
// the sounds, the hot key and new drive tools).
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "prefs/LogonStartBox.h"
#include "prefs/PreferenceSteps.h"
#include "dialogs/TabbedDialog.h"
#include "shell/HelpRouter.h"

namespace app { struct Settings; }
namespace items { class ItemList; }
namespace shell { class BarView; class Palette; }
namespace tools { class ToolWindows; }

namespace prefs {

class PreferencesDialog : public dialogs::TabbedDialog {
public:
    // What OK and the font buttons change: `settings`, the fonts `palette` makes from them, the tools
    // of `items` and `tools`, and `bar`, which the dialog is modal over. OK keeps the settings with
    // `saveSettings`.
    PreferencesDialog(shell::BarView& bar, app::Settings& settings, items::ItemList& items, shell::Palette& palette,
                      shell::HelpRouter& help, tools::ToolWindows& tools, std::function<void()> saveSettings);
    ~PreferencesDialog() override;

    // The resource-warning threshold: kept while the program runs, never stored.
    static int ResourceWarning();

    // The state of every control, as OK would read it.
    prefs::PreferenceControls ReadControls() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void TabSelected(int tab, const std::string& label) override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void ShowControls(const prefs::PreferenceControls& controls);
    void ShowSound(int editId, const std::string& file);
    bool AcceptDataPath();
    void Carry(prefs::PreferenceAction action, const prefs::PreferenceOutcome& outcome);

    void OnHelp();
    void OnEditHotKey();
    void OnFont(UINT id);
    void OnSound(UINT id);
    void OnClearSound(UINT id);
    void OnNewDriveTool();

    shell::BarView& bar_;
    app::Settings& settings_;
    items::ItemList& items_;
    shell::Palette& palette_;
    shell::HelpRouter& help_;
    shell::HelpGuard helpContext_;
    tools::ToolWindows& tools_;  // the clock and memory tool the pages open and close
    std::function<void()> saveSettings_;
    bool halfHeightAtOpening_ = false;
    LogonStartBox logonStart_;

    static const kit::MessageTable<PreferencesDialog> messages_;
};

// Opens the preferences over `bar`, runs them and closes them again. Every place that offers the
// preferences (the bar's menu and caption, the preferences tool, the clock) comes here.
void ShowPreferences(shell::BarView& bar, app::Settings& settings, items::ItemList& items, shell::Palette& palette,
                     shell::HelpRouter& help, tools::ToolWindows& tools, std::function<void()> saveSettings);

}  // namespace prefs
