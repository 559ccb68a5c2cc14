/*
 * Turns a backup into line-based text and back, and words the question asked before a restore. The
 * text is a header with the format version, one line each for the time, the values and the files,
 * and an end line holding the line count and a checksum of everything before it. Fields are
 * separated by single spaces, which works because the escaping and Base64 leave no space or line
 * break inside a field. The reader keeps the writer's rules strictly and returns either a whole
 * backup or an error, never a part.
 */
#include "backup/BackupFile.h"

#include <cstdio>

#include "app/ItemLine.h"
#include "notes/NotesFile.h"

namespace backup {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The length of the UTF-8 character at `at`, 0 when the bytes there are none.
std::size_t Utf8Length(const std::uint8_t* b, std::size_t at, std::size_t size) {
    // Lead bytes 0xC0 and 0xC1 could only start over-long forms, and those above 0xF4 lie past the
    // last Unicode character, so all of them give 0.
    const std::uint8_t lead = b[at];
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A character cut off by the end of the data is no character; this test also keeps the loop
    // below inside the buffer.
    if (n == 0 || at + n > size) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b[at + k] & 0xC0) != 0x80) return 0;
    if (n == 3 && lead == 0xE0 && b[at + 1] < 0xA0) return 0;   // over-long
    if (n == 3 && lead == 0xED && b[at + 1] >= 0xA0) return 0;  // surrogate
    // Over-long again, now for four bytes: the character would have fitted in three.
    if (n == 4 && lead == 0xF0 && b[at + 1] < 0x90) return 0;
    // Past U+10FFFF, the last Unicode character.
    if (n == 4 && lead == 0xF4 && b[at + 1] >= 0x90) return 0;
    return n;
}

