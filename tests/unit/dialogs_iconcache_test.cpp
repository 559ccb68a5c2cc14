/*
 * Checks the byte layout, the reading back and the refusal rules of a file that caches icon bits
 * for one display format. An IconDisplay fixes all sizes; EncodeCacheHeader starts a byte vector,
 * AppendRecord adds records at its end, and CacheHeaderFits, ReadRecord and RecordBytes look at
 * the same bytes again. The header therefore has to come first, and reading works only with a
 * display that matches the one used for writing. All of it runs on vectors in memory, filled with
 * patterns that show when a record is read from the wrong place.
 */
#include "items/IconCacheFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace items;

namespace {

// The icon size keeps its default, which the layout test expects to be 32 by 32.
IconDisplay Display(int bpp, int planes = 1) {
    IconDisplay d;
    d.bitsPerPixel = bpp;
    d.planes = planes;
    return d;
}

// Reads the low byte first, so the bytes 0x80 0x02 give 0x0280 = 640. There is no bounds check;
// the caller must know that at + 1 lies inside the vector.
std::uint32_t At16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
// Low half first, too. The halves are unsigned, so the shift by 16 cannot overflow a sign bit.
std::uint32_t At32(const std::vector<std::uint8_t>& b, std::size_t at) { return At16(b, at) | (At16(b, at + 2) << 16); }

// Colour bits that tell the records apart: every byte carries the record's number.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> v(size);
    // The cast wraps modulo 256. Because 31 is odd, two different seeds never start with the same
    // byte: colour seeds 0, 1 and 2 start at 0, 31 and 62, mask seeds 100, 101 and 102 at 28, 59
    // and 90.
    for (std::size_t i = 0; i < size; ++i) v[i] = static_cast<std::uint8_t>(seed * 31 + i);
    return v;
}

// Record n gets the colour seed n and the mask seed 100 + n, so a test can rebuild the expected
// bits of a record from its number alone.
std::vector<std::uint8_t> FileOf(const IconDisplay& d, int records) {
    std::vector<std::uint8_t> file = EncodeCacheHeader(d);
    for (int n = 0; n < records; ++n)
        AppendRecord(file, d, Pattern(d.ColourBytes(), static_cast<std::uint8_t>(n)),
                     Pattern(kMaskBytes, static_cast<std::uint8_t>(100 + n)));
    return file;
}

// The mark of an icon's source tells apart every file and index, whatever the case of the name, and
// is never the 0 of older files; a record keeps it through the file.
TEST(IconCacheFile, RecordsKeepTheMarkOfTheirIcon) {
    const std::uint32_t mark = IconSourceMark("C:\\Tools\\Edit.exe", 2);
    EXPECT_EQ(IconSourceMark("c:\\TOOLS\\EDIT.EXE", 2), mark);
    EXPECT_NE(IconSourceMark("C:\\Tools\\Edit.exe", 3), mark);
    EXPECT_NE(IconSourceMark("C:\\Tools\\Edi.exe", 2), mark);
    // Even an empty name with index 0 needs a mark of its own, because 0 in a record means that no
    // mark was stored.
    EXPECT_NE(IconSourceMark("", 0), 0u);
    const IconDisplay d = Display(8, 1);
    std::vector<std::uint8_t> file = EncodeCacheHeader(d);
    // AppendRecord takes no mark, so this record stands for one from an older file.
    AppendRecord(file, d, std::vector<std::uint8_t>(d.ColourBytes(), 1), std::vector<std::uint8_t>(kMaskBytes, 2));
    const auto old = ReadRecord(file.data(), file.size(), d, 0);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->madeFrom, 0u);
    EXPECT_TRUE(RecordIsFor(*old, mark));  // an older file's record is taken as before
    // A copy of the raw record, head included. The dereference relies on ReadRecord having just
    // found record 0 in the same bytes.
    std::vector<std::uint8_t> record = *RecordBytes(file.data(), file.size(), d, 0);
    MarkRecord(record, mark);
    // The marked bytes go behind a fresh header as they are, which shows that a raw record can
    // move between files of the same display.
    std::vector<std::uint8_t> marked = EncodeCacheHeader(d);
    marked.insert(marked.end(), record.begin(), record.end());
    const auto back = ReadRecord(marked.data(), marked.size(), d, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->madeFrom, mark);
    EXPECT_TRUE(RecordIsFor(*back, mark));
    EXPECT_FALSE(RecordIsFor(*back, IconSourceMark("C:\\Tools\\Edit.exe", 3)));
    // Setting the mark must leave the colour bits alone.
    EXPECT_EQ(back->colour, old->colour);
}

}  // namespace

