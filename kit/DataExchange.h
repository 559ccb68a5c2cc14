// Moves values between a dialog's controls and its object, with the standard checks and texts.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace kit {

class Dialog;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool save) : dialog_(dialog), save_(save) {}

    bool Saving() const { return save_; }
    bool Failed() const { return failed_; }

    // An edit's text, at most `maxLength` characters (the control is limited to it too).
    void Text(int id, std::string& value, size_t maxLength);
    // An unsigned number in [low, high]: "Please enter an integer." / "... between %1 and %2."
    void Unsigned(int id, unsigned& value, unsigned low, unsigned high);
    // A check box.
    void Check(int id, bool& value);
    // A group of radio buttons from `firstId` on: the index of the checked one, -1 for none.
    void Radio(int firstId, int count, int& index);
    // A value the dialog's own rule refuses: says `text` and puts the focus back on the control,
    // as the standard checks do.
    void Refuse(int id, const std::string& text) { Fail(id, text); }

private:
    void Fail(int id, const std::string& text);

    Dialog& dialog_;
    bool save_;
    bool failed_ = false;
};

// Exposed for the pure rule's own tests: "%1"/"%2" filled in.
std::string FormatRangeMessage(unsigned low, unsigned high);
// What the exchange says of `text` past `maxLength` bytes.
std::string FormatLengthMessage(std::string_view text, size_t maxLength);

}  // namespace kit
