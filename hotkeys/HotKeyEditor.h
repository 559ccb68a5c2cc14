// The hot-key editor: a modal dialog in which the user presses the new activation combination.
#pragma once
#include <windows.h>

#include <memory>

#include "hotkeys/AltGrCheck.h"
#include "hotkeys/HotKeyCapture.h"
#include "hotkeys/HotKeySpec.h"
#include "kit/Dialog.h"
#include "kit/MessageTable.h"
#include "kit/Window.h"

namespace hotkeys {

class HotKeyEditor : public kit::Dialog {
public:
    // Start-up: the window that owns the editor and that the hot key brings forward.
    static void SetBarWindow(HWND bar);
    static HWND BarWindow();

    // Opens the editor on the program's current hot key, owned by `owner` (the bar when null): the
    // window that is disabled meanwhile and enabled again when the editor closes. A dialog that
    // opens it passes itself, so the bar it keeps disabled stays so. 1 after Install, 0 after Cancel.
    static int Edit(HotKeySpec& hotKey, HWND owner = nullptr);

    // `layouts` is asked before a Ctrl+Alt combination is installed; null: the system's layouts.
    HotKeyEditor(HotKeySpec& hotKey, HWND bar, const KeyboardLayouts* layouts = nullptr);
    ~HotKeyEditor() override;

    int Run(HWND owner = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;      // Return in the field: nothing to do
    void OnCancel() override;  // Cancel, Escape, the close box
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    // The edit field 1013, taken over so that keys build a combination instead of text.
    class Field : public kit::Window {
    public:
        explicit Field(HotKeyEditor& editor) : editor_(editor) {}
        bool Attach(HWND hwnd) { return Subclass(hwnd); }

    protected:
        bool Route(const kit::Msg& m, LRESULT& result) override;

    private:
        HotKeyEditor& editor_;
    };

    void OnInstall();
    void Apply(const FieldChange& change);

    HotKeySpec& hotKey_;
    HWND bar_;
    std::unique_ptr<KeyboardLayouts> ownLayouts_;
    const KeyboardLayouts* layouts_;
    HotKeyCapture capture_;
    AltGrGuard altGr_;
    Field field_;
    // What Cancel puts back: the capture writes into the hotKey as the user types.
    std::uint16_t openingModifiers_ = 0;
    std::uint32_t openingKey_ = 0;

    static const kit::MessageTable<HotKeyEditor> messages_;
};

}  // namespace hotkeys
