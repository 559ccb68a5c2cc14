#include "items/ItemButton.h"

#include <shellapi.h>

#include "app/BarApp.h"
#include "bar/BarWindow.h"
#include "kit/MessageBox.h"

namespace {
constexpr DWORD kBorderedStyle = 0x50800010;  // WS_CHILD | WS_VISIBLE | WS_BORDER and the class bit
constexpr DWORD kPlainStyle = WS_CHILD | WS_VISIBLE;
// Out of sight until the layout gives the button its cell.
constexpr RECT kCreationRect{1000, 3300, 1100, 3400};
}  // namespace

const kit::MessageTable<ItemButton> ItemButton::messages_ = {
    kit::OnPaint<&ItemButton::OnPaint>(),
};

ItemButton::ItemButton(BarWindow& bar, const BarItem& item) : bar_(bar), item_(item) { CompleteItemFields(item_); }

ItemButton::~ItemButton() {
    if (kit::Application::Current()) BarApp::Get().ForgetButton(this);
}

bool ItemButton::Create(bool bordered) {
    BarApp& app = BarApp::Get();
    if (!kit::FrameWindow::Create(app.ButtonClass(), "KovDOK", bordered ? kBorderedStyle : kPlainStyle,
                                  kCreationRect, bar_.Handle())) {
        kit::ShowMessage(nullptr, "Error Creating Icon Tool.", "KovDOK", MB_OK);
        return false;
    }
    ChooseIcon();
    if (!icon_ && item_.path != ToolIdText(ToolId::Drive)) {
        Destroy();
        return false;
    }
    return true;
}

void ItemButton::ChooseIcon() {
    BarApp& app = BarApp::Get();
    const bool plainIconFile = item_.iconFile.find('.') == std::string::npos;
    for (ToolId tool : {ToolId::Run, ToolId::Note, ToolId::Exit, ToolId::Group, ToolId::Print, ToolId::Config}) {
        if (plainIconFile && IsTool(item_.path, tool)) {
            icon_ = app.ToolIcon(tool);
            if (tool != ToolId::Group) app.RegisterTool(tool, this);
            return;
        }
    }
    for (ToolId tool : {ToolId::Exit, ToolId::Print, ToolId::Run})
        if (IsTool(item_.path, tool)) app.RegisterTool(tool, this);
    if (item_.path == ToolIdText(ToolId::Drive)) return;
    if (item_.iconCacheIndex >= 0 && !app.GetSettings().disableICache && SetIconFromCache()) return;
    SetIconFromFile(item_.iconFile.empty() ? item_.path : item_.iconFile);
}

void ItemButton::SetIconFromFile(const std::string& file) {
    ownedIcon_.reset();
    HICON icon = ::ExtractIconA(kit::Instance(), file.c_str(), static_cast<UINT>(item_.iconIndex));
    if (icon == nullptr || icon == reinterpret_cast<HICON>(1)) {
        icon_ = BarApp::Get().DefaultIcon();
    } else {
        ownedIcon_.reset(icon);
        icon_ = icon;
    }
    if (hwnd_) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

bool ItemButton::SetIconFromCache() {
    // The icon cache hands out its pictures once it is there.
    return false;
}

void ItemButton::SetCurrent(bool on) {
    if (current_ == on) return;
    current_ = on;
    if (IsAlive()) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

bool ItemButton::Route(const kit::Msg& m, LRESULT& result) {
    return messages_.Dispatch(*this, m, result) || kit::FrameWindow::Route(m, result);
}

void ItemButton::OnPaint(kit::PaintDC& dc) {
    if (icon_) ::DrawIcon(dc, 2, 2, icon_);
}
