#pragma once
// A surface location bound to a situation whose one body, on a circular orbit about the
// root, has a figure of the table.
#include <cmath>
#include <memory>

#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "tests/ephemeris/dynamic_test_support.h"
#include "tests/location/body_figures.h"

namespace location_test {

struct World {
    explicit World(const Figure& figure) {
        system.situation.GetTime()->SetJulianDayTT(2460000.5, false);
        body = system.Add(system.root, figure.code, 1, dynamic_test::Elements(1.0, 0.0, 628.3185307179587, 1.0));
        TStaticPlanet* record = body->GetStaticBody();
        record->SetRadius(figure.radiusMetres / 149597870660.0);
        record->mFlattening = figure.flattening;
        record->SetPoleDirection(figure.poleDec * dynamic_test::kDegrees, figure.poleRA * dynamic_test::kDegrees);
        auto owned = std::make_unique<TPlanetLocation>(figure.code);
        place = owned.get();
        system.situation.SetLocation(std::move(owned));
    }
    // The body's centre in frame 4 at the location's body time.
    TCartesian Centre() {
        TCartesian ofDate, j2000;
        body->GetSystemPosition(ofDate, place->GetBodyTimeCenturies(), system.situation.GetChangeCount(), 0.0);
        system.situation.GetLocalizer()->Convert(kFrameEquatorOfDate, kFrameJ2000, ofDate, j2000);
        return j2000;
    }

    dynamic_test::SolarSystem system;
    TDynamicPlanet* body = nullptr;
    TPlanetLocation* place = nullptr;
};

}  // namespace location_test
