#include "items/AppKeyHook.h"

#include <optional>
#include <vector>

#include "app/BarApp.h"
#include "bar/BarFrame.h"
#include "bar/BarWindow.h"
#include "items/AppKeyRules.h"
#include "items/ItemButton.h"
#include "items/Launcher.h"
#include "kit/MessageBox.h"
#include "resource.h"

namespace items {
namespace {

HHOOK hook = nullptr;

// The keyboard interface is off while a popup of the bar has the keys.
class InterfaceOff {
public:
    explicit InterfaceOff(BarWindow& bar) : bar_(bar) { bar_.SetKeyboardInterface(false); }
    ~InterfaceOff() { bar_.SetKeyboardInterface(true); }

private:
    BarWindow& bar_;
};

bool Reachable(const BarApp& app, const ItemButton& button) {
    const BarItem& item = button.Item();
    if (item.IsGroup() && app.GetSettings().hideGroups) return false;
    return item.owningGroup == app.CurrentGroup() || item.showInAllGroups;
}

void SelectStep(BarApp& app, bool forward) {
    const auto& list = app.Items();
    if (list.empty()) return;
    ItemButton* current = app.CurrentItem();
    std::optional<std::size_t> at;
    if (current) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == current) at = i;
        if (!at) {  // gone from the list: only its mark comes back
            current->SetCurrent(true);
            return;
        }
    }
    std::vector<bool> reachable(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) reachable[i] = Reachable(app, *list[i]);
    const std::optional<std::size_t> next = StepReachable(reachable, at, forward);
    if (!next) return;  // nothing in this group can take the mark
    if (current) current->SetCurrent(false);
    list[*next]->MakeCurrent();
}

bool StartByItemKey(BarApp& app, unsigned key) {
    for (const auto& button : app.Items()) {
        if (!ItemKeyMatches(static_cast<unsigned char>(button->Item().key & 0xFF), key)) continue;
        LaunchItem(*button, 0);
        return true;
    }
    return false;
}

void Command(HWND bar, UINT id) { ::SendMessageA(bar, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

// Carries the action out; false when the key goes on to the next hook.
bool Carry(AppKeyAction action, unsigned key) {
    BarApp& app = BarApp::Get();
    BarWindow* bar = app.Bar();
    if (!bar) return false;
    const HWND barWindow = bar->Handle();
    ItemButton* current = app.CurrentItem();
    switch (action) {
    case AppKeyAction::PassOn:
    case AppKeyAction::ReturnZero: return false;
    case AppKeyAction::Nothing: return true;
    case AppKeyAction::BarSystemMenu: {
        POINT at{-1, ::GetSystemMetrics(SM_CYCAPTION) / 2 - 1};
        ::ClientToScreen(barWindow, &at);
        InterfaceOff off(*bar);
        ::TrackPopupMenu(bar->SystemMenu(), 0, at.x, at.y, 0, barWindow, nullptr);
        return true;
    }
    case AppKeyAction::ItemMenu:
        if (current) current->ShowContextMenu(0, POINT{0, 0});
        return true;
    case AppKeyAction::MoveBar: ::SendMessageA(barWindow, WM_SYSCOMMAND, SC_MOVE, 0); return true;
    case AppKeyAction::TaskList: return true;  // WIRE-TASKLIST
    case AppKeyAction::MinimizeRestore: bar->ToggleCustomMinimize(); return true;
    case AppKeyAction::Properties:
        if (current) current->OpenProperties();
        return true;
    case AppKeyAction::Launch:
        if (current) LaunchItem(*current, 0);
        return true;
    case AppKeyAction::NewNote:
        if (ItemButton* notes = app.Tool(ToolId::Note)) LaunchWithParameters(*notes, std::nullopt);
        return true;
    case AppKeyAction::TagAlong: ::SendMessageA(barWindow, WM_SYSCOMMAND, 291, 0); return true;
    case AppKeyAction::MoveTo: Command(barWindow, IDM_BAR_MOVE_ITEM); return true;
    case AppKeyAction::NoItemSelected:
        kit::ShowMessage(nullptr, "You must select an item first.", "KovDOK", MB_OK);
        return true;
    case AppKeyAction::GoTo: Command(barWindow, IDM_BAR_GOTO_GROUP); return true;
    case AppKeyAction::Preferences: Command(barWindow, IDM_BAR_PREFERENCES); return true;
    case AppKeyAction::NewGroup: Command(barWindow, IDM_BAR_NEW_GROUP); return true;
    case AppKeyAction::NewItem: Command(barWindow, IDM_BAR_NEW_ITEM); return true;
    case AppKeyAction::UpOneGroup:
        app.SelectGroup(bar::GroupAbove(app.CurrentGroup(), app.Items(),
                                        [](const auto& b) -> const BarItem& { return b->Item(); }));
        return true;
    case AppKeyAction::NextItem: SelectStep(app, true); return true;
    case AppKeyAction::PreviousItem: SelectStep(app, false); return true;
    case AppKeyAction::ItemKey: return StartByItemKey(app, key);
    }
    return false;
}

LRESULT CALLBACK AppKeyProc(int code, WPARAM key, LPARAM data) {
    try {
        if (code >= 0 && BarApp::Get().Bar()) {
            BarApp& app = BarApp::Get();
            AppKeyState state;
            state.interfaceOn = app.Bar()->KeyboardInterface();
            state.halfCaption = app.Bar()->HalfCaption();
            state.hasCurrentItem = app.CurrentItem() != nullptr;
            state.memoryTool = false;  // WIRE-TASKLIST
            state.notesTool = app.Tool(ToolId::Note) != nullptr;
            const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
            const AppKeyAction action =
                DecideAppKey(code, static_cast<unsigned>(key), static_cast<std::uint32_t>(data), ctrl, state);
            if (action == AppKeyAction::ReturnZero) return 0;
            if (action != AppKeyAction::PassOn && Carry(action, static_cast<unsigned>(key))) return 1;
        }
    } catch (...) {
        // No exception may cross back into the system's hook chain.
    }
    return ::CallNextHookEx(hook, code, key, data);
}

}  // namespace

void InstallAppKeyHook() {
    if (hook) return;
    hook = ::SetWindowsHookExA(WH_KEYBOARD, &AppKeyProc, nullptr, ::GetCurrentThreadId());
    if (!hook)
        kit::ShowMessage(nullptr, "App Hook Failed! - No AppKey Functions Will Be Available", "KovDOK", MB_OK);
}

void RemoveAppKeyHook() {
    if (!hook) return;
    ::UnhookWindowsHookEx(hook);
    hook = nullptr;
}

bool AppKeyHookInstalled() { return hook != nullptr; }

}  // namespace items
