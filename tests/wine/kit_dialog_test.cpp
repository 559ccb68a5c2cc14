// The toolkit's dialog base: data exchange with its standard checks, and the modal script seam.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "kit/DataExchange.h"
#include "kit/Dialog.h"
#include "support/WineSupport.h"

namespace {

// Runs kit::Dialog both modally and modelessly against one template. In the modal tests a script
// set before DoModal plays the user: it fills in controls and clicks while DoModal is still
// running, and the test examines the dialog's members once DoModal has returned. Values go from
// the members to the controls at the start and come back on an accepted OK. The modeless tests
// follow activation, focus and the window's end directly.
constexpr UINT kTemplate = 9001;
constexpr int kNumber = 101;
constexpr int kName = 102;

class NumberDialog : public kit::Dialog {
public:
    NumberDialog() : kit::Dialog(kTemplate) {}
    unsigned period = 2000;
    std::string name = "start";

protected:
    // One function serves both directions: it loads the controls when the dialog opens and checks
    // and stores their contents on OK. A field added here therefore needs no separate load or
    // store code.
    void DoDataExchange(kit::DataExchange& dx) override {
        dx.Unsigned(kNumber, period, 500, 60000);
        // The limit is inclusive: "start" and "notes" are both exactly 5 bytes and pass.
        dx.Text(kName, name, 5);
    }
};

TEST(KitDialog, DataExchangeRejectsBadNumbersAndKeepsTheDialogOpen) {
    // Has to exist before the script's first click, since it collects the messages that the
    // refused entries raise.
    winetest::MessageBoxes boxes;
    NumberDialog dialog;
    std::vector<bool> openAfterEachTry;
    kit::SetModalScript([&](kit::Dialog& d) {
        EXPECT_EQ(d.ItemText(kNumber), "2000");  // loaded at initialisation
        EXPECT_EQ(d.ItemText(kName), "start");
        // The first two are not unsigned numbers, "-3" because of its sign, and draw the "integer"
        // message. 70000 and 499 can be read but lie outside 500 to 60000, so they draw the
        // message naming the range.
        for (const char* text : {"abc", "-3", "70000", "499"}) {
            d.SetItemText(kNumber, text);
            winetest::Click(d.Handle(), IDOK);
            openAfterEachTry.push_back(::IsWindow(d.Handle()) != FALSE);
        }
        // Blanks around the number are accepted, and 60000 is the upper bound itself, so the range
        // includes it.
        d.SetItemText(kNumber, " 60000 ");
        d.SetItemText(kName, "notes");
        winetest::Click(d.Handle(), IDOK);
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Please enter an integer.", "Please enter an integer.",
                                 "Please enter an integer between 500 and 60000.",
                                 "Please enter an integer between 500 and 60000."}));
    for (const auto& call : boxes.Calls()) EXPECT_EQ(call.caption, "KovDOK");
    EXPECT_EQ(openAfterEachTry, std::vector<bool>(4, true));
    EXPECT_EQ(dialog.period, 60000u);
    EXPECT_EQ(dialog.name, "notes");
}

