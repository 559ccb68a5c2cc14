#include "items/AppKeyHook.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "layout/BarFrame.h"
#include "shell/BarView.h"
#include "items/AppKeyRules.h"
#include "items/ItemButton.h"
#include "items/ItemList.h"
#include "items/Launcher.h"
#include "kit/Application.h"
#include "kit/Hook.h"
#include "kit/MessageBox.h"
#include "kit/Window.h"
#include "resource.h"

namespace items {
namespace {

kit::Hook hook;

constexpr UINT kCarryMessage = WM_APP + 1;  // wParam: the action, lParam: the item key's button
constexpr const char* kActionsClass = "KovAppKeyActions";

// What the keys act on, handed in at the install.
struct KeyTargets {
    shell::BarView& bar;
    const app::Settings& settings;
    ItemList& items;
};

// The actions run after the hook has returned: a menu, box or dialog opened inside the hook would
// see the very key that opened it again, as the system removes it from the queue only afterwards.
class DeferredActions : public kit::Window {
public:
    DeferredActions(const KeyTargets& targets, TaskListKey taskList)
        : targets_(targets), taskList_(std::move(taskList)) {}
    bool Create() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &kit::Window::StaticProc;
        wc.hInstance = kit::Instance();
        wc.lpszClassName = kActionsClass;
        ::RegisterClassA(&wc);  // may be there from an earlier install in this process
        return CreateEx(0, kActionsClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
    }
    void Post(AppKeyAction action, HWND button) {
        ::PostMessageA(hwnd_, kCarryMessage, static_cast<WPARAM>(action), reinterpret_cast<LPARAM>(button));
    }
    const TaskListKey& TaskList() const { return taskList_; }
    const KeyTargets& Targets() const { return targets_; }

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    KeyTargets targets_;
    TaskListKey taskList_;
};

std::unique_ptr<DeferredActions> deferred;

bool Reachable(const KeyTargets& targets, const ItemButton& button) {
    const app::BarItem& item = button.Item();
    if (item.IsGroup() && targets.settings.hideGroups) return false;
    return item.owningGroup == targets.items.CurrentGroup() || item.showInAllGroups;
}

void SelectStep(const KeyTargets& targets, bool forward) {
    targets.items.MakePageWindows();  // the mark shows on a window; a launch or delete may follow
    const auto& list = targets.items.Items();
    if (list.empty()) return;
    ItemButton* current = targets.items.CurrentItem();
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
    for (std::size_t i = 0; i < list.size(); ++i) reachable[i] = Reachable(targets, *list[i]);
    const std::optional<std::size_t> next = StepReachable(reachable, at, forward);
    if (!next) return;  // nothing in this group can take the mark
    if (current) current->SetCurrent(false);
    list[*next]->MakeCurrent();
}

ItemButton* ButtonForKey(const KeyTargets& targets, unsigned key) {
    for (const auto& button : targets.items.Items())
        if (ItemKeyMatches(static_cast<unsigned char>(button->Item().key & 0xFF), key)) return button.get();
    return nullptr;
}

// The button of a window that may have gone since the key was pressed.
ItemButton* ButtonOf(const KeyTargets& targets, HWND hwnd) {
    for (const auto& button : targets.items.Items())
        if (button->Handle() == hwnd) return button.get();
    return nullptr;
}

void Command(HWND bar, UINT id) { ::SendMessageA(bar, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

void Carry(const KeyTargets& targets, AppKeyAction action, HWND keyButton) {
    shell::BarView& bar = targets.bar;
    const HWND barWindow = bar.Handle();
    ItemButton* current = targets.items.CurrentItem();
    switch (action) {
    case AppKeyAction::PassOn:
    case AppKeyAction::ReturnZero:
    case AppKeyAction::Nothing: return;
    case AppKeyAction::BarSystemMenu: {
        POINT at{-1, ::GetSystemMetrics(SM_CYCAPTION) / 2 - 1};
        ::ClientToScreen(barWindow, &at);
        bar.ShowSystemMenu(at);
        return;
    }
    case AppKeyAction::ItemMenu:
        if (current) current->ShowContextMenu(0, POINT{0, 0});
        return;
    case AppKeyAction::MoveBar: ::SendMessageA(barWindow, WM_SYSCOMMAND, SC_MOVE, 0); return;
    case AppKeyAction::TaskList:
        if (deferred && deferred->TaskList().open) deferred->TaskList().open();
        return;
    case AppKeyAction::MinimizeRestore: bar.ToggleCustomMinimize(); return;
    case AppKeyAction::Properties:
        if (current) current->OpenProperties();
        return;
    case AppKeyAction::Launch:
        if (current) LaunchItem(*current, 0);
        return;
    case AppKeyAction::NewNote:
        if (ItemButton* notes = targets.items.Tool(app::ToolId::Note)) LaunchWithParameters(*notes, std::nullopt);
        return;
    case AppKeyAction::TagAlong: ::SendMessageA(barWindow, WM_SYSCOMMAND, 291, 0); return;
    case AppKeyAction::MoveTo: Command(barWindow, IDM_BAR_MOVE_ITEM); return;
    case AppKeyAction::NoItemSelected:
        kit::ShowMessage(nullptr, "You must select an item first.", "KovDOK", MB_OK);
        return;
    case AppKeyAction::GoTo: Command(barWindow, IDM_BAR_GOTO_GROUP); return;
    case AppKeyAction::Find: Command(barWindow, IDM_BAR_FIND); return;
    case AppKeyAction::Preferences: Command(barWindow, IDM_BAR_PREFERENCES); return;
    case AppKeyAction::NewGroup: Command(barWindow, IDM_BAR_NEW_GROUP); return;
    case AppKeyAction::NewItem: Command(barWindow, IDM_BAR_NEW_ITEM); return;
    case AppKeyAction::UpOneGroup: {
        ItemList& list = targets.items;
        list.SelectGroup(layout::GroupAbove(list.CurrentGroup(), list.Items(),
                                            [](const auto& b) -> const app::BarItem& { return b->Item(); }));
        return;
    }
    case AppKeyAction::NextItem: SelectStep(targets, true); return;
    case AppKeyAction::PreviousItem: SelectStep(targets, false); return;
    case AppKeyAction::ItemKey:
        if (ItemButton* button = ButtonOf(targets, keyButton)) LaunchItem(*button, 0);
        return;
    }
}

bool DeferredActions::Route(const kit::Msg& m, LRESULT& result) {
    if (m.message != kCarryMessage) return kit::Window::Route(m, result);
    // A copy: the hook and this window may be removed while an action's dialog runs.
    const KeyTargets targets = targets_;
    Carry(targets, static_cast<AppKeyAction>(m.wParam), reinterpret_cast<HWND>(m.lParam));
    result = 0;
    return true;
}

std::optional<LRESULT> OnAppKey(int code, WPARAM key, LPARAM data) {
    if (!deferred) return std::nullopt;
    const KeyTargets& targets = deferred->Targets();
    AppKeyState state;
    state.interfaceOn = targets.bar.KeyboardInterface();
    state.halfCaption = targets.bar.HalfCaption();
    state.hasCurrentItem = targets.items.CurrentItem() != nullptr;
    state.memoryTool = deferred->TaskList().present && deferred->TaskList().present();
    state.notesTool = targets.items.Tool(app::ToolId::Note) != nullptr;
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const AppKeyAction action =
        DecideAppKey(code, static_cast<unsigned>(key), static_cast<std::uint32_t>(data), ctrl, state);
    if (action == AppKeyAction::ReturnZero) return 0;
    if (action == AppKeyAction::ItemKey) {
        // Passed on when no item has the key. The action finds the button again by its window,
        // which it may still have to get (one that cannot be made leaves the list).
        ItemButton* button = ButtonForKey(targets, static_cast<unsigned>(key));
        if (button && !button->Handle()) {
            targets.items.FinishDeferredWindows();
            button = ButtonForKey(targets, static_cast<unsigned>(key));
        }
        if (button && button->Handle()) {
            deferred->Post(action, button->Handle());
            return 1;
        }
    } else if (action != AppKeyAction::PassOn) {
        // Steps of the current item are no dialogs: they run at once, so quick presses add up.
        if (action == AppKeyAction::NextItem || action == AppKeyAction::PreviousItem)
            Carry(targets, action, nullptr);
        else
            deferred->Post(action, nullptr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace

void InstallAppKeyHook(shell::BarView& bar, const app::Settings& settings, ItemList& items, TaskListKey taskList) {
    if (hook.Installed()) return;
    deferred = std::make_unique<DeferredActions>(KeyTargets{bar, settings, items}, std::move(taskList));
    if (!deferred->Create()) deferred.reset();
    if (!deferred || !hook.Install(WH_KEYBOARD, &OnAppKey)) {
        deferred.reset();
        kit::ShowMessage(nullptr, "App Hook Failed! - No AppKey Functions Will Be Available", "KovDOK", MB_OK);
    }
}

void RemoveAppKeyHook() {
    hook.Remove();
    deferred.reset();
}

bool AppKeyHookInstalled() { return hook.Installed(); }

}  // namespace items
