// The hot-key editor driven by real keystrokes: the dialog runs its own modal loop and a timer
// types into it step by step, checking the field and Install between the steps.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hotkeys/HotKeyEditor.h"
#include "hotkeys/SystemKeyboardLayouts.h"
#include "hotkeys/HotKeySpec.h"
#include "hotkeys_input.h"
#include "keyhook/KeyHookLibrary.h"
#include "kit/Dialog.h"
#include "resource.h"
#include "support/WineSupport.h"

namespace {

using hotkeys::HotKeySpec;

// Runs `steps` one per timer tick inside the dialog's own loop, so each step's keystrokes have
// been handled by the field before the next step looks.
class Steps {
public:
    using Step = std::function<void(kit::Dialog&)>;
    explicit Steps(std::vector<Step> steps) : steps_(std::move(steps)) {}

    void Start(kit::Dialog& dialog) {
        dialog_ = &dialog;
        current_ = this;
        ::SetTimer(nullptr, 0, 150, &Steps::Tick);
    }
    bool Finished() const { return next_ == steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        Steps* self = current_;
        if (self && self->busy_) return;  // a step that pumps messages itself is still running
        if (!self || self->next_ >= self->steps_.size()) {
            ::KillTimer(nullptr, id);
            return;
        }
        // The first tick comes once the dialog is on screen: put it in front for the keys.
        if (self->next_ == 0) {
            ::SetForegroundWindow(self->dialog_->Handle());
            ::SetFocus(self->dialog_->Item(IDC_HOTKEY_FIELD));
        }
        self->busy_ = true;
        self->steps_[self->next_++](*self->dialog_);
        self->busy_ = false;
        if (self->next_ == self->steps_.size()) ::KillTimer(nullptr, id);
    }

    static inline Steps* current_ = nullptr;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool busy_ = false;
    kit::Dialog* dialog_ = nullptr;
};

std::string Field(kit::Dialog& d) { return d.ItemText(IDC_HOTKEY_FIELD); }
bool InstallEnabled(kit::Dialog& d) { return ::IsWindowEnabled(d.Item(IDC_HOTKEY_INSTALL)) != FALSE; }
void Down(WORD vk) { hktest::SendKey(vk, false); }
void Up(WORD vk) { hktest::SendKey(vk, true); }

// Leaves the editor on screen for a look when KOV_EDITOR_PAUSE_MS is set (screenshots).
void PauseForALook() {
    if (const char* ms = std::getenv("KOV_EDITOR_PAUSE_MS")) winetest::PumpFor(std::strtoul(ms, nullptr, 10));
}

class NoLayouts : public hotkeys::KeyboardLayouts {
public:
    std::size_t Count() const override { return 0; }
    std::string Name(std::size_t) const override { return {}; }
    bool CtrlAltTypes(std::size_t, std::uint32_t) const override { return false; }
};

TEST(HotKeyEditor, FieldFollowsTheKeysAndCancelKeepsTheStoredCombination) {
    HotKeySpec hotKey;  // Alt+Ctrl+R, as stored
    NoLayouts layouts;
    std::string opening;
    Steps steps({
        [&](kit::Dialog& d) {
            opening = Field(d);
            EXPECT_FALSE(InstallEnabled(d));
            winetest::Click(d.Handle(), IDC_HOTKEY_INSTALL);  // a disabled Install does nothing
            EXPECT_TRUE(::IsWindowVisible(d.Handle()));
            Down('R');
            Up('R');  // a key without a modifier changes nothing
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Alt+Ctrl+R");
            Down(VK_MENU);
            Down(VK_CONTROL);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Alt+Ctrl");
            EXPECT_FALSE(InstallEnabled(d));
            Down('R');
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Alt+Ctrl+R");
            EXPECT_TRUE(InstallEnabled(d));
            PauseForALook();
            Up('R');
            Up(VK_CONTROL);
            Up(VK_MENU);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Alt+Ctrl+R");  // releasing keeps a complete combination
            EXPECT_TRUE(InstallEnabled(d));
            hktest::Chord({VK_BACK});
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "");
            EXPECT_FALSE(InstallEnabled(d));
            Down(VK_SHIFT);
            Down(VK_F3);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Shift+F3");
            EXPECT_FALSE(InstallEnabled(d));
            Up(VK_F3);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "");  // Shift alone is cleared on release
            Up(VK_SHIFT);
            Down(VK_CONTROL);
            Down(VK_SHIFT);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Ctrl+Shift");  // Shift as the main key sets no key
            EXPECT_FALSE(InstallEnabled(d));
            Down(VK_F5);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Ctrl+Shift+F5");
            EXPECT_TRUE(InstallEnabled(d));
            Up(VK_F5);
            Up(VK_SHIFT);
            Up(VK_CONTROL);
        },
        [&](kit::Dialog& d) {
            EXPECT_EQ(hotKey.modifiers, hotkeys::kCtrl | hotkeys::kShift);  // captured as typed
            EXPECT_EQ(hotKey.key, static_cast<std::uint32_t>(VK_F5));
            hktest::Chord({VK_ESCAPE});  // Cancel
            (void)d;
        },
    });
    kit::SetModalScript([&](kit::Dialog& d) { steps.Start(d); });
    hotkeys::HotKeyEditor editor(hotKey, nullptr, &layouts);
    EXPECT_EQ(editor.Run(), 0);
    EXPECT_TRUE(steps.Finished());
    EXPECT_EQ(opening, "Alt+Ctrl+R");
    // Cancel puts back what the text says.
    EXPECT_EQ(hotKey.modifiers, hotkeys::kAlt | hotkeys::kCtrl);
    EXPECT_EQ(hotKey.key, 0x52u);
    EXPECT_EQ(hotKey.text.View(), "Alt+Ctrl+R");
}

