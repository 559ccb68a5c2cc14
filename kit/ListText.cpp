/*
 * Reads a line in two steps, first its length and then its text into a buffer of that size, using
 * wide or narrow messages to suit the window. An error at either step gives an empty string.
 */
#include "kit/ListText.h"

#include <vector>

#include "kit/CodePages.h"

namespace kit {

namespace {

std::string LineText(HWND control, int index, UINT lengthMessage, UINT textMessage, LRESULT error) {
    const WPARAM line = static_cast<WPARAM>(index);
    if (::IsWindowUnicode(control)) {
        const LRESULT length = ::SendMessageW(control, lengthMessage, line, 0);
        if (length == error || length < 0) return std::string();
        // One more than the length, for the terminating null the control writes.
        std::vector<wchar_t> wide(static_cast<std::size_t>(length) + 1, L'\0');
        const LRESULT got = ::SendMessageW(control, textMessage, line, reinterpret_cast<LPARAM>(wide.data()));
        if (got == error || got < 0) return std::string();
        // The reported length may exceed the real text, so the smaller count wins: length 10 and 7
        // copied gives 7 characters, without trailing nulls.
        return FromWide(std::wstring_view(wide.data(), static_cast<std::size_t>(got < length ? got : length)));
    }
    const LRESULT length = ::SendMessageA(control, lengthMessage, line, 0);
    if (length == error || length < 0) return std::string();
    std::vector<char> narrow(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT got = ::SendMessageA(control, textMessage, line, reinterpret_cast<LPARAM>(narrow.data()));
    if (got == error || got < 0) return std::string();
    return std::string(narrow.data(), static_cast<std::size_t>(got < length ? got : length));
}

}  // namespace

std::string ListBoxText(HWND list, int index) { return LineText(list, index, LB_GETTEXTLEN, LB_GETTEXT, LB_ERR); }

std::string ComboBoxText(HWND combo, int index) {
    return LineText(combo, index, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ERR);
}

}  // namespace kit
