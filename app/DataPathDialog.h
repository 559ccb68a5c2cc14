// "Data Path": asks where the notes and the icon cache are kept, when no place is stored yet.
#pragma once
#include <string>

#include "kit/Dialog.h"

class DataPathDialog : public kit::Dialog {
public:
    DataPathDialog();
    const std::string& Path() const { return path_; }

protected:
    void DoDataExchange(kit::DataExchange& dx) override;

private:
    std::string path_;
};
