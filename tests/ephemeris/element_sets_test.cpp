/*
 * Checks how element sets are stored, converted and read back as values. WriteElementSet puts a
 * four-byte class code ahead of the set's own fields; a reader takes that code off the stream
 * first and hands it to CreateElementSetFromStream, which builds the matching class from the rest.
 * Filled supplies a populated set for each class code, and Written turns a set into bytes, so
 * whole sets can be compared without naming their fields. Further tests cover frame code repair,
 * the change from degrees to radians, and periods and distances, including orbits near the
 * parabolic limit.
 */
#include "ephemeris/elements/major_planet_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "foundation/io/memory_streams.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <cstring>
#include <vector>

namespace {

// The handle is dereferenced twice to reach the data, and not at all when the stream is empty.
std::vector<unsigned char> Bytes(LHandleStream& s) {
    std::vector<unsigned char> out(size_t(s.Size()));
    if (!out.empty()) std::memcpy(out.data(), *s.GetHandle(), out.size());
    return out;
}

std::vector<unsigned char> Written(const TKeplerianElements& set) {
    LHandleStream s;
    WriteElementSet(s, set);
    return Bytes(s);
}

// Every double field gets a distinct value so that an out-of-order field shows.
std::unique_ptr<TKeplerianElements> Filled(uint32_t code) {
    // The value is raised before each use, giving 2.5, 3.5, 4.5 and so on. These are exact in
    // binary, and two swapped fields cannot cancel out.
    double v = 1.5;
    switch (code) {
    case kElementsKEPL: return std::make_unique<TKeplerianElements>(2.0, 5);
    case kElementsKESS:
    case kElementsKEGM:
    case kElementsKEDS: {
        std::unique_ptr<TSingleStageElements> set;
        if (code == kElementsKESS) set = std::make_unique<TSingleStageElements>(1.0, 2);
        else if (code == kElementsKEGM) set = std::make_unique<TGalileanElements>(1.0, 2);
        else set = std::make_unique<TDoubleStageElements>(1.0, 2);
        for (int k = 0; k < TSingleStageElements::kFieldCount; ++k) set->Set(TSingleStageElements::Field(k), v += 1.0);
        // The cast succeeds only for the two-stage class, whose plane fields continue the same run
        // of values after the common ones.
        if (auto* ds = dynamic_cast<TDoubleStageElements*>(set.get()))
            for (int k = 0; k < TDoubleStageElements::kPlaneFieldCount; ++k)
                ds->SetPlane(TDoubleStageElements::PlaneField(k), v += 1.0);
        return set;
    }
    case kElementsKEMP: {
        auto set = std::make_unique<TMajorPlanetElements>(0.5, 4);
        for (int k = 0; k < TMajorPlanetElements::kFieldCount; ++k) set->SetCoefficient(k, v += 1.0);
        return set;
    }
    default: {
        auto set = std::make_unique<TSimpleSingleStageElements>();
        set->a = 2.5, set->e = 0.25, set->L0 = 3, set->n = 4, set->nRate = 5, set->i = 6, set->node = 7;
        set->nodeRate = 8, set->perihelionLongitude = 9;
        // The three counters are integers of different widths, four, four and two bytes in the
        // stream, so they get distinct values as well.
        set->catalogueNumber = 99999, set->revolutionNumber = 12345, set->elementSetNumber = 9999;
        return set;
    }
    }
}

const uint32_t kAllCodes[] = {kElementsKEPL, kElementsKESS, kElementsKEGM, kElementsKEDS, kElementsKEMP, kElementsKSSS};

}  // namespace

