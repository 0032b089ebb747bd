// A body's information rows: which bodies get which rows, the texts of periods, rotations
// and masses, and the live values of Mars and Jupiter against an independent ephemeris.
#include "solarsystem/selection/planet_selection.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/text/number_text.h"
#include "foundation/values/info_atoms.h"
#include "foundation/time/clock_owner.h"
#include "scene/selection/constellation_namer.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

using namespace planet_selection_test;
using caelix_test::Bytes;

namespace {

std::string PeriodText(double years) {
    LStr255 text;
    FormatOrbitalPeriodRow(years, text);
    return Bytes(text);
}

std::string RotationText(double hours) {
    LStr255 text;
    FormatRotationRow(hours, text);
    return Bytes(text);
}

TEST(PlanetRowTexts, PeriodsAndRotationsChooseTheirUnit) {
    const struct {
        double years;
        const char* text;
    } periods[] = {{2.0, "730.50 days"}, {2.01, "2.01 years"}, {1.0, "365.25 days"},
                   {-999.0, "Not periodic"}, {0.0, "Not periodic"}, {76.0, "76.00 years"}};
    for (const auto& p : periods) EXPECT_EQ(PeriodText(p.years), p.text) << p.years;
    const struct {
        double hours;
        const char* text;
    } rotations[] = {{48.0, "48.0000 hours"}, {48.1, "2.0042 days"}, {24.6229, "24.6229 hours"}, {-10.5, "-10.5000 hours"}};
    for (const auto& r : rotations) EXPECT_EQ(RotationText(r.hours), r.text) << r.hours;
}

TEST(PlanetRowTexts, TheSunJupiterAndTheMoonHaveTheirOwnMassUnits) {
    EXPECT_EQ(MassUnitForBody(1), kMassJupiterMasses);
    EXPECT_EQ(MassUnitForBody(9), kMassEarthMasses);
    EXPECT_EQ(MassUnitForBody(5), kMassKilograms);
    EXPECT_EQ(MassUnitForBody(6), kMassAutomatic);
}

// A scene of a situation, as the information panel hands the rows.
class SituationView : public TClockScene {
public:
    explicit SituationView(TSituation* situation) : mSituation(situation) {}
    TClockOwner* GetClockOwner() override { return mSituation; }
    bool IsFullRedrawPending() const override { return false; }

private:
    TSituation* mSituation;
};

bool NameEverythingAries(const TCartesian&, LString& name) {
    name.AssignRaw("Aries", 5);
    return true;
}

class PlanetRows : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        situation = std::make_unique<TSituation>();
        situation->GetTime()->SetJulianDayTT(2460310.5, false);
        situation->GetTime()->SetRunning(kStopped);
        namer.emplace(SceneServices, InstallSceneServices, &TSceneServices::constellationNamer, nullptr);
    }
    void TearDown() override {
        namer.reset();
        situation.reset();
        SolarSystemProgram::TearDown();
    }
    std::vector<int32_t> RowIds(TPlanetSelection& body) {
        rows.clear();
        body.BuildInfoAtoms(situation.get(), rows);
        std::vector<int32_t> ids;
        for (const auto& row : rows) ids.push_back(row->GetId());
        return ids;
    }
    std::string Value(int32_t id) {
        for (const auto& row : rows)
            if (row->GetId() == id) {
                SituationView view(situation.get());
                LStr255 text;
                row->GetValueText(text, &view);
                return Bytes(text);
            }
        return "(no row)";
    }
    static bool Has(const std::vector<int32_t>& ids, int32_t id) { return std::count(ids.begin(), ids.end(), id) != 0; }

    std::unique_ptr<TSituation> situation;
    std::optional<TScopedField<TSceneServices, TConstellationNamer>> namer;
    std::vector<std::unique_ptr<TInfoAtom>> rows;
};

