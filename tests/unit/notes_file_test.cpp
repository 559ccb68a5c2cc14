/*
 * Tests the notes file by writing it, reading it back and damaging it in memory. A file is a
 * version and a count, then for each note its rectangle, font, text length and text, followed from
 * version 2 on by a minimized flag and a 100-byte title field. WriteNotesFile makes the good
 * files, and the helpers here add old or broken records to them. Reading must keep the complete
 * records before any damage, and ReadNotesFileChecked also tells whether the bytes were exactly
 * the records. The last tests cover UTF-8 detection and cuts on character boundaries.
 */
#include "notes/NotesFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "notes/NoteText.h"

namespace notes {
// Readable failures: a record printed as its fields.
std::ostream& operator<<(std::ostream& os, const NoteRecord& n) {
    return os << "{" << n.normal.left << "," << n.normal.top << "," << n.normal.right << "," << n.normal.bottom
              << " font=" << static_cast<int>(n.font[0]) << " text=\"" << n.text << "\" min=" << n.minimized
              << " title=" << (n.title ? "\"" + *n.title + "\"" : std::string("none")) << "}";
}
// Both operators stand in namespace notes because GoogleTest finds them through the type of their
// arguments; in the unnamed namespace below they would not be found.
bool operator==(const NoteRecord& a, const NoteRecord& b) {
    return a.normal == b.normal && a.font == b.font && a.text == b.text && a.minimized == b.minimized &&
           a.title == b.title;
}
}  // namespace notes

namespace {

using notes::NoteRecord;
using Bytes = std::vector<std::uint8_t>;

std::int32_t IntAt(const Bytes& b, std::size_t at) {
    std::int32_t v = 0;
    // Copied rather than read through a pointer, since a field behind the text can start at an odd
    // offset such as 91.
    std::memcpy(&v, b.data() + at, 4);  // the tests run on little-endian machines only
    return v;
}

void PutInt(Bytes& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Lowest byte first. The shifts work on the unsigned value, so a negative number such as -3
    // comes out as FD FF FF FF.
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<std::uint8_t>(u >> s));
}

// A font description as the platform lays it out: height first, the face name at offset 28.
notes::FontBytes Font(std::int32_t height, const char* face) {
    notes::FontBytes f{};
    std::memcpy(f.data(), &height, 4);
    f[20] = 1;  // italic
    f[27] = 0x12;
    // The terminator is not copied; it comes from the zeroed array. A face name may therefore have
    // at most 31 characters in the 60 bytes.
    std::memcpy(f.data() + 28, face, std::strlen(face));
    return f;
}

// The title is set even when it is empty, so these notes differ from old records, which have none.
NoteRecord Note(std::string text, std::string title, bool minimized = false, notes::NoteRect r = {100, 100, 300, 400}) {
    NoteRecord n;
    n.normal = r;
    n.font = Font(18, "Times New Roman");
    n.text = std::move(text);
    n.title = std::move(title);
    n.minimized = minimized;
    return n;
}

// Reads from a heap block of exactly `size` bytes, so the sanitizer sees any read past the end.
std::vector<NoteRecord> ReadExact(const Bytes& file, std::size_t size) {
    // An empty file still allocates one byte but is handed over as a null pointer, so the reader
    // has to accept null with size zero.
    std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[size == 0 ? 1 : size]);
    if (size) std::memcpy(block.get(), file.data(), size);
    return notes::ReadNotesFile(size ? block.get() : nullptr, size);
}
std::vector<NoteRecord> ReadExact(const Bytes& file) { return ReadExact(file, file.size()); }

