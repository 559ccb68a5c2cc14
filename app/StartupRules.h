// Small rules of start-up and of the refresh timer.
#pragma once
#include <string>
#include <string_view>

// Mono mode: the command line holds "mono" or "MONO" (these two forms only).
bool IsMonoCommandLine(std::string_view commandLine);

// The program's directory from its file name: everything up to and including the last backslash.
std::string ProgramDirectory(std::string_view moduleFileName);

// The notes path from the text typed into the "Data Path" dialog: at most 249 characters, ending
// in a backslash.
constexpr std::size_t kDataPathInputCapacity = 249;
std::string NotesPathFromInput(std::string_view typed);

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
