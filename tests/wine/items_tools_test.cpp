// The built-in tools on a running bar: what starting each one does, and where a right double click
// takes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/BarApp.h"
#include "app/ItemLine.h"
#include "app/RegistryStore.h"
#include "app/SettingsStore.h"
#include "items/ItemButton.h"
#include "items/Launcher.h"
#include "kit/Dialog.h"
#include "kit/MessageBox.h"
#include "resource.h"
#include "support/LaunchRecord.h"
#include "support/RunningBar.h"
#include "support/WineSupport.h"
#include "tools/DiskInfoDialog.h"
#include "tools/DriveTool.h"
#include "tools/PerformanceTool.h"

namespace {

// Without this check a bar that never started would let a test pass although none of the checks in
// its body had run.
void RunBar(const std::function<void(app::BarApp&)>& whileRunning) {
    EXPECT_TRUE(winetest::RunBar(whileRunning)) << "the bar never finished its start-up";
}

// The path alone makes an item a tool: "KOVRUN" becomes the run tool, while a real file's path
// gives an ordinary program button. Fields not set here keep their defaults.
app::BarItem Tool(const std::string& path, const std::string& title, int groupNumber = 0) {
    app::BarItem item;
    item.path = path;
    item.title = title;
    item.groupNumber = groupNumber;
    return item;
}

// The settings key is deleted first, so nothing an earlier test stored, such as a further item, is
// read along with the new ones.
void Seed(const std::vector<app::BarItem>& items) {
    winetest::DeleteSettingsKey();
    ASSERT_TRUE(winetest::SeedBar(items));
}

// A missing title is recorded as a failure, and the first item stands in so that the test can go
// on with a valid reference. The model must therefore hold at least one item.
items::ItemButton& Find(app::BarApp& app, const std::string& title) {
    for (const auto& b : app.ItemModel().Items())
        if (b->Item().title == title) return *b;
    ADD_FAILURE() << "no item " << title;
    return *app.ItemModel().Items().front();
}

// SendMessageA comes back only when the button has handled the click. A modal box opened by it has
// by then been answered and closed, so the checks can follow directly.
void DoubleClick(items::ItemButton& b) { ::SendMessageA(b.Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5)); }

// Every modal dialog that opens is named and answered by `answer`.
struct Dialogs {
    std::vector<std::string> captions;
    // The script holds a pointer to this object, so it must stay where it was made and live as
    // long as boxes can open. The destructor takes the script away again.
    explicit Dialogs(std::function<void(kit::Dialog&)> answer) {
        kit::SetModalScript([this, answer](kit::Dialog& d) {
            // The caption is read before the answer, which may close the box.
            captions.push_back(d.Text());
            answer(d);
        });
    }
    ~Dialogs() { kit::SetModalScript(nullptr); }
};

class Tools : public ::testing::Test {
protected:
    // The folder's name has a blank in it, so a command naming the program needs quotation marks.
    // The record file lies outside that folder, and its path reaches the started helper through
    // the environment it inherits.
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "KOV TOOLS\\";
        ::CreateDirectoryA(folder_.c_str(), nullptr);
        record_ = std::string(temp) + "kovtools-record.txt";
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", record_.c_str());
        program_ = folder_ + "ED.EXE";
        ::CopyFileA((winetest::ModuleDirectory() + "kov_record.exe").c_str(), program_.c_str(), FALSE);
        ::GetCurrentDirectoryA(MAX_PATH, startDirectory_);
    }
    // The current directory is put back before the folder is removed, since Windows keeps a folder
    // that is in use as one. Both files are deleted first, as only an empty folder can go.
    void TearDown() override {
        ::SetCurrentDirectoryA(startDirectory_);
        ::SetEnvironmentVariableA("KOV_RECORD_FILE", nullptr);
        ::DeleteFileA(record_.c_str());
        ::DeleteFileA(program_.c_str());
        ::RemoveDirectoryA(folder_.c_str());
        winetest::DeleteSettingsKey();
    }
    std::string folder_, record_, program_;
    char startDirectory_[MAX_PATH] = {};
};

}  // namespace

