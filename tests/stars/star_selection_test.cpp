// A Hipparcos-Tycho star as a selection: picked in a frame, told apart from other stars, kept
// through documents, described by its rows (checked against figures of the stars themselves),
// and travelled to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "foundation/values/info_atoms.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/constellations/constellation_namer.h"
#include "location/planet_location.h"
#include "render/pixels/star_colors.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/constellation_namer.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/ht_selection.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace star_test;

using caelix_test::Text;

// The two figures describe one and the same light-year: dividing the first by the second gives
// about 1.495979e11 metres, one astronomical unit. Distances checked in metres and distances
// checked in AUs can therefore be compared.
constexpr double kMetresPerLightYear = 9460529681687062.0;
constexpr double kAUsInALightYear = 63239.73489695299;

// The built catalogue in the handler list of a situation on the Earth at J2000.0.
class StarSelection : public testing::Test {
protected:
    // The catalogue pointer is taken while the handler is still held here, since the handler then
    // moves into the list. Moving a unique_ptr changes the owner but not the object's address, so
    // di stays valid as long as the list keeps the handler.
    void SetUp() override {
        auto handler = std::make_unique<TStarLH>();
        handler->AddDI(OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
        ASSERT_EQ(handler->CountCatalogues(), 1u);
        di = static_cast<THTStarsDI*>(handler->GetCatalogue(0));
        list.AddHandler(std::move(handler), false);
        // The scene gets a bare pointer to a member of this fixture, so it has to be withdrawn in
        // TearDown before the fixture is destroyed.
        PutSceneHandlerList(&list);
        situation = std::make_unique<TSituation>();
        auto place = std::make_unique<TPlanetLocation>(3);
        place->SetLatitude(0.9, false);
        situation->SetLocation(std::move(place));
        situation->GetTime()->SetJulianDay(2451545.0, false);
    }
    // The situation goes first, while the handler list is still installed, and only then is the
    // list withdrawn.
    void TearDown() override {
        situation.reset();
        PutSceneHandlerList(nullptr);
    }
    // Builds the text "HIP n" and asks the catalogue's own identifier search for it. The answer is
    // null unless exactly one star matches, so callers check it before use. The hit is taken out
    // of the list and handed to the caller, who owns it.
    std::unique_ptr<THTSelection> Star(int32_t hip) {
        TSearchQuery query(LStr255(), kMatchContains, kAllCategories, 1);
        LStr255 text;
        text.AssignRaw("HIP ", 4);
        text.AppendLong(hip);
        query.SetText(text);
        TSelectionList found;
        di->FindStarsByIdentifier(query, found, nullptr);
        if (found.GetCount() != 1) return nullptr;
        return std::unique_ptr<THTSelection>(static_cast<THTSelection*>(found.Take(0).release()));
    }
    // Keyed by row id, so a test can ask for the text of one row with at() or whether a row exists
    // at all with count().
    std::map<int32_t, std::string> Rows(TSelection& star) { return star_test::InfoRows(star, situation.get()); }

    // Declared first, so it is built before the other members and destroyed after them. The folder
    // setting and the lookup tables are thus reset only when the list and the situation are gone.
    TStarTablesInProgramFolder tables;
    TLHList list;
    // Not owned: it points into the handler held by the list.
    THTStarsDI* di = nullptr;
    std::unique_ptr<TSituation> situation;
};

TEST_F(StarSelection, RowsOfSiriusAgreeWithTheStar) {
    std::unique_ptr<THTSelection> sirius = Star(32349);
    ASSERT_NE(sirius, nullptr);
    const std::map<int32_t, std::string> rows = Rows(*sirius);
    EXPECT_EQ(rows.at(160), "32349");
    EXPECT_EQ(rows.at(165), "None");   // a Hipparcos star carries no Tycho identifier here
    EXPECT_EQ(rows.at(150), "Alpha");
    EXPECT_EQ(rows.at(155), "9");
    EXPECT_EQ(rows.at(2740), "0.01");
    EXPECT_EQ(rows.at(2500), "Not known to vary");
    // For these three rows only their presence is checked. The distance itself is tested as a
    // number below.
    EXPECT_EQ(rows.count(1300), 1u);
    EXPECT_EQ(rows.count(1301), 1u);
    EXPECT_EQ(rows.count(400), 1u);
    // 379.21 mas: 8.60 light-years.
    EXPECT_NEAR(sirius->GetDistanceFromObserver(nullptr) / kMetresPerLightYear, 8.60, 0.01);
    // Sirius A: about 25 Suns and 1.7 solar radii (absolute magnitude 1.42).
    double luminosity, radius, absolute;
    ASSERT_TRUE(sirius->GetPhysicalValues(luminosity, radius, absolute));
    // With the parallax p in milliarcseconds the distance is 1000/p parsecs, so M = m - 5 log10(d)
    // + 5 becomes m + 5 log10(p) - 10. Here 5 log10(379.21) is about 12.89, which gives about
    // 1.45.
    EXPECT_NEAR(absolute, -1.44 + 5 * std::log10(379.21) - 10, 0.03);
    EXPECT_GT(luminosity, 15.0);
    EXPECT_LT(luminosity, 40.0);
    EXPECT_GT(radius, 1.2);
    EXPECT_LT(radius, 2.5);
    // Over 10: no decimals; between 1 and 10: one.
    EXPECT_TRUE(std::regex_match(rows.at(2750), std::regex("[0-9]+ x the Sun"))) << rows.at(2750);
    // regex_match needs the whole text to fit, so a second decimal or a missing unit fails as well
    // as a wrong number of leading digits.
    EXPECT_TRUE(std::regex_match(rows.at(2505), std::regex("[0-9]\\.[0-9] x the Sun"))) << rows.at(2505);
    LStr255 designation;
    sirius->GetDesignation(designation, nullptr);
    EXPECT_EQ(Text(designation), "HIP 32349");
}

// The luminosity and radius follow from the star's M and B-V as the rows say.
TEST_F(StarSelection, LuminosityAndRadiusFollowFromAbsoluteMagnitudeAndColour) {
    for (int32_t hip : {32349, 91262, 104214}) {
        std::unique_ptr<THTSelection> star = Star(hip);
        ASSERT_NE(star, nullptr) << hip;
        const unsigned char* r = star->GetRecord().data();
        bool present = false;
        const double bv = HTStarSecondFieldScaled(r, present);
        // The record holds the magnitude in hundredths, so -144 stands for -1.44. The parallax
        // term is the same milliarcsecond form as for Sirius above.
        const double m = StarRecordMagnitude(r) / 100.0 + 5.0 * std::log10(HTStarParallax(r)) - 10.0;
        const double t = TStarColors::ColorIndexToTemperature(bv);
        const double x = std::log10(t) - 4.0;
        // The bracket is the bolometric correction, a polynomial in log10(T) - 4. At 10000 K x is
        // 0 and only the constant -0.438 is left.
        const double mbol = m + (-8.499 * x * x * x * x + 13.421 * x * x * x - 8.131 * x * x - 3.901 * x - 0.438);
        // 4.75 is the Sun's bolometric magnitude here: a star with mbol 4.75 gets 1 Sun, and one
        // 2.5 magnitudes brighter gets 10.
        const double l = std::pow(10.0, 0.4 * (4.75 - mbol));
        // Luminosity grows as the radius squared times the temperature to the fourth power, so in
        // solar units the radius is the root of the luminosity times (5780/T) squared. At equal
        // luminosity, a star twice as hot has a quarter of the radius.
        const double rSun = std::sqrt(l) * (5780.0 / t) * (5780.0 / t);
        double luminosity, radius, absolute;
        ASSERT_TRUE(star->GetPhysicalValues(luminosity, radius, absolute));
        // Comparing ratios makes the tolerance relative, so it is equally strict for small and for
        // very luminous stars.
        EXPECT_NEAR(luminosity / l, 1.0, 1e-9) << hip;
        EXPECT_NEAR(radius / rSun, 1.0, 1e-9) << hip;
    }
}

TEST_F(StarSelection, ConstellationRowNamesTheBoundaryThatHoldsTheStar) {
    // The namer is a replaceable function in the scene services. The test first installs the
    // boundary lookup and later sets it to null, which drives both cases through the same call on
    // the star.
    TScopedField namer(SceneServices, InstallSceneServices, &TSceneServices::constellationNamer,
                       NameConstellationFromBoundaries);
    const std::pair<int32_t, const char*> stars[] = {{32349, "Canis Major"}, {91262, "Lyra"}, {104214, "Cygnus"}};
    for (const auto& [hip, name] : stars) {
        std::unique_ptr<THTSelection> star = Star(hip);
        ASSERT_NE(star, nullptr);
        LStr255 text;
        star->GetConstellationName(situation.get(), text);
        EXPECT_EQ(Text(text), name) << hip;
    }
    // Without the constellations the row is empty.
    namer.Set(nullptr);
    // A fresh string, so that no name from the loop above can be mistaken for the result.
    LStr255 text;
    Star(32349)->GetConstellationName(situation.get(), text);
    EXPECT_EQ(text.Length(), 0);
}

TEST_F(StarSelection, AStarWithoutParallaxShowsNoDistanceOrPhysicalValues) {
    std::unique_ptr<THTSelection> sirius = Star(32349);
    ASSERT_NE(sirius, nullptr);
    HTStarRecord record = sirius->GetRecord();
    // The mask keeps the top bit of the 16-bit field and clears the other fifteen, among them the
    // 0x4000 flag and the 14-bit parallax code. The change is made in a copy, and all other bytes
    // remain those of Sirius.
    StoreBigEndian16(uint16_t(LoadBigEndian16(record.bytes.data() + 16) & 0x8000), record.bytes.data() + 16);
    THTSelection star(record, sirius->GetNameText());
    const std::map<int32_t, std::string> rows = Rows(star);
    // Row 1301 disappears altogether, while the rows below stay in the list and say that they have
    // no value.
    EXPECT_EQ(rows.count(1301), 0u);
    for (int32_t id : {2750, 2710, 2505}) EXPECT_EQ(rows.at(id), "Not available") << id;
    LStr255 distance;
    star.FormatInfoField(1300, nullptr, distance);
    EXPECT_EQ(Text(distance), "Not available");
    EXPECT_EQ(star.GetDistanceFromObserver(situation.get()), kUnknownDistance);
    TCartesian point;
    EXPECT_FALSE(star.GetTravelPoint(point));
    // The location's address is compared, so even replacing it with an equal new location would
    // count as a move.
    const TLocation* before = situation->GetLocation();
    star.MoveObserverTo(situation.get());
    EXPECT_EQ(situation->GetLocation(), before);
}

// Travel puts the observer beyond the star: 1% of its distance, at least 0.3 and at most 50
// light-years.
TEST_F(StarSelection, TravelPlacesTheObserverJustBeyondTheStar) {
    std::unique_ptr<THTSelection> sirius = Star(32349);
    ASSERT_NE(sirius, nullptr);
    // One case for each branch: 1% of 20 is 0.2 and is raised to 0.3, 1% of 1000 is 10 and stands,
    // 1% of 10000 is 100 and is cut to 50.
    const std::pair<double, double> cases[] = {{20.0, 0.3}, {1000.0, 10.0}, {10000.0, 50.0}};
    for (const auto& [lightYears, beyond] : cases) {
        HTStarRecord record = sirius->GetRecord();
        // Light-years to parsecs, then to milliarcseconds, then to steps of 0.05. 20 light-years
        // are 163.08 mas and give 3262; 1000 give 65.2 and are stored as 65; 10000 give 6.5 and
        // are stored as 7.
        const int32_t code = int32_t(std::lround(1000.0 / (lightYears / 3.261633) / 0.05));
        // The code shares the field with the two top bits, so it must stay below 0x4000. The
        // largest one here is 3262.
        StoreBigEndian16(uint16_t(0xC000 | code), record.bytes.data() + 16);
        THTSelection star(record, sirius->GetNameText());
        double distance = 0.0;
        // The distance is read back from the record because rounding the code shifts it: code 65
        // means 3.25 mas, or about 1003.6 light-years instead of 1000.
        ASSERT_TRUE(HTStarDistanceLightYears(record.data(), distance));
        star.MoveObserverTo(situation.get());
        TLocation* place = situation->GetLocation();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->GetClassId(), 'StLo');
        // 1% of the star's own distance, which the parallax code rounds, between the bounds.
        const double expected = lightYears == 1000.0 ? distance * 0.01 : beyond;
        // Guards the test's own figures: for the middle case 1% of about 1003.6 is 10.04, still
        // within 0.05 of the nominal 10.
        EXPECT_NEAR(expected, beyond, 0.05);
        EXPECT_NEAR(place->GetDistance() / kAUsInALightYear - distance, expected, beyond * 1e-6) << lightYears;
        // The observer looks back at the star from just off its line from the Sun.
        TCartesian observer, toStar;
        place->GetPosition(kFrameJ2000, observer);
        star.GetPosition(toStar, nullptr);
        // toStar becomes the vector from the observer to the star. Its product with the observer's
        // own position is negative only when the star lies back towards the origin, so an observer
        // who stopped short of the star would fail here.
        TCartesian::Subtract(toStar, toStar, observer);
        EXPECT_LT(TCartesian::Dot(toStar, observer), 0.0);
    }
}

