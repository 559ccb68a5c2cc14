#include "app/BarApp.h"

#include <optional>

#include "prefs/DataPathDialog.h"
#include "app/FirstRun.h"
#include "app/LogFonts.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsPrefetch.h"
#include "app/SettingsStore.h"
#include "app/SingleBar.h"
#include "bar/BarWindow.h"
#include "layout/Dpi.h"
#include "layout/Monitors.h"
#include "app/SplashWindow.h"
#include "dialogs/TabbedDialog.h"
#include "items/AppKeyHook.h"
#include "items/Bubble.h"
#include "items/FindBox.h"
#include "backup/BackupCommands.h"
#include "items/ItemButton.h"
#include "hotkeys/HotKeyEditor.h"
#include "hotkeys/HotKeyHook.h"
#include "kit/CodePages.h"
#include "kit/FrameWindow.h"
#include "kit/MessageBox.h"
#include "kit/Resources.h"
#include "progman/ImportDialog.h"
#include "items/ShellError.h"
#include "resource.h"
#include "tools/DriveTool.h"
#include "tools/LaunchDialogs.h"
#include "tools/MemoryTool.h"
#include "tools/PerformanceTool.h"

namespace app {

namespace {
// The stored-position rule keeps the bar within the right and bottom edges of all monitors together.
ScreenSize AllScreens() {
    const layout::Rect all = layout::VirtualScreen();
    return ScreenSize{all.right, all.bottom};
}

constexpr UINT kRefreshPeriodMs = 5000;

constexpr const char* kCloseWithoutNotesQuestion =
    "\n\nClose KovDOK without saving the notes? What was typed since they were last saved is lost.\n"
    "Choose No to keep KovDOK and the notes open: the data folder can be changed in Preferences, and a "
    "note can be saved to a file of its own.";
constexpr const char* kNoSoftwareText = "KovDOK can't open settings.\nMissing SOFTWARE section in Registry Database.";

std::string RunningProgramDirectory() {
    wchar_t moduleName[MAX_PATH + 1] = {};
    ::GetModuleFileNameW(nullptr, moduleName, MAX_PATH);
    return ProgramDirectory(kit::FileNameFromWide(moduleName));
}

}  // namespace

BarApp::BarApp()
    : programDir_(RunningProgramDirectory()),
      help_(programDir_, [](int error, const std::string& document) { items::ReportShellError(error, document); }),
      settings_(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)),
      palette_(settings_),
      launches_([this] { SaveAll(true, true); }),
      notes_(settings_, help_),
      items_(settings_, programDir_,
             {[this](const BarItem& item) { return MakeButton(item); },
              [this](items::ItemButton& b) { ButtonWindowMade(b); },
              [this] {
                  if (bar_) bar_->Relayout();
              },
              [this] { SaveAll(true, true); }, MakeToolDialogs()}),
      toolWindows_(settings_, items_, palette_, help_) {
    // The default note font is the notes'; the tab font sets the strips' size and may resize the bar.
    palette_.OnFontsMade([this] {
        notes_.SetDefaultFont(app::LogFontOf(settings_.notesFont));
        if (bar_ && bar_->IsAlive()) bar_->FitTabStrips();
    });
}

// The buttons go first: the performance tool holds the tool windows, which go before the list.
BarApp::~BarApp() { items_.Clear(); }

// Made before the item list, which keeps them: the launch dialogs and the notes come first.
items::ToolDialogs BarApp::MakeToolDialogs() {
    items::ToolDialogs dialogs = launches_.Dialogs();
    dialogs.note = [this](HWND owner) { notes_.NewNote(owner); };
    return dialogs;
}

BarApp& BarApp::Get() { return *static_cast<BarApp*>(kit::Application::Current()); }

HWND BarApp::BarHandle() const { return bar_ ? bar_->Handle() : nullptr; }
shell::BarView* BarApp::View() const { return bar_.get(); }

