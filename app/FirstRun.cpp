#include "app/FirstRun.h"

namespace {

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

}  // namespace

std::vector<BarItem> FirstRunItems(const std::string& programDirectory) {
    BarItem perf;
    perf.path = "KOVPERF";
    CompleteItemFields(perf);

    BarItem help = Item("WINHELP.EXE", "KovDOK Help", 0);
    help.directory = programDirectory;
    help.parameters = "KOV_DOK.HLP";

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

void ApplyFirstRunSettings(Settings& s) {
    s.memToolIsGraph = true;
    s.resToolIsGraph = true;
    s.dateFormat = DateFormat::American;
    s.folderTabs = FolderTabs::Left;
    s.showTitles = TitleMode::Popup;
    s.titleRowHeight = 0;
}

BarPlacement FirstRunPlacement(const Settings& s) { return {8, 4, s.iconCellWidth, 460}; }
