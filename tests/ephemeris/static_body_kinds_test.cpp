/*
 * Checks the special kinds of static body: the Moon's slowing rotation, bodies made by the user,
 * and planets whose series are read from a data file. User bodies draw their codes from a random
 * source that ScriptedRandom replaces for the length of a test. Those codes also depend on a count
 * of records that grows through the whole process, so the expected values are worked out from that
 * count and not fixed. The series cases write big-endian numbers and read them back in the
 * machine's own order after loading or conversion.
 */
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/memory_streams.h"
#include <gtest/gtest.h>
#include <cmath>
#include <deque>

namespace {

// Hands out the given values, then repeats the last one.
struct ScriptedRandom {
    // The list must not be empty, since front() is called on every draw.
    explicit ScriptedRandom(std::deque<int16_t> values) {
        // The lambda owns the list and shortens it as it goes, hence mutable. The last value is
        // never removed, so the source cannot run dry.
        SetUserBodyRandomSource([v = std::move(values)]() mutable {
            const int16_t x = v.front();
            if (v.size() > 1) v.pop_front();
            return x;
        });
    }
    // The source is shared by the whole process; without this reset later tests would go on
    // drawing from this script.
    ~ScriptedRandom() { SetUserBodyRandomSource(nullptr); }
};

std::unique_ptr<TStaticSunPlanet> MakeSun() {
    auto sun = std::make_unique<TStaticSunPlanet>();
    sun->SetCodes(1, 0);
    sun->SetRadius(kSunRadiusAU);
    sun->mMass = 1.0;
    return sun;
}

}  // namespace

TEST(SeriesTables, ThresholdsAndSpans) {
    InitSeriesTables();
    EXPECT_EQ(std::vector<int32_t>(SeriesThresholds, SeriesThresholds + 5), (std::vector<int32_t>{4600, 1012, 222, 48, 0}));
    EXPECT_EQ(std::vector<int32_t>(SeriesSpans, SeriesSpans + 3), (std::vector<int32_t>{148, 1185, 4000}));
}

TEST(MoonRotationRate, SecularSlowDownInsideAndBeyondEightyCenturies) {
    TStaticChaprontPlanet moon;
    moon.SetRotationRate(8399.0);
    const double step = 75.0 / 3600.0 * 0.017453292519943295;
    EXPECT_EQ(moon.GetRotationRate(0.0), 8399.0);
    EXPECT_DOUBLE_EQ(moon.GetRotationRate(1.0), 8399.0 - step);
    // The slow-down grows with the distance from T = 0 on either side, so −1 loses as much as +1.
    EXPECT_DOUBLE_EQ(moon.GetRotationRate(-1.0), 8399.0 - step);
    // The rate returned is a mean, such that rate times T is the whole angle turned. This is the
    // angle of the first 80 centuries, at the steep slow-down.
    const double a = (8399.0 - 80 * step) * 80.0;
    // The other 20 centuries turn with a much smaller slow-down, 0.0046 at T = 100, plus a
    // correction of −10 / 540. Adding both angles and dividing by 100 gives the mean rate.
    const double b = (8399.0 - 4.631405703092153e-05 * 100.0) * 20.0 + (100.0 - 110.0) / 540.0;
    EXPECT_DOUBLE_EQ(moon.GetRotationRate(100.0), (a + b) / 100.0);
}

TEST(UserBody, FirstBodyOfTheSunGetsTheDefaults) {
    ScriptedRandom random({100});
    auto sun = MakeSun();
    // Must be read before the body is made, because construction takes a serial and moves the
    // count on.
    const int32_t counter = TStaticPlanet::GetStaticBodyCount();
    TStaticUserPlanet body(sun.get());
    EXPECT_EQ(body.GetOwnCode(), 100 + counter + 1);   // the value plus the counter after its own serial
    EXPECT_EQ(body.GetParentCode(), 1);
    // The remainder keeps the number between 11000 and 20999 for a positive code: code 321 gives
    // 11321, and 12345 gives 13345.
    EXPECT_EQ(body.mObjectNumber, 11000 + body.GetOwnCode() % 10000);
    EXPECT_EQ(body.mKindNumber, body.mObjectNumber);
    EXPECT_EQ(body.GetRadius(), TStaticUserPlanet::kMinRadius);
    EXPECT_EQ(body.mMass, TStaticUserPlanet::kMinMass);
    EXPECT_EQ(body.GetAbsoluteMagnitude(), 600);
    EXPECT_EQ(body.mBodyType, kBodyTypeMoon);
    EXPECT_EQ(body.mBodyColour, TRGBColor(0xDDDD, 0xDDDD, 0xFFFF));
    ASSERT_NE(body.GetOrbitColour(), nullptr);
    EXPECT_EQ(*body.GetOrbitColour(), TRGBColor(0xFFFF, 0, 0));
    // A new user body carries the deleted flag from its construction, so whoever makes one has to
    // expect it.
    EXPECT_TRUE(body.mDeleted);
    EXPECT_TRUE(body.IsUserBody());
    ASSERT_EQ(body.GetElements()->GetClassCode(), kElementsKSSS);
    EXPECT_DOUBLE_EQ(body.GetElements()->GetSemiMajorAxis(), 1.0);
    EXPECT_GT(body.GetRotationRateField(), 0.0);

    // Set by hand because body was never added to the Sun. The constructor reads this count and
    // moves the next orbit outwards, from 1.0 to 1.1.
    sun->mUserChildCount = 1;
    TStaticUserPlanet second(sun.get());
    EXPECT_DOUBLE_EQ(second.GetElements()->GetSemiMajorAxis(), 1.1);
}

