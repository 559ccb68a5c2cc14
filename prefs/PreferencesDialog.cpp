/*
 * Fills the tabbed dialog's controls from the settings at opening and, at OK, turns them back into
 * a plain PreferenceControls value. ApplyPreferences writes that value into the settings and
 * answers with a list of actions, which Carry performs on the bar, the items and the tool windows
 * in list order. The font and sound buttons bypass that path and write to the live settings as
 * soon as their choosers return. The resource-warning threshold lives in a file-level variable
 * because a new dialog object is built for each opening. ShowPreferences lets one dialog run at a
 * time.
 */
#include "prefs/PreferencesDialog.h"

#include <commdlg.h>

#include <utility>
#include <vector>

#include "prefs/DataPathDialog.h"
#include "app/LogFonts.h"
#include "prefs/LogonRunValue.h"
#include "app/StartupRules.h"
#include "shell/BarView.h"
#include "hotkeys/HotKeyEditor.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "kit/Controls.h"
#include "kit/MessageBox.h"
#include "resource.h"
#include "shell/Palette.h"
#include "tools/ChooseDriveDialog.h"
#include "tools/DriveTool.h"
#include "tools/ToolWindows.h"

namespace prefs {

namespace {

// Size told to the file chooser, terminator included, so a chosen path has at most 299 characters.
constexpr std::size_t kSoundPathBuffer = 300;
// Characters of the data path that ReadControls keeps; the rest of a longer text is dropped.
constexpr std::size_t kDataPathInput = 249;

// Runs parallel to kPages: entry i is the tab label of page i, so "HotKey" at index 5 opens
// "PREF-HOTKEY". Add, move or remove entries in both arrays together, and adjust kDirectoriesTab
// with them.
const char* const kLabels[] = {"General", "Time & Date", "Titles & Tabs", "Show Tools", "Tool Display", "HotKey",
                               "Fonts",   "Chimes",      "Warnings",      "Sounds",     "Sizing",       "Directories"};
const char* const kPages[] = {"PREF-GENERAL",  "PREF-CLOCKDISPLAY", "PREF-TITLESTABS", "PREF-TOOLDISPLAY",
                              "PREF-TOOLCONFIG", "PREF-HOTKEY",     "PREF-FONTS",      "PREF-CHIMES",
                              "PREF-WARNINGS", "PREF-SOUNDS",       "PREF-SIZING",     "PREF-DIRECTORIES"};
// Zero-based place of "Directories" in kLabels; AcceptDataPath uses it to bring that tab forward.
constexpr int kDirectoriesTab = 11;

// PreferenceControls carries the chosen entry as its index, so the order here is part of the
// meaning: showTitles 2 stands for "In Bubbles". The same holds for folderTabs and the list below.
const char* const kTitleEntries[] = {"None", "Under Icons", "In Bubbles", "Under Icons & Bubbles"};
const char* const kTabEntries[] = {"None", "On top", "On the left"};

constexpr const char* kRestartText =
    "You have told KovDOK to change the\nway it displays the Title Bar.\n\nYou will need to restart KovDOK before\n"
    "this change takes effect";

// Set by each OK and shown again at the next opening; 0 until the first OK of a program run.
int g_resourceWarning = 0;
bool g_open = false;

// One row ties a sound's two buttons and its edit to the setting they change. OnSound and
// OnClearSound look up the row by the clicked button's id, so a further sound needs a row here and
// its two entries in messages_, but no new handler.
struct SoundControls {
    UINT choose, clear, edit;
    std::string app::Settings::*setting;
};
const SoundControls kSounds[] = {
    {IDC_PREF_CHIME_SOUND, IDC_PREF_CHIME_CLEAR, IDC_PREF_CHIME_FILE, &app::Settings::chimeSound},
    {IDC_PREF_ALARM_SOUND, IDC_PREF_ALARM_CLEAR, IDC_PREF_ALARM_FILE, &app::Settings::warningSound},
    {IDC_PREF_RUN_SOUND, IDC_PREF_RUN_CLEAR, IDC_PREF_RUN_FILE, &app::Settings::runSound},
};

// A tool is stored like any other bar item, with the tool's id text in the place of a program
// path.
app::BarItem ToolItem(app::ToolId tool, const char* title) {
    app::BarItem item;
    item.path = std::string(app::ToolIdText(tool));
    item.title = title;
    return item;
}

// Which tools the bar has now.
prefs::ToolsPresent PresentTools(const app::Settings& s, const items::ItemList& items,
                                 const tools::ToolWindows& tools) {
    // Clock and memory are windows of their own and are asked of ToolWindows; the others are
    // buttons looked up in the item list. perfNumerical comes from the settings, so it has a value
    // even when the bar has no performance tool. OK takes this snapshot afresh instead of reusing
    // the one from opening.
    prefs::ToolsPresent t;
    t.clock = tools.Clock() != nullptr;
    t.memory = tools.Memory() != nullptr;
    t.perf = items.Tool(app::ToolId::Perf) != nullptr;
    t.perfNumerical = s.perfNumerical;
    t.config = items.Tool(app::ToolId::Config) != nullptr;
    t.run = items.Tool(app::ToolId::Run) != nullptr;
    t.note = items.Tool(app::ToolId::Note) != nullptr;
    t.exit = items.Tool(app::ToolId::Exit) != nullptr;
    t.print = items.Tool(app::ToolId::Print) != nullptr;
    return t;
}

}  // namespace

// Only a button's click acts; the pages' other notifications share these ids with nothing.
const kit::MessageTable<PreferencesDialog> PreferencesDialog::messages_ = {
    kit::OnControl<&PreferencesDialog::OnHelp>(IDC_PREF_HELP, BN_CLICKED),
    kit::OnControl<&PreferencesDialog::OnEditHotKey>(IDC_PREF_EDIT_HOTKEY, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnFont>(IDC_PREF_LARGE_FONT, IDC_PREF_NOTES_FONT, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnFont>(IDC_PREF_TAB_FONT, IDC_PREF_TAB_FONT, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnSound>(IDC_PREF_CHIME_SOUND, IDC_PREF_CHIME_SOUND, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnSound>(IDC_PREF_ALARM_SOUND, IDC_PREF_ALARM_SOUND, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnSound>(IDC_PREF_RUN_SOUND, IDC_PREF_RUN_SOUND, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnClearSound>(IDC_PREF_CHIME_CLEAR, IDC_PREF_CHIME_CLEAR, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnClearSound>(IDC_PREF_ALARM_CLEAR, IDC_PREF_ALARM_CLEAR, BN_CLICKED),
    kit::OnControlRange<&PreferencesDialog::OnClearSound>(IDC_PREF_RUN_CLEAR, IDC_PREF_RUN_CLEAR, BN_CLICKED),
    kit::OnControl<&PreferencesDialog::OnNewDriveTool>(IDC_PREF_NEW_DRIVE, BN_CLICKED),
};

// The bar, settings, items, palette, help and tools are held by reference and must outlive the
// dialog. OK writes through these references, so the caller's own settings object changes.
PreferencesDialog::PreferencesDialog(shell::BarView& bar, app::Settings& settings, items::ItemList& items,
                                     shell::Palette& palette, shell::HelpRouter& help, tools::ToolWindows& tools,
                                     std::function<void()> saveSettings)
    : TabbedDialog(IDD_PREFERENCES, bar.Handle(), 0, false),
      bar_(bar),
      settings_(settings),
      items_(items),
      palette_(palette),
      help_(help),
      helpContext_(help, HELP_PREFERENCES),
      tools_(tools),
      saveSettings_(std::move(saveSettings)),
      logonStart_(logon::RunningProgramPath()) {}

PreferencesDialog::~PreferencesDialog() = default;

int PreferencesDialog::ResourceWarning() { return g_resourceWarning; }

// The dialog's own table goes first; the base class sees just the messages the table did not take.
bool PreferencesDialog::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || dialogs::TabbedDialog::Route(m, result);
}

bool PreferencesDialog::OnInitDialog() {
    SetPages(std::vector<std::string>(std::begin(kLabels), std::end(kLabels)),
             std::vector<std::string>(std::begin(kPages), std::end(kPages)), IDC_PAGE_AREA);
    const bool focusSet = dialogs::TabbedDialog::OnInitDialog();

    const app::Settings& s = settings_;
    // Kept now because ApplyPreferences needs the caption style as it was at opening, next to the
    // settings object it is about to change.
    halfHeightAtOpening_ = s.halfHeightCaption;
    const kit::ComboBox titles(hwnd_, IDC_PREF_SHOW_TITLES), tabs(hwnd_, IDC_PREF_FOLDER_TABS);
    // Emptied first, so that an entry's index in the list is its index in the array above.
    titles.Clear();
    tabs.Clear();
    for (const char* entry : kTitleEntries) titles.Add(entry);
    for (const char* entry : kTabEntries) tabs.Add(entry);
    // Must follow the filling of the two lists: an index can be selected only once its entry
    // exists.
    ShowControls(prefs::ControlsAtOpening(s, PresentTools(s, items_, tools_), g_resourceWarning));
    // The sound files are not part of PreferenceControls. They are shown straight from the
    // settings here, and ReadControls does not read them back.
    for (const SoundControls& sound : kSounds) ShowSound(static_cast<int>(sound.edit), s.*sound.setting);
    logonStart_.Show(hwnd_);
    return focusSet;
}

// Keeps these three controls disabled whichever tab is chosen. The null check covers a control
// that Item does not find at that moment.
void PreferencesDialog::TabSelected(int, const std::string&) {
    for (int id : {IDC_PREF_RES_TOOL, IDC_PREF_RES_GRAPH, IDC_PREF_WINDOWS_SHELL})
        if (HWND control = Item(id)) ::EnableWindow(control, FALSE);
}

// The counterpart of ReadControls. Both walk PreferenceToggleIds, so a new check box or radio
// button listed there is shown and read without a change here; a new list or edit must be added to
// both methods by hand.
void PreferencesDialog::ShowControls(const prefs::PreferenceControls& c) {
    for (int id : prefs::PreferenceToggleIds())
        kit::CheckBox(hwnd_, id).SetChecked(c.IsChecked(id));
    kit::ComboBox(hwnd_, IDC_PREF_SHOW_TITLES).Select(c.showTitles);
    kit::ComboBox(hwnd_, IDC_PREF_FOLDER_TABS).Select(c.folderTabs);
    SetItemText(IDC_PREF_MEM_WARNING, c.memWarning);
    SetItemText(IDC_PREF_RES_WARNING, c.resWarning);
    SetItemText(IDC_PREF_MAIN_GROUP, c.mainGroupName);
    SetItemText(IDC_PREF_DATA_PATH, c.notesPath);
}

// Reads the windows themselves, so it needs the dialog's controls to exist; OnOK calls it before
// handing over to the base class.
prefs::PreferenceControls PreferencesDialog::ReadControls() const {
    prefs::PreferenceControls c;
    for (int id : prefs::PreferenceToggleIds()) c.Set(id, kit::CheckBox(hwnd_, id).Checked());
    c.showTitles = kit::ComboBox(hwnd_, IDC_PREF_SHOW_TITLES).Selection();
    c.folderTabs = kit::ComboBox(hwnd_, IDC_PREF_FOLDER_TABS).Selection();
    c.memWarning = ItemText(IDC_PREF_MEM_WARNING);
    c.resWarning = ItemText(IDC_PREF_RES_WARNING);
    c.mainGroupName = ItemText(IDC_PREF_MAIN_GROUP);
    // A path of 260 characters loses its last 11; one of 249 or fewer stays whole, and an empty
    // one stays empty.
    c.notesPath = ItemText(IDC_PREF_DATA_PATH).substr(0, kDataPathInput);
    return c;
}

// "[None]" exists on screen alone: the setting stays empty, and since the edit is not read back,
// the placeholder cannot end up as a file name.
void PreferencesDialog::ShowSound(int editId, const std::string& file) { SetItemText(editId, file.empty() ? "[None]" : file); }

// Tests the edit's text in the form NotesPathFromInput gives it, and may create the folder while
// doing so. On failure it names the folder, leads the user back to the edit and returns false,
// which makes OnOK stop.
bool PreferencesDialog::AcceptDataPath() {
    const std::string path = app::NotesPathFromInput(ItemText(IDC_PREF_DATA_PATH));
    // The start's own rule: a folder the notes and the icon cache can be written in, made when it
    // is missing. One too deep for their file names is refused here, not at the next save.
    if (prefs::MakeWritableFolder(path)) return true;
    kit::ShowMessage(hwnd_,
                     "The folder " + path + " does not exist and cannot be created.\n\nPlease enter a folder "
                     "where KovDOK may create and write its files.",
                     "KovDOK Error", MB_OK | MB_ICONEXCLAMATION);
    // The tab comes forward before the focus moves, so the edit is on view when it receives it.
    SelectTab(kDirectoriesTab);
    if (HWND edit = Item(IDC_PREF_DATA_PATH)) {
        ::SetFocus(edit);
        // With the whole text selected, typing replaces the refused path.
        kit::Edit(edit).SelectAll();
    }
    return false;
}

// The order matters: check the folder, read the controls, change the settings, carry out the
// actions, then let the base class finish, and save last.
void PreferencesDialog::OnOK() {
    // A data folder that cannot be had keeps the dialog open with nothing applied.
    if (!AcceptDataPath()) return;
    // A copy of the controls' state, so nothing done by the actions below can alter what OK works
    // from.
    const prefs::PreferenceControls controls = ReadControls();
    const prefs::PreferenceOutcome outcome =
        prefs::ApplyPreferences(controls, PresentTools(settings_, items_, tools_), halfHeightAtOpening_, settings_);
    g_resourceWarning = outcome.resourceWarning;
    // Strictly in list order. With CreatePerfTool followed by ShowPerfDisplay, for example, the
    // reverse order would leave the new tool's defaults in force instead of the user's choice.
    for (prefs::PreferenceAction action : outcome.actions) Carry(action, outcome);
    logonStart_.Apply(hwnd_);  // a refusal is told; the other settings still apply

    dialogs::TabbedDialog::OnOK();
    // Saved after the actions because they change settings too: ShowPerfDisplay writes
    // perfNumerical.
    saveSettings_();
    bar_.CreateTabFont();
    // The current group is passed back in, so the user stays where they were while it is selected
    // again under the new settings.
    items_.SelectGroup(items_.CurrentGroup());
}

// Performs a single step of the list; `outcome` is needed just for ShowPerfDisplay. The switch has
// no default, so a new PreferenceAction without a case here would pass without effect.
void PreferencesDialog::Carry(prefs::PreferenceAction action, const prefs::PreferenceOutcome& outcome) {
    using A = prefs::PreferenceAction;
    switch (action) {
        case A::CreateRunTool: items_.CreateItem(ToolItem(app::ToolId::Run, "RUN")); break;
        case A::RemoveRunTool: items_.RemoveToolItem(app::ToolId::Run); break;
        case A::CreateNoteTool: items_.CreateItem(ToolItem(app::ToolId::Note, "NOTE")); break;
        case A::RemoveNoteTool: items_.RemoveToolItem(app::ToolId::Note); break;
        case A::CreatePerfTool: items_.CreateItem(ToolItem(app::ToolId::Perf, "")); break;
        case A::RemovePerfTool: items_.RemoveToolItem(app::ToolId::Perf); break;
        case A::ShowPerfDisplay:
            // A tool made a step before has taken its defaults: the page's choice goes over them.
            settings_.perfNumerical = outcome.perfNumerical;
            // The setting above is written with or without a performance tool; only the repaint
            // needs its button.
            if (items::ItemButton* perf = items_.Tool(app::ToolId::Perf))
                ::InvalidateRect(perf->Handle(), nullptr, TRUE);
            break;
        case A::CreateConfigTool: items_.CreateItem(ToolItem(app::ToolId::Config, "CONFIG")); break;
        case A::CloseConfigTool: items_.CloseConfigTool(); break;
        case A::CreateExitTool: items_.CreateItem(ToolItem(app::ToolId::Exit, "EXIT")); break;
        case A::RemoveExitTool: items_.RemoveToolItem(app::ToolId::Exit); break;
        case A::CreatePrintTool: items_.CreateItem(ToolItem(app::ToolId::Print, "PRINT")); break;
        case A::RemovePrintTool: items_.RemoveToolItem(app::ToolId::Print); break;
        case A::TopMostOn:
        case A::TopMostOff:
            bar_.SetTopMost(action == A::TopMostOn);
            break;
        case A::CreateClock: tools_.OpenClock(); break;
        case A::CloseClock: tools_.CloseClock(); break;
        case A::CreateMemoryTool: tools_.OpenMemory(); break;
        case A::CloseMemoryTool: tools_.CloseMemory(); break;
        // Shown while OnOK is still in its loop, so the dialog's window can own the message.
        case A::RestartMessage: kit::ShowMessage(hwnd_, kRestartText, "KovDOK Warning", MB_OK); break;
    }
}

void PreferencesDialog::OnHelp() { help_.Open(hwnd_, HELP_PREFERENCES); }

void PreferencesDialog::OnEditHotKey() { hotkeys::HotKeyEditor::Edit(settings_.hotKey, hwnd_); }

// Maps the button to its setting, lets the user edit a LOGFONT made from it, and stores the result
// at once, without waiting for OK. Ids of the first routed range that are no font button end in
// the default case.
void PreferencesDialog::OnFont(UINT id) {
    app::Settings& s = settings_;
    app::FontSetting* setting = nullptr;
    switch (id) {
        case IDC_PREF_LARGE_FONT: setting = &s.largeFont; break;
        case IDC_PREF_SMALL_FONT: setting = &s.smallFont; break;
        case IDC_PREF_TITLE_FONT: setting = &s.titleFont; break;
        case IDC_PREF_NOTES_FONT: setting = &s.notesFont; break;
        case IDC_PREF_TAB_FONT: setting = &s.tabFont; break;
        default: return;
    }
    // The same DPI serves this conversion and the one back, so the font's size is scaled alike in
    // both directions.
    LOGFONTA lf = app::LogFontOf(*setting, 0, palette_.Dpi());
    CHOOSEFONTA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = hwnd_;
    choice.lpLogFont = &lf;
    // CF_INITTOLOGFONTSTRUCT opens the chooser on the present font. Only the tab font is limited
    // to TrueType.
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | (id == IDC_PREF_TAB_FONT ? CF_TTONLY : 0);
    // Zero means cancelled or failed; the setting then keeps its old font.
    if (::ChooseFontA(&choice)) *setting = app::FontSettingOf(lf, palette_.Dpi());
    // Chosen or not, the font is made anew from its setting.
    if (id == IDC_PREF_TAB_FONT) {
        bar_.CreateTabFont();
    } else {
        using AppFont = shell::Palette::AppFont;
        // Notes can be the last branch without a test: the switch has returned for unknown ids,
        // and the tab font was handled above.
        palette_.RecreateFont(id == IDC_PREF_LARGE_FONT   ? AppFont::Large
                              : id == IDC_PREF_SMALL_FONT ? AppFont::Small
                              : id == IDC_PREF_TITLE_FONT ? AppFont::Title
                                                          : AppFont::Notes);
    }
    ::RedrawWindow(bar_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Finds the row of the clicked button, runs the file chooser and stores the path in that row's
// setting straight away.
void PreferencesDialog::OnSound(UINT id) {
    for (const SoundControls& sound : kSounds) {
        if (sound.choose != id) continue;
        // Zero-filled because the chooser reads this buffer as the initial file name; a first byte
        // of zero means none.
        std::vector<char> file(kSoundPathBuffer + 1, '\0');
        OPENFILENAMEA open{};
        open.lStructSize = sizeof open;
        open.hwndOwner = hwnd_;
        // Pairs of description and pattern, each ended by a null. The literal's own terminator
        // adds the second null that closes the list.
        open.lpstrFilter = "WAV Files (*.WAV)\0*.WAV\0All Files (*.*)  \0*.*\0";
        open.nFilterIndex = 1;
        open.lpstrFile = file.data();
        open.nMaxFile = static_cast<DWORD>(kSoundPathBuffer);
        open.lpstrTitle = "Select A Sound File";
        // Added to a name typed without an extension, so "bell" becomes "bell.WAV".
        open.lpstrDefExt = "WAV";
        open.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        std::string& setting = settings_.*sound.setting;
        // On Cancel the setting is untouched, and the line below shows the old file again, or
        // "[None]".
        if (::GetOpenFileNameA(&open)) setting = file.data();
        ShowSound(static_cast<int>(sound.edit), setting);
        return;
    }
}

// Empties the setting at once, as OnSound fills it; an empty string is what ShowSound displays as
// "[None]".
void PreferencesDialog::OnClearSound(UINT id) {
    for (const SoundControls& sound : kSounds) {
        if (sound.clear != id) continue;
        (settings_.*sound.setting).clear();
        ShowSound(static_cast<int>(sound.edit), std::string());
        return;
    }
}

// Acts at once, apart from OK: the new drive tool goes into the current group, that group is
// selected again to take it in, and the bar then grows to have room for it.
void PreferencesDialog::OnNewDriveTool() {
    tools::ChooseDriveDialog choose;
    if (choose.DoModal(hwnd_) != IDOK) return;
    // An entry that yields no drive letter ends the command with nothing created.
    const std::optional<char> letter = tools::DriveOfListEntry(choose.Entry());
    if (!letter) return;
    items_.CreateItem(tools::DriveTool::NewItem(*letter, items_.CurrentGroup()));
    items_.SelectGroup(items_.CurrentGroup());
    bar_.GrowToShowEveryCell();
}

void ShowPreferences(shell::BarView& bar, app::Settings& settings, items::ItemList& items, shell::Palette& palette,
                     shell::HelpRouter& help, tools::ToolWindows& tools, std::function<void()> saveSettings) {
    // A modal dialog keeps dispatching messages, so a second request can arrive while the first
    // dialog runs; it is ignored.
    if (g_open) return;
    // Clears the flag on every way out, exceptions included. Declared before `dialog`, it is
    // destroyed after it, so the flag stays set until the dialog object is gone.
    struct Open {
        Open() { g_open = true; }
        ~Open() { g_open = false; }
    } open;
    PreferencesDialog dialog(bar, settings, items, palette, help, tools, std::move(saveSettings));
    dialog.Run();
}

}  // namespace prefs
