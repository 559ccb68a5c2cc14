/*
 * Lets the user type a hot key into a field and installs it on request. The attached field turns
 * its messages into FieldKey values, the capture records the combination straight in the caller's
 * HotKeySpec, and Apply shows the result. Only Install stores the text and rearms the hook; after
 * any other ending Run puts the old modifiers and key back.
 */
#include "hotkeys/HotKeyEditor.h"

#include <string>

#include "hotkeys/HotKeyHook.h"
#include "hotkeys/SystemKeyboardLayouts.h"
#include "kit/Controls.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace hotkeys {

namespace {
HWND g_bar = nullptr;

// Modifiers as the editor reads them: Ctrl and Shift from the key state, Alt from the keystroke.
std::uint16_t ModifiersNow(LPARAM flags) {
    std::uint16_t modifiers = 0;
    if (::GetKeyState(VK_CONTROL) & 0x8000) modifiers |= kCtrl;
    if (::GetKeyState(VK_SHIFT) & 0x8000) modifiers |= kShift;
    // Bit 29 of a key message's lParam is set while Alt is down.
    if (flags & (1 << 29)) modifiers |= kAlt;
    return modifiers;
}

FieldMessage Classify(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return FieldMessage::KeyDown;
        case WM_SYSKEYDOWN: return FieldMessage::SysKeyDown;
        case WM_KEYUP: return FieldMessage::KeyUp;
        case WM_SYSKEYUP: return FieldMessage::SysKeyUp;
        case WM_CHAR: return FieldMessage::Char;
        case WM_SYSCHAR: return FieldMessage::SysChar;
        case WM_PASTE: case WM_CUT: case WM_CLEAR: case WM_UNDO: case EM_UNDO: return FieldMessage::Edit;
        default: return FieldMessage::Other;
    }
}
}  // namespace

const kit::MessageTable<HotKeyEditor> HotKeyEditor::messages_ = {
    kit::OnCommand<&HotKeyEditor::OnInstall>(IDC_HOTKEY_INSTALL),
};

void HotKeyEditor::SetBarWindow(HWND bar) { g_bar = bar; }
HWND HotKeyEditor::BarWindow() { return g_bar; }

int HotKeyEditor::Edit(HotKeySpec& hotKey, HWND owner) { return HotKeyEditor(hotKey, g_bar).Run(owner); }

// The capture holds a reference to the caller's hotKey, which must outlive the editor. Layouts
// passed in stay the caller's and must live as long; without them the editor makes and owns its
// own.
HotKeyEditor::HotKeyEditor(HotKeySpec& hotKey, HWND bar, const KeyboardLayouts* layouts)
    : kit::Dialog(IDD_HOTKEYEDITBOX), hotKey_(hotKey), bar_(bar), layouts_(layouts), capture_(hotKey), field_(*this) {
    if (!layouts_) {
        ownLayouts_ = std::make_unique<SystemKeyboardLayouts>();
        layouts_ = ownLayouts_.get();
    }
}

HotKeyEditor::~HotKeyEditor() = default;

int HotKeyEditor::Run(HWND owner) {
    // The capture overwrites these two fields with each combination typed, so they are saved
    // before the dialog opens.
    openingModifiers_ = hotKey_.modifiers;
    openingKey_ = hotKey_.key;
    const INT_PTR result = DoModal(owner ? owner : bar_);
    if (result != 1) {
        // Closed without Install (or never opened): the stored combination stays what its text says.
        hotKey_.modifiers = openingModifiers_;
        hotKey_.key = openingKey_;
        return 0;
    }
    return 1;
}

bool HotKeyEditor::OnInitDialog() {
    SetItemText(IDC_HOTKEY_FIELD, std::string(hotKey_.text.View()));
    field_.Attach(Item(IDC_HOTKEY_FIELD));
    return true;  // the field is the first control that takes the focus; Install starts disabled
}

// Enter must not close the dialog: IDOK is 1, the very result that Run takes for an installed key.
void HotKeyEditor::OnOK() {}

void HotKeyEditor::OnCancel() { End(0); }

bool HotKeyEditor::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

// An unset member leaves its control alone, whereas a set but empty text clears the field. The
// selection comes last so that it covers the new text.
void HotKeyEditor::Apply(const FieldChange& change) {
    HWND field = Item(IDC_HOTKEY_FIELD);
    if (change.text) ::SetWindowTextA(field, change.text->c_str());
    if (change.installEnabled) ::EnableWindow(Item(IDC_HOTKEY_INSTALL), *change.installEnabled ? TRUE : FALSE);
    if (change.selectAll) kit::Edit(field).SelectAll();
}

void HotKeyEditor::OnInstall() {
    if (!::IsWindowEnabled(Item(IDC_HOTKEY_INSTALL))) return;
    const std::string text = ItemText(IDC_HOTKEY_FIELD).substr(0, kInstallTextCapacity);
    // The guard remembers the combination even when the answer is No, so pressing Install again
    // with it goes through without a question.
    if (const auto layout = altGr_.Check(hotKey_.modifiers, hotKey_.key, *layouts_)) {
        const int answer = kit::ShowMessage(hwnd_, AltGrWarningText(*layout, text), "KovDOK Warning",
                                            MB_YESNO | MB_ICONEXCLAMATION);
        if (answer != IDYES) {
            ::SetFocus(Item(IDC_HOTKEY_FIELD));
            return;  // choose again
        }
    }
    // Modifiers and key are already in hotKey_ from the typing; the text completes it before the
    // hook gets it.
    hotKey_.text.Assign(text);
    RearmHotKeyHook(bar_, hotKey_);
    End(1);
}

bool HotKeyEditor::Field::Route(const kit::Msg& m, LRESULT& result) {
    const FieldMessage kind = Classify(m.message);
    if (kind == FieldMessage::Other) return false;
    FieldKey key;
    key.message = kind;
    key.code = static_cast<std::uint32_t>(m.wParam);
    // keyName is only a view into this buffer, which therefore has to live until Handle has
    // returned. Its 30 bytes hold 29 characters and the terminator.
    char name[30] = {};
    if (kind == FieldMessage::KeyDown || kind == FieldMessage::SysKeyDown) {
        key.modifiers = ModifiersNow(m.lParam);
        if (::GetKeyNameTextA(static_cast<LONG>(m.lParam), name, sizeof name) > 0) key.keyName = name;
    }
    const FieldChange change = editor_.capture_.Handle(key);
    // The change is applied before the field's own procedure runs, so Tab, for example, first
    // empties the field and is then passed on. A key that is not passed on ends here with result
    // 0.
    editor_.Apply(change);
    result = change.passOn ? DefaultProc(m) : 0;
    return true;
}

}  // namespace hotkeys
