#include "items/DropRules.h"

#include "app/ItemLine.h"
#include "base/Text.h"

namespace items {

namespace {

constexpr std::size_t kTitleCapacity = 100;

std::string UpToLastBackslash(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string AfterLastBackslash(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool HasComma(std::string_view text) { return text.find(',') != std::string_view::npos; }

// The name as it can be stored: itself without a comma, else its short form; none when that
// still has one.
std::optional<std::string> StorableName(std::string_view name, const ShortPathFn& shortPath) {
    if (!HasComma(name)) return std::string(name);
    std::string shortName = shortPath ? shortPath(name) : std::string();
    if (shortName.empty() || HasComma(shortName)) return std::nullopt;
    return shortName;
}

BarDrop Refusal(std::string_view name) {
    BarDrop drop;
    drop.kind = BarDrop::Message;
    drop.name = std::string(name);
    drop.text = CommaRefusalText(name);
    return drop;
}

// A line the settings could not read back whole is not made: the name is refused instead.
BarDrop Checked(BarDrop drop) {
    if (drop.kind == BarDrop::CreateItem && !app::ItemLineFits(drop.item)) {
        drop.kind = BarDrop::ShellError;
        drop.error = 3;  // "Invalid path."
    }
    return drop;
}

}  // namespace

std::string CommaRefusalText(std::string_view name) {
    return "KovDOK cannot keep this file on the bar: its name holds\na comma, and so does its short name."
           "\n\nFileName : " +
           std::string(name);
}

ButtonDrop PlanButtonDrop(std::string_view buttonPath, bool isPreferencesTool, std::string_view file) {
    ButtonDrop drop;
    if (isPreferencesTool) return drop;
    for (std::string_view tool : {"KOVRUN", "KOVEXIT", "KOVNOTE", "KOVPERF"})
        if (base::Contains(buttonPath, tool)) return drop;
    const bool print = base::Contains(buttonPath, "KOVPRINT");
    // A name cut to the buffer would name another file; refuse it instead.
    if (file.size() >= kDropNameCapacity) {
        drop.kind = print ? ButtonDrop::ReportError : ButtonDrop::Refuse;
        drop.error = 2;
        return drop;
    }
    if (print) {
        drop.kind = ButtonDrop::Print;
        drop.file = std::string(file);
        return drop;
    }
    if (buttonPath.size() + 1 + file.size() > kDropCommandLimit) {
        drop.kind = ButtonDrop::Refuse;
        return drop;
    }
    drop.kind = ButtonDrop::Run;
    drop.start = BuildProcessStart("", buttonPath, QuotedArgument(file), kShowNormal, std::nullopt);
    return drop;
}

BarDrop PlanBarDrop(std::string_view dropped, int currentGroup, const FindExecutableFn& find,
                    const ShortPathFn& shortPath, const LoadTextFn& text) {
    BarDrop drop;
    drop.name = std::string(dropped);
    if (dropped.size() >= kDropNameCapacity) {
        drop.kind = BarDrop::ShellError;
        drop.error = 3;  // "Invalid path."
        return drop;
    }
    const std::optional<std::string> storable = StorableName(dropped, shortPath);
    if (!storable) return Refusal(dropped);
    // Messages name the file as it was dropped; the item keeps the form it can store.
    const std::string_view name = *storable;
    const std::string upper = UpperCase(name);
    for (std::string_view ext : {".EXE", ".PIF", ".COM", ".CMD"}) {
        if (!base::Contains(upper, ext)) continue;
        drop.kind = BarDrop::CreateItem;
        drop.item.path = upper;
        drop.item.directory = UpToLastBackslash(name);
        drop.item.iconFile = upper;
        drop.item.title = app::TitleFromPath(upper);
        drop.item.owningGroup = currentGroup;
        return Checked(std::move(drop));
    }
    if (name.find('.') == std::string_view::npos) {
        drop.kind = BarDrop::Message;
        drop.text = text(2) + "\n\nFileName : " + std::string(dropped);
        return drop;
    }
    const FoundProgram found = find ? find(name) : FoundProgram{31, {}};
    if (found.result <= 32) {
        drop.kind = BarDrop::ShellError;
        drop.error = found.result;
        return drop;
    }
    const std::string foundProgram = StripQuotes(base::Trim(found.program));
    if (foundProgram.empty()) {
        // A success that names no program: an item without a path would start nothing.
        drop.kind = BarDrop::ShellError;
        drop.error = 31;  // no association
        return drop;
    }
    const std::optional<std::string> storableProgram = StorableName(foundProgram, shortPath);
    if (!storableProgram) return Refusal(foundProgram);
    const std::string& program = *storableProgram;
    drop.kind = BarDrop::CreateItem;
    drop.item.path = program;
    drop.item.directory = UpToLastBackslash(program);
    // The program must see the document as one argument.
    const bool quote = name.find(' ') != std::string_view::npos;
    drop.item.parameters = quote ? "\"" + std::string(name) + "\"" : std::string(name);
    drop.item.iconFile = program;
    drop.item.title = base::Cut(AfterLastBackslash(name), kTitleCapacity);
    drop.item.owningGroup = currentGroup;
    return Checked(std::move(drop));
}

}  // namespace items
