// The application object: owner of everything process-wide, start-up, the refresh timer and
// shut-down.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BarItem.h"
#include "app/GroupModel.h"
#include "app/Settings.h"
#include "app/SettingsPrefetch.h"
#include "app/StartupRules.h"
#include "bar/BarOwner.h"
#include "layout/BarLayout.h"
#include "kit/Application.h"
#include "kit/Ctl3d.h"
#include "kit/Handles.h"
#include "kit/TimerWindow.h"
#include "items/ButtonHost.h"
#include "items/ItemList.h"
#include "tools/LaunchDialogs.h"
#include "tools/ToolWindows.h"
#include "notes/NoteBook.h"
#include "shell/Palette.h"
#include "shell/HelpRouter.h"

namespace bar { class BarWindow; }
namespace shell { class BarView; }
namespace items { class FindBox; class ItemButton; }
namespace backup { class BackupCommands; }

namespace app {

class SplashWindow;

class BarApp : public kit::Application, public bar::BarOwner, public items::ButtonHost {
public:
    BarApp();
    ~BarApp() override;

    // The running application.
    static BarApp& Get();

    // Makes the current state persistent: notes, icon cache, then the settings key (the bar's and
    // the buttons' save).
    void SaveAll(bool saveNotes, bool saveIconCache) override;

    // The close of the bar: confirmation, saving, releasing, the quit message.
    void CloseBar() override;
    // After a restore wrote the key and the data folder: the bar ends without saving over them and
    // the program starts again, reading what was restored.
    void RestartAfterRestore();
    // The bar window was destroyed by anything but the close (the desktop went): what can still be
    // saved is saved and the program ends, as without its window it could never be closed.
    void EndWithoutBar() override;

    // ---- items and groups ----
    // The item model, which the windows and dialogs are handed when they are made.
    items::ItemList& ItemModel() { return items_; }
    const items::ItemList& ItemModel() const { return items_; }

    // ---- process-wide state ----
    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }
    // The open notes, the default note font and the notes file.
    notes::NoteBook& Notes() { return notes_; }
    bar::BarWindow* Bar() const { return bar_.get(); }
    // What the cells, tools and dialogs may ask of the bar (null before it is made).
    shell::BarView* View() const;
    HWND BarHandle() const;
    const std::string& ProgramDir() const override { return programDir_; }
    shell::HelpRouter& Help() { return help_; }
    bool Mono() const { return mono_; }
    bool FirstRun() const { return firstRun_; }
    bool StartupFinished() const { return startupFinished_; }
    int CaptionHeight() const override { return captionHeight_; }

    // ---- what the buttons ask of the program ----
    const std::string& ButtonClass() const override { return buttonClass_; }
    int OpenNoteCount() const override { return notes_.Count(); }
    void ShowNotesInformation(HWND owner) override { notes_.ShowInformation(owner); }

    // The fonts, brushes, pen and icons every window draws with.
    shell::Palette& GetPalette() { return palette_; }
    const shell::Palette& GetPalette() const { return palette_; }

    // The bar has come to a monitor of another DPI: the caption and the fonts are made for it.
    void ApplyDpi(int dpi) override;
    void Ctl3dColorChange() override { ctl3d_.ColorChange(); }
    // The clock, the memory tool and the processor-load reader.
    tools::ToolWindows& Tools() { return toolWindows_; }
    // What the built-in tools open when started, and the run box's history.
    tools::LaunchDialogs& Launches() { return launches_; }

protected:
    bool InitInstance() override;
    int ExitInstance() override;

private:
    // The close's steps after the save: windows, timers, items; the quit message.
    void EndBar();
    items::ToolDialogs MakeToolDialogs();
    void ShowSplash();
    void RemoveSplash();
    void ReadCaptionStyle();
    std::optional<layout::Rect> StoredBarPlace() const;
    void ReadSettings();
    void WriteSettings();
    void CreateFirstRunSet();
    void AskForDataPath();
    void AskFirstRunQuestions();
    void RunProgramManagerImport();
    void RegisterWindowClasses();
    // The caption font and height for the DPI the bar is at.
    void MakeCaption();
    void KeepConfigToolSetting();
    void OnRefreshTick();
    std::unique_ptr<items::ItemButton> MakeButton(const BarItem& item);
    void ButtonWindowMade(items::ItemButton& button);

    kit::Ctl3d ctl3d_;
    bool ctl3dRegistered_ = false;
    bool mono_ = false;

    std::string programDir_;
    shell::HelpRouter help_;
    Settings settings_;
    shell::Palette palette_;  // draws with the settings' fonts
    tools::LaunchDialogs launches_;  // before the item list, which is handed its dialogs
    SettingsPrefetch prefetch_;  // the key, read while the display starts
    notes::NoteBook notes_;
    items::ItemList items_;

    int captionHeight_ = 0;
    bool startupFinished_ = false;
    bool firstRun_ = false;

    std::string bubbleClass_, buttonClass_, noteClass_;
    std::unique_ptr<bar::BarWindow> bar_;
    std::unique_ptr<items::FindBox> findBox_;  // its window is owned by the bar
    std::unique_ptr<backup::BackupCommands> backup_;
    tools::ToolWindows toolWindows_;  // its windows are the bar's children
    std::unique_ptr<app::SplashWindow> splash_;  // only while starting
    kit::Accelerators accelerators_;  // F1 to the help command

    kit::TimerWindow refreshTimer_{[this] { OnRefreshTick(); }};
    bool endingWithoutBar_ = false;
};

}  // namespace app