TEST_F(Tools, RunStartsTheTypedCommandInTheProgramsFolder) {
    Seed({Tool("KOVRUN", "Run")});
    RunBar([&](app::BarApp& app) {
        items::ItemButton& run = Find(app, "Run");
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Run), &run);
        // There are two blanks between the closing quote and the parameter; the command line that
        // arrives has just one, "ED.EXE -X".
        const std::string command = "\"" + program_ + "\"  -X";
        Dialogs dialogs([&](kit::Dialog& d) {
            ::SetDlgItemTextA(d.Handle(), IDC_RUN_COMMAND, command.c_str());
            winetest::Click(d.Handle(), IDOK);
        });
        DoubleClick(run);
        EXPECT_EQ(dialogs.captions, std::vector<std::string>{"Run Tool"});
        winetest::Record r = winetest::ReadRecord(record_);
        ASSERT_FALSE(r.empty()) << "nothing was started";
        // Started in its own folder, by its name there (the run box hands the command over in
        // upper case), with the parameters after the closing quote.
        EXPECT_EQ(r["command"], "ED.EXE -X");
        // The recorded directory has no backslash at its end while folder_ has one, so one is
        // added before comparing.
        EXPECT_EQ(winetest::Lower(r["directory"] + "\\"), winetest::Lower(folder_));
        EXPECT_EQ(run.Item().path, "KOVRUN");  // the tool stays the tool
    });
}

TEST_F(Tools, RunWithAnOpenQuoteSaysSoAndStartsNothing) {
    app::BarItem tool = Tool("KOVRUN", "Run");
    // Old parameters are set so that the check for empty ones below has something to show: the
    // failed run clears them and does not leave "-old" in place.
    tool.parameters = "-old";
    Seed({tool});
    RunBar([&](app::BarApp& app) {
        items::ItemButton& run = Find(app, "Run");
        winetest::MessageBoxes boxes;
        // The quotation mark before the path is never closed, so the end of the program's name
        // cannot be told from its parameters.
        Dialogs dialogs([&](kit::Dialog& d) {
            ::SetDlgItemTextA(d.Handle(), IDC_RUN_COMMAND, ("\"" + program_ + " -X").c_str());
            winetest::Click(d.Handle(), IDOK);
        });
        // The count is compared before and after the click, since processes may have been started
        // earlier.
        const DWORD before = winetest::ProcessesStarted();
        DoubleClick(run);
        EXPECT_EQ(winetest::ProcessesStarted(), before);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text,
                  "RUN Tool Error :\nBadly formatted command line.\n(Mismatched quotation marks.)");
        EXPECT_EQ(boxes.Calls()[0].caption, "RUN Tool");
        EXPECT_EQ(run.Item().parameters, "");
        EXPECT_FALSE(items::LaunchIndicatorOn());
    });
}

TEST_F(Tools, ExitDriveAndPrintOpenTheirBoxesAndTheRightDoubleClickTheProperties) {
    app::BarItem drive = Tool("KOVDRIVE", "Drive");
    drive.parameters = "C";
    Seed({Tool("KOVEXIT", "Exit"), drive, Tool("KOVPRINT", "Print"), Tool("KOVPERF", "Perf")});
    RunBar([&](app::BarApp& app) {
        std::vector<bool> diskInfo;
        Dialogs dialogs([&](kit::Dialog& d) {
            // The disk information box is recognised by its class, so the test does not depend on
            // its caption.
            diskInfo.push_back(dynamic_cast<tools::DiskInfoDialog*>(&d) != nullptr);
            // Cancel, because one of these boxes is the one for logging off and shutting down.
            winetest::Click(d.Handle(), IDCANCEL);
        });
        winetest::MessageBoxes boxes;
        DoubleClick(Find(app, "Exit"));
        for (const auto& b : app.ItemModel().Items())
            if (app::IsTool(b->Item().path, app::ToolId::Drive)) DoubleClick(*b);
        DoubleClick(Find(app, "Print"));
        // Only the exit and drive tools open a dialog. The print tool answers with a message box,
        // which is collected in `boxes`, so the count here is two for three clicks.
        ASSERT_EQ(dialogs.captions.size(), 2u);
        EXPECT_EQ(dialogs.captions[0], "Logoff / Shutdown");
        EXPECT_EQ(diskInfo, (std::vector<bool>{false, true}));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "This is the PRINT Tool.  You must start this\ntool by dragging a document to it.");
        EXPECT_EQ(boxes.Calls()[0].caption, "KovDOK Print Tool");

        // The performance tool does nothing at all when started.
        items::ItemButton* perf = app.ItemModel().Tool(app::ToolId::Perf);
        ASSERT_NE(perf, nullptr);
        DoubleClick(*perf);
        EXPECT_EQ(dialogs.captions.size(), 2u);
        EXPECT_FALSE(items::LaunchIndicatorOn());

        // Run, exit and print tools edit their fields in the item properties.
        dialogs.captions.clear();
        for (const char* title : {"Exit", "Print"})
            ::SendMessageA(Find(app, title).Handle(), WM_RBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(dialogs.captions, (std::vector<std::string>{"ToolBar Item Info", "ToolBar Item Info"}));
    });
}