TEST_F(PlanetRows, EachBodyGetsTheRowsThatApplyToIt) {
    TPlanetSelection sun(kSun), moon(kMoon), mars(kMars);
    const std::vector<int32_t> sunRows = RowIds(sun), moonRows = RowIds(moon), marsRows = RowIds(mars);
    for (int32_t id : {1301, 2911, 2980}) EXPECT_FALSE(Has(sunRows, id)) << id;
    for (int32_t id : {1300, 2505, 2930, 2960, 7100}) EXPECT_TRUE(Has(sunRows, id)) << id;
    EXPECT_TRUE(Has(moonRows, 105));
    EXPECT_FALSE(Has(moonRows, 2980));
    for (int32_t id : {1301, 2911, 2980, 2900, 2920, 2930, 2940, 2505, 2960, 2970, 7100, 7110, 7120})
        EXPECT_TRUE(Has(marsRows, id)) << id;
    EXPECT_FALSE(Has(marsRows, 105));
    // The surface rows are answered only when asked for; the constellation only when the
    // constellations are known.
    for (int32_t id : {110, 115, 120, 400}) EXPECT_FALSE(Has(marsRows, id)) << id;
    namer->Set(NameEverythingAries);
    EXPECT_TRUE(Has(RowIds(mars), 400));
    EXPECT_EQ(Value(400), "Aries");
}

// The Moon's brightest magnitude, the full Moon's at its mean distance, is titled as what it is.
TEST_F(PlanetRows, TheBrightestMagnitudeRowIsTitledSo) {
    TPlanetSelection moon(kMoon);
    RowIds(moon);
    for (const auto& row : rows)
        if (row->GetId() == 2940) {
            LStr255 title;
            row->GetTitle(title);
            EXPECT_EQ(Bytes(title), "Brightest magnitude");
        }
    EXPECT_NEAR(std::atof(Value(2940).c_str()), -12.74, 0.05) << Value(2940);
}

TEST_F(PlanetRows, FixedRowsShowTheBodysData) {
    TPlanetSelection mars(kMars), jupiter(kJupiter);
    RowIds(mars);
    // Mars's year and day, in the units the rows choose.
    EXPECT_NEAR(std::atof(Value(2980).c_str()), 686.98, 0.5) << Value(2980);
    EXPECT_NE(Value(2980).find("days"), std::string::npos);
    EXPECT_NEAR(std::atof(Value(2960).c_str()), 24.6229, 0.001) << Value(2960);
    EXPECT_NE(Value(2960).find("hours"), std::string::npos);
    RowIds(jupiter);
    EXPECT_NEAR(std::atof(Value(2980).c_str()), 11.86, 0.02) << Value(2980);
    EXPECT_NE(Value(2980).find("years"), std::string::npos);
    // Jupiter's mass in Earth masses, whatever its size.
    EXPECT_NEAR(std::atof(Value(2930).c_str()), 317.8, 1.0) << Value(2930);
}

// A comet of the element files shows its own values: no radius, flattening, mass or
// rotation, which it has none of (the rows showed a new body's defaults). A comet the user
// made keeps them. Its brightest magnitude is a magnitude, not its slope.
TEST_F(PlanetRows, ACometOfTheElementFilesShowsOnlyItsOwnValues) {
    TStaticPlanet* listed = AddBody(7001, kSun, 2, "1P/Listed", 17.8);
    listed->mFromTextFile = true;
    listed->mBrightestMagnitude = 550;
    listed->mMagnitudeSlope = 12.5;
    AddBody(7002, kSun, 2, "Made", 3.0);
    TPlanetSelection comet(7001), own(7002);
    const std::vector<int32_t> ids = RowIds(comet);
    for (int32_t id : {2505, 2920, 2930, 2960, 2970}) EXPECT_FALSE(Has(ids, id)) << id;
    for (int32_t id : {2940, 2980}) EXPECT_TRUE(Has(ids, id)) << id;
    // H 0 at q = 17.8 AU, opposition: 5 log 16.8 + 12.5 log 17.8.
    EXPECT_NEAR(std::atof(Value(2940).c_str()), 5.0 * std::log10(16.8) + 12.5 * std::log10(17.8), 0.011) << Value(2940);
    const std::vector<int32_t> madeIds = RowIds(own);
    for (int32_t id : {2505, 2930, 2960}) EXPECT_TRUE(Has(madeIds, id)) << id;
}

