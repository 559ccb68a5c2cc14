// KOVKH32.DLL for real: the system-wide hook installed from this process fires in another
// program's process (hotkeys_peer.exe), brings the "bar" forward and swallows the key there.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "hotkeys/HotKeyHook.h"
#include "hotkeys/HotKeySpec.h"
#include "hotkeys_input.h"
#include "keyhook/KeyHookLibrary.h"
#include "kit/Application.h"
#include "support/WineSupport.h"

namespace {

using hotkeys::HotKeySpec;

std::vector<std::string>* g_reports = nullptr;
// The keys that reached the bar stand-in itself, "D52" / "U52" as the peer reports them.
std::vector<std::string>* g_barKeys = nullptr;

LRESULT CALLBACK CollectorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_barKeys && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP ||
                      message == WM_SYSKEYUP)) {
        char text[16];
        std::snprintf(text, sizeof text, "%s%X", message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? "D" : "U",
                      static_cast<unsigned>(wParam));
        g_barKeys->emplace_back(text);
        return 0;
    }
    if (message == WM_COPYDATA && g_reports) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->cbData > 0) g_reports->emplace_back(static_cast<const char*>(data->lpData), data->cbData - 1);
        return TRUE;
    }
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeWindow(const char* title, int x, bool visible) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &CollectorProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "KovHotkeyTestWindow";
        ::RegisterClassA(&wc);
        registered = true;
    }
    return ::CreateWindowExA(0, "KovHotkeyTestWindow", title, WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), x, 40,
                             200, 100, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

// A bar stand-in in this process, and the peer program in front of it.
class HotKeyHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_reports = &reports_;
        g_barKeys = &barKeys_;
        bar_ = MakeWindow("Bar stand-in", 40, true);
        collector_ = MakeWindow("Collector", 600, false);
        ASSERT_TRUE(bar_ && collector_);
        std::string command = "\"" + hktest::BinDir() + "hotkeys_peer.exe\" type " + hktest::HandleText(collector_);
        STARTUPINFOA si{};
        si.cb = sizeof si;
        ASSERT_TRUE(::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &peer_));
        ASSERT_TRUE(winetest::PumpUntil([&] { return (peerWindow_ = ::FindWindowA("KovHotkeyPeer", nullptr)); }));
    }

    void TearDown() override {
        hotkeys::RemoveHotKeyHook();
        if (peerWindow_) ::PostMessageA(peerWindow_, WM_CLOSE, 0, 0);
        if (peer_.hProcess) {
            // Pump meanwhile: the peer may be sending a last report.
            if (!winetest::PumpUntil([&] { return ::WaitForSingleObject(peer_.hProcess, 0) == WAIT_OBJECT_0; }))
                ::TerminateProcess(peer_.hProcess, 1);
            ::CloseHandle(peer_.hThread);
            ::CloseHandle(peer_.hProcess);
        }
        ::DestroyWindow(collector_);
        if (::IsWindow(bar_)) ::DestroyWindow(bar_);
        g_reports = nullptr;
        g_barKeys = nullptr;
    }

    // Puts the peer in front, types the chord there and waits until the system has handled it.
    // `barMayComeForward`: a hook is installed that may take the chord and bring the bar.
    // Either the peer gets the first key's release (let go last), so every key before it was
    // handled; or the hook took the combination in the peer and the bar came to the front, which it
    // does only once the peer has handled every key up to the combination's own. A loaded system
    // can still be settling the focus of the windows made for the test and put the bar in front by
    // itself in mid-chord: the chord's last key then reaches the bar pressed, which neither a hook
    // nor its absence ever does, and the chord is typed again.
    void TypeAtPeer(std::initializer_list<WORD> keys, bool barMayComeForward = true) {
        char first[8], lastDown[8];
        std::snprintf(first, sizeof first, "U%X", static_cast<unsigned>(*keys.begin()));
        std::snprintf(lastDown, sizeof lastDown, "D%X", static_cast<unsigned>(*(keys.end() - 1)));
        for (int attempt = 0; attempt < 3; ++attempt) {
            ::SetForegroundWindow(peerWindow_);
            // In front for the system and with the keyboard focus in its own thread, so no late
            // activation sends the keys elsewhere.
            ASSERT_TRUE(winetest::PumpUntil([&] {
                GUITHREADINFO front{};
                front.cbSize = sizeof front;
                return ::GetForegroundWindow() == peerWindow_ && ::GetGUIThreadInfo(0, &front) &&
                       front.hwndFocus == peerWindow_;
            }));
            reports_.clear();
            barKeys_.clear();
            hktest::Chord(keys);
            const bool handled = winetest::PumpUntil([&] {
                return PeerGot(first) || BarGot(lastDown) || (barMayComeForward && ::GetForegroundWindow() == bar_);
            });
            // Every key is in the system's queue by now: what is bound for the bar arrives here.
            kit::PumpWaitingMessages();
            if (handled && !BarGot(lastDown)) return;
            // Otherwise the focus moved in mid-chord on a loaded system: the keys after the move went to
            // a window neither side watches, or the last one reached the bar pressed. Typed again.
            std::printf("chord typed again: peer saw \"%s\"%s\n", Reports().c_str(),
                        handled ? ", the bar its last key" : ", the bar nothing");
        }
        ADD_FAILURE() << "the chord never reached the peer whole: " << Reports();
    }

    bool BarGot(const std::string& key) const {
        for (const auto& k : barKeys_) if (k == key) return true;
        return false;
    }
    bool PeerGot(const std::string& report) const {
        for (const auto& r : reports_) if (r == report) return true;
        return false;
    }
    std::string Reports() const {
        std::string all;
        for (const auto& r : reports_) all += r + " ";
        return all;
    }
    bool PeerHasLibrary() const { return ::SendMessageA(peerWindow_, WM_APP, 0, 0) != 0; }

    HWND bar_ = nullptr;
    HWND collector_ = nullptr;
    HWND peerWindow_ = nullptr;
    PROCESS_INFORMATION peer_{};
    std::vector<std::string> reports_;
    std::vector<std::string> barKeys_;
};

