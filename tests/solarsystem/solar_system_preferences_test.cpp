// The solar-system preferences: defaults of both edition kinds, a write and read that
// restores every field, the order of the written keys, and values from damaged
// preference files held to what the drawing can use.
#include "foundation/values/value_list.h"
#include "foundation/values/value_pair.h"
#include "render/pixels/rasteriser.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/surface/planet_mapper.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Every key and value, in the list's order.
std::vector<std::string> Pairs(const TValueList& list) {
    std::vector<std::string> pairs;
    // Items in the list are numbered from 1, so the loop runs up to and including CountPairs().
    // Pairs come out in insertion order, which lets two lists be compared as vectors.
    for (uint32_t k = 1; k <= list.CountPairs(); ++k) {
        TValuePair* pair = nullptr;
        list.Pairs().FetchItemAt(k, pair);
        LStr255 key, value;
        pair->GetKey(key);
        pair->GetValue(value);
        pairs.push_back(Text(key) + "=" + Text(value));
    }
    return pairs;
}

// Gives the 36 fields values that a read will accept unchanged, such as glare mode 3 and pens
// below 100. The colour channels count from 1 to 27 without a repeat, so two swapped colours or
// channels show up. A field left out here would keep the same default on both sides of the round
// trip and prove nothing.
void ChangeEverything(TSolarSystemPreferences& p) {
    p.preference30 = -5;
    p.preference31 = 123456;
    p.glareMode = 3;
    p.lensFlareEnabled = false;
    p.maxPlanetLabels = 7;
    p.maxSatellites = 99;
    p.maxSatelliteLabels = 8;
    p.satelliteColour = TRGBColor(1, 2, 3);
    p.satelliteOrbitColour = TRGBColor(4, 5, 6);
    p.satelliteSecondColour = TRGBColor(7, 8, 9);
    p.satelliteAbsoluteMagnitude = 12.25;
    p.maxAsteroids = 33;
    p.maxAsteroidLabels = 9;
    p.asteroidColour = TRGBColor(10, 11, 12);
    p.asteroidOrbitColour = TRGBColor(13, 14, 15);
    p.asteroidSecondColour = TRGBColor(16, 17, 18);
    p.maxComets = 44;
    p.maxCometLabels = 10;
    p.cometColour = TRGBColor(19, 20, 21);
    p.cometOrbitColour = TRGBColor(22, 23, 24);
    p.cometSecondColour = TRGBColor(25, 26, 27);
    p.locationScrollFactor = 3.75;
    p.enlargeMoon = false;
    p.moonEnlargement = 2.5;
    p.bodyEnlargement = 1.5;
    p.surfaceAltitudeRatio = 0.00004;
    p.lowAltitudeRatio = 0.002;
    p.orbitPenSize = TPenSize{3, 4};
    p.trailPenSize = TPenSize{5, 6};
    p.trailLength = 321;
    p.suppressBodyLabels = true;
    p.observerHeightAboveBody = 100.5;
    p.showPericentreMarkers = false;
    p.showAscendingNodeMarkers = false;
    p.showDescendingNodeMarkers = false;
    p.orbitBrightness = 30000;
}

// Two preference blocks are equal when they write the same list.
std::vector<std::string> Written(const TSolarSystemPreferences& p, double ambient = 0.5, double contrast = 0.25) {
    // Ambient and contrast are not fields of the block; Write takes them as arguments. With the
    // same defaults on both sides they cancel out, so a difference between two results comes from
    // the fields. The comparison is of text, so it sees no more than the decimals written.
    TValueList list(nullptr);
    p.Write(list, ambient, contrast);
    return Pairs(list);
}

}  // namespace

