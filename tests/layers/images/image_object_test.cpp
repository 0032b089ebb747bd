// The binary record of a sky image, its label texts and its copies.
#include "layers/images/image_object.h"

#include <gtest/gtest.h>

#include <numbers>

#include "foundation/io/memory_streams.h"

namespace {

// Writes sky images to a memory stream and checks the record's size, its fields after reading, and
// how values outside their range come back. Some tests seek into the written record to inspect or
// overwrite single fields, so they depend on the byte offsets of its fixed part. The rest cover
// the label made from an image's names, what a copy leaves alone, and the match between type
// numbers and type names.
TCartesian Direction(double lonDeg, double latDeg) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(lonDeg * std::numbers::pi / 180.0, latDeg * std::numbers::pi / 180.0, 1.0));
    return v;
}

// The one size argument, 0.02, gives both the width and the height. The other numbers differ from
// one another, so two fields swapped in the record would show.
TImageObject MakeNebula() {
    return TImageObject(Direction(83.82, -5.39), 0.02, 5, 60, 42, 400, 1344.0, LStr255("M42"),
                        LStr255("Orion Nebula"), LStr255("NGC 1976"));
}

}  // namespace

TEST(ImageRecord, EmptyTextsMakeAnEightyFourByteRecord) {
    TImageObject image(Direction(10, 20), 0.01, 2, 3, 1, 500, 100.0, LStr255(), LStr255(), LStr255());
    LHandleStream stream;
    image.WriteTo(stream);
    EXPECT_EQ(stream.Size(), 84);
}

TEST(ImageRecord, RoundTripKeepsEveryField) {
    TImageObject image = MakeNebula();
    // These three are not set through the constructor, so they get values of their own here. The
    // negative one also shows that the sign survives.
    image.preferredFieldOfView = 0.25;
    image.transparency = 17;
    image.reserved = -5;
    LHandleStream stream;
    image.WriteTo(stream);
    // The texts add just their characters to the fixed 84 bytes: 3 for "M42", 12 for "Orion
    // Nebula" and 8 for "NGC 1976", 107 in all.
    EXPECT_EQ(stream.Size(), 84 + 3 + 12 + 8);

    stream.Seek(0, kStreamFromStart);
    TImageObject back;
    back.ReadFrom(stream);
    for (int i = 1; i <= 4; ++i) {
        // Four corners of three doubles would need 96 bytes, more than the whole fixed part, so
        // the record holds them less exactly and they are compared within a tolerance.
        EXPECT_NEAR(back.Corner(i).x, image.Corner(i).x, 1e-9);
        EXPECT_NEAR(back.Corner(i).y, image.Corner(i).y, 1e-9);
        EXPECT_NEAR(back.Corner(i).z, image.Corner(i).z, 1e-9);
    }
    EXPECT_NEAR(back.Width(), 0.02, 1e-8);
    EXPECT_NEAR(back.Height(), 0.02, 1e-8);
    EXPECT_NEAR(back.preferredFieldOfView, 0.25, 1e-9);
    EXPECT_EQ(back.type, 5);
    EXPECT_EQ(back.constellation, 60);
    EXPECT_EQ(back.number, 42);
    EXPECT_EQ(back.magnitude, 400);
    EXPECT_FLOAT_EQ(back.distance, 1344.0f);
    EXPECT_EQ(back.transparency, 17);
    EXPECT_EQ(back.reserved, -5);
    // 256 bytes hold the longest possible text of 255 characters and its closing zero.
    char text[256];
    back.commonName.ToCString(text);
    EXPECT_STREQ(text, "Orion Nebula");
    back.designation.ToCString(text);
    EXPECT_STREQ(text, "NGC 1976");
}

