// Views of the standard controls (list box, combo box, edit field, check box), so a caller says
// what it does to a control rather than which message it sends. A view owns nothing; a view of
// no window does nothing and reads as empty: no lines, no selection, no text.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kit {

// What a list box and a combo box's list have alike: lines, one of them selected.
template <class Messages>
class Lines {
public:
    explicit Lines(HWND control) : hwnd_(control) {}
    Lines(HWND dialog, int id) : hwnd_(::GetDlgItem(dialog, id)) {}
    HWND Handle() const { return hwnd_; }

    // The new line's index; -1 when the list took none.
    int Add(const std::string& line) const;
    void Clear() const;
    int Count() const;
    // The selected line; -1 for none.
    int Selection() const;
    void Select(int index) const;
    // The line's text; empty when there is no such line. Read as the list's own characters (see
    // ListText.h).
    std::string Text(int index) const;

protected:
    HWND hwnd_;
};

struct ListBoxMessages {
    static constexpr UINT kAdd = LB_ADDSTRING, kClear = LB_RESETCONTENT, kCount = LB_GETCOUNT,
                          kGetSelection = LB_GETCURSEL, kSetSelection = LB_SETCURSEL;
    static std::string Text(HWND list, int index);
};

struct ComboBoxMessages {
    static constexpr UINT kAdd = CB_ADDSTRING, kClear = CB_RESETCONTENT, kCount = CB_GETCOUNT,
                          kGetSelection = CB_GETCURSEL, kSetSelection = CB_SETCURSEL;
    static std::string Text(HWND combo, int index);
};

class ListBox : public Lines<ListBoxMessages> {
public:
    using Lines::Lines;

    // The system's list of files or drives for `pattern` with the DDL_ attributes.
    void AddDirectory(UINT attributes, const std::string& pattern) const;
    // Tab stops in dialog units, for a list with LBS_USETABSTOPS.
    void SetTabStops(const std::vector<int>& stops) const;
    // The column width in pixels, for a list with LBS_MULTICOLUMN.
    void SetColumnWidth(int pixels) const;
};

class ComboBox : public Lines<ComboBoxMessages> {
public:
    using Lines::Lines;
};

class Edit {
public:
    explicit Edit(HWND edit) : hwnd_(edit) {}
    Edit(HWND dialog, int id) : hwnd_(::GetDlgItem(dialog, id)) {}
    HWND Handle() const { return hwnd_; }

    // Typing stops at `bytes`; what the program sets is not cut.
    void LimitText(std::size_t bytes) const;
    void SelectAll() const;
    void Undo() const;
    // Line `index` (0 the first), at most `characters` of it, read in wide characters so that the
    // cut falls between characters in any script; empty when there is no such line.
    std::string Line(int index, std::size_t characters) const;

private:
    HWND hwnd_;
};

class CheckBox {
public:
    explicit CheckBox(HWND button) : hwnd_(button) {}
    CheckBox(HWND dialog, int id) : hwnd_(::GetDlgItem(dialog, id)) {}
    HWND Handle() const { return hwnd_; }

    bool Checked() const;
    void SetChecked(bool checked) const;

private:
    HWND hwnd_;
};

}  // namespace kit
