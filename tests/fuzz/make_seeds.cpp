// Writes the seed corpus of every fuzz target from valid inputs of the kinds the unit tests use:
//   make_seeds CORPUS_DIR   (one folder per target below it)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/ItemLine.h"
#include "app/SettingsStore.h"
#include "items/IconCacheFile.h"
#include "notes/NotesFile.h"
#include "progman/ImportRules.h"
#include "progman/ProgmanText.h"
#include "unit/MemoryStore.h"
#include "unit/PerfBlock.h"
#include "unit/TemplateBytes.h"

namespace {

// Builds small valid inputs with the program's own writers or by hand and saves each as a file
// below one root folder, in the byte layout its fuzz target decodes. The main function sets this
// shared root and creates it before any other step, because every builder ends in Write, which
// makes the target's folder below it and puts one file there. Where a target expects leading
// selector or flag bytes, the builder puts them before the data, so a change to a target's layout
// has to be repeated here.
std::string root;

void Write(const std::string& target, const std::string& name, const std::string& bytes) {
    const std::string dir = root + "/" + target;
    ::mkdir(dir.c_str(), 0755);
    // Binary mode keeps zeros and line ends as given. The temporary stream is flushed and closed
    // at the end of this statement, and a file of the same name is replaced.
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}
void Write(const std::string& target, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    Write(target, name, std::string(bytes.begin(), bytes.end()));
}

app::BarItem Item(const std::string& path, const std::string& title) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.iconFile = path;
    return item;
}

// The order matters: SettingsKeys takes the first two lines as APP0 and APP1. The group's number 1
// is also the owning group of Notepad, so the sample holds a group with a member.
std::vector<app::BarItem> SampleItems() {
    app::BarItem program = Item("C:\\TOOLS\\EDIT.EXE", "Edit");
    program.directory = "C:\\TOOLS\\";
    program.parameters = "-n";
    program.key = 'E';
    app::BarItem group = Item("KOVGROUP", "Tools");
    group.groupNumber = 1;
    app::BarItem inGroup = Item("C:\\WINDOWS\\NOTEPAD.EXE", "Notepad");
    inGroup.owningGroup = 1;
    inGroup.showInAllGroups = true;
    app::BarItem drive = Item("KOVDRIVE", "C:");
    drive.parameters = "C:\\";
    return {program, group, inGroup, drive, Item("KOVPERF", "Perf"), Item("KOVRUN", "Run"),
            Item("KOVNOTE", "Notes"), Item("C:\\DOCS\\README.TXT", "Readme")};
}

void ItemLines() {
    int n = 0;
    for (const app::BarItem& item : SampleItems()) {
        // The counter advances twice per item, so even numbers hold lines written with the cache
        // and odd ones without: the first item gives item0 and item1.
        Write("item_line", "item" + std::to_string(n++), app::FormatItemLine(item, true));
        Write("item_line", "item" + std::to_string(n++), app::FormatItemLine(item, false));
    }
}

void SettingsKeys() {
    std::vector<std::string> lines;
    for (const app::BarItem& item : SampleItems()) lines.push_back(app::FormatItemLine(item, true));
    app::Settings settings(32, 32);
    settings.notesPath = "C:\\KOVDATA\\";
    MemoryStore store;
    app::WriteSettingsValues(store, settings, lines, {"NOTEPAD", "C:\\TOOLS\\EDIT.EXE -n"}, true);
    // Flattens the store to one line per value: a text as name=value, a number as name#value. The
    // mark keeps the type, which the digits alone would not show.
    std::string key;
    for (const auto& [name, value] : store.values) {
        if (const auto* text = std::get_if<std::string>(&value))
            key += name + "=" + *text + "\n";
        else
            key += name + "#" + std::to_string(std::get<std::uint32_t>(value)) + "\n";
    }
    Write("settings", "full", key);
    // A short key written by hand; NumApps must match the number of APP lines that follow.
    Write("settings", "few", "NumApps#2\nAPP0=" + lines[0] + "\nAPP1=" + lines[1] + "\nIconSize=24\n");
}

