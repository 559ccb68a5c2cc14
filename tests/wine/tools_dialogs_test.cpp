// The system dialogs with their real controls: the run box and its history, the log-off /
// shut-down box with the session calls replaced (no test may end the session), the system
// information box and the ASCII chart with the clipboard and the font choice.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <utility>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "kit/Dialog.h"
#include "kit/Handles.h"
#include "kit/MessageBox.h"
#include "kit/Window.h"
#include "resource.h"
#include "support/LaunchRecord.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/AsciiChart.h"
#include "tools/ExitDialog.h"
#include "tools/NtInfoDialog.h"
#include "tools/RunDialog.h"
#include "tools/SystemInfoText.h"

namespace {

using Lines = std::vector<std::string>;

// Each text is fetched into a buffer sized from CB_GETLBTEXTLEN plus one for the terminator, then
// cut at that terminator through c_str, so the lines compare equal to plain literals. An empty
// combo gives an empty list. Both the run box's history and the file types of the browse box are
// read with it.
Lines ComboList(HWND combo) {
    Lines lines;
    const LRESULT count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string text(static_cast<size_t>(::SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        lines.emplace_back(text.c_str());
    }
    return lines;
}

// Runs the run box with `history`, types `typed` and presses `button`.
struct RunOutcome {
    Lines shown;
    std::string command;
    INT_PTR result = 0;
};
// The script runs while DoModal has the box open, so the list is captured before the typed text
// goes in. The command is read from the dialog object after the modal loop has ended. The history
// is the caller's own list, which the box changes and the tests compare afterwards.
RunOutcome RunBox(Lines& history, const std::string& typed, int button) {
    RunOutcome out;
    kit::SetModalScript([&](kit::Dialog& d) {
        out.shown = ComboList(d.Item(IDC_RUN_COMMAND));
        // The field starts empty even when there is a history to offer.
        EXPECT_EQ(d.ItemText(IDC_RUN_COMMAND), "");
        d.SetItemText(IDC_RUN_COMMAND, typed);
        winetest::Click(d.Handle(), button);
    });
    tools::RunDialog dialog(history);
    out.result = dialog.DoModal(nullptr);
    out.command = dialog.Command();
    // The script refers to this call's locals, so it is removed before they go out of scope.
    kit::SetModalScript(nullptr);
    return out;
}

TEST(RunBox, RunHandsOverTheUpperCasedCommandAndRebuildsTheHistory) {
    Lines history = {"CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"};
    RunOutcome out = RunBox(history, "notepad readme.txt", IDOK);
    EXPECT_EQ(out.result, IDOK);
    EXPECT_EQ(out.shown, (Lines{"CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}));  // unsorted, as stored
    EXPECT_EQ(out.command, "NOTEPAD README.TXT");
    // The new command goes to the front and the older entries move down by one, in the same order.
    EXPECT_EQ(history, (Lines{"NOTEPAD README.TXT", "CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}));

    // The text typed before Cancel must not enter the list, which stays as the first run rebuilt
    // it.
    out = RunBox(history, "ignored", IDCANCEL);
    EXPECT_EQ(out.result, IDCANCEL);
    EXPECT_EQ(out.command, "");
    EXPECT_EQ(history, (Lines{"NOTEPAD README.TXT", "CALC.EXE", "WRITE.EXE", "PBRUSH.EXE"}));
}

TEST(RunBox, LongCommandsAndALongHistoryAreNeitherCutShortNorMixed) {
    Lines history;
    // Entry i is its number followed by 500 copies of one letter: 0 gives "0AAA..." and 27 gives
    // "27BBB...". The number keeps entries with the same letter apart, and an entry cut short or
    // mixed with its neighbour would not compare equal.
    for (int i = 0; i < 99; ++i) history.push_back(std::to_string(i) + std::string(500, static_cast<char>('A' + i % 26)));
    const Lines stored = history;
    const RunOutcome out = RunBox(history, std::string(10000, 'x'), IDOK);
    EXPECT_EQ(out.shown, stored);  // every entry whole in the list
    // Of the 10000 typed characters 199 remain, in upper case. The history is cut to 20 entries:
    // the new command plus stored 0 to 18, so stored 19 to 98 drop out.
    EXPECT_EQ(out.command, std::string(199, 'X'));
    ASSERT_EQ(history.size(), 20u);
    EXPECT_EQ(history[0], std::string(199, 'X'));
    EXPECT_EQ(history[1], stored[0]);
    EXPECT_EQ(history[19], stored[18]);
}

// The file dialog is answered from a timer inside its own loop.
HWND FindOwnedWindow(const char* title) {
    // Looks for a top-level window by its exact title and returns null until it is visible, so the
    // timer callbacks try again on their next tick and do not act on a box that is not yet shown.
    // The title is the only criterion; ownership is not looked at.
    HWND found = ::FindWindowA(nullptr, title);
    return found && ::IsWindowVisible(found) ? found : nullptr;
}

// A timer callback takes no user data, so the test and AnswerBrowse share these globals. The
// answer is set before the timer starts, and the other two are read after the box has closed.
std::string g_browseAnswer;  // a path to type, or empty to cancel
bool g_browseSeen = false;
Lines g_browseFilters;  // the file types the box offers

// Called about every 50 ms from the file dialog's loop until its window is found. The timer is
// stopped before anything else is done, so the box is answered once. The closing command is
// posted, not sent, which lets this callback return before the dialog handles it.
void CALLBACK AnswerBrowse(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindOwnedWindow("Select A File To Run");
    if (!box) return;
    ::KillTimer(nullptr, timer);
    g_browseSeen = true;
    g_browseFilters = ComboList(::GetDlgItem(box, 0x470));  // the file type combo
    if (g_browseAnswer.empty()) {
        ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // The name field is a combo in the new-style dialog and an edit in the old one.
    HWND name = ::GetDlgItem(box, 0x47c);
    if (!name) name = ::GetDlgItem(box, 0x480);
    ::SetWindowTextA(name, g_browseAnswer.c_str());
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST(RunBox, BrowseFillsInTheChosenFileAndCancelLeavesTheText) {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    // The first round picks this test program's own path, a file sure to exist; the second cancels
    // the file dialog.
    for (const std::string& answer : {std::string(self), std::string()}) {
        g_browseAnswer = answer;
        g_browseSeen = false;
        std::string after;
        Lines history;
        kit::SetModalScript([&](kit::Dialog& d) {
            d.SetItemText(IDC_RUN_COMMAND, "typed");
            // The timer has to be running before the click, because the click does not return
            // until the file dialog has closed. The KillTimer after it covers a run in which no
            // such dialog was found.
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &AnswerBrowse);
            winetest::Click(d.Handle(), IDC_RUN_BROWSE);
            ::KillTimer(nullptr, timer);
            // Read while the run box is still open, before the Cancel below ends it.
            after = d.ItemText(IDC_RUN_COMMAND);
            winetest::Click(d.Handle(), IDCANCEL);
        });
        tools::RunDialog dialog(history);
        dialog.DoModal(nullptr);
        kit::SetModalScript(nullptr);
        EXPECT_TRUE(g_browseSeen);
        EXPECT_EQ(g_browseFilters, (Lines{"Applications", "Batch Files", "CMD Files", "PIF Files", "Text Documents",
                                          "Graphics", "All Files (*.*)  "}));
        // After a cancelled browse the typed text must still be there; otherwise the field holds
        // the chosen path, compared through Lower on both sides.
        if (answer.empty())
            EXPECT_EQ(after, "typed");
        else
            EXPECT_EQ(winetest::Lower(after), winetest::Lower(answer));
    }
}

TEST(RunBox, TheBarsHistoryIsStoredMostRecentFirstAtTheNextSave) {
    winetest::SeedBar({}, {}, {"CALC.EXE", "WRITE.EXE"});
    std::string command;
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        kit::SetModalScript([](kit::Dialog& d) {
            d.SetItemText(IDC_RUN_COMMAND, "pbrush");
            winetest::Click(d.Handle(), IDOK);
        });
        // The box works on the bar's own history, so the new command is in memory at once while
        // RUN0 in the registry stays CALC.EXE until SaveAll. One new and two seeded entries then
        // fill RUN0 to RUN2, which leaves RUN3 without a value.
        command = tools::ShowRunDialog(app.BarHandle(), app.Launches().RunHistory());
        kit::SetModalScript(nullptr);
        EXPECT_EQ(winetest::StoredValue("RUN0"), "CALC.EXE");  // nothing is saved by the box itself
        app.SaveAll(true, true);
    }));
    EXPECT_EQ(command, "PBRUSH");
    EXPECT_EQ(winetest::StoredValue("RUN0"), "PBRUSH");
    EXPECT_EQ(winetest::StoredValue("RUN1"), "CALC.EXE");
    EXPECT_EQ(winetest::StoredValue("RUN2"), "WRITE.EXE");
    EXPECT_EQ(winetest::StoredValue("RUN3"), "<missing>");
}

// ---- log-off / shut-down, with the session calls replaced ----

struct SessionScript {
    bool tokenFails = false;
    bool adjustFails = false;
    // The fakes, the save callbacks of the test cases and the message-box answerer append here, so
    // one comparison checks the whole order of events.
    Lines log;
    std::string privilegeName;
    DWORD privilegeCount = 0, privilegeAttributes = 0;
};
// The replaced calls are plain function pointers without room for a context, so the fakes reach
// the running fixture through this pointer. It is set only between SetUp and TearDown; the fakes
// use it unchecked and must not be called outside that span.
SessionScript* g_session = nullptr;

// Logs the access asked for but opens the token with TOKEN_QUERY alone, so the handle cannot be
// used to change privileges. The failure path sets ERROR_ACCESS_DENIED, which is 5, the number
// expected in the "no token" message.
BOOL WINAPI FakeOpenToken(HANDLE process, DWORD access, PHANDLE token) {
    g_session->log.push_back("token " + std::to_string(access));
    if (g_session->tokenFails) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return ::OpenProcessToken(process, TOKEN_QUERY, token);  // a real handle for the box to close
}
// Passed on to the system, since a look-up only translates the name into a LUID and changes
// nothing.
BOOL WINAPI FakeLookup(LPCSTR system, LPCSTR name, PLUID luid) {
    g_session->log.push_back("lookup");
    g_session->privilegeName = name ? name : "";
    return ::LookupPrivilegeValueA(system, name, luid);
}
// Records the request without carrying it out. It reads the first privilege entry, and the test
// expects a count of 1. When told to fail it sets ERROR_NO_SUCH_PRIVILEGE, which is 1313, the
// number in the expected box text.
BOOL WINAPI FakeAdjust(HANDLE, BOOL disableAll, PTOKEN_PRIVILEGES state, DWORD, PTOKEN_PRIVILEGES, PDWORD) {
    g_session->log.push_back(disableAll ? "adjust disable-all" : "adjust");
    g_session->privilegeCount = state->PrivilegeCount;
    g_session->privilegeAttributes = state->Privileges[0].Attributes;
    if (g_session->adjustFails) {
        ::SetLastError(ERROR_NO_SUCH_PRIVILEGE);
        return FALSE;
    }
    return TRUE;
}
// Logs the kind of request and reports failure, so the session goes on. The flags are compared
// whole: an added flag such as EWX_FORCE would log "exit ?" and fail the comparison.
BOOL WINAPI FakeExit(UINT flags, DWORD) {
    g_session->log.push_back(flags == EWX_LOGOFF ? "exit logoff" : flags == EWX_SHUTDOWN ? "exit shutdown" : "exit ?");
    ::SetLastError(ERROR_PRIVILEGE_NOT_HELD);
    return FALSE;
}

// Puts the fakes in place for the fixture's life and the real calls back after it.
class SessionEnd : public ::testing::Test {
protected:
    // SessionEndCalls returns a reference to the table of calls, so one assignment swaps all four,
    // and the earlier table is kept for TearDown. Message boxes are answered with OK and logged
    // with text and caption, which gives errors their place in the sequence; their owners go to a
    // separate list.
    void SetUp() override {
        saved_ = tools::SessionEndCalls();
        tools::SessionEndCalls() = {&FakeOpenToken, &FakeLookup, &FakeAdjust, &FakeExit};
        g_session = &script_;
        kit::SetMessageBoxAnswerer([this](const kit::MessageBoxCall& call) {
            script_.log.push_back("box " + call.text + " | " + call.caption);
            boxOwners_.push_back(call.owner);
            return IDOK;
        });
    }
    // GoogleTest calls this after a fatal assertion in the test body as well, so a failed test
    // does not leave the fakes in place for the next one.
    void TearDown() override {
        kit::SetMessageBoxAnswerer(nullptr);
        tools::SessionEndCalls() = saved_;
        g_session = nullptr;
    }

    // Presses `button` in the box, then Cancel by a posted click; true when the box was still open
    // to take the Cancel (a box ended by `button` never sees it).
    bool Press(int button, const std::function<void()>& save) {
        kit::SetModalScript([&](kit::Dialog& d) {
            // Kept so the test can check that error boxes belong to this dialog. Once DoModal has
            // returned, the value serves for comparison only.
            dialog_ = d.Handle();
            winetest::Click(d.Handle(), button);
            ::PostMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        tools::ExitDialog box(save);
        const INT_PTR result = box.DoModal(nullptr);
        kit::SetModalScript(nullptr);
        // With IDCANCEL as the button this is true whether or not the posted click was needed, so
        // the last call in the button test ignores it.
        return result == IDCANCEL;
    }

    tools::SessionCalls saved_{};
    SessionScript script_;
    std::vector<HWND> boxOwners_;
    HWND dialog_ = nullptr;
};

TEST_F(SessionEnd, ButtonsSaveFirstThenAskTheSystemAndLeaveTheBoxOpen) {
    // The two rights are 0x20 and 0x8, together 0x28, so the expected log entry is "token 40".
    const std::string access = std::to_string(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY);
    struct Case {
        const char* what;
        int button;
        bool tokenFails, adjustFails;
        Lines log;
    };
    // Every row starts with the save. Log-off then goes straight to the exit call, while shut-down
    // first goes for a privilege; a refused adjustment shows its box right after the attempt, and
    // the exit call still follows.
    const std::vector<Case> cases = {
        {"logoff", IDOK, false, false, {"save", "exit logoff"}},
        {"shutdown", IDC_EXIT_SHUTDOWN, false, false, {"save", "token " + access, "lookup", "adjust", "exit shutdown"}},
        // No token, so no privilege to adjust: the message, and the request is made all the same.
        {"no token", IDC_EXIT_SHUTDOWN, true, false,
         {"save", "token " + access, "box OpenProcessToken Error #5 | KovDOK Error", "exit shutdown"}},
        {"privilege refused", IDC_EXIT_SHUTDOWN, false, true,
         {"save", "token " + access, "lookup", "adjust", "box AdjustTokenPrivileges Error #1313 | KovDOK Error",
          "exit shutdown"}},
    };
    for (const Case& c : cases) {
        // Assigned in place, so g_session, which points at script_, stays valid while the log and
        // the failure switches start afresh.
        script_ = SessionScript{};
        script_.tokenFails = c.tokenFails;
        script_.adjustFails = c.adjustFails;
        boxOwners_.clear();
        EXPECT_TRUE(Press(c.button, [this] { script_.log.push_back("save"); })) << c.what;
        EXPECT_EQ(script_.log, c.log) << c.what;
        for (HWND owner : boxOwners_) EXPECT_EQ(owner, dialog_) << c.what;
        // The look-up and adjust fakes are reached only by a shut-down that got a token; in the
        // other rows these fields keep their defaults. The refused adjustment is checked too,
        // since the fake records the request before it fails.
        if (c.button == IDC_EXIT_SHUTDOWN && !c.tokenFails) {
            EXPECT_EQ(script_.privilegeName, "SeShutdownPrivilege") << c.what;
            EXPECT_EQ(script_.privilegeCount, 1u) << c.what;
            EXPECT_EQ(script_.privilegeAttributes, static_cast<DWORD>(SE_PRIVILEGE_ENABLED)) << c.what;
        }
    }
    script_ = SessionScript{};
    Press(IDCANCEL, [this] { script_.log.push_back("save"); });
    EXPECT_TRUE(script_.log.empty());  // Cancel only closes
}

TEST_F(SessionEnd, TheBarsBoxSavesEverythingBeforeTheLogoff) {
    winetest::SeedBar({}, {}, {"OLD.EXE"});
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        app.Launches().RunHistory() = {"SAVED.EXE"};
        kit::SetModalScript([](kit::Dialog& d) {
            winetest::Click(d.Handle(), IDOK);
            // The exit fake reports failure and the box stays open after OK, so this Cancel is
            // what ends it.
            winetest::Click(d.Handle(), IDCANCEL);
        });
        tools::ShowExitDialog(app.BarHandle(), [&app] { app.SaveAll(true, true); });
        kit::SetModalScript(nullptr);
        // Read while the bar is still running, so the value comes from the save made by the OK
        // click and not from anything done when the bar closes.
        EXPECT_EQ(winetest::StoredValue("RUN0"), "SAVED.EXE");
    }));
    // The save callback here is the bar's real one and writes no log entry, which leaves just the
    // exit call.
    EXPECT_EQ(script_.log, (Lines{"exit logoff"}));
}

// ---- system information ----

TEST(SystemInfo, EveryFieldShowsTheSystemsFigures) {
    std::map<int, std::string> shown;
    kit::SetModalScript([&](kit::Dialog& d) {
        for (int id : {IDC_INFO_PHYS_TOTAL, IDC_INFO_PHYS_AVAIL, IDC_INFO_PAGE_TOTAL, IDC_INFO_PAGE_AVAIL,
                       IDC_INFO_VIRT_TOTAL, IDC_INFO_VIRT_AVAIL, IDC_INFO_COMPUTER, IDC_INFO_USER, IDC_INFO_CPUS,
                       IDC_INFO_CPU})
            shown[id] = d.ItemText(id);
        // Key 0 holds the window title; the other keys are control ids.
        shown[0] = d.Text();
        winetest::Click(d.Handle(), IDCANCEL);
    });
    tools::ShowNtInfoDialog(nullptr);
    kit::SetModalScript(nullptr);

    MEMORYSTATUSEX memory{};
    // GlobalMemoryStatusEx fails unless this field holds the structure's size.
    memory.dwLength = sizeof memory;
    ASSERT_TRUE(::GlobalMemoryStatusEx(&memory));
    SYSTEM_INFO system{};
    ::GetSystemInfo(&system);
    char computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof computer;
    ::GetComputerNameA(computer, &size);
    char user[256] = {};
    // The first call overwrote it with the length of the computer name, so the capacity has to be
    // set again.
    size = sizeof user;
    ::GetUserNameA(user, &size);

    EXPECT_EQ(shown[0], "Windows NT - System Info");
    // Whole kilobytes, with the rest cut off: 8191 bytes would read 7K.
    EXPECT_EQ(shown[IDC_INFO_PHYS_TOTAL], std::to_string(memory.ullTotalPhys / 1024) + "K");
    EXPECT_EQ(shown[IDC_INFO_PAGE_TOTAL], std::to_string(memory.ullTotalPageFile / 1024) + "K");
    EXPECT_EQ(shown[IDC_INFO_VIRT_TOTAL], std::to_string(memory.ullTotalVirtual / 1024) + "K");
    // What is free moves between two looks; it is a figure in kilobytes no larger than the total.
    for (auto [avail, total] : {std::pair{IDC_INFO_PHYS_AVAIL, memory.ullTotalPhys},
                                std::pair{IDC_INFO_PAGE_AVAIL, memory.ullTotalPageFile},
                                std::pair{IDC_INFO_VIRT_AVAIL, memory.ullTotalVirtual}}) {
        const std::string& text = shown[avail];
        // At least one digit and the K are needed, because stoull throws when it gets no digits.
        // "512K" is parsed as 512.
        ASSERT_GE(text.size(), 2u) << avail;
        EXPECT_EQ(text.back(), 'K') << avail;
        EXPECT_LE(std::stoull(text.substr(0, text.size() - 1)), total / 1024) << avail;
    }
    EXPECT_EQ(shown[IDC_INFO_COMPUTER], computer);
    EXPECT_FALSE(shown[IDC_INFO_COMPUTER].empty());
    EXPECT_EQ(shown[IDC_INFO_USER], user);
    EXPECT_EQ(shown[IDC_INFO_CPUS], std::to_string(system.dwNumberOfProcessors));
    EXPECT_EQ(shown[IDC_INFO_CPU], tools::ProcessorName(system.dwProcessorType));
    // Without this, a box and a ProcessorName that both fell back to "Unknown Type" would pass the
    // check above.
    EXPECT_NE(shown[IDC_INFO_CPU], "Unknown Type");
}

// ---- ASCII chart ----

std::string ClipboardText() {
    std::string text = "<none>";
    if (!::OpenClipboard(nullptr)) return "<closed>";
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(::GlobalLock(data))) {
            text = p;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

// A failed ASSERT_TRUE returns from this helper only; the calling test goes on, marked as failed.
// The block must be movable memory, and it is not freed here because a successful SetClipboardData
// hands it to the system.
void PutOnClipboard(const std::string& text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(::GlobalLock(memory), text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_TEXT, memory);
    ::CloseClipboard();
}

std::string ListLine(HWND list, int index) {
    std::string text(static_cast<size_t>(::SendMessageA(list, LB_GETTEXTLEN, index, 0)) + 1, '\0');
    ::SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    return text.c_str();
}

// A real double click on a line of the list, in the list's own coordinates.
void DoubleClickLine(HWND list, int index) {
    ::SendMessageA(list, LB_SETTOPINDEX, index, 0);
    // The line was scrolled into view first, so its rectangle lies in the visible part of the
    // list. The point is 4 pixels in and halfway down: a line from 16 to 32 is hit at 24. The
    // messages keep the order of a real double click, whose second press arrives as
    // WM_LBUTTONDBLCLK.
    RECT r{};
    ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::SendMessageA(list, WM_LBUTTONUP, 0, at);
}

TEST(AsciiChartWindow, TheBarsCommandOpensChartsThatCopyTheSelectedCharacter) {
    winetest::SeedBar({});
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_ASCII_CHART, 0);
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_ASCII_CHART, 0);
        // A reference to the live list, so the later size checks see charts leave it without
        // asking again.
        const auto& charts = tools::AsciiChart::OpenCharts();
        ASSERT_EQ(charts.size(), 2u);  // a new one each time
        // Refers to the chart object itself, so it must not be used after the Cancel click below;
        // from there the test goes through the list.
        tools::AsciiChart& chart = *charts[0];
        const HWND list = chart.Item(IDC_ASCII_LIST);
        EXPECT_EQ(chart.Text(), "ASCII List");
        EXPECT_TRUE(::IsWindowVisible(chart.Handle()));
        EXPECT_EQ(::GetWindow(chart.Handle(), GW_OWNER), app.BarHandle());
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(list, WM_GETFONT, 0, 0)), app.GetPalette().AsciiFont());
        ASSERT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 256);
        // A line holds the code in three decimal digits, then in hex after 0X, then the character:
        // 65 is 0X41 and A. Code 0 differs: its second column reads 000 without the 0X, and
        // nothing follows the blanks.
        EXPECT_EQ(ListLine(list, 0), "000  000    ");
        EXPECT_EQ(ListLine(list, 65), "065  0X41    A");
        // In a UTF-8 process (the manifest's code page) the high codes show their legacy ANSI
        // character (code page 1252 in this Wine world) in UTF-8.
        const bool utf8 = ::GetACP() == CP_UTF8;
        EXPECT_EQ(ListLine(list, 255), std::string("255  0XFF    ") + (utf8 ? "\xC3\xBF" : "\xFF"));
        EXPECT_EQ(ListLine(list, 128), std::string("128  0X80    ") + (utf8 ? "\xE2\x82\xAC" : "\x80"));

        // A known text goes in first, so that a click that copies nothing can be told from one
        // that empties the clipboard.
        PutOnClipboard("kept");
        winetest::Click(chart.Handle(), IDC_ASCII_COPY);
        EXPECT_EQ(ClipboardText(), "kept");  // nothing selected, nothing copied

        ::SendMessageA(list, LB_SETCURSEL, 65, 0);
        winetest::Click(chart.Handle(), IDC_ASCII_COPY);
        EXPECT_EQ(ClipboardText(), "A");
        ::SendMessageA(list, LB_SETCURSEL, 0, 0);
        winetest::Click(chart.Handle(), IDC_ASCII_COPY);
        EXPECT_EQ(ClipboardText(), " ");  // code 0 copies a blank
        ::SendMessageA(list, LB_SETCURSEL, 255, 0);
        winetest::Click(chart.Handle(), IDC_ASCII_COPY);
        EXPECT_EQ(ClipboardText(), utf8 ? "\xC3\xBF" : "\xFF");
        DoubleClickLine(list, 97);
        EXPECT_EQ(::SendMessageA(list, LB_GETCURSEL, 0, 0), 97);
        EXPECT_EQ(ClipboardText(), "a");

        // Close takes the chart away, and the object with it.
        winetest::Click(chart.Handle(), IDCANCEL);
        // The list has closed up, so index 0 below is now the second chart. It is destroyed
        // directly, without a click, and must leave the list all the same.
        EXPECT_EQ(charts.size(), 1u);
        ::DestroyWindow(charts[0]->Handle());
        EXPECT_TRUE(charts.empty());
    }));
}

