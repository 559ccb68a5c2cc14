/*
 * Shows one shared popup with a title or two lines of text beside the window under the mouse.
 * ShowBubble creates the window on first use and ShowFor fills, measures and places it; a timer
 * then watches the cursor and hides it once the pointer leaves the area where it is kept. The bar,
 * the DPI and the window class come from g_host, so SetBubbleHost has to run before the first
 * show. The object lives on the heap and deletes itself when its window goes.
 */
#include "items/Bubble.h"

#include <algorithm>
#include <utility>

#include "shell/BarView.h"
#include "layout/DpiScale.h"
#include "items/BubblePlacement.h"
#include "items/ItemButton.h"
#include "kit/CodePages.h"
#include "kit/MessageBox.h"

namespace items {

namespace {

// Set by ShowBubble and cleared by the destructor. It can point to an object without a window, so
// non-null does not mean that a bubble can be shown.
Bubble* g_bubble = nullptr;
BubbleHost g_host;

// Null while no host is set or when the host has no bar; callers test for it.
shell::BarView* HostBar() { return g_host.bar ? g_host.bar() : nullptr; }

layout::Rect ScreenRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return layout::Rect{r.left, r.top, r.right, r.bottom};
}

kit::Font MakeBubbleFont(int dpi) {
    LOGFONTA lf{};
    lf.lfHeight = layout::FontPixelsAt(-8, dpi);
    lf.lfWeight = 100;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynA(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    return kit::Font(::CreateFontIndirectA(&lf));
}

SIZE Measure(HDC dc, const std::string& text) {
    return kit::TextSize(dc, text);
}

}  // namespace

const kit::MessageTable<Bubble> Bubble::messages_ = {
    kit::OnPaint<&Bubble::OnPaint>(),
    kit::OnTimer<&Bubble::OnTimer>(),
    kit::OnMessage<&Bubble::OnSetFocus>(WM_SETFOCUS),
    kit::OnSignal<&Bubble::OnClose>(WM_CLOSE),
};

Bubble* Bubble::Current() { return g_bubble; }

// Reads fontDpi_, which therefore has to be declared ahead of font_: members are initialised in
// declaration order.
Bubble::Bubble() : font_(MakeBubbleFont(fontDpi_)) {}

Bubble::~Bubble() {
    if (g_bubble == this) g_bubble = nullptr;
}

bool Bubble::Create(HWND owner) {
    // Created hidden; 100 by 25 is a placeholder until ShowFor sets the real rectangle. Windows
    // destroys an owned popup together with its owner, which then ends this object through
    // OnWindowGone.
    return CreateEx(0, g_host.windowClass.c_str(), "Bubble", WS_POPUP, 0, 0, 100, 25, owner, nullptr);
}

bool Bubble::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::Window::Route(m, result);
}

