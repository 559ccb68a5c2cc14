#include "dialogs/DialogTemplate.h"

namespace dialogs {

namespace {

// Every read checks the remaining length first; a failed read poisons the reader for good.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }
    std::size_t Offset() const { return at_; }

    std::uint16_t Word() {
        if (!Need(2)) return 0;
        const std::uint16_t w = static_cast<std::uint16_t>(data_[at_] | (data_[at_ + 1] << 8));
        at_ += 2;
        return w;
    }

    std::uint32_t Dword() {
        const std::uint32_t low = Word();
        const std::uint32_t high = Word();
        return low | (high << 16);
    }

    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }

    void Skip(std::size_t bytes) {
        if (Need(bytes)) at_ += bytes;
    }

    // Moves to the next 4-byte boundary; the padding need not be there when nothing follows it.
    void AlignTo4() { at_ = (at_ + 3) & ~static_cast<std::size_t>(3); }

    // A zero-terminated UTF-16 string, each character cut to its low byte.
    std::string Text() {
        std::string text;
        for (;;) {
            const std::uint16_t c = Word();
            if (!ok_ || c == 0) break;
            text.push_back(static_cast<char>(c & 0xFF));
        }
        return text;
    }

    NameOrOrdinal Field() {
        NameOrOrdinal field;
        if (!Need(2)) return field;
        const std::uint16_t first = static_cast<std::uint16_t>(data_[at_] | (data_[at_ + 1] << 8));
        if (first == 0) {
            at_ += 2;
        } else if (first == 0xFFFF) {
            at_ += 2;
            field.kind = NameOrOrdinal::Kind::Ordinal;
            field.ordinal = Word();
        } else {
            field.kind = NameOrOrdinal::Kind::Text;
            field.text = Text();
        }
        return field;
    }

    std::size_t Remaining() const { return at_ <= size_ ? size_ - at_ : 0; }

private:
    bool Need(std::size_t bytes) {
        if (!ok_ || at_ > size_ || size_ - at_ < bytes) ok_ = false;
        return ok_;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Fixed part of an item: styles, rectangle and id; then at least a class word, a title word and the
// creation-data word.
constexpr std::size_t kSmallestItem = 18 + 2 + 2 + 2;

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr) return std::nullopt;
    Reader in(data, size);
    DialogTemplate t;
    t.style = in.Dword();
    // The extended layout starts with version 1 and the signature 0xFFFF where the style would be.
    if (in.Ok() && t.style == 0xFFFF0001u) return std::nullopt;
    t.exStyle = in.Dword();
    const std::uint16_t count = in.Word();
    t.x = in.Short();
    t.y = in.Short();
    t.width = in.Short();
    t.height = in.Short();
    t.menu = in.Field();
    t.windowClass = in.Field();
    t.title = in.Text();
    if (t.style & kSetFontStyle) {
        t.hasFont = true;
        t.pointSize = in.Word();
        t.faceName = in.Text();
    }
    if (!in.Ok()) return std::nullopt;
    in.AlignTo4();
    t.firstItemOffset = in.Offset();

    // A count that the remaining bytes cannot hold is refused before anything is reserved for it.
    if (count > 0 && in.Remaining() / kSmallestItem < count) return std::nullopt;
    t.items.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        if (i > 0) in.AlignTo4();
        DialogItem item;
        item.style = in.Dword();
        item.exStyle = in.Dword();
        item.x = in.Short();
        item.y = in.Short();
        item.width = in.Short();
        item.height = in.Short();
        item.id = in.Word();
        item.windowClass = in.Field();
        item.title = in.Field();
        item.creationDataOffset = in.Offset();
        item.creationDataSize = in.Word();
        in.Skip(item.creationDataSize);
        if (!in.Ok()) return std::nullopt;
        t.items.push_back(std::move(item));
    }
    return t;
}

std::string PredefinedClassName(std::uint16_t ordinal) {
    static const char* const kNames[] = {"Button", "Edit", "Static", "Listbox", "Scrollbar", "Combobox"};
    if ((ordinal & 0xFFF0) != 0x80) return {};
    const unsigned index = ordinal & 0x0F;
    return index < sizeof kNames / sizeof kNames[0] ? kNames[index] : std::string();
}

std::string ItemClassName(const DialogItem& item) {
    switch (item.windowClass.kind) {
        case NameOrOrdinal::Kind::Ordinal: return PredefinedClassName(item.windowClass.ordinal);
        case NameOrOrdinal::Kind::Text: return item.windowClass.text;
        case NameOrOrdinal::Kind::None: break;
    }
    return {};
}

std::string ItemTitle(const DialogItem& item) {
    return item.title.kind == NameOrOrdinal::Kind::Text ? item.title.text : std::string();
}

}  // namespace dialogs