TEST_F(HotKeyHookTest, HotKeyInAnotherProgramBringsTheBarAndIsSwallowedThere) {
    EXPECT_FALSE(PeerHasLibrary());
    HotKeySpec hotKey;  // Alt+Ctrl+R
    hotkeys::InstallHotKeyHook(bar_, hotKey);

    TypeAtPeer({VK_CONTROL, 'R'});
    EXPECT_TRUE(PeerGot("D52")) << Reports();   // Ctrl+R alone reaches the program
    EXPECT_TRUE(PeerGot("C12")) << Reports();   // as the character Ctrl+R types
    EXPECT_EQ(::GetForegroundWindow(), peerWindow_);
    // The system mapped the library into the peer to run the hook there.
    EXPECT_TRUE(PeerHasLibrary());

    TypeAtPeer({VK_MENU, VK_CONTROL, 'R'});
    EXPECT_EQ(::GetForegroundWindow(), bar_);
    EXPECT_TRUE(PeerGot("D11")) << Reports();   // the modifiers themselves pass
    EXPECT_FALSE(PeerGot("D52")) << Reports();  // the R press was taken in the peer's process
    EXPECT_FALSE(PeerGot("U52")) << Reports();
    EXPECT_FALSE(PeerGot("C72") || PeerGot("C52") || PeerGot("C12")) << Reports();

    // Extra modifiers held do not stop the match.
    TypeAtPeer({VK_MENU, VK_CONTROL, VK_SHIFT, 'R'});
    EXPECT_EQ(::GetForegroundWindow(), bar_);
    EXPECT_FALSE(PeerGot("D52")) << Reports();
}

TEST_F(HotKeyHookTest, SecondInitSwitchesTheCombinationWhileHooked) {
    HotKeySpec hotKey;
    hotkeys::InstallHotKeyHook(bar_, hotKey);
    hotKey.modifiers = hotkeys::kCtrl | hotkeys::kShift;
    hotKey.key = VK_F5;
    hotkeys::RearmHotKeyHook(bar_, hotKey);

    TypeAtPeer({VK_MENU, VK_CONTROL, 'R'});
    EXPECT_TRUE(PeerGot("D52")) << Reports();  // the old combination no longer matches
    EXPECT_EQ(::GetForegroundWindow(), peerWindow_);

    TypeAtPeer({VK_CONTROL, VK_F5});
    EXPECT_TRUE(PeerGot("D74")) << Reports();  // Shift is part of the set
    EXPECT_EQ(::GetForegroundWindow(), peerWindow_);

    TypeAtPeer({VK_CONTROL, VK_SHIFT, VK_F5});
    EXPECT_FALSE(PeerGot("D74")) << Reports();
    EXPECT_EQ(::GetForegroundWindow(), bar_);
}