void DialogTemplates() {
    testbytes::TemplateBytes page;
    // The header's count must equal the ItemHead calls below, here 3. The bit 0x40 announces a
    // font, so the point size 8 and the face name follow the title; the bare template lacks the
    // bit and has neither.
    page.Header(0x40 | 0x80000000u, 3).Ordinal(7).Text(u"PageClass").Text(u"Page").Word(8).Text(u"MS Sans Serif");
    page.ItemHead(0x50010000, 10, 12, 60, 14, 1001).Ordinal(0x80).Text(u"&Push").Word(0);
    page.ItemHead(0x50800080, -4, 30, 100, 12, 1002).Ordinal(0x81).Text(u"").Word(0);
    // The last item names its class by text and its title by ordinal, the reverse of the first
    // two, and ends with a nonzero word and data after it.
    page.ItemHead(0x50000000, 0, 50, 20, 20, 1003).Text(u"KovCustom").Ordinal(1433).Word(2).Word(0xBEEF);
    Write("dialog_template", "page", page.Bytes());
    testbytes::TemplateBytes bare;
    bare.Header(0x80000000u, 1).Word(0).Word(0).Text(u"");
    bare.ItemHead(0x50000000, 1, 1, 10, 10, 1).Ordinal(0x82).Text(u"x").Word(0);
    Write("dialog_template", "bare", bare.Bytes());
}

void IconCaches() {
    for (const int bits : {1, 4, 8, 24, 32}) {
        items::IconDisplay display;
        display.bitsPerPixel = bits;
        std::vector<std::uint8_t> file = items::EncodeCacheHeader(display);
        const std::vector<std::uint8_t> colour(display.ColourBytes(), 0x5A), mask(items::kMaskBytes, 0xF0);
        items::AppendRecord(file, display, colour, mask);
        // Two equal records give the target's indexes 0 and 1 something to find, while its 2, 7
        // and 1000 lie past the end.
        items::AppendRecord(file, display, colour, mask);
        // The target's first byte picks the display: the index of the bit depth in its table.
        const int selector = bits == 1 ? 0 : bits == 4 ? 1 : bits == 8 ? 2 : bits == 24 ? 4 : 5;
        // Goes in last, since the header has to start the cache file itself. The target strips
        // this byte again; a selector below 8 leaves bits 3 and 4 clear, which it reads as one
        // plane.
        file.insert(file.begin(), static_cast<std::uint8_t>(selector));
        Write("icon_cache", "bpp" + std::to_string(bits), file);
    }
}


void PutInt(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    // Lowest byte first whatever the host's order: 40 becomes 28 00 00 00 in hex. Shifting the
    // unsigned copy brings in zeros for negative values too.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(u >> shift);
}

void NotesFiles() {
    notes::FontBytes font{};
    const std::int32_t height = 18;
    std::memcpy(font.data(), &height, 4);
    // Copies the 15 letters without their terminator; the zero after them comes from the cleared
    // array.
    std::memcpy(font.data() + 28, "Times New Roman", 15);
    notes::NoteRecord shopping;
    shopping.normal = {100, 100, 300, 400};
    shopping.font = font;
    shopping.text = "milk\r\nbread\r\n";
    shopping.title = "Shopping";
    notes::NoteRecord folded = shopping;
    folded.text = "call back at 3";
    folded.title = "Note 5-1-94";
    folded.minimized = true;
    const std::vector<std::uint8_t> two = notes::WriteNotesFile({shopping, folded});
    Write("notes_file", "two", two);
    Write("notes_file", "none", notes::WriteNotesFile({}));
    // The old layout: version 1, records without the minimized flag and the title.
    std::string old;
    PutInt(old, 1);
    // The record count, which must match the texts in the loop below.
    PutInt(old, 2);
    for (const char* text : {"first", "second\r\n"}) {
        for (std::int32_t v : {1, 2, 30, 40}) PutInt(old, v);
        old.append(reinterpret_cast<const char*>(font.data()), font.size());
        PutInt(old, static_cast<std::int32_t>(std::strlen(text)));
        old += text;
    }
    Write("notes_file", "version1", old);
}

