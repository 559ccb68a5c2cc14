// The standard (not extended) dialog-template layout, read from the bytes of a resource.
// Page templates are walked here so that a damaged resource is refused instead of being read past its end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dialogs {

// A menu, class or title field: absent, an ordinal (0xFFFF prefix), or a string.
struct NameOrOrdinal {
    enum class Kind { None, Ordinal, Text };
    Kind kind = Kind::None;
    std::uint16_t ordinal = 0;
    std::string text;  // UTF-16 narrowed by dropping the high byte of each character
};

struct DialogItem {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    std::uint16_t id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal title;
    // Offset of the creation-data word from the template's start, and the word itself (bytes that follow it).
    std::size_t creationDataOffset = 0;
    std::uint16_t creationDataSize = 0;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::string title;
    bool hasFont = false;
    std::uint16_t pointSize = 0;
    std::string faceName;
    std::size_t firstItemOffset = 0;
    std::vector<DialogItem> items;
};

// DS_SETFONT: the header carries a point size and a face name.
constexpr std::uint32_t kSetFontStyle = 0x40;

// Walks a template whose first byte is `data[0]` (4-byte boundaries count from there, as a loaded resource
// starts on one). Null when the bytes are not a complete standard template: too short for a field, an item
// count beyond the data, a string without its terminator, or the extended layout.
std::optional<DialogTemplate> ParseDialogTemplate(const std::uint8_t* data, std::size_t size);

// The predefined class of an item class ordinal (0x80 "Button" ... 0x85 "Combobox", by the low four bits);
// empty for any other ordinal.
std::string PredefinedClassName(std::uint16_t ordinal);

// The class name to create an item with; empty when the template names no usable class.
std::string ItemClassName(const DialogItem& item);

// The text an item's control is created with: its string title, or empty for an ordinal or none.
std::string ItemTitle(const DialogItem& item);

}  // namespace dialogs
