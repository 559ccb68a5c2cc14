/*
 * Loads dialog templates from a module's resources and turns them into child controls of one
 * existing dialog. Adding a page copies and parses its template; the controls are created at once
 * or when the page is first selected, and the dialog is then told by WM_COMMAND. They start
 * hidden, and selecting a key hides the current page before showing the new one. Show, Hide and
 * Controls find a page by key and refuse it until its controls have been created.
 */
#include "dialogs/PageManager.h"

#include <new>

namespace dialogs {

PageManager::PageManager(int notificationId, HWND dialog, int placeholderId)
    : notificationId_(static_cast<WORD>(notificationId & 0xFFFF)), dialog_(dialog), placeholderId_(placeholderId) {}

PageManager::~PageManager() { Release(); }

// Each failure returns 0, which cannot be mistaken for a count, because a successful call leaves
// at least one page.
int PageManager::AddPage(HINSTANCE module, const std::string& templateName, int key, int flags) {
    try {
        HRSRC found = ::FindResourceA(module, templateName.c_str(), MAKEINTRESOURCEA(5));  // RT_DIALOG
        if (!found) return 0;
        HGLOBAL loaded = ::LoadResource(module, found);
        if (!loaded) return 0;
        const auto* data = static_cast<const std::uint8_t*>(::LockResource(loaded));
        const DWORD size = ::SizeofResource(module, found);
        if (!data) {
            ::FreeResource(loaded);
            return 0;
        }
        auto page = std::make_unique<Page>();
        // The layout's offsets refer to this copy, and CreateControls passes pointers into it, so
        // it must not change while the page lives.
        page->bytes.assign(data, data + size);
        auto layout = dialogs::ParseDialogTemplate(page->bytes.data(), page->bytes.size());
        if (!layout) return 0;
        page->module = module;
        page->templateName = templateName;
        page->key = key;
        page->flags = flags;
        page->layout = std::move(*layout);
        // Runs before the page is stored, so a page whose controls fail is dropped and the count
        // stays as it was.
        if ((flags & kCreateAtOnce) && !EnsureControls(*page)) return 0;
        pages_.push_back(std::move(page));
        return PageCount();
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

PageManager::Page* PageManager::Find(int key) {
    for (auto& page : pages_)
        if (page->key == key) return page.get();
    return nullptr;
}

const PageManager::Page* PageManager::Find(int key) const {
    for (const auto& page : pages_)
        if (page->key == key) return page.get();
    return nullptr;
}

const std::vector<HWND>* PageManager::Controls(int key) const {
    const Page* page = Find(key);
    return page && page->created ? &page->controls : nullptr;
}

bool PageManager::EnsureControls(Page& page) {
    // The created flag keeps the count and the notification to one per page, however often the
    // page is selected.
    if (page.created) return true;
    if (!CreateControls(page)) return false;
    ++liveCount_;
    ::SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(notificationId_, kPageCreatedNotification), 0);
    return true;
}

bool PageManager::CreateControls(Page& page) {
    POINT origin{0, 0};
    HWND placeholder = ::GetDlgItem(dialog_, placeholderId_);
    if (placeholder) {
        RECT r{};
        ::GetWindowRect(placeholder, &r);
        ::MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&r), 2);
        origin = POINT{r.left, r.top};
    }
    std::vector<HWND> controls;
    try {
        // One slot per template item, filled by index: a skipped or failed item leaves a null and
        // later ones keep their place.
        controls.assign(page.layout.items.size(), nullptr);
    } catch (const std::bad_alloc&) {
        return false;
    }
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(dialog_, WM_GETFONT, 0, 0));
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(dialog_, GWLP_HINSTANCE));

    HWND after = placeholder;
    for (std::size_t i = 0; i < page.layout.items.size(); ++i) {
        const dialogs::DialogItem& item = page.layout.items[i];
        const std::string cls = dialogs::ItemClassName(item);
        if (cls.empty()) continue;
        // The dialog's own font sets the scale; the same mapping the dialog manager applies to each value.
        RECT r{item.x, item.y, item.width, item.height};
        ::MapDialogRect(dialog_, &r);
        // Points at the size word itself, not past it, as the dialog manager does for creation
        // data.
        void* creationData =
            item.creationDataSize ? static_cast<void*>(page.bytes.data() + item.creationDataOffset) : nullptr;
        // The rectangle held x, y, width and height, so after scaling r.right and r.bottom are
        // sizes, not edges. With an origin of (12, 40) and a scaled {20, 16, 100, 28}, the control
        // lands at (32, 56) and is 100 by 28.
        HWND control = ::CreateWindowExA(0, cls.c_str(), dialogs::ItemTitle(item).c_str(),
                                         item.style & ~static_cast<DWORD>(WS_VISIBLE), origin.x + r.left,
                                         origin.y + r.top, r.right, r.bottom, dialog_,
                                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance,
                                         creationData);
        controls[i] = control;
        if (!control) continue;
        // Tab order follows the template, right after the placeholder.
        ::SetWindowPos(control, after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = control;
        if (font) ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    page.controls = std::move(controls);
    page.created = true;
    return true;
}

bool PageManager::Show(int key) {
    Page* page = Find(key);
    if (!page || !page->created) return false;
    for (HWND control : page->controls) {
        if (!control) continue;
        ::EnableWindow(control, TRUE);
        ::ShowWindow(control, SW_SHOW);
    }
    return true;
}

bool PageManager::Hide(int key) {
    Page* page = Find(key);
    if (!page || !page->created) return false;
    for (HWND control : page->controls) {
        if (!control) continue;
        ::ShowWindow(control, SW_HIDE);
        ::EnableWindow(control, FALSE);
    }
    return true;
}

bool PageManager::Select(int key) {
    if (key == currentKey_) return true;
    // A current key without a page (a tab without one) has nothing shown to hide; failing here would
    // leave every later page unshown.
    if (currentKey_ != -1) Hide(currentKey_);
    // Set before the lookup, so a tab without a page still becomes current; the next Select calls
    // Hide for it and ignores the false.
    currentKey_ = key;
    Page* page = Find(key);
    if (!page || !EnsureControls(*page)) return false;
    return Show(key);
}

void PageManager::Release() {
    for (auto& page : pages_) {
        // The dialog may already have destroyed its children, so each handle is checked first.
        for (HWND control : page->controls)
            if (control && ::IsWindow(control)) ::DestroyWindow(control);
        page->controls.clear();
        page->created = false;
    }
    pages_.clear();
    liveCount_ = 0;
    currentKey_ = -1;
}

}  // namespace dialogs
