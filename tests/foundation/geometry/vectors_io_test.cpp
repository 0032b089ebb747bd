// The stream and value-list forms of vectors: the exact bytes and texts, round trips, and
// what reads make of short, damaged or missing input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/geometry/vectors.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "tests/foundation/containers/container_test_support.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/foundation/values/value_list_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"

namespace {

using io_test::Bytes;
using io_test::BytesStream;
using io_test::Content;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The scratch resource and the list-item calls both use this number, and they have to agree for
// the keys to be found.
constexpr int16_t kKeyList = 30130;

// A missing key yields a marker text, so it cannot be mistaken for a key stored with an empty
// value.
std::string Stored(const TValueList& list, const char* key) {
    LStr255 value;
    return list.GetString(LStr255(key), value) ? caelix_test::Bytes(value) : "<absent>";
}

// Packs and writes a vector, then returns everything the stream holds. A failed write is reported
// but does not stop the caller.
Bytes WrittenFixed(const TCartesian& v) {
    TFixedCartesian packed;
    v.ToFixed(packed);
    TFastHandleStream stream(100);
    EXPECT_EQ(TCartesian::WriteFixed(stream, packed), 0);
    return Content(stream);
}

// Equal steps in z cover equal areas of a sphere, so an even z and an even longitude spread the
// directions evenly. The seed advances by two draws per call.
TCartesian RandomDirection(uint32_t& seed) {
    const double z = RandomUnit(seed) * 2.0 - 1.0;
    const double lon = RandomUnit(seed) * 6.283185307179586;
    const double r = std::sqrt(1.0 - z * z);
    return TCartesian(r * std::cos(lon), r * std::sin(lon), z);
}

// Fixture for the tests that use value lists; the tests on streams alone run without it.
class VectorValueListTest : public caelix_test::MediaLayerRunning {};

TEST(VectorStreams, FixedFormIsTwelveBigEndianBytes) {
    // The scale is 2^31 - 1, so 1 packs as 0x7FFFFFFF and -1 as 0x80000001. The pattern 0x80000000
    // is left over for values that do not fit.
    EXPECT_EQ(WrittenFixed(TCartesian(1, 0, -1)),
              (Bytes{0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x01}));
    // 0.5 scales to 1073741823.5 and is cut towards zero to 0x3FFFFFFF. The negative half gives
    // -1073741823, which is 0xC0000001, so both signs lose the same amount.
    EXPECT_EQ(WrittenFixed(TCartesian(0.5, -0.5, 0)),
              (Bytes{0x3F, 0xFF, 0xFF, 0xFF, 0xC0, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
}

TEST(VectorStreams, OutOfRangeAndNotANumberPackAsTheMostNegativeValue) {
    struct Case {
        double component;
        Bytes bytes;
    };
    // What counts is the scaled value, not whether the component exceeds 1: 1.0000000002 scales to
    // about 2147483647.43 and still fits after truncation, while 1.000001 scales to about
    // 2147485794 and does not.
    const std::vector<Case> cases = {
        {kNaN, {0x80, 0x00, 0x00, 0x00}},
        {kInf, {0x80, 0x00, 0x00, 0x00}},
        {-kInf, {0x80, 0x00, 0x00, 0x00}},
        {1e300, {0x80, 0x00, 0x00, 0x00}},
        {1.000001, {0x80, 0x00, 0x00, 0x00}},          // just past 2^31 once scaled
        {1.0000000002, {0x7F, 0xFF, 0xFF, 0xFF}},      // scaled below 2^31: truncated
        {-1.0000000004, {0x80, 0x00, 0x00, 0x01}},     // scaled above -2^31 - 1: truncated
        {-1.000001, {0x80, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const Bytes written = WrittenFixed(TCartesian(c.component, 0.25, 0));
        // Must stop the test on a wrong size, because the iterators below reach four bytes into
        // the buffer.
        ASSERT_EQ(written.size(), 12u);
        EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), c.bytes) << c.component;
        EXPECT_EQ(Bytes(written.begin() + 4, written.end()),
                  (Bytes{0x1F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}))
            << "the neighbours stay intact for " << c.component;
    }
}

TEST(VectorStreams, ReadFixedTakesThreeBigEndianValues) {
    // The thirteenth byte, 0xAA, does not belong to the vector. It must stay unread, which the
    // position of 12 confirms.
    BytesStream stream({0x7F, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x01, 0x12, 0x34, 0x56, 0x78, 0xAA});
    TFixedCartesian packed;
    TCartesian::ReadFixed(stream, packed);
    EXPECT_EQ(packed.x, 2147483647);
    EXPECT_EQ(packed.y, -2147483647);
    EXPECT_EQ(packed.z, 0x12345678);
    EXPECT_EQ(stream.Tell(), 12);

    TCartesian v;
    v.SetFromFixed(packed);
    // Unpacking returns exactly 1 and -1 for the two extremes, without a rounding error.
    EXPECT_EQ(v.x, 1.0);
    EXPECT_EQ(v.y, -1.0);
}

TEST(VectorStreams, ShortStreamReadsTheMissingBytesAsZero) {
    // Six bytes fill x and the upper half of y: 0x12, 0x34 and two missing bytes make 0x12340000.
    BytesStream stream({0x7F, 0xFF, 0xFF, 0xFF, 0x12, 0x34});
    // Nonzero starting values show that z is really written as 0 and not merely left alone.
    TFixedCartesian packed{5, 5, 5};
    TCartesian::ReadFixed(stream, packed);
    EXPECT_EQ(packed.x, 2147483647);
    EXPECT_EQ(packed.y, 0x12340000);
    EXPECT_EQ(packed.z, 0);
}

TEST(VectorStreams, WriteFailurePassesThrough) {
    for (const int failFrom : {1, 2, 3}) {
        io_test::FailingStream stream(failFrom, -34);
        EXPECT_EQ(TCartesian::WriteFixed(stream, TFixedCartesian{1, 2, 3}), -34) << failFrom;
        EXPECT_EQ(stream.WriteError(), -34);
        // Each component is a separate write of four bytes. If the third one fails, the first two
        // remain in the stream, 8 bytes in all, and nothing is rolled back.
        EXPECT_EQ(stream.Size(), 4 * (failFrom - 1));
    }
}

TEST(VectorStreams, RandomDirectionsRoundTripThroughAStream) {
    uint32_t seed = 7;
    TFastHandleStream stream(1000);
    std::vector<TFixedCartesian> written(200);
    std::vector<TCartesian> directions(written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        directions[i] = RandomDirection(seed);
        directions[i].ToFixed(written[i]);
        ASSERT_EQ(TCartesian::WriteFixed(stream, written[i]), 0);
    }
    // The vectors lie back to back, 12 bytes each with no header or padding, so 200 of them take
    // 2400 bytes.
    ASSERT_EQ(stream.Size(), int32_t(12 * written.size()));
    // Writing leaves the position at the end, so reading has to start over from the beginning.
    stream.Seek(0, kStreamFromStart);
    for (size_t i = 0; i < written.size(); ++i) {
        TFixedCartesian read;
        TCartesian::ReadFixed(stream, read);
        EXPECT_EQ(read.x, written[i].x);
        EXPECT_EQ(read.y, written[i].y);
        EXPECT_EQ(read.z, written[i].z);
        TCartesian v;
        v.SetFromFixed(read);
        // Truncation loses less than one packed step, and one step is 1 / 2147483647.
        EXPECT_NEAR(v.x, directions[i].x, 1.0 / 2147483647.0);
        EXPECT_NEAR(v.y, directions[i].y, 1.0 / 2147483647.0);
        EXPECT_NEAR(v.z, directions[i].z, 1.0 / 2147483647.0);
    }
}

TEST_F(VectorValueListTest, TextFormHasFifteenDigitsAfterThePoint) {
    TValueList list(nullptr);
    // The result tells whether the key already had a value, not whether the write succeeded: false
    // for a new key, true for a replaced one.
    EXPECT_FALSE(TCartesian(1, 0, -0.5).WriteToValueList(list, LStr255("v")));   // added
    EXPECT_EQ(Stored(list, "v"), "1.000000000000000e+00, 0.000000000000000e+00, -5.000000000000000e-01");
    EXPECT_TRUE(TCartesian(0.1, -1.0 / 3.0, 6.02214076e23).WriteToValueList(list, LStr255("v")));   // replaced
    EXPECT_EQ(Stored(list, "v"), "1.000000000000000e-01, -3.333333333333333e-01, 6.022140760000000e+23");
}

TEST_F(VectorValueListTest, TextFormRoundTripsWithinItsDigits) {
    TValueList list(nullptr);
    uint32_t seed = 99;
    for (int i = 0; i < 200; ++i) {
        TCartesian v = RandomDirection(seed);
        // Lengths run from 10^-20 to 10^20, so the exponent has to survive the text as well as the
        // digits.
        v.Scale(std::pow(10.0, RandomUnit(seed) * 40.0 - 20.0));
        v.WriteToValueList(list, LStr255("v"));
        // Starting from NaN makes any component the read leaves out fail the comparison below.
        TCartesian read(kNaN, kNaN, kNaN);
        ASSERT_TRUE(read.ReadFromValueList(list, LStr255("v")));
        // Sixteen significant digits do not always restore the same double, so the comparison is
        // approximate.
        EXPECT_TRUE(read.IsApproxEqual(v)) << Stored(list, "v");
    }
}

TEST_F(VectorValueListTest, NotANumberAndInfinitiesSurviveTheText) {
    TValueList list(nullptr);
    TCartesian(kNaN, kInf, -kInf).WriteToValueList(list, LStr255("v"));
    EXPECT_EQ(Stored(list, "v"), "nan, inf, -inf");
    TCartesian read;
    ASSERT_TRUE(read.ReadFromValueList(list, LStr255("v")));
    EXPECT_TRUE(std::isnan(read.x));
    EXPECT_EQ(read.y, kInf);
    EXPECT_EQ(read.z, -kInf);
}

TEST_F(VectorValueListTest, ReadingStopsWhereTheTextEnds) {
    struct Case {
        const char* text;
        bool result;
        TCartesian expected;   // read into (7, 8, 9)
    };
    // Components are stored one by one as they are read, so a false result can leave the vector
    // partly changed: "1, 2" sets x and y and keeps z = 9. A comma at the very end starts no new
    // field, whereas an empty field between two commas counts as 0. Fields after the third are
    // ignored.
    const std::vector<Case> cases = {
        {"1, 2", false, {1, 2, 9}},
        {"1,2,", false, {1, 2, 9}},
        {"4", false, {4, 8, 9}},
        {"1, 2, 3", true, {1, 2, 3}},
        {"  1 ,2 ,  3  ", true, {1, 2, 3}},
        {"1, 2, 3, 4, 5", true, {1, 2, 3}},
        {"1,,3", true, {1, 0, 3}},            // an empty field reads as 0
        {"-2.5e-3, 1e2, +7", true, {-2.5e-3, 100, 7}},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        list.SetString(LStr255("v"), LStr255(c.text), false);
        TCartesian v(7, 8, 9);
        EXPECT_EQ(v.ReadFromValueList(list, LStr255("v")), c.result) << c.text;
        EXPECT_EQ(v.x, c.expected.x) << c.text;
        EXPECT_EQ(v.y, c.expected.y) << c.text;
        EXPECT_EQ(v.z, c.expected.z) << c.text;
    }
}

TEST_F(VectorValueListTest, DamagedFieldReadsAsNotANumber) {
    TValueList list(nullptr);
    list.SetString(LStr255("v"), LStr255("1, abc, 3"), false);
    TCartesian v;
    // True means that three fields were present, not that they were numbers. A caller that needs
    // finite components has to test them itself.
    EXPECT_TRUE(v.ReadFromValueList(list, LStr255("v")));
    EXPECT_EQ(v.x, 1.0);
    EXPECT_TRUE(std::isnan(v.y));
    EXPECT_EQ(v.z, 3.0);
}

TEST_F(VectorValueListTest, MissingOrEmptyValueChangesNothing) {
    TValueList list(nullptr);
    list.SetString(LStr255("empty"), LStr255(""), false);
    // An empty text is treated like a missing key: no field is read, not even as 0, and both forms
    // keep their old components.
    for (const char* key : {"absent", "empty"}) {
        TCartesian v(7, 8, 9);
        EXPECT_FALSE(v.ReadFromValueList(list, LStr255(key))) << key;
        EXPECT_EQ(v.x, 7.0);
        EXPECT_EQ(v.y, 8.0);
        EXPECT_EQ(v.z, 9.0);
        TFixedCartesian packed{7, 8, 9};
        EXPECT_FALSE(TCartesian::ReadFixedFromValueList(list, LStr255(key), packed)) << key;
        EXPECT_EQ(packed.x, 7);
        EXPECT_EQ(packed.y, 8);
        EXPECT_EQ(packed.z, 9);
    }
}

TEST_F(VectorValueListTest, FixedTextIsDecimalWithoutBlanks) {
    TValueList list(nullptr);
    TFixedCartesian packed;
    TCartesian(1, 0, 0).ToFixed(packed);
    EXPECT_FALSE(TCartesian::WriteFixedToValueList(list, LStr255("f"), packed));
    EXPECT_EQ(Stored(list, "f"), "2147483647,0,0");
    // NaN packs as the most negative value and is written out as that plain number, so the text no
    // longer shows that it was NaN.
    TCartesian(-1, kNaN, -0.5).ToFixed(packed);
    EXPECT_TRUE(TCartesian::WriteFixedToValueList(list, LStr255("f"), packed));
    EXPECT_EQ(Stored(list, "f"), "-2147483647,-2147483648,-1073741823");

    TFixedCartesian read;
    ASSERT_TRUE(TCartesian::ReadFixedFromValueList(list, LStr255("f"), read));
    EXPECT_EQ(read.x, -2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(read.y, -2147483647 - 1);
    EXPECT_EQ(read.z, -1073741823);
}

TEST_F(VectorValueListTest, FixedTextReadsStopShortAndSaturate) {
    struct Case {
        const char* text;
        bool result;
        TFixedCartesian expected;   // read into {7, 8, 9}
    };
    // Unlike the floating-point form, a field without digits ("x") reads as 0 here and not as NaN.
    // Digits before other text still count, so "12abc" gives 12, and numbers too large for 32 bits
    // stop at the nearest limit.
    const std::vector<Case> cases = {
        {"1,2", false, {1, 2, 9}},
        {" 10 , -20 , 30 ", true, {10, -20, 30}},
        {"99999999999,-99999999999,12abc", true, {2147483647, -2147483647 - 1, 12}},
        {"x,,3", true, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        list.SetString(LStr255("f"), LStr255(c.text), false);
        TFixedCartesian packed{7, 8, 9};
        EXPECT_EQ(TCartesian::ReadFixedFromValueList(list, LStr255("f"), packed), c.result) << c.text;
        EXPECT_EQ(packed.x, c.expected.x) << c.text;
        EXPECT_EQ(packed.y, c.expected.y) << c.text;
        EXPECT_EQ(packed.z, c.expected.z) << c.text;
    }
}

TEST_F(VectorValueListTest, ListItemKeysAreTheItemsText) {
    // The string list has to exist before the first call that names a key by list and item. Items
    // count from 1, so item 1 is "Centre" and item 2 "Packed".
    caelix_test::ScratchResourceFile resources(
        "vector-io-keys", {{FourCC("STR#"), kKeyList, caelix_test::StringListData({"Centre", "Packed"})}});
    TValueList list(nullptr);
    TCartesian(0.25, 0.5, 1).WriteToValueList(list, kKeyList, 1);
    TCartesian::WriteFixedToValueList(list, kKeyList, 2, TFixedCartesian{1, -2, 3});
    EXPECT_EQ(Stored(list, "Centre"), "2.500000000000000e-01, 5.000000000000000e-01, 1.000000000000000e+00");
    EXPECT_EQ(Stored(list, "Packed"), "1,-2,3");

    TCartesian v;
    ASSERT_TRUE(v.ReadFromValueList(list, kKeyList, 1));
    EXPECT_EQ(v.x, 0.25);
    EXPECT_EQ(v.z, 1.0);
    TFixedCartesian packed;
    ASSERT_TRUE(TCartesian::ReadFixedFromValueList(list, kKeyList, 2, packed));
    EXPECT_EQ(packed.y, -2);
    EXPECT_FALSE(v.ReadFromValueList(list, kKeyList, 3));   // no such item: an empty key
}

}  // namespace