bool BarApp::InitInstance() {
    const HINSTANCE instance = kit::Instance();
    prefetch_.Start();  // while the display starts

    ctl3dRegistered_ = ctl3d_.Register(instance);
    ctl3d_.AutoSubclass(instance);

    dialogs::TabbedDialog::StartUp();

    const bool monoOption = IsMonoCommandLine(CommandLine());
    if (!monoOption && !ctl3dRegistered_ && LOBYTE(LOWORD(::GetVersion())) < 4)
        kit::ShowMessage(nullptr, kit::LoadText(IDS_CTL3D_WARNING), "KovDOK Warning", MB_OK);

    ShowSplash();

    palette_.SetDpi(layout::SystemDpi());
    settings_ = Settings(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
    ReadCaptionStyle();
    MakeCaption();
    const std::optional<layout::Rect> storedPlace = StoredBarPlace();

    help_.SetContext(HELP_START_PAGE);

    mono_ = monoOption;
    palette_.LoadIcons();
    RegisterWindowClasses();

    bar_ = std::make_unique<bar::BarWindow>(*this, settings_, items_, palette_, help_, notes_, toolWindows_,
                                       settings_.halfHeightCaption);
    if (!bar_->Create(storedPlace)) {
        kit::ShowMessage(nullptr, "KovDOK could not create its window.", "KovDOK Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    SetMainWindow(bar_->Handle());
    SingleBar::Mark(bar_->Handle());  // from now on a second copy hands over to this bar
    findBox_ = std::make_unique<items::FindBox>(*bar_, items_.Items(), [this] { items_.FinishDeferredWindows(); });
    bar_->SetFindBox(findBox_.get());
    backup_ = std::make_unique<backup::BackupCommands>(
        bar_->Handle(), settings_.notesPath, [this] { SaveAll(true, true); }, [this] { RestartAfterRestore(); });
    bar_->SetBackupCommands(backup_.get());
    // The bar may come up on a monitor of its own DPI.
    if (const int dpi = layout::WindowDpi(bar_->Handle()); dpi != palette_.Dpi()) {
        palette_.SetDpi(dpi);
        MakeCaption();
    }

    accelerators_.reset(::LoadAcceleratorsA(instance, "APPACCELERATE"));
    SetAccelerators(accelerators_.get());  // F1 on the bar opens the help
    palette_.CreateDrawingObjects(mono_);
    palette_.CreateFonts();
    toolWindows_.Create(*View(), buttonClass_);

    BarItem config;
    config.path = std::string(ToolIdText(ToolId::Config));
    config.title = "CONFIG";
    items_.CreateItem(config);

    ::InvalidateRect(bar_->Handle(), nullptr, TRUE);
    HCURSOR previousCursor = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    ::ShowCursor(TRUE);

    items_.BeginDeferring();
    ReadSettings();
    palette_.FixIconImageSize();
    items_.EndDeferring();
    items_.Icons().Close();
    settings_.resToolIsGraph = false;

    if (settings_.notesPath.empty()) AskForDataPath();

    palette_.CreateFonts();
    // Buttons are made visible; only the main group's may show (this lays the bar out too).
    items_.SelectGroup(0);
    bar_->SetTopMost(settings_.topMost);

    hotkeys::InstallHotKeyHook(bar_->Handle(), settings_.hotKey);
    hotkeys::HotKeyEditor::SetBarWindow(bar_->Handle());  // the editor takes its module from kit
    items::InstallAppKeyHook(*bar_, settings_, items_,
                             {[this] { return toolWindows_.Memory() != nullptr; },
                              [this] {
                                  if (tools::MemoryTool* memory = toolWindows_.Memory()) memory->OpenTaskListAtCorner();
                              }});

    RemoveSplash();
    ::ShowWindow(bar_->Handle(), SW_SHOWNORMAL);
    notes_.RestoreLater();

    if (firstRun_) AskFirstRunQuestions();

    refreshTimer_.Start(kRefreshPeriodMs);
    items_.StartDeferredTimer(bar_->Handle());

    startupFinished_ = true;
    toolWindows_.BarStarted();
    ::SetCursor(previousCursor);
    ::ShowCursor(FALSE);
    return true;
}

int BarApp::ExitInstance() {
    // A loop ended by anything but the close leaves the timer running for an object that is going.
    refreshTimer_.Stop();
    items_.StopDeferredWindows();
    hotkeys::RemoveHotKeyHook();
    items::RemoveAppKeyHook();
    dialogs::TabbedDialog::ShutDown();  // also when start-up failed and the close never ran
    // The icons are destroyed below: no class keeps one (the bar's class is every dialog's, and the
    // note class would hand its dead icon to a later registration in this process).
    if (bar_ && bar_->IsAlive()) ::SetClassLongPtrA(bar_->Handle(), GCLP_HICON, 0);
    splash_.reset();
    toolWindows_.Release();
    if (bar_) SingleBar::Unmark(bar_->Handle());
    if (bar_) bar_->SetFindBox(nullptr);
    if (bar_) bar_->SetBackupCommands(nullptr);
    backup_.reset();
    findBox_.reset();
    bar_.reset();
    items::SetBubbleHost({});  // the bubble went with the bar
    notes_.CloseWindows();  // a start-up that never reached the loop may have opened some
    if (!noteClass_.empty() && ::UnregisterClassA(noteClass_.c_str(), kit::Instance())) noteClass_.clear();
    // Items and tool windows still alive (start-up that never reached the loop) go with the bar.
    items_.Clear();
    palette_.ReleaseDrawingObjects();
    return 1;
}

// ---- start-up pieces ----

void BarApp::RegisterWindowClasses() {
    const HBRUSH grey = static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
    const HBRUSH white = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    bubbleClass_ = kit::RegisterWindowClass({"KovBubble", CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS, grey, nullptr, nullptr});
    items::SetBubbleHost({bubbleClass_, [this] { return View(); }, [this] { return palette_.Dpi(); },
                          [this] { return captionHeight_; }});
    // The button class carries the mono background, so it is registered anew for each mode.
    const std::string buttonName = mono_ ? "KovIconButtonMono" : "KovIconButton";
    buttonClass_ = kit::RegisterWindowClass(
        {buttonName, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, mono_ ? white : grey, nullptr, nullptr});
    if (buttonClass_.empty())
        kit::ShowMessage(nullptr, "Error Creating Icon Button Class", "KovDOK Warning", MB_OK);
    noteClass_ = kit::RegisterWindowClass(
        {"KovNote", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr, palette_.NoteWindowIcon(), nullptr});
    notes_.SetWindowClass(noteClass_);
}

void BarApp::MakeCaption() {
    const int systemCaption = layout::SystemMetricAt(SM_CYCAPTION, palette_.Dpi());
    palette_.CreateCaptionFont(systemCaption);
    // The style of this run: the setting may already hold the next start's.
    const bool half = bar_ ? bar_->HalfCaption() : settings_.halfHeightCaption;
    captionHeight_ = half ? systemCaption / 2 : systemCaption;
}

void BarApp::ApplyDpi(int dpi) {
    if (dpi <= 0 || dpi == palette_.Dpi()) return;
    palette_.SetDpi(dpi);
    MakeCaption();
    palette_.CreateFonts();
}

void BarApp::AskForDataPath() {
    prefs::DataPathDialog dialog(programDir_);
    if (dialog.DoModal(bar_->Handle()) == IDOK) settings_.notesPath = dialog.Path();
}

void BarApp::RunProgramManagerImport() {
    progman::RunImportDialog(*bar_, items_, help_, programDir_, [this] { SaveAll(true, true); });
}

void BarApp::AskFirstRunQuestions() {
    if (kit::ShowMessage(bar_->Handle(), kit::LoadText(IDS_IMPORT_QUESTION), "KovDOK Setup",
                         MB_YESNO | MB_ICONINFORMATION) == IDYES)
        RunProgramManagerImport();
    if (kit::ShowMessage(bar_->Handle(), kit::LoadText(IDS_READ_INTRO), "KovDOK Setup",
                         MB_YESNO | MB_ICONINFORMATION) == IDYES)
        help_.Open(BarHandle(), HELP_FIRST_STEPS);
}

// ---- the settings key ----

void BarApp::ReadCaptionStyle() {
    RegistryStore::Opened opened;
    RegistryStore& store = prefetch_.Store(opened);
    switch (opened) {
    case RegistryStore::Opened::NoSoftware:
        kit::ShowMessage(nullptr, kNoSoftwareText, "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    case RegistryStore::Opened::NoProgramKey: return;
    case RegistryStore::Opened::Ok: break;
    }
    app::ReadCaptionStyle(store, settings_);
    app::ReadBarPlace(store, settings_, AllScreens());
}

// The place of a saved bar, made to show on the monitor nearest to it.
std::optional<layout::Rect> BarApp::StoredBarPlace() const {
    if (!settings_.HasSavedPosition()) return std::nullopt;
    const layout::Rect stored{settings_.mainLeft, settings_.mainTop, settings_.mainLeft + settings_.mainWidth,
                              settings_.mainTop + settings_.mainHeight};
    const int captionRows = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION);
    return layout::KeepCaptionOnMonitor(stored, captionRows, layout::MonitorNearest(stored));
}

void BarApp::ReadSettings() {
    RegistryStore::Opened opened;
    RegistryStore& store = prefetch_.Store(opened);
    switch (opened) {
    case RegistryStore::Opened::NoSoftware:
        kit::ShowMessage(nullptr, kNoSoftwareText, "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    case RegistryStore::Opened::NoProgramKey: CreateFirstRunSet(); return;
    case RegistryStore::Opened::Ok: break;
    }
    // Read whole on the worker thread (most of the names asked for are not stored: one pass is cheaper).

    const StoredItemsRead itemsRead =
        ReadSettingsValues(store, settings_, launches_.RunHistory(), AllScreens(), [this](const std::string& line) {
            if (auto item = ParseItemLine(line)) items_.CreateItem(*item);
        });
    store.Close();
    if (itemsRead.WorthSaying())
        kit::ShowMessage(nullptr, StoredItemsMessage(itemsRead), "KovDOK Warning", MB_OK | MB_ICONEXCLAMATION);

    // The tools that the settings say were closed.
    if (!settings_.configTool) items_.DropConfigItem();
    toolWindows_.ApplySettings(settings_);
    // The bar was made at its saved place; a move is left for a place the full read changed.
    if (const std::optional<layout::Rect> at = StoredBarPlace()) {
        RECT now{};
        ::GetWindowRect(bar_->Handle(), &now);
        if (now.left != at->left || now.top != at->top || now.right != at->right || now.bottom != at->bottom)
            ::MoveWindow(bar_->Handle(), at->left, at->top, at->Width(), at->Height(), TRUE);
    }
    notes_.Read(BarHandle());  // their windows come after the bar's show
}

void BarApp::CreateFirstRunSet() {
    kit::ShowMessage(nullptr, kit::LoadText(IDS_SETTINGS_NOT_FOUND), "Warning", MB_OK | MB_ICONEXCLAMATION);
    const auto found = [](const std::string& program) {
        char where[MAX_PATH + 1] = {};
        const DWORD length = ::SearchPathA(nullptr, program.c_str(), nullptr, MAX_PATH, where, nullptr);
        return length > 0 && length <= MAX_PATH;
    };
    for (const BarItem& item : FirstRunItems(programDir_, found)) items_.CreateItem(item);
    ApplyFirstRunSettings(settings_);
    const BarPlacement at = FirstRunPlacement(settings_, bar_->Metrics().cellFrame);
    ::MoveWindow(bar_->Handle(), at.left, at.top, at.width, at.height, TRUE);
    firstRun_ = true;
}

void BarApp::KeepConfigToolSetting() {
    const items::ItemButton* config = items_.ConfigItem();
    settings_.configTool = config && config->IsAlive();
}

void BarApp::WriteSettings() {
    RegistryStore store;
    switch (store.OpenForWriting()) {
    case RegistryStore::Created::SoftwareFailed:
        kit::ShowMessage(BarHandle(), "Problem Creating 'Software' Registry Entry.", "Error", MB_OK);
        return;
    case RegistryStore::Created::ProgramKeyFailed:
        kit::ShowMessage(BarHandle(), "Problem Creating 'KovDOK' Registry Entry.", "Error", MB_OK);
        return;
    case RegistryStore::Created::Ok: break;
    }

    if (bar_ && bar_->IsAlive()) bar_->KeepPlace();
    KeepConfigToolSetting();
    toolWindows_.KeepSettings(settings_);

    std::vector<std::string> lines;
    lines.reserve(items_.Items().size());
    for (const auto& button : items_.Items())
        lines.push_back(FormatItemLine(button->Item(), !settings_.disableICache));
    WriteSettingsValues(store, settings_, lines, launches_.RunHistory(), items_.Tool(ToolId::Perf) != nullptr);
}

// ---- operations for every other part ----

void BarApp::SaveAll(bool saveNotes, bool saveIconCache) {
    if (bar_) bar_->BringBackIfTuckedAway();  // so that the real place is saved
    if (saveNotes) notes_.Save();
    if (saveIconCache && !settings_.disableICache) items_.Icons().Write(items_.Items(), palette_.IconImageSize());
    WriteSettings();
}

void BarApp::ShowSplash() {
    auto splash = std::make_unique<app::SplashWindow>();
    if (splash->Create()) splash_ = std::move(splash);
}

void BarApp::RemoveSplash() { splash_.reset(); }

void BarApp::CloseBar() {
    if (settings_.confirmExit &&
        kit::ShowMessage(BarHandle(), kit::LoadText(IDS_CONFIRM_EXIT), "KovDOK", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The notes first: a close whose notes cannot be saved keeps the bar and the notes open, as the
    // message says, unless the user chooses to lose them.
    if (bar_) bar_->BringBackIfTuckedAway();
    std::string notesFailure;
    if (!notes_.Save(&notesFailure) && !notesFailure.empty() &&
        kit::ShowMessage(BarHandle(), notesFailure + kCloseWithoutNotesQuestion, "KovDOK",
                         MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
        return;
    SingleBar::Unmark(BarHandle());  // a copy started from now on waits for this one to end
    SaveAll(false, true);
    EndBar();
}

void BarApp::RestartAfterRestore() {
    SingleBar::Unmark(BarHandle());
    EndBar();
    // The new copy waits for this one to end before it reads the key.
    char program[MAX_PATH + 1] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string commandLine = std::string("\"") + program + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (::CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    } else {
        kit::ShowMessage(nullptr, "The backup was restored. Start KovDOK again to see it.", "KovDOK", MB_OK);
    }
}

void BarApp::EndBar() {
    ::DragAcceptFiles(BarHandle(), FALSE);
    refreshTimer_.Stop();
    items_.StopDeferredWindows();

    toolWindows_.Close();
    items_.DestroyWindows();
    notes_.CloseWindows();

    ctl3d_.Unregister(kit::Instance());
    dialogs::TabbedDialog::ShutDown();

    items_.Clear();
    launches_.RunHistory().clear();
    palette_.ReleaseFonts();

    ::PostQuitMessage(0);
}

void BarApp::EndWithoutBar() {
    if (endingWithoutBar_) return;
    endingWithoutBar_ = true;
    // The items and settings live here; a note's text lives in its window.
    notes_.SaveIfEveryWindowIsThere();
    WriteSettings();
    ::PostQuitMessage(0);
}

void BarApp::OnRefreshTick() {
    // A window destroyed with its desktop may never be told so.
    if (bar_ && !bar_->IsAlive()) {
        EndWithoutBar();
        return;
    }
    toolWindows_.Tick();
}

// ---- items and groups ----

std::unique_ptr<items::ItemButton> BarApp::MakeButton(const BarItem& item) {
    switch (KindOfItem(item.path)) {
    case ItemKind::DriveTool:
        return std::make_unique<tools::DriveTool>(*bar_, settings_, items_, palette_, help_, *this, item);
    case ItemKind::PerformanceTool:
        return std::make_unique<tools::PerformanceTool>(*bar_, settings_, items_, palette_, help_, *this, toolWindows_,
                                                        item);
    default: return std::make_unique<items::ItemButton>(*bar_, settings_, items_, palette_, help_, *this, item);
    }
}

void BarApp::ButtonWindowMade(items::ItemButton& button) {
    if (auto* drive = dynamic_cast<tools::DriveTool*>(&button)) drive->Refresh();
    if (KindOfItem(button.Item().path) == ItemKind::PerformanceTool) toolWindows_.PerformanceToolCreated(settings_);
}

}  // namespace app
