#include "tools/AsciiChart.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

#include "app/BarApp.h"
#include "app/LogFonts.h"
#include "kit/Window.h"
#include "resource.h"
#include "tools/AsciiLines.h"

namespace tools {

namespace {

std::vector<AsciiChart*>& Charts() {
    static std::vector<AsciiChart*> charts;
    return charts;
}

}  // namespace

const kit::MessageTable<AsciiChart> AsciiChart::messages_ = {
    kit::OnCommand<&AsciiChart::CopySelection>(IDC_ASCII_COPY),
    kit::OnCommand<&AsciiChart::OnFont>(IDC_ASCII_FONT),
};

AsciiChart::AsciiChart() : kit::Dialog(IDD_ASCII_CHART) {}

AsciiChart::~AsciiChart() {
    auto& charts = Charts();
    charts.erase(std::remove(charts.begin(), charts.end(), this), charts.end());
}

const std::vector<AsciiChart*>& AsciiChart::OpenCharts() { return Charts(); }

AsciiChart* AsciiChart::Open(HWND bar) {
    auto* chart = new AsciiChart;
    if (!chart->CreateModeless(bar)) {
        delete chart;
        return nullptr;
    }
    Charts().push_back(chart);
    chart->TakeListFont(BarApp::Get().AsciiFont());
    ::ShowWindow(chart->Handle(), SW_SHOW);
    return chart;
}

void AsciiChart::OnWindowGone() { delete this; }

bool AsciiChart::OnInitDialog() {
    const HWND list = Item(IDC_ASCII_LIST);
    for (int code = 0; code < 256; ++code) {
        const std::string line = AsciiChartLine(code);
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    return true;
}

bool AsciiChart::Route(const kit::Msg& m, LRESULT& result) {
    // A double click on a line copies it, as Copy does.
    if (m.message == WM_COMMAND && LOWORD(m.wParam) == IDC_ASCII_LIST && HIWORD(m.wParam) == LBN_DBLCLK) {
        CopySelection();
        result = 0;
        return true;
    }
    return messages_.Dispatch(*this, m, result) || kit::Dialog::Route(m, result);
}

void AsciiChart::TakeListFont(HFONT font) {
    const HWND list = Item(IDC_ASCII_LIST);
    ::SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::InvalidateRect(list, nullptr, TRUE);
}

void AsciiChart::CopySelection() {
    const HWND list = Item(IDC_ASCII_LIST);
    const LRESULT selected = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length == LB_ERR) return;
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
    const std::optional<char> c = CopiedCharacter(std::string(text.data()));
    if (!c) return;

    if (!::OpenClipboard(hwnd_)) return;
    ::EmptyClipboard();
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 2)) {
        if (auto* p = static_cast<char*>(::GlobalLock(memory))) {
            p[0] = *c;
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
    BarApp& app = BarApp::Get();
    FontSetting& setting = app.GetSettings().asciiFont;
    LOGFONTA lf = app::LogFontOf(setting);
    CHOOSEFONTA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = hwnd_;
    choice.lpLogFont = &lf;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    if (!::ChooseFontA(&choice)) return;
    setting = app::FontSettingOf(lf);
    // The old font goes when the new one is made: every open chart takes the new one, so that
    // none is left drawing with a deleted font.
    HFONT font = app.RecreateAsciiFont();
    for (AsciiChart* chart : Charts()) chart->TakeListFont(font);
}

void ShowAsciiChart(HWND bar) { AsciiChart::Open(bar); }

}  // namespace tools
