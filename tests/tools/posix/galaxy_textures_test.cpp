// The galaxy texture maker: a photograph squared to a level's edge with its sky and the
// outside of the disc black, the credits found in the pictures' list, the parameter file
// that names the pictures per type, and the real photographs' credits on the About window.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/memory_streams.h"
#include "layers/galaxies/galactic_parameters.h"
#include "tools/galaxies/galaxy_textures.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// A wide photograph on a grey sky with a yellow galaxy of the radius at its centre.
std::vector<uint8_t> Photograph(int width, int height, double radius) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool galaxy = std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) < radius;
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = galaxy ? 220 : 40;
            p[1] = galaxy ? 200 : 40;
            p[2] = galaxy ? 110 : 40;
            p[3] = 255;
        }
    return rgba;
}

const uint8_t* Texel(const galaxy_textures::Picture& t, int x, int y) {
    return &t.rgb[(size_t(y) * size_t(t.edge) + size_t(x)) * 3];
}

TEST(GalaxyTextures, APhotographIsSquaredToTheEdgeWithItsSkyAndTheOutsideOfTheDiscBlack) {
    // 96 x 64: the centred 64 x 64 square is taken; the galaxy fills most of its disc.
    const std::vector<uint8_t> photo = Photograph(96, 64, 20.0);
    for (const int edge : {16, 32, 64}) {
        const galaxy_textures::Picture t = galaxy_textures::MakeTexture(photo, 96, 64, edge);
        ASSERT_EQ(t.edge, edge);
        ASSERT_EQ(t.rgb.size(), size_t(edge * edge * 3));
        const uint8_t* centre = Texel(t, edge / 2, edge / 2);
        EXPECT_GT(centre[0], 200) << edge;
        EXPECT_GT(centre[0], centre[2]) << "the hue is kept, " << edge;
        for (const auto& [x, y] : {std::pair{0, 0}, {edge - 1, 0}, {0, edge - 1}, {edge - 1, edge - 1}}) {
            const uint8_t* corner = Texel(t, x, y);
            EXPECT_EQ(corner[0] + corner[1] + corner[2], 0) << edge << " corner " << x << "," << y;
        }
        // Sky inside the disc but beyond the galaxy: black too.
        const uint8_t* sky = Texel(t, edge / 2, edge * 7 / 8 - 1);
        EXPECT_EQ(sky[0] + sky[1] + sky[2], 0) << edge;
    }
    // Nothing to take: a black picture of the size asked, no failure.
    const galaxy_textures::Picture empty = galaxy_textures::MakeTexture({}, 0, 0, 16);
    EXPECT_EQ(empty.rgb, std::vector<uint8_t>(16 * 16 * 3, 0));
}

TEST(GalaxyTextures, TheCreditIsTheShortTextOfTheImagesOwnEntry) {
    const std::string json = R"({ "serie" : [
        { "imageCredits" : {"short" : "First Observer", "infoUrl": "x"}, "imageUrl" : "a.png" },
        { "imageCredits" : {"Short": "Second Hill", "infoUrl": "y"},
          "imageUrl" : "b.png", "worldCoords" : [] },
        { "imageUrl" : "c.png" },
        { "imageCredits" : {"infoUrl": "z"}, "imageUrl" : "d.png" }
    ]})";
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "First Observer"}, {"b.png", "Second Hill"}, {"c.png", ""}, {"d.png", ""}, {"e.png", ""}};
    for (const auto& [file, credit] : cases) EXPECT_EQ(galaxy_textures::FindCredit(json, file), credit) << file;
}

TEST(GalaxyTextures, TheParameterFileNamesTheSpiralPictureFromTypeMinusTwoOnAndTheEllipticalBelow) {
    std::string text = galaxy_textures::ParameterFileText("Galaxies_3D");
    LDataStream stream(text.data(), int32_t(text.size()));
    const std::unique_ptr<TValueList> file = TValueListText::NewFromStream(&stream, false, nullptr, true);
    ASSERT_NE(file, nullptr);
    TGalacticParameterTable table(LStr255("Galaxies_3D"), file.get());
    const std::pair<int, const char*> cases[] = {{-10, "Elliptical"}, {-3, "Elliptical"}, {-2, "Spiral"}, {3, "Spiral"}, {29, "Spiral"}};
    for (const auto& [type, name] : cases)
        EXPECT_EQ(Text(table.GetParameterSet(int8_t(type)).GetCurrentImageName()), name) << type;
    // Every other key as the program writes it: the defaults.
    double stars[3];
    table.GetParameterSet(3).GetStarFieldTriple(stars);
    EXPECT_EQ(stars[0], 3000.0);
    EXPECT_EQ(galaxy_textures::TextureFileName("Galaxies_3D", 3, 4, 2), "Galaxy_Spiral256_2.png");
    EXPECT_EQ(galaxy_textures::TextureFileName("Galaxies_3D", -5, 0, 0), "Galaxy_Elliptical16.png");
    EXPECT_EQ(galaxy_textures::ParameterFileName("Galaxies_3D"), "Galaxies_3D_Galaxies.txt");
}

#ifdef CAELIX_GALAXY_SOURCES
TEST(GalaxyTextures, TheRealPhotographsCreditsAreOnTheAboutWindow) {
    std::ifstream json(std::string(CAELIX_GALAXY_SOURCES) + "/textures.json", std::ios::binary);
    std::ifstream about(std::string(CAELIX_SOURCE_DIR) + "/resources/layouts/3020-splash.txt", std::ios::binary);
    ASSERT_TRUE(json && about);
    std::stringstream j, a;
    j << json.rdbuf();
    a << about.rdbuf();
    for (const char* file : {"m74.png", "m101-vasey.png", "m105-vasey.png", "m49.png"}) {
        const std::string credit = galaxy_textures::FindCredit(j.str(), file);
        ASSERT_FALSE(credit.empty()) << file;
        EXPECT_NE(a.str().find(credit), std::string::npos) << credit;
    }
}
#endif

}  // namespace
