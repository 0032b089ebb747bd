#pragma once
// A small solar system for the dynamic-body tests: static records kept by the fixture, a
// situation, and dynamic bodies built over them (the situation owns the tree).
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"

#include <memory>
#include <vector>

#include "support/message_recorder.h"

namespace dynamic_test {

constexpr double kDegrees = 0.017453292519943295;
constexpr double kTwoPi = 6.283185307179586;

using MessageLog = caelix_test::MessageRecorder;

// An editable set (KSSS, frame 5 so that the orbit plane is the equator of the date).
inline std::unique_ptr<TSimpleSingleStageElements> Elements(double a, double e, double n, double L0 = 0.0,
                                                            double peri = 0.0, uint8_t frame = 5) {
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->SetReferenceFrame(frame);
    set->a = a;
    set->e = e;
    set->n = n;
    set->L0 = L0;
    set->perihelionLongitude = peri;
    return set;
}

template <class Situation = TSituation>
class BasicSolarSystem {
public:
    BasicSolarSystem() {
        sunRecord = MakeRecord(1, 0, 7);
        auto sun = std::make_unique<TDynamicPlanet>(sunRecord, 1, 0, &situation);
        root = sun.get();
        situation.SetRoot(std::move(sun));
    }

    TStaticPlanet* MakeRecord(int32_t code, int32_t parent, int32_t type) {
        records.push_back(std::make_unique<TStaticPlanet>(code, parent));
        TStaticPlanet* record = records.back().get();
        record->mBodyType = type;
        return record;
    }

    // A body under parent with its own record of the given type and elements.
    template <typename Body = TDynamicPlanet>
    Body* Add(TDynamicPlanet* parent, int32_t code, int32_t type,
              std::unique_ptr<TKeplerianElements> elements = nullptr) {
        TStaticPlanet* record = MakeRecord(code, parent->GetOwnCode(), type);
        if (elements) record->SetElements(std::move(elements));
        auto* body = new Body(record, code, parent->GetOwnCode(), &situation);
        parent->AddChild(body);   // the parent owns it from here
        body->CacheSituationLinks();
        return body;
    }

    std::vector<std::unique_ptr<TStaticPlanet>> records;
    Situation situation;
    TStaticPlanet* sunRecord = nullptr;
    TDynamicPlanet* root = nullptr;
};
using SolarSystem = BasicSolarSystem<>;

}  // namespace dynamic_test
