#pragma once
// A planner over a test situation: the real Sun and Moon, an observer placed on the Earth,
// and the night computed for a scene time.
#include <memory>

#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "planner/planner/planner_calculations.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

namespace planner_test {

constexpr double kMinute = 1.0 / 1440.0;

inline double UT(int year, int month, int day, int hour, int minute) {
    return CalendarToJulianDay(year, month, day, hour, minute, 0);
}

class TTestPlanner : public TPlannerCalculations {
public:
    TTestPlanner()
        : TPlannerCalculations(std::make_unique<TPlanetSelection>(planet_selection_test::kSun),
                               std::make_unique<TPlanetSelection>(planet_selection_test::kMoon)) {}
    int rebuilds = 0, clears = 0, daysSet = 0;

protected:
    void RebuildPlannerList() override { ++rebuilds; }
    void ClearPlannerList() override { ++clears; }
    void OnPlannerDaySet() override { ++daysSet; }
};

// A scene situation and a computing one, and a planner between them.
// Made once the program's bodies exist, which the Sun's and the Moon's selections need.
class PlannerNight : public planet_selection_test::SolarSystemProgram {
protected:
    void SetUp() override {
        planet_selection_test::SolarSystemProgram::SetUp();
        scene = std::make_unique<TSituation>();
        computing = std::make_unique<TSituation>();
        planner = std::make_unique<TTestPlanner>();
    }
    void TearDown() override {
        planner.reset();
        computing.reset();
        scene.reset();
        planet_selection_test::SolarSystemProgram::TearDown();
    }
    void Place(double latitude, double longitude, double time) {
        visibility_test::StandOnEarth(*scene, latitude, longitude);
        scene->GetTime()->SetJulianDay(time, false);
        computing->CopyFrom(*scene);
        planner->SetPlannerSituations(scene.get(), computing.get());
        planner->mApplicable = planner->IsPlannerApplicable();
    }
    void Compute(double latitude, double longitude, double time) {
        Place(latitude, longitude, time);
        planner->Recompute();
    }

    std::unique_ptr<TSituation> scene, computing;
    std::unique_ptr<TTestPlanner> planner;
};

}  // namespace planner_test
