// The toolkit's window base: message tables, the object link and the callback wall.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "kit/FrameWindow.h"
#include "kit/TimerWindow.h"
#include "support/WineSupport.h"

namespace {

// Checks the toolkit's windows by opening real ones and sending them messages. A Probe passes each
// message to its static table first and to its base class after that, and its handlers log what
// they got in `seen`, which the tests compare with what they expect. SendMessage runs the handler
// before it returns, so results can be checked at once; posted messages and timer ticks need a
// pump. Later tests follow the link between object and window through destruction, exceptions, a
// refused takeover and a timer's restart.
constexpr UINT kPing = WM_APP + 1;
// Has no entry in Probe's table, so it must fall through to the default procedure.
constexpr UINT kUnhandled = WM_APP + 2;
constexpr UINT kThrow = WM_APP + 3;

class Probe : public kit::FrameWindow {
public:
    std::vector<std::string> seen;
    int gone = 0;
    std::vector<std::string>* outside = nullptr;  // outlives the object

    bool Open() {
        // One test opens two probes in the same process, so asking for the same class again must
        // also give a usable name.
        const std::string cls = kit::RegisterWindowClass({"KitProbe", CS_DBLCLKS, nullptr, nullptr, nullptr});
        return !cls.empty() && Create(cls, "probe", WS_OVERLAPPED, {0, 0, 100, 100});
    }

private:
    void OnPing() { seen.push_back("ping"); }
    void OnOpen() { seen.push_back("open"); }
    void OnRange(UINT id) { seen.push_back("range " + std::to_string(id)); }
    void OnLeftDown(POINT at, UINT keys) {
        seen.push_back("left " + std::to_string(at.x) + "," + std::to_string(at.y) +
                       ((keys & MK_CONTROL) ? " ctrl" : ""));
    }
    void OnDestroy() {
        seen.push_back("destroy");
        // `seen` goes with the object; this second log can still be read after the probe is
        // deleted.
        if (outside) outside->push_back("destroy");
    }
    void OnThrow() { throw std::runtime_error("handler failed"); }
    void OnFieldChanged() { seen.push_back("field changed"); }
    void OnFieldUpdated() { seen.push_back("field updated"); }
    void OnOptionClicked(UINT id) { seen.push_back("option " + std::to_string(id)); }
    // The answer 7 differs from the default 0, so a test can tell that the handler's result came
    // back through SendMessage.
    LRESULT OnListClick(NMHDR& header) {
        seen.push_back("list click from " + std::to_string(header.idFrom));
        return 7;
    }
    void OnWindowGone() override { ++gone; }

    // The base is asked only when no table entry takes the message; `r` carries the answer of
    // whichever handled it.
    bool Route(const kit::Msg& m, LRESULT& r) override {
        return table_.Dispatch(*this, m, r) || kit::FrameWindow::Route(m, r);
    }
    static const kit::MessageTable<Probe> table_;
};

// Field 300 has two entries told apart only by notification code. The ranges include their ends:
// 310 and 319 are taken, 320 is not.
const kit::MessageTable<Probe> Probe::table_ = {
    kit::OnSignal<&Probe::OnPing>(kPing),
    kit::OnCommand<&Probe::OnOpen>(100),
    kit::OnCommandRange<&Probe::OnRange>(200, 210),
    kit::OnMouse<&Probe::OnLeftDown>(WM_LBUTTONDOWN),
    kit::OnSignal<&Probe::OnDestroy>(WM_DESTROY),
    kit::OnSignal<&Probe::OnThrow>(kThrow),
    kit::OnControl<&Probe::OnFieldChanged>(300, EN_CHANGE),
    kit::OnControl<&Probe::OnFieldUpdated>(300, EN_UPDATE),
    kit::OnControlRange<&Probe::OnOptionClicked>(310, 319, BN_CLICKED),
    kit::OnNotify<&Probe::OnListClick>(400, NM_CLICK),
};

TEST(KitWindow, TableRoutesMessagesAndCommandsToTheirHandlers) {
    Probe probe;
    ASSERT_TRUE(probe.Open());
    HWND hwnd = probe.Handle();
    ::SendMessageA(hwnd, kPing, 0, 0);
    ::SendMessageA(hwnd, WM_COMMAND, 100, 0);
    ::SendMessageA(hwnd, WM_COMMAND, 205, 0);
    ::SendMessageA(hwnd, WM_COMMAND, 211, 0);  // outside every entry: nobody's
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(7, 9));
    // Comparing the whole list also catches an extra call or a wrong order; command 211 must leave
    // no line in it.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"ping", "open", "range 205", "left 7,9 ctrl"}));
}