TEST(KitDialog, TextIsLimitedToItsMaximumLength) {
    winetest::MessageBoxes boxes;
    NumberDialog dialog;
    kit::SetModalScript([&](kit::Dialog& d) {
        // The control itself takes no more than the maximum.
        d.SetItemText(kName, "abcdefgh");
        ::SendDlgItemMessageA(d.Handle(), kName, EM_SETSEL, 0, -1);
        ::SendDlgItemMessageA(d.Handle(), kName, WM_CHAR, 'x', 0);
        ::SendDlgItemMessageA(d.Handle(), kName, WM_CHAR, 'y', 0);
        // The selection from 0 to -1 covers the whole text, so x replaces all of it and y is added
        // behind.
        EXPECT_EQ(d.ItemText(kName), "xy");
        winetest::Click(d.Handle(), IDOK);
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_EQ(dialog.name, "xy");
    EXPECT_TRUE(boxes.Calls().empty());
}

// The limit counts bytes: five characters of Cyrillic (ten bytes) fit the field but not the value,
// and the message names the limit as it is; two such characters (four bytes) are taken.
TEST(KitDialog, TextBeyondAsciiIsRefusedByItsBytesAndSaidSo) {
    if (::GetACP() != CP_UTF8) GTEST_SKIP() << "needs the manifest's UTF-8 code page";
    winetest::MessageBoxes boxes;
    NumberDialog dialog;
    const std::string zhe = "\xD0\x96";
    kit::SetModalScript([&](kit::Dialog& d) {
        ::SetDlgItemTextW(d.Handle(), kName, L"\u0416\u0416\u0416\u0416\u0416");  // as typed
        winetest::Click(d.Handle(), IDOK);
        d.SetItemText(kName, zhe + zhe);
        winetest::Click(d.Handle(), IDOK);
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    // Exactly one message is expected: the first OK is refused with 5 x 2 = 10 bytes, and the
    // second passes silently with 2 x 2 = 4.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter no more than 5 bytes; this text takes 10.\n"
                                                      "A character beyond A to Z takes two to four bytes."});
    EXPECT_EQ(dialog.name, zhe + zhe);
}

TEST(KitDialog, CancelLeavesTheValuesAlone) {
    NumberDialog dialog;
    kit::SetModalScript([](kit::Dialog& d) {
        // 900 lies within the range and OK would have stored it, so an unchanged period shows that
        // Cancel skips the store.
        d.SetItemText(kNumber, "900");
        winetest::Click(d.Handle(), IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_EQ(dialog.period, 2000u);
}

// A dialog whose handlers want the default work done first, as the bar's do: "default" must be the
// dialog manager's, which keeps track of the control that has the focus.
class FocusDialog : public kit::Dialog {
public:
    FocusDialog() : kit::Dialog(kTemplate) {}
    std::vector<std::string> activations;

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override {
        // The class's own table comes first, and a message it handles never reaches the base's
        // Route. Its handlers must therefore call DefaultProc themselves if the default work is to
        // happen.
        return table_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
    }

private:
    LRESULT OnActivate(const kit::Msg& m) {
        const LRESULT result = DefaultProc(m);
        // Only the low word tells the activation state; the high word says whether the window is
        // minimised and must be masked off. WA_ACTIVE and WA_CLICKACTIVE both count as "active".
        activations.push_back(LOWORD(m.wParam) == WA_INACTIVE ? "inactive" : "active");
        return result;
    }
    // The dialog manager answers WM_SETFOCUS by handing the focus on to a control. DefWindowProc
    // would leave it on the dialog window itself.
    LRESULT OnSetFocus(const kit::Msg& m) { return DefaultProc(m); }
    static const kit::MessageTable<FocusDialog> table_;
};

// As the initialiser of a static member, this table may name the class's private handlers.
const kit::MessageTable<FocusDialog> FocusDialog::table_ = {
    kit::OnMessage<&FocusDialog::OnActivate>(WM_ACTIVATE),
    kit::OnMessage<&FocusDialog::OnSetFocus>(WM_SETFOCUS),
};

bool MakeActive(HWND window) {
    ::SetForegroundWindow(window);
    ::SetActiveWindow(window);
    // Activation may need messages to be handled first, so the outcome is polled while pumping.
    // The results of the two calls above are not used; only the window that ends up active
    // decides.
    return winetest::PumpUntil([&] { return ::GetActiveWindow() == window; });
}

TEST(KitDialog, FocusComesBackToTheControlThatHadItWhenTheDialogIsActivatedAgain) {
    FocusDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    ::ShowWindow(dialog.Handle(), SW_SHOW);
    ASSERT_TRUE(MakeActive(dialog.Handle()));
    ::SetFocus(dialog.Item(kName));
    // The name field is chosen because it is not the first control. If the dialog forgot its focus
    // and fell back to the first one, the number field, the final check would notice.
    ASSERT_EQ(::GetFocus(), dialog.Item(kName));

    // An unowned popup on the same thread, there only to take the activation away. The dialog then
    // goes through "inactive", when the focused control is remembered, and "active", when it is
    // restored.
    HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 300, 300, 80, 40, nullptr, nullptr,
                                   nullptr, nullptr);
    ASSERT_TRUE(MakeActive(other));
    ASSERT_TRUE(MakeActive(dialog.Handle()));
    EXPECT_EQ(::GetFocus(), dialog.Item(kName)) << "focus on " << ::GetFocus() << ", the dialog is "
                                                 << dialog.Handle();
    EXPECT_EQ(dialog.activations, (std::vector<std::string>{"active", "inactive", "active"}));
    ::DestroyWindow(other);
}

TEST(KitDialog, TheDialogPassesItsFocusToItsFirstControl) {
    FocusDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    ::ShowWindow(dialog.Handle(), SW_SHOW);
    ASSERT_TRUE(MakeActive(dialog.Handle()));
    ::SetFocus(dialog.Handle());  // as the bar's own cells do with theirs
    // The number field is the template's first control, so that is where focus set on the dialog
    // itself should land.
    EXPECT_EQ(::GetFocus(), dialog.Item(kNumber)) << "focus on " << ::GetFocus() << ", the dialog is "
                                                   << dialog.Handle();
}

TEST(KitDialog, ModelessDialogLivesUntilEnded) {
    NumberDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    // Kept in a local because dialog.Handle() is null once the dialog has ended, and the old
    // handle is still needed to ask whether the window is gone.
    HWND hwnd = dialog.Handle();
    EXPECT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(dialog.ItemText(kNumber), "2000");
    // The loaded values, 2000 and "start", already pass the checks, so this OK is accepted without
    // any typing.
    winetest::Click(hwnd, IDOK);  // ends it: a modeless dialog is destroyed
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(dialog.Handle(), nullptr);
}

}  // namespace
