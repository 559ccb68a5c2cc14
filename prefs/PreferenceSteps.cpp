/*
 * Translates between the settings and the state of the preference controls, without touching a
 * window. ControlsAtOpening turns settings and the tools present into control values.
 * ApplyPreferences goes the other way: it writes plain values straight into the settings and
 * returns, as an ordered list of actions, the work that reaches beyond them. The caller gets that
 * list in the order of the numbered steps, so moving a step can move its action too. The resource
 * warning travels beside the settings in both directions.
 */
#include "prefs/PreferenceSteps.h"

#include "app/StartupRules.h"
#include "base/Text.h"
#include "resources/ids/dialogs.h"

namespace prefs {

namespace {

// The leading decimal digits, 0 when there are none.
int LeadingNumber(const std::string& text, std::size_t capacity) {
    // The text is cut before it is read, so digits beyond the cut do not count.
    return static_cast<int>(base::ReadDecimal(base::Cut(text, capacity)));
}

}  // namespace

// Holds every id that ControlsAtOpening sets, and also the two it leaves unchecked. The list is
// built at the first call, and later calls return the same vector.
const std::vector<int>& PreferenceToggleIds() {
    static const std::vector<int> ids = {
        IDC_PREF_WINDOWS_SHELL, IDC_PREF_TOP_MOST, IDC_PREF_CUSTOM_MINIMIZE, IDC_PREF_SINGLE_LCLICK,
        IDC_PREF_SINGLE_RCLICK, IDC_PREF_CONFIRM_EXIT, IDC_PREF_RETURN_TO_TOP, IDC_PREF_DCLICK_GROUP,
        IDC_PREF_MINIMIZE_WIN, IDC_PREF_HALF_CAPTION, IDC_PREF_HIDE_GROUPS, IDC_PREF_AUTO_HIDE,
        IDC_PREF_DISABLE_ICACHE, IDC_PREF_NOTE_FIRST_LINE, IDC_PREF_DATE_AMERICAN, IDC_PREF_DATE_CANADIAN,
        IDC_PREF_DATE_TEXT, IDC_PREF_24_HOUR, IDC_PREF_CLOCK_TOOL, IDC_PREF_RES_TOOL, IDC_PREF_MEMORY_TOOL,
        IDC_PREF_PERF_TOOL, IDC_PREF_CONFIG_TOOL, IDC_PREF_RUN_TOOL, IDC_PREF_NOTE_TOOL, IDC_PREF_EXIT_TOOL,
        IDC_PREF_PRINT_TOOL, IDC_PREF_RES_GRAPH, IDC_PREF_MEM_GRAPH, IDC_PREF_PERF_GRAPH, IDC_PREF_CHIME_HOUR,
        IDC_PREF_CHIME_HALF, IDC_PREF_CHIME_QUARTER, IDC_PREF_SIZE_VERTICAL, IDC_PREF_SIZE_HORIZONTAL,
        IDC_PREF_SIZE_NONE, IDC_PREF_ICON_16, IDC_PREF_ICON_24, IDC_PREF_ICON_32, IDC_PREF_ICON_48,
    };
    return ids;
}

// Starts from a fresh PreferenceControls and sets values only, so it can run before any control
// exists. Each radio group is filled by comparing one setting with each choice, which checks at
// most one button of the group.
PreferenceControls ControlsAtOpening(const app::Settings& s, const ToolsPresent& tools, int resourceWarning) {
    PreferenceControls c;
    // "Windows Shell" and "Show Resources Tool" stay unchecked.
    c.Set(IDC_PREF_TOP_MOST, s.topMost);
    c.Set(IDC_PREF_CUSTOM_MINIMIZE, s.customizedMinimize);
    c.Set(IDC_PREF_SINGLE_LCLICK, s.singleLClick);
    c.Set(IDC_PREF_SINGLE_RCLICK, s.singleRClick);
    c.Set(IDC_PREF_CONFIRM_EXIT, s.confirmExit);
    c.Set(IDC_PREF_RETURN_TO_TOP, s.returnToTop);
    c.Set(IDC_PREF_DCLICK_GROUP, s.dClickGroup);
    c.Set(IDC_PREF_MINIMIZE_WIN, s.minimizeWin);
    c.Set(IDC_PREF_HALF_CAPTION, s.halfHeightCaption);
    c.Set(IDC_PREF_HIDE_GROUPS, s.hideGroups);
    c.Set(IDC_PREF_AUTO_HIDE, s.autoHide);
    c.Set(IDC_PREF_DISABLE_ICACHE, s.disableICache);
    c.Set(IDC_PREF_NOTE_FIRST_LINE, s.noteFirstLine);

    c.Set(IDC_PREF_DATE_AMERICAN, s.dateFormat == app::DateFormat::American);
    c.Set(IDC_PREF_DATE_CANADIAN, s.dateFormat == app::DateFormat::Canadian);
    c.Set(IDC_PREF_DATE_TEXT, s.dateFormat == app::DateFormat::Text);
    // The box asks for 24 hours while the setting stores 12, so the value is inverted here and
    // inverted back in ApplyPreferences.
    c.Set(IDC_PREF_24_HOUR, !s.twelveHour);

    // The enum's number serves as the list index, and ApplyPreferences casts it back. The enum
    // values and the list entries must therefore stay in the same order.
    c.showTitles = static_cast<int>(s.showTitles);
    c.folderTabs = static_cast<int>(s.folderTabs);
    c.mainGroupName = s.mainGroupName;

    // These boxes show which tools exist now, taken from `tools` and not from the settings.
    // ApplyPreferences compares them with its own `before` to find what to make or remove.
    c.Set(IDC_PREF_CLOCK_TOOL, tools.clock);
    c.Set(IDC_PREF_MEMORY_TOOL, tools.memory);
    c.Set(IDC_PREF_PERF_TOOL, tools.perf);
    c.Set(IDC_PREF_CONFIG_TOOL, tools.config);
    c.Set(IDC_PREF_RUN_TOOL, tools.run);
    c.Set(IDC_PREF_NOTE_TOOL, tools.note);
    c.Set(IDC_PREF_EXIT_TOOL, tools.exit);
    c.Set(IDC_PREF_PRINT_TOOL, tools.print);

    c.Set(IDC_PREF_RES_GRAPH, s.resToolIsGraph);
    c.Set(IDC_PREF_MEM_GRAPH, s.memToolIsGraph);
    // Checked only while the tool is there; without it the box stays clear, whatever the display
    // mode.
    c.Set(IDC_PREF_PERF_GRAPH, tools.perf && !tools.perfNumerical);

    c.Set(IDC_PREF_CHIME_HOUR, s.chimeType == app::ChimeType::Hourly);
    c.Set(IDC_PREF_CHIME_HALF, s.chimeType == app::ChimeType::Halfly);
    c.Set(IDC_PREF_CHIME_QUARTER, s.chimeType == app::ChimeType::Quarterly);

    c.memWarning = std::to_string(s.memWarning);
    c.resWarning = std::to_string(resourceWarning);

    c.Set(IDC_PREF_SIZE_VERTICAL, s.autoSize == app::AutoSize::Vertical);
    c.Set(IDC_PREF_SIZE_HORIZONTAL, s.autoSize == app::AutoSize::Horizontal);
    c.Set(IDC_PREF_SIZE_NONE, s.autoSize == app::AutoSize::None);
    // A size other than these four checks no button, and ApplyPreferences then keeps that size.
    c.Set(IDC_PREF_ICON_16, s.iconSize == 16);
    c.Set(IDC_PREF_ICON_24, s.iconSize == 24);
    c.Set(IDC_PREF_ICON_32, s.iconSize == 32);
    c.Set(IDC_PREF_ICON_48, s.iconSize == 48);

    c.notesPath = s.notesPath;
    return c;
}

// `before` and `halfHeightAtOpening` describe the state the changes are measured against; `s` is
// overwritten step by step, so it cannot serve for that. A radio group with nothing checked leaves
// its setting as it was, while a clear check box stores false, or true where the sense is
// inverted.
PreferenceOutcome ApplyPreferences(const PreferenceControls& c, const ToolsPresent& before, bool halfHeightAtOpening,
                                   app::Settings& s) {
    using A = PreferenceAction;
    PreferenceOutcome out;
    auto act = [&](A a) { out.actions.push_back(a); };
    // A tool shown by a check box: made when checked and absent, removed when unchecked and there.
    auto toggle = [&](int id, bool present, A create, A remove) {
        // A box that agrees with what is present adds no action. For example, checked and present
        // gives nothing, checked and absent gives `create`, and clear and present gives `remove`.
        const bool want = c.IsChecked(id);
        if (want && !present) act(create);
        if (!want && present) act(remove);
    };

    // 1. thresholds
    s.memWarning = LeadingNumber(c.memWarning, kWarningInputCapacity);
    // Handed back in the outcome, as it is not written to the settings here.
    out.resourceWarning = LeadingNumber(c.resWarning, kWarningInputCapacity);

    // 2. chimes: the last checked one wins; none checked keeps the value
    if (c.IsChecked(IDC_PREF_CHIME_HOUR)) s.chimeType = app::ChimeType::Hourly;
    // Plain ifs instead of an else chain let a later button override an earlier one: with both
    // Hourly and Halfly checked, Halfly stays.
    if (c.IsChecked(IDC_PREF_CHIME_HALF)) s.chimeType = app::ChimeType::Halfly;
    if (c.IsChecked(IDC_PREF_CHIME_QUARTER)) s.chimeType = app::ChimeType::Quarterly;

    // 3.-5. RUN, notes and performance tools
    toggle(IDC_PREF_RUN_TOOL, before.run, A::CreateRunTool, A::RemoveRunTool);
    toggle(IDC_PREF_NOTE_TOOL, before.note, A::CreateNoteTool, A::RemoveNoteTool);
    toggle(IDC_PREF_PERF_TOOL, before.perf, A::CreatePerfTool, A::RemovePerfTool);
    // Runs for a tool that was already there too, so a change of display mode alone takes effect.
    // It comes after the toggle so that a new tool is created before it is shown: with both boxes
    // checked and no tool present, the actions are CreatePerfTool, then ShowPerfDisplay with
    // perfNumerical false. An unchecked tool leaves the stored mode alone.
    if (c.IsChecked(IDC_PREF_PERF_TOOL)) {
        s.perfNumerical = !c.IsChecked(IDC_PREF_PERF_GRAPH);
        out.perfNumerical = s.perfNumerical;
        act(A::ShowPerfDisplay);
    }

    // 6.-7. preferences, exit and print tools
    toggle(IDC_PREF_CONFIG_TOOL, before.config, A::CreateConfigTool, A::CloseConfigTool);
    toggle(IDC_PREF_EXIT_TOOL, before.exit, A::CreateExitTool, A::RemoveExitTool);
    toggle(IDC_PREF_PRINT_TOOL, before.print, A::CreatePrintTool, A::RemovePrintTool);

    // 8. always on top
    s.topMost = c.IsChecked(IDC_PREF_TOP_MOST);
    // Added on every run, even when the setting has not changed, unlike the tool actions.
    act(s.topMost ? A::TopMostOn : A::TopMostOff);

    // 9.
    s.customizedMinimize = c.IsChecked(IDC_PREF_CUSTOM_MINIMIZE);
    s.dClickGroup = c.IsChecked(IDC_PREF_DCLICK_GROUP);
    s.minimizeWin = c.IsChecked(IDC_PREF_MINIMIZE_WIN);

    // 10. the two lists; an index out of range leaves its setting
    if (c.showTitles >= 0 && c.showTitles <= 3) s.showTitles = static_cast<app::TitleMode>(c.showTitles);
    if (c.folderTabs >= 0 && c.folderTabs <= 2) s.folderTabs = static_cast<app::FolderTabs>(c.folderTabs);
    // Derived from the setting and not from the index, so it also fits when a bad index kept the
    // old mode. Modes other than Yes and Both give a height of 0.
    s.titleRowHeight =
        (s.showTitles == app::TitleMode::Yes || s.showTitles == app::TitleMode::Both) ? app::kTitleRowHeight : 0;

    // 11.
    s.singleLClick = c.IsChecked(IDC_PREF_SINGLE_LCLICK);
    s.singleRClick = c.IsChecked(IDC_PREF_SINGLE_RCLICK);

    // 12. clock and memory tool windows; the resources tool is never read
    toggle(IDC_PREF_CLOCK_TOOL, before.clock, A::CreateClock, A::CloseClock);
    toggle(IDC_PREF_MEMORY_TOOL, before.memory, A::CreateMemoryTool, A::CloseMemoryTool);

    // 13. date format
    if (c.IsChecked(IDC_PREF_DATE_AMERICAN)) s.dateFormat = app::DateFormat::American;
    // As with the chimes, a later checked button wins and none keeps the format.
    if (c.IsChecked(IDC_PREF_DATE_CANADIAN)) s.dateFormat = app::DateFormat::Canadian;
    if (c.IsChecked(IDC_PREF_DATE_TEXT)) s.dateFormat = app::DateFormat::Text;

    // 14.
    s.twelveHour = !c.IsChecked(IDC_PREF_24_HOUR);
    s.resToolIsGraph = c.IsChecked(IDC_PREF_RES_GRAPH);
    s.memToolIsGraph = c.IsChecked(IDC_PREF_MEM_GRAPH);
    s.halfHeightCaption = c.IsChecked(IDC_PREF_HALF_CAPTION);
    // Compared with the value at opening, since the line above has just overwritten the setting.
    // Opening with half height on and clearing the box asks for the message; leaving the box as it
    // was does not.
    if (s.halfHeightCaption != halfHeightAtOpening) act(A::RestartMessage);

    // 15. sizing
    if (c.IsChecked(IDC_PREF_SIZE_VERTICAL)) s.autoSize = app::AutoSize::Vertical;
    if (c.IsChecked(IDC_PREF_SIZE_HORIZONTAL)) s.autoSize = app::AutoSize::Horizontal;
    if (c.IsChecked(IDC_PREF_SIZE_NONE)) s.autoSize = app::AutoSize::None;

    // 16. data path, ending in a backslash
    s.notesPath = app::NotesPathFromInput(c.notesPath);

    // 17.
    s.hideGroups = c.IsChecked(IDC_PREF_HIDE_GROUPS);
    s.autoHide = c.IsChecked(IDC_PREF_AUTO_HIDE);

    // 18. main group name without blanks around it
    s.mainGroupName = base::Trim(base::Cut(c.mainGroupName, kMainGroupInputCapacity));

    // 19. icon size, which is also the cell's size
    if (c.IsChecked(IDC_PREF_ICON_16)) s.iconSize = 16;
    if (c.IsChecked(IDC_PREF_ICON_24)) s.iconSize = 24;
    if (c.IsChecked(IDC_PREF_ICON_32)) s.iconSize = 32;
    if (c.IsChecked(IDC_PREF_ICON_48)) s.iconSize = 48;
    // Outside the ifs, so the cell follows the icon size even when no button is checked. Choosing
    // 32 gives a cell of 32 by 32.
    s.iconCellWidth = s.iconSize;
    s.iconCellHeight = s.iconSize;

    // 20.
    s.disableICache = c.IsChecked(IDC_PREF_DISABLE_ICACHE);
    s.confirmExit = c.IsChecked(IDC_PREF_CONFIRM_EXIT);
    s.returnToTop = c.IsChecked(IDC_PREF_RETURN_TO_TOP);
    s.noteFirstLine = c.IsChecked(IDC_PREF_NOTE_FIRST_LINE);
    // The settings are complete by now, but no action has been carried out: that is left to the
    // caller.
    return out;
}

}  // namespace prefs