// Expected sizes for a 32 by 32 icon with one plane. Colour takes 32 * 32 * bpp / 8 bytes, the
// size field adds the 128 mask bytes, the record adds a 24-byte head, and record 2 starts at 16 +
// 2 * recordSize. For 8 bits: 1024, 1152, 1176 and 16 + 2352 = 2368.
struct LayoutCase {
    int bpp;
    std::size_t colourBytes, sizeField, recordSize, record2;
};

class IconCacheLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(IconCacheLayoutTest, HeaderAndRecordsLieWhereTheFormatSays) {
    const LayoutCase c = GetParam();
    const IconDisplay d = Display(c.bpp);
    EXPECT_EQ(d.ColourBytes(), c.colourBytes);
    EXPECT_EQ(RecordSize(d), c.recordSize);
    EXPECT_EQ(RecordOffset(d, 2), c.record2);

    const std::vector<std::uint8_t> file = FileOf(d, 3);
    // This has to stop the test on failure, since the checks below index the vector without
    // looking at its size.
    ASSERT_EQ(file.size(), 16 + 3 * c.recordSize);
    // The string ends at the first zero byte, so the text must be seven characters with a
    // terminator at byte 7.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "ZUDADAZ");
    EXPECT_EQ(file[7], 0);
    EXPECT_EQ(At16(file, 8), 4u);
    EXPECT_EQ(At16(file, 10), 32u);
    EXPECT_EQ(At16(file, 12), 32u);
    // The size field counts colour and mask but not the 24-byte head: 1152 at 8 bits, while the
    // record takes 1176.
    EXPECT_EQ(At16(file, 14), c.sizeField);

    // Record 2's head, then its colour and mask bits right behind it.
    const std::size_t r = c.record2;
    EXPECT_EQ(At32(file, r + 0), 0u);
    EXPECT_EQ(At32(file, r + 4), 32u);
    EXPECT_EQ(At32(file, r + 8), 32u);
    // Bytes in one row of 32 pixels: 32 * bpp / 8, so 96 at 24 bits.
    EXPECT_EQ(At32(file, r + 12), static_cast<std::uint32_t>(4 * c.bpp));
    EXPECT_EQ(At16(file, r + 16), 1u);
    EXPECT_EQ(At16(file, r + 18), static_cast<std::uint32_t>(c.bpp));
    const std::vector<std::uint8_t> colour(file.begin() + static_cast<long>(r + 24),
                                           file.begin() + static_cast<long>(r + 24 + c.colourBytes));
    EXPECT_EQ(colour, Pattern(c.colourBytes, 2));
    const std::vector<std::uint8_t> mask(file.begin() + static_cast<long>(r + 24 + c.colourBytes),
                                         file.begin() + static_cast<long>(r + 24 + c.colourBytes + 128));
    // The mask seed of record 2 is 100 + 2.
    EXPECT_EQ(mask, Pattern(128, 102));

