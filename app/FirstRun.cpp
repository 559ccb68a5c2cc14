/*
 * Turns a fixed table of items into the list for a first run, asking the caller's lookup about
 * each program so that one reported missing is swapped or dropped. TableItems builds the raw table
 * in bar order, and FirstRunItems walks it once and keeps that order. The settings and placement
 * functions work apart from the list, on their arguments alone.
 */
#include "app/FirstRun.h"

#include "shell/HelpTarget.h"

namespace app {

namespace {

// Completion comes last because it fills empty fields from those already set, such as the icon
// file from the path.
BarItem Item(const char* path, const char* title, int owningGroup, int groupNumber = 0, int iconIndex = 0) {
    BarItem item;
    item.path = path;
    item.title = title;
    item.owningGroup = owningGroup;
    item.groupNumber = groupNumber;
    item.iconIndex = iconIndex;
    CompleteItemFields(item);
    return item;
}

struct Counterpart {
    const char* program;  // of the table
    const char* path;
    const char* parameters;
    const char* title;
};

constexpr Counterpart kCounterparts[] = {
    {"WINFILE.EXE", "EXPLORER.EXE", "", "Explorer"},
    {"PBRUSH.EXE", "MSPAINT.EXE", "", "Paint"},
    {"PRINTMAN.EXE", "CONTROL.EXE", "PRINTERS", "Printers"},
};

// The table's tools and groups are named without a dot, its programs with their extension.
bool IsProgram(const BarItem& item) { return item.path.find('.') != std::string::npos; }

std::vector<BarItem> TableItems(const std::string& programDirectory);

}  // namespace

std::vector<BarItem> FirstRunItems(const std::string& programDirectory, const ProgramFound& found) {
    std::vector<BarItem> items;
    // Taken by value, so that a replacement can overwrite the loop's own copy and still land in
    // the same position.
    for (BarItem item : TableItems(programDirectory)) {
        if (IsProgram(item) && !found(item.path)) {
            const Counterpart* today = nullptr;
            for (const Counterpart& c : kCounterparts)
                if (item.path == c.program) today = &c;
            // With WRITE.EXE missing, no row matches and the item is dropped; with WINFILE.EXE
            // missing, EXPLORER.EXE is looked up too before it may stand in.
            if (!today || !found(today->path)) continue;
            // Built afresh from the new path, so nothing derived from the missing program stays
            // behind; only the owning group carries over.
            BarItem replaced = Item(today->path, today->title, item.owningGroup);
            replaced.parameters = today->parameters;
            item = replaced;
        }
        items.push_back(item);
    }
    return items;
}

namespace {

std::vector<BarItem> TableItems(const std::string& programDirectory) {
    BarItem perf;
    perf.path = "KOVPERF";
    CompleteItemFields(perf);

    // The help the program ships, beside it: today's systems have no viewer for the old help files.
    const std::string document = programDirectory + shell::kHelpHtmlFile;
    BarItem help = Item(document.c_str(), "KovDOK Help", 0);
    help.directory = programDirectory;

    // A group's number ties its items to it: "Applications" sits on page 0 with number 1, so
    // PaintBrush and Write, owned by 1, show on its page. A further group needs a number of its
    // own.
    return {
        perf,
        help,
        Item("KOVRUN", "RUN Tool", 0),
        Item("KOVNOTE", "Notes", 0),
        Item("KOVEXIT", "EXIT Tool", 0),
        Item("WINFILE.EXE", "File Manager", 0),
        Item("KOVGROUP", "Applications", 0, 1, 8),
        Item("PBRUSH.EXE", "PaintBrush", 1),
        Item("WRITE.EXE", "Write", 1),
        Item("KOVGROUP", "Utilities", 0, 2, 8),
        Item("CONTROL.EXE", "Control Panel", 2),
        Item("NOTEPAD.EXE", "NotePad", 2),
        Item("CALC.EXE", "Calculator", 2),
        Item("CHARMAP.EXE", "Key Map", 2),
        Item("SYSEDIT.EXE", "System Editor", 2),
        Item("PRINTMAN.EXE", "Print Manager", 2),
    };
}

}  // namespace

void ApplyFirstRunSettings(Settings& s) {
    s.memToolIsGraph = true;
    s.resToolIsGraph = true;
    s.dateFormat = DateFormat::American;
    s.folderTabs = FolderTabs::Left;
    s.showTitles = TitleMode::Popup;
    s.titleRowHeight = 0;
}

// 460 pixels hold the first-run cells of 32-pixel icons; larger cells get as many rows.
BarPlacement FirstRunPlacement(const Settings& s, int cellFrame) {
    // Multiplying before dividing keeps the integer result close: 32-pixel icons with frame 6 give
    // 460 * 38 / 38 = 460, and 48-pixel icons give 460 * 54 / 38 = 653, about twelve rows either
    // way.
    return {8, 4, s.iconCellWidth, 460 * (s.iconCellHeight + cellFrame) / (32 + 6)};
}

}  // namespace app
