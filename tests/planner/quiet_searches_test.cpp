// The planner's night, the graph's samples and the event search compute at many instants
// through views: the situation they work on keeps its clock, and its listeners hear nothing.
#include <gtest/gtest.h>

#include <memory>

#include "planner/events/event_search.h"
#include "tests/planner/graph_test_support.h"
#include "tests/planner/planner_test_support.h"
#include "tests/solarsystem/planet_layer_support.h"

using namespace planner_test;
using visibility_test::TQuietWatch;

namespace {

constexpr double kCentre = 2460482.0;   // 2024 June 20, 12:00 UT

TEST_F(PlannerNight, ANightAndABestTimeMoveNoClock) {
    Place(51.4769, -0.0005, UT(2024, 12, 21, 20, 0));
    // Computing on the scene's own situation: nothing is copied into it first.
    planner->SetPlannerSituations(scene.get(), scene.get());
    TQuietWatch watch(*scene);
    planner->Recompute();
    ASSERT_EQ(planner->mNightKind, kNightDark);
    visibility_test::TFixedStar star(1.5, 30.0);
    double best = kNoTime;
    EXPECT_TRUE(planner->FindBestObservingTime(star, best));
    EXPECT_TRUE(watch.ClockUnmoved());
    EXPECT_TRUE(watch.heard.empty()) << watch.heard.size() << " messages, the first " << watch.heard.front();
}

using QuietGraph = graph_test::GraphSky;

TEST_F(QuietGraph, SamplesAndTheExportMoveNoClock) {
    TQuietWatch scenes(*scene), own(engine().GetSituation());
    Sample(kCentre);
    EXPECT_FALSE(engine().MakeExportText(kCentre, kGraphAltitude).empty());
    for (const TQuietWatch* watch : {&scenes, &own}) {
        EXPECT_TRUE(watch->ClockUnmoved());
        EXPECT_TRUE(watch->heard.empty());
    }
}

TEST(QuietEventSearch, AMonthOfPhasesMovesNoClock) {
    planet_layer_test::SolarSystemHandlers handlers;
    const std::unique_ptr<TSituation> situation = handlers.MakeSituation(2451545.0);
    TQuietWatch watch(*situation);
    std::vector<TFoundEvent> phases;
    {
        TEventSearch search(*situation);
        phases = search.FindMoonPhases(kCentre, kCentre + 30.0);
    }
    EXPECT_EQ(phases.size(), 4u);
    EXPECT_TRUE(watch.ClockUnmoved());
    EXPECT_TRUE(watch.heard.empty());
    EXPECT_FALSE(situation->HoldsInstant());
}

}  // namespace