    // And every record reads back as written.
    for (int n = 0; n < 3; ++n) {
        const auto rec = ReadRecord(file.data(), file.size(), d, static_cast<std::size_t>(n));
        ASSERT_TRUE(rec) << n;
        EXPECT_EQ(rec->colour, Pattern(c.colourBytes, static_cast<std::uint8_t>(n)));
        EXPECT_EQ(rec->mask, Pattern(128, static_cast<std::uint8_t>(100 + n)));
        EXPECT_EQ(rec->widthBytes, 4 * c.bpp);
        EXPECT_EQ(rec->bitsPerPixel, c.bpp);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, IconCacheLayoutTest,
                         ::testing::Values(LayoutCase{4, 512, 640, 664, 16 + 2 * 664},
                                           LayoutCase{8, 1024, 1152, 1176, 2368},
                                           LayoutCase{24, 3072, 3200, 3224, 16 + 2 * 3224},
                                           // More than the 4000 bytes an older writer allowed for.
                                           LayoutCase{32, 4096, 4224, 4248, 16 + 2 * 4248}));

TEST(IconCacheFileTest, BitsAreCutOrPaddedToTheRecord) {
    const IconDisplay d = Display(8);
    std::vector<std::uint8_t> file = EncodeCacheHeader(d);
    // Ten colour bytes are too few for the 1024 of this display and 500 mask bytes too many for
    // 128. The record keeps its fixed size either way, because the offsets of later records are
    // computed from it.
    AppendRecord(file, d, std::vector<std::uint8_t>(10, 0xAB), std::vector<std::uint8_t>(500, 0xCD));
    ASSERT_EQ(file.size(), 16 + RecordSize(d));
    const auto rec = ReadRecord(file.data(), file.size(), d, 0);
    ASSERT_TRUE(rec);
    std::vector<std::uint8_t> colour(1024, 0);
    // The ten bytes given come first and zeros fill the rest.
    std::fill(colour.begin(), colour.begin() + 10, 0xAB);
    EXPECT_EQ(rec->colour, colour);
    EXPECT_EQ(rec->mask, std::vector<std::uint8_t>(128, 0xCD));
}

TEST(IconCacheFileTest, AFileForAnotherDisplayIsNotUsed) {
    const IconDisplay d = Display(8);
    const std::vector<std::uint8_t> good = FileOf(d, 2);
    // The undamaged file has to fit, or the refusals below would prove nothing.
    ASSERT_TRUE(CacheHeaderFits(good.data(), good.size(), d));

    struct Damage {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        bool used;
    };
    const Damage cases[] = {
        {"the text is not checked", 0, 'X', true},
        {"version", 8, 3, false},
        {"icon width", 10, 48, false},
        {"icon height", 12, 16, false},
        {"size field of 4 bits per pixel", 14, 0x80, false},  // 640 = 0x280
    };
    for (const Damage& c : cases) {
        std::vector<std::uint8_t> file = good;
        file[c.at] = c.value;
        // The size field needs both bytes: 1152 is stored as 0x80 0x04 and 640 as 0x80 0x02. The
        // low byte is the same, so only this line makes the file differ.
        if (c.at == 14) file[15] = 0x02;
        EXPECT_EQ(CacheHeaderFits(file.data(), file.size(), d), c.used) << c.what;
        // ReadRecord has to refuse whatever the header check refuses, even when the record itself
        // is whole.
        EXPECT_EQ(ReadRecord(file.data(), file.size(), d, 0).has_value(), c.used) << c.what;
    }

    // The same file seen from a 16-colour display, or one with two planes.
    EXPECT_FALSE(CacheHeaderFits(good.data(), good.size(), Display(4)));
    EXPECT_FALSE(CacheHeaderFits(good.data(), good.size(), Display(8, 2)));
    IconDisplay big = d;
    big.iconWidth = big.iconHeight = 48;
    EXPECT_FALSE(CacheHeaderFits(good.data(), good.size(), big));
}

TEST(IconCacheFileTest, ShortFilesAndIndexesPastTheEndGiveNoIcon) {
    const IconDisplay d = Display(32);
    const std::vector<std::uint8_t> file = FileOf(d, 3);
    // One byte less than the 16-byte header.
    EXPECT_FALSE(CacheHeaderFits(file.data(), 15, d));
    EXPECT_FALSE(ReadRecord(file.data(), 15, d, 0));
    EXPECT_FALSE(ReadRecord(nullptr, 0, d, 0));
    // A header alone has no records.
    EXPECT_FALSE(ReadRecord(file.data(), 16, d, 0));

    EXPECT_TRUE(ReadRecord(file.data(), file.size(), d, 2));
    EXPECT_FALSE(ReadRecord(file.data(), file.size(), d, 3));
    // The largest possible index. Multiplied by the record size it wraps round, so the bounds
    // check must not trust a computed offset alone.
    EXPECT_FALSE(ReadRecord(file.data(), file.size(), d, static_cast<std::size_t>(-1)));
    // The last record cut by one byte is not used; the ones before it are.
    EXPECT_FALSE(ReadRecord(file.data(), file.size() - 1, d, 2));
    EXPECT_TRUE(ReadRecord(file.data(), file.size() - 1, d, 1));
    EXPECT_FALSE(RecordBytes(file.data(), file.size() - 1, d, 2));
}

TEST(IconCacheFileTest, ARecordHeadThatDoesNotDescribeTheIconIsNotUsed) {
    const IconDisplay d = Display(8);
    const std::vector<std::uint8_t> good = FileOf(d, 1);
    const std::size_t head = 16;
    // Each pair changes the low byte of one head field. A row of 64 bytes, for instance, would
    // make 64 * 32 = 2048 colour bytes where the record holds 1024.
    const std::pair<std::size_t, std::uint8_t> cases[] = {
        {head + 4, 16},   // width
        {head + 8, 48},   // height
        {head + 12, 64},  // bytes per row: would read past the colour bits
        {head + 16, 2},   // planes
        {head + 18, 24},  // bits per pixel
    };
    for (const auto& [at, value] : cases) {
        std::vector<std::uint8_t> file = good;
        file[at] = value;
        EXPECT_FALSE(ReadRecord(file.data(), file.size(), d, 0)) << at;
    }
    // The reserved field means nothing.
    std::vector<std::uint8_t> file = good;
    file[head + 20] = 0x77;
    EXPECT_TRUE(ReadRecord(file.data(), file.size(), d, 0));
}

TEST(IconCacheFileTest, DriveToolsHaveNoRecordAndTheOthersAreNumberedInOrder) {
    // The drive tool gets 0, the same number as the first item, so a slot of 0 does not say that
    // an item has no record; the drive flag has to be asked first.
    const std::vector<std::int32_t> slots = NumberRecords({false, false, true, false, false});
    EXPECT_EQ(slots, (std::vector<std::int32_t>{0, 1, 0, 2, 3}));

    // Five items of which one is a drive tool: four records.
    const IconDisplay d = Display(8);
    std::vector<std::uint8_t> file = EncodeCacheHeader(d);
    const std::vector<bool> drive{false, false, true, false, false};
    for (std::size_t i = 0; i < drive.size(); ++i)
        if (!drive[i]) AppendRecord(file, d, Pattern(1024, static_cast<std::uint8_t>(i)), {});
    // The empty mask is padded to 128 bytes, which with the 24-byte head makes the 152.
    EXPECT_EQ(file.size(), 16 + 4 * (1024u + 152));
    // Item 3 (after the drive tool) reads its own bits from its slot.
    const auto rec = ReadRecord(file.data(), file.size(), d, static_cast<std::size_t>(slots[3]));
    ASSERT_TRUE(rec);
    // The seed was the item's number, not its slot: item 3 sits in slot 2 and still shows pattern
    // 3.
    EXPECT_EQ(rec->colour, Pattern(1024, 3));
    const auto raw = RecordBytes(file.data(), file.size(), d, 2);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(std::equal(raw->begin(), raw->end(), file.begin() + static_cast<long>(RecordOffset(d, 2))));
}

TEST(IconCacheFileTest, ADisplayWhoseRecordsOverflowTheSizeFieldIsNotStored) {
    // The size field has 16 bits. At 32 bits per pixel it holds 4096 + 128 = 4224, whereas 65536
    // colour bytes alone exceed its largest value, 65535.
    EXPECT_TRUE(Display(32).Storable());
    EXPECT_FALSE(Display(0).Storable());
    EXPECT_FALSE(Display(32, 16).Storable());  // 65536 colour bytes
    const std::vector<std::uint8_t> file = FileOf(Display(8), 1);
    EXPECT_FALSE(ReadRecord(file.data(), file.size(), Display(32, 16), 0));
}
