// What a file dropped on an item button or on the bar does. Pure: the shell reads the first name
// with DragQueryFileA (asking its length first), calls these, then runs ShellExecuteA / WinExec,
// creates the item, or shows the message.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/BarItem.h"
#include "items/LaunchRules.h"
#include "items/ShellErrorText.h"

namespace items {

constexpr std::size_t kDropNameCapacity = 500;  // the first dropped name, terminating zero included
constexpr std::size_t kDropCommandLimit = 503;  // characters of path + " " + file, quotes aside

// A file dropped on an item button.
struct ButtonDrop {
    enum Kind {
        Ignore,      // tools that take no files, and the preferences tool
        Print,       // ShellExecuteA(button, "print", file, none, none, SW_HIDE); 32 or less: ReportShellError
        Run,         // CreateProcessA with `start` (the name quoted as one argument); a failure is silent
        ReportError, // the name does not fit: ReportShellError(error, no name)
        Refuse,      // the command does not fit: nothing runs, silently, as WinExec failures are
    } kind = Ignore;
    std::string file;     // Print
    ProcessStart start;   // Run: the button's program by its full name, as a launch starts it
    int error = 0;        // ReportError
    // Every kind but Ignore sets the launch indicator for 5000 ms first.
    bool SetsIndicator() const { return kind != Ignore; }
};
ButtonDrop PlanButtonDrop(std::string_view buttonPath, bool isPreferencesTool, std::string_view file);

// A file dropped on the bar.
struct BarDrop {
    enum Kind {
        CreateItem,   // create `item`, lay the bar out and save
        Message,      // MessageBox(text, "KovDOK", MB_OK); nothing created
        ShellError,   // ReportShellError(error, name); nothing created
    } kind = Message;
    app::BarItem item;
    std::string text;
    int error = 0;
    std::string name;
};
// The short (8.3) form of an existing file's name, as GetShortPathNameA gives it; empty when the
// system has none.
using ShortPathFn = std::function<std::string(std::string_view name)>;

// Programs become items directly; documents through their associated program. An item line holds
// no comma, so a name with one is stored in its short form, and refused (a Message naming the file)
// when that still has one; a name whose item line would not fit is refused as an invalid path.
// `text` gives the string-table entries (2 for a name without extension).
BarDrop PlanBarDrop(std::string_view name, int currentGroup, const FindExecutableFn& find,
                    const ShortPathFn& shortPath, const LoadTextFn& text);

// The message of a name that cannot be stored: it holds a comma, even in its short form.
std::string CommaRefusalText(std::string_view name);

}  // namespace items
