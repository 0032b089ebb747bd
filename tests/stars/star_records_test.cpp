// Chunked file headers and cell records, the packed and Hipparcos-Tycho star records, the
// region scheme and the disc-size rule.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "stars/catalogues/guide_star_regions.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/layer/star_disc.h"
#include "stars/options/star_options.h"

namespace {

// Checks the byte formats and numeric rules of the star catalogues on small inputs built in
// memory. Headers and cell records are encoded and decoded again, and the chunk layout turns grid
// cells into chunk and local indices. Star records are assembled field by field in big-endian
// order and then read through the decoding functions. The region scheme is checked in both
// directions, from a position to a number and from a number to its bounds. The disc-size rule and
// the clamping of options read from a value list complete the set.
TEST(ChunkedFormat, HeadersRoundTripThroughAStreamAndTheTextForm) {
    THTHeader header;
    header.fileKind = 10;
    header.firstLevel = -146;
    header.lastLevel = 1250;
    header.rows = 90;
    header.columns = 180;
    header.bandHeight = 10;
    header.sectorWidth = 15;
    header.capHeight = 5;
    header.bandCount = 8;
    header.sectorsPerBand = 12;
    header.directoryOffset = 432;
    // 98 chunks are the two polar caps plus 8 bands of 12 sectors.
    header.directorySize = 98 * 16;
    header.fastThreshold = 1000.0;
    header.nameBlockOffset = 1234;
    header.SetName("Hipparcos-Tycho");
    LHandleStream stream;
    header.Write(stream);
    ASSERT_EQ(stream.Size(), kHTHeaderSize);
    stream.Seek(0, 1);
    const THTHeader back(stream);
    EXPECT_EQ(back.fileKind, 10);
    // The test never assigns the layout, so this value comes from THTHeader itself.
    EXPECT_EQ(back.layout, kLayoutMetaChunked);
    EXPECT_EQ(back.firstLevel, -146);
    EXPECT_EQ(back.sectorsPerBand, 12);
    EXPECT_EQ(back.directorySize, 98u * 16);
    EXPECT_EQ(back.nameBlockOffset, 1234);
    EXPECT_EQ(back.fastThreshold, 1000.0);
    // The first byte holds the length, 15 for "Hipparcos-Tycho"; the 16 bytes compared further
    // down are that byte and the characters.
    EXPECT_EQ(back.name[0], 15);

    TValueList text(nullptr);
    back.WriteText(text);
    ChunkedHeader fromText;
    EXPECT_TRUE(fromText.ReadText(text));
    EXPECT_EQ(fromText.rows, 90);
    EXPECT_EQ(fromText.columns, 180);
    EXPECT_EQ(fromText.firstLevel, -146);
    EXPECT_EQ(0, std::memcmp(fromText.name, back.name, 16));
    const TValueList empty(nullptr);
    EXPECT_FALSE(ChunkedHeader().ReadText(empty));
}

TEST(ChunkedFormat, LayoutTwoThousandCellRecordsAndLevelCodes) {
    unsigned char cell[8];
    // Size and level are at their largest: 4194303 is 2^22 - 1 and fills 22 bits, while 3692 =
    // 1023 * 4 - 400 fills the other 10 bits of the first word. The offset has the second word to
    // itself. A zero first word therefore decodes to level -400.
    EncodeCellRecord2000(4194303, 3692, 0xDEADBEEF, cell);
    TCellRun run = DecodeCellRecord2000(cell);
    EXPECT_EQ(run.size, 4194303u);
    EXPECT_EQ(run.level, 3692);
    EXPECT_EQ(run.offset, 0xDEADBEEFu);
    StoreBigEndian32(0, cell);
    EXPECT_EQ(DecodeCellRecord2000(cell).level, -400);
    // Layout 1000 sign-extends the size.
    const unsigned char old[8] = {0x01, 0xF4, 0xFF, 0xFE, 0, 0, 0, 8};
    run = DecodeCellRecord1000(old);
    EXPECT_EQ(run.level, 500);
    EXPECT_EQ(int32_t(run.size), -2);
}

TEST(ChunkedFormat, ChunkOfACellWithPoleRowsAndWrappedColumns) {
    // The grid adds up exactly: 5 + 8 * 10 + 5 = 90 rows and 12 * 15 = 180 columns. With seven
    // bands only 80 rows would be covered.
    MetaChunkedHeader h;
    h.rows = 90;
    h.columns = 180;
    h.capHeight = 5;
    h.bandHeight = 10;
    h.bandCount = 8;
    h.sectorWidth = 15;
    h.sectorsPerBand = 12;
    const TChunkLayout layout(h);
    ASSERT_TRUE(layout.IsConsistent());
    EXPECT_EQ(layout.ChunkCount(), 98);
    // Chunks 0 and 1 are the caps and the bands start at 2. Local cells run down a column first:
    // column 16, row 5 lies in sector 1, so it is chunk 3, cell 1 * 10 + 0. The row at each pole
    // counts as one cell whatever the column, so (77, 0) gives cell 0. Column -1 wraps to 179, the
    // last sector: chunk 2 + 7 * 12 + 11 = 97, cell 14 * 10 + 9.
    struct Case {
        int32_t column, row, chunk, local;
    } cases[] = {
        {0, 0, 0, 0},        {77, 0, 0, 0},         {3, 4, 0, 3 * 5 + 4},   {10, 89, 1, 4},
        {2, 86, 1, 2 * 5 + 1}, {0, 5, 2, 0},        {16, 5, 3, 1 * 10},     {180 + 16, 5, 3, 1 * 10},
        {179, 84, 97, 14 * 10 + 9}, {-1, 84, 97, 14 * 10 + 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout.ChunkIndexFor(c.column, c.row), c.chunk) << c.column << "," << c.row;
        EXPECT_EQ(layout.LocalCellIndex(c.column, c.row), c.local) << c.column << "," << c.row;
    }
    h.bandCount = 7;   // the last band rows would lie in no chunk
    EXPECT_FALSE(TChunkLayout(h).IsConsistent());
}

TEST(PackedStarRecord, MagnitudeFieldDecodesByTheWorkedValues) {
    // The values fit (field - 128) * 3.125 rounded down: 160 gives 32 * 3.125 = 100, 1023 gives
    // 2796.875 and so 2796, and 127 gives -3.125 and so -4, not -3.
    struct Case {
        uint32_t field;
        int16_t level;
    } cases[] = {{128, 0}, {127, -4}, {0, -400}, {1023, 2796}, {160, 100}};
    for (const Case& c : cases) {
        unsigned char r[16] = {};
        // The top bit marks the record as matched and must not leak into the magnitude.
        StoreBigEndian32(c.field | 0x80000000u, r + 12);
        EXPECT_EQ(StarRecordMagnitude(r), c.level) << c.field;
        EXPECT_TRUE(StarRecordIsMatched(r));
    }
    // The encoder's field decodes to within a step of the level it was given.
    for (int32_t level = -146; level < 1300; level += 7) {
        unsigned char r[16] = {};
        StoreBigEndian32(MagnitudeFieldOf(level), r + 12);
        // A field step is 3.125 levels, so most levels cannot return exactly; a tolerance of 2
        // allows the rounding but not a whole step.
        EXPECT_NEAR(StarRecordMagnitude(r), level, 2) << level;
    }
}

TEST(GuideStarRegions, WorkedCasesOfTheScheme) {
    EXPECT_EQ(GuideStarRegionTable::RegionAt(0.0, 0.0), 1);   // the direction (1, 0, 0)
    // Numbering does not follow the band index: band 12 starts at region 1, band 13 at 594, and
    // band 0 only at 9490.
    EXPECT_EQ(GuideStarRegionTable::FirstSmallRegionOf(GuideStarRegionTable::FirstLargeRegionOfBand(12)), 1);
    EXPECT_EQ(GuideStarRegionTable::FirstSmallRegionOf(GuideStarRegionTable::FirstLargeRegionOfBand(13)), 594);
    EXPECT_EQ(GuideStarRegionTable::FirstSmallRegionOf(GuideStarRegionTable::FirstLargeRegionOfBand(0)), 9490);
    // Large region 732 holds 16 small ones, 9522 to 9537, and 9537 is the highest number in the
    // scheme.
    EXPECT_EQ(GuideStarRegionTable::FirstSmallRegionOf(732) + 16 - 1, 9537);
    // The poles fall in the last row of their band's regions, not past the last region.
    double north, south, west, east;
    ASSERT_TRUE(GuideStarRegionTable::RegionBounds(GuideStarRegionTable::RegionAt(1.0, std::numbers::pi / 2), north,
                                                   south, west, east));
    EXPECT_NEAR(north, std::numbers::pi / 2, 1e-12);
    // 6.28 is just short of a full turn, so together with the south pole it must reach the very
    // last region.
    EXPECT_EQ(GuideStarRegionTable::RegionAt(6.28, -std::numbers::pi / 2), 9537);
}

TEST(GuideStarRegions, EveryRegionsBoundsHoldTheDirectionsThatFallInIt) {
    double north, south, west, east;
    EXPECT_FALSE(GuideStarRegionTable::RegionBounds(0, north, south, west, east));
    EXPECT_FALSE(GuideStarRegionTable::RegionBounds(9538, north, south, west, east));
    for (int32_t n = 1; n <= 9537; ++n) {
        ASSERT_TRUE(GuideStarRegionTable::RegionBounds(n, north, south, west, east));
        // The centre is tested because a point on an edge could belong to the neighbouring region.
        // The plain average is right only while the bounds do not wrap past zero, which the
        // east-west check below confirms.
        const double lon = (west + east) / 2, lat = (north + south) / 2;
        ASSERT_EQ(GuideStarRegionTable::RegionAt(lon, lat), n) << n;
        ASSERT_GT(north, south);
        ASSERT_GT(east, west);
    }
}

TEST(HTStarRecord, FieldsDistancesAndProperMotion) {
    unsigned char r[28] = {};
    StarRecordSetFixedDirection(r, 0, 0, 2147483647);   // the pole
    // Bit 0x4000 is a flag and the parallax is 1. Distance is 20000 / 1 = 20000 parsecs, about
    // 65232.66 light years; with the flag left in, 16385 would give only about 4.
    StoreBigEndian16(0x4000 | 1, r + 16);
    // 0x8000 stands for a missing value, reported as 0.0 with present false. The largest real
    // value, 0x7FFF, is 32767 / 1000 = 32.767.
    StoreBigEndian16(0x8000, r + 18);
    bool present = true;
    EXPECT_EQ(HTStarSecondFieldScaled(r, present), 0.0);
    EXPECT_FALSE(present);
    StoreBigEndian16(0x7FFF, r + 18);
    EXPECT_DOUBLE_EQ(HTStarSecondFieldScaled(r, present), 32.767);
    double ly = 0;
    EXPECT_TRUE(HTStarDistanceLightYears(r, ly));
    EXPECT_NEAR(ly, 65232.66, 0.01);
    // A zero parallax has no distance, so the function reports failure where a division would have
    // no finite result.
    StoreBigEndian16(0, r + 16);
    EXPECT_FALSE(HTStarDistanceLightYears(r, ly));

    // At the pole the declination term moves toward -x and the right-ascension term toward +y.
    StoreBigEndian16(uint16_t(1000), r + 20);
    StoreBigEndian16(uint16_t(1000), r + 22);
    TCartesian moved;
    HTStarGetPosition(r, moved, 0, 100.0);
    EXPECT_LT(moved.x, 0);
    EXPECT_GT(moved.y, 0);
    // The two motion terms add to 1000 + 1000 = 2000, and the star moves only when the sum exceeds
    // the threshold.
    HTStarGetPosition(r, moved, 2000, 100.0);   // a sum equal to the threshold moves nothing
    EXPECT_EQ(moved.x, 0);
    HTStarGetPosition(r, moved, 0, 0.0);
    EXPECT_NEAR(moved.z, 1.0, 1e-12);
}

TEST(HTStarRecord, ApparentPositionSkipsAnObserverAtTheStar) {
    unsigned char r[28] = {};
    StarRecordSetFixedDirection(r, 2147483647, 0, 0);
    StoreBigEndian16(1000, r + 16);   // 20 parsecs
    TCartesian direction(1, 0, 0), star;
    int16_t magnitude = 500;
    double distance = 0;
    // The observer stands exactly on the star, 20000 / 1000 = 20 parsecs along x. With no distance
    // left there is neither a direction nor a brightness ratio, so the call returns false and
    // leaves the magnitude alone.
    EXPECT_FALSE(HTStarGetApparentPosition(r, direction, TCartesian(20, 0, 0), 20.0, magnitude, star, distance));
    EXPECT_EQ(magnitude, 500);
    EXPECT_TRUE(HTStarGetApparentPosition(r, direction, TCartesian(0, 0, 0), 0.0, magnitude, star, distance));
    EXPECT_EQ(magnitude, 500);   // ratio 1: no change
    EXPECT_NEAR(distance, 20.0, 1e-9);
}

TEST(StarDisc, SizeRuleWorkedValues) {
    // With d = reference - level, the sizes fit d up to the 460 passed below and 2 * d - 460
    // beyond it: 600 gives 740, and 2000 gives 3540, or 3072 when clamped. White adds 300 to the
    // 740. When d is 0 or negative the size is raised to 51 and the function returns true.
    struct Case {
        int32_t level, reference;
        uint32_t colour;
        bool clamp;
        int32_t size;
        bool raised;
    } cases[] = {
        {500, 500, 0, true, 51, true},        {400, 500, 0, true, 100, false},   {0, 600, 0, true, 740, false},
        {0, 600, 0xFFFFFF, true, 1040, false}, {0, 2000, 0, true, 3072, false},  {0, 2000, 0, false, 3540, false},
        {510, 500, 0, true, 51, true},
    };
    for (const Case& c : cases) {
        int32_t size = 0;
        EXPECT_EQ(StarSizeFromMagnitude(c.level, c.reference, c.colour, c.clamp, 460, size), c.raised);
        EXPECT_EQ(size, c.size) << c.level << " " << c.reference;
    }
}

TEST(StarOptions, ValuesFromADocumentAreClampedToUsableRanges) {
    TStarOptions written;
    // Huge but finite, so it is cut to the upper bound 100 instead of being replaced by the
    // default.
    written.vectorScale = 1e300;
    written.farParallaxLimit = 0;
    written.nearParallaxLimit = -5;
    written.labelStyle = 99;
    TValueList list(nullptr);
    written.WriteToValueList(list);
    TStarOptions read;
    read.ReadFromValueList(list);
    EXPECT_EQ(read.vectorScale, 100.0);
    EXPECT_GE(read.farParallaxLimit, 1);
    EXPECT_GE(read.nearParallaxLimit, read.farParallaxLimit);
    EXPECT_EQ(read.labelStyle, 7);
    // Sound values come back as they were.
    TStarOptions sound;
    sound.applyProperMotion = false;
    sound.nearStarFaintLimit = 650;
    sound.showClass[4] = true;
    // A new list and new sets keep the damaged values above from reaching this second round trip.
    TValueList list2(nullptr);
    sound.WriteToValueList(list2);
    TStarOptions back;
    back.ReadFromValueList(list2);
    EXPECT_FALSE(back.applyProperMotion);
    EXPECT_EQ(back.nearStarFaintLimit, 650);
    EXPECT_TRUE(back.showClass[4]);
}

}  // namespace