std::string g_fontFace;  // what the font box had selected when OK was pressed
bool g_fontSeen = false;

// Waits for the font box as AnswerBrowse waits for the file dialog. CB_SETCURSEL sends no
// notification to the parent, so CBN_SELCHANGE is sent by hand to make the box take notice of the
// new face. The face is read before OK is posted, while the combo still exists.
void CALLBACK AnswerFont(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindOwnedWindow("Font");
    if (!box) return;
    ::KillTimer(nullptr, timer);
    g_fontSeen = true;
    // The face name combo: take its last face, whichever the font list of this system holds.
    HWND face = ::GetDlgItem(box, 0x470);
    const LRESULT last = ::SendMessageA(face, CB_GETCOUNT, 0, 0) - 1;
    ::SendMessageA(face, CB_SETCURSEL, last, 0);
    ::SendMessageA(box, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELCHANGE), reinterpret_cast<LPARAM>(face));
    g_fontFace = winetest::Lower(kit::WindowText(face));
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// The font chosen in one chart is the program's ASCII list font from then on: every open chart
// takes it, so none is left with the font that was deleted.
TEST(AsciiChartWindow, FontChoiceGoesToEveryOpenChart) {
    winetest::SeedBar({});
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        tools::ShowAsciiChart(app.BarHandle(), app.GetSettings(), app.GetPalette());
        tools::ShowAsciiChart(app.BarHandle(), app.GetSettings(), app.GetPalette());
        const auto& charts = tools::AsciiChart::OpenCharts();
        ASSERT_EQ(charts.size(), 2u);
        const HFONT before = app.GetPalette().AsciiFont();
        g_fontFace.clear();
        g_fontSeen = false;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &AnswerFont);
        // The second chart's button is pressed, so the first chart gets the font only if the
        // choice is passed on to the other open charts.
        winetest::Click(charts[1]->Handle(), IDC_ASCII_FONT);
        ::KillTimer(nullptr, timer);
        EXPECT_TRUE(g_fontSeen);
        EXPECT_FALSE(g_fontFace.empty());
        EXPECT_EQ(winetest::Lower(app.GetSettings().asciiFont.face), g_fontFace);
        EXPECT_NE(app.GetPalette().AsciiFont(), before);
        // GetObjectType returns 0 for a handle that no longer names a GDI object.
        EXPECT_EQ(::GetObjectType(before), 0u);  // the old font is gone
        for (tools::AsciiChart* chart : charts)
            EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(chart->Item(IDC_ASCII_LIST), WM_GETFONT, 0, 0)),
                      app.GetPalette().AsciiFont());
        // A chart opened later gets the chosen font too.
        tools::ShowAsciiChart(app.BarHandle(), app.GetSettings(), app.GetPalette());
        // The list is live, so the chart just opened stands at index 2 behind the two earlier
        // ones.
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(charts[2]->Item(IDC_ASCII_LIST), WM_GETFONT, 0, 0)),
                  app.GetPalette().AsciiFont());
    }));
    EXPECT_TRUE(tools::AsciiChart::OpenCharts().empty());  // gone with the bar
}

