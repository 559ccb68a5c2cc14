/*
 * Keeps item icons in one file in the data folder: a header, then records of one size, addressed
 * by number. The file is read whole on first use and held in memory. A lookup needs a header that
 * fits the measured display and a record that fits the item's mark before an icon is built from
 * its bits. Writing assembles a new file, swaps it in through a temporary one, drops the copy in
 * memory and returns the new numbering. A changed icon size drops that copy too, as the size is
 * part of the display the header is checked against.
 */
#include "items/IconCache.h"

#include <algorithm>

#include "kit/Handles.h"

namespace items {

namespace {

// A cache larger than this is not a file of ours: it is left unread.
constexpr DWORD kLargestFile = 64u * 1024 * 1024;

// The name is appended directly, so `dataDir` has to bring its closing separator.
std::string CachePath(const std::string& dataDir) { return dataDir + items::kIconCacheFileName; }

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& into) {
    kit::KernelHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    // CreateFile reports failure with INVALID_HANDLE_VALUE, which is not null; the release leaves
    // the owner nothing to close.
    if (file.get() == INVALID_HANDLE_VALUE) {
        file.release();
        return false;
    }
    const DWORD size = ::GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE || size > kLargestFile) return false;
    into.assign(size, 0);
    DWORD read = 0;
    // An empty file counts as read and leaves the vector empty. Fewer bytes than the size count as
    // a failure.
    if (size > 0 && (!::ReadFile(file, into.data(), size, &read, nullptr) || read != size)) {
        into.clear();
        return false;
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    kit::KernelHandle file(
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        file.release();
        return false;
    }
    DWORD written = 0;
    // A partial write is a failure too, so Write will not put a cut-off file in place.
    return ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// Draws the icon into bitmaps of the record's format: for icons whose own bitmaps are of another
// size or depth (and monochrome icons, which have no colour bitmap).
bool RenderIconBits(HICON icon, const items::IconDisplay& display, std::vector<std::uint8_t>& colour,
                    std::vector<std::uint8_t>& mask) {
    kit::WindowDC screen(nullptr);
    kit::MemoryDC dc(::CreateCompatibleDC(screen));
    // Made to match the screen, not the memory DC: a new memory DC holds a monochrome bitmap, and
    // a bitmap compatible with it would be monochrome as well.
    kit::Bitmap colourBitmap(::CreateCompatibleBitmap(screen, 32, 32));
    kit::Bitmap maskBitmap(::CreateBitmap(32, 32, 1, 1, nullptr));
    if (!dc || !colourBitmap || !maskBitmap) return false;
    // Put back after the drawing, because the bitmaps are deleted before the DC at the end of the
    // scope, and a bitmap still selected into a DC cannot be deleted.
    const HGDIOBJ old = ::SelectObject(dc, colourBitmap);
    RECT all{0, 0, 32, 32};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_IMAGE);
    ::SelectObject(dc, maskBitmap);
    ::DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_MASK);
    ::SelectObject(dc, old);
    colour.assign(display.ColourBytes(), 0);
    mask.assign(items::kMaskBytes, 0);
    return ::GetBitmapBits(colourBitmap, static_cast<LONG>(colour.size()), colour.data()) > 0 &&
           ::GetBitmapBits(maskBitmap, static_cast<LONG>(mask.size()), mask.data()) > 0;
}

}  // namespace

items::IconDisplay IconCache::MeasureDisplay(int iconSize) {
    items::IconDisplay d;
    const HWND desktop = ::GetDesktopWindow();
    const HDC dc = ::GetWindowDC(desktop);
    d.bitsPerPixel = ::GetDeviceCaps(dc, BITSPIXEL);
    d.planes = ::GetDeviceCaps(dc, PLANES);
    ::ReleaseDC(desktop, dc);
    d.iconWidth = d.iconHeight = iconSize;
    return d;
}

void IconCache::UseIconSize(int iconSize) {
    if (iconSize == iconSize_) return;
    iconSize_ = iconSize;
    Close();
}

bool IconCache::Open(const std::string& dataDir) {
    // Failure is remembered as well, so a missing or unfit file is not looked for again on each
    // lookup. Until Close, the outcome of the first call stands, whatever folder a later call
    // names.
    if (tried_) return !file_.empty();
    tried_ = true;
    file_.clear();
    if (dataDir.empty()) return false;  // no data folder: there is no file
    // Kept for as long as the file is held, so that records are read by the same layout the header
    // was checked with.
    display_ = MeasureDisplay(iconSize_);
    if (!ReadWholeFile(CachePath(dataDir), file_) || !items::CacheHeaderFits(file_.data(), file_.size(), display_))
        file_.clear();
    return !file_.empty();
}

void IconCache::Close() {
    tried_ = false;
    file_.clear();
    file_.shrink_to_fit();
}

// Null stands for a negative index, no usable file, no such record, another item's mark or a
// failed creation. The icon is a new one, which the receiver has to destroy.
HICON IconCache::IconFor(const std::string& dataDir, int index, std::uint32_t mark) {
    if (index < 0 || !Open(dataDir)) return nullptr;
    const auto record = items::ReadRecord(file_.data(), file_.size(), display_, static_cast<std::size_t>(index));
    return record && items::RecordIsFor(*record, mark) ? MakeIcon(*record) : nullptr;
}

