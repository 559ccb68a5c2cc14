/*
 * Ties a dialog window to its C++ object. DoModal and CreateModeless pass the object as the
 * creation parameter; StaticDialogProc stores it in the window at WM_INITDIALOG and then sends the
 * window's messages through Route. OnInitDialog fills the controls by UpdateData, and OnOK reads
 * them back by the same DoDataExchange before it ends the dialog. WM_NCDESTROY undoes the tie.
 */
#include "kit/Dialog.h"

#include <utility>

#include "kit/Application.h"
#include "kit/DataExchange.h"

namespace kit {

namespace {
ModalScript& Script() {
    static ModalScript script;
    return script;
}

// Messages whose dialog-procedure result is the value itself rather than DWLP_MSGRESULT.
bool ReturnsValueDirectly(UINT message) {
    // For WM_CTLCOLOREDIT, for example, the returned number is the brush itself; a plain TRUE with
    // the brush in DWLP_MSGRESULT would be taken for a brush handle of 1.
    switch (message) {
        case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: case WM_COMPAREITEM:
        case WM_VKEYTOITEM: case WM_CHARTOITEM: case WM_QUERYDRAGICON: case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}
}  // namespace

void SetModalScript(ModalScript script) { Script() = std::move(script); }

Dialog::Dialog(UINT templateId) : templateId_(templateId) {}
Dialog::Dialog(const char* templateName) : templateName_(templateName ? templateName : "") {}

Dialog::~Dialog() {
    if (hwnd_) RemoveModelessDialog(hwnd_);
}

const char* Dialog::TemplateName() const {
    return templateName_.empty() ? MAKEINTRESOURCEA(templateId_) : templateName_.c_str();
}

INT_PTR Dialog::DoModal(HWND owner) {
    // Set before the window exists: WM_INITDIALOG arrives inside the call below, and both End and
    // the script check read modal_ by then.
    modal_ = true;
    return ::DialogBoxParamA(Instance(), TemplateName(), owner, &Dialog::StaticDialogProc,
                             reinterpret_cast<LPARAM>(this));
}

bool Dialog::CreateModeless(HWND owner) {
    modal_ = false;
    HWND hwnd = ::CreateDialogParamA(Instance(), TemplateName(), owner, &Dialog::StaticDialogProc,
                                     reinterpret_cast<LPARAM>(this));
    if (!hwnd) return false;
    AddModelessDialog(hwnd);
    return true;
}

void Dialog::End(INT_PTR result) {
    if (!hwnd_) return;
    // EndDialog makes DialogBoxParamA return `result` to DoModal. A modeless dialog has no such
    // call waiting, so its result is dropped.
    if (modal_)
        ::EndDialog(hwnd_, result);
    else
        ::DestroyWindow(hwnd_);
}

std::string Dialog::ItemText(int id) const { return WindowText(Item(id)); }

void Dialog::SetItemText(int id, const std::string& text) { ::SetDlgItemTextA(hwnd_, id, text.c_str()); }

bool Dialog::UpdateData(bool save) {
    // A new exchange for each pass, so an earlier failure does not block the next try.
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    return !dx.Failed();
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (UpdateData(true)) End(IDOK);
}

void Dialog::OnCancel() { End(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

// Enter and Escape arrive here too: the dialog manager turns them into IDOK and IDCANCEL commands,
// whose notification code 0 equals BN_CLICKED.
const MessageTable<Dialog> Dialog::messages_ = {
    OnControl<&Dialog::OnOK>(IDOK, BN_CLICKED),
    OnControl<&Dialog::OnCancel>(IDCANCEL, BN_CLICKED),
};

bool Dialog::Route(const Msg& m, LRESULT& result) { return messages_.Dispatch(*this, m, result); }

// A dialog's default work is the dialog manager's (it keeps and gives back the focus of the
// controls), done when the procedure says "not handled". A handler that wants it first has it
// done here: the dialog manager asks the procedure again, which passes on that one message.
LRESULT Dialog::DefaultProc(const Msg& m) {
    if (previousProc_) return Window::DefaultProc(m);
    // DefDlgProcA calls StaticDialogProc again with this same message. The mark makes that inner
    // call answer FALSE, which starts the default work; without it the handler would call itself
    // without end. The outer mark is kept for a handler running inside another's default work.
    const Msg* outer = std::exchange(passingOn_, &m);
    const LRESULT result = ::DefDlgProcA(m.hwnd, m.message, m.wParam, m.lParam);
    passingOn_ = outer;
    return result;
}

bool Dialog::PassesOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const Msg* m = passingOn_;
    // All four values must match, because the default work may send other messages, and those
    // still have to reach their handlers.
    if (!m || m->hwnd != hwnd || m->message != message || m->wParam != wParam || m->lParam != lParam) return false;
    passingOn_ = nullptr;
    return true;
}

INT_PTR CALLBACK Dialog::StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lParam);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = static_cast<Dialog*>(reinterpret_cast<Window*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
    }
    // Messages such as WM_SETFONT come before WM_INITDIALOG, when no object is stored yet; FALSE
    // leaves them to the dialog manager.
    if (!self || self->hwnd_ != hwnd) return FALSE;
    if (self->PassesOn(hwnd, message, wParam, lParam)) return FALSE;

    INT_PTR answer = FALSE;
    const bool done = Guarded([&] {
        if (message == WM_INITDIALOG) {
            answer = self->OnInitDialog() ? TRUE : FALSE;
            if (self->modal_ && Script()) Script()(*self);
            return;
        }
        LRESULT result = 0;
        if (!self->Route(Msg{hwnd, message, wParam, lParam}, result)) return;
        if (ReturnsValueDirectly(message)) {
            answer = static_cast<INT_PTR>(result);
        } else {
            ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
            answer = TRUE;
        }
    });
    // Work that broke off counts as not handled, even if it had set an answer: a script failing
    // after OnInitDialog turns TRUE back into FALSE.
    if (!done) answer = FALSE;
    // This is the window's last message, so the tie is cut only after the handlers have seen it.
    // After OnWindowGone only the local answer is used.
    if (message == WM_NCDESTROY) {
        RemoveModelessDialog(hwnd);
        self->Detach();
        self->OnWindowGone();
    }
    return answer;
}

}  // namespace kit
