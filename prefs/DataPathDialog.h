// "Data Path": asks where the notes and the icon cache are kept, when no place is stored yet. It
// proposes a folder, makes the one chosen when it is missing, and ends only on a folder it could
// write a file in.
#pragma once
#include <string>

#include "kit/Dialog.h"

namespace prefs {

class DataPathDialog : public kit::Dialog {
public:
    // `programDirectory` ends in a backslash; it is the proposal where the system names no
    // application-data folder.
    explicit DataPathDialog(const std::string& programDirectory);
    // The folder chosen, ending in a backslash; empty unless the dialog ended with OK.
    const std::string& Path() const { return path_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(kit::DataExchange& dx) override;

private:
    std::string programDirectory_;
    std::string typed_;
    std::string path_;
};

// The user's application-data folder (SHGetFolderPathW, looked up at run time: older systems
// lack it); empty when there is none.
std::string ApplicationDataFolder();

// Makes `folder` and every folder above it that is missing, then checks that a file can be made
// in it. False when either fails.
bool MakeWritableFolder(const std::string& folder);

}  // namespace prefs
