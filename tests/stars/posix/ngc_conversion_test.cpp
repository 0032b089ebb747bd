// The converter on real data: the 13,960 NGC and IC objects of kstars-data, written as a
// custom catalogue source at set-up, become a catalogue on the 40 x 35 grid in which every
// object is found once, in the cell that holds its place, brightest first, and M 31 has its
// place, sizes and angle.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include "foundation/io/file_stream.h"
#include "stars/converters/custom_converter.h"
#include "support/test_environment.h"
#include "tests/stars/custom_catalogue_support.h"

namespace {

using namespace custom_test;

// The magnitude stays text so that an empty field can be told from a magnitude of 0; the places
// are in degrees.
struct SourcePlace {
    double ra, dec;
    std::string magnitude;
};

// Field 0 is the identifier and key, field 2 the magnitude, fields 4 and 5 right ascension and
// declination. A repeated identifier would overwrite the earlier entry, so the map's size counts
// distinct objects, not lines.
std::map<uint32_t, SourcePlace> ReadSourcePlaces(const std::string& path) {
    std::map<uint32_t, SourcePlace> places;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t')) fields.push_back(field);
        // Fields up to index 5 are read below, and a shorter line has no declination to compare
        // with.
        if (fields.size() < 6) continue;
        places[uint32_t(std::stoul(fields[0]))] = {std::stod(fields[4]), std::stod(fields[5]), fields[2]};
    }
    return places;
}

TEST(NGCConversion, EveryObjectIsFoundOnceInTheCellOfItsPlace) {
    const std::string sourcePath = CAELIX_NGC_SOURCE;
    const std::map<uint32_t, SourcePlace> places = ReadSourcePlaces(sourcePath);
    // A source that cannot be opened gives an empty map and stops the test here, before the
    // comparisons could pass with nothing to compare.
    ASSERT_EQ(places.size(), 13960u);
    SetConverterMessageProc([](const LString&, const LString&) { ADD_FAILURE() << "an alert"; });
    const std::string target = caelix_test::MakeScratchFolder("ngc") + "NGC and IC.dat";
    FSSpec sourceSpec, targetSpec;
    ASSERT_EQ(PathToFileSpec(sourcePath.c_str(), sourceSpec), noErr);
    const OSErr named = PathToFileSpec(target.c_str(), targetSpec);   // -43: not there yet
    ASSERT_TRUE(named == noErr || named == fnfErr);
    {
        // The inner block ends the converter, then the stream it reads from, before the target
        // file is read back.
        LFileStream source(sourceSpec);
        source.OpenData(1);
        TCustomConverter converter(source);
        ASSERT_TRUE(converter.HasInput());
        EXPECT_TRUE(converter.Convert(&targetSpec));
    }
    SetConverterMessageProc(nullptr);

    const BuiltCatalogue built = ReadBuiltCatalogue(target);
    ASSERT_NE(built.header, nullptr);
    EXPECT_EQ(built.header->fileKind, kCustomCatalogueKind);
    EXPECT_EQ(built.header->columns, 40);
    EXPECT_EQ(built.header->rows, 35);
    // Equal totals here, a known identifier for each found object and as many distinct identifiers
    // at the end together prove that no object is lost or doubled.
    ASSERT_EQ(built.objects.size(), places.size());
    std::map<uint32_t, int> seen;
    std::map<std::pair<int, int>, int16_t> lastLevel;
    const FoundObject* m31 = nullptr;
    for (const FoundObject& found : built.objects) {
        const uint32_t id = found.object.identifier;
        ++seen[id];
        const auto place = places.find(id);
        ASSERT_NE(place, places.end()) << id;
        double ra, dec;
        ObjectPlace(found.object, ra, dec);
        EXPECT_NEAR(dec, place->second.dec, 1e-6) << id;
        // The remainder folds the difference into -180 to 180, so 359.999999 against 0.000001
        // differs by 0.000002 and not by almost 360. Within a degree of the poles right ascension
        // is too sensitive to compare.
        if (std::fabs(dec) < 89.0) EXPECT_NEAR(std::remainder(ra - place->second.ra, 360.0), 0.0, 1e-5) << id;
        // Rows count down from the north pole, each 180 / 35 = 5.143 degrees high. M 31 at 41.269
        // gives 48.731 / 5.143 = 9.47, row 9. Declination -90 would give 35, hence the limit of
        // 34.
        const int row = std::min(34, int((90.0 - place->second.dec) / (180.0 / 35)));
        EXPECT_EQ(found.row, row) << id;
        // A column is 360 / 40 = 9 degrees wide, so 10.685 falls in column 1. The two polar rows
        // are left out of this check.
        if (row != 0 && row != 34) EXPECT_EQ(found.column, int(place->second.ra / 9.0)) << id;
        // Brightest first in every cell; the cell's level is its first object's.
        const auto cell = std::make_pair(found.row, found.column);
        if (found.indexInCell == 0) {
            EXPECT_EQ(found.cellLevel, LevelOfCode(CodeOfLevel(found.object.level))) << id;
        } else {
            // A larger level is a fainter object, and equal levels may follow each other. The
            // check relies on the objects of a cell being listed in their stored order.
            EXPECT_GE(found.object.level, lastLevel[cell]) << id;
        }
        lastLevel[cell] = found.object.level;
        if (place->second.magnitude.empty()) EXPECT_EQ(found.object.level, kNoObjectLevel) << id;
        // The name, then the emptied size and angle columns.
        if (found.text == "M 31\t\t\t") m31 = &found;
    }
    EXPECT_EQ(seen.size(), places.size());
    ASSERT_NE(m31, nullptr);
    double ra, dec;
    ObjectPlace(m31->object, ra, dec);
    EXPECT_NEAR(ra, 10.685, 0.001);
    EXPECT_NEAR(dec, 41.269, 0.001);
    // One arcminute in radians, as 180 degrees hold 10,800 of them; the stored sizes are radians.
    constexpr double kArcMinute = std::numbers::pi / 10800.0;
    EXPECT_NEAR(m31->object.firstSize / kArcMinute, 177.8, 0.05);
    EXPECT_NEAR(m31->object.secondSize / kArcMinute, 69.7, 0.05);
    EXPECT_NEAR(m31->object.angle * 180.0 / std::numbers::pi, 35.0, 1e-4);
    EXPECT_NEAR(m31->object.level, 436, 1);   // 4.36, truncated to hundredths
}

}  // namespace