std::string g_openedFace, g_openedSize;  // what the font box showed when it opened

// Waits like AnswerFont but selects nothing: it notes the face and size fields, then posts OK.
void CALLBACK AnswerFontUnchanged(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindOwnedWindow("Font");
    if (!box) return;
    ::KillTimer(nullptr, timer);
    g_fontSeen = true;
    g_openedFace = kit::WindowText(::GetDlgItem(box, 0x470));
    g_openedSize = kit::WindowText(::GetDlgItem(box, 0x472));
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// The font box opens on the face and size the chart really shows, and OK without a change leaves
// the chart's font as it was.
TEST(AsciiChartWindow, FontBoxOpensOnTheChartsFaceAndSizeAndOkAloneChangesNothing) {
    winetest::SeedBar({});
    EXPECT_TRUE(winetest::RunBar([&](app::BarApp& app) {
        tools::ShowAsciiChart(app.BarHandle(), app.GetSettings(), app.GetPalette());
        ASSERT_EQ(tools::AsciiChart::OpenCharts().size(), 1u);
        tools::AsciiChart& chart = *tools::AsciiChart::OpenCharts()[0];
        const HWND list = chart.Item(IDC_ASCII_LIST);
        char face[LF_FACESIZE] = {};
        TEXTMETRICA tm{};
        {
            // GetTextFaceA names the face GDI really picked, which can differ from the one asked
            // for, so the font is measured in the list's own DC. The earlier font is selected back
            // before the block ends and the DC wrapper goes.
            kit::WindowDC dc(list);
            const HGDIOBJ before = ::SelectObject(dc, app.GetPalette().AsciiFont());
            ::GetTextFaceA(dc, LF_FACESIZE, face);
            ::GetTextMetricsA(dc, &tm);
            ::SelectObject(dc, before);
        }
        kit::WindowDC screen(nullptr);
        // The point size is the character height without internal leading, at 72 points to the
        // inch. With height 16, leading 3 and 96 pixels to the inch, 13 * 72 / 96 = 9.75, which
        // MulDiv rounds to 10.
        const int points = ::MulDiv(tm.tmHeight - tm.tmInternalLeading, 72, ::GetDeviceCaps(screen, LOGPIXELSY));
        const HFONT font = app.GetPalette().AsciiFont();
        // A copy, not a reference, so that a change made through the box would show in the
        // comparison below.
        const app::FontSetting setting = app.GetSettings().asciiFont;

        g_fontSeen = false;
        g_openedFace.clear();
        g_openedSize.clear();
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &AnswerFontUnchanged);
        winetest::Click(chart.Handle(), IDC_ASCII_FONT);
        ::KillTimer(nullptr, timer);
        // Fatal, because without the box the strings compared next would still be empty.
        ASSERT_TRUE(g_fontSeen);
        EXPECT_EQ(winetest::Lower(g_openedFace), winetest::Lower(face));
        EXPECT_EQ(g_openedSize, std::to_string(points)) << face;
        // The same handle shows that OK alone did not replace the font, so the list can go on
        // using the one it has.
        EXPECT_EQ(app.GetPalette().AsciiFont(), font);
        EXPECT_TRUE(app.GetSettings().asciiFont == setting);
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(list, WM_GETFONT, 0, 0)), font);
    }));
}

}  // namespace
