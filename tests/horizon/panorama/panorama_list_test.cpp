// Panorama descriptions and the list of one folder: defaults, the names a description may
// give its picture, look-ups by name and index, chunk counts and the corners of the chunks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/io/file_stream.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "horizon/panorama/panorama.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

class PanoramaFolder : public testing::Test {
protected:
    void SetUp() override { folder = caelix_test::MakeScratchFolder("panoramas"); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // A description of the pairs "key", "value", ... in the program's value-list text.
    void Write(const char* file, std::initializer_list<const char*> pairs) {
        // The pairs are taken two at a time, so the list must hold an even number of strings; an
        // odd one would read past its end. A failed ASSERT leaves this helper, not the test that
        // called it.
        TValueList list(nullptr);
        for (auto it = pairs.begin(); it != pairs.end(); it += 2) list.SetCStringPair(it[0], it[1]);
        FSSpec spec;
        const OSErr made = PathToFileSpec((folder + "/" + file).c_str(), spec);
        // fnfErr is accepted because the file does not exist until WriteToFile creates it; the
        // specification is filled in all the same.
        ASSERT_TRUE(made == noErr || made == fnfErr) << made;
        ASSERT_EQ(TValueListText::WriteToFile(list, &spec), noErr);
    }
    std::string folder;
};

TEST_F(PanoramaFolder, ListsDescriptionsByFileNameWithTheirDefaults) {
    // Written before a.txt yet expected second, so the order comes from the file names and not
    // from the order of creation.
    Write("b.txt", {"Picture", "b.jpg", "Name", "Dunes", "Span", "90"});
    Write("a.txt", {"Picture", "a.png"});
    Write("c.txt", {"Picture", "", "Name", "No picture"});        // empty key 1: not a panorama
    Write("d.txt", {"Name", "No key"});
    Write("e.txt", {"Picture", "../outside.png"});                 // not a bare name
    Write("f.txt", {"Picture", "f.png", "Name", "X", "Frame", "9", "RenderPreset", "40"});
    Write("g.jpg", {"Picture", "g.png"});                          // not a description
    TPanoramaList list(folder);
    // Of the seven files a, b and f remain; a bad frame or preset does not cost f its place, while
    // a bad picture name drops e.
    ASSERT_EQ(list.GetCount(), 3);
    LStr255 name;
    ASSERT_TRUE(list.GetPanoramaName(1, name));
    EXPECT_EQ(Text(name), "a.png");   // listed under its picture's name
    list.GetPanoramaName(2, name);
    EXPECT_EQ(Text(name), "Dunes");
    list.GetPanoramaName(3, name);
    EXPECT_EQ(Text(name), "f.png");   // a one-character name gives way to the picture's
    // a.txt names nothing but its picture, so each value checked on this panorama is a default.
    const TPanorama* first = list.GetPanorama(1);
    EXPECT_EQ(first->renderPreset, 5);
    EXPECT_EQ(first->frame, 1);
    EXPECT_EQ(first->span, 360.0);
    EXPECT_EQ(first->height, 20.0);
    EXPECT_EQ(first->axisLatitude, 90.0);
    EXPECT_EQ(first->topDistance, 3.0);
    EXPECT_EQ(first->bottomDistance, 0.1);
    EXPECT_EQ(list.GetPanorama(2)->span, 90.0);
    EXPECT_EQ(list.GetPanorama(3)->frame, 1);          // 9 is no frame
    EXPECT_EQ(list.GetPanorama(3)->renderPreset, 5);   // 40 is no preset
}

TEST_F(PanoramaFolder, IndexesAndNamesFindPanoramas) {
    Write("1.txt", {"Picture", "one.png", "Name", "Hills"});
    Write("2.txt", {"Picture", "two.png", "Name", "Sea"});
    // A second "Hills", to show that a name held twice finds the lower index.
    Write("3.txt", {"Picture", "three.png", "Name", "Hills"});
    TPanoramaList list(folder);
    EXPECT_EQ(list.GetPanorama(-1), list.GetPanorama(1));
    // Indexes run from 1 to the count, here 3, so 0 and 4 both give null, while -1 stands for the
    // first panorama.
    EXPECT_EQ(list.GetPanorama(0), nullptr);
    EXPECT_EQ(list.GetPanorama(4), nullptr);
    int32_t index = 0;
    EXPECT_TRUE(list.FindPanorama(LStr255("Hills"), index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(list.FindPanorama(LStr255("Sea"), index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.FindPanorama(LStr255("sea"), index));
    // A failed search overwrites the index with -1, which GetPanorama takes as the first panorama;
    // callers who need a real match must look at the returned bool.
    EXPECT_EQ(index, -1);
    EXPECT_EQ(list.GetPanoramaOpacity(7), 0.0);
    TPanoramaList none(folder + "/missing");
    EXPECT_EQ(none.GetCount(), 0);
    // With an empty list there is no first panorama for -1 to stand for, so it gives null as well.
    EXPECT_EQ(none.GetPanorama(-1), nullptr);
}

TEST(PanoramaPictureName, OnlyBareNamesOfAFileSpecificationsLength) {
    struct Case {
        const char* name;
        bool bare;
    };
    // Refused are double dots even inside a name, both slashes, any colon (drive or stream) and
    // the Windows device names, in either letter case and with or without an extension.
    // "console.png" passes because it merely begins like one.
    for (const Case c : {Case{"Grossmugl.png", true}, Case{"a..b.png", false}, Case{"sub/x.png", false},
                         Case{"sub\\x.png", false}, Case{"C:x.png", false}, Case{"x.png:stream", false},
                         Case{"CON", false}, Case{"nul.png", false}, Case{"com3.jpg", false}, Case{"console.png", true},
                         Case{"", false}}) {
        EXPECT_EQ(IsBarePictureName(LStr255(c.name)), c.bare) << c.name;
    }
    // With the four characters of ".png" these names are 63 and 64 long, either side of the 63
    // that a file specification can hold.
    EXPECT_TRUE(IsBarePictureName(LStr255(std::string(59, 'p').append(".png").c_str())));
    EXPECT_FALSE(IsBarePictureName(LStr255(std::string(60, 'p').append(".png").c_str())));
}

TEST(PanoramaChunks, CountsByShape) {
    struct Case {
        int32_t w, h, texture, software;
    };
    // Texture chunks follow the longer side over the shorter, so 1000x4000 gives 4 like 4000x1000,
    // and 3.2 goes up to 4 while 3.05 stays at 3. Software chunks follow width over height and
    // never drop below 3 here, so the tall picture gives 3. Both stop at 64, and an empty picture
    // still gets its least count.
    for (const Case c : {Case{4000, 1000, 4, 4}, Case{2000, 1000, 2, 3}, Case{1000, 1000, 1, 3}, Case{3200, 1000, 4, 3},
                         Case{3050, 1000, 3, 3}, Case{1000, 4000, 4, 3}, Case{200000, 10, 64, 64}, Case{0, 0, 1, 3}}) {
        EXPECT_EQ(TPanorama::TextureChunkCount(c.w, c.h), c.texture) << c.w << "x" << c.h;
        EXPECT_EQ(TPanorama::SoftwareChunkCount(c.w, c.h), c.software) << c.w << "x" << c.h;
    }
}

double Longitude(const TCartesian& v) {
    double a = std::atan2(v.y, v.x) / kDegree;
    // atan2 answers from -180 to 180; folding the negative half up gives 270 for -90, and makes
    // -180 and 180 the same edge.
    return a < 0.0 ? a + 360.0 : a;
}
// Holds for unit vectors, whose z is the sine of the latitude.
double Latitude(const TCartesian& v) { return std::asin(v.z) / kDegree; }

// With the defaults the band runs from 10 degrees below to 10 above the horizon, its left
// side at longitude 180 and its columns toward decreasing longitude.
TEST(PanoramaChunks, CornersOfTheDefaultBand) {
    TPanorama panorama;
    // The size of the vector sets how the span is divided: four chunks of 90 degrees each. Corners
    // 0 and 1 are the top left and right, 2 and 3 the bottom left and right.
    std::vector<TPanoramaChunk> chunks(4);
    panorama.SetUpChunkGeometry(chunks);
    EXPECT_NEAR(Longitude(chunks[0].corners[0].direction), 180.0, 1e-9);
    EXPECT_NEAR(Latitude(chunks[0].corners[0].direction), 10.0, 1e-9);
    EXPECT_NEAR(Latitude(chunks[0].corners[2].direction), -10.0, 1e-9);
    EXPECT_NEAR(Longitude(chunks[0].corners[1].direction), 90.0, 1e-9);
    // The last chunk's right side comes back to the first one's left side, closing the turn.
    EXPECT_NEAR(Longitude(chunks[3].corners[1].direction), 180.0, 1e-9);
    std::vector<TPanoramaChunk> one(1);
    panorama.SetUpChunkGeometry(one);
    // A single chunk covers the whole turn, so its left and right corners coincide along the top
    // and along the bottom, and the dot product of the two unit vectors is 1.
    for (int k : {0, 2}) {
        const TCartesian& a = one[0].corners[k].direction;
        const TCartesian& b = one[0].corners[k + 1].direction;
        EXPECT_NEAR(TCartesian::Dot(a, b), 1.0, 1e-12);
    }
    panorama.span = 90.0;
    panorama.SetUpChunkGeometry(chunks);
    // 90 degrees over four chunks is 22.5 each. The left corner is the minuend because longitude
    // falls toward the right, here from 45 to 22.5.
    EXPECT_NEAR(Longitude(chunks[0].corners[0].direction) - Longitude(chunks[0].corners[1].direction), 22.5, 1e-9);
}

}  // namespace
