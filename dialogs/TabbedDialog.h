// The program's property-sheet dialog: rows of folder tabs drawn above a framed page area, one page of
// controls (from a page template) shown per selected tab. Preferences, item properties and the disk
// information dialog derive from it.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/PageManager.h"
#include "dialogs/TabPicture.h"
#include "dialogs/TabRows.h"
#include "kit/Dialog.h"

namespace dialogs {

class TabStrip;

class TabbedDialog : public kit::Dialog {
public:
    // Horizontal step between tab rows, in pixels.
    static constexpr int kRowOffset = 8;

    TabbedDialog(UINT frameTemplate, HWND parent, int firstTab, bool tabsOnly);
    ~TabbedDialog() override;

    // Once per run of the program, before any tabbed dialog opens: registers the tab strip's class and
    // installs the thread keyboard hook that switches tabs (a failure is shown and the dialogs then work
    // without keyboard switching). Returns whether the hook is in.
    static bool StartUp();
    // When the bar closes: removes the hook.
    static void ShutDown();
    // The open tabbed dialog whose window is `hwnd`, or null.
    static TabbedDialog* OpenDialog(HWND hwnd);

    // The tabs: one label per tab (its first letter is the tab's key) and the page template of each (empty:
    // a tab without a page). Derived dialogs call it in their initialisation before the base's.
    // `firstTab` -1 keeps the one given at construction.
    void SetPages(std::vector<std::string> labels, std::vector<std::string> pageNames, int placeholderId,
                  int firstTab = -1);

    INT_PTR Run() { return DoModal(parent_); }

    void NextTab();
    void PreviousTab();
    // Selects `tab` as a click on it would; nothing happens when it is already the selected one.
    void SelectTab(int tab);

    int CurrentTab() const { return currentTab_; }
    int PreviousTabNumber() const { return previousTab_; }
    int TabCount() const { return static_cast<int>(labels_.size()); }
    const std::vector<std::string>& Labels() const { return labels_; }
    const dialogs::TabRows& Rows() const { return rows_; }
    const dialogs::Box& PageArea() const { return pageArea_; }
    int TabBand() const { return band_; }
    bool FocusOnTabs() const { return focusOnTabs_; }
    HWND StripHandle() const;
    PageManager* Pages() { return pages_.get(); }
    // The tabs' hit boxes from the last paint.
    const dialogs::TabPicture& LastPicture() const { return picture_; }

protected:
    // After a tab became the selected one (and once at the end of the initialisation).
    virtual void TabSelected(int tab, const std::string& label);
    // When a tab stops being the selected one, and for the selected tab when the dialog ends with OK.
    virtual void TabDeselected(int tab, const std::string& label);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool Route(const kit::Msg& m, LRESULT& result) override;
    void OnWindowGone() override;

private:
    friend class TabStrip;

    void OnPaint(kit::PaintDC& dc);
    void OnLeftButtonDown(POINT at, UINT keys);
    void SetFocusOnTabs(bool on) { focusOnTabs_ = on; }
    const std::string& SelectedLabel() const { return selectedLabel_; }
    int SelectedLabelTop() const { return selectedLabelTop_; }
    HFONT Font() const { return font_; }
    void Leave();
    std::string LabelOf(int tab) const;

    HWND parent_;
    bool tabsOnly_;
    std::vector<std::string> labels_;
    std::vector<std::string> pageNames_;
    int placeholderId_ = 0;
    int previousTab_ = -1;
    int currentTab_ = 0;
    bool focusOnTabs_ = false;
    std::unique_ptr<PageManager> pages_;
    dialogs::TabRows rows_;
    int spacing_ = 0;
    int labelHeight_ = 0;
    int band_ = 0;
    dialogs::Box pageArea_;
    HFONT font_ = nullptr;
    std::unique_ptr<TabStrip> strip_;
    std::string selectedLabel_;
    int selectedLabelTop_ = 0;
    dialogs::TabPicture picture_;

    static const kit::MessageTable<TabbedDialog> messages_;
};

}  // namespace dialogs
