// Galaxy parameter sets read from their value list, the set of each type code, texture
// levels, size classes and file names, the two galaxy shapes and the seeded star field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/layer_string_lists.h"
#include "render/pixels/pixel_formats.h"
#include "tests/support/scratch_folder_kinds.h"
#include "tests/support/test_environment.h"
#include "toolbox/problem_log.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Builds a key the way the parameter list spells it: the type code in decimal, sign included,
// followed directly by the item's string from the family keys list. Type -3 therefore gives a key
// that starts with "-3".
std::string Key(int32_t type, int16_t item) {
    LStr255 key;
    key.AppendLong(type);
    key.Append(LStr255(kFamilyKeysListID, item));
    return Text(key);
}

TEST(GalacticParameters, EachTypeCodeFindsItsSetAndCodesOutsideTakeTheNearestEnd) {
    TGalacticParameterTable table(LStr255("Galaxies_3D"), nullptr);
    // Sets run from -10 to 29, and codes beyond either end are clamped: 40 gives 29, -20 and -128
    // give -10. Code 99 is the exception, as it selects set 5 instead of the upper end.
    const std::pair<int, int> cases[] = {{99, 5}, {-20, -10}, {40, 29}, {-10, -10}, {29, 29}, {3, 3}, {-128, -10}};
    for (const auto& [code, set] : cases) EXPECT_EQ(table.GetParameterSet(int8_t(code)).GetTypeCode(), set) << code;
}

TEST(GalacticParameters, TextureLevelsAndSizeClasses) {
    // The expected levels fit thresholds that double from 64/3, about 21.33: 21.3 stays at level 0
    // and 21.4 reaches 1, 100 lies between 85.3 and 170.7 and gives 3, and 1400 is past 1365.3 and
    // gives 7. Larger sizes stay at 7, while negative sizes and NaN fall to 0.
    const std::pair<double, int> levels[] = {{10.6, 0}, {21.3, 0}, {21.4, 1}, {100.0, 3}, {1400.0, 7}, {1e9, 7}, {-5.0, 0}, {NAN, 0}};
    for (const auto& [size, level] : levels) EXPECT_EQ(TGalacticParameterSet::TextureLevel(size), level) << size;
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    // Both limits belong to the middle class: 20000 is already class 1 and 120000 still is.
    const std::pair<double, int> classes[] = {{19999.0, 0}, {20000.0, 1}, {120000.0, 1}, {120001.0, 2}};
    for (const auto& [diameter, sizeClass] : classes) EXPECT_EQ(set.SizeClass(diameter), sizeClass) << diameter;
    LStr255 name;
    // The level appears in the name as a pixel size, 16 doubled once per level: level 4 gives 16 *
    // 2^4 = 256 and level 0 gives 16. The size class follows it, except in the fallback name,
    // where the suffix takes its place.
    set.MakeTextureFileName(4, 1, kTextureSuffixItem, name);
    EXPECT_EQ(Text(name), "Galaxy_3_256_1.png");
    set.MakeTextureFileName(0, 0, kFallbackSuffixItem, name);
    EXPECT_EQ(Text(name), "Galaxy_3_16_Fallback.png");
}