TEST(ElementSetStreams, EachClassWritesItsCodeAndItsSize) {
    // Sizes leave out the class code. The common part is an eight-byte epoch and a one-byte frame,
    // 9 in all; KESS adds 14 doubles for 121, KEDS six more for 169, and KSSS has 9 + 9 · 8 + 10 =
    // 91. A changed size breaks the reading of existing streams.
    const struct { uint32_t code; int32_t size; } cases[] = {
        {kElementsKEPL, 9}, {kElementsKESS, 121}, {kElementsKEGM, 121},
        {kElementsKEDS, 169}, {kElementsKEMP, 321}, {kElementsKSSS, 91}};
    for (const auto& c : cases) {
        const auto bytes = Written(*Filled(c.code));
        ASSERT_EQ(bytes.size(), size_t(4 + c.size)) << std::hex << c.code;
        EXPECT_EQ((uint32_t(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3], c.code);
        EXPECT_EQ(ElementSetStreamSize(c.code), c.size);
    }
}

TEST(ElementSetStreams, KSSSFieldsAreBigEndianInTheirOrder) {
    TSimpleSingleStageElements set;
    set.a = 1.0;
    // Direct assignment bypasses the setter's limit of 99999. Four different bytes are needed here
    // to reveal their order in the stream.
    set.catalogueNumber = 0x01020304;
    set.elementSetNumber = 0x0506;
    const auto bytes = Written(set);
    // code, epoch 0.0, frame 0, a = 1.0 (3F F0 00 ...)
    EXPECT_EQ(bytes[12], 0);
    EXPECT_EQ(bytes[13], 0x3F);
    EXPECT_EQ(bytes[14], 0xF0);
    // Code, epoch and frame take 13 bytes and nine doubles 72, so the catalogue number starts at
    // 85. The revolution number fills the next four bytes, which puts the element set number at
    // 93.
    const size_t catalogue = 4 + 9 + 9 * 8;
    EXPECT_EQ(bytes[catalogue], 1);
    EXPECT_EQ(bytes[catalogue + 3], 4);
    EXPECT_EQ(bytes[catalogue + 8], 5);
    EXPECT_EQ(bytes[catalogue + 9], 6);
}

TEST(ElementSetStreams, EveryClassRoundTripsByteForByte) {
    for (uint32_t code : kAllCodes) {
        const auto original = Filled(code);
        LHandleStream s;
        WriteElementSet(s, *original);
        s.Seek(0, kStreamFromStart);
        // The factory expects the stream just past the code, so the caller must read it first.
        // Passing the stream with the code still in it would shift all fields by four bytes.
        const uint32_t readCode = s.ReadULong();
        auto back = CreateElementSetFromStream(readCode, s);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetClassCode(), code);
        // Reaching the end shows that the reader took exactly what the writer put out. A reader
        // that stopped short would leave the next item in a longer stream misaligned.
        EXPECT_TRUE(s.AtEnd());
        EXPECT_EQ(Written(*back), Written(*original)) << std::hex << code;
        // Clone is called through the base pointer, so equal bytes and an equal class code show
        // that the derived fields are copied and not sliced off.
        EXPECT_EQ(Written(*original->Clone()), Written(*original));
        EXPECT_EQ(original->Clone()->GetClassCode(), code);
    }
}

TEST(ElementSetStreams, ReadingKeepsTheEpochUnclamped) {
    LHandleStream s;
    s.WriteDouble(-300.0);
    s.WriteUByte(2);
    s.Seek(0, kStreamFromStart);
    TKeplerianElements set(s);
    // The stream constructor keeps -300 as stored, while the constructor from values limits it to
    // -47.16. Limiting on reading would alter a set merely by loading and saving it.
    EXPECT_EQ(set.GetEpoch(), -300.0);
    EXPECT_EQ(TKeplerianElements(-300.0, 2).GetEpoch(), -47.16);
}

TEST(ElementSetStreams, UnknownClassCodeGivesNoSet) {
    LHandleStream s;
    s.WriteDouble(0.0);
    // An unknown code yields null and a size of -1, so a caller has to test for both before using
    // the set or skipping ahead by its size.
    EXPECT_EQ(CreateElementSetFromStream(0x4B455858, s), nullptr);   // 'KEXX'
    EXPECT_EQ(ElementSetStreamSize(0x4B455858), -1);
}

