// The object record of custom catalogues as the sky layer reads it: shapes and the star
// quantities kept in them, the byte-order repair, the image field (also across 0h), the image
// sub-folders and the names from a file made safe as path components.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/io/byte_order.h"
#include "layers/custom/custom_record.h"

namespace {

// One arc minute in radians: pi / 180 / 60. Angles in these records are stored in radians, so the
// tests scale by it going in and coming out.
constexpr double kArcMinute = std::numbers::pi / 10800.0;

// Builds the 36 bytes of a record field by field in file order. Bytes 0 to 11 hold the direction,
// 12 and 16 two 32-bit numbers, 20 to 31 the three shape floats, 32 the index, 33 the type and 34
// the magnitude in hundredths, so the default 500 means 5.00. Any change to this layout must be
// matched in the byte-order test, which reverses the same fields by offset.
CustomObjectRecord Record(double raDegrees, double decDegrees, float first, float second, float third, int8_t type,
                          int16_t magnitude = 500, int8_t index = 0) {
    CustomObjectRecord r;
    const double ra = raDegrees * std::numbers::pi / 180, dec = decDegrees * std::numbers::pi / 180;
    // Each component of the unit vector is scaled by 2^31 - 1 rather than 2^31, because a
    // component of exactly 1 (a declination of 90, say) would otherwise overflow int32_t.
    const int32_t words[3] = {int32_t(std::cos(dec) * std::cos(ra) * 2147483647.0),
                              int32_t(std::cos(dec) * std::sin(ra) * 2147483647.0),
                              int32_t(std::sin(dec) * 2147483647.0)};
    SwapCustomObjectBytes(words, r.bytes.data());
    StoreBigEndian32(uint32_t(-999), r.bytes.data() + 12);
    StoreBigEndian32(224, r.bytes.data() + 16);
    FloatToBigEndian(first, r.bytes.data() + 20);
    FloatToBigEndian(second, r.bytes.data() + 24);
    FloatToBigEndian(third, r.bytes.data() + 28);
    // The casts keep the bit pattern, so a negative index or type such as -3 or -1 reaches the
    // record as the same signed byte. The index test depends on that.
    r.bytes[32] = uint8_t(index);
    r.bytes[33] = uint8_t(type);
    StoreBigEndian16(uint16_t(magnitude), r.bytes.data() + 34);
    return r;
}

// A first value of 0 means that the size is unknown: the caller's default is used, or one arc
// minute if that default is 0 too. A first value of -999 means no extent at all, whatever the
// other two hold. A negative minor axis copies the major one, and an angle of -999 reads as 0.
TEST(CustomRecord, ShapeDefaultsAndCircles) {
    struct Case {
        float first, second, third;
        double defaultSize, smallest;
        bool has;
        double major, minor, angle;
    } cases[] = {
        {0.0f, -999.0f, -999.0f, 0.0, 0.0, true, kArcMinute, kArcMinute, 0.0},   // one arc minute
        {0.0f, -999.0f, -999.0f, 0.001, 0.0, true, 0.001, 0.001, 0.0},           // the default size
        {0.01f, -5.0f, 0.5f, 0.0, 0.0, true, 0.01, 0.01, 0.5},                   // minor -5: a circle
        {0.01f, 0.004f, -999.0f, 0.0, 0.0, true, 0.01, 0.004, 0.0},
        {-999.0f, 0.004f, 0.2f, 0.0, 0.0, false, 0, 0, 0},                       // no extent
        {0.001f, 0.001f, 0.0f, 0.0, 0.002, false, 0, 0, 0},                      // below the smallest
    };
    for (const Case& c : cases) {
        const CustomObjectRecord r = Record(10, 20, c.first, c.second, c.third, 5);
        double major = -1, minor = -1, angle = -1;
        ASSERT_EQ(r.GetShape(c.defaultSize, c.smallest, major, minor, angle), c.has) << c.first;
        // For records without a shape only the return value is compared; the three outputs are not
        // checked there.
        if (!c.has) continue;
        EXPECT_NEAR(major, c.major, 1e-9) << c.first;
        EXPECT_NEAR(minor, c.minor, 1e-9) << c.first;
        EXPECT_NEAR(angle, c.angle, 1e-7) << c.first;
    }
}

// Stars reuse the three shape floats for other quantities, and the type byte decides which getter
// may read them. A getter asked for a quantity its type does not have answers -999.
TEST(CustomRecord, StarQuantitiesComeBackFromTheShapeValues) {
    // A double star: 30" stored through the arc-minute factor; companion magnitude 9.5.
    const CustomObjectRecord pair = Record(0, 0, float(30 * kArcMinute), float(9.5 * kArcMinute), 0.0f, 42);
    // The 30 went in as if it were arc minutes, so the getter has to divide by 60 to give 30 arc
    // seconds in radians, about 0.000145.
    EXPECT_NEAR(pair.GetSeparation(), 30 * kArcMinute / 60, 1e-10);
    EXPECT_NEAR(pair.GetCompanionMagnitude(), 9.5, 1e-5);
    EXPECT_EQ(pair.GetSecondMagnitude(), -999.0);
    // A variable: other extreme 8.51, period 300 days (through degrees).
    const CustomObjectRecord variable =
        Record(0, 0, float(8.51 * kArcMinute), float(2 * kArcMinute), float(300 * std::numbers::pi / 180), 43, 850);
    EXPECT_NEAR(variable.GetSecondMagnitude(), 8.51, 1e-5);
    // The period travels as an angle: 300 is stored as 300 * pi / 180, about 5.236, and multiplied
    // back. A float keeps roughly seven digits, hence the wider tolerance here.
    EXPECT_NEAR(variable.GetThirdFieldValue(), 300.0, 1e-3);
    EXPECT_NEAR(variable.GetSecondFieldValue(), 2.0, 1e-5);
    EXPECT_EQ(variable.GetSeparation(), -999.0);
    // Type 41 has a second field but no third, so the same stored 1 is read by one getter and
    // refused by the other.
    EXPECT_EQ(Record(0, 0, 1, 1, 1, 41).GetThirdFieldValue(), -999.0);
    EXPECT_NE(Record(0, 0, 1, 1, 1, 41).GetSecondFieldValue(), -999.0);
}

// NaN compares false with everything, so a plain range check could let it through; these values
// must end up as -999 before any geometry uses them.
TEST(CustomRecord, ValuesThatAreNotNumbersReadAsNone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CustomObjectRecord r = Record(0, 0, nan, std::numeric_limits<float>::infinity(), nan, 5);
    EXPECT_FALSE(r.HasShape());
    EXPECT_EQ(r.SecondShape(), -999.0f);
    double w = 7, h = 7;
    EXPECT_FALSE(r.GetImageField(w, h));
    // On failure the outputs keep the caller's values, here the 7 set above.
    EXPECT_EQ(w, 7);
}

// Types run from 0 to 49 and indexes from 0 to 7. Both upper ends are tried together and pass; one
// step beyond either, or a negative value, fails.
TEST(CustomRecord, IndexesOutsideTheirTablesMarkTheRecord) {
    EXPECT_TRUE(Record(0, 0, 1, 1, 1, 49, 500, 7).HasValidIndexes());
    EXPECT_FALSE(Record(0, 0, 1, 1, 1, 50, 500, 0).HasValidIndexes());
    EXPECT_FALSE(Record(0, 0, 1, 1, 1, -1, 500, 0).HasValidIndexes());
    EXPECT_FALSE(Record(0, 0, 1, 1, 1, 5, 500, 8).HasValidIndexes());
    EXPECT_FALSE(Record(0, 0, 1, 1, 1, 5, 500, -3).HasValidIndexes());
}

// The repair must recognise which order a record is in, since it gets only the bytes and has to
// leave a correct record alone.
TEST(CustomRecord, ByteOrderRepairBothWaysAndOnce) {
    const CustomObjectRecord file = Record(123.4, -56.7, 0.01f, 0.005f, 1.0f, 5, 1234, 1);
    CustomObjectRecord same = file;
    SwapCustomRecordBytes(same.bytes.data());
    EXPECT_EQ(same.bytes, file.bytes);   // already in file order
    // The same record in host (little-endian) order: every multi-byte field reversed.
    CustomObjectRecord host = file;
    // Reverses the eight four-byte fields in bytes 0 to 31. Bytes 32 and 33 are single-byte fields
    // and stay put; the 16-bit magnitude follows separately.
    for (size_t at = 0; at < 32; at += 4) std::reverse(host.bytes.begin() + at, host.bytes.begin() + at + 4);
    std::reverse(host.bytes.begin() + 34, host.bytes.begin() + 36);
    // Guards the check below: if reversing had changed nothing, the repair would pass without
    // doing any work.
    ASSERT_NE(host.bytes, file.bytes);
    SwapCustomRecordBytes(host.bytes.data());
    EXPECT_EQ(host.bytes, file.bytes);
    SwapCustomRecordBytes(host.bytes.data());
    EXPECT_EQ(host.bytes, file.bytes);
}

TEST(CustomRecord, ImageFieldIsEnlargedAndClamped) {
    struct Case {
        double ra, dec, majorArcMinutes;
        double side;
    } cases[] = {
        {50, 10, 1, 2.3},     // 7/1 is held to 2.3
        {50, 10, 20, 21.6},   // 7/20 is raised to 1.08
        {0.001, 10, 20, 21.6},   // right at 0h: measured about the object, not across the sky
        {359.999, 10, 20, 21.6},
        {50, 10, 60, 30},     // held to 30'
    };
    for (const Case& c : cases) {
        // With no minor axis or angle the object is a circle, so width and height must agree.
        const CustomObjectRecord r = Record(c.ra, c.dec, float(c.majorArcMinutes * kArcMinute), -999.0f, -999.0f, 5);
        double w = 0, h = 0;
        ASSERT_TRUE(r.GetImageField(w, h));
        EXPECT_NEAR(w / kArcMinute, c.side, 0.02) << c.ra << " " << c.majorArcMinutes;
        EXPECT_NEAR(h / kArcMinute, c.side, 0.02) << c.ra << " " << c.majorArcMinutes;
    }
}

// The number is cut down to a whole thousand. Division towards zero matters for -999, which must
// land in folder 0 and not in -1000.
TEST(CustomRecord, ImageSubfoldersByThousands) {
    EXPECT_EQ(CustomImageSubfolder(1234), 1000);
    EXPECT_EQ(CustomImageSubfolder(999), 0);
    EXPECT_EQ(CustomImageSubfolder(-999), 0);
    EXPECT_EQ(CustomImageSubfolder(22401), 22000);
}

// Separators, colons and control characters are dropped, then dots and spaces at the ends, so a
// result can be empty and callers must expect that. Spaces inside a name stay. The literal with
// control characters is split in two because the letter b is a hex digit and would be swallowed by
// the escape before it.
TEST(CustomRecord, NamesFromFilesBecomeSafePathComponents) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"NGC and IC Objects Images", "NGC and IC Objects Images"},
        {"..\\..\\Windows", "Windows"},
        {"../x/y", "xy"},
        {"C:evil", "Cevil"},
        {"..", ""},
        {" . ", ""},
        {"a\x01\x1f" "b", "ab"},
        {"name.", "name"},
    };
    for (const Case& c : cases) EXPECT_EQ(SafePathComponent(c.in), c.out) << c.in;
    // Long names are cut to 63 characters.
    EXPECT_EQ(SafePathComponent(std::string(300, 'a')).size(), 63u);
}

}  // namespace