TEST(HotKeyEditor, InstallStoresTheTextAndRearmsTheLibrary) {
    HotKeySpec hotKey;
    NoLayouts layouts;
    HWND bar = ::GetDesktopWindow();
    Steps steps({
        [&](kit::Dialog&) {
            Down(VK_CONTROL);
            Down(VK_SHIFT);
            Down(VK_F5);
        },
        [&](kit::Dialog& d) {
            Up(VK_F5);
            Up(VK_SHIFT);
            Up(VK_CONTROL);
            EXPECT_TRUE(InstallEnabled(d));
        },
        [&](kit::Dialog& d) { winetest::Click(d.Handle(), IDC_HOTKEY_INSTALL); },
    });
    kit::SetModalScript([&](kit::Dialog& d) { steps.Start(d); });
    hotkeys::HotKeyEditor editor(hotKey, bar, &layouts);
    EXPECT_EQ(editor.Run(), 1);
    EXPECT_EQ(hotKey.text.View(), "Ctrl+Shift+F5");
    EXPECT_EQ(hotKey.modifiers, hotkeys::kCtrl | hotkeys::kShift);
    EXPECT_EQ(hotKey.key, static_cast<std::uint32_t>(VK_F5));
    // The library holds the new key: another process mapping it sees it too.
    EXPECT_EQ(hktest::RunHelper("hotkeys_peer.exe", "peek " + hktest::HandleText(bar)),
              static_cast<DWORD>(VK_F5));
}

// A field holding ten times what Install reads: the display text takes the first 29 characters,
// and the combination pressed is what is armed.
TEST(HotKeyEditor, InstallTakesTwentyNineCharactersOfAFieldTenTimesThat) {
    HotKeySpec hotKey;
    NoLayouts layouts;
    const std::string typed = "Ctrl+Shift+" + std::string(279, 'W');
    Steps steps({
        [&](kit::Dialog&) { hktest::Chord({VK_CONTROL, VK_SHIFT, VK_F5}); },
        [&](kit::Dialog& d) {
            EXPECT_TRUE(InstallEnabled(d));
            d.SetItemText(IDC_HOTKEY_FIELD, typed);
            winetest::Click(d.Handle(), IDC_HOTKEY_INSTALL);
        },
    });
    kit::SetModalScript([&](kit::Dialog& d) { steps.Start(d); });
    hotkeys::HotKeyEditor editor(hotKey, ::GetDesktopWindow(), &layouts);
    EXPECT_EQ(editor.Run(), 1);
    kit::SetModalScript(nullptr);
    EXPECT_EQ(hotKey.text.View(), typed.substr(0, 29));
    EXPECT_EQ(hotKey.modifiers, hotkeys::kCtrl | hotkeys::kShift);
    EXPECT_EQ(hotKey.key, static_cast<std::uint32_t>(VK_F5));
}

