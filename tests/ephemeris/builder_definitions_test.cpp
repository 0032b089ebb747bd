// The built-in bodies as read back from the built file: the tree, the names and the values
// the definitions derive.
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/builder/builder_tables.h"
#include "ephemeris/elements/major_planet_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "solarsystem/data/planet_data_interface.h"
#include "tests/ephemeris/builder_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "support/angle_units.h"

using namespace builder_test;

namespace {

using caelix_test::kDegree;

const TStaticPlanet& Body(int32_t code) {
    const TStaticPlanet* body = BuiltRecords().ByCode(code);
    if (body == nullptr) throw std::runtime_error("no body " + std::to_string(code));
    return *body;
}

std::string NameOf(const TStaticPlanet& body) {
    return std::string(reinterpret_cast<const char*>(body.Name().TextPtr()), body.Name().Length());
}

template <class Set>
const Set& ElementsOf(int32_t code) {
    const auto* set = dynamic_cast<const Set*>(Body(code).GetElements());
    if (set == nullptr) throw std::runtime_error("wrong element set " + std::to_string(code));
    return *set;
}

}  // namespace

TEST(BuiltInBodies, TreeCodesNamesAndKinds) {
    struct Case {
        int32_t code, parent;
        const char* name;
        int32_t type;
        int16_t number;
    };
    const Case cases[] = {
        {1, 0, "Sun", 7, 10000},        {2, 1, "Mercury", 1, 10100},  {4, 1, "Earth", 1, 10300},
        {5, 4, "Moon", 3, 10310},       {7, 6, "Phobos", 3, 10410},   {13, 9, "Callisto", 3, 10540},
        {17, 1, "Saturn", 1, 10600},    {26, 17, "Phoebe", 3, 10690}, {28, 1, "Uranus", 1, 10700},
        {33, 28, "Miranda", 3, 10750},  {29, 28, "Ariel", 3, 10710},  {35, 34, "Triton", 3, 10810},
        {37, 1, "Pluto", 1, 10900},     {38, 37, "Charon", 3, 10910},
    };
    for (const Case& c : cases) {
        const TStaticPlanet& body = Body(c.code);
        EXPECT_EQ(body.GetParentCode(), c.parent) << c.name;
        EXPECT_EQ(NameOf(body), c.name);
        EXPECT_EQ(body.mBodyType, c.type) << c.name;
        EXPECT_EQ(body.mObjectNumber, c.number) << c.name;
        EXPECT_EQ(body.mKindNumber, c.number) << c.name;
        EXPECT_FALSE(body.HasDisplayName());
    }
    // Written in body-list order: Miranda (33) before Ariel (29); codes 14-16 and 27 unused.
    std::vector<int32_t> order;
    for (const auto& r : BuiltRecords().records) order.push_back(r->GetOwnCode());
    EXPECT_EQ(order, (std::vector<int32_t>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 17, 18, 19, 20,
                                           21, 22, 23, 24, 25, 26, 28, 33, 29, 30, 31, 32, 34, 35, 36, 37, 38}));
    EXPECT_EQ(dynamic_cast<const TStaticGalileanMoon*>(&Body(11)) != nullptr, true);
    EXPECT_EQ(dynamic_cast<const TStaticUranus*>(&Body(28)) != nullptr, true);
}

TEST(BuiltInBodies, Magnitudes) {
    struct Case {
        int32_t code;
        int16_t absolute;
        double brightest, tolerance;   // magnitudes
    };
    // The brightest each body gets seen from the Earth, as almanacs give it: planets at a
    // perihelic opposition (Mercury near superior conjunction, Venus at greatest brilliancy,
    // Saturn with its rings wide open), moons at full phase when their planet is opposite the
    // Sun. Taking only the distance from the Earth made Jupiter -6.13 and Io 1.43.
    const Case cases[] = {
        {1, -2690, -26.90, 0.0},   // the Sun: its absolute magnitude
        {4, -386, 0.0, 0.0},       // the Earth: 0
        {2, -36, -2.4, 0.2},       {3, -429, -4.7, 0.15},    {5, 21, -12.74, 0.02},
        {6, -152, -2.9, 0.1},      {9, -925, -2.9, 0.1},     {10, -168, 5.0, 0.1},
        {17, -888, -0.5, 0.15},    {23, -128, 8.3, 0.1},     {28, -719, 5.35, 0.15},
        {34, -687, 7.7, 0.15},     {37, -101, 13.65, 0.2},   {38, 90, 16.8, 0.1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Body(c.code).GetAbsoluteMagnitude(), c.absolute) << c.code;
        EXPECT_NEAR(Body(c.code).mBrightestMagnitude / 100.0, c.brightest, c.tolerance) << c.code;
    }
}

