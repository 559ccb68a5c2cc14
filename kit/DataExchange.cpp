/*
 * A DataExchange carries one direction for a whole pass over a dialog's fields: out to the
 * controls, or back from them with checks. The first refused field sets failed_, and the calls
 * after it return at once. So fields before the refused one are already stored, while it and the
 * later ones keep their old values.
 */
#include "kit/DataExchange.h"

#include <string>

#include "base/Text.h"
#include "kit/Controls.h"
#include "kit/Dialog.h"
#include "kit/MessageBox.h"

namespace kit {

namespace {
const char* const kCaption = "KovDOK";

// An unsigned decimal with optional surrounding blanks; false for anything else.
bool ParseUnsigned(const std::string& text, unsigned& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Tells an entry without digits from a real zero: a blank field or "-1" is refused, "0" gives
    // 0.
    const size_t digitsStart = i;
    unsigned long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = number * 10 + static_cast<unsigned>(text[i] - '0');
        // Tested after each digit, so the wider total cannot wrap: "4294967295" passes,
        // "4294967296" is refused at its last digit.
        if (number > 0xFFFFFFFFull) return false;
    }
    if (i == digitsStart) return false;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i != text.size()) return false;
    value = static_cast<unsigned>(number);
    return true;
}
}  // namespace

// The limit counts bytes; for text beyond ASCII, where a character takes more than one, the
// message says so rather than name a count of characters the field never took.
std::string FormatLengthMessage(std::string_view text, size_t maxLength) {
    const std::string limit = std::to_string(maxLength);
    // In ASCII a character is one byte, so the byte limit is also a true count of characters.
    if (base::IsAscii(text)) return "Please enter no more than " + limit + " characters.";
    return "Please enter no more than " + limit + " bytes; this text takes " + std::to_string(text.size()) +
           ".\nA character beyond A to Z takes two to four bytes.";
}

std::string FormatRangeMessage(unsigned low, unsigned high) {
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

void DataExchange::Fail(int id, const std::string& text) {
    if (failed_) return;  // one message per exchange, like the first failing control
    failed_ = true;
    ShowMessage(dialog_.Handle(), text, kCaption, MB_OK | MB_ICONEXCLAMATION);
    if (HWND control = dialog_.Item(id)) {
        ::SetFocus(control);
        Edit(control).SelectAll();
    }
}

void DataExchange::Text(int id, std::string& value, size_t maxLength) {
    if (failed_) return;
    if (!save_) {
        Edit(dialog_.Item(id)).LimitText(maxLength);
        // The control's limit does not cut what the program sets. Without this cut an overlong
        // value would be shown, then refused on saving.
        dialog_.SetItemText(id, base::Cut(value, maxLength));
        return;
    }
    std::string text = dialog_.ItemText(id);
    if (text.size() > maxLength) {
        Fail(id, FormatLengthMessage(text, maxLength));
        return;
    }
    value = text;
}

void DataExchange::Unsigned(int id, unsigned& value, unsigned low, unsigned high) {
    if (failed_) return;
    if (!save_) {
        dialog_.SetItemText(id, std::to_string(value));
        return;
    }
    unsigned number = 0;
    if (!ParseUnsigned(dialog_.ItemText(id), number)) {
        Fail(id, "Please enter an integer.");
        return;
    }
    if (number < low || number > high) {
        Fail(id, FormatRangeMessage(low, high));
        return;
    }
    // Written only after both checks, so a refused entry leaves the caller's number as it was.
    value = number;
}

void DataExchange::Check(int id, bool& value) {
    if (failed_) return;
    if (!save_)
        CheckBox(dialog_.Handle(), id).SetChecked(value);
    else
        value = CheckBox(dialog_.Handle(), id).Checked();
}

void DataExchange::Radio(int firstId, int count, int& index) {
    if (failed_) return;
    // The buttons need consecutive ids. An index of -1 matches none of them and clears the group.
    if (!save_) {
        for (int i = 0; i < count; ++i)
            CheckBox(dialog_.Handle(), firstId + i).SetChecked(i == index);
        return;
    }
    index = -1;
    // Should several be checked, the last one counts.
    for (int i = 0; i < count; ++i)
        if (CheckBox(dialog_.Handle(), firstId + i).Checked()) index = i;
}

}  // namespace kit
