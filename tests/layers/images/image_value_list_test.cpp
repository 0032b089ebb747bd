// The text form of images inside an image list file.
#include "layers/images/image_object.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

#include "foundation/values/value_list.h"

namespace {

TCartesian Direction(double lonDeg, double latDeg) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(lonDeg * std::numbers::pi / 180.0, latDeg * std::numbers::pi / 180.0, 1.0));
    return v;
}

// The field number selects the entry: 1 is the place, 2 the size, 3 the name and type, 4 the look
// and 7 the mirroring.
LStr255 Key(int32_t number, int16_t field) {
    LStr255 key;
    TImageObject::MakeValueKey(number, field, key);
    return key;
}

// The marker tells an entry that is not there from one with empty text. The string is built from
// pointer and length because the text carries its own length.
std::string Value(const TValueList& list, int32_t number, int16_t field) {
    LStr255 text;
    if (!list.GetString(Key(number, field), text)) return "<absent>";
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

// Stores raw text, so a test can supply values that WriteToValueList would not produce.
void Put(TValueList& list, int32_t number, int16_t field, const char* text) {
    list.SetString(Key(number, field), LStr255(text), false);
}

}  // namespace

// The digits end at a fixed column and grow to the left. Four fit over the zeros; six also cover
// the "e_" before them, which keeps the part before the field name at ten characters.
TEST(ImageValueList, KeysCarryTheNumberRightAligned) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Key(5, 1).TextPtr()), Key(5, 1).Length()), "Image_0005_Place");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Key(123456, 2).TextPtr()), Key(123456, 2).Length()),
              "Imag123456_Size");
}

TEST(ImageValueList, AnImageRoundTrips) {
    TImageObject image(Direction(10.675, 41.27), 0.05, 7, 0, 3, 344, 2.5e6, LStr255("M31"), LStr255("Andromeda"),
                       LStr255("NGC 224"));
    image.SetSize(0.05, 0.02);
    // 140 quarter-degree steps are 35 degrees. Together with the unequal sides and the mirroring,
    // no two corners can be confused.
    image.Rotate(true, 140.0);
    image.MirrorLeftRight();
    image.transparency = 50;
    image.preferredFieldOfView = 0.08;
    TValueList list(nullptr);
    image.WriteToValueList(list, false);
    EXPECT_EQ(Value(list, 3, 7), "Yes");
    EXPECT_EQ(Value(list, 3, 3), "M31,Galaxy");

    TImageObject back;
    // Reads the entries numbered 3 but gives the object number 1: the number in the file and the
    // number in memory are independent.
    ASSERT_TRUE(back.ReadFromValueList(list, 3, 1, LStr255("1")));
    EXPECT_EQ(back.number, 1);
    for (int i = 1; i <= 4; ++i) {
        TCartesian d;
        TCartesian::Subtract(d, back.Corner(i), image.Corner(i));
        EXPECT_LT(d.Length(), 1e-12) << i;
    }
    EXPECT_EQ(back.GetHandedness(), 2);
    EXPECT_EQ(back.type, 7);
    EXPECT_EQ(back.magnitude, 344);
    EXPECT_FLOAT_EQ(back.distance, 2.5e6f);
    EXPECT_EQ(back.transparency, 50);
    EXPECT_NEAR(back.preferredFieldOfView, 0.08, 1e-12);

    TValueList shifted(nullptr);
    // With true the preferred field does not come back; the reader leaves -1, which means that
    // none is set.
    image.WriteToValueList(shifted, true);
    TImageObject noField;
    ASSERT_TRUE(noField.ReadFromValueList(shifted, 3, 1, LStr255()));
    EXPECT_EQ(noField.preferredFieldOfView, -1.0);
}