// A satellite of the element files has no mass, shape or turn of its own, and its stored
// brightest magnitude is only its absolute magnitude again (26.50 beside a magnitude of 9).
// One the user made keeps its rows; the size a listed one is drawn at stays shown.
TEST_F(PlanetRows, ASatelliteOfTheElementFilesShowsNoMadeUpValues) {
    TStaticPlanet* listed = AddBody(7003, kEarth, 4, "ISS (ZARYA)", kGeostationaryAxis / 6.2);
    listed->mFromTextFile = true;
    listed->mBrightestMagnitude = 2650;
    AddBody(7004, kEarth, 4, "Made", kGeostationaryAxis);
    TPlanetSelection satellite(7003), own(7004);
    const std::vector<int32_t> ids = RowIds(satellite);
    for (int32_t id : {2920, 2930, 2940, 2960, 2970}) EXPECT_FALSE(Has(ids, id)) << id;
    for (int32_t id : {2505, 2980}) EXPECT_TRUE(Has(ids, id)) << id;
    const std::vector<int32_t> madeIds = RowIds(own);
    for (int32_t id : {2930, 2940, 2960}) EXPECT_TRUE(Has(madeIds, id)) << id;
}

// The bodies of the element files, read as at start-up.
class ElementBodyRows : public PlanetRows {
protected:
    // Enough asteroids to hold the far dwarf planets, faint in our sky and so far down the file.
    ElementBodyRows() { beforeLoad = planet_layer_test::WithElementFiles(100, 3000, 0); }
};

// The brightest a comet or an asteroid gets seen from the Earth, by its own law at
// perihelion: the row showed an asteroid's absolute magnitude (Ceres 3.33) and a comet's
// magnitude slope (10.00 for every comet of the file). Ceres and Vesta at a perihelic
// opposition; 1P/Halley and 12P between the Earth and the Sun, H + 5 log(1 − q) + K log q.
TEST_F(ElementBodyRows, TheBrightestMagnitudeOfRealCometsAndAsteroids) {
    const struct {
        const char* name;
        int32_t type;
        double brightest;
    } bodies[] = {{"Ceres", 5, 6.31}, {"Vesta", 5, 5.17}, {"1P/Halley", 2, 1.26}, {"12P/Pons-Brooks", 2, 0.64}};
    for (const auto& b : bodies) {
        TStaticPlanet* record = mProgram.Root()->FindByDisplayName(LStr255(b.name), b.type);
        ASSERT_NE(record, nullptr) << b.name;
        TPlanetSelection body(record->GetOwnCode());
        RowIds(body);
        EXPECT_NEAR(std::atof(Value(2940).c_str()), b.brightest, 0.015) << b.name << ": " << Value(2940);
    }
}

// The physical rows of the bodies of the element files show only what the files say. An
// asteroid's size is its file's radius (Ceres 469.7 km, Vesta 262.7 km), and its mass is
// made from it; Makemake and Eris have no radius in the file, and showed a stand-in of 1 km
// ("999 m") with a mass and an apparent size made from it. Their turn and their shape come
// from no file: the rotation period read as the orbit (Makemake's 111214 days) and the solar
// day as -999. A comet has no size at all.
TEST_F(ElementBodyRows, PhysicalRowsShowOnlyWhatTheFilesSay) {
    const struct {
        const char* name;
        int32_t type;
        double radiusKm;   // 0: no size rows
    } bodies[] = {{"Ceres", 5, 469.7}, {"Vesta", 5, 262.7}, {"Makemake", 5, 0.0}, {"Eris", 5, 0.0}, {"1P/Halley", 2, 0.0}};
    for (const auto& b : bodies) {
        TStaticPlanet* record = mProgram.Root()->FindByDisplayName(LStr255(b.name), b.type);
        ASSERT_NE(record, nullptr) << b.name;
        TPlanetSelection body(record->GetOwnCode());
        const std::vector<int32_t> ids = RowIds(body);
        for (int32_t id : {2920, 2960, 2970}) EXPECT_FALSE(Has(ids, id)) << b.name << " " << id;
        for (int32_t id : {2505, 2930, 2910}) EXPECT_EQ(Has(ids, id), b.radiusKm > 0.0) << b.name << " " << id;
        for (int32_t id : {2900, 2940, 2980}) EXPECT_TRUE(Has(ids, id)) << b.name << " " << id;
        if (b.radiusKm > 0.0) {
            EXPECT_NEAR(std::atof(Value(2505).c_str()), b.radiusKm, 1.0) << b.name << ": " << Value(2505);
            EXPECT_NE(Value(2505).find("km"), std::string::npos) << Value(2505);
        }
    }
}

