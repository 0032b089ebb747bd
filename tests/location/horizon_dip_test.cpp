// The dip of the horizon a surface location reports: only where solid ground is drawn (the
// solar-system layer's set and its horizon set on, the ground in mode 1) and the observer
// stands on or above a bound body; six times the elevation with magnify.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "scene/options/options.h"
#include "scene/situation/situation.h"
#include "tests/location/bound_world.h"
#include "tests/location/ground_layer.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace location_test;

uint8_t gGroundMode = 1;
uint8_t ReadMode(const TOptions&) { return gGroundMode; }

TEST(HorizonDip, OnlySolidGroundHidesBelowTheHorizon) {
    World world(kEarth);
    TSituation& situation = world.system.situation;
    NoLayersHandler handler;
    GroundLayer layer(&situation, &handler);
    situation.SetPlanetLayer(&layer);
    const TSceneField groundMode(&TSceneServices::groundMode, &ReadMode);
    struct DipCase {
        const char* name;
        bool own;
        bool horizon;
        uint8_t mode;
        double elevation;
        bool magnify;
        double dip;   // radians; nan: nothing hidden
    };
    const double none = std::nan("");
    const double r = kEarth.radiusMetres;
    // A small height h over a sphere of radius r dips the horizon by about sqrt(2h/r).
    const DipCase cases[] = {
        {"ground shown", true, true, 1, 1000.0, false, -std::sqrt(2000.0 / r)},
        {"magnified", true, true, 1, 1000.0, true, -std::sqrt(12000.0 / r)},
        {"a metre up", true, true, 1, 1.0, false, -std::sqrt(2.0 / r)},
        {"see-through ground", true, true, 2, 1000.0, false, none},
        {"horizon off", true, false, 1, 1000.0, false, none},
        {"planets off", false, true, 1, 1000.0, false, none},
    };
    for (const DipCase& c : cases) {
        layer.GetOptions()->SetEnabled(c.own);
        layer.horizon.SetEnabled(c.horizon);
        gGroundMode = c.mode;
        world.place->SetRange(c.elevation);
        const double dip = world.place->GetHorizonAltitude(c.magnify);
        if (std::isnan(c.dip)) EXPECT_DOUBLE_EQ(dip, -std::numbers::pi / 2.0) << c.name;
        else EXPECT_NEAR(dip / c.dip, 1.0, 1e-3) << c.name;
    }
    situation.SetPlanetLayer(nullptr);
}

TEST(HorizonDip, AnUnboundOrLoosePlaceHidesNothing) {
    const TSceneField groundMode(&TSceneServices::groundMode, &ReadMode);
    TPlanetLocation loose(4);   // no situation, no body
    loose.SetRange(1000.0);
    EXPECT_DOUBLE_EQ(loose.GetHorizonAltitude(false), -std::numbers::pi / 2.0);
}

}  // namespace