// The perf target's input: flags, the first block's length, two sets of processor times, two blocks.
std::string PerfInput(unsigned flags, const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second) {
    // The length is split low byte first, so 300 bytes give 2C 01 in hex. The second block needs
    // no length, as the target takes all that remains.
    std::string in(1, static_cast<char>(flags));
    in += static_cast<char>(first.size() & 0xFF);
    in += static_cast<char>(first.size() >> 8);
    // Six values of 8 bytes, in the target's order idle, kernel, user for each set: idle goes from
    // 1000 to 1500 between the two.
    for (std::uint64_t v : {1000u, 4000u, 2000u, 1500u, 6000u, 3000u}) in.append(reinterpret_cast<const char*>(&v), 8);
    in.append(first.begin(), first.end());
    in.append(second.begin(), second.end());
    return in;
}

void PerfBlocks() {
    using testbytes::BlockBuilder;
    auto processes = [](std::int64_t idle) {
        BlockBuilder::Object o;
        o.counters = {1, tools::perf::kProcessorTimeCounter, 7};
        o.instances = {{"Idle", idle}, {"explorer", 12345}, {"System", 99}};
        return o;
    };
    // Stands before the processes in each block and has an Idle instance of its own, so finding
    // the right Idle depends on the object and not on the name alone.
    BlockBuilder::Object threads;
    threads.index = 232;
    threads.instances = {{"Idle", 1}};
    const auto before = BlockBuilder(10000).Add(threads).Add(processes(1000)).Build();
    // From the first block to this one the builder's argument grows by 1000 and the Idle process
    // by 250, a quarter of it.
    const auto after = BlockBuilder(11000).Add(threads).Add(processes(1250)).Build();
    Write("perf_sample", "pair", PerfInput(0x0F, before, after));
    Write("perf_sample", "pair_without_times", PerfInput(0, before, after));
    // No Process object: the processor times alone.
    const auto none = BlockBuilder(5000).Add(threads).Build();
    Write("perf_sample", "no_process", PerfInput(0x03, none, none));
    // The high half of 0xF3 makes all four samples use the times alone, so neither block is
    // walked; the low half gives times to the first two samples only.
    Write("perf_sample", "times_only", PerfInput(0xF3, none, before));
}

void ProgmanReplies() {
    const std::string groups = "Accessories\r\nGames\r\nMain (Common)\r\nStartUp\r\n";
    const std::string contents =
        "\"Accessories\",C:\\WINDOWS\\ACCESSOR.GRP,7,0\r\n"
        "\"NotePad\",\"NOTEPAD.EXE README.TXT\",C:\\WORK,NOTEPAD.EXE,8,8,3,0,1\r\n"
        "\"Letter\",\"C:\\DOC\\LETTER.WRI\",,,0,0,0\r\n"
        "\"Calculator\",\"calc\",,,0,0,0\r\n"
        "\"Word\",\"\"C:\\Program Files\\Word\\word.exe\" /n a.doc\",,,0,0,0\r\n"
        "\"" + std::string(70, 'T') + "\",\"CALC.EXE\",,,0,0,4\r\n";
    Write("progman_groups", "groups", groups);
    // The explicit length of 22 keeps the zero inside the second name; without it the string would
    // end after "Ga".
    Write("progman_groups", "zero", std::string("Main\r\nGa\0mes\r\nHidden\r\n", 22));
    Write("progman_contents", "contents", contents);
    // The item target: the first byte picks the association's answer, then one line.
    int n = 0;
    for (const std::string& line : progman::SplitLines(contents)) {
        if (n++ == 0) continue;  // the group's header
        // The mode goes into the file as a raw byte from 0 to 5, but into the name as a digit. The
        // skipped header has already advanced the counter, so the first item is item2.
        for (char mode = 0; mode < 6; ++mode)
            Write("progman_item", "item" + std::to_string(n) + "_" + std::to_string(mode), std::string(1, mode) + line);
    }
}

