// The OS layer's small conversions: HSL and RGB, colour tables, pixel-map row bytes, date
// copies, the trailing-blank scan.
#include "foundation/time/calendar.h"
#include "foundation/os/os_utilities.h"
#include "foundation/time/long_date.h"
#include <gtest/gtest.h>
#include <array>
#include <vector>

namespace {

// Hue divides the circle into 65536 steps, so green lies at a third, 21845, and blue at two
// thirds, 43690. Lightness is the mean of the largest and smallest component: 65535 / 2 truncates
// to 32767.
TEST(HslColours, KnownColoursConvertBothWays) {
    struct Case {
        TRGBColor rgb;
        HSLColor hsl;
    };
    const Case cases[] = {
        {TRGBColor(65535, 0, 0), {0, 65535, 32767}},
        {TRGBColor(0, 65535, 0), {21845, 65535, 32767}},
        {TRGBColor(0, 0, 65535), {43690, 65535, 32767}},
        {TRGBColor(65535, 65535, 65535), {0, 0, 65535}},
    };
    for (const Case& c : cases) {
        HSLColor hsl;
        RgbToHsl(c.rgb, hsl);
        EXPECT_EQ(hsl.hue, c.hsl.hue) << c.rgb.Red() << "," << c.rgb.Green() << "," << c.rgb.Blue();
        EXPECT_EQ(hsl.saturation, c.hsl.saturation);
        EXPECT_EQ(hsl.lightness, c.hsl.lightness);
    }
    TRGBColor rgb;
    HslToRgb({0, 65535, 32767}, rgb);
    // Doubling the truncated 32767 gives 65534, so one step of the red is lost.
    EXPECT_NEAR(rgb.Red(), 65534, 1);   // truncated on both ways
    EXPECT_EQ(rgb.Green(), 0);
    EXPECT_EQ(rgb.Blue(), 0);
}

TEST(HslColours, GreyHasNoHueAndNoSaturation) {
    HSLColor hsl;
    RgbToHsl(TRGBColor(30000, 30000, 30000), hsl);
    EXPECT_EQ(hsl.hue, 0);
    EXPECT_EQ(hsl.saturation, 0);
    EXPECT_NEAR(hsl.lightness, 30000, 1);
    TRGBColor rgb;
    HslToRgb({12345, 0, 30000}, rgb);   // without saturation the hue does not count
    EXPECT_EQ(rgb.Red(), rgb.Green());
    EXPECT_EQ(rgb.Green(), rgb.Blue());
    EXPECT_NEAR(rgb.Red(), 30000, 1);
}

// The largest hue must land on the same colour as 0 and not fall past the last sector of the
// circle.
TEST(HslColours, HueFullCircleConvertsLikeHueZero) {
    TRGBColor atZero, atFull;
    HslToRgb({0, 40000, 30000}, atZero);
    HslToRgb({65535, 40000, 30000}, atFull);
    EXPECT_EQ(atZero, atFull);
}

// Builds a colour table: an eight-byte header ending in the last index, then a value and red,
// green, blue per entry, all big-endian. `lastIndexDelta` makes the header disagree with the
// entries that follow.
std::vector<uint8_t> Table(std::initializer_list<std::array<uint16_t, 4>> entries, int lastIndexDelta = 0) {
    std::vector<uint8_t> bytes = {0, 0, 0, 1, 0x80, 0};
    const uint16_t last = uint16_t(int(entries.size()) - 1 + lastIndexDelta);
    bytes.push_back(uint8_t(last >> 8));
    bytes.push_back(uint8_t(last));
    for (const auto& e : entries)
        for (uint16_t v : e) {
            bytes.push_back(uint8_t(v >> 8));
            bytes.push_back(uint8_t(v));
        }
    return bytes;
}

TEST(ColourTables, TheLastEntryWithTheValueWins) {
    // Value 1 occurs twice; a search that stopped at the first match would return 0x1111 red.
    const auto table = Table({{1, 0x1111, 0, 0}, {2, 0, 0x2222, 0}, {1, 0, 0, 0x3333}});
    TRGBColor colour;
    ASSERT_TRUE(FindColourInTable(table.data(), uint32_t(table.size()), 1, colour));
    EXPECT_EQ(colour, TRGBColor(0, 0, 0x3333));
    EXPECT_FALSE(FindColourInTable(table.data(), uint32_t(table.size()), 9, colour));
    EXPECT_FALSE(FindColourInTable(nullptr, 0, 1, colour));
}

TEST(ColourTables, ATableShorterThanItsLastIndexSaysIsNotRead) {
    // One entry with a delta of 5 gives a last index of 5. That claims six entries, 8 + 6 * 8 = 56
    // bytes, while the table has 16, so it is refused although the wanted entry is there.
    const auto table = Table({{1, 0x1111, 0, 0}}, 5);
    TRGBColor colour;
    EXPECT_FALSE(FindColourInTable(table.data(), uint32_t(table.size()), 1, colour));
}

TEST(PixMaps, RowBytesLoseTheirFlagBits) {
    // The field reads 0xC140; its top two bits are flags, and clearing them leaves 0x0140, or 320
    // bytes.
    const uint8_t field[2] = {0xC1, 0x40};
    EXPECT_EQ(PixMapRowBytes(field), 0x0140);
}

TEST(DateCopies, TimeOnlyClearsTheDateAndDateOnlyKeepsTheTime) {
    const SLongDateRec source(2001, 5, 6, 7, 8, 9);
    DateTimeRecord all;
    CopyDateTime(all, source);
    EXPECT_EQ(all.year, 2001);
    EXPECT_EQ(all.second, 9);
    EXPECT_EQ(all.dayOfWeek, source.dayOfWeek);
    DateTimeRecord dateOnly;
    // Differs from the source's hour, 7, so a copy that touched the time would show.
    dateOnly.hour = 23;
    CopyDateOnly(dateOnly, source);
    EXPECT_EQ(dateOnly.month, 5);
    EXPECT_EQ(dateOnly.hour, 23);
}

// The result is an index, not a length: from 3 the scan passes two blanks and stops at the 'b',
// index 1. With blanks alone it runs off the front and gives -1.
TEST(TrailingSpaces, TheLastNonBlankAtOrBeforeTheIndex) {
    EXPECT_EQ(TrimTrailingSpaces("ab  ", 3), 1);
    EXPECT_EQ(TrimTrailingSpaces("ab  ", 0), 0);
    EXPECT_EQ(TrimTrailingSpaces("    ", 3), -1);
}

}  // namespace
