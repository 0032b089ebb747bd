// Constellation selections over the built figure sets: their stream and value-list forms at
// the versions that changed them, their lookup keys and zoom, the constellation under a
// point, and the layer's search by category.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Shares the figure sets across the suite and looks after one more global, the document file
// version. Selections take the version from there, because their WriteToStream has no version
// argument. A test may change it, so it is saved before each one and restored after.
class ConstellationSelections : public testing::Test {
protected:
    static void SetUpTestSuite() {
        auto di = std::make_unique<TConstellationDI>();
        di->LoadAsterismGroupFolder(caelix_test::ProgramFolder() + "Figures");
        SetConstellationDI(std::move(di));
        // Lets CreateSelectionFromStream build this class from its id, which RoundTrip depends on.
        TConstellationSelection::Register();
    }
    static void TearDownTestSuite() { SetConstellationDI(nullptr); }
    void SetUp() override { savedVersion = GetDocumentFileVersion(); }
    void TearDown() override { SetDocumentFileVersion(savedVersion); }

    // Writes and reads back at one version. The selection writes its class id first, so the id is
    // taken off before the factory reads the rest.
    std::unique_ptr<TSelection> RoundTrip(const TSelection& selection, int32_t version) {
        SetDocumentFileVersion(version);
        TFastHandleStream stream(256);
        selection.WriteToStream(stream);
        stream.Seek(0, kStreamFromStart);
        const uint32_t id = stream.ReadULong();
        return CreateSelectionFromStream(id, stream);
    }
    int32_t savedVersion = 33;
    TConstellationLH handler;
    // The layer is given the handler's address, so the handler is declared first. The DI is
    // fetched anew for each fixture object, after SetUpTestSuite has set it.
    TConstellationLayer layer{nullptr, &handler, GetConstellationDI()};
};

TEST_F(ConstellationSelections, StreamsKeepTheNamesFrom27AndFindThemByIndexBefore) {
    // Orion of the alternate set: version 27 keeps that figure, 26 only the index.
    const TAsterismGroup* rey = GetConstellationDI()->GetFigureSet(GetConstellationDI()->GetAlternateFigureSet());
    const TAsterism* reyOrion = rey->FindAsterismByConstellation(59);
    ASSERT_NE(reyOrion, nullptr);
    TConstellationSelection orion(59, rey->GetName(), LStr255("Orion"));
    // Makes sure the selection holds the alternate set's figure before the versions are compared;
    // otherwise the version 26 difference would prove nothing.
    ASSERT_EQ(orion.GetFigure(), reyOrion);
    auto v27 = RoundTrip(orion, 27);
    ASSERT_NE(v27, nullptr);
    EXPECT_TRUE(v27->IsSameObject(orion));
    auto v26 = RoundTrip(orion, 26);
    auto* read = dynamic_cast<TConstellationSelection*>(v26.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetIndex(), 59);
    EXPECT_EQ(Text(read->GetSetName()), "Stick Figures") << "found again through the index";
    EXPECT_NE(read->GetFigure(), nullptr);
    EXPECT_FALSE(read->IsSameObject(orion)) << "the same entry with another figure";
}

TEST_F(ConstellationSelections, ValueListsKeepTheNamesAndRefuseAnIndexBeyondTheEntries) {
    auto orion = layer.MakeConstellationSelection(59);
    TValueList list(nullptr);
    orion->WriteToValueList(list, 1);
    TConstellationSelection read(list, 1);
    EXPECT_TRUE(read.IsSameObject(*orion));
    LStr255 name;
    read.GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Orion");

    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, 3, key, 2);
    // 300 - 256 = 44, so cutting the number to eight bits would name entry 44. The reader must
    // test the range first and fall back to 100, the index that figures outside the entries, such
    // as Coathanger, also carry.
    list.SetLong(key, 300, false);
    TConstellationSelection beyond(list, 2);
    EXPECT_EQ(beyond.GetIndex(), 100) << "300 is no entry, not entry 44";
    EXPECT_EQ(beyond.GetFigure(), nullptr);
}