void Bubble::ShowFor(HWND window, const std::optional<std::string>& line1, const std::optional<std::string>& line2) {
    if (!IsAlive() || !window) return;
    if (owner_ == window) return;  // the texts of the first show stay
    shell::BarView* bar = HostBar();
    if (!bar || !bar->IsAlive()) return;

    // A null owner_ means hidden. Moving straight from one window to another keeps the running
    // timer, so only the change from hidden to shown starts it.
    const bool wasHidden = owner_ == nullptr;
    owner_ = window;
    // line2 counts only together with line1. Without line1 the text comes from the item button
    // behind the window, and is empty for any other kind of window.
    if (line1) {
        line1_ = *line1;
        line2_ = line2 ? *line2 : std::string();
    } else {
        auto* button = dynamic_cast<ItemButton*>(kit::Window::FromHandle(window));
        line1_ = button ? ButtonBubbleText(button->Item().title, static_cast<char>(button->Item().key & 0xFF))
                        : std::string();
        line2_.clear();
    }

    // The text has the size of the bar's DPI.
    if (const int dpi = g_host.dpi ? g_host.dpi() : fontDpi_; dpi != fontDpi_) {
        // Font and fontDpi_ change together, because OnPaint scales the corners by fontDpi_.
        font_ = MakeBubbleFont(dpi);
        fontDpi_ = dpi;
    }
    {
        kit::WindowDC dc(hwnd_);
        // Declared after the DC, so the old font is selected back before the DC is released.
        kit::Selection font(dc, font_.get());
        const SIZE first = Measure(dc, line1_);
        const SIZE second = Measure(dc, line2_);
        textWidth_ = std::max(first.cx, second.cx);
        // Both lines use one font, so the first line's height serves for each: 13 pixels become 26
        // with a second line.
        textHeight_ = line2_.empty() ? first.cy : 2 * first.cy;
    }

    const layout::Rect r = PlaceBubble(ScreenRect(bar->Handle()), ScreenRect(window), textWidth_, textHeight_,
                                    ::GetSystemMetrics(SM_CXSCREEN));
    ::ShowWindow(hwnd_, SW_HIDE);
    ::SetWindowPos(hwnd_, bar->Handle(), r.left, r.top, r.Width(), r.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (wasHidden) ::SetTimer(hwnd_, kWatchTimer, kWatchMs, nullptr);
}

void Bubble::Hide() {
    if (!IsAlive()) return;
    ::ShowWindow(hwnd_, SW_HIDE);
    // Besides marking the bubble hidden, this lets ShowFor accept the same window again instead of
    // returning early.
    owner_ = nullptr;
    ::KillTimer(hwnd_, kWatchTimer);
}

void Bubble::OnTimer(UINT_PTR id) {
    if (id != kWatchTimer) return;
    shell::BarView* bar = HostBar();
    if (!bar || !bar->IsAlive()) {
        Hide();
        return;
    }
    const layout::StripSize strip = bar->TabStrip();
    RECT client{};
    ::GetClientRect(bar->Handle(), &client);
    POINT origin{0, 0};
    ::ClientToScreen(bar->Handle(), &origin);
    // The client rectangle starts at 0,0, so its right and bottom are sizes: origin 10,40 with a
    // 200 by 50 client gives 10,40 to 210,90.
    const layout::Rect clientOnScreen{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    POINT at{};
    ::GetCursorPos(&at);
    const bool inside = BubbleKeptAt(ScreenRect(bar->Handle()), clientOnScreen, layout::Point{at.x, at.y}, strip.width,
                                     strip.height, bar->HalfCaption(),
                                     g_host.captionHeight ? g_host.captionHeight() : 0);
    if (!inside) Hide();
}

void Bubble::OnPaint(kit::PaintDC& dc) {
    if (!owner_) return;
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Leaves 2 pixels at the right and bottom for the shadow. A 100 by 25 client gives a body of
    // 0,2 to 98,23 and a shadow of 2,4 to 100,25, which just fits.
    const RECT r{0, 2, client.right - 2, client.bottom - 2};
    const int cornerWidth = layout::ScaleToDpi(25, fontDpi_), cornerHeight = layout::ScaleToDpi(20, fontDpi_);
    {
        // Drawn first, so that the body covers all but the offset edge.
        kit::Selection shadow(dc, ::GetStockObject(DKGRAY_BRUSH));
        ::RoundRect(dc, r.left + 2, r.top + 2, r.right + 2, r.bottom + 2, cornerWidth, cornerHeight);
    }
    kit::Brush body(::CreateSolidBrush(RGB(255, 255, 128)));
    // Declared after the brush, so the brush is out of the DC before it is deleted.
    kit::Selection fill(dc, body.get());
    ::RoundRect(dc, r.left, r.top, r.right, r.bottom, cornerWidth, cornerHeight);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextAlign(dc, TA_CENTER | TA_TOP);
    kit::Selection font(dc, font_.get());
    // With TA_CENTER this is the middle of each line, not its left end.
    const int x = r.left + (r.right - r.left) / 2;
    kit::TextAt(dc, x, 5, line1_);
    if (!line2_.empty()) kit::TextAt(dc, x, r.top + (r.bottom - r.top) / 2, line2_);
}

// The bubble never keeps the keyboard focus.
LRESULT Bubble::OnSetFocus(const kit::Msg& m) {
    // For WM_SETFOCUS, wParam is the window that lost the focus; it may be null.
    const HWND lost = reinterpret_cast<HWND>(m.wParam);
    if (lost && ::IsWindow(lost)) ::SetFocus(lost);
    return 0;
}

void Bubble::OnClose() {
    // Closing the bubble closes the bar as well. The message is posted, so the bar handles it
    // after this method has returned.
    if (shell::BarView* bar = HostBar(); bar && bar->IsAlive()) ::PostMessageA(bar->Handle(), WM_CLOSE, 0, 0);
    // Has to stay last: destroying the window can delete this object.
    Destroy();
}

void Bubble::OnWindowGone() {
    // The timer went with the window; the next mouse-over makes a new bubble.
    owner_ = nullptr;
    // Requires an object made with new, as ShowBubble does. The destructor clears g_bubble, and no
    // member may be touched afterwards.
    delete this;
}

void SetBubbleHost(BubbleHost host) { g_host = std::move(host); }

bool BarShowsBubbles() {
    shell::BarView* bar = HostBar();
    return bar && !bar->TuckedAway();
}

bool BubblesWanted(app::TitleMode titles) {
    return (titles == app::TitleMode::Popup || titles == app::TitleMode::Both) && BarShowsBubbles();
}

void ShowBubble(HWND window, const std::optional<std::string>& line1, const std::optional<std::string>& line2) {
    if (!g_bubble) {
        auto* bubble = new Bubble;
        // Set before Create, so a failed attempt is remembered; ShowFor and Hide then return at
        // once through IsAlive.
        g_bubble = bubble;
        if (!bubble->Create(window)) {
            // Kept without a window, so that the failure is told once and not at every mouse move.
            kit::ShowMessage(nullptr, "Error Creating Icon Tool.", "KovDOK", MB_OK);
            return;
        }
        bubble->ShowFor(window, line1, line2);
        return;
    }
    g_bubble->ShowFor(window, line1, line2);
}

void HideBubble() {
    if (g_bubble) g_bubble->Hide();
}

}  // namespace items
