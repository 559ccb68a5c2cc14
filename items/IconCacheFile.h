// The icon cache file "KOV_DOK.BCF": the 32 by 32 icon of every item in the display's own bitmap
// format, so that a start does not extract the icons from their program files. Pure: bytes in,
// bytes out; the window side makes and reads the icons.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace items {

// What a cache file is only valid for: the display's colour format and icon size.
struct IconDisplay {
    int bitsPerPixel = 8;
    int planes = 1;
    // The buttons' icon size the file was made for (older files hold SM_CXICON, the same at 96
    // DPI). Records hold 32 by 32 bits, so only a file made for 32 gives icons.
    int iconWidth = 32;
    int iconHeight = 32;

    // Bytes of the colour bits of one 32 by 32 icon.
    std::size_t ColourBytes() const;
    // False when the record size does not fit the header's 16-bit field; no file is made then.
    bool Storable() const;
};

constexpr std::size_t kCacheHeaderSize = 16;
constexpr std::size_t kRecordHeadSize = 24;
constexpr std::size_t kMaskBytes = 128;
constexpr const char* kIconCacheFileName = "KOV_DOK.BCF";

std::size_t RecordSize(const IconDisplay& display);
std::size_t RecordOffset(const IconDisplay& display, std::size_t index);

std::vector<std::uint8_t> EncodeCacheHeader(const IconDisplay& display);
// The header is taken when it is whole and made for this display; its text is not looked at.
bool CacheHeaderFits(const std::uint8_t* bytes, std::size_t size, const IconDisplay& display);

// Appends one record: the head, the colour bits cut or padded with zeros to the display's size,
// then the mask bits the same way.
void AppendRecord(std::vector<std::uint8_t>& file, const IconDisplay& display, const std::vector<std::uint8_t>& colour,
                  const std::vector<std::uint8_t>& mask);

struct IconRecord {
    // The bitmap head as stored.
    std::int32_t width = 0, height = 0, widthBytes = 0;
    std::int32_t planes = 0, bitsPerPixel = 0;
    std::vector<std::uint8_t> colour;  // exactly ColourBytes()
    std::vector<std::uint8_t> mask;    // exactly kMaskBytes
    std::uint32_t madeFrom = 0;        // the mark of the icon it was made from; 0 in older files
};

// The mark a record keeps in its reserved field of the icon it was made from: the icon's file (in
// any case) and index. Never 0, which older files hold.
std::uint32_t IconSourceMark(std::string_view iconFile, std::int32_t iconIndex);
// Puts `mark` in the reserved field of a record's raw bytes.
void MarkRecord(std::vector<std::uint8_t>& record, std::uint32_t mark);
// Whether a record may give the icon of the item whose icon has `mark`: one from an older file,
// which holds no mark, is taken as before.
bool RecordIsFor(const IconRecord& record, std::uint32_t mark);

// Record `index` of a whole file held in memory. None when the file's header does not fit the
// display, when the record lies past the end of the file, or when its head does not describe the
// display's 32 by 32 icon (its bits would be read past what the record holds).
std::optional<IconRecord> ReadRecord(const std::uint8_t* file, std::size_t size, const IconDisplay& display,
                                     std::size_t index);
// The raw bytes of record `index`, under the same conditions; a later write copies them.
std::optional<std::vector<std::uint8_t>> RecordBytes(const std::uint8_t* file, std::size_t size,
                                                     const IconDisplay& display, std::size_t index);

// The cache index each item gets when the file is written, in list order: drive tools have no
// record and get 0, every other item the number of its record.
std::vector<std::int32_t> NumberRecords(const std::vector<bool>& isDriveTool);

}  // namespace items
