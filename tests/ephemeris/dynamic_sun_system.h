#pragma once
// A situation whose tree has the real kinds of body: the Sun at the root and series bodies
// made by the factory under it. The fixture keeps the static records.
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/dynamic/dynamic_body_factory.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "tests/ephemeris/theory_series_records.h"
#include <memory>
#include <vector>

namespace theory_test {

class SunSystem {
public:
    SunSystem() {
        auto sunRecord = std::make_unique<TStaticSunPlanet>();
        sunRecord->SetCodes(1, 0);
        sunRecord->SetAbsoluteMagnitude(-2674);
        auto sun = NewDynamicBody(sunRecord.get(), &situation);
        root = sun.get();
        plain.push_back(std::move(sunRecord));
        situation.SetRoot(std::move(sun));
    }

    // The dynamic body of a record (kept by the fixture) under parent.
    TDynamicPlanet* Add(TDynamicPlanet* parent, SeriesRecord record) {
        TDynamicPlanet* body = Attach(parent, record.record.get());
        series.push_back(std::move(record));
        return body;
    }
    TDynamicPlanet* Add(TDynamicPlanet* parent, std::unique_ptr<TStaticPlanet> record) {
        TDynamicPlanet* body = Attach(parent, record.get());
        plain.push_back(std::move(record));
        return body;
    }

    // The situation's clock at a Julian day of dynamical time.
    void SetDynamicalTime(double jde) { situation.GetTime()->SetJulianDayTT(jde, false); }
    double T() { return situation.GetTime()->GetJulianCenturiesTT(); }

    std::vector<SeriesRecord> series;
    std::vector<std::unique_ptr<TStaticPlanet>> plain;
    TSituation situation;
    TDynamicPlanet* root = nullptr;

private:
    TDynamicPlanet* Attach(TDynamicPlanet* parent, TStaticPlanet* record) {
        std::unique_ptr<TDynamicPlanet> body = NewDynamicBody(record, &situation);
        TDynamicPlanet* raw = body.release();
        parent->AddChild(raw);   // the parent owns it from here
        raw->CacheSituationLinks();
        return raw;
    }
};

}  // namespace theory_test
