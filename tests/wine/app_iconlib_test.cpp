// The icon library beside the program: new group items take icon 8 from it, the group picture.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Application.h"
#include "kit/Handles.h"
#include "resource.h"
#include "support/LaunchRecord.h"

namespace {

// The icon drawn on white, pixel for pixel.
std::vector<COLORREF> Pixels(HICON icon) {
    kit::MemoryDC dc(::CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 32;
    info.bmiHeader.biHeight = 32;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    // A new memory DC holds a one-pixel monochrome bitmap, so this 32 by 32 colour canvas must be
    // selected before drawing. Locals are destroyed in reverse: chosen goes before canvas, and GDI
    // does not delete a bitmap still selected into a DC.
    kit::Bitmap canvas(::CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    kit::Selection chosen(dc.get(), canvas.get());
    // Transparent parts of an icon let the ground show, so it gets one known colour first.
    RECT all{0, 0, 32, 32};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::DrawIconEx(dc.get(), 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels;
    // Row by row: pixel (5, 2) lands at index 2 * 32 + 5 = 69.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) pixels.push_back(::GetPixel(dc.get(), x, y));
    return pixels;
}

TEST(IconLibrary, HoldsTheGroupPictureAtIndexEight) {
    const std::string library = winetest::ModuleDirectory() + "KOVDOK16.EXE";
    const HINSTANCE self = kit::Instance();
    // Index ~0u, that is -1, makes ExtractIcon return the number of icons in place of a handle,
    // hence the cast to UINT. Index 8 is the ninth icon, so at least 9 are needed.
    const UINT count = static_cast<UINT>(reinterpret_cast<UINT_PTR>(::ExtractIconA(self, library.c_str(), ~0u)));
    EXPECT_GE(count, 9u);
    kit::Icon fromLibrary(::ExtractIconA(self, library.c_str(), 8));
    ASSERT_TRUE(fromLibrary);
    kit::Icon group(static_cast<HICON>(::LoadImageA(self, MAKEINTRESOURCEA(IDI_KOVGROUP), IMAGE_ICON, 32, 32, 0)));
    ASSERT_TRUE(group);
    EXPECT_EQ(Pixels(fromLibrary.get()), Pixels(group.get()));
    kit::Icon program(static_cast<HICON>(::LoadImageA(self, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 32, 32, 0)));
    EXPECT_NE(Pixels(fromLibrary.get()), Pixels(program.get()));  // the comparison can tell icons apart
}

}  // namespace
