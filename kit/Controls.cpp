#include "kit/Controls.h"

#include <algorithm>

#include "kit/CodePages.h"
#include "kit/ListText.h"

namespace kit {

namespace {
LPARAM TextParam(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }
int Index(LRESULT answer) { return answer < 0 ? -1 : static_cast<int>(answer); }
// A message to no window answers 0, which would read as the first line.
int IndexFrom(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return control ? Index(::SendMessageA(control, message, wParam, lParam)) : -1;
}
}  // namespace

// ---- lines of a list box or a combo box ----

template <class M>
int Lines<M>::Add(const std::string& line) const { return IndexFrom(hwnd_, M::kAdd, 0, TextParam(line)); }

template <class M>
void Lines<M>::Clear() const { ::SendMessageA(hwnd_, M::kClear, 0, 0); }

template <class M>
int Lines<M>::Count() const { return std::max(0, IndexFrom(hwnd_, M::kCount)); }

template <class M>
int Lines<M>::Selection() const { return IndexFrom(hwnd_, M::kGetSelection); }

template <class M>
void Lines<M>::Select(int index) const { ::SendMessageA(hwnd_, M::kSetSelection, static_cast<WPARAM>(index), 0); }

template <class M>
std::string Lines<M>::Text(int index) const { return M::Text(hwnd_, index); }

std::string ListBoxMessages::Text(HWND list, int index) { return ListBoxText(list, index); }
std::string ComboBoxMessages::Text(HWND combo, int index) { return ComboBoxText(combo, index); }

template class Lines<ListBoxMessages>;
template class Lines<ComboBoxMessages>;

// ---- list box ----

void ListBox::AddDirectory(UINT attributes, const std::string& pattern) const {
    ::SendMessageA(hwnd_, LB_DIR, attributes, TextParam(pattern));
}

void ListBox::SetTabStops(const std::vector<int>& stops) const {
    std::vector<INT> given(stops.begin(), stops.end());
    ::SendMessageA(hwnd_, LB_SETTABSTOPS, given.size(), reinterpret_cast<LPARAM>(given.data()));
}

void ListBox::SetColumnWidth(int pixels) const {
    ::SendMessageA(hwnd_, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(pixels), 0);
}

// ---- edit field ----

void Edit::LimitText(std::size_t bytes) const { ::SendMessageA(hwnd_, EM_LIMITTEXT, bytes, 0); }

void Edit::SelectAll() const { ::SendMessageA(hwnd_, EM_SETSEL, 0, -1); }

void Edit::Undo() const { ::SendMessageA(hwnd_, EM_UNDO, 0, 0); }

std::string Edit::Line(int index, std::size_t characters) const {
    // The buffer's first character says how many it holds, so it takes at least one and at most
    // what that character can say.
    const std::size_t size = std::min<std::size_t>(characters, 0xFFFF);
    if (size == 0) return std::string();
    std::vector<wchar_t> line(size, L'\0');
    line[0] = static_cast<wchar_t>(size);
    const LRESULT got = ::SendMessageW(hwnd_, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data()));
    const std::size_t length = got > 0 ? std::min(static_cast<std::size_t>(got), size) : 0u;
    return FromWide(std::wstring_view(line.data(), length));
}

// ---- check box ----

bool CheckBox::Checked() const { return ::SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) const {
    ::SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace kit