TEST(BuiltInBodies, OrbitIntervals) {
    struct Case {
        int32_t code;
        double interval;
    };
    const Case cases[] = {
        {1, 1000000.0},                 // the Sun, set directly
        {38, 100000.0},                 // Charon, set directly
        {2, 0.02 / 1.5564775},          // Mercury: perihelion rate of date
        {5, 0.001},                     // the Moon: under ten days
        {35, 1.0},                      // Triton: a zero rate
        {10, 0.02 / 0.09052},           // Galilean moons
        {13, 0.02 / 0.09052},
        {7, 0.02 / std::fabs(15897.8715 - 15900.42825)},   // Phobos: pericentre + node rate
        {26, 0.02 / 19.586},                                // Phoebe: pericentre rate
        {33, 0.001},   // Miranda: (pericentre - node rate) in degrees, under ten days
        {31, 0.02 / ((0.10724860587 + 0.51185148825) * 57.29577951308232)},   // Titania
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Body(c.code).mOrbitRefreshInterval, c.interval) << c.code;
}

TEST(OrbitIntervalFromRate, Limits) {
    struct Case {
        double rate, interval;
    };
    const Case cases[] = {
        {0.0, 1.0},           {1e-8, 1.0},         {-1e-8, 1.0},       {0.01, 1.0},
        {0.02, 1.0},          {1.5564775, 0.02 / 1.5564775},          {-0.09052, 0.02 / 0.09052},
        {73.05, 0.02 / 73.05},                     {73.06, 0.001},     {4069.01649, 0.001},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(OrbitIntervalFromRate(c.rate), c.interval) << c.rate;
    EXPECT_EQ(OrbitIntervalFromRate(std::nan("")), 1.0);
}

TEST(BuiltInBodies, LightTimeFloorsRadiiAndRotation) {
    EXPECT_EQ(Body(1).mLightTimeFloor, 0.0);
    EXPECT_EQ(Body(2).mLightTimeFloor, 6.11e-08);
    EXPECT_EQ(Body(28).mLightTimeFloor, 8.24418e-09);
    EXPECT_DOUBLE_EQ(Body(5).mLightTimeFloor, 0.0025695552904870457 * 1.581250732e-07);
    EXPECT_DOUBLE_EQ(Body(35).mLightTimeFloor, 354760 / 149597870.66 * 1.581250732e-07);
    EXPECT_EQ(Body(38).mLightTimeFloor, 1.8e-11);
    EXPECT_DOUBLE_EQ(Body(1).GetRadius(), 0.0046524);
    EXPECT_DOUBLE_EQ(Body(9).GetRadius(), 71492 / 149597870.66);
    EXPECT_DOUBLE_EQ(Body(9).mFlattening, 0.062);
    EXPECT_DOUBLE_EQ(Body(4).mPoleRightAscensionRate, -0.641 * kDegree);
    EXPECT_DOUBLE_EQ(Body(4).mPoleDeclination, 90 * kDegree);
    EXPECT_DOUBLE_EQ(Body(4).GetRotationRateField(), 360.9856235 * 36525 * kDegree);
    EXPECT_DOUBLE_EQ(Body(5).GetRotationRateField(), 481267.88134236 * kDegree);
    EXPECT_DOUBLE_EQ(Body(24).mPoleDeclination, -83.94 * kDegree);
    // The table's masses, not the radius setter's estimate.
    EXPECT_DOUBLE_EQ(Body(2).mMass, 1.0 / 6023600);
    EXPECT_DOUBLE_EQ(Body(5).mMass, 3.693794109e-08);
    EXPECT_EQ(Body(1).mMass, 1.0);
    ASSERT_NE(Body(6).GetOrbitColour(), nullptr);
    EXPECT_EQ(*Body(6).GetOrbitColour(), TRGBColor(0xCCCC, 0x9999, 0x6666));
    EXPECT_EQ(Body(4).mBodyColour, TRGBColor(0x0000, 0x0000, 0x4210));
}

TEST(BuiltInElements, KindsFramesAndEpochs) {
    struct Case {
        int32_t code;
        uint32_t classCode;
        uint8_t frame;
        double epoch;
    };
    const Case cases[] = {
        {1, kElementsKEPL, 4, 0.0},   {3, kElementsKEMP, 4, 0.0},
        {5, kElementsKESS, 4, 0.0},   {37, kElementsKESS, 0, 0.0},
        {12, kElementsKEGM, 1, -0.23393566050650239},
        {8, kElementsKEDS, 3, -0.281409993155373},
        {20, kElementsKEDS, 1, -1.1075154004106775},
        {23, kElementsKESS, 1, -1.0999863107460643},
        {32, kElementsKEDS, 3, -0.20001368925393567},
        {36, kElementsKEDS, 3, -0.48910335386721426},
        {38, kElementsKSSS, 3, -0.17917864476386036},
    };
    for (const Case& c : cases) {
        const TKeplerianElements* set = Body(c.code).GetElements();
        ASSERT_NE(set, nullptr) << c.code;
        EXPECT_EQ(set->GetClassCode(), c.classCode) << c.code;
        EXPECT_EQ(set->GetReferenceFrame(), c.frame) << c.code;
        EXPECT_EQ(set->GetEpoch(), c.epoch) << c.code;
    }
}

TEST(BuiltInElements, ValuesAfterConversion) {
    using F = TSingleStageElements;
    using P = TDoubleStageElements;
    // The Earth: inclination and node of date zero, referred to J2000 not.
    const auto& earth = ElementsOf<TMajorPlanetElements>(4);
    EXPECT_EQ(earth.GetCoefficient(TMajorPlanetElements::kI), 0.0);
    EXPECT_EQ(earth.GetCoefficient(TMajorPlanetElements::kNode), 0.0);
    EXPECT_DOUBLE_EQ(earth.GetCoefficient(TMajorPlanetElements::kI + 5), 0.0130546 * kDegree);
    EXPECT_DOUBLE_EQ(earth.GetCoefficient(TMajorPlanetElements::kNode + 4), 174.873174 * kDegree);
    // Every planet's two forms agree at the epoch (Venus's inclination included).
    for (int32_t code : {2, 3, 6, 9, 17, 28, 34}) {
        const auto& set = ElementsOf<TMajorPlanetElements>(code);
        for (int element : {TMajorPlanetElements::kL, TMajorPlanetElements::kI, TMajorPlanetElements::kNode,
                            TMajorPlanetElements::kPeri})
            EXPECT_EQ(set.GetCoefficient(element), set.GetCoefficient(element + 4)) << code << " " << element;
    }
    EXPECT_DOUBLE_EQ(ElementsOf<TMajorPlanetElements>(3).GetCoefficient(TMajorPlanetElements::kI), 3.394662 * kDegree);
    EXPECT_EQ(ElementsOf<TMajorPlanetElements>(9).GetSemiMajorAxis(), 5.202603191);
    // The Moon's pericentre is not reduced.
    EXPECT_DOUBLE_EQ(ElementsOf<TSingleStageElements>(5).Get(F::peri0), 803.3536162 * kDegree);
    EXPECT_EQ(ElementsOf<TSingleStageElements>(5).GetSemiMajorAxis(), 384400 / 149597870.66);
    // Pluto's node and pericentre rates: arcseconds per century.
    EXPECT_DOUBLE_EQ(ElementsOf<TSingleStageElements>(37).Get(F::node1), -37.33 / 3600 * kDegree);
    EXPECT_DOUBLE_EQ(ElementsOf<TSingleStageElements>(37).Get(F::peri1), -132.25 / 3600 * kDegree);
    // Triton: node and pericentre 180.121 degrees, the plane's node 28.72.
    const auto& triton = ElementsOf<TDoubleStageElements>(35);
    EXPECT_NEAR(triton.Get(F::node0) / kDegree, 180.121, 1e-9);
    EXPECT_EQ(triton.Get(F::node0), triton.Get(F::peri0));
    EXPECT_NEAR(triton.GetPlane(P::N0) / kDegree, 28.72, 1e-9);
    EXPECT_DOUBLE_EQ(triton.GetPlane(P::I0), 47.37 * kDegree);
    EXPECT_DOUBLE_EQ(triton.Get(F::L1), 61.2588532 * 36525 * kDegree);
    // The moons of Uranus stay in radians: nothing scaled again.
    const auto& miranda = ElementsOf<TDoubleStageElements>(33);
    EXPECT_DOUBLE_EQ(miranda.Get(F::L1), 4.44519055 * 36525);
    EXPECT_EQ(miranda.GetPlane(P::I0), 1.307251609743753);
    EXPECT_DOUBLE_EQ(miranda.GetSemiMajorAxis(), 129390 / 149597870.66);
    // Umbriel's node rate, of the order of its siblings'.
    EXPECT_EQ(ElementsOf<TDoubleStageElements>(30).Get(F::node1), -0.787708377);
    // Phobos carries its L2; the Galilean sets their shared fields.
    EXPECT_DOUBLE_EQ(ElementsOf<TDoubleStageElements>(7).Get(F::L2), 12.4 * kDegree);
    EXPECT_DOUBLE_EQ(ElementsOf<TGalileanElements>(10).Get(F::L1), 7432434.094635923 * kDegree);
    EXPECT_DOUBLE_EQ(ElementsOf<TGalileanElements>(13).Get(F::peri1), -0.09052 * kDegree);
    // Charon's simple set: the mean-motion rate stays, the angles are radians.
    const auto& charon = ElementsOf<TSimpleSingleStageElements>(38);
    EXPECT_EQ(charon.a, 0.00012788);
    EXPECT_DOUBLE_EQ(charon.n, 2058640.313 * kDegree);
    EXPECT_DOUBLE_EQ(charon.i, 94.3 * kDegree);
    EXPECT_DOUBLE_EQ(charon.node, 223.7 * kDegree);
    EXPECT_EQ(charon.catalogueNumber, 0);
}

TEST(BuiltInBodies, NewUserMoonOfABuiltInPlanet) {
    // A user moon of Saturn takes its defaults from Saturn's record and a code no body has.
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    LDataStream stream(const_cast<unsigned char*>(Built().bytes.data()), int32_t(Built().bytes.size()));
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(stream, records, false, report));
    std::unique_ptr<TStaticPlanet> sun = LinkStaticTree(std::move(records)).root;
    ASSERT_NE(sun, nullptr);
    auto* saturn = dynamic_cast<TStaticPlanet*>(sun->GetChild(17));
    ASSERT_NE(saturn, nullptr);
    SetStaticTreeRoot(sun.get());
    TStaticUserPlanet moon(saturn);
    SetStaticTreeRoot(nullptr);
    EXPECT_EQ(moon.GetParentCode(), 17);
    EXPECT_GT(moon.GetOwnCode(), 0);
    EXPECT_EQ(sun->GetChild(moon.GetOwnCode()), nullptr);
    EXPECT_EQ(moon.mBodyColour, TRGBColor(0xFFFF, 0xCCCC, 0x6666));
    EXPECT_EQ(moon.GetAbsoluteMagnitude(), -888 + 1200);
    EXPECT_EQ(moon.mBrightestMagnitude, saturn->mBrightestMagnitude + 1200);
    EXPECT_DOUBLE_EQ(moon.mMass, 1.0 / 3489.5 * 1e-6);
    EXPECT_EQ(moon.mOrbitRefreshInterval, 100000.0);
    EXPECT_EQ(moon.mPoleDeclination, saturn->mPoleDeclination);
}