void RunCommands() {
    const std::string history = "NOTEPAD\nC:\\TOOLS\\EDIT.EXE -n\n\"C:\\MY TOOLS\\ED.EXE\"  -X\nCALC\n";
    // The typed command comes back in the history, blanks included, so the rebuilt list has a
    // repeat to deal with.
    Write("run_command", "quoted", "\"C:\\MY TOOLS\\ED.EXE\"  -X\n" + history);
    Write("run_command", "document", "notepad readme.txt\n" + history);
    Write("run_command", "bare", "C:\\WIN\\CALC.EXE\n");
    Write("run_command", "letter", "C:\\DOC\\LETTER.WRI\nC:\\DOC\\LETTER.WRI\nC:\\DOC\n");
}

void DroppedFiles() {
    // Name, association ('*' is result 42), short name, shortcut path, arguments, directory, icon, button.
    Write("dropped_file", "program", "C:\\TOOLS\\EDIT.EXE\n\n\n\n\n\n\nC:\\WINNT\\NOTEPAD.EXE");
    Write("dropped_file", "document", "C:\\MY DOCS\\A B.TXT\n*C:\\WINNT\\NOTEPAD.EXE\n\n\n\n\n\nKOVPRINT");
    Write("dropped_file", "comma", "C:\\DOCS\\A,B.TXT\n*\"C:\\PROGRAM FILES\\VIEW.EXE\"\nC:\\DOCS\\AB~1.TXT");
    // The association's first byte is its result, so 0x1F stands for 31, as '*' does for 42.
    Write("dropped_file", "no_association", "C:\\DOCS\\DATA.XYZ\n\x1F");
    Write("dropped_file", "shortcut",
          "C:\\Desk\\My Editor.lnk\n\x07\n\nC:\\TOOLS\\ED.EXE\n-x\nC:\\WORK\nC:\\ICONS.DLL\nC:\\E.EXE");
}

void HotKeys() {
    // Three bytes an event (message with Shift, Ctrl and Alt in bits 3 to 5, key, name length), then the name.
    auto event = [](int message, int modifiers, int key, const std::string& name) {
        // Modifiers 6 are Ctrl and Alt: shifted by 3 they give 0x30, the bits the target tests. It
        // takes the name length modulo 40, so names here must stay shorter than that.
        return std::string{static_cast<char>(message | modifiers << 3), static_cast<char>(key),
                           static_cast<char>(name.size())} + name;
    };
    Write("hot_key", "alt_ctrl_r", event(0, 6, 0x52, "R") + event(2, 6, 0x52, "") + event(4, 0, 'r', ""));
    Write("hot_key", "shift_alone", event(0, 1, 0x72, "F3") + event(2, 1, 0x72, "") + event(0, 0, 8, ""));
    // Two names of 14 and 15 letters with all three modifiers try texts one character apart in
    // length.
    Write("hot_key", "long", event(1, 7, 0x90, "ABCDEFGHIJKLMN") + event(1, 7, 0x90, "ABCDEFGHIJKLMNO") +
                             event(0, 2, 9, "Tab") + event(6, 0, 0, ""));
}

void GroupLists() {
    Write("group_list", "tools", std::string("\x03\x00", 2) + "Tools");
    // E7 03 is 999, the largest number the target lets through unchanged. The explicit length
    // matters for the entry above, whose second byte is zero.
    Write("group_list", "digits", std::string("\xE7\x03", 2) + "Games 7");
    // A finished list line, for the target's first call on the whole input. Its second step takes
    // "Ga" as the number, 24903 modulo 1000, which is 903.
    Write("group_list", "line", "Games" + std::string(68, ' ') + "12");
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
    NotesFiles();
    PerfBlocks();
    ProgmanReplies();
    RunCommands();
    DroppedFiles();
    HotKeys();
    GroupLists();
    return 0;
}
