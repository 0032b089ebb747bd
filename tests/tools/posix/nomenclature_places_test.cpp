// The other bodies' places files from the IAU feature table: a small fixture (comments, a
// longitude past 180°, a name outside the program's code page, lines that are no feature),
// then the table of the pinned package (counts and two well-known features).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "location/places_file.h"
#include "tools/places/nomenclature.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

// Of the ten lines, four are features to keep, one has a name that cannot be written, and two are
// malformed. The two comment lines and the blank one enter none of the counts. Latitude and
// longitude are the fifth and sixth tab-separated fields, in degrees.
const char* const kTable =
    "# Nomenclature for Solar system bodies\n"
    "# TRANSLATORS: (Moon); Tycho Brahe, Danish astronomer.\n"
    "Moon\t6163\t_(\"Tycho\",\"crater\")\tAA\t-43.295800\t348.784700\t85.2938\n"
    "Mars\t4453\t_(\"Olympus Mons\",\"mons\")\tMO\t18.652800\t226.197500\t610.13\n"
    "Mars\t1\t_(\"Eastern\",\"crater\")\tAA\t0.5\t180.0\t10\n"
    "Venus\t2\t_(\"Ōkuninushi\",\"corona\")\tCO\t10\t20\t30\n"
    "Moon\t3\t_(\"Bad Latitude\",\"crater\")\tAA\t95\t20\t30\n"
    "Moon\t4\tTycho\tAA\t1\t2\t3\n"
    "\n"
    "Moon\t6\t_(\"Mare Imbrium\",\"mare\")\tME\t32.7\t-15.6\t1146\n";

// Reads a body's file back with the program's own reader, so the tests check what the program
// would see. A body without a file gives an empty list.
std::vector<PlaceRecord> Places(const places::NomenclaturePlaces& result, const char* body) {
    auto it = result.files.find(body);
    return it == result.files.end() ? std::vector<PlaceRecord>{} : ReadPlacesText(it->second);
}

TEST(NomenclaturePlacesTest, EachBodyGetsItsFeaturesWithTypesAndWesternLongitudesNegative) {
    const places::NomenclaturePlaces result = places::ConvertNomenclature(kTable);
    EXPECT_EQ(result.features, 4u);
    EXPECT_EQ(result.unrepresentable, 1u);   // Ō is not in the code page
    EXPECT_EQ(result.malformed, 2u);         // latitude beyond 90°, a name not in _("…","…")
    // Venus's only feature was left out, so it gets no file at all, not an empty one.
    EXPECT_EQ(result.files.count("Venus"), 0u);

    const std::vector<PlaceRecord> moon = Places(result, "Moon");
    // The Moon's rows are gathered in table order although rows of Mars and Venus stand between
    // them.
    ASSERT_EQ(moon.size(), 2u);
    EXPECT_EQ(moon[0].name, "Tycho");
    // The feature's type travels in the record's country field.
    EXPECT_EQ(moon[0].country, "crater");
    EXPECT_NEAR(moon[0].latitude, -43.2958 * kDegree, 1e-9);
    // 348.7847 becomes -11.2153 degrees, compared in radians.
    EXPECT_NEAR(moon[0].longitude, (348.7847 - 360.0) * kDegree, 1e-9);
    EXPECT_EQ(moon[0].zoneSeconds, 0.0);
    EXPECT_EQ(moon[1].name, "Mare Imbrium");
    // A longitude that is already negative passes through unchanged.
    EXPECT_NEAR(moon[1].longitude, -15.6 * kDegree, 1e-9);

    const std::vector<PlaceRecord> mars = Places(result, "Mars");
    ASSERT_EQ(mars.size(), 2u);
    EXPECT_NEAR(mars[0].longitude, -133.8025 * kDegree, 1e-9);
    EXPECT_NEAR(mars[1].longitude, 180.0 * kDegree, 1e-9);   // the seam stays east
}

TEST(NomenclaturePlacesTest, TheSameTableGivesTheSameBytes) {
    EXPECT_EQ(places::ConvertNomenclature(kTable).files, places::ConvertNomenclature(kTable).files);
}

#ifdef CAELIX_NOMENCLATURE_TABLE
TEST(NomenclaturePlacesTest, ThePinnedTableGivesEveryFeatureOfItsBodies) {
    std::ifstream in(CAELIX_NOMENCLATURE_TABLE, std::ios::binary);
    ASSERT_TRUE(in) << CAELIX_NOMENCLATURE_TABLE;
    const std::string table((std::istreambuf_iterator<char>(in)), {});
    const places::NomenclaturePlaces result = places::ConvertNomenclature(table);
    // Every feature row is either written or counted as unrepresentable, so the two counts
    // together must give the total.
    EXPECT_EQ(result.features + result.unrepresentable, 15826u);
    EXPECT_LT(result.unrepresentable, 200u);
    EXPECT_EQ(result.malformed, 0u);
    // A range, since names outside the code page are missing from the file.
    EXPECT_LE(Places(result, "Moon").size(), 9049u);
    EXPECT_GT(Places(result, "Moon").size(), 9000u);
    EXPECT_GT(Places(result, "Mars").size(), 1900u);

    // Returns a copy, because the list it searches lasts only for the loop. A name that is not
    // found gives a default record.
    auto find = [&](const char* body, const char* name) {
        for (const PlaceRecord& p : Places(result, body))
            if (p.name == name) return p;
        return PlaceRecord{};
    };
    const PlaceRecord tycho = find("Moon", "Tycho");
    // The tolerance is half a unit of the second decimal: -43.2958, the fixture's value, would
    // pass at 0.0042 from -43.30.
    EXPECT_NEAR(tycho.latitude / kDegree, -43.30, 0.005);
    EXPECT_NEAR(tycho.longitude / kDegree, -11.22, 0.005);
    const PlaceRecord olympus = find("Mars", "Olympus Mons");
    EXPECT_EQ(olympus.country, "mons");
    EXPECT_NEAR(olympus.latitude / kDegree, 18.65, 0.005);
    EXPECT_NEAR(olympus.longitude / kDegree, -133.80, 0.005);
}
#endif

}  // namespace