TEST(GalacticParameters, KeysCountOnlyWhenWholeAndNumbersReadTheSameInAnyForm) {
    TValueList file(nullptr);
    // A triple is taken whole or not at all. The 0.1 here is dropped too, and the set reports 0.3,
    // 0.2, 0.7 rather than a mix of read and default numbers.
    file.SetCStringPair(Key(5, kShapeKeyItem).c_str(), "0.1, 0.2");   // two numbers only
    // Exponent form, a long run of decimals and a leading plus sign must all parse to the plain
    // values 0.4, 0.5 and 0.6.
    file.SetCStringPair(Key(-3, kShapeKeyItem).c_str(), "4.000000000000000e-01, 0.500000000000000000, +6e-1");
    file.SetCStringPair(Key(4, kShapeKeyItem).c_str(), "0.000000000000000000, 0.2, 0.7");   // no bulge
    file.SetCStringPair(Key(6, kShapeKeyItem).c_str(), "0.3, nan, 0.7");
    file.SetCStringPair(Key(5, kStarFieldKeyItem).c_str(), "5000, 0.2, 2");
    // A star count of 3 comes back as 10, and the 5000 above comes back as 3000, which is also the
    // count of a set with no star key.
    file.SetCStringPair(Key(-3, kStarFieldKeyItem).c_str(), "3.000000000000000e+00, 0.2, 2");
    file.SetCStringPair(Key(7, kImageNameKeyItem).c_str(), "m74");
    file.SetCStringPair(Key(8, kImageNameKeyItem).c_str(), "");
    // Names with folder separators or a drive prefix are refused, because the image name becomes
    // part of a file name. The set then uses its type code and an underscore, here "9_" and "10_".
    file.SetCStringPair(Key(9, kImageNameKeyItem).c_str(), "..\\..\\Windows\\x");
    file.SetCStringPair(Key(10, kImageNameKeyItem).c_str(), "C:x");
    const double defaults[3] = {0.3, 0.2, 0.7};
    struct Case {
        int type;
        double shape[3];
        double stars;
        const char* image;
    };
    // Each row lists what the set must report after reading, so a rejected key shows up as the
    // default shape 0.3, 0.2, 0.7, as 3000 stars or as the type code name. Type 7 has an image key
    // alone, which shows that one key does not disturb the others.
    const Case cases[] = {{5, {0.3, 0.2, 0.7}, 3000.0, "5_"},
                          {-3, {0.4, 0.5, 0.6}, 10.0, "-3_"},
                          {4, {0.3, 0.2, 0.7}, 3000.0, "4_"},
                          {6, {0.3, 0.2, 0.7}, 3000.0, "6_"},
                          {7, {0.3, 0.2, 0.7}, 3000.0, "m74"},
                          {8, {0.3, 0.2, 0.7}, 3000.0, "8_"},
                          {9, {0.3, 0.2, 0.7}, 3000.0, "9_"},
                          {10, {0.3, 0.2, 0.7}, 3000.0, "10_"}};
    (void)defaults;
    for (const Case& c : cases) {
        TGalacticParameterSet set(&file, c.type, LStr255("Galaxies_3D"));
        double shape[3], stars[3];
        set.GetShapeTriple(shape);
        set.GetStarFieldTriple(stars);
        // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, enough to absorb
        // rounding between number forms.
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(shape[i], c.shape[i]) << c.type;
        EXPECT_EQ(stars[0], c.stars) << c.type;
        EXPECT_EQ(Text(set.GetCurrentImageName()), c.image);
    }
}

TEST(GalacticParameters, WrittenKeysReadBackAndUseTwoExponentDigits) {
    TValueList file(nullptr);
    file.SetCStringPair(Key(2, kShapeKeyItem).c_str(), "0.25, 0.125, 0.9");
    file.SetCStringPair(Key(2, kImageNameKeyItem).c_str(), "m101");
    TGalacticParameterSet set(&file, 2, LStr255("Galaxies_3D"));
    TValueList written(nullptr);
    set.WriteToValueList(written);
    LStr255 value;
    // The source list had no star key for type 2, yet the written list has one: the set writes the
    // values in force, defaults included.
    ASSERT_TRUE(written.GetString(LStr255(Key(2, kStarFieldKeyItem).c_str()), value));
    EXPECT_EQ(Text(value), "3.000000000000000e+03, 2.000000000000000e-01, 2.000000000000000e+00");
    TGalacticParameterSet back(&written, 2, LStr255("Galaxies_3D"));
    double a[3], b[3];
    set.GetShapeTriple(a);
    back.GetShapeTriple(b);
    // Exact equality is intended. The written form has 16 significant digits, which is enough for
    // 0.25, 0.125 and 0.9 to read back as the same doubles, although 0.9 has no exact binary form.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i], b[i]);
    EXPECT_EQ(Text(back.GetCurrentImageName()), "m101");
}