// Keeps readable text readable and still carries any bytes: "a b%" becomes "a%20b%25", a zero byte
// "%00", and a whole UTF-8 character stays as it is.
std::string Escape(const std::uint8_t* b, std::size_t size) {
    std::string out;
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t c = b[i];
        if (c >= 0x80) {
            if (const std::size_t n = Utf8Length(b, i, size)) {
                out.append(reinterpret_cast<const char*>(b + i), n);
                i += n;
                continue;
            }
        }
        // Space and line feed separate fields and lines, and the percent sign starts an escape, so
        // none of them may appear raw. A byte from 0x80 up gets here only when it belongs to no
        // valid UTF-8 character.
        if (c <= 0x20 || c == 0x7F || c == '%' || c >= 0x80) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes Escape; empty text gives empty data, not a failure. Bytes from 0x80 up are taken as they
// stand, without a UTF-8 check.
std::optional<std::vector<std::uint8_t>> Unescape(std::string_view text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c != '%') {
            // Escape never leaves these raw, so one of them shows that the text was changed, for
            // instance by a conversion of line ends.
            if (c <= 0x20 || c == 0x7F) return std::nullopt;
            out.push_back(c);
            continue;
        }
        // Both digits must be there: "%20" passes with i at 0, while "%2" is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

std::string Base64(const std::vector<std::uint8_t>& b) {
    std::string out;
    std::size_t i = 0;
    // Whole groups of three bytes become four digits; what remains is no byte, one or two, and the
    // padding below tells the reader which.
    for (; i + 3 <= b.size(); i += 3) {
        const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += kBase64[(v >> s) & 63];
    }
    if (i + 1 == b.size()) {
        // One byte fills two digits, the second with four zero bits at its end: 0x4D gives 19 and
        // 16, so "TQ==".
        const std::uint32_t v = b[i] << 16;
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == b.size()) {
        const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Accepts only whole groups of four. Empty text is valid and stands for an empty file.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int d[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only as the third or fourth digit of the last group; anywhere else
            // the sign is refused as no digit.
            if (c == '=' && last && k >= 2) {
                d[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // a digit after the padding
            d[k] = Base64Digit(c);
            if (d[k] < 0) return std::nullopt;
        }
        // Each padding sign takes one byte away: "TQ==" gives 19 and 16, hence 0x4D0000, of which
        // only the top byte 0x4D is kept.
        const std::uint32_t v = (d[0] << 18) | (d[1] << 12) | (d[2] << 6) | d[3];
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// Eight digits with leading zeros, plus the terminator. The width and the lower case are fixed
// because ReadBackup compares the checksum as text.
std::string Hex8(std::uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(v));
    return text;
}

// A plain file name: no folder, no drive, nothing the data folder would not hold.
bool PlainFileName(const std::string& name) {
    // These names, like separators and a colon, could lead to something other than a file directly
    // in the folder the name is joined to.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Two spaces in a row, or one at the end, give an empty field. A value with an empty name or no
// data depends on that to keep its four fields. The result has at least one field, even for an
// empty line, so f[0] can be read without a test.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i <= line.size()) {
        const std::size_t space = line.find(' ', i);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        fields.push_back(line.substr(i, end - i));
        if (space == std::string_view::npos) break;
        i = space + 1;
    }
    return fields;
}

ParsedBackup Damaged(std::size_t line) {
    return ParsedBackup{std::nullopt,
                        BackupError{BackupError::Damaged, "This backup file is damaged (line " + std::to_string(line) +
                                                              ") and cannot be restored."}};
}

}  // namespace

// Works bit by bit without a table. Subtracting the low bit from zero gives a mask of all ones or
// all zeros, so the constant is mixed in only when that bit was set.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= static_cast<std::uint8_t>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string WriteBackup(const Backup& backup) {
    std::string text = std::string(kBackupMagic) + " " + std::to_string(kBackupVersion) + "\n";
    // Counts the lines between the header and the end line: one time, two values and one file give
    // "end 4".
    std::size_t lines = 0;
    const auto add = [&](const std::string& line) {
        text += line;
        text += '\n';
        ++lines;
    };
    add("made " + Escape(reinterpret_cast<const std::uint8_t*>(backup.made.data()), backup.made.size()));
    for (const StoredValue& v : backup.values)
        add("value " + std::to_string(v.type) + " " +
            Escape(reinterpret_cast<const std::uint8_t*>(v.name.data()), v.name.size()) + " " +
            Escape(v.data.data(), v.data.size()));
    for (const StoredFile& f : backup.files)
        add("file " + Escape(reinterpret_cast<const std::uint8_t*>(f.name.data()), f.name.size()) + " " +
            Base64(f.data));
    // The checksum is taken before the end line is appended, so it covers the header and each line
    // with its line feed. ReadBackup must hash exactly the same stretch.
    text += "end " + std::to_string(lines) + " " + Hex8(Crc32(text)) + "\n";
    return text;
}

ParsedBackup ReadBackup(std::string_view text) {
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd == std::string_view::npos ? text.size() : firstEnd);
    const std::string magic = std::string(kBackupMagic) + " ";
    // Tested before anything else, so that some other file is called foreign and not damaged.
    if (first.substr(0, magic.size()) != magic)
        return ParsedBackup{std::nullopt, BackupError{BackupError::Foreign, "This file is not a KovDOK backup."}};
    const std::string_view versionText = first.substr(magic.size());
    int version = 0;
    for (char c : versionText) {
        // The limit is tested before the multiplication, so the number stays at or below 1000009
        // and cannot overflow, however many digits follow.
        if (c < '0' || c > '9' || version > 100000) {
            version = -1;
            break;
        }
        version = version * 10 + (c - '0');
    }
    if (versionText.empty() || version < 1) return Damaged(1);
    // Decided before the other lines are looked at, as a newer format may hold lines this reader
    // would take for damage.
    if (version > kBackupVersion)
        return ParsedBackup{std::nullopt, BackupError{BackupError::NewerVersion,
                                                      "This backup was made by a newer KovDOK (format " +
                                                          std::to_string(version) + "); this one reads format " +
                                                          std::to_string(kBackupVersion) + "."}};
    if (firstEnd == std::string_view::npos) return Damaged(2);

    Backup backup;
    bool haveMade = false;
    // The line number starts with the header and serves the error messages; the count leaves the
    // header out, to match the number in the end line.
    std::size_t at = firstEnd + 1, lineNumber = 1, counted = 0;
    while (true) {
        ++lineNumber;
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return Damaged(lineNumber);  // no end line: cut short
        const std::string_view line = text.substr(at, end - at);
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "end") {
            // Count and checksum are compared as text, so a leading zero or a capital digit is
            // refused as well. Nothing may follow the end line, and the time line must have come
            // before it.
            if (f.size() != 3 || f[1] != std::to_string(counted) || f[2] != Hex8(Crc32(text.substr(0, at))) ||
                end + 1 != text.size() || !haveMade)
                return Damaged(lineNumber);
            return ParsedBackup{std::move(backup), std::nullopt};
        }
        ++counted;
        // A second time line fails this test, matches no other kind and ends as damage.
        if (f[0] == "made" && f.size() == 2 && !haveMade) {
            const auto made = Unescape(f[1]);
            if (!made) return Damaged(lineNumber);
            backup.made.assign(made->begin(), made->end());
            haveMade = true;
        } else if (f[0] == "value" && f.size() == 4) {
            StoredValue v;
            // Ten digits are enough for a 32-bit number and cannot overflow the 64-bit sum; the
            // range is tested after the loop.
            if (f[1].empty() || f[1].size() > 10) return Damaged(lineNumber);
            std::uint64_t type = 0;
            for (char c : f[1]) {
                if (c < '0' || c > '9') return Damaged(lineNumber);
                type = type * 10 + static_cast<std::uint64_t>(c - '0');
            }
            if (type > 0xFFFFFFFFu) return Damaged(lineNumber);
            const auto name = Unescape(f[2]);
            const auto data = Unescape(f[3]);
            if (!name || !data) return Damaged(lineNumber);
            v.type = static_cast<std::uint32_t>(type);
            v.name.assign(name->begin(), name->end());
            v.data = *data;
            backup.values.push_back(std::move(v));
        } else if (f[0] == "file" && f.size() == 3) {
            // Name and data must both decode before the name is judged; one bad line refuses the
            // whole backup.
            const auto name = Unescape(f[1]);
            const auto data = FromBase64(f[2]);
            if (!name || !data) return Damaged(lineNumber);
            StoredFile file{std::string(name->begin(), name->end()), *data};
            if (!PlainFileName(file.name)) return Damaged(lineNumber);
            backup.files.push_back(std::move(file));
        } else {
            return Damaged(lineNumber);
        }
        // If the text ends here, the next search finds no line feed and reports the missing end
        // line.
        at = end + 1;
    }
}