// A record in the old layout: no minimized flag, no title.
void PutVersion1Record(Bytes& b, const std::string& text, notes::NoteRect r) {
    PutInt(b, r.left);
    PutInt(b, r.top);
    PutInt(b, r.right);
    PutInt(b, r.bottom);
    const notes::FontBytes f = Font(-12, "Arial");
    b.insert(b.end(), f.begin(), f.end());
    // The length counts the text bytes only, and no terminator follows them. An old record is thus
    // 80 bytes plus its text.
    PutInt(b, static_cast<std::int32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
}

TEST(NotesFile, NoNotesIsAnEightByteHeader) {
    const Bytes file = notes::WriteNotesFile({});
    ASSERT_EQ(file.size(), 8u);
    EXPECT_EQ(IntAt(file, 0), 2);
    EXPECT_EQ(IntAt(file, 4), 0);
    EXPECT_TRUE(ReadExact(file).empty());
}

TEST(NotesFile, MinimizedThreeLetterNoteIsA187ByteRecordThatReadsBack) {
    const NoteRecord note = Note("abc", "Shop", true, {10, 20, 210, 320});
    const Bytes file = notes::WriteNotesFile({note});
    // The record is 16 bytes of rectangle, 60 of font, 4 of length, 3 of text, 4 of flag and 100
    // of title. With the 8-byte header this puts the font at 24, the length at 84, the text at 88,
    // the flag at 91 and the title at 95.
    ASSERT_EQ(file.size(), 8u + 187u);
    EXPECT_EQ(IntAt(file, 4), 1);
    EXPECT_EQ(IntAt(file, 8), 10);
    EXPECT_EQ(IntAt(file, 20), 320);
    EXPECT_EQ(0, std::memcmp(file.data() + 24, note.font.data(), 60));
    EXPECT_EQ(IntAt(file, 84), 3);
    EXPECT_EQ(std::string(file.begin() + 88, file.begin() + 91), "abc");
    EXPECT_EQ(IntAt(file, 91), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 95)), "Shop");
    const auto back = ReadExact(file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], note);
}

TEST(NotesFile, SeveralNotesKeepTheirOrderAndEveryField) {
    // The list mixes the extremes: no text and no title, the longest text, and coordinates that
    // are negative or beyond a usual screen.
    NoteRecord empty = Note("", "");
    empty.font = Font(-30, "Courier New");
    const std::vector<NoteRecord> list = {Note("line one\r\nline two\r\n", "Note 5-1-94", false, {0, 0, 200, 300}),
                                          empty, Note(std::string(notes::kMaxNoteText, 'x'), "big", true,
                                                      {-5, -7, 3000, 2000})};
    const Bytes file = notes::WriteNotesFile(list);
    // The 20 counts the two line ends as two bytes each: 8 + 2 + 8 + 2.
    EXPECT_EQ(file.size(), 8 + notes::RecordSize(20) + notes::RecordSize(0) + notes::RecordSize(notes::kMaxNoteText));
    EXPECT_EQ(ReadExact(file), list);
}

