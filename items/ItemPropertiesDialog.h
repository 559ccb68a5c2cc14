// The item properties dialog, "ToolBar Item Info": the path, start directory, parameters, title,
// key, run state, group flags and icon of one bar entry, on three tabs.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/TabbedDialog.h"
#include "kit/FrameWindow.h"
#include "kit/Handles.h"
#include "kit/MessageTable.h"
#include "shell/HelpRouter.h"

namespace shell { class BarView; class Palette; }

namespace items {

class ItemButton;
class ButtonHost;

// The small framed window of the icon page that shows the chosen icon; it does not own the icon.
class IconPreview : public kit::FrameWindow {
public:
    bool Create(HWND dialog, POINT at, HICON icon);
    void SetIcon(HICON icon);
    HICON Icon() const { return icon_; }

protected:
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    void OnPaint(kit::PaintDC& dc);

    HICON icon_ = nullptr;
    static const kit::MessageTable<IconPreview> messages_;
};

class ItemPropertiesDialog : public dialogs::TabbedDialog {
public:
    ItemPropertiesDialog(ItemButton& item, shell::HelpRouter& help, const std::string& path,
                         const std::string& directory, const std::string& parameters, const std::string& title);
    ~ItemPropertiesDialog() override;

    // Opens the dialog for `item` with the item's own texts; the result of the modal run (IDOK for OK).
    static INT_PTR Show(ItemButton& item, shell::HelpRouter& help);

    bool IconChanged() const { return iconChanged_; }
    const std::string& IconFile() const { return iconFile_; }
    const IconPreview* Preview() const { return preview_.get(); }
    std::size_t IconCount() const { return icons_.size(); }

protected:
    bool OnInitDialog() override;
    void TabSelected(int tab, const std::string& label) override;
    void TabDeselected(int tab, const std::string& label) override;
    void OnOK() override;
    void OnCancel() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;

private:
    LRESULT OnMeasureItem(const kit::Msg& m);
    LRESULT OnDrawItem(const kit::Msg& m);
    void OnDropFiles(HDROP drop);
    void OnBrowseProgram();
    void OnBrowseIconFile();
    void OnHelp();
    void FillIconPageFromItem();
    void FillIconPageFromFile(const std::string& file);
    void LoadIconList();
    void ClearIconList();
    void ClosePreview();
    void Disable(int id);

    ItemButton& item_;
    shell::HelpRouter& help_;
    // Kept apart: the button may go while the dialog is up.
    const shell::Palette& palette_;
    shell::BarView& bar_;
    items::ButtonHost& host_;
    shell::HelpGuard helpContext_;
    std::string path_, directory_, parameters_, title_;
    std::vector<kit::Icon> icons_;
    std::string iconFile_;
    std::string chosenIconFile_;
    int chosenIconIndex_ = 0;
    DWORD iconFilter_ = 1;
    bool iconChanged_ = false;
    bool shortcutIcon_ = false;     // the chosen icon came with a shortcut browsed for on the General page
    std::unique_ptr<IconPreview> preview_;
    kit::Icon keptPreviewIcon_;     // the preview's icon while the list it came from is refilled
    static const kit::MessageTable<ItemPropertiesDialog> messages_;
};

}  // namespace items