BackupSummary SummarizeBackup(const Backup& backup) {
    BackupSummary s;
    s.made = backup.made;
    for (const StoredValue& v : backup.values) {
        // The item lines: "APP" and a number.
        if (v.name.size() < 4 || (v.name.compare(0, 3, "APP") != 0 && v.name.compare(0, 3, "app") != 0)) continue;
        // At least one character follows the three letters, and all of them must be digits:
        // "APP12" goes on, "APPX" does not.
        if (v.name.find_first_not_of("0123456789", 3) != std::string::npos) continue;
        // The stored data may end in zero bytes, which are no part of the item line.
        std::string line(v.data.begin(), v.data.end());
        while (!line.empty() && line.back() == '\0') line.pop_back();
        const std::optional<app::BarItem> item = app::ParseItemLine(line);
        if (!item) continue;
        // A group is counted as an item too, besides giving its title to the list.
        ++s.items;
        if (item->IsGroup()) s.groups.push_back(item->title);
    }
    for (const StoredFile& f : backup.files) {
        if (f.name == notes::kNotesFileName) s.notes = static_cast<int>(notes::ReadNotesFile(f.data.data(), f.data.size()).size());
        if (f.name == "KOV_DOK.BCF") s.icons = true;
    }
    return s;
}

std::string RestoreQuestion(const BackupSummary& s, const std::string& undoFile) {
    std::string groups;
    // Twelve titles at most keep the box readable: with 12 groups all are named, with 13 the last
    // gives way to the dots.
    for (std::size_t i = 0; i < s.groups.size() && i < 12; ++i) groups += (i ? ", " : "") + s.groups[i];
    if (s.groups.size() > 12) groups += ", ...";
    // The main group has no title in the list, hence the one added: titles A and B read as "3
    // groups (the main group, A, B)".
    std::string text = "This backup was made " + s.made + ".\n\nIt holds " + std::to_string(s.items) +
                       (s.items == 1 ? " item" : " items") + " in " + std::to_string(s.groups.size() + 1) +
                       (s.groups.empty() ? " group" : " groups") + " (the main group" + (groups.empty() ? "" : ", " + groups) + "), " +
                       std::to_string(s.notes) + (s.notes == 1 ? " note" : " notes") +
                       (s.icons ? " and the icons." : ", no icons.") +
                       "\n\nRestoring replaces every item, setting, note and the run history of this bar, "
                       "and KovDOK starts again. What the bar holds now is saved first in\n" +
                       undoFile + "\nso that this restore can be undone.\n\nRestore this backup?";
    return text;
}

}  // namespace backup
