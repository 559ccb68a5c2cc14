// Writes the seed corpus of every fuzz target from valid inputs of the kinds the unit tests use:
//   make_seeds CORPUS_DIR   (one folder per target below it)
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/ItemLine.h"
#include "app/SettingsStore.h"
#include "dialogs/IconCacheFile.h"
#include "unit/MemoryStore.h"
#include "unit/TemplateBytes.h"

namespace {

std::string root;

void Write(const std::string& target, const std::string& name, const std::string& bytes) {
    const std::string dir = root + "/" + target;
    ::mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}
void Write(const std::string& target, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Write(target, name, std::string(bytes.begin(), bytes.end()));
}

BarItem Item(const std::string& path, const std::string& title) {
    BarItem item;
    item.path = path;
    item.title = title;
    item.iconFile = path;
    return item;
}

std::vector<BarItem> SampleItems() {
    BarItem program = Item("C:\\TOOLS\\EDIT.EXE", "Edit");
    program.directory = "C:\\TOOLS\\";
    program.parameters = "-n";
    program.key = 'E';
    BarItem group = Item("KOVGROUP", "Tools");
    group.groupNumber = 1;
    BarItem inGroup = Item("C:\\WINDOWS\\NOTEPAD.EXE", "Notepad");
    inGroup.owningGroup = 1;
    inGroup.showInAllGroups = true;
    BarItem drive = Item("KOVDRIVE", "C:");
    drive.parameters = "C:\\";
    return {program, group, inGroup, drive, Item("KOVPERF", "Perf"), Item("KOVRUN", "Run"),
            Item("KOVNOTE", "Notes"), Item("C:\\DOCS\\README.TXT", "Readme")};
}

void ItemLines() {
    int n = 0;
    for (const BarItem& item : SampleItems()) {
        Write("item_line", "item" + std::to_string(n++), FormatItemLine(item, true));
        Write("item_line", "item" + std::to_string(n++), FormatItemLine(item, false));
    }
}

void SettingsKeys() {
    std::vector<std::string> lines;
    for (const BarItem& item : SampleItems()) lines.push_back(FormatItemLine(item, true));
    Settings settings(32, 32);
    settings.notesPath = "C:\\KOVDATA\\";
    MemoryStore store;
    WriteSettingsValues(store, settings, lines, {"NOTEPAD", "C:\\TOOLS\\EDIT.EXE -n"}, true);
    std::string key;
    for (const auto& [name, value] : store.values) {
        if (const auto* text = std::get_if<std::string>(&value))
            key += name + "=" + *text + "\n";
        else
            key += name + "#" + std::to_string(std::get<std::uint32_t>(value)) + "\n";
    }
    Write("settings", "full", key);
    Write("settings", "few", "NumApps#2\nAPP0=" + lines[0] + "\nAPP1=" + lines[1] + "\nIconSize=24\n");
}

void DialogTemplates() {
    testbytes::TemplateBytes page;
    page.Header(0x40 | 0x80000000u, 3).Ordinal(7).Text(u"PageClass").Text(u"Page").Word(8).Text(u"MS Sans Serif");
    page.ItemHead(0x50010000, 10, 12, 60, 14, 1001).Ordinal(0x80).Text(u"&Push").Word(0);
    page.ItemHead(0x50800080, -4, 30, 100, 12, 1002).Ordinal(0x81).Text(u"").Word(0);
    page.ItemHead(0x50000000, 0, 50, 20, 20, 1003).Text(u"KovCustom").Ordinal(1433).Word(2).Word(0xBEEF);
    Write("dialog_template", "page", page.Bytes());
    testbytes::TemplateBytes bare;
    bare.Header(0x80000000u, 1).Word(0).Word(0).Text(u"");
    bare.ItemHead(0x50000000, 1, 1, 10, 10, 1).Ordinal(0x82).Text(u"x").Word(0);
    Write("dialog_template", "bare", bare.Bytes());
}

void IconCaches() {
    for (const int bits : {1, 4, 8, 24, 32}) {
        dialogs::IconDisplay display;
        display.bitsPerPixel = bits;
        std::vector<std::uint8_t> file = dialogs::EncodeCacheHeader(display);
        const std::vector<std::uint8_t> colour(display.ColourBytes(), 0x5A), mask(dialogs::kMaskBytes, 0xF0);
        dialogs::AppendRecord(file, display, colour, mask);
        dialogs::AppendRecord(file, display, colour, mask);
        // The target's first byte picks the display: the index of the bit depth in its table.
        const int selector = bits == 1 ? 0 : bits == 4 ? 1 : bits == 8 ? 2 : bits == 24 ? 4 : 5;
        file.insert(file.begin(), static_cast<std::uint8_t>(selector));
        Write("icon_cache", "bpp" + std::to_string(bits), file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds CORPUS_DIR\n");
        return 2;
    }
    root = argv[1];
    ::mkdir(root.c_str(), 0755);
    ItemLines();
    SettingsKeys();
    DialogTemplates();
    IconCaches();
    return 0;
}
