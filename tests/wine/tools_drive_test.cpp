// Drive tools on a running bar, the disk information dialog and "Choose A Drive", on Wine's real drives.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BarApp.h"
#include "bar/BarWindow.h"
#include "items/Launcher.h"
#include "kit/Dialog.h"
#include "resource.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/ChooseDriveDialog.h"
#include "tools/DiskInfoDialog.h"
#include "tools/DriveTool.h"

namespace {

// Starts from the tool's own new item for C: and replaces only the parameters and the title, so a
// test can store any spelling of a drive, or none.
app::BarItem Drive(const std::string& parameters, const std::string& title) {
    app::BarItem item = tools::DriveTool::NewItem('C', 0);
    item.parameters = parameters;
    item.title = title;
    return item;
}

// What the system says about C: right now.
ULARGE_INTEGER FreeOfC(ULARGE_INTEGER* total = nullptr) {
    // The figure returned is the third one, the free bytes of the whole volume, not the first,
    // which a user's quota can lower. If the call fails, the zeroed values are what the caller
    // gets.
    ULARGE_INTEGER caller{}, all{}, free{};
    ::GetDiskFreeSpaceExA("C:\\", &caller, &all, &free);
    if (total) *total = all;
    return free;
}

std::string TextOf(kit::Dialog& d, int id) { return d.ItemText(id); }

class DriveTools : public ::testing::Test {
protected:
    // The key goes before as well as after each test, so settings left by an interrupted run can't
    // reach the next one.
    void SetUp() override { winetest::DeleteSettingsKey(); }
    void TearDown() override {
        // The scripts capture locals of the test body by reference. An ASSERT can leave the body
        // early, so the script is dropped here too, before anything could call it with those
        // locals gone.
        kit::SetModalScript(nullptr);
        winetest::DeleteSettingsKey();
    }
};

// The three items cover a full root path in lower case, no parameter at all, which falls back to
// C, and a bare letter.
TEST_F(DriveTools, ToolsShowTheirDrivesFiguresAndLeaveTheListWithTheirButtons) {
    winetest::SeedBar({Drive("c:\\", "Disk C"), Drive("", "Disk Default"), Drive("q", "Disk Q")});
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        // An ASSERT inside the lambda leaves only the lambda. The indexing below depends on this
        // count.
        ASSERT_EQ(tools::DriveTool::All().size(), 3u);
        tools::DriveTool* c = tools::DriveTool::All()[0];
        tools::DriveTool* byDefault = tools::DriveTool::All()[1];
        tools::DriveTool* q = tools::DriveTool::All()[2];
        EXPECT_EQ(c->Item().parameters, "C:\\");  // upper case in place
        EXPECT_EQ(c->Letter(), 'C');
        EXPECT_EQ(byDefault->Letter(), 'C');
        EXPECT_EQ(q->Letter(), 'Q');

        ULARGE_INTEGER total{};
        const ULARGE_INTEGER free = FreeOfC(&total);
        ASSERT_TRUE(c->Figures().ok);
        // The total is compared exactly because, unlike the free space, it doesn't move between
        // the two queries.
        EXPECT_EQ(c->Figures().total, total.QuadPart);
        // Free space moves while other builds run: within 64 MB of what the system says now.
        const long long drift = static_cast<long long>(c->Figures().free) - static_cast<long long>(free.QuadPart);
        // The difference is taken in signed numbers, since either reading may be the larger one
        // and an unsigned subtraction would wrap. 64LL << 20 is 67108864 bytes.
        EXPECT_LT(drift < 0 ? -drift : drift, 64LL << 20);
        EXPECT_GT(c->Figures().bytesPerSector, 0u);
        EXPECT_EQ(c->TotalText(), tools::SizeText(total.QuadPart));

        // No such drive: 0KB both, a failed query.
        EXPECT_FALSE(q->Figures().ok);
        EXPECT_EQ(q->TotalText(), "0KB");
        EXPECT_EQ(q->FreeText(), "0KB");

        // The refresh of the timer asks again.
        q->Item().parameters = "c";
        // Changing the parameters alone asks the system nothing; the figures still belong to Q
        // until this refresh, which must also pick up the new letter.
        tools::DriveTool::RefreshAll();
        EXPECT_TRUE(q->Figures().ok);
        EXPECT_EQ(q->Letter(), 'C');

        // A deleted tool leaves the list.
        app.ItemModel().DeleteItem(*byDefault);
        // The other two keep their order, so the former third tool is now at index 1. byDefault is
        // not used again after the deletion.
        ASSERT_EQ(tools::DriveTool::All().size(), 2u);
        EXPECT_EQ(tools::DriveTool::All()[0], c);
        EXPECT_EQ(tools::DriveTool::All()[1], q);
    });
    EXPECT_TRUE(ran);
    // The list is shared by the whole process, so it must be empty once the bar has ended, or the
    // next test would count tools of this one.
    EXPECT_TRUE(tools::DriveTool::All().empty());
}

