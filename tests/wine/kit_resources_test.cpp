// RAII owners release what they hold; texts come from the string table; the optional 3-D library.
#include <windows.h>

#include <gtest/gtest.h>

#include "kit/Ctl3d.h"
#include "kit/Handles.h"
#include "kit/Resources.h"
#include "resource.h"

namespace {

// Checks the kit's resource owners by keeping the raw handle beyond its owner's life and asking
// the system whether it still means anything. PassOn gives the hook owner a real procedure to
// install, one that swallows nothing. The remaining tests read the string table, including a
// number it lacks, and take the 3-D library through register, use and unregister whether or not it
// can be loaded.
LRESULT CALLBACK PassOn(int code, WPARAM w, LPARAM l) { return ::CallNextHookEx(nullptr, code, w, l); }

TEST(KitHandles, OwnersReleaseOnResetAndAtTheEndOfTheirScope) {
    HFONT font;
    HBRUSH brush;
    HMENU menu;
    HICON icon;
    HHOOK hook;
    {
        kit::Font f(::CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        kit::Brush b(::CreateSolidBrush(RGB(1, 2, 3)));
        kit::Menu m(::CreatePopupMenu());
        // LoadIconA returns a shared system icon that must not be destroyed; the copy is one the
        // owner may destroy.
        kit::Icon i(::CopyIcon(::LoadIconA(nullptr, IDI_APPLICATION)));
        kit::HookHandle h(::SetWindowsHookExA(WH_KEYBOARD, &PassOn, nullptr, ::GetCurrentThreadId()));
        font = f.get(), brush = b.get(), menu = m.get(), icon = i.get(), hook = h.get();
        // The handles must be shown to be live first, or the checks after the scope would also
        // pass for objects that were never created.
        ASSERT_NE(::GetObjectType(font), 0u);
        ASSERT_NE(::GetObjectType(brush), 0u);
        ASSERT_TRUE(::IsMenu(menu));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(hook, nullptr);
    }
    EXPECT_EQ(::GetObjectType(font), 0u);
    EXPECT_EQ(::GetObjectType(brush), 0u);
    EXPECT_FALSE(::IsMenu(menu));
    ICONINFO info{};
    EXPECT_FALSE(::GetIconInfo(icon, &info));
    EXPECT_FALSE(::UnhookWindowsHookEx(hook));  // already removed by its owner
}

TEST(KitHandles, MovingHandsOverOwnershipOnce) {
    kit::Pen a(::CreatePen(PS_SOLID, 1, RGB(127, 127, 127)));
    HPEN pen = a.get();
    kit::Pen b(std::move(a));
    // The moved-from owner must hold null, or its destructor would delete the same pen a second
    // time.
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), pen);
    b.reset();
    EXPECT_EQ(::GetObjectType(pen), 0u);
}

TEST(KitHandles, RegistryKeyIsClosed) {
    HKEY raw = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KOV Applications\\KitTest", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    { kit::RegKey key(raw); }
    // The query asks for no data, so on an open key it would succeed; here it fails because the
    // owner has closed the handle.
    EXPECT_NE(::RegQueryInfoKeyA(raw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
}

TEST(KitResources, StringTableTextsAndTheMissingNumber) {
    EXPECT_EQ(kit::LoadText(IDS_PRODUCT), "KovDOK V6.01");
    // A number without a text gives the fixed word "Error", not an empty string.
    EXPECT_EQ(kit::LoadText(65000), "Error");
}

TEST(KitCtl3d, RegistrationFollowsWhetherTheLibraryIsThere) {
    const HINSTANCE self = ::GetModuleHandleA(nullptr);
    // Loaded here only to learn whether the library exists; FreeLibrary at the end gives back this
    // reference.
    HMODULE present = ::LoadLibraryA("CTL3D32.DLL");
    kit::Ctl3d ctl3d;
    const bool registered = ctl3d.Register(self);
    EXPECT_EQ(ctl3d.Registered(), registered);
    // Only absence settles the result. With the library present, registration may still go either
    // way, so nothing is claimed for that case.
    if (!present) {
        EXPECT_FALSE(registered) << "no library means registration failed";
    }
    ctl3d.AutoSubclass(self);  // safe either way
    ctl3d.ColorChange();
    // Called even when Register returned false, so the last check holds on both paths.
    ctl3d.Unregister(self);
    EXPECT_FALSE(ctl3d.Registered());
    if (present) ::FreeLibrary(present);
}

}  // namespace
