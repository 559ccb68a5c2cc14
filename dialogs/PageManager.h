// The pages of a tabbed dialog: controls read from dialog templates and created inside the dialog itself,
// at the origin of a placeholder control, hidden until their page is shown.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogTemplate.h"

namespace dialogs {

// Sent as WM_COMMAND (notification id in the low word) when a page's controls have been created.
constexpr WORD kPageCreatedNotification = 0x734;

class PageManager {
public:
    // Bit 1 of a page's flags: create its controls as soon as it is added.
    static constexpr int kCreateAtOnce = 2;

    // The low 16 bits of `notificationId` are the control id of the notifications sent to `dialog`.
    PageManager(int notificationId, HWND dialog, int placeholderId);
    ~PageManager();
    PageManager(const PageManager&) = delete;
    PageManager& operator=(const PageManager&) = delete;

    // Loads the template `templateName` (a name, or "#123" for a number) from `module`. Returns the new
    // page count, or 0 when the template cannot be loaded or its controls cannot be created.
    int AddPage(HINSTANCE module, const std::string& templateName, int key, int flags);

    // Shows the page with `key` and hides the one shown before; false when no page has the key or its
    // controls cannot be made.
    bool Select(int key);
    // Show or hide one page's controls; false when the page has none (yet).
    bool Show(int key);
    bool Hide(int key);

    // Destroys every page's controls and forgets the pages.
    void Release();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int LiveCount() const { return liveCount_; }
    int CurrentKey() const { return currentKey_; }
    // The controls of a page in template order (a slot is null where a control could not be made).
    const std::vector<HWND>* Controls(int key) const;

private:
    struct Page {
        HINSTANCE module = nullptr;
        std::string templateName;
        int key = 0;
        int flags = 0;
        dialogs::DialogTemplate layout;
        std::vector<std::uint8_t> bytes;  // the template, kept for the items' creation data
        bool created = false;
        std::vector<HWND> controls;
    };

    Page* Find(int key);
    const Page* Find(int key) const;
    bool EnsureControls(Page& page);
    bool CreateControls(Page& page);

    WORD notificationId_;
    HWND dialog_;
    int placeholderId_;
    int liveCount_ = 0;
    int currentKey_ = -1;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace dialogs
