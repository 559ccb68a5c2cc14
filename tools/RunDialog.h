// The run box of the RUN tool: a command typed or browsed for, with the history of earlier ones.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "kit/Dialog.h"
#include "kit/MessageTable.h"

namespace tools {

class RunDialog : public kit::Dialog {
public:
    // `history` is shown in the list and rebuilt when the user runs a command.
    explicit RunDialog(std::vector<std::string>& history);

    // What RUN handed over: upper-cased, at most 199 characters; empty after Cancel.
    const std::string& Command() const { return command_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnBrowse();

    std::vector<std::string>& history_;
    std::string command_;
    static const kit::MessageTable<RunDialog> messages_;
};

// Opens the run box modally over `parent` with the program's run history, which a run changes.
// Returns the command to start; empty when the user cancelled or ran nothing.
std::string ShowRunDialog(HWND parent, std::vector<std::string>& history);

}  // namespace tools