TEST(NotesFile, WriterCutsLongTitlesAndTexts) {
    const std::string title120(120, 'T');
    NoteRecord note = Note(std::string(notes::kMaxNoteText + 500, 'y'), title120);
    const Bytes file = notes::WriteNotesFile({note});
    ASSERT_EQ(file.size(), 8 + notes::RecordSize(notes::kMaxNoteText));
    EXPECT_EQ(IntAt(file, 84), static_cast<std::int32_t>(notes::kMaxNoteText));
    // After the header come 80 bytes of fixed fields, the text, and the 4-byte flag in front of
    // the title.
    const std::size_t titleAt = 8 + 84 + notes::kMaxNoteText;
    EXPECT_EQ(file[titleAt + 98], 'T');
    EXPECT_EQ(file[titleAt + 99], 0);  // the 100-byte field always ends with its terminator
    const auto back = ReadExact(file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(*back[0].title, title120.substr(0, 99));
    EXPECT_EQ(back[0].text.size(), notes::kMaxNoteText);
}

TEST(NotesFile, OldVersionRecordsHaveNoFlagNorTitle) {
    // Versions below 1 are read in the old layout too, even negative ones.
    for (std::int32_t version : {1, 0, -3}) {
        Bytes file;
        PutInt(file, version);
        PutInt(file, 2);
        PutVersion1Record(file, "first", {1, 2, 3, 4});
        PutVersion1Record(file, "second\r\n", {5, 6, 7, 8});
        const auto back = ReadExact(file);
        ASSERT_EQ(back.size(), 2u) << "version " << version;
        EXPECT_EQ(back[0].text, "first");
        EXPECT_EQ(back[1].text, "second\r\n");
        EXPECT_EQ(back[1].normal, (notes::NoteRect{5, 6, 7, 8}));
        EXPECT_EQ(back[0].font, Font(-12, "Arial"));
        for (const auto& n : back) {
            EXPECT_FALSE(n.minimized);
            EXPECT_FALSE(n.title.has_value());
        }
    }
}

TEST(NotesFile, LaterVersionsReadAsVersionTwo) {
    Bytes file = notes::WriteNotesFile({Note("a", "one", true), Note("b", "two")});
    // Only the low byte of the version changes, from 2 to 7; the records stay as written and have
    // to read the same.
    file[0] = 7;
    const auto back = ReadExact(file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(*back[0].title, "one");
    EXPECT_TRUE(back[0].minimized);
    EXPECT_EQ(*back[1].title, "two");
}

TEST(NotesFile, TitleThatBeginsWithTheTerminatorIsEmptyNotAbsent) {
    const auto back = ReadExact(notes::WriteNotesFile({Note("text", "")}));
    ASSERT_EQ(back.size(), 1u);
    // A present but empty title has to stay distinct from the missing title of an old record.
    ASSERT_TRUE(back[0].title.has_value());
    EXPECT_EQ(*back[0].title, "");
}

TEST(NotesFile, ZeroByteInsideTheTextEndsTheTextButNotTheRecord) {
    Bytes file = notes::WriteNotesFile({Note("abcdef", "first"), Note("next", "second")});
    file[8 + 80 + 3] = 0;  // the 'd' of the first text
    const auto back = ReadExact(file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].text, "abc");
    EXPECT_EQ(*back[0].title, "first");
    // The stored length is still 6, so the reader steps over all six bytes. Stepping by the three
    // it kept would start the second record in the wrong place.
    EXPECT_EQ(back[1].text, "next");
}

// Every cut of a good file gives exactly the records that end before the cut, unchanged.
TEST(NotesFile, EveryTruncationKeepsTheWholeRecordsBeforeIt) {
    const std::vector<NoteRecord> list = {Note("one", "A"), Note("", "B", true), Note("three\r\n3", "C")};
    const Bytes file = notes::WriteNotesFile(list);
    std::vector<std::size_t> ends;
    std::size_t at = 8;
    // Each end is the offset just past a record, so a cut at exactly that size still keeps it.
    for (const auto& n : list) ends.push_back(at += notes::RecordSize(n.text.size()));
    for (std::size_t size = 0; size <= file.size(); ++size) {
        std::size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= size) ++whole;
        const auto back = ReadExact(file, size);
        ASSERT_EQ(back.size(), whole) << "cut at " << size;
        // The header counts three notes, so a cut on a record boundary is a loss as well, and so
        // is a bare header. An empty file counts as whole because it has nothing to lose.
        EXPECT_EQ(notes::ReadNotesFileChecked(file.data(), size).whole, size == 0 || size == file.size())
            << "cut at " << size;
        for (std::size_t i = 0; i < whole; ++i) EXPECT_EQ(back[i], list[i]) << "cut at " << size;
    }
}

// The name also becomes the test's name, so it must be unique and consist of letters, digits and
// underscores.
struct HostileCase {
    const char* name;
    Bytes file;
    std::size_t notesKept;
    bool whole = false;  // the file is exactly its records: nothing is lost by the next save
};
// Without this GoogleTest would print the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const HostileCase& c) { return os << c.name; }

// Starts from a file with one good note and overwrites the count, so the header can claim more or
// fewer records than follow. What more appends is the damage under test.
Bytes GoodThen(std::int32_t count, const std::function<void(Bytes&)>& more) {
    Bytes b = notes::WriteNotesFile({Note("kept", "kept")});
    std::memcpy(b.data() + 4, &count, 4);
    more(b);
    return b;
}