TEST(UserBody, MoonOfTheEarthFollowsItsPlanet) {
    ScriptedRandom random({321});
    auto sun = MakeSun();
    // Made with new because the Sun takes it over in AddChild and releases it.
    auto* earth = new TStaticPlanet(4, 1);
    sun->AddChild(earth);
    earth->SetRadius(4.2635e-05);
    earth->mMass = 3.0e-06;
    earth->SetAbsoluteMagnitude(-386);
    earth->SetPoleDirection(1.5, 0.0);
    earth->SetElements(std::make_unique<TSimpleSingleStageElements>());
    TStaticUserPlanet moon(earth);
    EXPECT_EQ(moon.GetParentCode(), 4);
    // Under a planet the defaults come from the parent: here a hundredth of its radius, its
    // magnitude plus 1200, and its pole.
    EXPECT_DOUBLE_EQ(moon.GetRadius(), 4.2635e-07);
    EXPECT_EQ(moon.GetAbsoluteMagnitude(), -386 + 1200);
    EXPECT_EQ(moon.mPoleDeclination, 1.5);
    // The orbit follows from the planet's mass in solar masses: the root of 3.0e-06 is about
    // 0.00173, not the 1.0 used around the Sun.
    EXPECT_DOUBLE_EQ(moon.GetElements()->GetSemiMajorAxis(), std::sqrt(3.0e-06));
}

TEST(UserBody, CodesAreDrawnAgainUntilUniqueAndPositive) {
    auto sun = MakeSun();
    const int32_t counter = TStaticPlanet::GetStaticBodyCount();
    // The first new body's code is 500 + counter + 1; for the second (counter + 2) the value
    // 499 collides with it, twice, and then values give a negative code and the code 0
    // before 900 is free. The counter grows with every record the process has made: near
    // 2^15 no 16-bit value makes a code that is not positive, and those draws are left out.
    std::deque<int16_t> draws{500, 499, 499};
    if (counter + 2 < 32768) draws.push_back(int16_t(-32768));
    // Gives the code 0. At counter + 2 = 32768 the value is −32768, the lowest an int16_t can
    // hold, which is why the condition stops there.
    if (counter + 2 <= 32768) draws.push_back(int16_t(-(counter + 2)));
    draws.push_back(900);
    ScriptedRandom random(draws);
    auto* first = new TStaticUserPlanet(sun.get());
    EXPECT_EQ(first->GetOwnCode(), 500 + counter + 1);
    // The first body must be in the Sun's tree before the second is made, or 499 would meet no
    // body with the same code and be accepted.
    sun->AddChild(first);
    TStaticUserPlanet second(sun.get());
    EXPECT_NE(second.GetOwnCode(), first->GetOwnCode());
    EXPECT_GT(second.GetOwnCode(), 0);
    EXPECT_EQ(second.GetOwnCode(), 900 + counter + 2);
}

TEST(UserBody, ASourceThatAlwaysCollidesStillEnds) {
    auto sun = MakeSun();
    // The script repeats this value for ever, so drawing alone cannot end the search. The
    // constructor has to settle on some positive code other than the Sun's 1.
    ScriptedRandom random({int16_t(-32767)});   // code never positive
    TStaticUserPlanet body(sun.get());
    EXPECT_GT(body.GetOwnCode(), 1);
}

