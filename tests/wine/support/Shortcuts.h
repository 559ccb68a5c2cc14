// Shortcut files read back through the shell's link object, and the Start Menu folders that
// Program Manager's commands make.
#pragma once
#include <string>
#include <vector>

namespace winetest {

struct Shortcut {
    std::string file;  // name of the .lnk file, without its folder
    std::string target;
    std::string arguments;
    std::string directory;
    std::string description;
};

// The current user's Start Menu "Programs" folder, with its trailing backslash.
std::string ProgramsFolder();
// Every .lnk file of `folder`, sorted by file name.
std::vector<Shortcut> ReadShortcuts(const std::string& folder);
// Removes `folder` with the files in it (one level, as Program Manager groups are).
void RemoveFolder(const std::string& folder);

}  // namespace winetest
