/*
 * Checks the texts and gauge geometry of the drive tools, and the gate that puts a time limit on
 * disk queries. The text and geometry functions work on a DiskFigures value, so the tests fill one
 * in by hand and need no real disk. The gate tests pass their own queries, one of them held back
 * until the test releases it, to show that a hanging drive blocks only itself.
 */
#include "tools/DiskQueryGate.h"
#include "tools/DriveText.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using tools::DiskFigures;

// Units are decimal: below 1000000 bytes the size is in whole thousands, and from there in
// millions with one decimal. 123456789 bytes give 123.4MB.
TEST(DriveText, SizeTexts) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0KB"},
        {999, "0KB"},
        {512000, "512KB"},
        {999999, "999KB"},
        {1000000, "1.0MB"},
        {1099999, "1.0MB"},  // the digits after the first decimal are dropped, not rounded
        {123456789, "123.4MB"},
        {4294967295ULL, "4294.9MB"},           // the largest 32-bit count
        {4000000000000ULL, "4000000.0MB"},     // a 4 TB disk, past every 32-bit product
        {4398046511104ULL, "4398046.5MB"},     // 4 TiB
    };
    for (const Case& c : cases) EXPECT_EQ(tools::SizeText(c.bytes), c.text) << c.bytes;
}

// The last two arguments are the free and the total clusters. 64 * 512 is 32768 bytes per cluster,
// and times 2^20 that is 2^35.
TEST(DriveText, ClusterProductsDoNotWrapAt4GB) {
    // 64 sectors of 512 bytes per cluster, 2^20 clusters: 32 GiB, far above 32 bits.
    const DiskFigures d = tools::FiguresFromClusters(64, 512, 1u << 19, 1u << 20);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.total, 34359738368ULL);
    EXPECT_EQ(d.free, 17179869184ULL);
    EXPECT_EQ(d.bytesPerSector, 512u);
}

TEST(DriveText, DriveLetterFromParameters) {
    struct Case {
        const char* parameters;
        char letter;
        const char* after;
    };
    const Case cases[] = {{"d:\\", 'D', "D:\\"}, {"", 'C', ""}, {"e", 'E', "E"}, {"Z:\\x", 'Z', "Z:\\X"}};
    for (const Case& c : cases) {
        // A copy, because DriveLetterOf upper-cases the string it is given. An empty string stays
        // empty and gives drive C.
        std::string p = c.parameters;
        EXPECT_EQ(tools::DriveLetterOf(p), c.letter) << c.parameters;
        EXPECT_EQ(p, c.after);
    }
    EXPECT_EQ(tools::RootPath('D'), "D:\\");
    EXPECT_EQ(tools::DriveNumber('A'), 1);
    EXPECT_EQ(tools::DriveNumber('z'), 26);
    EXPECT_EQ(tools::DriveNumber('1'), 0);
}

TEST(DriveText, MissingDriveShowsZeroAndNoFreePart) {
    const DiskFigures gone = tools::FailedDisk();
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(tools::BubbleTitle('Q', gone), "Drive Q: Total Space: 0KB");
    EXPECT_EQ(tools::BubbleText(gone), "Free Space: 0KB");
    // x is the width of the free part, so a failed disk draws as all used.
    EXPECT_EQ(tools::DriveToolGauge(32, 0, 0, 36, 40, gone).x, 0);

    const tools::DiskInfoTexts t = tools::DiskInfoLines('Q', gone);
    EXPECT_EQ(t.drive, "Drive: Q");
    EXPECT_EQ(t.total, "Total (KB): Error.");
    EXPECT_EQ(t.free, "Free (KB): Error.");
    EXPECT_EQ(t.sector, "B/Sect: Error.");
}

// These lines stay in kilobytes of 1000 bytes whatever the size, with the remainder dropped:
// 1234567 gives 1234.
TEST(DriveText, DiskInfoFiguresInKilobytes) {
    DiskFigures d;
    d.ok = true;
    d.total = 4000000000000ULL;
    d.free = 1234567;
    d.bytesPerSector = 4096;
    const tools::DiskInfoTexts t = tools::DiskInfoLines('C', d);
    EXPECT_EQ(t.total, "Total (KB): 4000000000");
    EXPECT_EQ(t.free, "Free (KB): 1234");
    EXPECT_EQ(t.sector, "B/Sect: 4096");
}