// A second record whose length field says `length`, followed by `actual` text bytes and a tail.
std::function<void(Bytes&)> RecordClaiming(std::int32_t length, std::size_t actual) {
    // Captured by value, because the returned function runs after these parameters are gone.
    return [=](Bytes& b) {
        const Bytes one = notes::WriteNotesFile({Note("", "")});
        // The 76 bytes are the rectangle and font of a good record; its real length is left out so
        // that the claimed one can follow.
        b.insert(b.end(), one.begin() + 8, one.begin() + 8 + 76);
        PutInt(b, length);
        b.insert(b.end(), actual, 'z');
        // The tail is the 4-byte flag and the 100-byte title, all zero.
        b.insert(b.end(), 104, 0);
    };
}

class NotesFileHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(NotesFileHostile, ReadsNoFurtherThanTheBytesAndKeepsWhatCameBefore) {
    const HostileCase& c = GetParam();
    const auto back = ReadExact(c.file);
    ASSERT_EQ(back.size(), c.notesKept);
    // Keeping every readable note is not enough to be whole: bytes left over after the counted
    // records also make it false.
    EXPECT_EQ(notes::ReadNotesFileChecked(c.file.data(), c.file.size()).whole, c.whole);
    if (!back.empty()) {
        EXPECT_EQ(back[0].text, "kept");
    }
}

// A length of 0x7FFFFFF0 is there because adding the fixed fields to it overflows 32 bits, and
// -100 because it would turn huge as an unsigned number. The 70000 cases differ only in the bytes
// present: with all of them the record is kept, with 1000 fewer it is dropped. A zero or negative
// count gives no notes, even with a good record behind it.
INSTANTIATE_TEST_SUITE_P(
    Files, NotesFileHostile,
    ::testing::Values(
        HostileCase{"ZeroBytes", {}, 0, true}, HostileCase{"ShorterThanTheHeader", {2, 0, 0, 0, 1, 0, 0}, 0},
        HostileCase{"CountZeroWithRecordsAfter", GoodThen(0, [](Bytes&) {}), 0},
        HostileCase{"NegativeCount", GoodThen(-1, [](Bytes&) {}), 0},
        HostileCase{"HugeCountOneRecord", GoodThen(0x7FFFFFFF, [](Bytes&) {}), 1},
        HostileCase{"LengthPastTheEnd", GoodThen(2, RecordClaiming(5000, 10)), 1},
        HostileCase{"LengthFarPastTheEnd", GoodThen(2, RecordClaiming(0x7FFFFFF0, 10)), 1},
        HostileCase{"NegativeLength", GoodThen(2, RecordClaiming(-100, 10)), 1},
        HostileCase{"LengthAboveTheBufferWithTheBytesThere", GoodThen(2, RecordClaiming(70000, 70000)), 2, true},
        HostileCase{"LengthAboveTheBufferWithoutTheBytes", GoodThen(2, RecordClaiming(70000, 69000)), 1},
        HostileCase{"LengthAtTheReadersLimitIsRead", GoodThen(2, RecordClaiming(65000, 65000)), 2, true},
        HostileCase{"GarbageAfterTheRecords", GoodThen(1, [](Bytes& b) { b.insert(b.end(), 30, 'g'); }), 1},
        HostileCase{"Garbage", Bytes(500, 0xA5), 0},
        HostileCase{"CountMinusFive", GoodThen(-5, [](Bytes&) {}), 0},
        HostileCase{"RecordWithoutItsTitle", GoodThen(2, [](Bytes& b) {
                        RecordClaiming(3, 3)(b);
                        // Takes 60 of the title's 100 bytes away, so the record breaks off inside
                        // its last field.
                        b.resize(b.size() - 60);
                    }), 1}),
    [](const ::testing::TestParamInfo<HostileCase>& i) { return std::string(i.param.name); });

// A text ten times the longest a note takes, whole in the file: its note gets the first bytes that
// fit, and the notes after it are read on as the file has them.
TEST(NotesFile, OverlongTextThatIsThereIsCutAndTheNextNotesAreKept) {
    Bytes file = GoodThen(3, RecordClaiming(650000, 650000));
    const Bytes last = notes::WriteNotesFile({Note("after", "After")});
    // Leaves out the 8-byte header, since only the record belongs in the middle of a file.
    file.insert(file.end(), last.begin() + 8, last.end());
    const auto back = ReadExact(file);
    ASSERT_EQ(back.size(), 3u);
    // The kept text is shortened, yet the reader must move on by the full 650000 bytes to find the
    // third note.
    EXPECT_EQ(back[1].text, std::string(notes::kMaxStoredText, 'z'));
    EXPECT_EQ(back[2], Note("after", "After"));
}

