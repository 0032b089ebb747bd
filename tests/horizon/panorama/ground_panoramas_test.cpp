// Which panorama the ground of each body stands in: the Earth the chosen one (the first when
// the name is unknown), other bodies the one named after them, else the gas or solid default.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/io/file_stream.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "horizon/panorama/ground_panoramas.h"
#include "horizon/panorama/panorama.h"
#include "tests/support/test_environment.h"

namespace {

class GroundPanoramas : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("ground-panoramas");
        // File names decide the order: Grossmugl is the list's first.
        Write("a.txt", "grossmugl.png", "Grossmugl", "-39.375", "101.25");
        Write("b.txt", "jupiter.png", "Jupiter", "0", "180");
        Write("c.txt", "moon.png", "Moon", "0", "180");
        Write("d.txt", "mars.png", "Mars", "-5", "20");
        list = std::make_unique<TPanoramaList>(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const char* file, const char* picture, const char* name, const char* latitude, const char* height) {
        TValueList description(nullptr);
        description.SetCStringPair("Picture", picture);
        description.SetCStringPair("Name", name);
        description.SetCStringPair("CentreLatitude", latitude);
        description.SetCStringPair("Height", height);
        FSSpec spec;
        PathToFileSpec((folder + "/" + file).c_str(), spec);
        ASSERT_EQ(TValueListText::WriteToFile(description, &spec), noErr);
    }
    std::string folder;
    std::unique_ptr<TPanoramaList> list;
};

TEST_F(GroundPanoramas, EachBodyFindsItsOwnOrItsKindsDefault) {
    ASSERT_EQ(list->GetCount(), 4);
    struct Case {
        int32_t code;
        const char* body;
        const char* chosen;
        bool found;
        int32_t index;
    };
    const Case cases[] = {
        {4, "Earth", "Mars", true, 4},          // the Earth takes the chosen name...
        {4, "Earth", "Nowhere", true, -1},      // ...an unknown one draws the first panorama
        {4, "Earth", "grossmugl", true, -1},    // letter case counts
        {499, "Mars", "", true, 4},             // by the body's own name
        {5, "Moon", "", true, 3},
        {1, "Sun", "", true, 2},                // the gas default
        {9, "Saturn", "", true, 2},
        {34, "Neptune", "", true, 2},
        {301, "Io", "", true, 3},               // the solid default
    };
    for (const Case& c : cases) {
        int32_t index = 0;
        EXPECT_EQ(FindGroundPanorama(*list, c.code, LStr255(c.body), LStr255(c.chosen), index), c.found) << c.body;
        EXPECT_EQ(index, c.index) << c.body << " choosing " << c.chosen;
    }
    EXPECT_EQ(list->GetPanorama(-1), list->GetPanorama(1));
}

TEST_F(GroundPanoramas, WithoutTheDefaultsOtherBodiesHaveNone) {
    std::filesystem::remove(folder + "/b.txt");
    std::filesystem::remove(folder + "/c.txt");
    list = std::make_unique<TPanoramaList>(folder);
    int32_t index = 0;
    EXPECT_FALSE(FindGroundPanorama(*list, 9, LStr255("Saturn"), LStr255(""), index));
    EXPECT_EQ(index, -1);
}

TEST_F(GroundPanoramas, LowestAltitudeIsTheBottomEdge) {
    EXPECT_NEAR(PanoramaLowestAltitude(*list, 1), -90.0 * 0.017453292519943295, 1e-12);
    EXPECT_NEAR(PanoramaLowestAltitude(*list, 4), -15.0 * 0.017453292519943295, 1e-12);
    EXPECT_EQ(PanoramaLowestAltitude(*list, 9), 0.0);
}

}  // namespace
