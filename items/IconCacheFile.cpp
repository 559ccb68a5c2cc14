/*
 * Builds and reads the bytes of an icon cache held in memory: a 16-byte header, then records of
 * one fixed size, with numbers stored low byte first. That size follows from the display's colour
 * format, so a record is found by multiplication alone, and the same display must be given for the
 * header and for the records. Both ways of reading go through RecordStart, which checks the header
 * and the bounds before a byte of the record is touched. No state is kept between calls.
 */
#include "items/IconCacheFile.h"

#include <algorithm>
#include <cstring>

namespace items {

namespace {

constexpr char kMagic[8] = {'Z', 'U', 'D', 'A', 'D', 'A', 'Z', '\0'};
constexpr std::uint16_t kVersion = 4;
constexpr int kCell = 32;  // records always hold a 32 by 32 icon

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::uint32_t Get16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }

// The top bit becomes the sign, so a damaged field can come out negative; ReadRecord compares for
// equality and refuses it.
std::int32_t Get32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(Get16(p) | (Get16(p + 2) << 16));
}

// Exactly `size` bytes are added whatever the length of `bits`; one record of another length would
// shift every record after it.
void AppendCutOrPadded(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bits, std::size_t size) {
    const std::size_t taken = std::min(size, bits.size());
    out.insert(out.end(), bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(taken));
    out.insert(out.end(), size - taken, 0);
}

// The record's place in the file, when the file is for this display and holds the whole record.
std::optional<std::size_t> RecordStart(const std::uint8_t* file, std::size_t size, const IconDisplay& display,
                                       std::size_t index) {
    if (!display.Storable() || !CacheHeaderFits(file, size, display)) return std::nullopt;
    const std::size_t record = RecordSize(display);
    // Dividing first keeps a huge index out of the multiplication in RecordOffset. An index equal
    // to the quotient still passes: at 8 bits and one plane a record is 24 + 1024 + 128 = 1176
    // bytes, so a file of two has 2368. Index 2 gets through here, but its end at 3544 is refused
    // below.
    if (index > (size - kCacheHeaderSize) / record) return std::nullopt;  // no overflow below
    const std::size_t start = RecordOffset(display, index);
    if (start + record > size) return std::nullopt;
    return start;
}

}  // namespace

std::size_t IconDisplay::ColourBytes() const {
    // Zero marks a format that cannot be used, and Storable turns it down. Otherwise 32 * 32
    // pixels at one bit each are 128 bytes, so 8 bits in one plane give 1024.
    if (bitsPerPixel <= 0 || planes <= 0) return 0;
    return 128u * static_cast<std::size_t>(bitsPerPixel) * static_cast<std::size_t>(planes);
}

bool IconDisplay::Storable() const {
    const std::size_t k = ColourBytes();
    return k > 0 && k + kMaskBytes <= 0xFFFF;
}

std::size_t RecordSize(const IconDisplay& display) { return kRecordHeadSize + display.ColourBytes() + kMaskBytes; }

std::size_t RecordOffset(const IconDisplay& display, std::size_t index) {
    return kCacheHeaderSize + index * RecordSize(display);
}

std::vector<std::uint8_t> EncodeCacheHeader(const IconDisplay& display) {
    // The closing zero counts, so the text fills bytes 0 to 7 and the four numbers land at 8, 10,
    // 12 and 14, where CacheHeaderFits reads them.
    std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
    Put16(out, kVersion);
    Put16(out, static_cast<std::uint32_t>(display.iconWidth));
    Put16(out, static_cast<std::uint32_t>(display.iconHeight));
    // The stored size leaves out the 24-byte record head; RecordSize includes it.
    Put16(out, static_cast<std::uint32_t>(display.ColourBytes() + kMaskBytes));
    return out;
}

bool CacheHeaderFits(const std::uint8_t* bytes, std::size_t size, const IconDisplay& display) {
    if (bytes == nullptr || size < kCacheHeaderSize || !display.Storable()) return false;
    return Get16(bytes + 8) == kVersion && Get16(bytes + 10) == static_cast<std::uint32_t>(display.iconWidth) &&
           Get16(bytes + 12) == static_cast<std::uint32_t>(display.iconHeight) &&
           Get16(bytes + 14) == display.ColourBytes() + kMaskBytes;
}

