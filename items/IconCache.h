// The icon cache file on the display: icons made from its records, and the file written from the
// items' icons. The format itself is in IconCacheFile.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/IconCacheFile.h"

namespace items {

class IconCache {
public:
    // The colour format of the desktop window's display, for the buttons' icon size. The header
    // keeps that size, so a file made for one size is not read at another.
    static items::IconDisplay MeasureDisplay(int iconSize = 32);

    // The icon size of the files read and written from now on; another size than before forgets
    // the file read.
    void UseIconSize(int iconSize);

    // One entry of the item list to write: a drive tool has no record; any other entry gives its
    // icon, or the record bytes it already has from an earlier file.
    struct Entry {
        bool driveTool = false;
        HICON icon = nullptr;
        const std::vector<std::uint8_t>* record = nullptr;
    };

    // The icon of record `index` of the file in `dataDir`, made anew (the caller owns it); null
    // when the file is missing, made for another display, has no such record or its record was
    // made from another icon than the one of `mark` (see IconSourceMark). The file is read on the
    // first request and kept until Close.
    HICON IconFor(const std::string& dataDir, int index, std::uint32_t mark);
    // The raw bytes of record `index` under the same conditions.
    std::optional<std::vector<std::uint8_t>> RecordFor(const std::string& dataDir, int index, std::uint32_t mark);
    // Forgets the file read; a later request reads it again.
    void Close();

    // Writes the whole file by replacing the old one, so that a failed write leaves the old file
    // whole. The new cache index of every entry in list order, or none when nothing was written.
    std::optional<std::vector<std::int32_t>> Write(const std::string& dataDir, const std::vector<Entry>& entries);

    // The colour and mask bits of `icon` as a record of this display stores them; false when the
    // icon's bitmaps cannot be had.
    static bool IconBits(HICON icon, const items::IconDisplay& display, std::vector<std::uint8_t>& colour,
                         std::vector<std::uint8_t>& mask);
    // The record `icon` gets in a file for this display. An icon whose bits cannot be had gets one
    // with a width the reader refuses, so it keeps its slot and its item takes the icon from its file.
    static std::vector<std::uint8_t> RecordOf(HICON icon, const items::IconDisplay& display);
    // An icon made from a record as read from the file.
    static HICON MakeIcon(const items::IconRecord& record);

private:
    bool Open(const std::string& dataDir);

    bool tried_ = false;  // the file was looked for since the last Close
    int iconSize_ = 32;
    items::IconDisplay display_;
    std::vector<std::uint8_t> file_;  // empty when there is no usable file
};

}  // namespace items