// A control's notifications reach the entry of their code only; the others pass by.
TEST(KitWindow, NotificationsReachTheEntryOfTheirControlAndCode) {
    Probe probe;
    ASSERT_TRUE(probe.Open());
    struct Command {
        WORD id, code;
        std::vector<std::string> seen;
    };
    // An empty list means that no handler may run: a right id with another code (300, 315), or an
    // id just outside an entry (301, 320).
    const Command commands[] = {
        {300, EN_CHANGE, {"field changed"}}, {300, EN_UPDATE, {"field updated"}}, {300, EN_SETFOCUS, {}},
        {301, EN_CHANGE, {}},                {310, BN_CLICKED, {"option 310"}},   {319, BN_CLICKED, {"option 319"}},
        {315, BN_DOUBLECLICKED, {}},         {320, BN_CLICKED, {}},
    };
    for (const Command& c : commands) {
        // Each case is compared with its own calls only.
        probe.seen.clear();
        ::SendMessageA(probe.Handle(), WM_COMMAND, MAKEWPARAM(c.id, c.code), 0);
        EXPECT_EQ(probe.seen, c.seen) << c.id << " code " << c.code;
    }

    struct Notification {
        UINT_PTR id;
        UINT code;
        LRESULT answer;
        std::vector<std::string> seen;
    };
    const Notification notifications[] = {
        {400, static_cast<UINT>(NM_CLICK), 7, {"list click from 400"}},
        {400, static_cast<UINT>(NM_DBLCLK), 0, {}},
        {401, static_cast<UINT>(NM_CLICK), 0, {}},
    };
    for (const Notification& n : notifications) {
        probe.seen.clear();
        // The header may live on the stack because SendMessage returns only after the handler has
        // read it.
        NMHDR header{probe.Handle(), n.id, n.code};
        EXPECT_EQ(::SendMessageA(probe.Handle(), WM_NOTIFY, n.id, reinterpret_cast<LPARAM>(&header)), n.answer)
            << n.id << " code " << n.code;
        EXPECT_EQ(probe.seen, n.seen) << n.id << " code " << n.code;
    }
}

TEST(KitWindow, UnhandledMessagesGetTheDefaultProcedure) {
    Probe probe;
    ASSERT_TRUE(probe.Open());
    probe.SetText("changed by default handling");
    EXPECT_EQ(probe.Text(), "changed by default handling");
    // The point lies far outside the window, so the default hit test finds nothing there.
    EXPECT_EQ(::SendMessageA(probe.Handle(), WM_NCHITTEST, 0, MAKELPARAM(-5000, -5000)), HTNOWHERE);
    EXPECT_EQ(::SendMessageA(probe.Handle(), kUnhandled, 1, 2), 0);
    EXPECT_TRUE(probe.seen.empty());
}

TEST(KitWindow, ObjectIsNotCalledAfterItsWindowIsGone) {
    Probe probe;
    ASSERT_TRUE(probe.Open());
    // Copied now, because the object's own handle is null once the window is destroyed.
    HWND hwnd = probe.Handle();
    ::DestroyWindow(hwnd);
    EXPECT_EQ(probe.gone, 1);
    EXPECT_EQ(probe.Handle(), nullptr);
    EXPECT_EQ(kit::Window::FromHandle(hwnd), nullptr);
    // Destroying the window logged "destroy"; without this the final check for an empty list would
    // fail.
    probe.seen.clear();
    ::SendMessageA(hwnd, kPing, 0, 0);  // a stale handle, as timers and drops deliver
    ::PostMessageA(hwnd, kPing, 0, 0);
    winetest::PumpFor(20);
    EXPECT_TRUE(probe.seen.empty());
}

