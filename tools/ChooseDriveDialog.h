// "Choose A Drive": the system's list of drives ([-a-], [-c-] ...), for a new drive tool.
#pragma once
#include <windows.h>

#include <string>

#include "kit/Dialog.h"

namespace tools {

class ChooseDriveDialog : public kit::Dialog {
public:
    ChooseDriveDialog();
    // The chosen entry's text after OK or a double click; empty when none was selected.
    const std::string& Entry() const { return entry_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    std::string entry_;
    static const kit::MessageTable<ChooseDriveDialog> messages_;
};

}  // namespace tools