TEST(GalaxyTints, TheSaturationWashesTheTexturesHueTowardsWhiteWithTheBrightestChannelFull) {
    // The sums are scaled so that the brightest channel is 65535, then mixed with white by 1 -
    // saturation, dropping fractions. In "full hue" red is half of green, so 65535 * 0.5 gives
    // 32767, and blue is a quarter, giving 16383. At half saturation an absent channel rises to
    // 32767. Saturations above one count as one, NaN as 0.5, and a count of zero gives white.
    struct Case {
        const char* what;
        int32_t count;
        double red, green, blue, saturation;
        uint16_t r, g, b;
    } cases[] = {
        {"full hue", 100, 50.0 * 40000, 100.0 * 40000, 25.0 * 40000, 1.0, 32767, 65535, 16383},
        {"no saturation", 100, 50.0, 100.0, 25.0, 0.0, 65535, 65535, 65535},
        {"half saturation", 100, 0.0, 0.0, 10.0, 0.5, 32767, 32767, 65535},
        {"saturation above one", 100, 0.0, 0.0, 10.0, 7.0, 0, 0, 65535},
        {"no texture", 0, 0.0, 0.0, 0.0, 1.0, 65535, 65535, 65535},
        {"NaN saturation: halfway", 1, 0.0, 5.0, 0.0, NAN, 32767, 65535, 32767},
    };
    for (const Case& c : cases) {
        const TGalaxyTint tint = MakeGalaxyTint(c.count, c.red, c.green, c.blue, c.saturation);
        EXPECT_EQ(tint.colour, TRGBColor(c.r, c.g, c.b)) << c.what;
    }
    // The pixels of each direct format, and none for 8 bits.
    const TGalaxyTint tint = MakeGalaxyTint(1, 65535.0, 32768.0, 2048.0, 1.0);
    // Eight bits are kept per channel, with full alpha on top: 65535 gives FF, 32768 gives 80 and
    // 2048 gives 08.
    EXPECT_EQ(tint.PixelFor(kPixelFormatBGRA), 0xFFFF8008u);
    // Five bits are kept per channel, so 32768 / 2048 = 16 for green and 2048 / 2048 = 1 for blue.
    // The top bit is set as well.
    EXPECT_EQ(tint.PixelFor(kPixelFormatL555), 0x8000u + 31u * 1024u + 16u * 32u + 1u);
    // Green has six bits here, so the same 32768 becomes 32768 / 1024 = 32 instead of 16, and red
    // moves up one bit.
    EXPECT_EQ(tint.PixelFor(kPixelFormatL565), 31u * 2048u + 32u * 32u + 1u);
    EXPECT_EQ(tint.PixelFor(kPixelFormat8), 0u);
}

// Gives each test its own data and user folders and collects logged problems in a vector, so that
// a test can check both what reached the disk and what was reported.
class ParameterFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the previous sink back before the
        // fixture is destroyed. Otherwise a later problem would be written into a dead object.
        mOldSink = SetProblemSink([this](std::string_view text) { problems.emplace_back(text); });
    }
    void TearDown() override {
        SetProblemSink(mOldSink);
    }
    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Binary mode keeps the \r\n of Entry as it is, so that Read returns exactly the bytes
        // given here and texts can be compared whole.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Key and value go in without escaping, so neither may contain a quote.
    static std::string Entry(const std::string& key, const std::string& value) {
        return "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
    }
    // The first shape number is enough to tell which file a table was read from, as the tests give
    // it a different value in each.
    static double ShapeOf(TGalacticParameterTable& table, int type) {
        double shape[3];
        table.GetParameterSet(int8_t(type)).GetShapeTriple(shape);
        return shape[0];
    }

    // Must stay above data and user: members are initialised in declaration order, and those two
    // references bind to members of this object.
    caelix_test::ScratchFolderKinds folders{"galaxy-parameters"};
    const std::string& data = folders.data;
    const std::string& user = folders.user;
    std::vector<std::string> problems;

private:
    ProblemSink mOldSink;
};