TEST(NotesFile, TitleFieldWithoutTerminatorGivesItsFirst99Characters) {
    Bytes file = notes::WriteNotesFile({Note("t", "")});
    // The last 100 bytes are the title field of the only record, so no terminator is left before
    // the end of the file.
    std::memset(file.data() + file.size() - 100, 'Q', 100);
    const auto back = ReadExact(file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(*back[0].title, std::string(99, 'Q'));
}

TEST(NoteTitle, MonthAndDayWithoutLeadingZerosAndATwoDigitYear) {
    EXPECT_EQ(notes::DefaultNoteTitle(1994, 5, 1), "Note 5-1-94");
    EXPECT_EQ(notes::DefaultNoteTitle(2026, 12, 18), "Note 12-18-26");
    EXPECT_EQ(notes::DefaultNoteTitle(2000, 1, 9), "Note 1-9-00");
    // The year is its last two digits with a leading zero, 2105 giving 05, while month and day get
    // none.
    EXPECT_EQ(notes::DefaultNoteTitle(2105, 10, 31), "Note 10-31-05");
}

}  // namespace

// A file of today is UTF-8 throughout; one written before in the system's code page (1252 here) is
// told by any of its texts or titles, and one note in plain ASCII does not hide the others.
TEST(NotesFile, FileInTheOlderCodePageIsToldFromUtf8) {
    const auto note = [](std::string text, std::optional<std::string> title) {
        notes::NoteRecord r;
        r.text = std::move(text);
        r.title = std::move(title);
        return r;
    };
    const std::string utf8 = "caf\xC3\xA9 \xD0\x96 \xE6\x95\xB0";
    // E9 would open a three-byte sequence in UTF-8, and the blank after it cannot continue one, so
    // the text is invalid.
    const std::string legacy = "caf\xE9 \xFC\xDF";
    struct Case {
        const char* name;
        std::vector<notes::NoteRecord> records;
        bool utf8;
    };
    // Plain ASCII and an empty list count as UTF-8, as nothing in them speaks against it. A
    // sequence broken off at the end of a text does, which is why the writer must not cut inside a
    // character.
    const Case cases[] = {
        {"NoNotes", {}, true},
        {"Ascii", {note("buy milk", "Note 5-1-94")}, true},
        {"Utf8TextAndTitle", {note(utf8, utf8)}, true},
        {"VersionOneWithoutTitle", {note(utf8, std::nullopt)}, true},
        {"LegacyText", {note(legacy, "Note")}, false},
        {"LegacyTitleOnly", {note("plain", legacy)}, false},
        {"LegacyInTheSecondNote", {note("plain", "Note"), note(legacy, std::nullopt)}, false},
        {"Utf8CutInsideASequence", {note("ab\xE6\x95", "Note")}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(notes::NotesAreUtf8(c.records), c.utf8) << c.name;
}

// A text cut at the writer's limit never ends inside a character.
TEST(NotesFile, WriterCutsTextsAndTitlesOnACharacterBoundary) {
    notes::NoteRecord r;
    // The two-byte character starts on the last byte that fits, so the text is one byte too long.
    // A plain cut would keep half of it; the whole character has to go, leaving one byte unused.
    r.text = std::string(notes::kMaxNoteText - 1, 'a') + "\xD0\x96";
    // Here two of the three bytes would fit, and all three are dropped.
    r.title = std::string(notes::kMaxTitle - 2, 't') + "\xE6\x95\xB0";
    const std::vector<std::uint8_t> file = notes::WriteNotesFile({r});
    const auto back = notes::ReadNotesFile(file.data(), file.size());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].text, std::string(notes::kMaxNoteText - 1, 'a'));
    EXPECT_EQ(back[0].title, std::string(notes::kMaxTitle - 2, 't'));
}
