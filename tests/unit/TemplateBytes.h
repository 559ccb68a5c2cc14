// Builds dialog template bytes the way the resource compiler lays them out (tests and fuzz seeds).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testbytes {

// Builds template bytes the way the resource compiler lays them out.
class TemplateBytes {
public:
    TemplateBytes& Word(std::uint16_t w) {
        bytes_.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(w >> 8));
        return *this;
    }
    // Low word first: 0x00080200 is stored as 0x0200, then 0x0008.
    TemplateBytes& Dword(std::uint32_t d) { return Word(d & 0xFFFF).Word(static_cast<std::uint16_t>(d >> 16)); }
    // Empty text is a lone zero word, which in a dialog template also stands for no menu or the
    // default class.
    TemplateBytes& Text(const std::u16string& s) {
        for (char16_t c : s) Word(c);
        return Word(0);
    }
    // The leading 0xFFFF tells a reader that a number follows in place of text.
    TemplateBytes& Ordinal(std::uint16_t o) { return Word(0xFFFF).Word(o); }
    // Counts from the start of the template: the 18 bytes of a bare header are padded to 20.
    TemplateBytes& Align() {
        while (bytes_.size() % 4) bytes_.push_back(0);
        return *this;
    }
    // The count is written as given, so the caller must append that many items.
    TemplateBytes& Header(std::uint32_t style, std::uint16_t count) {
        return Dword(style).Dword(0).Word(count).Word(0).Word(0).Word(200).Word(100);
    }
    // Items start on a 4-byte boundary, hence the alignment first. Negative coordinates keep their
    // bits, -1 as 0xFFFF.
    TemplateBytes& ItemHead(std::uint32_t style, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h,
                            std::uint16_t id) {
        Align();
        return Dword(style).Dword(0x200).Word(static_cast<std::uint16_t>(x)).Word(static_cast<std::uint16_t>(y))
            .Word(static_cast<std::uint16_t>(w)).Word(static_cast<std::uint16_t>(h)).Word(id);
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace testbytes