TEST_F(ParameterFile, AChangedTableIsWrittenIntoTheUsersFolderAndReadFromThereNextTime) {
    const std::string shipped = data + "Cat_3D/Cat_3D_Galaxies.txt";
    // The second entry belongs to no parameter set. It is there to show that a rewrite carries
    // over keys the table does not use.
    const std::string shippedText = Entry(Key(5, kShapeKeyItem), "0.5, 0.4, 0.9") + Entry("Remark", "kept");
    Write(shipped, shippedText);
    {
        TGalacticParameterTable table(LStr255("Cat_3D"));
        EXPECT_EQ(ShapeOf(table, 5), 0.5);
        // No save is called here. The modified table is written by its destructor at the end of
        // this block, which is why the files are read after it.
        table.SetModified(true);
    }
    // The program's folder keeps its file as it was; the user's copy holds every set and the
    // keys the file had.
    EXPECT_EQ(Read(shipped), shippedText);
    const std::string copy = Read(user + "Cat_3D/Cat_3D_Galaxies.txt");
    EXPECT_NE(copy.find("Remark"), std::string::npos);
    EXPECT_NE(copy.find(Key(5, kShapeKeyItem)), std::string::npos);
    // Types -10 and 29 are the two ends of the table and neither is in the shipped file, so
    // finding them shows that complete sets were written.
    EXPECT_NE(copy.find(Key(-10, kStarFieldKeyItem)), std::string::npos);
    EXPECT_NE(copy.find(Key(29, kImageNameKeyItem)), std::string::npos);
    // The user's copy wins over the shipped file from now on.
    Write(user + "Cat_3D/Cat_3D_Galaxies.txt", Entry(Key(5, kShapeKeyItem), "0.25, 0.4, 0.9"));
    TGalacticParameterTable again(LStr255("Cat_3D"));
    EXPECT_EQ(ShapeOf(again, 5), 0.25);
    EXPECT_TRUE(problems.empty());
}

TEST_F(ParameterFile, AnUnchangedTableWritesNothingAndAFailedWriteIsLoggedAndKeptChanged) {
    { TGalacticParameterTable table(LStr255("Cat_3D")); }
    // Not even the folder may appear for an unmodified table, in either place.
    EXPECT_FALSE(std::filesystem::exists(user + "Cat_3D"));
    EXPECT_FALSE(std::filesystem::exists(data + "Cat_3D"));
    // A file where the folder should be: nothing can be written.
    Write(user + "Blocked_3D", "not a folder");
    TGalacticParameterTable table(LStr255("Blocked_3D"));
    table.SetModified(true);
    // Nonzero means the save failed. The modified flag stays set, so the change still counts as
    // unsaved and a later call can try again.
    EXPECT_NE(table.SaveIfModified(), 0);
    EXPECT_TRUE(table.IsModified());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("galaxy parameter file"), std::string::npos);
    // Clears the flag so that the destructor does not attempt the save once more when the test
    // ends. The table below needs the same.
    table.SetModified(false);
    // A name that would leave the folder is neither read nor written.
    TGalacticParameterTable outside(LStr255("../Cat_3D"));
    outside.SetModified(true);
    EXPECT_NE(outside.SaveIfModified(), 0);
    EXPECT_FALSE(std::filesystem::exists(user + "../Cat_3D"));
    outside.SetModified(false);
}