// ---- identity ----

TEST_F(StarSelection, StarsOfOneMagnitudeAndTychoNumberZeroAreDifferentObjects) {
    // Two Hipparcos stars at one magnitude (both Tycho number 0) and two catalogue-less ones.
    std::vector<TTestStar> stars = {{100, 10, 300}, {120, -5, 300}};
    TStarLH handler;
    handler.AddDI(OpenCatalogue(WriteTestFile(MakeTestCatalogue(stars), "same"), true));
    const std::vector<HTStarRecord> records = ReadAllRecords(*static_cast<THTStarsDI*>(handler.GetCatalogue(0)));
    ASSERT_EQ(records.size(), 2u);
    // Makes sure that the case is the intended one: with different star numbers, the stars could
    // be told apart without looking at anything else.
    ASSERT_EQ(StarRecordStarNumber(records[0].data()), StarRecordStarNumber(records[1].data()));
    const THTSelection a(records[0], LStr255()), b(records[1], LStr255());
    EXPECT_FALSE(a.IsSameObject(b));
    EXPECT_TRUE(a.IsSameObject(*a.Clone()));
    std::unique_ptr<THTSelection> sirius = Star(32349), vega = Star(91262);
    EXPECT_FALSE(sirius->IsSameObject(*vega));
    // The second Sirius comes from a new search and is a separate object, so identity has to rest
    // on what the selections hold and not on their addresses.
    EXPECT_TRUE(sirius->IsSameObject(*Star(32349)));
}