TEST(ElementSetFrameCode, AnInvalidCodeIsRepairedAndReportedNotAlerted) {
    // 7 is the first value past the valid range, which ends at 6, and 255 is the largest a byte
    // can hold. Each becomes frame 4, and the flag lets the caller report the repair.
    for (uint8_t code : {uint8_t(7), uint8_t(200), uint8_t(255)}) {
        LHandleStream s;
        s.WriteDouble(0.0);
        s.WriteUByte(code);
        s.Seek(0, kStreamFromStart);
        TKeplerianElements set(s);
        EXPECT_EQ(set.GetReferenceFrame(), 4);
        EXPECT_TRUE(set.FrameCodeWasRepaired());
    }
    TKeplerianElements valid(0.0, 6);
    EXPECT_FALSE(valid.FrameCodeWasRepaired());
    EXPECT_EQ(valid.GetReferenceFrame(), 6);
    // A rejected code does not leave the old frame in place: the setter returns false and the set
    // changes from 6 to 4.
    EXPECT_FALSE(valid.SetReferenceFrame(9));
    EXPECT_EQ(valid.GetReferenceFrame(), 4);
    EXPECT_TRUE(valid.SetReferenceFrame(0));
    EXPECT_EQ(valid.GetReferenceFrame(), 0);
}

TEST(ElementSetScaling, EachClassConvertsExactlyItsAngleFields) {
    TSingleStageElements single;
    // With 180 in every field, a converted one reads π and the rest stay at 180. The check relies
    // on the enum order: axis and eccentricity fields come before L0, angles from L0 on. A new
    // field put on the wrong side would break that rule.
    for (int k = 0; k < TSingleStageElements::kFieldCount; ++k) single.Set(TSingleStageElements::Field(k), 180.0);
    single.ScaleAnglesToRadians();
    for (int k = 0; k < TSingleStageElements::kFieldCount; ++k)
        EXPECT_EQ(single.Get(TSingleStageElements::Field(k)), k < TSingleStageElements::L0 ? 180.0 : 180.0 * kDegreesToRadians) << k;

    TDoubleStageElements twoStage;
    twoStage.Set(TSingleStageElements::e1, 180.0);
    twoStage.Set(TSingleStageElements::peri1, 180.0);
    twoStage.SetPlane(TDoubleStageElements::N2, 180.0);
    // One call has to convert both the inherited angles and the plane's own. An override that
    // forgot the base part would leave peri1 at 180.
    twoStage.ScaleAnglesToRadians();
    EXPECT_EQ(twoStage.Get(TSingleStageElements::e1), 180.0);
    EXPECT_EQ(twoStage.Get(TSingleStageElements::peri1), 180.0 * kDegreesToRadians);
    EXPECT_EQ(twoStage.GetPlane(TDoubleStageElements::N2), 180.0 * kDegreesToRadians);

    TMajorPlanetElements major;
    for (int k = 0; k < TMajorPlanetElements::kFieldCount; ++k) major.SetCoefficient(k, 180.0);
    major.ScaleAnglesToRadians();
    int converted = 0;
    for (int k = 0; k < TMajorPlanetElements::kFieldCount; ++k) converted += major.GetCoefficient(k) != 180.0;
    // The count catches one angle too many or too few, and the two checks after it make sure that
    // an eccentricity term is spared and a longitude term is not.
    EXPECT_EQ(converted, 32);
    EXPECT_EQ(major.GetCoefficient(TMajorPlanetElements::kE + 3), 180.0);
    EXPECT_NE(major.GetCoefficient(TMajorPlanetElements::kL), 180.0);

    TSimpleSingleStageElements simple;
    simple.a = simple.e = simple.L0 = simple.n = simple.nRate = simple.i = simple.node = simple.nodeRate =
        simple.perihelionLongitude = 180.0;
    simple.ScaleAnglesToRadians();
    const double r = 180.0 * kDegreesToRadians;
    EXPECT_EQ(simple.a, 180.0);
    EXPECT_EQ(simple.e, 180.0);
    // The mean motion itself is converted but its rate is not, so nRate must already be in its
    // final unit before this call.
    EXPECT_EQ(simple.nRate, 180.0);
    for (double v : {simple.L0, simple.n, simple.i, simple.node, simple.nodeRate, simple.perihelionLongitude}) EXPECT_EQ(v, r);
}

