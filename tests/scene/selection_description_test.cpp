/*
 * Checks how a description is looked up, decoded and remembered, and when a label anchor may be
 * drawn. The file tests point the program-wide data folder at a scratch folder before each test,
 * then write files into it and load them by object name. The name is first turned into a file
 * name, so the tests on names and on loading depend on the same replacement rules. The anchor
 * tests need no files and work on plain points and a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "scene/selection/description_files.h"
#include "scene/selection/selection_geometry.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/test_environment.h"

using namespace scene_test;

namespace {

LStr255 Str(const std::string& text) {
    LStr255 s;
    s.AssignRaw(text.data(), uint8_t(text.size()));
    return s;
}

// Takes the bytes by value so that a test can pass a braced list directly.
std::u16string Decode(std::vector<uint8_t> bytes) { return DecodeDescription(bytes); }

TEST(Descriptions, EachByteOrderOfAFile) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::u16string text;
    } cases[] = {
        {"big-endian", {0xFE, 0xFF, 0x00, 'A', 0x20, 0xAC}, u"A\u20AC"},
        {"big-endian, empty first character", {0xFE, 0xFF, 0x00, 0x00, 0x00, 'A'}, u""},
        {"little-endian", {0xFF, 0xFE, 'A', 0x00, 0xAC, 0x20}, u"A\u20AC"},
        {"UTF-8 with its mark", {0xEF, 0xBB, 0xBF, 'A'}, u""},
        {"starts with zero", {0x00, 0x00, 'A', 'B'}, u""},
        {"system code page", {'V', 'e', 'g', 'a', ' ', 0x80, ' ', 0xE9, 0x97, '.'}, u"Vega \u20AC \u00E9\u2014."},
    };
    // The first two bytes choose the order: 20 AC after FE FF and AC 20 after FF FE both give
    // U+20AC. Without a mark each byte is one character of the code page, where 0x80 is the euro
    // sign. A UTF-8 mark or a leading zero gives no text.
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.text) << c.name;
    // After the mark come 00 41, which is one character, and a lone 00 that has no partner.
    EXPECT_EQ(Decode({0xFE, 0xFF, 0x00, 'A', 0x00}).size(), 1u);   // an odd last byte is dropped
}

TEST(Descriptions, FileNamesStayInsideTheFolder) {
    struct Case {
        const char* name;
        bool longForm;
        const char* file;
    } cases[] = {
        {"Mars", false, "Mars.txt"},
        {"Mars", true, "Mars_Long.txt"},
        {"C/2023 A3", false, "C_2023 A3.txt"},
        {"..\\x", false, "__x.txt"},
        {"..", false, "_.txt"},
        {"a:b*c?\"<>|", false, "a_b_c_____.txt"},
        {"", false, "_.txt"},
        // Device names open the device in any folder.
        {"CON", false, "_CON.txt"},
        {"nul", false, "_nul.txt"},
        {"COM1", false, "_COM1.txt"},
        {"COM1.5", false, "_COM1.5.txt"},
        {"CON", true, "CON_Long.txt"},
        {"Conus", false, "Conus.txt"},
    };
    // A ".." becomes one underscore and so does each separator, which turns "..\x" into "__x". A
    // device name is recognised by the part before the dot, so "COM1.5" gets a prefix, but
    // "CON_Long" is no longer one and needs none.
    for (const Case& c : cases) EXPECT_EQ(DescriptionFileName(Str(c.name), c.longForm), c.file) << c.name;
}

class DescriptionFiles : public testing::Test {
protected:
    void SetUp() override {
        // The folder path has to end with a separator, because names are appended to it directly
        // here and in Write.
        mData = caelix_test::MakeScratchFolder("descriptions");
        SetFolderKindLocation(kDataFolderKind, mData);
        std::filesystem::create_directory(mData + "Descriptions");
    }
    void TearDown() override { SetFolderKindLocation(kDataFolderKind, std::string()); }
    void Write(const std::string& path, const std::string& bytes) {
        // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end
        // of the statement, so a load right after it sees the whole file.
        std::ofstream(mData + path, std::ios::binary) << bytes;
    }
    std::string mData;
};

TEST_F(DescriptionFiles, TheLongFormFallsBackToTheShortOne) {
    Write("Descriptions/Vega.txt", "short");
    Write("Descriptions/Deneb.txt", "short");
    Write("Descriptions/Deneb_Long.txt", "long");
    EXPECT_EQ(LoadDescriptionText(Str("Vega"), true), u"short");
    EXPECT_EQ(LoadDescriptionText(Str("Deneb"), true), u"long");
    EXPECT_EQ(LoadDescriptionText(Str("Deneb"), false), u"short");
    // Neither form exists for this name, and the result is an empty text, not an error.
    EXPECT_EQ(LoadDescriptionText(Str("Altair"), true), u"");
}

TEST_F(DescriptionFiles, ANameWithSeparatorsReadsOnlyInsideTheFolder) {
    std::filesystem::create_directory(mData + "C");
    Write("C/2023 A3.txt", "outside");
    // This file sits one level above the Descriptions folder, just where "../x" would lead if the
    // name were used unchanged.
    Write("x.txt", "outside");
    EXPECT_EQ(LoadDescriptionText(Str("C/2023 A3"), false), u"");
    EXPECT_EQ(LoadDescriptionText(Str("..\\x"), false), u"");
    EXPECT_EQ(LoadDescriptionText(Str("../x"), false), u"");
    Write("Descriptions/C_2023 A3.txt", "comet");
    EXPECT_EQ(LoadDescriptionText(Str("C/2023 A3"), false), u"comet");
}

// A selection looks for its description once: a file that appears later is not read.
TEST_F(DescriptionFiles, ASelectionLooksOnce) {
    TestSelection vega(1, "Vega");
    EXPECT_FALSE(vega.HasDescription(nullptr));
    Write("Descriptions/Vega.txt", "A\x80");
    EXPECT_FALSE(vega.HasDescription(nullptr));
    // The first object remembers that it found nothing, so a second one with the same name is
    // needed to see the file.
    TestSelection again(1, "Vega");
    EXPECT_EQ(again.LoadDescription(nullptr, true), u"A\u20AC");
    // The stored text is turned back into code page bytes here, so U+20AC becomes 0x80 again.
    EXPECT_EQ(again.GetDescriptionText(nullptr), "A\x80");
}

TEST(LabelAnchors, ALabelShowsWhileItsReachMeetsTheFrame) {
    const QDRect frame{0, 0, 300, 400};
    struct Case {
        const char* name;
        FPoint point;
        bool shows;
    } cases[] = {
        {"inside", {150.0f, 200.0f}, true},
        {"900 pixels left", {150.0f, -900.0f}, true},
        {"1001 pixels left", {150.0f, -1001.0f}, false},
        {"1000 pixels right of the right edge", {150.0f, 1400.0f}, false},
        {"299 pixels above", {-299.0f, 200.0f}, true},
        {"301 pixels above", {-301.0f, 200.0f}, false},
        {"301 pixels below", {601.0f, 200.0f}, false},
        {"not a number", {std::nanf(""), 200.0f}, false},
    };
    // Points are vertical first. At scale 1 a label reaches 1000 pixels sideways and 300 up or
    // down, and the far limit is excluded: 1400 is 1000 past the right edge at 400 and does not
    // show.
    for (const Case& c : cases) EXPECT_EQ(LabelAnchorCanShow(c.point, true, 1.0f, frame), c.shows) << c.name;
    EXPECT_FALSE(LabelAnchorCanShow(FPoint{150.0f, 200.0f}, false, 1.0f, frame));   // behind the viewer
    // The reach grows with the scale, so the point refused at 1001 pixels above is accepted at
    // scale 2.
    EXPECT_TRUE(LabelAnchorCanShow(FPoint{150.0f, -1001.0f}, true, 2.0f, frame));   // printed larger
}

TEST(LabelAnchors, TheAnchorInPixels) {
    int32_t v = 0;
    int32_t h = 0;
    // Fractions are cut towards zero, so -30000.9 becomes -30000 and is still accepted, while
    // 30001 below is refused.
    EXPECT_TRUE(LabelAnchorPixels(FPoint{12.7f, -30000.9f}, v, h));
    EXPECT_EQ(v, 12);
    EXPECT_EQ(h, -30000);
    EXPECT_FALSE(LabelAnchorPixels(FPoint{30001.0f, 0.0f}, v, h));
    // Converting NaN or 1e20 to an int32_t is undefined in C++, so such values have to be refused
    // before the cast.
    EXPECT_FALSE(LabelAnchorPixels(FPoint{0.0f, std::nanf("")}, v, h));
    EXPECT_FALSE(LabelAnchorPixels(FPoint{0.0f, 1e20f}, v, h));
}

}  // namespace
