// The planner's candidate lists made from the built catalogues: the named stars brighter than
// magnitude 3, brightest first, each found again by name in the catalogue the star layer
// searches; the Messier list's 110 objects under the names its layer answers; the files the
// build wrote hold exactly these lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "scene/find/search_query.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"
#include "tools/objectlists/object_lists.h"

namespace {

// The binary mode keeps the CR and LF bytes as they are on disk, which the comparison of whole
// files below depends on. A file that cannot be opened gives an empty string, so it shows up as a
// mismatch rather than an error here.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ObjectListsTool : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one opened catalogue. release() passes
    // ownership to the raw static pointer, which TearDownTestSuite deletes. If the catalogue does
    // not open, stars stays null and starNames stays empty. The limit 300 is in hundredths of a
    // magnitude, the 3.0 checked again in the search test.
    static void SetUpTestSuite() {
        stars = star_test::OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true).release();
        if (stars != nullptr) starNames = object_lists::NamedBrightStars(*stars, 300);
    }
    static void TearDownTestSuite() {
        delete stars;
        stars = nullptr;
    }
    static THTStarsDI* stars;
    static std::vector<std::string> starNames;
};
THTStarsDI* ObjectListsTool::stars = nullptr;
std::vector<std::string> ObjectListsTool::starNames;

TEST_F(ObjectListsTool, NamedStarsBrighterThanThirdMagnitudeComeBrightestFirst) {
    ASSERT_NE(stars, nullptr);
    ASSERT_FALSE(starNames.empty());
    EXPECT_EQ(starNames.front(), "Sirius");
    EXPECT_GT(starNames.size(), 80u);
    EXPECT_LT(starNames.size(), 200u);
    for (const char* name : {"Vega", "Polaris", "Betelgeuse", "Canopus"})
        EXPECT_NE(std::find(starNames.begin(), starNames.end(), name), starNames.end()) << name;
    // Fainter than 3 (Alcor 4.0, Mira at its mean 6.5): left out.
    for (const char* name : {"Alcor", "Mira"})
        EXPECT_EQ(std::find(starNames.begin(), starNames.end(), name), starNames.end()) << name;
    // starNames is in order of brightness, where two equal names could stand apart. Sorting a copy
    // brings equal names together for adjacent_find and leaves the shared list untouched for the
    // other tests.
    std::vector<std::string> sorted = starNames;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());   // each name once
}

TEST_F(ObjectListsTool, EveryStarNameIsFoundAgainByTheLayersExactSearch) {
    ASSERT_NE(stars, nullptr);
    for (const std::string& name : starNames) {
        TSearchQuery query(LStr255(name.c_str()), kMatchEqual, kAllCategories, 1);
        TSelectionList found;
        stars->FindStarsByName(query, found, nullptr);
        // Exactly one hit is required: none would mean the list holds a name the layer cannot
        // find, two that the name is ambiguous. The ASSERT also stops the test before GetItem(0)
        // reads an empty list.
        ASSERT_EQ(found.GetCount(), 1) << name;
        EXPECT_LT(found.GetItem(0)->GetVisualMagnitude(nullptr), 3.0) << name;
    }
}

TEST(ObjectListsMessier, TheHundredAndTenObjectsAsTheLayerNamesThem) {
    std::string listName;
    const std::vector<std::string> names = object_lists::ImageListNames(std::string(CAELIX_MESSIER_LIST) + "/Messier.dat", listName);
    EXPECT_EQ(listName, "Messier");
    ASSERT_EQ(names.size(), 110u);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "M" + std::to_string(i + 1));
    // A file of another format and a file that does not exist both have to throw, so neither can
    // pass as an empty list.
    EXPECT_THROW(object_lists::ImageListNames(caelix_test::ProgramFolder() + "Stars.dat", listName), std::runtime_error);
    EXPECT_THROW(object_lists::ImageListNames(caelix_test::ProgramFolder() + "no such list.dat", listName),
                 std::runtime_error);
}

