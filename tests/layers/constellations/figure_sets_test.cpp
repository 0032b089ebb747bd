// The figure sets of a folder: ids in name order from 6013, the first file of a name wins,
// the roles by name, and the sets the build makes from the western sky culture.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

void WriteSet(const std::string& path, const std::string& name, const std::string& figures) {
    std::ofstream out(path, std::ios::binary);
    out << "<!-- Caelix value list -->\r\n<values>\r\n<!-- Written by Caelix -->\r\n"
        << "<entry key=\"GroupName\" value=\"" << name << "\">\r\n"
        << figures << "</values>\r\n";
}

// A figure with one line between two stars given by their records (direction only).
std::string Figure(int n, const std::string& name, int constellation) {
    const std::string zeros(40, '0');
    const std::string a = "rec:7fffffff00000000" + zeros, b = "rec:7ff6062108efd5bb" + zeros;
    const std::string k = std::to_string(n);
    return "<entry key=\"" + k + "_Name\" value=\"" + name + "\">\r\n<entry key=\"" + k + "_Constellation\" value=\"" +
           std::to_string(constellation) + "\">\r\n<entry key=\"" + k + "_Line1\" value=\"Line, " + a + " A, " + b +
           " B\">\r\n";
}

class FigureSetFolder : public testing::Test {
protected:
    TConstellationDI di;
};

TEST_F(FigureSetFolder, NumbersSetsInNameOrderAndKeepsTheFirstOfAName) {
    const std::string folder = caelix_test::MakeScratchFolder("figure-sets");
    WriteSet(folder + "b.txt", "Zodiac", Figure(1, "Aries", 6));
    WriteSet(folder + "a.txt", "Stick Figures", Figure(1, "Aries", 6));
    WriteSet(folder + "c.txt", "Stick Figures", Figure(1, "Taurus", 78));
    std::ofstream(folder + "d.dat") << "not a text file";
    di.LoadAsterismGroupFolder(folder);
    ASSERT_EQ(di.GetFigureSets().size(), 2u) << "the second file of a name takes no id";
    EXPECT_EQ(di.GetDefaultFigureSet(), 6013u);
    EXPECT_EQ(di.GetZodiacFigureSet(), 6014u);
    EXPECT_EQ(di.GetAlternateFigureSet(), 0u);
    EXPECT_NE(di.FindFigure(LStr255("Stick Figures"), LStr255("Aries")), nullptr);
    EXPECT_EQ(di.FindFigure(LStr255("Stick Figures"), LStr255("Taurus")), nullptr);
    LStr255 name;
    di.GetFigureSetName(6014, name);
    EXPECT_EQ(Text(name), "Zodiac");
    di.GetFigureSetName(6015, name);
    EXPECT_EQ(Text(name), "");
}

TEST_F(FigureSetFolder, AMissingFolderLoadsNothing) {
    di.LoadAsterismGroupFolder(caelix_test::MakeScratchFolder("figure-sets-none") + "absent");
    EXPECT_TRUE(di.GetFigureSets().empty());
    EXPECT_EQ(di.GetDefaultFigureSet(), 0u);
}

// The sets the build writes: stick figures of every entry (Serpens in its two parts), the
// zodiac's twelve, the alternate figures and the asterisms, every point with its record.
TEST(BuiltFigureSets, HoldTheWesternFiguresWithTheirStarRecords) {
    TConstellationDI di;
    di.LoadAsterismGroupFolder(caelix_test::ProgramFolder() + "Figures");
    ASSERT_EQ(di.GetFigureSets().size(), 4u);
    const TAsterismGroup* stick = di.GetFigureSet(di.GetDefaultFigureSet());
    const TAsterismGroup* zodiac = di.GetFigureSet(di.GetZodiacFigureSet());
    const TAsterismGroup* rey = di.GetFigureSet(di.GetAlternateFigureSet());
    const TAsterismGroup* asterisms = di.GetFigureSet(di.FindFigureSetId(LStr255("Asterisms")));
    ASSERT_TRUE(stick && zodiac && rey && asterisms);
    EXPECT_EQ(stick->GetAsterisms().size(), 89u);
    EXPECT_EQ(zodiac->GetAsterisms().size(), 12u);
    EXPECT_EQ(asterisms->GetAsterisms().size(), 63u);
    EXPECT_FALSE(stick->WasResolvedByName()) << "no star is looked up by name";
    std::set<int> entries;
    for (const auto& figure : stick->GetAsterisms()) entries.insert(figure->GetConstellationIndex());
    EXPECT_EQ(entries.size(), 89u);
    EXPECT_TRUE(entries.count(75) && entries.count(76)) << "Serpens Caput and Cauda";
    // Orion's figure lies around Orion: its label point is inside entry 59.
    const TAsterism* orion = stick->FindAsterismByConstellation(59);
    ASSERT_NE(orion, nullptr);
    EXPECT_EQ(di.FindConstellationAt(orion->GetCentre()), 59);
    for (const auto& figure : stick->GetAsterisms())
        for (const auto& line : figure->GetLines()) ASSERT_TRUE(line->IsComplete());
    // The alternate set joins its sub-figures: Draco is one figure.
    int draco = 0;
    for (const auto& figure : rey->GetAsterisms()) draco += figure->GetConstellationIndex() == 33;
    EXPECT_EQ(draco, 1);
}

}  // namespace
