// The screen's pixels in a rectangle at one moment, for the tests and the helper programs alike
// (header only: the helpers link nothing of the shell). Every object it makes goes on every path.
#pragma once
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace winetest {

class ScreenGrab {
public:
    // Reads the screen in `r` now; Empty() when it could not be read.
    explicit ScreenGrab(const RECT& r) : r_(r) {
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (w <= 0 || h <= 0) return;
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;  // top row first
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        const Dcs dcs;
        if (!dcs.memory) return;
        void* bits = nullptr;
        const HBITMAP bitmap = ::CreateDIBSection(dcs.screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap) return;
        const HGDIOBJ before = ::SelectObject(dcs.memory, bitmap);
        const bool read = bits && ::BitBlt(dcs.memory, 0, 0, w, h, dcs.screen, r.left, r.top, SRCCOPY);
        ::GdiFlush();
        if (read) pixels_.assign(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + w * h);
        ::SelectObject(dcs.memory, before);
        ::DeleteObject(bitmap);
    }

    bool Empty() const { return pixels_.empty(); }
    // 0x00RRGGBB, row by row from the top.
    const std::vector<DWORD>& Pixels() const { return pixels_; }
    // The colour at a screen point inside the rectangle.
    COLORREF At(POINT p) const {
        const DWORD v = pixels_[(p.y - r_.top) * Width() + (p.x - r_.left)];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    // A 32-bit BMP of the grab; false when the file could not be written.
    bool Save(const std::string& path) const {
        if (Empty()) return false;
        BITMAPFILEHEADER fh{};
        BITMAPINFOHEADER ih{};
        ih.biSize = sizeof ih;
        ih.biWidth = Width();
        ih.biHeight = -(r_.bottom - r_.top);
        ih.biPlanes = 1;
        ih.biBitCount = 32;
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof ih;
        fh.bfSize = fh.bfOffBits + static_cast<DWORD>(pixels_.size() * 4);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&fh), sizeof fh);
        out.write(reinterpret_cast<const char*>(&ih), sizeof ih);
        out.write(reinterpret_cast<const char*>(pixels_.data()), static_cast<std::streamsize>(pixels_.size() * 4));
        return static_cast<bool>(out);
    }

private:
    // The screen's DC and one compatible with it, given back whatever happens after.
    struct Dcs {
        HDC screen = ::GetDC(nullptr);
        HDC memory = screen ? ::CreateCompatibleDC(screen) : nullptr;
        Dcs() = default;
        Dcs(const Dcs&) = delete;
        Dcs& operator=(const Dcs&) = delete;
        ~Dcs() {
            if (memory) ::DeleteDC(memory);
            if (screen) ::ReleaseDC(nullptr, screen);
        }
    };

    int Width() const { return r_.right - r_.left; }

    RECT r_;
    std::vector<DWORD> pixels_;
};

}  // namespace winetest