TEST(SolarPreferences, DefaultsDependOnTheEditionsElementFiles) {
    TSolarSystemPreferences p;
    p.SetDefaults(false);
    EXPECT_EQ(p.maxSatellites, 10);
    EXPECT_EQ(p.maxAsteroids, 5);
    EXPECT_EQ(p.maxComets, 5);
    // The second call works on the same object and has to replace the counts of the first: 10
    // becomes 150, and the two 5s become 200 and 75.
    p.SetDefaults(true);
    EXPECT_EQ(p.maxSatellites, 150);
    EXPECT_EQ(p.maxAsteroids, 200);
    EXPECT_EQ(p.maxComets, 75);
    EXPECT_EQ(p.trailLength, 500);
    EXPECT_EQ(p.orbitPenSize, (TPenSize{1, 2}));
    // This is three quarters of 65536, the ceiling that a value read from a file is held to.
    EXPECT_EQ(p.orbitBrightness, 49152);
    EXPECT_EQ(p.glareMode, 2);
}

TEST(SolarPreferences, WritingAndReadingBackRestoresEveryField) {
    TSolarSystemPreferences source;
    ChangeEverything(source);
    TValueList list(nullptr);
    // The ambient value has more decimals than the list keeps, so the rounding shows: 0.0322580645
    // comes back as 0.03226.
    source.Write(list, 0.0322580645, 1.5);
    TSolarSystemPreferences back;
    // Starting from the defaults means that a key Read passes over leaves a value unlike the
    // source's, for example a trail of 500 instead of 321, and the two lists then differ.
    back.SetDefaults(true);
    double ambient = 0, contrast = 0;
    back.Read(list, ambient, contrast);
    EXPECT_EQ(Written(back), Written(source));
    EXPECT_EQ(back.surfaceAltitudeRatio, 0.00004);   // 18 decimals give the same double
    EXPECT_EQ(ambient, 0.03226);                      // five decimals
    EXPECT_EQ(contrast, 1.5);                         // kept as given
}

TEST(SolarPreferences, EveryKeyIsWrittenOnce) {
    const std::vector<std::string> pairs = Written(TSolarSystemPreferences());
    // The 36 fields need one extra key for each of the two pen sizes, which makes 38. A new
    // preference has to raise this number.
    EXPECT_EQ(pairs.size(), 40u);   // 38 keys of the fields (a pen size is two) and the two values beside
    // Matches the whole "key=value" text, so the format is checked as well: 0.5 is written with
    // five decimals and true as Yes.
    auto has = [&](const std::string& pair) { return std::find(pairs.begin(), pairs.end(), pair) != pairs.end(); };
    EXPECT_TRUE(has("Pref_RasterAmbient=0.50000"));
    EXPECT_TRUE(has("Pref_PericentreMarkers=Yes"));
    EXPECT_TRUE(has("Pref_OrbitBrightness=49152"));
    EXPECT_TRUE(has("Pref_OrbitPenHeight=2"));
}

