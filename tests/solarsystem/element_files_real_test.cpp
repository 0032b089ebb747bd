// The element files the build makes, read at start-up with the real "Planets" file.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/geometry/matrices.h"
#include "tests/solarsystem/planet_layer_support.h"

using namespace planet_layer_test;

namespace {

std::unique_ptr<SolarSystemHandlers> Load(int32_t comets, int32_t asteroids, int32_t satellites) {
    return std::make_unique<SolarSystemHandlers>(WithElementFiles(comets, asteroids, satellites));
}

size_t CountOfType(TStaticPlanet& root, int32_t type) {
    std::vector<TFamilyObject*> all;
    root.CollectDescendants(all);
    size_t count = 0;
    for (TFamilyObject* node : all)
        if (auto* p = dynamic_cast<TStaticPlanet*>(node); p != nullptr && p->mBodyType == type) ++count;
    return count;
}

}  // namespace

TEST(ElementFilesAtStart, TheLimitsChooseTheFirstOfEachFile) {
    auto handlers = Load(5, 5, 10);
    TStaticPlanet& root = *handlers->handler->GetPlanetData().GetStaticRoot();
    EXPECT_EQ(CountOfType(root, 2), 5u);
    EXPECT_EQ(CountOfType(root, 5), 5u);
    EXPECT_EQ(CountOfType(root, 4), 10u);
    for (int32_t slot = 0; slot < 3; ++slot) EXPECT_EQ(handlers->handler->GetPlanetData().GetElementFile(slot), nullptr);
    // The asteroids brightest in our sky lead the file; by H, five far dwarf planets did.
    for (const char* name : {"Vesta", "Ceres", "Pallas"}) EXPECT_NE(root.FindByDisplayName(LStr255(name), 5), nullptr) << name;
    EXPECT_EQ(root.FindByDisplayName(LStr255("Eris"), 5), nullptr);
}

TEST(ElementFilesAtStart, TheFullListsAllLoad) {
    auto handlers = Load(100000, 100000, 100000);
    TStaticPlanet& root = *handlers->handler->GetPlanetData().GetStaticRoot();
    EXPECT_EQ(CountOfType(root, 2), 3722u);
    EXPECT_EQ(CountOfType(root, 5), 7097u);
    EXPECT_EQ(CountOfType(root, 4), 979u);
    for (const char* name : {"1P/Halley", "2P/Encke"}) EXPECT_NE(root.FindByDisplayName(LStr255(name), 2), nullptr);
    for (const char* name : {"Ceres", "Vesta"}) EXPECT_NE(root.FindByDisplayName(LStr255(name), 5), nullptr);
    TStaticPlanet* iss = root.FindByDisplayName(LStr255("ISS (ZARYA)"), 4);
    ASSERT_NE(iss, nullptr);
    EXPECT_EQ(iss->GetParentPlanet()->GetOwnCode(), kEarth);
    EXPECT_EQ(iss->GetElements()->GetCatalogueNumber(), 25544);
    EXPECT_NE(root.FindByDisplayName(LStr255("HST"), 4), nullptr);
}

// The find panel's search (names beginning with the text) finds a comet by the name inside
// its designation, as people say it: "Halley" found the asteroid of that name alone, never
// 1P/Halley, and "Hale-Bopp" found nothing.
TEST(ElementFilesAtStart, CometsAreFoundByTheNameInsideTheirDesignation) {
    auto handlers = Load(100000, 100000, 0);
    auto situation = handlers->MakeSituation(2460334.5);
    TPlanetLayer* layer = SolarSystemHandlers::LayerOf(*situation);
    ASSERT_NE(layer, nullptr);
    const auto found = [&](int32_t category, const char* text) {
        const std::vector<std::string> names = FoundNames(*layer, *situation, category, text, kMatchBeginsWith);
        return std::set<std::string>(names.begin(), names.end());
    };
    const struct {
        int32_t category;
        const char* text;
        std::set<std::string> names;
    } cases[] = {
        {kFindEverything, "HALLEY", {"1P/Halley", "Halley"}},
        {kFindComets, "HALLEY", {"1P/Halley"}},
        {kFindAsteroids, "HALLEY", {"Halley"}},
        {kFindComets, "1P/HAL", {"1P/Halley"}},
        {kFindComets, "HALE-BOPP", {"C/1995 O1 (Hale-Bopp)"}},
        {kFindComets, "C/1995 O1", {"C/1995 O1 (Hale-Bopp)"}},
        {kFindComets, "P/HALLEY", {}},   // the number and letter go with the name only as a whole
    };
    for (const auto& c : cases) EXPECT_EQ(found(c.category, c.text), c.names) << c.category << " " << c.text;
}

// Heliocentric directions against astronomia 4.3.0 src/elliptic.js (Meeus ch. 33) from the
// same JPL elements: its astrometric J2000 place seen from the Sun (its light time included).
TEST(ElementFilesAtStart, PositionsAgreeWithAnIndependentKeplerSolution) {
    auto handlers = Load(100000, 20, 0);
    const struct {
        const char* name;
        int32_t type;
        double jde, ra, dec;   // degrees
    } cases[] = {
        {"Ceres", 5, 2459800.5, 127.535559635, 26.473572556},  {"Ceres", 5, 2460310.5, 245.200065644, -18.918216178},
        {"Ceres", 5, 2462000.5, 247.160310617, -19.576355637}, {"Vesta", 5, 2459800.5, 329.300943375, -17.537136623},
        {"Vesta", 5, 2461000.5, 288.623283367, -22.755295467}, {"Vesta", 5, 2462000.5, 186.601997622, 4.814319853},
        {"2P/Encke", 2, 2459800.5, 348.783172596, -1.572799504}, {"2P/Encke", 2, 2460310.5, 300.230199788, -27.995101039},
        {"2P/Encke", 2, 2462000.5, 340.511600988, -7.165285207},
    };
    TStaticPlanet& root = *handlers->handler->GetPlanetData().GetStaticRoot();
    for (const auto& c : cases) {
        TStaticPlanet* body = root.FindByDisplayName(LStr255(c.name), c.type);
        ASSERT_NE(body, nullptr) << c.name;
        double jde = c.jde;
        TCartesian v;
        for (int pass = 0; pass < 2; ++pass) {   // the place light left it, as the reference takes it
            auto situation = handlers->MakeSituation(jde);
            TDynamicPlanet* dynamic = situation->GetFamilyChild(body->GetOwnCode());
            ASSERT_NE(dynamic, nullptr);
            TCartesian ofDate;
            dynamic->GetSystemPosition(ofDate, situation->GetTime()->GetJulianCenturiesTT(), -1, 0.0);
            TCartesian sun;
            situation->GetFamilyChild(kSun)->GetSystemPosition(sun, situation->GetTime()->GetJulianCenturiesTT(), -1, 0.0);
            TCartesian::Subtract(ofDate, ofDate, sun);
            TMatrix3x3 toJ2000;
            situation->GetTime()->GetPrecessionNutationMatrix(toJ2000, true);
            TMatrix3x3::Times(v, toJ2000, ofDate);
            jde = c.jde - 0.0057755183 * v.Length();
        }
        const double ra = std::fmod(std::atan2(v.y, v.x) / kDegreesToRadians + 360.0, 360.0);
        const double dec = std::asin(v.z / v.Length()) / kDegreesToRadians;
        const double arcsec = 3600.0 * std::hypot((ra - c.ra) * std::cos(dec * kDegreesToRadians), dec - c.dec);
        EXPECT_LT(arcsec, 5.0) << c.name << " at " << c.jde << ": " << ra << " " << dec;
    }
}