void AppendRecord(std::vector<std::uint8_t>& file, const IconDisplay& display, const std::vector<std::uint8_t>& colour,
                  const std::vector<std::uint8_t>& mask) {
    Put32(file, 0);  // bitmap type
    Put32(file, kCell);
    Put32(file, kCell);
    // One row of 32 pixels takes 32 * bits / 8 bytes, which is 32 at 8 bits per pixel. ReadRecord
    // demands this same value.
    Put32(file, static_cast<std::uint32_t>(4 * display.bitsPerPixel));
    Put16(file, static_cast<std::uint32_t>(display.planes));
    Put16(file, static_cast<std::uint32_t>(display.bitsPerPixel));
    // MarkRecord can overwrite these four bytes at offset 20 later; while they are zero,
    // RecordIsFor accepts the record for any icon.
    Put32(file, 0);  // reserved
    AppendCutOrPadded(file, colour, display.ColourBytes());
    AppendCutOrPadded(file, mask, kMaskBytes);
}

std::optional<IconRecord> ReadRecord(const std::uint8_t* file, std::size_t size, const IconDisplay& display,
                                     std::size_t index) {
    const std::optional<std::size_t> start = RecordStart(file, size, display, index);
    if (!start) return std::nullopt;
    const std::uint8_t* p = file + *start;
    IconRecord r;
    r.width = Get32(p + 4);
    r.height = Get32(p + 8);
    r.widthBytes = Get32(p + 12);
    r.planes = static_cast<std::int32_t>(Get16(p + 16));
    r.bitsPerPixel = static_cast<std::int32_t>(Get16(p + 18));
    r.madeFrom = static_cast<std::uint32_t>(Get32(p + 20));
    if (r.width != display.iconWidth || r.height != display.iconHeight) return std::nullopt;
    // The bitmaps are made from the head as stored: it must describe exactly the bits the record holds.
    if (r.width != kCell || r.height != kCell || r.planes != display.planes || r.bitsPerPixel != display.bitsPerPixel ||
        r.widthBytes != 4 * display.bitsPerPixel)
        return std::nullopt;
    const std::size_t k = display.ColourBytes();
    r.colour.assign(p + kRecordHeadSize, p + kRecordHeadSize + k);
    r.mask.assign(p + kRecordHeadSize + k, p + kRecordHeadSize + k + kMaskBytes);
    return r;
}

std::optional<std::vector<std::uint8_t>> RecordBytes(const std::uint8_t* file, std::size_t size,
                                                     const IconDisplay& display, std::size_t index) {
    // The decoded record is dropped: decoding it proves that the header, bounds and head are good,
    // so the range copied below lies inside the file.
    if (!ReadRecord(file, size, display, index)) return std::nullopt;
    const std::size_t start = RecordOffset(display, index);
    return std::vector<std::uint8_t>(file + start, file + start + RecordSize(display));
}

std::uint32_t IconSourceMark(std::string_view iconFile, std::int32_t iconIndex) {
    // FNV-1a over the file name in lower case and the index's four bytes.
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    for (const char c : iconFile) mix(static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    // The index is made unsigned before the shift, so a negative resource id mixes in its plain
    // bit pattern, lowest byte first; -1 gives four bytes of 0xFF.
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint8_t>(static_cast<std::uint32_t>(iconIndex) >> shift));
    return hash == 0 ? 1 : hash;
}

void MarkRecord(std::vector<std::uint8_t>& record, std::uint32_t mark) {
    // Too short to hold the whole head, the record is left unchanged.
    if (record.size() < kRecordHeadSize) return;
    for (int i = 0; i < 4; ++i) record[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mark >> (8 * i));
}

bool RecordIsFor(const IconRecord& record, std::uint32_t mark) { return record.madeFrom == 0 || record.madeFrom == mark; }

std::vector<std::int32_t> NumberRecords(const std::vector<bool>& isDriveTool) {
    std::vector<std::int32_t> out;
    out.reserve(isDriveTool.size());
    std::int32_t next = 0;
    // Drive tools do not use up a number: tool, icon, tool, icon gives 0, 0, 0, 1. A 0 alone
    // therefore does not tell a drive tool from the first record.
    for (bool drive : isDriveTool) out.push_back(drive ? 0 : next++);
    return out;
}

}  // namespace items
