/*
 * Checks the backup text format from both sides: what WriteBackup produces, ReadBackup must return
 * unchanged, and a text that was altered or is not a backup must be refused with the right kind of
 * error. One sample backup feeds the round trip, the summary and, as written text, most of the
 * refusal cases. The malformed fields are built by hand instead, with their own line count and
 * checksum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backup/BackupFile.h"
#include "notes/NotesFile.h"

using backup::Backup;
using backup::BackupError;
using backup::ReadBackup;
using backup::WriteBackup;

namespace {

// Turns a string into value data with a closing zero byte. Passing false leaves the zero out,
// which lets the round trip show that a missing terminator is not added on the way.
std::vector<std::uint8_t> Bytes(const std::string& s, bool terminator = true) {
    std::vector<std::uint8_t> b(s.begin(), s.end());
    if (terminator) b.push_back(0);
    return b;
}

// The other tests depend on these contents: the summary expects three items, two named groups and
// two notes, and the damage cases search the written text for "Editor" and for the NumApps line.
// Change them together.
Backup Sample() {
    Backup b;
    b.made = "2026-12-19 20:15:07";
    // The values cover data that a text format could easily lose: an empty string, a missing
    // terminator, control bytes, and zeros in the middle. Multi passes its length of 4 because a
    // string built from the bare literal would end at the first zero.
    b.values = {
        {1, "NumApps", Bytes("3")},
        {1, "APP0", Bytes("ICON=C:\\TOOLS\\EDIT.EXE,,,C:\\TOOLS\\EDIT.EXE,0,Editor,{=},#0@0|E")},
        {1, "APP1", Bytes("ICON=KOVGROUP,,,,8,Caf\xC3\xA9 Tools,{=},#1@0| ")},
        {1, "APP2", Bytes("ICON=KOVGROUP,,,,8,Nested,{=},#2@1| ")},
        {1, "Empty", Bytes("", true)},
        {1, "Unterminated", Bytes("no zero", false)},
        {4, "HotKeyDword", {0x52, 0, 0, 0}},
        {3, "Binary with spaces % and \xE6\x97\xA5", {0x00, 0x20, 0x25, 0x7F, 0x80, 0xC3, 0xFF, 0x0A, 0x0D}},
        {7, "Multi", Bytes(std::string("a\0b\0", 4))},
        {1, "Latin1 text", Bytes("caf\xE9")},  // a byte that is no UTF-8 comes back as it was
    };
    notes::NoteRecord note;
    note.text = "Buy milk\r\nand bread";
    // The same note is written twice, which is where the summary's count of two comes from.
    b.files = {{"KOV_DOK.NOT", notes::WriteNotesFile({note, note})},
               {"KOV_DOK.BCF", {1, 2, 3, 4, 5}},
               {"EMPTY.BIN", {}}};
    return b;
}

TEST(BackupFile, RoundTripKeepsEveryValueAndFileByteForByte) {
    const Backup b = Sample();
    const std::string text = WriteBackup(b);
    const auto parsed = ReadBackup(text);
    // The error is read only when this check fails, so a good parse does not touch it. Stopping
    // here also keeps the lines below from using a missing backup.
    ASSERT_TRUE(parsed.backup) << parsed.error->message;
    EXPECT_EQ(parsed.backup->made, b.made);
    EXPECT_EQ(parsed.backup->values, b.values);
    EXPECT_EQ(parsed.backup->files, b.files);
    // A text of our own: the first line names it, names in any script stay readable.
    EXPECT_EQ(text.rfind("KovDOK backup 1\n", 0), 0u);
    // Spaces separate the fields of a line, so a space inside the data has to be written as %20,
    // while valid UTF-8 such as the accented letter stays as it is.
    EXPECT_NE(text.find("value 1 APP1 ICON=KOVGROUP,,,,8,Caf\xC3\xA9%20Tools"), std::string::npos);
    // The percent sign is escaped too, as %25, or the reader would take it for the start of an
    // escape.
    EXPECT_NE(text.find("Binary%20with%20spaces%20%25%20and%20\xE6\x97\xA5"), std::string::npos);
    // The lone E9 byte is not valid UTF-8 and becomes a lower-case escape; the %00 after it is the
    // value's terminator.
    EXPECT_NE(text.find("caf%e9%00"), std::string::npos);
    // Every base64 length: none, one and two bytes of padding.
    for (std::size_t n = 0; n < 7; ++n) {
        Backup small;
        small.made = "x";
        // One byte needs two padding characters, two bytes need one and three need none; 0 to 6
        // goes through that cycle twice and includes the empty file.
        small.files = {{"F", std::vector<std::uint8_t>(n, static_cast<std::uint8_t>(0xA5 + n))}};
        const auto again = ReadBackup(WriteBackup(small));
        ASSERT_TRUE(again.backup) << n;
        EXPECT_EQ(again.backup->files, small.files) << n;
    }
}

TEST(BackupFile, ForeignNewerAndDamagedFilesAreRefusedWithTheirReason) {
    const std::string good = WriteBackup(Sample());
    // Changes the first occurrence in a copy of the good text. The searched text must be present:
    // otherwise the check records a failure and replace then throws on the npos position.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
        BackupError::Kind kind;
    } cases[] = {
        {"empty", "", BackupError::Foreign},
        {"another program's text", "[Settings]\nNumApps=3\n", BackupError::Foreign},
        {"a notes file", std::string("\x02\0\0\0", 4), BackupError::Foreign},
        {"a newer format", replaced("KovDOK backup 1\n", "KovDOK backup 2\n"), BackupError::NewerVersion},
        {"no version", replaced("KovDOK backup 1\n", "KovDOK backup \n"), BackupError::Damaged},
        {"cut short", good.substr(0, good.size() / 2), BackupError::Damaged},
        {"without its end line", good.substr(0, good.rfind("end ")), BackupError::Damaged},
        {"one data byte changed", replaced("Editor", "Edotor"), BackupError::Damaged},
        {"a line taken out", replaced("value 1 NumApps 3%00\n", ""), BackupError::Damaged},
        {"text after the end", good + "value 1 X 1\n", BackupError::Damaged},
        {"CR LF line ends", [&] {
             std::string t;
             // Only the line ends differ here, yet the text counts as damaged, so a backup must be
             // written and copied without newline translation.
             for (char c : good) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return t;
         }(), BackupError::Damaged},
    };
    for (const auto& c : cases) {
        const auto parsed = ReadBackup(c.text);
        EXPECT_FALSE(parsed.backup) << c.what;
        // Must stop the test when no error is set, because the next lines read through it.
        ASSERT_TRUE(parsed.error) << c.what;
        EXPECT_EQ(parsed.error->kind, c.kind) << c.what;
        EXPECT_FALSE(parsed.error->message.empty());
    }
    // The header alone is enough for this answer, so the version is judged before the end line is
    // looked for.
    EXPECT_EQ(ReadBackup("KovDOK backup 7\n").error->message,
              "This backup was made by a newer KovDOK (format 7); this one reads format 1.");
}

// Lines that are well formed apart from one field, each with a correct end line, so that only the
// field itself can be what is refused.
TEST(BackupFile, BadFieldsAreDamageEvenWithARightChecksum) {
    const char* const bodies[] = {
        "made x\nvalue one APP0 x\n",           // a type that is no number
        "made x\nvalue 99999999999 APP0 x\n",   // a type past 32 bits
        "made x\nvalue 1 APP0 %4\n",            // an escape cut short
        "made x\nvalue 1 APP0 %zz\n",           // no hex digits
        "made x\nvalue 1 APP0\n",               // no data field
        "made x\nfile KOV_DOK.NOT AAA\n",       // base64 of a wrong length
        "made x\nfile KOV_DOK.NOT A=AA\n",      // padding inside
        "made x\nfile ..\\WIN.INI AAAA\n",      // not a plain file name
        "made x\nfile C:%5cX AAAA\n",           // an escaped folder
        "made x\nwhat 1\n",                     // a line of no known kind
        "value 1 APP0 x\n",                     // no date
        "made x\nmade y\n",                     // two dates
    };
    for (const char* body : bodies) {
        std::string text = std::string("KovDOK backup 1\n") + body;
        std::size_t lines = 0;
        // Counts the body's lines only; the header line is not part of the number in the end line.
        for (const char* p = body; *p; ++p) lines += *p == '\n';
        char crc[9];
        // The checksum covers the header and the body, so it has to be taken before the end line
        // is appended. Eight hex digits and the closing zero fill the nine characters of the
        // buffer.
        std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(backup::Crc32(text)));
        text += "end " + std::to_string(lines) + " " + crc + "\n";
        const auto parsed = ReadBackup(text);
        EXPECT_FALSE(parsed.backup) << body;
        ASSERT_TRUE(parsed.error) << body;
        EXPECT_EQ(parsed.error->kind, BackupError::Damaged) << body;
    }
    EXPECT_EQ(backup::Crc32("123456789"), 0xCBF43926u);  // the standard check value
}

TEST(BackupFile, SummaryNamesGroupsCountsItemsAndNotes) {
    const backup::BackupSummary s = backup::SummarizeBackup(Sample());
    EXPECT_EQ(s.made, "2026-12-19 20:15:07");
    EXPECT_EQ(s.items, 3);
    // The main group is not listed by name, which is why the question below speaks of three groups
    // while this list holds two.
    EXPECT_EQ(s.groups, (std::vector<std::string>{"Caf\xC3\xA9 Tools", "Nested"}));
    EXPECT_EQ(s.notes, 2);
    EXPECT_TRUE(s.icons);
    const std::string q = backup::RestoreQuestion(s, "C:\\DATA\\BEFORE.KDB");
    EXPECT_NE(q.find("made 2026-12-19 20:15:07"), std::string::npos) << q;
    EXPECT_NE(q.find("3 items in 3 groups (the main group, Caf\xC3\xA9 Tools, Nested), 2 notes and the icons."),
              std::string::npos) << q;
    EXPECT_NE(q.find("C:\\DATA\\BEFORE.KDB"), std::string::npos);
    // With one item and no named groups the wording switches to the singular, while zero notes
    // keeps the plural and missing icons become "no icons".
    backup::BackupSummary one;
    one.made = "x";
    one.items = 1;
    EXPECT_NE(backup::RestoreQuestion(one, "u").find("1 item in 1 group (the main group), 0 notes, no icons."),
              std::string::npos);
}

}  // namespace
