// Views of the standard controls (list box, combo box, edit field, check box), so a caller says
// what it does to a control rather than which message it sends. A view owns nothing; a view of
// no window does nothing and reads as empty: no lines, no selection, no text.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kit {

class ListBox {
public:
    explicit ListBox(HWND list) : hwnd_(list) {}
    ListBox(HWND dialog, int id) : hwnd_(::GetDlgItem(dialog, id)) {}
    HWND Handle() const { return hwnd_; }

    // The new line's index; -1 when the list took none.
    int Add(const std::string& line) const;
    // The system's list of files or drives for `pattern` with the DDL_ attributes.
    void AddDirectory(UINT attributes, const std::string& pattern) const;
    void Clear() const;
    int Count() const;
    // The selected line; -1 for none.
    int Selection() const;
    void Select(int index) const;
    // The line's text; empty when there is no such line. Read as the list's own characters (see
    // ListText.h).
    std::string Text(int index) const;
    // Tab stops in dialog units, for a list with LBS_USETABSTOPS.
    void SetTabStops(const std::vector<int>& stops) const;
    // The column width in pixels, for a list with LBS_MULTICOLUMN.
    void SetColumnWidth(int pixels) const;

private:
    HWND hwnd_;
};

class ComboBox {
public:
    explicit ComboBox(HWND combo) : hwnd_(combo) {}
    ComboBox(HWND dialog, int id) : hwnd_(::GetDlgItem(dialog, id)) {}
    HWND Handle() const { return hwnd_; }

    int Add(const std::string& line) const;
    void Clear() const;
    int Count() const;
    // The selected line of the list; -1 for none.
    int Selection() const;
    void Select(int index) const;
    std::string Text(int index) const;

private:
    HWND hwnd_;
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
