// The image layer's options in documents (stream versions) and in option files.
#include "layers/images/image_options.h"

#include <gtest/gtest.h>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "layers/images/image_object.h"

namespace {

// Resets first, so a field not set here holds its default. The values differ from the defaults the
// tests below read (label limit 14, opacity 58982), and 7 occurs in neither first colour, so a 7
// read back shows that the second colour itself was carried.
void Change(TImageOptions& o) {
    o.ResetToDefaults();
    o.labelLimit = 40;
    o.fill = false;
    o.pictures = false;
    o.pictureOpacity = 1234;
    o.fillColour = TRGBColor{1, 2, 3};
    o.outlineColour = TRGBColor{4, 5, 6};
    o.secondFillColour = TRGBColor{7, 7, 7};
}

}  // namespace

// Each row gives what survives a write and a read in one version. Version 21 keeps all four
// values; 20 loses the label limit and the kind; 5 also loses the fill switch and the fill colour.
// A lost limit reads as the default 14.
TEST(ImageOptions, StreamVersionsKeepWhatTheyHold) {
    struct Case {
        int32_t version;
        int32_t labelLimit;
        int32_t kind;
        bool fill;
        uint16_t fillRed;
    } cases[] = {
        {21, 40, 123456, false, 1},
        {20, 14, kMessierImageKind, false, 1},
        {5, 14, kMessierImageKind, true, 0x3333},
    };
    for (const Case& c : cases) {
        TImageOptions written(123456);
        Change(written);
        LHandleStream stream;
        written.WriteToStream(stream, c.version);
        stream.Seek(4, kStreamFromStart);   // past the class id the list's reader takes
        TImageOptions read;
        read.ResetToDefaults();
        read.ReadFromStream(stream, c.version);
        // The reader must stop exactly where the writer did; a value too many or too few would
        // shift whatever follows in a document.
        EXPECT_EQ(stream.Tell(), stream.Size()) << c.version;
        EXPECT_EQ(read.labelLimit, c.labelLimit) << c.version;
        EXPECT_EQ(read.GetKindId(), c.kind) << c.version;
        EXPECT_EQ(read.fill, c.fill) << c.version;
        EXPECT_EQ(read.fillColour.Red(), c.fillRed) << c.version;
        EXPECT_FALSE(read.pictures);
        EXPECT_EQ(read.pictureOpacity, 1234);
        // The second colours are not stored: they follow the first ones.
        EXPECT_NE(read.secondFillColour.Red(), 7) << c.version;
    }
}

TEST(ImageOptions, ValueListKeepsSecondColoursAndNamesItsKeysByKind) {
    TImageOptions written(123456);
    Change(written);
    TValueList list(nullptr);
    written.WriteToValueList(list);
    TImageOptions messier(kMessierImageKind);
    messier.ResetToDefaults();
    messier.ReadFromValueList(list);
    EXPECT_EQ(messier.labelLimit, 14);   // another kind's keys

    // With the same kind the keys match, so the stored 40 replaces the 14 that the reset put
    // there.
    TImageOptions read(123456);
    read.ResetToDefaults();
    read.ReadFromValueList(list);
    EXPECT_EQ(read.labelLimit, 40);
    EXPECT_EQ(read.secondFillColour.Red(), 7);
    EXPECT_EQ(read.outlineColour.Blue(), 6);
    EXPECT_FALSE(read.fill);
    char name[256];
    read.GetName().ToCString(name);
    EXPECT_NE(std::string(name).find("123456"), std::string::npos);
}

// The fields accept numbers outside their range, and the range holds after reading: 900000 comes
// back as 65535, the top of the opacity, and -5 as a limit of 0.
TEST(ImageOptions, OpacityAndLabelLimitFromFilesAreClamped) {
    for (int32_t version : {21, 33}) {
        TImageOptions written(123456);
        Change(written);
        written.pictureOpacity = 900000;
        written.labelLimit = -5;
        LHandleStream stream;
        written.WriteToStream(stream, version);
        stream.Seek(4, kStreamFromStart);
        TImageOptions read;
        read.ReadFromStream(stream, version);
        EXPECT_EQ(read.pictureOpacity, 65535);
        EXPECT_EQ(read.labelLimit, 0);
    }
    TValueList list(nullptr);
    // Covers the lower end of the opacity, in the text form. Both objects use kind 55 because the
    // keys depend on it.
    TImageOptions written(55);
    Change(written);
    written.pictureOpacity = -3;
    written.WriteToValueList(list);
    TImageOptions read(55);
    read.ReadFromValueList(list);
    EXPECT_EQ(read.pictureOpacity, 0);
}

TEST(ImageOptions, DefaultsAndCopies) {
    TImageOptions o(kMessierImageKind);
    o.ResetToDefaults();
    // About nine tenths of the full 65535.
    EXPECT_EQ(o.pictureOpacity, 58982);
    EXPECT_FALSE(o.AreLabelsShown());
    EXPECT_EQ(o.GetTextStyle().size, 14);
    EXPECT_EQ(o.GetLabelColour().Red(), 0xFFFF);
    EXPECT_EQ(o.GetSecondLabelColour().Red(), 0);
    TImageOptions source(kMessierImageKind);
    Change(source);
    // A copy carries the second colour too, which a stream would drop.
    o.CopyFrom(source);
    EXPECT_EQ(o.labelLimit, 40);
    EXPECT_EQ(o.secondFillColour.Red(), 7);
}