TEST(KitWindow, DeletingTheObjectUnlinksItBeforeTheWindowGoes) {
    auto probe = std::make_unique<Probe>();
    ASSERT_TRUE(probe->Open());
    HWND hwnd = probe->Handle();
    std::vector<std::string> log;
    probe->outside = &log;
    probe.reset();  // WM_DESTROY must not reach a half-destroyed object
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_TRUE(log.empty());

    Probe alive;  // while the object lives, the same message does reach it
    ASSERT_TRUE(alive.Open());
    alive.outside = &log;
    ::DestroyWindow(alive.Handle());
    EXPECT_EQ(log, std::vector<std::string>{"destroy"});
}

TEST(KitWindow, ExceptionsStopAtTheCallbackBoundary) {
    // Must exist before the throw, so that the box reporting the failure is recorded.
    winetest::MessageBoxes boxes;
    Probe probe;
    ASSERT_TRUE(probe.Open());
    EXPECT_NO_THROW(::SendMessageA(probe.Handle(), kThrow, 0, 0));
    // Stops the test here if no box came up, as the next lines read the first one.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "handler failed");
    EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Error");
    ::SendMessageA(probe.Handle(), kPing, 0, 0);  // still alive and routing
    EXPECT_EQ(probe.seen.back(), "ping");
}

TEST(KitWindow, GuardedStopsEveryKindOfFailureAndSaysWhatFailed) {
    struct Case {
        const char* name;
        void (*body)();
        bool completes;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"completes", [] {}, true, {}},
        {"standard exception", [] { throw std::runtime_error("tick failed"); }, false, {"tick failed"}},
        {"anything else", [] { throw 42; }, false, {"Unexpected failure"}},
    };
    for (const Case& c : cases) {
        winetest::MessageBoxes boxes;
        // Set only after the body returns, so a throw leaves it false; it must agree with what
        // Guarded returns.
        bool finished = false;
        EXPECT_EQ(kit::Guarded([&] {
                      c.body();
                      finished = true;
                  }),
                  c.completes)
            << c.name;
        EXPECT_EQ(finished, c.completes) << c.name;
        EXPECT_EQ(boxes.Texts(), c.shown) << c.name;
    }
}

// Takes over a window it did not create.
class Taker : public kit::Window {
public:
    bool Take(HWND hwnd) { return Subclass(hwnd); }
};

TEST(KitWindow, AWindowThatCannotBeTakenOverIsNotLeftAttached) {
    // The desktop belongs to another process: its procedure cannot be replaced from here.
    // Left attached, the object would destroy the window with itself.
    Taker taker;
    EXPECT_FALSE(taker.Take(::GetDesktopWindow()));
    EXPECT_EQ(taker.Handle(), nullptr);
}

// The ticks come to the function through the timer's own window until it stops; the window goes
// with the stop and with the object, and a stopped timer starts again.
TEST(KitTimerWindow, TicksUntilStoppedAndGoesWithItsWindow) {
    // Both outlive the inner block, so the window can be checked after the timer object is gone.
    int ticks = 0;
    HWND window = nullptr;
    {
        kit::TimerWindow timer([&] { ++ticks; });
        ASSERT_TRUE(timer.Start(10));
        window = timer.Handle();
        // Waits for a count rather than a fixed time, so a slow machine does not fail the test.
        EXPECT_TRUE(winetest::PumpUntil([&] { return ticks >= 3; }));

        timer.Stop();
        EXPECT_FALSE(timer.Running());
        EXPECT_FALSE(::IsWindow(window));
        // 100 ms would hold about ten ticks of 10 ms, so a timer still running would change the
        // count.
        const int stoppedAt = ticks;
        winetest::PumpFor(100);
        EXPECT_EQ(ticks, stoppedAt);

        ASSERT_TRUE(timer.Start(10));
        // Stop destroyed the first window, so the handle is read anew.
        window = timer.Handle();
        EXPECT_TRUE(winetest::PumpUntil([&] { return ticks >= stoppedAt + 2; }));
    }
    // The timer was still running when the block ended, so here its destructor had to remove the
    // window.
    EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
