// Small rules of start-up and of the refresh timer.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Mono mode: the command line holds "mono" or "MONO" (these two forms only).
bool IsMonoCommandLine(std::string_view commandLine);

// The program's directory from its file name: everything up to and including the last backslash.
std::string ProgramDirectory(std::string_view moduleFileName);

// The notes path from the text typed into the "Data Path" dialog: at most 249 characters, ending
// in a backslash.
constexpr std::size_t kDataPathInputCapacity = 249;
std::string NotesPathFromInput(std::string_view typed);

// The folder the "Data Path" dialog proposes: "KovDOK" in the user's application-data folder, or
// the program's folder when there is none; empty when neither fits the dialog's field.
std::string ProposedDataFolder(std::string_view appDataFolder, std::string_view programDirectory);

// The folders to make, outermost first, so that `path` exists: every prefix of it that ends before
// a backslash, after the drive ("C:\") or the share ("\\server\share\") it lies on.
std::vector<std::string> FolderChain(std::string_view path);

// Counts the ticks of the refresh timer: every 11th tick is a drive refresh.
class RefreshTicks {
public:
    // True when this tick refreshes the drives.
    bool Tick() {
        if (++count_ > 10) {
            count_ = 0;
            return true;
        }
        return false;
    }

private:
    int count_ = 0;
};

}  // namespace app
