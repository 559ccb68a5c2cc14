#include "tools/AsciiChart.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

#include "app/LogFonts.h"
#include "app/Settings.h"
#include "kit/Controls.h"
#include "kit/Handles.h"
#include "kit/CodePages.h"
#include "kit/Window.h"
#include "resource.h"
#include "shell/Palette.h"
#include "tools/AsciiLines.h"

namespace tools {

namespace {

std::vector<AsciiChart*>& Charts() {
    static std::vector<AsciiChart*> charts;
    return charts;
}

// A font as the font dialog shows it: its face, its size in points and its style.
struct ShownFont {
    LOGFONTA font{};
    int points = 0;
};

int PointsOf(LONG height) {
    kit::WindowDC screen(nullptr);
    return ::MulDiv(height < 0 ? -height : height, 72, ::GetDeviceCaps(screen, LOGPIXELSY));
}

// What `window` really draws with for the description `asked`: the face the system chose for it
// and the height of its characters.
ShownFont ShownFontOf(HWND window, LOGFONTA asked) {
    ShownFont shown;
    shown.font = asked;
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    kit::WindowDC dc(window);
    const HGDIOBJ before = ::SelectObject(dc, font ? font : ::GetStockObject(SYSTEM_FONT));
    char face[LF_FACESIZE] = {};
    TEXTMETRICA tm{};
    if (::GetTextFaceA(dc, LF_FACESIZE, face) > 0 && ::GetTextMetricsA(dc, &tm)) {
        lstrcpynA(shown.font.lfFaceName, face, LF_FACESIZE);
        shown.font.lfHeight = -(tm.tmHeight - tm.tmInternalLeading);
        shown.font.lfWeight = tm.tmWeight;
        shown.font.lfItalic = tm.tmItalic;
        shown.font.lfCharSet = tm.tmCharSet;
    }
    ::SelectObject(dc, before);
    shown.points = PointsOf(shown.font.lfHeight);
    return shown;
}

// Whether the dialog's answer is the font it was opened with, in the dialog's own terms: face,
// size in points, bold or not, italic or not, and the script.
bool SameChoice(const ShownFont& opened, const LOGFONTA& chosen, INT chosenTenths) {
    const auto bold = [](LONG weight) { return weight > FW_MEDIUM; };
    return lstrcmpiA(opened.font.lfFaceName, chosen.lfFaceName) == 0 && opened.points * 10 == chosenTenths &&
           bold(opened.font.lfWeight) == bold(chosen.lfWeight) &&
           (opened.font.lfItalic != 0) == (chosen.lfItalic != 0) && opened.font.lfCharSet == chosen.lfCharSet;
}

}  // namespace

const kit::MessageTable<AsciiChart> AsciiChart::messages_ = {
    kit::OnControl<&AsciiChart::CopySelection>(IDC_ASCII_LIST, LBN_DBLCLK),  // copies the line, as Copy does
    kit::OnCommand<&AsciiChart::CopySelection>(IDC_ASCII_COPY),
    kit::OnCommand<&AsciiChart::OnFont>(IDC_ASCII_FONT),
};

AsciiChart::AsciiChart(app::Settings& settings, shell::Palette& palette)
    : kit::Dialog(IDD_ASCII_CHART), settings_(settings), palette_(palette) {}

AsciiChart::~AsciiChart() {
    auto& charts = Charts();
    charts.erase(std::remove(charts.begin(), charts.end(), this), charts.end());
}

const std::vector<AsciiChart*>& AsciiChart::OpenCharts() { return Charts(); }

AsciiChart* AsciiChart::Open(HWND bar, app::Settings& settings, shell::Palette& palette) {
    auto* chart = new AsciiChart(settings, palette);
    if (!chart->CreateModeless(bar)) {
        delete chart;
        return nullptr;
    }
    Charts().push_back(chart);
    chart->TakeListFont(palette.AsciiFont());
    ::ShowWindow(chart->Handle(), SW_SHOW);
    return chart;
}

void AsciiChart::OnWindowGone() { delete this; }

namespace {

// A chart line in the program's code page. Where that is UTF-8 (the manifest asks for it on
// Windows 10 and later), codes 128 to 255 are no characters by themselves: the line shows, and
// Copy copies, the character the code stands for in the user's legacy ANSI code page.
std::string InProgramCodePage(const std::string& line, int code) {
    if (code < 128 || ::GetACP() != CP_UTF8 || line.empty()) return line;
    const std::string shown = kit::FromCodePage(line.substr(line.size() - 1), kit::LegacyCodePage());
    return shown.empty() ? line : line.substr(0, line.size() - 1) + shown;
}

}  // namespace

bool AsciiChart::OnInitDialog() {
    const kit::ListBox list(Item(IDC_ASCII_LIST));
    for (int code = 0; code < 256; ++code) list.Add(InProgramCodePage(AsciiChartLine(code), code));
    return true;
}

bool AsciiChart::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void AsciiChart::TakeListFont(HFONT font) {
    const HWND list = Item(IDC_ASCII_LIST);
    ::SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::InvalidateRect(list, nullptr, TRUE);
}

void AsciiChart::CopySelection() {
    const int code = kit::ListBox(Item(IDC_ASCII_LIST)).Selection();
    if (code < 0) return;
    const std::optional<char> c = CopiedCharacter(AsciiChartLine(code));
    if (!c) return;
    const std::string copied = InProgramCodePage(std::string(1, *c), code);

    if (!::OpenClipboard(hwnd_)) return;
    ::EmptyClipboard();
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, copied.size() + 1)) {
        if (auto* p = static_cast<char*>(::GlobalLock(memory))) {
            std::copy(copied.begin(), copied.end(), p);
            ::GlobalUnlock(memory);
            // Once taken, the clipboard owns the memory.
            if (!::SetClipboardData(CF_TEXT, memory)) ::GlobalFree(memory);
        } else {
            ::GlobalFree(memory);
        }
    }
    ::CloseClipboard();
}

void AsciiChart::OnFont() {
    app::FontSetting& setting = settings_.asciiFont;
    // The setting names no face: the dialog opens on the face and size the system drew the list
    // with, not on the first face it lists.
    const ShownFont shown = ShownFontOf(Item(IDC_ASCII_LIST), app::LogFontOf(setting, 0, palette_.Dpi()));
    LOGFONTA lf = shown.font;
    CHOOSEFONTA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = hwnd_;
    choice.lpLogFont = &lf;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!::ChooseFontA(&choice)) return;
    if (SameChoice(shown, lf, choice.iPointSize)) return;  // OK without a change
    setting = app::FontSettingOf(lf, palette_.Dpi());
    // The old font goes when the new one is made: every open chart takes the new one, so that
    // none is left drawing with a deleted font.
    HFONT font = palette_.RecreateAsciiFont();
    for (AsciiChart* chart : Charts()) chart->TakeListFont(font);
}

void ShowAsciiChart(HWND bar, app::Settings& settings, shell::Palette& palette) {
    AsciiChart::Open(bar, settings, palette);
}

}  // namespace tools