TEST_F(DriveTools, DiskInformationOpensOnTheFixedDriveAndFollowsTheTabs) {
    winetest::SeedBar({Drive("c", "Disk C")});
    // These live outside the lambdas because they are checked after the bar has ended, when the
    // dialog no longer exists.
    std::vector<std::string> labels;
    std::string drive, totalText, freeText, sectorText, otherDrive;
    int first = -1;
    const bool ran = winetest::RunBar([&](app::BarApp& app) {
        // The script reads everything while the dialog is open. Its closing command is posted, not
        // sent, so it is handled only after the script has returned.
        kit::SetModalScript([&](kit::Dialog& d) {
            auto* info = dynamic_cast<tools::DiskInfoDialog*>(&d);
            if (!info) return;
            labels = info->Labels();
            first = info->CurrentTab();
            drive = TextOf(d, IDC_DISK_DRIVE);
            totalText = TextOf(d, IDC_DISK_TOTAL);
            freeText = TextOf(d, IDC_DISK_FREE);
            sectorText = TextOf(d, IDC_DISK_SECTOR);
            // Another tab: the same page shows the other drive.
            const int other = first == 0 ? 1 : 0;
            // With a single drive, first is 0 and other is 1, which is not below a count of 1, so
            // no tab is changed and otherDrive stays empty.
            if (other < info->TabCount()) {
                info->SelectTab(other);
                otherDrive = TextOf(d, IDC_DISK_DRIVE);
            }
            ::PostMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(d.Item(IDCANCEL)));
        });
        // Starting the drive tool opens the dialog, as the bar's command does.
        ASSERT_EQ(tools::DriveTool::All().size(), 1u);
        // The call returns after the dialog has closed, so the script has already filled in drive
        // for the next check.
        items::LaunchItem(*tools::DriveTool::All()[0], 0);
        EXPECT_EQ(drive, "Drive: C");
        // Without this the labels of the first opening would satisfy the check below even if the
        // command opened nothing.
        labels.clear();
        ::SendMessageA(app.BarHandle(), WM_COMMAND, IDM_BAR_DISK_INFO, 0);
        EXPECT_FALSE(labels.empty()) << "the bar's command did not open the dialog";
    });
    EXPECT_TRUE(ran);

    // first is still -1 if the script never saw the dialog; both bounds are needed before it
    // indexes the labels.
    ASSERT_GE(first, 0);
    ASSERT_LT(first, static_cast<int>(labels.size()));
    EXPECT_EQ(labels[static_cast<std::size_t>(first)], "C:");
    EXPECT_EQ(drive, "Drive: C");
    ULARGE_INTEGER total{};
    FreeOfC(&total);
    // A KB is 1000 bytes here and the division drops the rest: 1234567 bytes read as 1234.
    EXPECT_EQ(totalText, "Total (KB): " + std::to_string(total.QuadPart / 1000));
    // rfind from position 0 finds the words only at the very start. The free figure itself moves,
    // so only its form is checked.
    EXPECT_EQ(freeText.rfind("Free (KB): ", 0), 0u) << freeText;
    EXPECT_EQ(freeText.find("Error."), std::string::npos) << freeText;
    EXPECT_EQ(sectorText.rfind("B/Sect: ", 0), 0u) << sectorText;
    EXPECT_NE(sectorText, "B/Sect: Error.");
    if (labels.size() > 1) {
        EXPECT_EQ(otherDrive, std::string("Drive: ") + labels[first == 0 ? 1 : 0][0]);
    }
}