TEST_F(HotKeyHookTest, AfterTheBarIsGoneTheHotKeyPassesThrough) {
    HotKeySpec hotKey;
    hotkeys::InstallHotKeyHook(bar_, hotKey);
    ::DestroyWindow(bar_);
    TypeAtPeer({VK_MENU, VK_CONTROL, 'R'}, false);
    EXPECT_TRUE(PeerGot("D52")) << Reports();
    EXPECT_EQ(::GetForegroundWindow(), peerWindow_);
}

TEST_F(HotKeyHookTest, FreeHookTwiceReturnsZeroTheSecondTime) {
    HotKeySpec hotKey;
    hotkeys::InstallHotKeyHook(bar_, hotKey);
    EXPECT_NE(hotkeys::RemoveHotKeyHook(), 0);
    EXPECT_EQ(hotkeys::RemoveHotKeyHook(), 0);
    TypeAtPeer({VK_MENU, VK_CONTROL, 'R'}, false);
    EXPECT_TRUE(PeerGot("D52")) << Reports();  // no hook, no hot key
}

// A hook the system still runs after the bar freed the library's hook (here: a first hook, left
// installed when a second took its place and was freed; under Wine also what a killed bar leaves
// behind) takes nothing: the combination reaches the program.
TEST_F(HotKeyHookTest, AHookLeftBehindTakesNothing) {
    HotKeySpec hotKey;
    ::InitDLL(bar_, &hotKey, 0, 0);
    const auto leftBehind = reinterpret_cast<HHOOK>(::SetKeyHook("KeyFilter", WH_KEYBOARD));
    ASSERT_NE(leftBehind, nullptr);
    ASSERT_NE(::SetKeyHook("KeyFilter", WH_KEYBOARD), 0u);
    ASSERT_TRUE(::FreeHook("KeyFilter", WH_KEYBOARD));
    TypeAtPeer({VK_MENU, VK_CONTROL, 'R'}, false);
    EXPECT_TRUE(PeerGot("D52")) << Reports();
    EXPECT_EQ(::GetForegroundWindow(), peerWindow_);
    ::UnhookWindowsHookEx(leftBehind);
}

// The section that holds the combination is one copy for every process mapping the library.
TEST(HotKeyLibrary, SharedStateIsSeenByAnotherProcess) {
    HotKeySpec hotKey;
    hotKey.modifiers = hotkeys::kCtrl;
    hotKey.key = VK_F7;
    HWND target = ::GetDesktopWindow();
    EXPECT_EQ(::InitDLL(target, &hotKey, 1, 2), static_cast<DWORD>(VK_F7));
    EXPECT_EQ(hktest::RunHelper("hotkeys_peer.exe", "peek " + hktest::HandleText(target)),
              static_cast<DWORD>(VK_F7));
    hotKey.key = 'Q';
    ::InitDLL(target, &hotKey, 0, 0);
    EXPECT_EQ(hktest::RunHelper("hotkeys_peer.exe", "peek " + hktest::HandleText(target)), static_cast<DWORD>('Q'));
}

// A hook the system refuses: the library says so itself, with its own box, and keeps no handle.
TEST(HotKeyLibrary, RefusedHookIsReportedAndLeavesNothingToFree) {
    std::string text, caption;
    std::thread answer([&] {
        for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < winetest::kWaitMs;) {
            HWND box = ::FindWindowA("#32770", "KovDOK");
            if (box) {
                char buffer[256] = {};
                ::GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
                text = buffer;
                caption = "KovDOK";
                ::PostMessageA(box, WM_COMMAND, IDOK, 0);
                return;
            }
            ::Sleep(25);
        }
    });
    const UINT_PTR result = ::SetKeyHook("KeyFilter", 99);  // no such hook type
    answer.join();
    EXPECT_EQ(result, static_cast<UINT_PTR>(IDOK));
    EXPECT_EQ(text, "Hook Failed! - No HotKey Functions Will Be Available");
    EXPECT_EQ(caption, "KovDOK");
    EXPECT_EQ(::FreeHook("KeyFilter", 2), 0);
}

}  // namespace