namespace {

// The pure blue pixels of a button as it is on the screen now (after a full repaint).
std::vector<std::pair<int, int>> BluePixels(HWND button) {
    ::RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT r{};
    ::GetClientRect(button, &r);
    HDC screen = ::GetDC(button);
    // The button is copied into a bitmap first and the pixels are read from that copy, which no
    // later painting can change.
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, r.right, r.bottom);
    // The former bitmap is kept so that it can be selected again at the end: a bitmap still
    // selected into a device context cannot be deleted.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
    // The places are collected, not just their number, so two figures that happen to have equally
    // many blue pixels still compare as different.
    std::vector<std::pair<int, int>> blue;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            if (::GetPixel(memory, x, y) == RGB(0, 0, 255)) blue.emplace_back(x, y);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(button, screen);
    return blue;
}

}  // namespace

TEST_F(Tools, TheNotesToolOpensNotesAndShowsHowManyAreOpen) {
    Seed({Tool("KOVNOTE", "Notes")});
    winetest::MessageBoxes boxes;  // the notes are saved at the close
    RunBar([&](app::BarApp& app) {
        items::ItemButton& tool = Find(app, "Notes");
        EXPECT_EQ(app.ItemModel().Tool(app::ToolId::Note), &tool);
        ASSERT_EQ(app.Notes().Count(), 0);
        // A count of zero is drawn as a figure too, so there are blue pixels before the first note
        // is opened.
        const auto zero = BluePixels(tool.Handle());
        EXPECT_FALSE(zero.empty()) << "no count drawn";

        DoubleClick(tool);
        DoubleClick(tool);
        EXPECT_EQ(app.Notes().Count(), 2);
        const auto two = BluePixels(tool.Handle());
        EXPECT_FALSE(two.empty());
        EXPECT_NE(two, zero);  // another figure

        // The right double click opens the notes' information, not the item properties.
        Dialogs dialogs([](kit::Dialog& d) { winetest::Click(d.Handle(), IDCANCEL); });
        ::SendMessageA(tool.Handle(), WM_RBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(dialogs.captions, std::vector<std::string>{"Note Information"});
        app.Notes().CloseWindows();
    });
}

namespace {

// What a tool window shows now, read from its own drawing surface.
std::vector<COLORREF> Pixels(HWND hwnd, const RECT& r) {
    ::UpdateWindow(hwnd);
    // Painting still waiting was done by the UpdateWindow call above; otherwise the old picture
    // would be read. The colours are collected row by row, in the client coordinates of `r`.
    HDC dc = ::GetDC(hwnd);
    std::vector<COLORREF> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(::GetPixel(dc, x, y));
    ::ReleaseDC(hwnd, dc);
    return pixels;
}

// The frame's left and top lines, where an item button draws them.
std::string FrameColours(HWND hwnd) {
    RECT c{};
    ::GetClientRect(hwnd, &c);
    // Each rectangle is a single pixel, halfway along its line and 2 pixels in from the edge. In a
    // client area of 38 by 38 these are (2, 19) and (19, 2).
    const RECT left{2, c.bottom / 2, 3, c.bottom / 2 + 1}, top{c.right / 2, 2, c.right / 2 + 1, 3};
    char text[40];
    std::snprintf(text, sizeof text, "%06lx %06lx", Pixels(hwnd, left)[0], Pixels(hwnd, top)[0]);
    return text;
}
// A COLORREF keeps red in its lowest byte, so pure red prints as 0000ff and not as ff0000. The two
// values are the left and the top line.
const std::string kRed = "0000ff 0000ff";

}  // namespace

// The keyboard interface's red frame marks the current cell on the drive and processor tools as on
// an item button, and goes with the mark.
TEST_F(Tools, TheRedFrameOfTheCurrentItemShowsOnTheDriveAndProcessorTools) {
    app::BarItem drive = Tool("KOVDRIVE", "Disk C");
    drive.parameters = "C";
    // The ordinary program is there to take the mark away from the tools again, and to show that
    // it gets the same frame itself.
    Seed({Tool("KOVPERF", "Perf"), drive, Tool(program_, "Ed")});
    RunBar([&](app::BarApp& app) {
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        ASSERT_EQ(tools::DriveTool::All().size(), 1u);
        items::ItemButton* other = nullptr;
        for (const auto& b : app.ItemModel().Items())
            if (b->Item().path == program_) other = b.get();
        ASSERT_NE(other, nullptr);
        // Room for every cell on the screen.
        ::SetWindowPos(app.BarHandle(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        items::ItemButton* const tools[] = {app.ItemModel().Tool(app::ToolId::Perf), tools::DriveTool::All()[0]};
        // Each tool is first given the mark and then loses it to the other item, so both the
        // drawing of the frame and its removal are checked.
        for (items::ItemButton* tool : tools) {
            tool->MakeCurrent();
            EXPECT_EQ(FrameColours(tool->Handle()), kRed) << tool->Item().path;
            other->MakeCurrent();
            EXPECT_NE(FrameColours(tool->Handle()), kRed) << tool->Item().path << ": the frame stayed";
            EXPECT_EQ(FrameColours(other->Handle()), kRed);
        }
    });
}

// The processor graph's label stays as the first paint drew it however often the figure repaints.
TEST_F(Tools, TheProcessorGraphsLabelDoesNotDarkenOverRepaints) {
    Seed({Tool("KOVPERF", "Perf")});
    RunBar([&](app::BarApp& app) {
        // The test is about the graph with its label. These conditions stop it if the tool would
        // show a number instead or if the icons are 16 pixels or smaller.
        ASSERT_FALSE(app.GetSettings().perfNumerical);
        ASSERT_GT(app.GetSettings().iconSize, 16);
        ASSERT_NE(app.ItemModel().Tool(app::ToolId::Perf), nullptr);
        items::ItemButton& tool = *app.ItemModel().Tool(app::ToolId::Perf);
        const HWND hwnd = tool.Handle();
        RECT c{};
        ::GetClientRect(hwnd, &c);
        // The label's band at the bottom, above the button's own edge.
        const RECT band{3, c.bottom / 2, c.right - 3, c.bottom - 3};
        app.Tools().StopPerfTimer();  // the figure stays what it is: only the repaints count
        ::InvalidateRect(hwnd, nullptr, TRUE);
        const std::vector<COLORREF> first = Pixels(hwnd, band);
        // At least one pixel must differ from the grey background. Over an empty band the
        // comparison below would pass without having tested any label.
        ASSERT_GT(first.size() - std::count(first.begin(), first.end(), RGB(192, 192, 192)), 0u) << "no label";
        // UpdateWindow carries out each repaint at once; otherwise Windows would merge the
        // requests into a single paint. Text with smoothed edges drawn over itself without
        // clearing gets darker each time, and forty rounds make that plain.
        for (int i = 0; i < 40; ++i) {
            static_cast<tools::PerformanceTool&>(tool).RepaintFigure();
            ::UpdateWindow(hwnd);
        }
        const std::vector<COLORREF> after = Pixels(hwnd, band);
        int changed = 0;
        // Both readings cover the same band and so have the same length. Each differing pixel adds
        // one, which lets the failure message say how many changed.
        for (std::size_t i = 0; i < first.size(); ++i) changed += first[i] != after[i];
        EXPECT_EQ(changed, 0) << "of " << first.size() << " pixels of the label's band";
    });
}