TEST(GalaxyShapes, TheSpiralHasItsBulgeAndDiscAndTheEllipticalItsSpheroid) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    // The diameter of 1000 and the ratio of 0.2 give a radius of 500 and a thickness of 200. With
    // no value list the set has the default shape a = 0.3, b = 0.2, c = 0.7.
    const TSpiralGalacticMorphology spiral(1000.0, 0.2, 3, set, 1.0);
    EXPECT_EQ(spiral.GetDiameter(), 1000.0);
    EXPECT_EQ(spiral.GetThickness(), 200.0);
    EXPECT_EQ(spiral.GetImageScale(), 0.5);
    EXPECT_NEAR(spiral.HeightAt(0.0, 0.0, true), 100.0, 1e-9) << "the bulge reaches the full thickness";
    // x = 200 is 0.4 of the radius, past the bulge at 0.3 and short of c at 0.7. The height there
    // is 0.2 * 100 = 20, negative for the lower side.
    EXPECT_NEAR(spiral.HeightAt(200.0, 0.0, false), -20.0, 1e-9) << "the disc keeps b of it out to c";
    EXPECT_EQ(spiral.HeightAt(600.0, 0.0, true), 0.0);
    EXPECT_TRUE(spiral.Contains(TCartesian(0.0, 0.0, 90.0)));
    // A height of 30 is above the disc's 20 at this distance, though it would fit within the
    // bulge.
    EXPECT_FALSE(spiral.Contains(TCartesian(200.0, 0.0, 30.0)));
    EXPECT_FALSE(spiral.Contains(TCartesian(600.0, 0.0, 0.0)));
    TCartesian point;
    // Grid coordinates run from 0 to 1 across the diameter, so 0.5, 0.5 is the galaxy's centre.
    spiral.SurfacePoint(FPoint{0.5f, 0.5f}, true, point);
    EXPECT_NEAR(point.z, 100.0, 1e-9);

    const TEllipticalGalacticMorphology elliptical(1000.0, 0.2, -5, set, 1.0);
    elliptical.SurfacePoint(FPoint{0.5f, 0.5f}, true, point);
    EXPECT_NEAR(point.z, 1000.0 * 0.2 / 2.0, 1e-9);
    elliptical.SurfacePoint(FPoint{1.0f, 0.5f}, false, point);   // the rim: v = 1 is y = D/2
    EXPECT_NEAR(point.y, 500.0, 1e-3);
    EXPECT_NEAR(point.z, 0.0, 1e-9);
    EXPECT_TRUE(elliptical.Contains(TCartesian(0.0, 0.0, 99.0)));
    EXPECT_FALSE(elliptical.Contains(TCartesian(0.0, 0.0, 101.0)));
}

TEST(GalaxyStarField, IsTheSameEveryTimeAndGrowsWithTheApparentSize) {
    TGalacticParameterSet a(nullptr, 3, LStr255("Galaxies_3D"));
    TGalacticParameterSet b(nullptr, 3, LStr255("Galaxies_3D"));
    // At 900 the field has its full 3000 stars, and the 2000 below shows that it grows no further.
    const TGalaxyStarField full = a.GetStarField(900.0);
    ASSERT_EQ(full.count, 3000);
    const TGalaxyStarField again = b.GetStarField(2000.0);
    ASSERT_EQ(again.count, 3000);
    // Two separate sets must give the same points byte for byte, so the sequence may not depend on
    // the object, on earlier calls or on the requested size.
    EXPECT_EQ(std::memcmp(full.points, again.points, 3000 * sizeof(TCartesian)), 0);
    for (int32_t i = 0; i < full.count; ++i)
        EXPECT_LT(std::hypot(full.points[i].x, full.points[i].y), 1.0);
    // The count follows the size fraction to the power 1.5: 90 / 900 = 0.1 gives 3000 * 0.1 *
    // 0.316, which is cut to 94.
    EXPECT_EQ(a.GetStarField(90.0).count, int32_t(3000 * 0.1 * std::sqrt(0.1)));
    EXPECT_EQ(a.GetStarField(0.0).count, 0);
    EXPECT_EQ(full.largestStarSize, 2.0);
    EXPECT_EQ(full.scaleXY, 2.0);
    EXPECT_EQ(full.scaleZ, 0.2);
}

TEST(GalaxyStarField, AShapeThatTakesAlmostNoPointsEndsWithWhatItFound) {
    TValueList file(nullptr);
    // Nearly every candidate point falls outside so small a shape. The search for 100 stars must
    // give up at some point instead of looping on, hence the loose upper bound below.
    file.SetCStringPair(Key(3, kShapeKeyItem).c_str(), "1e-12, 1e-12, 1e-12");
    file.SetCStringPair(Key(3, kStarFieldKeyItem).c_str(), "100, 0.2, 2");
    TGalacticParameterSet set(&file, 3, LStr255("Galaxies_3D"));
    const TGalaxyStarField field = set.GetStarField(900.0);
    EXPECT_LT(field.count, 100);
    // An all-zero triple is not taken at all: the set keeps a shape that holds stars.
    TValueList zero(nullptr);
    zero.SetCStringPair(Key(3, kShapeKeyItem).c_str(), "0, 0, 0");
    TGalacticParameterSet kept(&zero, 3, LStr255("Galaxies_3D"));
    EXPECT_EQ(kept.GetStarField(900.0).count, 3000);
}

}  // namespace