TEST(DataPlanetSeries, VSOP87BlockConvertsWholeTermsOnceFromTheFile) {
    // A file whose bytes 16.. hold 10 terms and 7 spare bytes, big-endian.
    LHandleStream file;
    // A term is three doubles, so 10 terms take 240 bytes and the 7 spare ones make 247. The 16
    // bytes in front prove that the block offset is used.
    file.SetSize(16 + 247);
    for (int k = 0; k < 30; ++k) {
        unsigned char bytes[8];
        DoubleToBigEndian(k + 0.5, bytes);
        file.Seek(16 + k * 8, kStreamFromStart);
        int32_t n = 8;
        file.WriteRaw(bytes, n);
    }
    LHandleStream record;   // just the block fields of the data planet
    TStaticVSOP87Planet planet;
    planet.mBlockOffset = 16;
    planet.mBlockSize = 247;
    planet.WriteToStream(record, 0, 0);   // points the block at the stream being written
    auto* block = planet.GetSeriesBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->File(), &record);

    // Read back against the file.
    record.Seek(0, kStreamFromStart);
    // The fields, such as offset and size, come from record, while the series bytes come from
    // file.
    TStaticVSOP87Planet back(record, &file);
    const unsigned char* terms = back.LoadSeries();
    for (int k = 0; k < 30; ++k) {
        double v;
        // Copied out byte by byte, since the block is a plain byte array and a cast to double
        // would break the aliasing rules.
        std::memcpy(&v, terms + k * 8, 8);
        EXPECT_EQ(v, k + 0.5);
    }
    EXPECT_EQ(std::memcmp(terms + 240, *file.GetHandle() + 16 + 240, 7), 0);   // the spare bytes stay
    EXPECT_EQ(back.LoadSeries(), terms);   // loaded and converted once
    double first;
    std::memcpy(&first, terms, 8);
    // On a little-endian machine a second conversion would turn the bytes round again, and this
    // would no longer read 0.5.
    EXPECT_EQ(first, 0.5);
}

TEST(DataPlanetSeries, ABlockBeyondTheFileThrowsAndLoadsLater) {
    LHandleStream file;
    file.SetSize(100);
    LHandleStream record;
    TStaticGoffinPlanet pluto;
    pluto.mBlockOffset = 0;
    pluto.mBlockSize = TStaticGoffinPlanet::kBlockSize;
    pluto.WriteToStream(record, 0, 0);
    record.Seek(0, kStreamFromStart);
    TStaticGoffinPlanet back(record, &file);
    EXPECT_THROW(back.LoadSeries(), LException);
    // A failed load must leave the block marked as not loaded; otherwise the next call would not
    // try again once the file is long enough.
    EXPECT_FALSE(back.GetSeriesBlock()->IsLoaded());
    file.SetSize(TStaticGoffinPlanet::kBlockSize);
    EXPECT_NE(back.LoadSeries(), nullptr);
}

TEST(DataPlanetSeries, TabularBlocksConvertMultipliersAndCoefficients) {
    std::vector<unsigned char> moon(TStaticChaprontPlanet::kBlockSize);
    // These rows lie 24 bytes apart. The latitude rows start at 1440 and lie 16 apart, so the
    // coefficient written there is at 1440 + 16 + 8 = 1464.
    StoreBigEndian16(uint16_t(-2), &moon[24]);        // row 1, first multiplier
    DoubleToBigEndian(6.25, &moon[24 + 16]);          // row 1, distance coefficient
    DoubleToBigEndian(-1.5, &moon[1440 + 16 + 8]);    // latitude row 1
    TStaticChaprontPlanet chapront;
    chapront.ConvertSeriesBlock(moon.data(), int32_t(moon.size()));
    int16_t m;
    double d;
    std::memcpy(&m, &moon[24], 2);
    EXPECT_EQ(m, -2);
    std::memcpy(&d, &moon[40], 8);
    EXPECT_EQ(d, 6.25);
    std::memcpy(&d, &moon[1464], 8);
    EXPECT_EQ(d, -1.5);

    std::vector<unsigned char> pluto(TStaticGoffinPlanet::kBlockSize);
    // 43 argument rows of 6 bytes end at 258, where the rows of 48 bytes begin. Testing the last
    // row of each part shows that the conversion reaches both ends.
    StoreBigEndian16(7, &pluto[42 * 6 + 4]);          // last argument row, P
    DoubleToBigEndian(2.5, &pluto[258 + 42 * 48 + 40]);   // last row, radius B
    TStaticGoffinPlanet goffin;
    goffin.ConvertSeriesBlock(pluto.data(), int32_t(pluto.size()));
    std::memcpy(&m, &pluto[42 * 6 + 4], 2);
    EXPECT_EQ(m, 7);
    std::memcpy(&d, &pluto[258 + 42 * 48 + 40], 8);
    EXPECT_EQ(d, 2.5);
}
