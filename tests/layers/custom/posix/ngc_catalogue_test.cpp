// The shipped NGC/IC catalogue against its source: every object of each type is in the file,
// the layer kind is the fixed one, and M 31 (NGC 224) has its place, axes, angle and magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include "layers/custom/custom_di.h"
#include "layers/custom/custom_selection.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "support/test_environment.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "tests/stars/custom_catalogue_support.h"

namespace {

// Counts the source lines per type, the type being the fourth tab-separated field. Blank lines and
// lines starting with # are not objects and are skipped.
std::map<int, int> SourceCountsByType(const std::string& path) {
    std::map<int, int> counts;
    // A source that cannot be opened gives an empty map, which then fails the comparison with the
    // built file instead of passing unnoticed.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream split(line);
        std::string field;
        // The empty body is intended: each pass overwrites the field, so after four passes it
        // holds the fourth one.
        for (int i = 0; i < 4 && std::getline(split, field, '\t'); ++i) {
        }
        // std::stoi throws on text that does not start with a number, so a malformed line stops
        // the test rather than being counted under type 0.
        ++counts[std::stoi(field)];
    }
    return counts;
}

TEST(NGCCatalogue, HoldsEveryObjectByTypeWithItsFixedKind) {
    const std::string file = caelix_test::ProgramFolder() + "NGC and IC Objects.dat";
    const custom_test::BuiltCatalogue built = custom_test::ReadBuiltCatalogue(file);
    ASSERT_NE(built.header, nullptr) << file;
    EXPECT_EQ(built.header->kindId, 8224);
    EXPECT_EQ(built.header->availability, 1);
    EXPECT_GT(built.header->layerOrder, 1000);
    std::map<int, int> counts;
    for (const custom_test::FoundObject& found : built.objects) ++counts[found.object.group];
    const std::map<int, int> source = SourceCountsByType(CAELIX_NGC_CATALOGUE_SOURCE);
    // Comparing whole maps catches a type missing on either side as well as a differing count.
    EXPECT_EQ(counts, source);
    int total = 0;
    for (const auto& [type, count] : counts) total += count;
    // The fixed total notices objects lost from the source and the built file alike, which the
    // comparison above cannot see. It has to be updated when the source gains or loses objects.
    EXPECT_EQ(total, 13960);
}

// Reaches the object by two routes, its name and its designation, then checks the stored record
// behind the second.
TEST(NGCCatalogue, M31IsFoundByNameAndDesignationWithItsShape) {
    custom_layer_test::CatalogueList catalogues;
    TCustomLH* handler = catalogues.Load(caelix_test::ProgramFolder() + "NGC and IC Objects.dat", false);
    ASSERT_NE(handler, nullptr);
    TSearchQuery byName{LStr255("M 31"), kMatchEqual, kAllCategories, 40};
    TSelectionList named;
    handler->GetDataInterface()->SearchByName(byName, named, nullptr);
    ASSERT_EQ(named.GetCount(), 1);
    LStr255 designation;
    named.GetItem(0)->GetDesignation(designation, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(designation.TextPtr()), designation.Length()), "NGC 224");
    TSearchQuery byNumber{LStr255("NGC 224"), kMatchEqual, kAllCategories, 40};
    TSelectionList numbered;
    handler->GetDataInterface()->SearchByIdentifier(byNumber, numbered, nullptr);
    // Stays null if no result has exactly this designation or if the match is not a custom
    // selection; the assertion after the loop stops the test before it is used.
    const TCustomSelection* m31 = nullptr;
    // The identifier search may return more than one item, so the exact designation picks the
    // right one instead of its position.
    for (int32_t i = 0; i < numbered.GetCount(); ++i) {
        LStr255 name;
        numbered.GetItem(i)->GetDesignation(name, nullptr);
        if (std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()) == "NGC 224")
            m31 = dynamic_cast<const TCustomSelection*>(numbered.GetItem(i));
    }
    ASSERT_NE(m31, nullptr);
    CustomObjectRecord record;
    m31->GetObjectRecord(record);
    const TCartesian d = record.GetDirection();
    // atan2 answers between -180 and 180 degrees. This right ascension lies well inside the
    // positive half, so no wrap to 0 to 360 is needed.
    EXPECT_NEAR(std::atan2(d.y, d.x) * 180 / std::numbers::pi, 10.6848, 0.0005);
    EXPECT_NEAR(std::asin(d.z) * 180 / std::numbers::pi, 41.2691, 0.0005);
    constexpr double kArcMinute = std::numbers::pi / 10800;
    // The axes are stored in radians and divided back to arc minutes; the position angle two lines
    // below is converted to degrees.
    EXPECT_NEAR(record.FirstShape() / kArcMinute, 177.83, 0.01);
    EXPECT_NEAR(record.SecondShape() / kArcMinute, 69.66, 0.01);
    EXPECT_NEAR(record.ThirdShape() * 180 / std::numbers::pi, 35.0, 1e-4);
    EXPECT_NEAR(record.GetMagnitudeField(), 436, 1);   // 4.36, in hundredths as the converter keeps them
    EXPECT_EQ(record.GetType(), 5);
    LStr255 text;
    EXPECT_TRUE(m31->GetTextName(text));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "Andromeda Galaxy");
}

}  // namespace
