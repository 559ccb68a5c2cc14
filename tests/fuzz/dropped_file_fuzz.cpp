// A file dropped on the bar or on a button: any name, with any answer of the file association, of
// the short-name lookup and, for a shortcut, of its target, either becomes an item that the settings
// store and read back as itself, or is refused with a message; a button's program gets a command
// within its limit.
//   input: lines; the dropped name, the association's answer (first character: its result number,
//   the rest the program), the short name, the shortcut's path, arguments, directory and icon file,
//   and the button's path.
#include "FuzzInput.h"
#include "StoredItem.h"
#include "items/ShortcutFile.h"
#include "items/DropRules.h"

namespace {

std::string Line(const std::vector<std::string>& lines, std::size_t i) { return i < lines.size() ? lines[i] : ""; }

// What the shell's link object hands over: at most MAX_PATH - 1 characters a field.
std::string LinkField(const std::vector<std::string>& lines, std::size_t i) { return Line(lines, i).substr(0, 259); }

void CheckItem(const app::BarItem& item) {
    if (item.path.empty() || item.owningGroup != 4) fuzz::Fail("an item without a path or in another group");
    if (!fuzz::ReadsBackAsItself(item)) fuzz::Fail("a dropped item does not read back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = fuzz::Lines(fuzz::AsRegistryText(data, size));
    const std::string name = lines[0], answer = Line(lines, 1), shortName = Line(lines, 2);

    if (items::IsShortcutName(name)) {
        items::ShortcutTarget target;
        target.path = LinkField(lines, 3);
        target.arguments = LinkField(lines, 4);
        target.directory = LinkField(lines, 5);
        target.iconFile = LinkField(lines, 6);
        target.iconIndex = answer.empty() ? 0 : static_cast<signed char>(answer[0]);
        if (const std::optional<app::BarItem> item = items::ItemFromShortcut(target, name, 4)) CheckItem(*item);
    }

    const items::FindExecutableFn find = [&](std::string_view) {
        return items::FoundProgram{answer.empty() ? 0 : static_cast<unsigned char>(answer[0]) % 64,
                                   answer.empty() ? "" : answer.substr(1)};
    };
    const items::ShortPathFn shortPath = [&](std::string_view) { return shortName; };
    const items::LoadTextFn text = [](int id) { return "text " + std::to_string(id); };
    const items::BarDrop drop = items::PlanBarDrop(name, 4, find, shortPath, text);
    switch (drop.kind) {
        case items::BarDrop::CreateItem: CheckItem(drop.item); break;
        case items::BarDrop::Message:
            if (drop.text.empty()) fuzz::Fail("a message without a text");
            break;
        case items::BarDrop::ShellError:
            if (drop.error > 32) fuzz::Fail("a success reported as an error");
            if (items::ShellErrorText(drop.error, drop.name, text).size() >= items::kShellErrorTextCapacity)
                fuzz::Fail("an error text past its buffer");
            break;
    }

    const items::ButtonDrop button = items::PlanButtonDrop(Line(lines, 7), false, name);
    if (button.kind == items::ButtonDrop::Run && button.start.commandLine.size() > items::kDropCommandLimit + 2)
        fuzz::Fail("a drop command past its limit");
    if (button.kind == items::ButtonDrop::Print && button.file.size() >= items::kDropNameCapacity)
        fuzz::Fail("a printed name past its buffer");
    return 0;
}