// ---- documents ----

TEST_F(StarSelection, StreamRoundTripKeepsRecordAndNameEntryByteForByte) {
    std::unique_ptr<THTSelection> sirius = Star(32349);
    ASSERT_NE(sirius, nullptr);
    ASSERT_GT(sirius->GetNameText().Length(), 8);   // tabs and the binary tail
    LHandleStream stream;
    sirius->WriteToStream(stream);
    // The base's part, then the 28 record bytes and the entry as a length-prefixed text.
    const int32_t ownPart = 28 + 1 + sirius->GetNameText().Length();
    ASSERT_GT(stream.Size(), ownPart);
    std::vector<unsigned char> tail(size_t(ownPart), 0);
    // Mode 1 counts from the start of the stream, so this lands exactly on the star's own part at
    // the end.
    stream.Seek(stream.Size() - ownPart, 1);
    stream.ReadOrThrow(tail.data(), ownPart);
    EXPECT_EQ(0, std::memcmp(tail.data(), sirius->GetRecord().data(), 28));
    EXPECT_EQ(tail[28], sirius->GetNameText().Length());
    EXPECT_EQ(0, std::memcmp(&tail[29], sirius->GetNameText().TextPtr(), tail[28]));
    stream.Seek(0, 1);
    // The class id comes first and has to be consumed here, since CreateSelectionFromStream gets
    // it as an argument and goes on from the current position.
    EXPECT_EQ(stream.ReadULong(), kHTSelectionClassId);
    std::unique_ptr<TSelection> back = CreateSelectionFromStream(kHTSelectionClassId, stream);
    auto* star = dynamic_cast<THTSelection*>(back.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(0, std::memcmp(star->GetRecord().data(), sirius->GetRecord().data(), kHTStarRecordSize));
    EXPECT_EQ(Text(star->GetNameText()), Text(sirius->GetNameText()));
    EXPECT_EQ(star->GetLayerKind(), kStarLayerKind);
    EXPECT_TRUE(star->IsSameObject(*sirius));
}

TEST_F(StarSelection, ValueListRoundTripKeepsRecordAndNameEntry) {
    for (int32_t hip : {32349, 104214}) {
        std::unique_ptr<THTSelection> star = Star(hip);
        ASSERT_NE(star, nullptr);
        TValueList values(nullptr);
        star->WriteToValueList(values, 3);
        // The key must be the one used for writing. The object's class is not passed in, so it has
        // to be found from the list itself.
        std::unique_ptr<TSelection> back = ReadRegisteredObjectFromValueList(values, 3);
        auto* read = dynamic_cast<THTSelection*>(back.get());
        ASSERT_NE(read, nullptr) << hip;
        for (int k = 0; k < 28; ++k)
            EXPECT_EQ(read->GetRecord().bytes[k], star->GetRecord().bytes[k]) << hip << " byte " << k;
        EXPECT_EQ(Text(read->GetNameText()), Text(star->GetNameText())) << hip;
        EXPECT_EQ(read->GetLayerKind(), kStarLayerKind);
    }
}

TEST(StarLevel, MagnitudesTruncateIntoSixteenBits) {
    // 6.499 becomes 649 and not 650, because the hundredths are cut off and not rounded. Values
    // outside the 16-bit range stop at its ends instead of wrapping round.
    const std::pair<double, int16_t> cases[] = {{6.499, 649}, {-1.44, -144}, {1e9, 32767}, {-1e9, -32768}};
    for (const auto& [magnitude, expected] : cases) {
        int16_t level = 0;
        ASSERT_TRUE(StarLevelOfMagnitude(magnitude, level));
        EXPECT_EQ(level, expected) << magnitude;
    }
    // NaN has no level: the call reports failure and leaves the caller's value as it was, which
    // the 5 makes visible.
    int16_t level = 5;
    EXPECT_FALSE(StarLevelOfMagnitude(std::nan(""), level));
    EXPECT_EQ(level, 5);
}

// ---- picks ----

class StarPick : public testing::Test {
protected:
    void SetUp() override {
        // A faint star, a brighter one half a pixel from it, a third well apart.
        stars = {{100, 10, 400}, {100.02, 10, 150}, {101, 11, 500}, {280, -40, 100}};
        // The third star lies about 37 pixels from the first, and the fourth is on the far side of
        // the sky, outside the view.
        handler.AddDI(OpenCatalogue(WriteTestFile(MakeTestCatalogue(stars), "pick"), true));
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
    }
    TStarFrame Frame() {
        TStarFrame frame;
        frame.projection = &projection;
        frame.view = projection.View();
        // Levels are hundredths of a magnitude, so 650 admits all four test stars, the faintest of
        // which is at 500.
        frame.levelLimit = 650;
        frame.sizeReference = 650;
        return frame;
    }
    // The frame number 4 makes no difference to the test projection, which ignores it and takes
    // the vector as it is.
    FPoint At(double ra, double dec) {
        FPoint p;
        projection.ProjectFromFrame(4, Direction(ra, dec), p);
        return p;
    }
    // atan2 answers between -180 and 180 degrees. That suits the stars near 100, but the one at
    // 280 would read as -80.
    static double Ra(const TSelection& s) {
        TCartesian v;
        s.GetDirection(nullptr, v, 0.0);
        return std::atan2(v.y, v.x) * 57.29577951308232;
    }

    std::vector<TTestStar> stars;
    TStarLH handler;
    // The layer keeps a pointer to the handler. Being declared later, it is destroyed first.
    std::unique_ptr<TStarLayer> layer;
    TTestProjection projection{100, 10, 30, 800, 600};
};

TEST_F(StarPick, TheNearestStarWinsUnlessABrighterOneLiesWithinTwoPixels) {
    const FPoint faint = At(100, 10);
    // The point lies exactly on the faint star, at distance 0, and still the star of level 150
    // about half a pixel away has to win.
    std::unique_ptr<TSelection> picked = layer->PickFrame(Frame(), faint.h, faint.v, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    EXPECT_NEAR(Ra(*picked), 100.02, 1e-4);   // brighter and within two pixels
    const FPoint apart = At(101, 11);
    // One pixel to the side of the third star. The brighter pair is some 37 pixels off, far beyond
    // the two-pixel rule, so the nearest star wins here.
    picked = layer->PickFrame(Frame(), apart.h + 1.0f, apart.v, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    EXPECT_NEAR(Ra(*picked), 101, 1e-4);
    // The pick distance is an angle, so one pixel of offset must come out as about one pixel's
    // angle. The 5% leaves room for the scale changing away from the centre.
    EXPECT_NEAR(picked->GetPickDistance(), projection.GetPixelAngle(), projection.GetPixelAngle() * 0.05);
    EXPECT_EQ(picked->GetLayerKind(), kStarLayerKind);
    EXPECT_EQ(picked->GetClassId(), kHTSelectionClassId);
}

TEST_F(StarPick, CollectingTakesEveryStarNearerThanTheRadius) {
    const FPoint faint = At(100, 10);
    TSelectionList list;
    // Three pixels take in the star at the point itself and its neighbour half a pixel away, but
    // not the third.
    layer->PickFrame(Frame(), faint.h, faint.v, &list, projection.GetPixelAngle() * 3.0);
    EXPECT_EQ(list.GetCount(), 2);
    TSelectionList none;
    // A star must be strictly nearer than the radius, so with radius 0 even the star exactly under
    // the point is left out.
    layer->PickFrame(Frame(), faint.h, faint.v, &none, 0.0);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(StarPick, AHiddenLayerOrAStarFainterThanTheLimitIsNotPicked) {
    TStarFrame frame = Frame();
    frame.levelLimit = 300;
    const FPoint apart = At(101, 11);
    std::unique_ptr<TSelection> picked = layer->PickFrame(frame, apart.h, apart.v, nullptr, 0.0);
    // Either result is allowed: the star of level 150 is still within the limit and may be picked
    // instead. Only the star at 101 must not come back.
    if (picked) {
        EXPECT_GT(std::fabs(Ra(*picked) - 101), 0.01);
    }
    // The full limit of 650 is used again, so the null result comes from the disabled layer and
    // not from the brightness.
    layer->Options().SetEnabled(false);
    EXPECT_EQ(layer->PickFrame(Frame(), apart.h, apart.v, nullptr, 0.0), nullptr);
}

}  // namespace