// A record of the element file: the name in columns 7-24, H in 42-46, a in 171-180.
std::string AsteroidRecord(const std::string& name, const std::string& h, const std::string& a) {
    // Columns count from 1 and string positions from 0, so column 7 is position 6. The name is set
    // from the left, while H and a are set from the right to end at columns 46 and 180: "3.25"
    // fills positions 42 to 45. An empty h replaces nothing and leaves the field blank, as the "No
    // Magnitude" record needs.
    std::string record(266, ' ');
    record.replace(6, name.size(), name);
    record.replace(46 - h.size(), h.size(), h);
    record.replace(180 - a.size(), a.size(), a);
    return record + "\n";
}

TEST(ObjectListsAsteroids, ThoseBrightAtAMeanOppositionInFileOrder) {
    // At opposition: Vesta 5.8, Ceres 6.8, Hygiea 9.5, Eris 17, a dimmed Flora 10.06, an
    // asteroid inside the Earth's orbit none.
    const std::string text = AsteroidRecord("Eris", "-1.21", "67.8") + AsteroidRecord("Vesta", "3.25", "2.36") +
                             AsteroidRecord("Ceres", "3.34", "2.77") + AsteroidRecord("Hygiea", "5.4", "3.14") +
                             AsteroidRecord("2013 SQ99", "5.0", "2.5") + AsteroidRecord("Flora", "7.95", "2.20") +
                             AsteroidRecord("Aten", "17.1", "0.97") + AsteroidRecord("No Magnitude", "", "2.5") + "short\n";
    // The brightness follows H + 5 log10(a(a - 1)): for Vesta 2.36 * 1.36 = 3.21, which adds 2.5
    // to 3.25 and gives 5.8. For a = 0.97 the product is negative and has no logarithm. "2013
    // SQ99" would reach 7.9 and pass the limit, so it is its designation that keeps it out. The
    // blank H and the short line are passed over without an error.
    EXPECT_EQ(object_lists::BrightAsteroids(text, 10.0), (std::vector<std::string>{"Vesta", "Ceres", "Hygiea"}));
    EXPECT_EQ(object_lists::BrightAsteroids(text, 6.0), (std::vector<std::string>{"Vesta"}));
    // The built element file: the big four among them, the far ones of bright H not.
    std::string built;
    std::ifstream in(caelix_test::ProgramFolder() + "elements/Asteroids.txt", std::ios::binary);
    built.assign(std::istreambuf_iterator<char>(in), {});
    const std::vector<std::string> names = object_lists::BrightAsteroids(built, 10.0);
    for (const char* name : {"Ceres", "Vesta", "Pallas", "Juno"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const char* name : {"Eris", "Pluto", "Makemake", "Haumea"})
        EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_LT(names.size(), 100u);
}

TEST_F(ObjectListsTool, TheBuildsFilesHoldTheseLinesWithLineEnds) {
    const std::string folder = std::string(CAELIX_OBJECT_LISTS_DIR) + "/";
    // The expected text is made anew from the catalogue, so a list file left from older data fails
    // here.
    EXPECT_EQ(ReadText(folder + "Stars List.txt"), object_lists::ObjectListText(starNames));
    std::string listName;
    EXPECT_EQ(ReadText(folder + "Messier List.txt"),
              object_lists::ObjectListText(object_lists::ImageListNames(std::string(CAELIX_MESSIER_LIST) + "/Messier.dat", listName)));
    std::ifstream in(caelix_test::ProgramFolder() + "elements/Asteroids.txt", std::ios::binary);
    const std::string elements(std::istreambuf_iterator<char>(in), {});
    // The limit of 10.0 has to agree with the one the build used for this file, or the two lists
    // differ.
    EXPECT_EQ(ReadText(folder + "Solar System List.txt"),
              object_lists::ObjectListText(object_lists::BrightAsteroids(elements, 10.0)));
    // The last line also ends in CR LF, so the text has as many line ends as names.
    EXPECT_EQ(object_lists::ObjectListText({"M1", "Vega"}), "M1\r\nVega\r\n");
}

}  // namespace