// An asteroid the user made keeps the values the user gives it, the turn among them.
TEST_F(PlanetRows, AUserMadeAsteroidShowsItsOwnValues) {
    TStaticPlanet* made = AddBody(7003, kSun, 5, "Made", 2.5);
    made->SetRotationRate(2.0 * 3.141592653589793 * 36525.0 * 3.0);   // three turns a day
    TPlanetSelection own(7003);
    const std::vector<int32_t> ids = RowIds(own);
    for (int32_t id : {2505, 2920, 2930, 2960, 2970}) EXPECT_TRUE(Has(ids, id)) << id;
    EXPECT_EQ(Value(2960), "8.0000 hours");
}

// No row of any body, built in or from the element files, prints the answers that stand
// for "no such value"; the Sun has no solar day, a planet and a moon have theirs.
TEST_F(ElementBodyRows, NoRowPrintsAStandInForNoValue) {
    std::vector<TFamilyObject*> all{mProgram.Root()};
    mProgram.Root()->CollectDescendants(all);
    ASSERT_GT(all.size(), 100u);
    for (TFamilyObject* node : all) {
        TPlanetSelection body(node->GetOwnCode());
        for (int32_t id : RowIds(body)) {
            const std::string value = Value(id);
            EXPECT_EQ(value.find("-999"), std::string::npos) << node->GetOwnCode() << " row " << id << ": " << value;
        }
    }
    TPlanetSelection sun(kSun), mars(kMars), moon(kMoon);
    EXPECT_FALSE(Has(RowIds(sun), 2970));
    EXPECT_TRUE(Has(RowIds(mars), 2970));
    EXPECT_NEAR(std::atof(Value(2970).c_str()), 24.6597, 0.001) << Value(2970);
    EXPECT_TRUE(Has(RowIds(moon), 2970));
    EXPECT_NEAR(std::atof(Value(2970).c_str()), 29.53, 0.01) << Value(2970);
}

// Figures of astronomy-engine 2.1.19 (tools/planet_rows_peer_table.js) for 2024-01-01 0h
// TT: geocentric distance and distance from the Sun (AU), illuminated percentage. The
// observer's place on the Earth moves the distance by less than 0.0001 AU.
TEST_F(PlanetRows, MarsAndJupiterAgreeWithAnIndependentEphemeris) {
    const struct {
        int32_t code;
        double distance, fromSun, lit;
    } peers[] = {{kMars, 2.423861, 1.480663, 99.461}, {kJupiter, 4.481091, 4.984881, 99.202}};
    for (const auto& p : peers) {
        TPlanetSelection body(p.code);
        RowIds(body);
        const std::string distance = Value(1300), fromSun = Value(1301), lit = Value(2911);
        ASSERT_NE(distance.find("AU"), std::string::npos) << distance;
        EXPECT_NEAR(std::atof(distance.c_str()), p.distance, 0.0005) << distance;
        EXPECT_NEAR(std::atof(fromSun.c_str()), p.fromSun, 0.0005) << fromSun;
        EXPECT_NEAR(std::atof(lit.c_str()), p.lit, 0.02) << lit;
        EXPECT_EQ(lit.back(), '%');
    }
}

}  // namespace

namespace {

// A moon's distance is the observer's from the moon itself, not from its planet or in the
// units of its planet's frame: Io is as far as Jupiter give or take its orbit, far more
// than its own radius.
TEST_F(PlanetRows, AMoonsDistanceIsTheObserversFromTheMoon) {
    TPlanetSelection jupiter(kJupiter), io(10);
    RowIds(jupiter);
    const double jupiterAU = std::atof(Value(1300).c_str());
    RowIds(io);
    const std::string distance = Value(1300), radius = Value(2505);
    ASSERT_NE(distance.find("AU"), std::string::npos) << distance;
    EXPECT_NEAR(std::atof(distance.c_str()), jupiterAU, 0.003) << distance;
}

}  // namespace