// The third number of the look is an opacity, held to at most 1 and stored inverted: 0.5 gives (1
// - 0.5) * 255 = 127.5, cut to 127. The magnitude is held in hundredths, limited to 16 bits, and
// digits past the second decimal are cut, not rounded.
TEST(ImageValueList, StoredValuesReadAsDefined) {
    struct Case {
        const char* look;
        uint8_t transparency;
        int16_t magnitude;
    } cases[] = {
        {"4.5, -1, 0.5", 127, 450}, {"4.5, -1, 1", 0, 450}, {"4.5, -1, 7", 0, 450},
        {"4.5, -1, 0", 255, 450},   {"1e9, -1, 1", 0, 32767}, {"-1e9, -1, 1", 0, -32768},
        // Hundredths as written: 4.52 and -4.52 are a hair short of them in binary.
        {"4.52, -1, 1", 0, 452},    {"-4.52, -1, 1", 0, -452}, {"4.5205, -1, 1", 0, 452},
        {"4.529, -1, 1", 0, 452},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        Put(list, 1, 1, "10, 20, 1");
        Put(list, 1, 2, "30, 20, 0");
        Put(list, 1, 4, c.look);
        TImageObject image;
        ASSERT_TRUE(image.ReadFromValueList(list, 1, 1, LStr255("1")));
        EXPECT_EQ(image.distance, -1.0f) << "a distance of exactly 1 is unknown";
        EXPECT_EQ(image.transparency, c.transparency) << c.look;
        EXPECT_EQ(image.magnitude, c.magnitude) << c.look;
    }
}

TEST(ImageValueList, NamesTypesAndDefaults) {
    TValueList list(nullptr);
    Put(list, 1, 1, "10, 20, 5");
    Put(list, 1, 2, "30, 20, 0");
    Put(list, 2, 1, "10, 20, 5");
    Put(list, 2, 2, "30, 20, 0");
    Put(list, 2, 3, "Smith, Jones,Galaxy");
    Put(list, 2, 7, "No");
    TImageObject image;
    // Entry 1 has neither name nor look: the name falls back to the text passed in, "17", and the
    // magnitude to 1000.
    ASSERT_TRUE(image.ReadFromValueList(list, 1, 1, LStr255("17")));
    EXPECT_EQ(image.type, kImageTypeNone);
    EXPECT_EQ(image.name.Length(), 2);
    EXPECT_EQ(image.magnitude, 1000);
    // The same object is read again, so whatever entry 1 left in it has to be replaced.
    ASSERT_TRUE(image.ReadFromValueList(list, 2, 2, LStr255("17")));
    EXPECT_EQ(image.type, kImageTypeNone);   // the comma cut the name; "Jones" is no type
    EXPECT_EQ(image.name.Length(), 5);
    EXPECT_EQ(image.GetHandedness(), 1);

    // An unnamed image of no type writes no name entry; one with a type writes ",Type".
    TValueList out(nullptr);
    image.name.Assign(LStr255());
    // The object now carries number 2, so its keys do too. An image that is not mirrored writes no
    // entry 7, which reads back the same as "No".
    image.WriteToValueList(out, false);
    EXPECT_EQ(Value(out, 2, 3), "<absent>");
    EXPECT_EQ(Value(out, 2, 7), "<absent>");
    image.type = 2;
    image.WriteToValueList(out, false);
    EXPECT_EQ(Value(out, 2, 3), ",OpenCluster");
}

// Each row breaks one rule: the place needs three finite numbers and a latitude within 90 degrees,
// and the size must be there, finite, above zero and not huge. A null size means the entry is left
// out of the list.
TEST(ImageValueList, EntriesThatCannotMakeCornersAreDropped) {
    struct Case {
        const char* place;
        const char* size;
    } cases[] = {
        {"10, 20", "30, 20, 0"},     {"10, 20, 5", nullptr},       {"nan, 20, 5", "30, 20, 0"},
        {"10, 95, 5", "30, 20, 0"},  {"10, 20, 5", "-30, 20, 0"},  {"10, 20, 5", "0, 20, 0"},
        {"10, 20, 5", "1e7, 20, 0"}, {"10, 20, 5", "30, inf, 0"},  {"10, 20, 5", "30, 20, nan"},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        Put(list, 1, 1, c.place);
        if (c.size != nullptr) Put(list, 1, 2, c.size);
        TImageObject image;
        EXPECT_FALSE(image.ReadFromValueList(list, 1, 1, LStr255())) << c.place << " / " << (c.size ? c.size : "-");
    }
}