TEST(ImageRecord, FieldOfViewBeyondThePackedRangeReadsAsNone) {
    // -1 means none; one radian or more does not fit the packed field.
    for (double field : {-1.0, 1.0, 3.0}) {
        TImageObject image = MakeNebula();
        image.preferredFieldOfView = field;
        LHandleStream stream;
        image.WriteTo(stream);
        // Looks at the stored field itself, four bytes at offset 60, so that the mark for none is
        // checked in the record and not just after reading.
        stream.Seek(60, kStreamFromStart);
        EXPECT_EQ(stream.ReadLong(), -1) << field;
        stream.Seek(0, kStreamFromStart);
        TImageObject back;
        back.ReadFrom(stream);
        EXPECT_EQ(back.preferredFieldOfView, -1.0) << field;
    }
}

TEST(ImageRecord, OutOfRangeTypeAndConstellationReadAsNone) {
    TImageObject image = MakeNebula();
    LHandleStream stream;
    image.WriteTo(stream);
    // Type and constellation are neighbouring single bytes at offsets 64 and 65, right after the
    // field of view, so two writes in a row replace both.
    stream.Seek(64, kStreamFromStart);
    stream.WriteUByte(200);
    stream.WriteUByte(95);
    stream.Seek(0, kStreamFromStart);
    TImageObject back;
    back.ReadFrom(stream);
    EXPECT_EQ(back.type, kImageTypeNone);
    EXPECT_EQ(back.constellation, kImageConstellationNone);
}

// The flags ask for the name, the common name and which of them leads. With neither asked for, the
// output text is left as it was, which is why it starts out filled.
TEST(ImageRecord, LabelTextJoinsNamesThroughTheTemplate) {
    const TImageObject image = MakeNebula();
    struct Case {
        bool name, common, commonFirst;
        const char* expected;
    } cases[] = {
        {true, true, true, "Orion Nebula (M42)"},
        {true, true, false, "M42 (Orion Nebula)"},
        {true, false, false, "M42"},
        {false, true, false, "Orion Nebula"},
        {false, false, false, "unchanged"},
    };
    for (const Case& c : cases) {
        LStr255 out("unchanged");
        image.GetLabelText(out, c.name, c.common, c.commonFirst);
        char text[256];
        out.ToCString(text);
        EXPECT_STREQ(text, c.expected);
    }
    TImageObject nameless = MakeNebula();
    nameless.commonName.Assign(LStr255());
    LStr255 out;
    nameless.GetLabelText(out, true, true, true);
    // With no common name the label is just "M42", three characters, without empty brackets.
    EXPECT_EQ(out.Length(), 3);
    // A common name that is the name itself, in any case, leaves the name alone, in either order.
    TImageObject milky = MakeNebula();
    milky.name.Assign(LStr255("Milky Way"));
    for (const char* common : {"Milky Way", "milky way"})
        for (bool commonFirst : {true, false}) {
            milky.commonName.Assign(LStr255(common));
            LStr255 once;
            milky.GetLabelText(once, true, true, commonFirst);
            char text[256];
            once.ToCString(text);
            EXPECT_STREQ(text, "Milky Way") << common << commonFirst;
        }
}

TEST(ImageRecord, CopyKeepsItsOwnLastKey) {
    TImageObject source = MakeNebula();
    TImageObject copy;
    // Set before the copy, so that a CopyFrom that carried the key across would overwrite it.
    copy.lastEditKey = 'R';
    copy.CopyFrom(source);
    EXPECT_EQ(copy.lastEditKey, 'R');
    EXPECT_EQ(copy.number, 42);
    EXPECT_NEAR(copy.AngularRadius(), source.AngularRadius(), 1e-15);
}

TEST(ImageRecord, TypeNamesMapBackToTheirNumbers) {
    // The nine types are numbered 0 to 8. An unknown or empty name gives kImageTypeNone, the same
    // value an out-of-range number in a record reads as.
    for (uint8_t type = 0; type < 9; ++type) {
        LStr255 text;
        GetImageTypeName(type, text, true);
        EXPECT_EQ(ParseImageTypeName(text), type);
    }
    EXPECT_EQ(ParseImageTypeName(LStr255("Quasar")), kImageTypeNone);
    EXPECT_EQ(ParseImageTypeName(LStr255()), kImageTypeNone);
}