// Makes the same checks as IconFor but returns the raw record as a copy of its own, which stays
// valid after Close. Write can take such bytes over without drawing the icon again.
std::optional<std::vector<std::uint8_t>> IconCache::RecordFor(const std::string& dataDir, int index,
                                                              std::uint32_t mark) {
    if (index < 0 || !Open(dataDir)) return std::nullopt;
    const auto record = items::ReadRecord(file_.data(), file_.size(), display_, static_cast<std::size_t>(index));
    if (!record || !items::RecordIsFor(*record, mark)) return std::nullopt;
    return items::RecordBytes(file_.data(), file_.size(), display_, static_cast<std::size_t>(index));
}

HICON IconCache::MakeIcon(const items::IconRecord& record) {
    BITMAP colourHead{0, record.width, record.height, record.widthBytes, static_cast<WORD>(record.planes),
                      static_cast<WORD>(record.bitsPerPixel), const_cast<std::uint8_t*>(record.colour.data())};
    // A mask row is 4 bytes, 32 pixels at one bit each. The const_cast serves only the type of the
    // BITMAP field; creating the bitmap just reads the bits.
    BITMAP maskHead{0, record.width, record.height, 4, 1, 1, const_cast<std::uint8_t*>(record.mask.data())};
    kit::Bitmap colour(::CreateBitmapIndirect(&colourHead));
    kit::Bitmap mask(::CreateBitmapIndirect(&maskHead));
    if (!colour || !mask) return nullptr;
    // TRUE asks for an icon rather than a cursor, and 16, 16 is the middle of 32 by 32.
    ICONINFO info{TRUE, 16, 16, mask.get(), colour.get()};
    return ::CreateIconIndirect(&info);  // copies the bitmaps, which go with this scope
}

bool IconCache::IconBits(HICON icon, const items::IconDisplay& display, std::vector<std::uint8_t>& colour,
                         std::vector<std::uint8_t>& mask) {
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon, &info)) return false;
    // GetIconInfo creates new bitmaps that the caller must delete, so they get owners before any
    // return. A monochrome icon has no colour bitmap, which makes `direct` false and leads to the
    // drawn version.
    kit::Bitmap colourBitmap(info.hbmColor), maskBitmap(info.hbmMask);
    BITMAP c{}, m{};
    const bool direct = colourBitmap && maskBitmap && ::GetObjectA(colourBitmap, sizeof c, &c) == sizeof c &&
                        ::GetObjectA(maskBitmap, sizeof m, &m) == sizeof m && c.bmWidth == 32 && c.bmHeight == 32 &&
                        c.bmBitsPixel == display.bitsPerPixel && c.bmPlanes == display.planes && m.bmWidth == 32 &&
                        m.bmHeight == 32 && m.bmBitsPixel == 1 && m.bmWidthBytes == 4;
    if (!direct) return RenderIconBits(icon, display, colour, mask);
    // Buffers of the record's own sizes: 32 bits per pixel needs 4096 bytes.
    colour.assign(display.ColourBytes(), 0);
    mask.assign(items::kMaskBytes, 0);
    return ::GetBitmapBits(colourBitmap, static_cast<LONG>(colour.size()), colour.data()) > 0 &&
           ::GetBitmapBits(maskBitmap, static_cast<LONG>(mask.size()), mask.data()) > 0;
}

std::vector<std::uint8_t> IconCache::RecordOf(HICON icon, const items::IconDisplay& display) {
    std::vector<std::uint8_t> record, colour, mask;
    const bool bits = IconBits(icon, display, colour, mask);
    items::AppendRecord(record, display, colour, mask);
    // An icon whose bits cannot be had keeps its slot, so the numbers stay in step, with a width
    // the reader refuses: that item takes its icon from its file.
    if (!bits && record.size() >= 8) std::fill(record.begin() + 4, record.begin() + 8, 0);
    return record;
}

std::optional<std::vector<std::int32_t>> IconCache::Write(const std::string& dataDir,
                                                          const std::vector<Entry>& entries) {
    if (dataDir.empty()) return std::nullopt;
    const items::IconDisplay display = MeasureDisplay(iconSize_);
    // Nothing has been written by this point, so an existing file stays as it was.
    if (!display.Storable()) return std::nullopt;

    std::vector<bool> drive;
    drive.reserve(entries.size());
    std::vector<std::uint8_t> file = items::EncodeCacheHeader(display);
    file.reserve(items::kCacheHeaderSize + entries.size() * items::RecordSize(display));
    for (const Entry& e : entries) {
        // A drive tool gets a flag but no record. For an icon, a drive tool and another icon, the
        // file holds two records and `drive` is false, true, false, from which NumberRecords works
        // out the numbers.
        drive.push_back(e.driveTool);
        if (e.driveTool) continue;
        // A ready record is copied only if its size suits the present display; otherwise the
        // record is made anew from the icon, since one of another length would shift all that
        // follow.
        if (e.record && e.record->size() == items::RecordSize(display)) {
            file.insert(file.end(), e.record->begin(), e.record->end());
            continue;
        }
        const std::vector<std::uint8_t> record = RecordOf(e.icon, display);
        file.insert(file.end(), record.begin(), record.end());
    }

    const std::string path = CachePath(dataDir);
    // It lies in the same folder, so the move is a rename within one volume. Until that succeeds
    // the former file stays whole, and a failure removes only the temporary one.
    const std::string temporary = path + ".tmp";
    if (!WriteWholeFile(temporary, file) ||
        !::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileA(temporary.c_str());
        return std::nullopt;
    }
    // What was read before is of the old numbering.
    Close();
    return items::NumberRecords(drive);
}

}  // namespace items
