// The bubble help: one small yellow box for the whole program, shown beside the bar with the
// title and key of the button under the mouse, or with a tool's own lines. Made on first use,
// moved from window to window, hidden when the mouse leaves the bar's button area.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "app/Settings.h"
#include "kit/Handles.h"
#include "kit/MessageTable.h"
#include "kit/Window.h"

namespace shell { class BarView; }

namespace items {

// What the program's one bubble asks of the program around it. The composition root sets it once
// the bubble's window class is registered; without it no bar is known and no bubble shows.
struct BubbleHost {
    std::string windowClass;
    std::function<shell::BarView*()> bar;  // null while there is no bar
    std::function<int()> dpi;              // the bar's monitor's, which the text is made for
    std::function<int()> captionHeight;    // the bar's caption of this run
};
void SetBubbleHost(BubbleHost host);

class Bubble : public kit::Window {
public:
    // The program's bubble; null until first use and after it was closed.
    static Bubble* Current();

    HWND Owner() const { return owner_; }
    const std::string& Line1() const { return line1_; }
    const std::string& Line2() const { return line2_; }

    static constexpr UINT_PTR kWatchTimer = 8;
    static constexpr UINT kWatchMs = 500;

private:
    friend void ShowBubble(HWND, const std::optional<std::string>&, const std::optional<std::string>&);
    friend void HideBubble();

    Bubble();
    ~Bubble() override;
    bool Create(HWND owner);
    void ShowFor(HWND window, const std::optional<std::string>& line1, const std::optional<std::string>& line2);
    void Hide();

    bool Route(const kit::Msg& m, LRESULT& result) override;
    void OnWindowGone() override;
    void OnPaint(kit::PaintDC& dc);
    void OnTimer(UINT_PTR id);
    LRESULT OnSetFocus(const kit::Msg& m);
    void OnClose();

    int fontDpi_ = 96;  // before font_: the font is made for it
    kit::Font font_;
    HWND owner_ = nullptr;
    int textWidth_ = 0;
    int textHeight_ = 0;
    std::string line1_, line2_;
    static const kit::MessageTable<Bubble> messages_;
};

// Whether the bar lets bubbles show now: it is not tucked away.
bool BarShowsBubbles();
// Whether buttons and tools show bubbles now: `titles` puts them in bubbles, and the bar shows them.
bool BubblesWanted(app::TitleMode titles);

// Shows the bubble for `window`, creating it when there is none. Without `line1` the window is an
// item button and the bubble shows its title and key. Nothing changes while it already shows for
// this window.
void ShowBubble(HWND window, const std::optional<std::string>& line1 = std::nullopt,
                const std::optional<std::string>& line2 = std::nullopt);
// Hides the bubble and forgets whom it showed for; nothing when there is no bubble.
void HideBubble();

}  // namespace items
