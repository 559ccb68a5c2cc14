// The toolkit's dialog base: data exchange with its standard checks, and the modal script seam.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "kit/DataExchange.h"
#include "kit/Dialog.h"
#include "support/WineSupport.h"

namespace {

constexpr UINT kTemplate = 9001;
constexpr int kNumber = 101;
constexpr int kName = 102;

class NumberDialog : public kit::Dialog {
public:
    NumberDialog() : kit::Dialog(kTemplate) {}
    unsigned period = 2000;
    std::string name = "start";

protected:
    void DoDataExchange(kit::DataExchange& dx) override {
        dx.Unsigned(kNumber, period, 500, 60000);
        dx.Text(kName, name, 5);
    }
};

TEST(KitDialog, DataExchangeRejectsBadNumbersAndKeepsTheDialogOpen) {
    winetest::MessageBoxes boxes;
    NumberDialog dialog;
    std::vector<bool> openAfterEachTry;
    kit::SetModalScript([&](kit::Dialog& d) {
        EXPECT_EQ(d.ItemText(kNumber), "2000");  // loaded at initialisation
        EXPECT_EQ(d.ItemText(kName), "start");
        for (const char* text : {"abc", "-3", "70000", "499"}) {
            d.SetItemText(kNumber, text);
            winetest::Click(d.Handle(), IDOK);
            openAfterEachTry.push_back(::IsWindow(d.Handle()) != FALSE);
        }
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
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter no more than 5 bytes; this text takes 10.\n"
                                                      "A character beyond A to Z takes two to four bytes."});
    EXPECT_EQ(dialog.name, zhe + zhe);
}

TEST(KitDialog, CancelLeavesTheValuesAlone) {
    NumberDialog dialog;
    kit::SetModalScript([](kit::Dialog& d) {
        d.SetItemText(kNumber, "900");
        winetest::Click(d.Handle(), IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_EQ(dialog.period, 2000u);
}

TEST(KitDialog, ModelessDialogLivesUntilEnded) {
    NumberDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    HWND hwnd = dialog.Handle();
    EXPECT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(dialog.ItemText(kNumber), "2000");
    winetest::Click(hwnd, IDOK);  // ends it: a modeless dialog is destroyed
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(dialog.Handle(), nullptr);
}

}  // namespace
