// Per-class message tables: a class lists (message or command id, handler) pairs and gets
// cracked arguments, so a shell class reads like a list of what it reacts to.
//
//   const kit::MessageTable<ClockTool> ClockTool::messages_ = {
//       kit::OnPaint<&ClockTool::OnPaint>(),
//       kit::OnMouse<&ClockTool::OnRightButtonDown>(WM_RBUTTONDOWN),
//       kit::OnCommand<&ClockTool::OnHelp>(IDHELP),
//       kit::OnControl<&ClockTool::OnCopy>(IDC_LIST, LBN_DBLCLK),
//   };
#pragma once
#include <windows.h>
#include <windowsx.h>
#include <shellapi.h>

#include <initializer_list>
#include <vector>

#include "kit/Handles.h"

namespace kit {

struct Msg {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

template <class M> struct MemberOf;
template <class C, class R, class... A> struct MemberOf<R (C::*)(A...)> { using type = C; };

template <class T>
class MessageTable {
public:
    using Thunk = LRESULT (*)(T&, const Msg&);
    struct Entry {
        UINT message;
        UINT firstId;  // WM_COMMAND / WM_NOTIFY: the control or command ids the entry takes
        UINT lastId;
        Thunk thunk;
        bool anyCode = true;  // WM_COMMAND / WM_NOTIFY: else only the notification `code`
        UINT code = 0;
    };

    MessageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Runs the handler for `m` if the table has one; true when it did.
    bool Dispatch(T& self, const Msg& m, LRESULT& result) const {
        for (const Entry& e : entries_) {
            if (e.message != m.message) continue;
            if (m.message == WM_COMMAND) {
                const UINT id = LOWORD(m.wParam);
                if (id < e.firstId || id > e.lastId) continue;
                if (!e.anyCode && HIWORD(m.wParam) != e.code) continue;
            } else if (m.message == WM_NOTIFY) {
                const auto* header = reinterpret_cast<const NMHDR*>(m.lParam);
                if (!header || header->idFrom < e.firstId || header->idFrom > e.lastId) continue;
                if (!e.anyCode && header->code != e.code) continue;
            }
            result = e.thunk(self, m);
            return true;
        }
        return false;
    }

private:
    std::vector<Entry> entries_;
};

template <auto F> using ClassOf = typename MemberOf<decltype(F)>::type;
template <auto F> using EntryOf = typename MessageTable<ClassOf<F>>::Entry;

// LRESULT Handler(const kit::Msg&): for messages whose raw form is the natural one.
template <auto F>
EntryOf<F> OnMessage(UINT message) {
    return {message, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT { return (self.*F)(m); }};
}

// void Handler(): the message's arguments do not matter; returns 0.
template <auto F>
EntryOf<F> OnSignal(UINT message) {
    return {message, 0, 0xFFFF, [](ClassOf<F>& self, const Msg&) -> LRESULT { (self.*F)(); return 0; }};
}

// void Handler(): WM_COMMAND with this id.
template <auto F>
EntryOf<F> OnCommand(UINT id) {
    return {WM_COMMAND, id, id, [](ClassOf<F>& self, const Msg&) -> LRESULT { (self.*F)(); return 0; }};
}

// void Handler(UINT id): WM_COMMAND with an id in [first, last].
template <auto F>
EntryOf<F> OnCommandRange(UINT first, UINT last) {
    return {WM_COMMAND, first, last,
            [](ClassOf<F>& self, const Msg& m) -> LRESULT { (self.*F)(LOWORD(m.wParam)); return 0; }};
}

// void Handler(): WM_COMMAND from control `id` with the notification `code` (BN_CLICKED,
// LBN_DBLCLK, EN_CHANGE ...); the control's other notifications pass by.
template <auto F>
EntryOf<F> OnControl(UINT id, UINT code) {
    return {WM_COMMAND, id, id, [](ClassOf<F>& self, const Msg&) -> LRESULT { (self.*F)(); return 0; }, false, code};
}

// void Handler(UINT id): the same for the controls with an id in [first, last].
template <auto F>
EntryOf<F> OnControlRange(UINT first, UINT last, UINT code) {
    return {WM_COMMAND, first, last,
            [](ClassOf<F>& self, const Msg& m) -> LRESULT { (self.*F)(LOWORD(m.wParam)); return 0; }, false, code};
}

// LRESULT Handler(NMHDR& header): WM_NOTIFY from control `id` with the notification `code`
// (NM_CLICK, TCN_SELCHANGE ...); the header leads the notification's own structure. What the
// handler returns is the message's answer.
template <auto F>
EntryOf<F> OnNotify(UINT id, UINT code) {
    return {WM_NOTIFY, id, id,
            [](ClassOf<F>& self, const Msg& m) -> LRESULT { return (self.*F)(*reinterpret_cast<NMHDR*>(m.lParam)); },
            false, code};
}

// void Handler(kit::PaintDC&).
template <auto F>
EntryOf<F> OnPaint() {
    return {WM_PAINT, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                PaintDC dc(m.hwnd);
                (self.*F)(dc);
                return 0;
            }};
}

// void Handler(POINT at, UINT keys): client-area mouse messages.
template <auto F>
EntryOf<F> OnMouse(UINT message) {
    return {message, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                (self.*F)(POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)}, static_cast<UINT>(m.wParam));
                return 0;
            }};
}

// void Handler(UINT_PTR id).
template <auto F>
EntryOf<F> OnTimer() {
    return {WM_TIMER, 0, 0xFFFF,
            [](ClassOf<F>& self, const Msg& m) -> LRESULT { (self.*F)(static_cast<UINT_PTR>(m.wParam)); return 0; }};
}

// void Handler(UINT type, int width, int height).
template <auto F>
EntryOf<F> OnSize() {
    return {WM_SIZE, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                (self.*F)(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
                return 0;
            }};
}

// void Handler(UINT virtualKey, UINT flags): WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN ...
template <auto F>
EntryOf<F> OnKey(UINT message) {
    return {message, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                (self.*F)(static_cast<UINT>(m.wParam), static_cast<UINT>(m.lParam));
                return 0;
            }};
}

// void Handler(HDROP drop).
template <auto F>
EntryOf<F> OnDropFiles() {
    return {WM_DROPFILES, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                (self.*F)(reinterpret_cast<HDROP>(m.wParam));
                return 0;
            }};
}

// void Handler(MINMAXINFO& info).
template <auto F>
EntryOf<F> OnGetMinMaxInfo() {
    return {WM_GETMINMAXINFO, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                (self.*F)(*reinterpret_cast<MINMAXINFO*>(m.lParam));
                return 0;
            }};
}

// LRESULT Handler(POINT screenPoint): WM_NCHITTEST and the non-client mouse messages.
template <auto F>
EntryOf<F> OnScreenPoint(UINT message) {
    return {message, 0, 0xFFFF, [](ClassOf<F>& self, const Msg& m) -> LRESULT {
                return (self.*F)(POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
            }};
}

}  // namespace kit
