#include "notes/NotesFile.h"

#include <algorithm>
#include <cstring>

#include "base/Text.h"

namespace notes {

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kRecordHead = 16 + kFontBytes + 4;  // rectangle, font, text length

void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

std::int32_t GetInt(const std::uint8_t* p) {
    const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(u);
}

// Bytes up to the first zero of [p, p + n).
std::string UpToZero(const std::uint8_t* p, std::size_t n) {
    const std::uint8_t* end = std::find(p, p + n, std::uint8_t{0});
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
}

}  // namespace

std::vector<std::uint8_t> WriteNotesFile(const std::vector<NoteRecord>& notes) {
    std::size_t total = kHeaderSize;
    for (const NoteRecord& n : notes) total += RecordSize(base::CutLength(n.text, kMaxNoteText));
    std::vector<std::uint8_t> out;
    out.reserve(total);
    PutInt(out, kNotesFileVersion);
    PutInt(out, static_cast<std::int32_t>(notes.size()));
    for (const NoteRecord& n : notes) {
        PutInt(out, n.normal.left);
        PutInt(out, n.normal.top);
        PutInt(out, n.normal.right);
        PutInt(out, n.normal.bottom);
        out.insert(out.end(), n.font.begin(), n.font.end());
        const std::size_t length = base::CutLength(n.text, kMaxNoteText);
        PutInt(out, static_cast<std::int32_t>(length));
        out.insert(out.end(), n.text.begin(), n.text.begin() + static_cast<std::ptrdiff_t>(length));
        PutInt(out, n.minimized ? 1 : 0);
        std::uint8_t title[kTitleField] = {};
        if (n.title) {
            // The title field is zero-terminated: a zero inside the title ends it there.
            const std::string t = UpToZero(reinterpret_cast<const std::uint8_t*>(n.title->data()), n.title->size());
            std::memcpy(title, t.data(), base::CutLength(t, kMaxTitle));
        }
        out.insert(out.end(), title, title + kTitleField);
    }
    return out;
}

std::vector<NoteRecord> ReadNotesFile(const std::uint8_t* data, std::size_t size) {
    return ReadNotesFileChecked(data, size).notes;
}

NotesFileRead ReadNotesFileChecked(const std::uint8_t* data, std::size_t size) {
    NotesFileRead read;
    std::vector<NoteRecord>& notes = read.notes;
    // An empty file holds nothing to lose; anything else must be exactly the count's records.
    read.whole = size == 0;
    if (!data || size < kHeaderSize) return read;
    const std::int32_t version = GetInt(data);
    const std::int32_t count = GetInt(data + 4);
    read.whole = count == 0 && size == kHeaderSize;
    if (count <= 0) return read;
    const bool titled = version >= 2;

    std::size_t at = kHeaderSize;
    for (std::int32_t i = 0; i < count; ++i) {
        // Every test compares with what is left, so no offset can run past the end or wrap.
        if (size - at < kRecordHead) break;
        NoteRecord n;
        const std::uint8_t* p = data + at;
        n.normal = NoteRect{GetInt(p), GetInt(p + 4), GetInt(p + 8), GetInt(p + 12)};
        std::memcpy(n.font.data(), p + 16, kFontBytes);
        const std::int32_t length = GetInt(p + 16 + kFontBytes);
        if (length < 0) break;
        const auto textLength = static_cast<std::size_t>(length);
        const std::size_t tail = titled ? 4 + kTitleField : 0;
        if (size - at - kRecordHead < tail || size - at - kRecordHead - tail < textLength) break;
        p += kRecordHead;
        // A longer text than the writer ever makes, but whole in the file: its note keeps the first
        // bytes a note can hold, and the notes after it are read on.
        n.text = UpToZero(p, std::min(textLength, kMaxStoredText));
        p += textLength;
        if (titled) {
            n.minimized = GetInt(p) != 0;
            n.title = UpToZero(p + 4, kMaxTitle);
        }
        at += kRecordHead + textLength + tail;
        notes.push_back(std::move(n));
    }
    read.whole = notes.size() == static_cast<std::size_t>(count) && at == size;
    return read;
}

std::string DamagedNotesFileName(int n) { return "KOV_DOK-DAMAGED-" + std::to_string(n) + ".NOT"; }

}  // namespace notes