// Two outcomes are expected. A number out of range moves to the nearest limit, as a trail of -4
// becomes 1 and a pen height of 70000 becomes 100. Text that gives no finite number, such as
// "many", leaves the default, here a trail of 500.
TEST(SolarPreferences, DamagedValuesAreHeldToUsableRanges) {
    struct Case {
        const char* key;
        const char* text;
        // Each lambda has its own type; std::function lets them share one array.
        std::function<bool(const TSolarSystemPreferences&)> check;
    };
    const Case cases[] = {
        {"Pref_TrailLength", "2000000000", [](auto& p) { return p.trailLength == TSolarSystemPreferences::kMaxTrailLength; }},
        {"Pref_TrailLength", "-4", [](auto& p) { return p.trailLength == 1; }},
        {"Pref_TrailLength", "many", [](auto& p) { return p.trailLength == 500; }},
        {"Pref_MoonEnlargement", "nan", [](auto& p) { return p.moonEnlargement == 5.0; }},
        {"Pref_BodyEnlargement", "inf", [](auto& p) { return p.bodyEnlargement == 1.0; }},
        {"Pref_BodyEnlargement", "-3", [](auto& p) { return p.bodyEnlargement == 0.01; }},
        {"Pref_SurfaceAltitudeRatio", "7", [](auto& p) { return p.surfaceAltitudeRatio == 1.0; }},
        {"Pref_GlareMode", "9", [](auto& p) { return p.glareMode == 3; }},
        {"Pref_OrbitPenWidth", "0", [](auto& p) { return p.orbitPenSize.width == 1; }},
        {"Pref_TrailPenHeight", "70000", [](auto& p) { return p.trailPenSize.height == 100; }},
        {"Pref_OrbitBrightness", "100000", [](auto& p) { return p.orbitBrightness == 65536; }},
        {"Pref_MaxComets", "-1", [](auto& p) { return p.maxComets == 0; }},
        {"Pref_CometColour", "1,2", [](auto& p) { return p.cometColour == TRGBColor(0x9666, 0x9888, 0xE777); }},
        {"Pref_SatelliteMagnitude", "1e300", [](auto& p) { return p.satelliteAbsoluteMagnitude == 327; }},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        list.SetString(LStr255(c.key), LStr255(c.text), false);
        // A new block and a list with a single key for each case keep an earlier case's value from
        // passing for this one's.
        TSolarSystemPreferences p;
        double ambient = 0.1, contrast = 0.2;
        p.Read(list, ambient, contrast);
        EXPECT_TRUE(c.check(p)) << c.key << "=" << c.text;
    }
    TValueList list(nullptr);
    // NaN fails every ordered comparison, so a limit check alone need not catch it. For these two
    // values Read must leave the caller's variable as it was, hence the starting values 0.1 and
    // 0.2, which differ from the handler's defaults of 1/31 and 0.4.
    list.SetString(LStr255("Pref_RasterAmbient"), LStr255("nan"), false);
    list.SetString(LStr255("Pref_SurfaceContrast"), LStr255("inf"), false);
    TSolarSystemPreferences p;
    double ambient = 0.1, contrast = 0.2;
    p.Read(list, ambient, contrast);
    EXPECT_EQ(ambient, 0.1);
    EXPECT_EQ(contrast, 0.2);
}

TEST(SolarPreferences, TheHandlerSetsDefaultsReadsAndWritesThroughItsPreferences) {
    // Contrast and ambient light are kept outside the handler and outlive it, so they are saved
    // here and put back at the end for the tests that follow.
    const double savedContrast = TPlanetMapper::GetSurfaceContrast();
    const double savedAmbient = GetRasterAmbient();
    {
        // The constructor enters the handler in gPlanetHandler and the destructor clears it. The
        // inner block ends the handler's life early enough for the check after it.
        TPlanetLH handler;
        EXPECT_EQ(gPlanetHandler, &handler);
        handler.SetDefaultPreferences();
        EXPECT_EQ(TPlanetMapper::GetSurfaceContrast(), 0.4);
        // Exact equality holds because the default is set directly; passing through the five
        // written decimals would make it 0.03226.
        EXPECT_EQ(GetRasterAmbient(), 1.0 / 31.0);
        TValueList list(nullptr);
        list.SetString(LStr255("Pref_TrailLength"), LStr255("42"), false);
        list.SetString(LStr255("Pref_SurfaceContrast"), LStr255("0.7"), false);
        // Reading also hands the contrast on to the mapper, which is why the 0.7 is looked up
        // there and the trail length in the handler.
        handler.ReadPreferences(list);
        EXPECT_EQ(handler.GetTrailCapacity(), 42);
        EXPECT_EQ(TPlanetMapper::GetSurfaceContrast(), 0.7);
        // A separate list shows that the value found was written by the handler and is not left
        // over from the input.
        TValueList out(nullptr);
        handler.WritePreferences(out);
        LStr255 value;
        ASSERT_TRUE(out.GetString(LStr255("Pref_SurfaceContrast"), value));
        EXPECT_EQ(value.ToDouble(), 0.7);   // 18 decimals read back as the same double
    }
    EXPECT_EQ(gPlanetHandler, nullptr);
    TPlanetMapper::SetSurfaceContrast(savedContrast);
    SetRasterAmbient(savedAmbient);
}