// A drive entry has its letter between "[-" and "-]", in either case. One without its closing part
// gives no drive.
TEST(DriveText, ChooseDriveEntries) {
    EXPECT_EQ(tools::DriveOfListEntry("[-c-]"), 'C');
    EXPECT_EQ(tools::DriveOfListEntry("[-D-]"), 'D');
    EXPECT_EQ(tools::DriveOfListEntry(""), std::nullopt);  // nothing selected
    EXPECT_EQ(tools::DriveOfListEntry("[-c"), std::nullopt);
}

// The index into types is the letter's place in the alphabet, and types 0 and 1 get no tab. The
// opening tab is an index into letters, not a drive number: C is 1 here because B is missing.
// Without a fixed drive it is 0.
TEST(DriveText, DiskTabsOpenOnTheFirstFixedDrive) {
    std::vector<unsigned> types(26, 1);
    types[0] = 2;  // A: removable
    types[2] = 3;  // C: fixed
    types[3] = 3;  // D: fixed
    tools::DiskTabs tabs = tools::DiskTabsOf(types);
    EXPECT_EQ(tabs.letters, (std::vector<char>{'A', 'C', 'D'}));
    EXPECT_EQ(tabs.first, 1);

    std::vector<unsigned> noFixed(26, 0);
    noFixed[4] = 5;   // E: CD-ROM
    noFixed[25] = 4;  // Z: network
    tabs = tools::DiskTabsOf(noFixed);
    EXPECT_EQ(tabs.letters, (std::vector<char>{'E', 'Z'}));
    EXPECT_EQ(tabs.first, 0);
}

// Opened from a drive tool, the dialog opens on that tool's drive when the system has it.
TEST(DriveText, DiskTabsOpenOnTheDriveToolsDrive) {
    std::vector<unsigned> types(26, 1);
    types[0] = 2;   // A: removable
    types[2] = 3;   // C: fixed
    types[3] = 3;   // D: fixed
    types[25] = 4;  // Z: network
    // The number is the expected tab among A, C, D and Z. A letter the system lacks, or 0 for none
    // given, falls back to the first fixed drive, C at 1.
    const std::pair<char, int> cases[] = {{'D', 2}, {'d', 2}, {'Z', 3}, {'A', 0}, {'C', 1},
                                          {'Q', 1} /* no such drive */, {0, 1}};
    for (const auto& [letter, first] : cases) {
        const tools::DiskTabs tabs = tools::DiskTabsOf(types, letter);
        EXPECT_EQ(tabs.letters, (std::vector<char>{'A', 'C', 'D', 'Z'}));
        EXPECT_EQ(tabs.first, first) << (letter ? letter : '0');
    }
}

// The extent is the free share of the given width: 250 of 1000 over 100 gives 25. It stays within
// 0 and the width, even when the total is 0 or less than the free space.
TEST(DriveText, FreeExtentIsDefinedForEveryDisk) {
    DiskFigures d;
    d.ok = true;
    struct Case {
        std::uint64_t total, free;
        int extent;
    };
    const Case cases[] = {
        {0, 0, 0},         // no total: all used
        {0, 500, 0},
        {1000, 0, 0},
        {1000, 250, 25},
        {1000, 1000, 100},
        {1000, 5000, 100},  // more free than total: all free
        {4000000000000ULL, 3000000000000ULL, 75},
    };
    for (const Case& c : cases) {
        d.total = c.total;
        d.free = c.free;
        EXPECT_EQ(tools::FreeExtent(d, 100), c.extent) << c.total << " " << c.free;
    }
}

// With half the disk free, x is half the inner width. For icon size 32, r is 36, so the inner
// width is 32, x is 16, and the outer grid lines stand at 10 and 26.
TEST(DriveText, DriveToolGaugeByIconSize) {
    DiskFigures half;
    half.ok = true;
    half.total = 200;
    half.free = 100;
    struct Case {
        int iconSize, r, b;
        int top, bottom, gridTop, gridBottom;
    };
    // 16: k 0, h 7; 24: k 2, h 8; 32: k 6, h 8.
    const Case cases[] = {
        {16, 20, 24, 10, 20, 8, 22},
        {24, 28, 32, 16, 28, 14, 30},
        {32, 36, 40, 24, 36, 22, 38},
    };
    for (const Case& c : cases) {
        const tools::DriveGauge g = tools::DriveToolGauge(c.iconSize, 0, 0, c.r, c.b, half);
        EXPECT_EQ(g.left, 2);
        EXPECT_EQ(g.right, c.r - 2);
        EXPECT_EQ(g.top, c.top) << c.iconSize;
        EXPECT_EQ(g.bottom, c.bottom) << c.iconSize;
        EXPECT_EQ(g.gridTop, c.gridTop) << c.iconSize;
        EXPECT_EQ(g.gridBottom, c.gridBottom) << c.iconSize;
        // A quarter of the width between the two margins of 2, which is the distance between grid
        // lines.
        const int q = (c.r - 4) / 4;
        EXPECT_EQ(g.gridX[0], q + 2);
        EXPECT_EQ(g.gridX[2], 3 * q + 2);
        EXPECT_EQ(g.x, (c.r - 4) / 2);
    }
}

