// The General page's "Start KovDOK when I log on" box: checked when the user's log-on list starts
// this program; when it starts another copy, the two lines under the box say which and offer to
// point it here. OK writes or removes the value as the box asks.
#pragma once
#include <windows.h>

#include <string>

#include "app/LogonStart.h"

namespace prefs {

class LogonStartBox {
public:
    // `program`: the full file name of the running program.
    explicit LogonStartBox(std::string program);

    // Fills the box and the lines under it from the stored value.
    void Show(HWND dialog);
    // OK: changes the stored value as the box asks. False, after telling the user (owner `dialog`),
    // when the system refused the change.
    bool Apply(HWND dialog);

private:
    std::string program_;
    logon::Entry atOpening_ = logon::Entry::None;
};

}  // namespace prefs
