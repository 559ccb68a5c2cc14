// The notes file: every open note with its place, font, text, minimized state and title, as
// little-endian records after an 8-byte header. Reading and writing work on byte buffers only.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace notes {

constexpr const char* kNotesFileName = "KOV_DOK.NOT";
constexpr std::int32_t kNotesFileVersion = 2;
// The edit field's text goes through a 65,000-byte buffer with its terminator.
constexpr std::size_t kMaxNoteText = 64999;
// The most of a record's text a reader takes; the writer never goes above kMaxNoteText.
constexpr std::size_t kMaxStoredText = 65000;
constexpr std::size_t kTitleField = 100;
constexpr std::size_t kMaxTitle = kTitleField - 1;
constexpr std::size_t kFontBytes = 60;  // the platform's LOGFONTA, byte for byte

struct NoteRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const NoteRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

using FontBytes = std::array<std::uint8_t, kFontBytes>;

struct NoteRecord {
    NoteRect normal;         // the restored window rectangle
    FontBytes font{};
    std::string text;        // as the edit field holds it, CR LF line ends
    bool minimized = false;
    // None for records of version 1 and lower, which carry no title: the note gets the default one.
    std::optional<std::string> title;
};

// The whole file for `notes` in list order: version 2, the count, one record each. Texts longer
// than kMaxNoteText and titles longer than kMaxTitle are cut.
std::vector<std::uint8_t> WriteNotesFile(const std::vector<NoteRecord>& notes);

// The notes of a file. Never reads outside `data[0, size)`: a count beyond what the bytes hold, a
// record cut short or a negative text length ends the reading, keeping the notes read before it.
// A text longer than kMaxStoredText that the file holds whole gives its first kMaxStoredText bytes.
// A text ends at its first zero byte, as the edit field would take it.
std::vector<NoteRecord> ReadNotesFile(const std::uint8_t* data, std::size_t size);

// The notes read, and whether the file held exactly them: the count's records, each whole, and
// nothing after them. What a file that is not whole holds beyond its notes is lost at the next save.
struct NotesFileRead {
    std::vector<NoteRecord> notes;
    bool whole = true;
};
NotesFileRead ReadNotesFileChecked(const std::uint8_t* data, std::size_t size);

// The name the Nth copy of a damaged notes file is kept under, beside it.
std::string DamagedNotesFileName(int n);

// Size of one version-2 record holding `textLength` bytes of text.
constexpr std::size_t RecordSize(std::size_t textLength) { return 184 + textLength; }

}  // namespace notes