TEST(ElementSetValues, PeriodAndDistancesFromTheFields) {
    TSimpleSingleStageElements open;
    open.e = 0.999999999;
    EXPECT_EQ(open.GetPeriodYears(0.0), -999.0);

    TSingleStageElements backwards;
    backwards.Set(TSingleStageElements::L1, -10.0);
    EXPECT_EQ(backwards.GetPeriodYears(0.0), 50000.0);

    TSingleStageElements circular;
    circular.Set(TSingleStageElements::a0, 2.0);
    circular.Set(TSingleStageElements::e0, 0.5);
    circular.Set(TSingleStageElements::L1, 628.3185307179587);   // one turn a year
    EXPECT_NEAR(circular.GetPeriodYears(0.0), 1.0, 1e-12);
    // The aphelion is a(1 + e) = 2 · 1.5 = 3.
    EXPECT_EQ(circular.GetAphelionDistance(), 3.0);
    EXPECT_EQ(circular.GetSemiMajorAxis(), 2.0);

    TSimpleSingleStageElements nearParabolic;
    // At this eccentricity the set already counts as open and a is read as the perihelion
    // distance. The elliptic formula would give about 1 instead of 500.
    nearParabolic.e = 0.99999;
    nearParabolic.a = 0.5;
    EXPECT_EQ(nearParabolic.GetAphelionDistance(), 500.0);
}

TEST(ElementSetValues, CometaryConstructionOfACircularOrbit) {
    // 1 AU around one solar mass: the Gaussian mean motion, a full turn in a sidereal year.
    TSimpleSingleStageElements set(0.0, 1.0, 90.0, 0.0, 10.0, 2451545.0, 1.0);
    EXPECT_EQ(set.a, 1.0);
    EXPECT_NEAR(set.n, 0.01720209895 * 36525.0, 1e-9);
    EXPECT_NEAR(set.perihelionLongitude, std::numbers::pi / 2, 1e-15);
    // Perihelion falls on the epoch itself, J2000, so the mean anomaly is zero and the mean
    // longitude equals the longitude of perihelion, 90 degrees.
    EXPECT_NEAR(set.L0, std::numbers::pi / 2, 1e-15);
    EXPECT_NEAR(set.i, 10.0 * kDegreesToRadians, 1e-15);
    // Periods are in Julian years of 365.25 days, hence a ratio slightly above 1.
    EXPECT_NEAR(set.GetPeriodYears(0.0), 365.2568983 / 365.25, 1e-9);   // the Gaussian year
    EXPECT_EQ(set.GetReferenceFrame(), 0);
}

TEST(ElementSetValues, CometaryConstructionKeepsTheTimeOfAParabolicPerihelion) {
    // The parabolic mean anomaly grows without bound, so no whole turns may be taken off it:
    // the perihelion time must come back as given, for orbits on both sides of the limit.
    struct Case { double e, q, perihelionJD; };
    // The second case puts perihelion 3000 days before the epoch at a small distance, where the
    // anomaly runs through many turns, so any reduction would show.
    const Case cases[] = {{1.0, 0.5, 2451545.0 + 100.0}, {1.0, 0.1, 2451545.0 - 3000.0},
                          {0.99999, 0.3, 2460000.5}, {0.5, 1.0, 2451545.0 + 100.0}};
    for (const Case& c : cases) {
        TSimpleSingleStageElements set(c.e, c.q, 30.0, 40.0, 50.0, c.perihelionJD, 1.0);
        const double jd = set.GetPerihelionTimeJD(0.0);
        if (c.e < TSimpleSingleStageElements::kParabolicLimit) {
            // An ellipse answers its perihelion time up to whole periods.
            const double periodDays = 2 * std::numbers::pi / set.n * 36525.0;
            // The error is measured in revolutions: a whole number passes, since an ellipse's mean
            // longitude is stored reduced to one turn.
            const double turns = (jd - c.perihelionJD) / periodDays;
            EXPECT_NEAR(turns, std::round(turns), 1e-9) << c.e;
        } else {
            EXPECT_NEAR(jd, c.perihelionJD, 1e-6) << c.e << " " << c.q;
        }
    }
}