// Started from the drive tool of another drive than the first fixed one, the dialog opens on the
// tool's drive.
TEST_F(DriveTools, DiskInformationFromADriveToolOpensOnItsDrive) {
    char other = 0;
    const DWORD drives = ::GetLogicalDrives();
    // Bit 0 of the mask is A, so Z is bit 25. The search runs down from Z to D and stops at the
    // first drive present, which gives the highest letter.
    for (char letter = 'Z'; letter > 'C' && !other; --letter)
        if (drives & (1u << (letter - 'A'))) other = letter;
    if (!other) GTEST_SKIP() << "no drive after C: here";
    winetest::SeedBar({Drive(std::string(1, other), "Disk Other")});
    std::string label, drive;
    const bool ran = winetest::RunBar([&](app::BarApp&) {
        kit::SetModalScript([&](kit::Dialog& d) {
            auto* info = dynamic_cast<tools::DiskInfoDialog*>(&d);
            if (!info) return;
            // The label is looked up while the dialog is open, since the current tab can't be
            // asked for afterwards.
            label = info->Labels()[static_cast<std::size_t>(info->CurrentTab())];
            drive = TextOf(d, IDC_DISK_DRIVE);
            ::PostMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                           reinterpret_cast<LPARAM>(d.Item(IDCANCEL)));
        });
        ASSERT_EQ(tools::DriveTool::All().size(), 1u);
        items::LaunchItem(*tools::DriveTool::All()[0], 0);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(label, std::string(1, other) + ":");
    EXPECT_EQ(drive, std::string("Drive: ") + other);
}

TEST_F(DriveTools, ChooseADriveListsTheDrivesAndGivesTheSelectedEntry) {
    struct Seen {
        int count = 0;
        LRESULT selected = 0;
        std::string c;
    } seen;
    // Builds a script for one entry; null means pressing OK with nothing selected. The entry is
    // kept as a pointer, so it has to outlive the script, as the literals passed here do.
    auto pick = [&seen](const char* entry) {
        return [&seen, entry](kit::Dialog& d) {
            HWND list = d.Item(IDC_DRIVE_LIST);
            seen.count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
            seen.selected = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
            // A start of -1 searches the list from its top. The match covers the whole entry but
            // ignores case, which is why the list's own text is read back below.
            const LRESULT at = entry ? ::SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                      reinterpret_cast<LPARAM>(entry))
                                     : LB_ERR;
            if (at != LB_ERR) {
                char text[32] = {};
                ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
                seen.c = text;
                ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
            }
            winetest::Click(d.Handle(), IDOK);
        };
    };

    tools::ChooseDriveDialog withC;
    kit::SetModalScript(pick("[-c-]"));
    EXPECT_EQ(withC.DoModal(nullptr), IDOK);
    EXPECT_GE(seen.count, 1);
    EXPECT_EQ(seen.selected, LB_ERR);  // nothing selected at first
    EXPECT_EQ(seen.c, "[-c-]");
    EXPECT_EQ(withC.Entry(), "[-c-]");
    EXPECT_EQ(tools::DriveOfListEntry(withC.Entry()), 'C');

    // A second dialog, confirmed without a selection, still ends with IDOK, so a caller has to
    // look for an empty entry itself.
    tools::ChooseDriveDialog none;
    kit::SetModalScript(pick(nullptr));
    EXPECT_EQ(none.DoModal(nullptr), IDOK);
    EXPECT_EQ(none.Entry(), "");
    kit::SetModalScript(nullptr);
}

}  // namespace
