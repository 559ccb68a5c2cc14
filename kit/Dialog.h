// Dialogs from templates among the program's resources, modal or modeless.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "kit/Window.h"

namespace kit {

class DataExchange;

class Dialog : public Window {
public:
    // The template by number or by name.
    explicit Dialog(UINT templateId);
    explicit Dialog(const char* templateName);
    // A modeless dialog destroyed with its object leaves the loop's list here: its window's last
    // messages no longer reach the object.
    ~Dialog() override;

    // Runs the dialog to its end; returns what End was given (IDOK, IDCANCEL ...), -1 on failure.
    INT_PTR DoModal(HWND owner);
    // Creates the dialog and returns at once; the message loop feeds it keyboard navigation.
    bool CreateModeless(HWND owner);
    // Ends a modal dialog with `result`; destroys a modeless one.
    void End(INT_PTR result);
    bool IsModal() const { return modal_; }

    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text);

    // Moves data between the controls and the object; false when a check failed (already shown).
    bool UpdateData(bool save);

protected:
    // Default: load the data into the controls; true lets the system set the focus.
    virtual bool OnInitDialog();
    // Default: save the data; end with IDOK when every check passed.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx);

    bool Route(const Msg& m, LRESULT& result) override;
    // The dialog manager's default work, done before the handler goes on.
    LRESULT DefaultProc(const Msg& m) override;
    // The plain window's default instead, for a dialog that has no controls and keeps the focus
    // itself: the dialog manager would hand the focus on to a child window.
    static LRESULT PlainDefault(const Msg& m) { return ::DefWindowProcA(m.hwnd, m.message, m.wParam, m.lParam); }

private:
    static INT_PTR CALLBACK StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // True (once) for the message a handler is having the dialog manager's default work done for.
    bool PassesOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static const MessageTable<Dialog> messages_;
    const char* TemplateName() const;

    UINT templateId_ = 0;
    std::string templateName_;
    bool modal_ = false;
    const Msg* passingOn_ = nullptr;
};

// Test seam: called with every modal dialog right after its initialisation. Unset in the product.
using ModalScript = std::function<void(Dialog&)>;
void SetModalScript(ModalScript script);

}  // namespace kit