// The frame runs from 10 to 210, and a margin of 2 on both sides leaves 196. One quarter free
// gives 49, which is also the grid step. The band from 60 to 140 is the middle half of the height.
TEST(DriveText, DiskInfoChartInsideTheFrame) {
    DiskFigures d;
    d.ok = true;
    d.total = 4;
    d.free = 1;
    const tools::ChartGauge c = tools::DiskInfoChart(10, 20, 210, 180, d);
    EXPECT_EQ(c.left, 12);
    EXPECT_EQ(c.right, 208);
    EXPECT_EQ(c.top, 60);
    EXPECT_EQ(c.bottom, 140);
    EXPECT_EQ(c.x, 49);
    EXPECT_EQ(c.gridX[0], 12 + 49);
    EXPECT_EQ(c.gridX[1], 12 + 98);
}

// A query that answers only when the test lets it.
struct Held {
    // Guards release; the waiting query and Release both take it.
    std::mutex lock;
    std::condition_variable cv;
    bool release = false;
    void Release() {
        std::lock_guard<std::mutex> g(lock);
        release = true;
        cv.notify_all();
    }
};

TEST(DiskQueryGate, AnswersAndHangingQueries) {
    tools::DiskQueryGate gate;
    DiskFigures good;
    good.ok = true;
    good.total = 5000;
    good.free = 2000;
    good.bytesPerSector = 512;
    // The 20 seconds are only an upper limit; a query that answers at once does not use them up.
    const DiskFigures got = gate.Ask(3, [good] { return good; }, std::chrono::seconds(20));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.free, 2000u);
    EXPECT_FALSE(gate.Pending(3));

    // A drive that never answers in time is a failed query, and is not asked again while it hangs.
    auto held = std::make_shared<Held>();
    int asked = 0;
    // The lambda keeps its own shared pointer, so the mutex and the condition live as long as the
    // query that waits on them.
    auto hang = [held, &asked] {
        ++asked;
        std::unique_lock<std::mutex> g(held->lock);
        // The condition is checked before and after each wait, so an early Release is not missed
        // and a spurious wake-up does not end the wait.
        held->cv.wait(g, [&] { return held->release; });
        DiskFigures late;
        late.ok = true;
        return late;
    };
    const DiskFigures timedOut = gate.Ask(26, hang, std::chrono::milliseconds(50));
    EXPECT_FALSE(timedOut.ok);
    // A failed result still has a total above zero, so callers must go by ok and not by the total.
    EXPECT_EQ(timedOut.total, 100u);
    EXPECT_TRUE(gate.Pending(26));
    // This query would succeed at once, so the failure shows that the gate refuses the drive while
    // the earlier query is pending.
    EXPECT_FALSE(gate.Ask(26, [good] { return good; }, std::chrono::seconds(20)).ok);
    // Other drives are not held up by it.
    EXPECT_TRUE(gate.Ask(4, [good] { return good; }, std::chrono::seconds(20)).ok);

    held->Release();
    // Release only lets the query go on, and the drive stays pending until it has finished.
    // Polling 2000 times at 10 ms waits up to about 20 seconds.
    for (int i = 0; i < 2000 && gate.Pending(26); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(gate.Pending(26));
    EXPECT_EQ(asked, 1);
    // Once the late query has ended, the same drive can be asked again.
    EXPECT_TRUE(gate.Ask(26, [good] { return good; }, std::chrono::seconds(20)).ok);
}

// Drives are numbered 1 to 26, as DriveNumber gives them, and its 0 for a character that is no
// letter is refused here too. The ran flag tells a refusal from a query that ran and failed.
TEST(DiskQueryGate, RefusesDrivesOutOfRange) {
    tools::DiskQueryGate gate;
    bool ran = false;
    auto query = [&ran] {
        ran = true;
        return DiskFigures{};
    };
    EXPECT_FALSE(gate.Ask(0, query, std::chrono::seconds(1)).ok);
    EXPECT_FALSE(gate.Ask(27, query, std::chrono::seconds(1)).ok);
    EXPECT_FALSE(ran);
}

}  // namespace