TEST_F(ConstellationSelections, LookupKeysZoomAndRows) {
    // Under index 100 the key comes from the name, and an empty name gives 0. For entry 59 the low
    // byte of the key, 3B, is the index itself.
    EXPECT_EQ(TConstellationSelection::LookupKeyOf(100, LStr255("AB")), 394u);
    EXPECT_EQ(TConstellationSelection::LookupKeyOf(100, LStr255()), 0u);
    EXPECT_EQ(TConstellationSelection::LookupKeyOf(59, LStr255("Orion")), 0x4353003Bu);
    auto orion = layer.MakeConstellationSelection(59);
    ASSERT_NE(orion->GetFigure(), nullptr);
    // Neither a width of 301 nor a missing figure leads to a new scale: the 123.0 passed in comes
    // back.
    EXPECT_EQ(TConstellationSelection::ZoomScaleFor(301, orion->GetFigure(), 123.0), 123.0);
    EXPECT_EQ(TConstellationSelection::ZoomScaleFor(300, nullptr, 123.0), 123.0);
    // A small figure zooms to the 10-degree floor: the width over that angle, not a height.
    TConstellationSelection small(100, LStr255("Asterisms"), LStr255("Coathanger"));
    ASSERT_NE(small.GetFigure(), nullptr);
    // The floor holds for a radius under 0.1745 / 2.8, about 0.062 radians, so the value is
    // checked only then: 300 / 0.1745 is about 1719 pixels per radian.
    if (2.8 * small.GetFigure()->GetRadius() < 0.17453292519943295) {
        EXPECT_DOUBLE_EQ(TConstellationSelection::ZoomScaleFor(300, small.GetFigure(), 1.0), 300 / 0.17453292519943295);
    }
    std::vector<std::unique_ptr<TInfoAtom>> rows;
    // Both names are left empty, so the genitive has to come from the index alone.
    TConstellationSelection caput(75, LStr255(), LStr255()), cauda(76, LStr255(), LStr255());
    LStr255 a, b;
    std::vector<std::unique_ptr<TInfoAtom>> r1, r2;
    caput.AddInfoAtom(130, nullptr, r1);
    cauda.AddInfoAtom(130, nullptr, r2);
    ASSERT_EQ(r1.size(), 1u);
    ASSERT_EQ(r2.size(), 1u);
    r1[0]->GetValueText(a, nullptr);
    r2[0]->GetValueText(b, nullptr);
    EXPECT_EQ(Text(a), Text(b)) << "the two parts of Serpens share their genitive";
    EXPECT_EQ(Text(a), "Serpentis");
}

TEST_F(ConstellationSelections, SearchesByCategoryAndStopsAtTheLimitForAll) {
    struct Case {
        const char* text;
        int32_t category;
        int count;
        uint8_t firstIndex;
    };
    // Category 1001 finds Orion as a constellation, 1002 finds an asterism under index 100, and
    // 1003 finds the Big Dipper, which carries index 83. Category 999 matches nothing.
    const Case cases[] = {
        {"ORION", 1001, 1, 59}, {"ORION", 1002, 0, 0}, {"SUMMER TRIANGLE", 1002, 1, 100},
        {"SUMMER TRIANGLE", 1001, 0, 0}, {"BIG DIPPER", 1003, 1, 83}, {"ORION", 999, 0, 0},
    };
    for (const Case& c : cases) {
        TSearchQuery query(LStr255(c.text), kMatchEqual, c.category, 50);
        TSelectionList results;
        layer.SearchByName(query, results);
        ASSERT_EQ(results.GetCount(), c.count) << c.text << " in " << c.category;
        if (c.count > 0) {
            EXPECT_EQ(static_cast<TConstellationSelection*>(results.GetItem(0))->GetIndex(), c.firstIndex) << c.text;
        }
    }
    // More than three constellation names contain a C, so a count of 3 comes from the limit.
    TSearchQuery all(LStr255("C"), kMatchContains, 1000, 3);
    TSelectionList results;
    layer.SearchByName(all, results);
    EXPECT_EQ(results.GetCount(), 3);
}

}  // namespace