// Layouts on which Ctrl+Alt+Q types "@".
class GermanToo : public hotkeys::KeyboardLayouts {
public:
    std::size_t Count() const override { return 2; }
    std::string Name(std::size_t i) const override { return i ? "German (Germany)" : "English (United States)"; }
    bool CtrlAltTypes(std::size_t i, std::uint32_t key) const override { return i == 1 && key == 'Q'; }
};

TEST(HotKeyEditor, AltGrCombinationIsWarnedAboutOnce) {
    winetest::MessageBoxes boxes;
    boxes.Queue(IDNO);  // choose again
    HotKeySpec hotKey;
    GermanToo layouts;
    bool openAfterNo = false;
    Steps steps({
        [&](kit::Dialog&) { hktest::Chord({VK_CONTROL, VK_MENU, 'Q'}); },
        [&](kit::Dialog& d) {
            EXPECT_EQ(Field(d), "Alt+Ctrl+Q");
            winetest::Click(d.Handle(), IDC_HOTKEY_INSTALL);
            openAfterNo = ::IsWindow(d.Handle()) && ::IsWindowVisible(d.Handle());
            EXPECT_EQ(Field(d), "Alt+Ctrl+Q");
            winetest::Click(d.Handle(), IDC_HOTKEY_INSTALL);  // the same again: no second warning
        },
    });
    kit::SetModalScript([&](kit::Dialog& d) { steps.Start(d); });
    hotkeys::HotKeyEditor editor(hotKey, ::GetDesktopWindow(), &layouts);
    EXPECT_EQ(editor.Run(), 1);
    EXPECT_TRUE(openAfterNo);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Warning");
    EXPECT_NE(boxes.Calls()[0].text.find("German (Germany)"), std::string::npos);
    EXPECT_NE(boxes.Calls()[0].text.find("Alt+Ctrl+Q"), std::string::npos);
    EXPECT_EQ(boxes.Calls()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(hotKey.text.View(), "Alt+Ctrl+Q");
    EXPECT_EQ(hotKey.key, static_cast<std::uint32_t>('Q'));
}

TEST(HotKeyEditor, AltGrWarningKeptWithYesInstalls) {
    winetest::MessageBoxes boxes;
    boxes.Queue(IDYES);
    HotKeySpec hotKey;
    GermanToo layouts;
    Steps steps({
        [&](kit::Dialog&) { hktest::Chord({VK_CONTROL, VK_MENU, 'Q'}); },
        [&](kit::Dialog& d) { winetest::Click(d.Handle(), IDC_HOTKEY_INSTALL); },
    });
    kit::SetModalScript([&](kit::Dialog& d) { steps.Start(d); });
    hotkeys::HotKeyEditor editor(hotKey, ::GetDesktopWindow(), &layouts);
    EXPECT_EQ(editor.Run(), 1);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(hotKey.text.View(), "Alt+Ctrl+Q");
}

// The system's layouts for real. Wine offers the US layout only (loading another gives it back),
// which has no AltGr: neither the control character of Ctrl+R nor the plain letter may count.
TEST(HotKeyEditor, SystemLayoutsAreReadAndUsHasNoAltGr) {
    hotkeys::SystemKeyboardLayouts layouts;
    ASSERT_GE(layouts.Count(), 1u);
    for (std::size_t i = 0; i < layouts.Count(); ++i) {
        const std::string name = layouts.Name(i);
        EXPECT_FALSE(name.empty());
        if (name != "English (United States)") continue;
        for (std::uint32_t key : {0x52u, 0x51u, 0x45u, 0x32u, 0x74u /* F5 */, 0xBBu /* = */}) EXPECT_FALSE(layouts.CtrlAltTypes(i, key)) << key;
    }
}

}  // namespace
