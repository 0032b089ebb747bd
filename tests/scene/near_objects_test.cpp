// The objects near a guide's target: which kind a target's distance collects, the shell
// around the target, the count limit that drops the faintest, and the per-frame check.
#include <gtest/gtest.h>

#include "foundation/time/localizer.h"
#include "tests/scene/scene_test_support.h"

using namespace scene_test;

namespace {

constexpr double kLightYear = TNearObjects::kAUPerLightYear;

TNearObjectMaker Named(int32_t id, const char* name) {
    return [id, name] { return std::make_unique<TestSelection>(id, name); };
}

std::vector<std::string> Names(const TSelectionList* list) {
    std::vector<std::string> names;
    for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i)
        names.push_back(static_cast<TestSelection*>(list->GetItem(i))->GetName());
    return names;
}

// The observer at the origin, the target d AU along x in every frame.
void BeginAt(TNearObjects& near, double d) {
    const TCartesian target(d, 0.0, 0.0);
    near.Begin(TCartesian(0.0, 0.0, 0.0), target, target, target);
}

TEST(NearObjects, TheTargetsDistanceDecidesWhatIsCollected) {
    struct Case {
        double distance;
        bool planets, stars, galaxies;
    };
    const Case cases[] = {
        {500.0, true, false, false},                  // within the solar system
        {100.0 * kLightYear, false, true, false},     // among the nearby stars
        {1.0e7 * kLightYear, false, false, true},     // among the galaxies
        {5.0e8 * kLightYear, false, false, false},    // beyond everything
    };
    for (const Case& c : cases) {
        TNearObjects near;
        BeginAt(near, c.distance);
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(near.CollectsPlanets(), c.planets);
        EXPECT_EQ(near.CollectsStars(), c.stars);
        EXPECT_EQ(near.CollectsGalaxies(), c.galaxies);
        EXPECT_EQ(near.GetObjects() != nullptr, c.planets || c.stars || c.galaxies);
        EXPECT_EQ(near.GetMagnitudeLimit(), 32767);
    }
}

TEST(NearObjects, OnlyObjectsInsideTheShellAreKept) {
    // The target 100 parsecs away: the shell runs from 5 to 70 parsecs around it.
    TNearObjects near;
    BeginAt(near, 100.0 * TNearObjects::kAUPerParsec);
    near.SetCountLimit(10);
    struct Case {
        double offset;   // parsecs from the target along y
        const char* name;
    };
    const Case cases[] = {{4.9, "too close"}, {10.0, "inside"}, {69.0, "inside too"}, {71.0, "too far"}};
    int32_t id = 0;
    for (const Case& c : cases) near.ConsiderStar(100, TCartesian(100.0, c.offset, 0.0), Named(++id, c.name));
    EXPECT_EQ(Names(near.GetObjects()), (std::vector<std::string>{"inside", "inside too"}));
}

TEST(NearObjects, StarsOnTheShellsEdgesAreRefused) {
    // The edges computed exactly as the collection does, in AU.
    TNearObjects near;
    const double d = 1000.0 * TNearObjects::kAUPerParsec;
    BeginAt(near, d);
    const double inner = 0.05 * d / TNearObjects::kAUPerParsec;
    const double outer = 0.7 * d / TNearObjects::kAUPerParsec;
    bool made = false;
    const TNearObjectMaker make = [&made] {
        made = true;
        return std::make_unique<TestSelection>(1, "edge");
    };
    near.ConsiderStar(100, TCartesian(1000.0 - inner, 0.0, 0.0), make);
    near.ConsiderStar(100, TCartesian(1000.0 + outer, 0.0, 0.0), make);
    EXPECT_FALSE(made);
    EXPECT_EQ(near.GetObjects()->GetCount(), 0);
}

TEST(NearObjects, OverflowDropsEveryStarOfTheFaintestMagnitude) {
    TNearObjects near;
    BeginAt(near, 100.0 * TNearObjects::kAUPerParsec);
    near.SetCountLimit(3);
    const TCartesian inside(100.0, 10.0, 0.0);
    near.ConsiderStar(100, inside, Named(1, "one"));
    near.ConsiderStar(300, inside, Named(2, "three"));
    near.ConsiderStar(200, inside, Named(3, "two"));
    EXPECT_EQ(near.GetMagnitudeLimit(), 32767);
    near.ConsiderStar(300, inside, Named(4, "three again"));
    EXPECT_EQ(Names(near.GetObjects()), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(near.GetMagnitudeLimit(), 200);
    // Fainter than the limit: refused without being made; as bright: kept.
    bool made = false;
    near.ConsiderStar(250, inside, [&made] {
        made = true;
        return std::make_unique<TestSelection>(5, "faint");
    });
    EXPECT_FALSE(made);
    near.ConsiderStar(200, inside, Named(6, "two again"));
    EXPECT_EQ(Names(near.GetObjects()), (std::vector<std::string>{"one", "two", "two again"}));
}

TEST(NearObjects, GalaxiesKeepTheBrightestAndCarryTheLimitToMagnitudes) {
    TNearObjects near;
    BeginAt(near, 1.0e7 * kLightYear);
    near.SetCountLimit(2);
    const float inside[3] = {1.0e7f, 1.0e6f, 0.0f};
    const float outside[3] = {0.0f, 0.0f, 0.0f};   // the observer's own place
    near.ConsiderGalaxy(9.5f, inside, Named(1, "a"));
    near.ConsiderGalaxy(8.25f, inside, Named(2, "b"));
    near.ConsiderGalaxy(12.0f, inside, Named(3, "c"));
    EXPECT_EQ(Names(near.GetObjects()), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(near.GetBrightnessLimit(), 9.5f);
    EXPECT_EQ(near.GetMagnitudeLimit(), 950);
    near.ConsiderGalaxy(1.0f, outside, Named(4, "here"));   // passes the limit, outside the shell
    EXPECT_EQ(near.GetObjects()->GetCount(), 2);
    near.ConsiderGalaxy(9.6f, inside, Named(5, "too faint"));
    EXPECT_EQ(near.GetObjects()->GetCount(), 2);
    // Stars are not taken while galaxies are collected.
    near.ConsiderStar(0, TCartesian(0.0, 0.0, 0.0), Named(6, "star"));
    EXPECT_EQ(near.GetObjects()->GetCount(), 2);
}

TEST(NearObjects, PlanetsAreTheListedBodiesInsideTheShellWithoutLimit) {
    TNearObjects near;
    BeginAt(near, 100.0);   // the shell: 5 to 70 AU
    near.SetCountLimit(1);
    near.ConsiderPlanet(6, 30.0, Named(1, "Jupiter"));
    near.ConsiderPlanet(9, 40.0, Named(2, "Saturn"));
    near.ConsiderPlanet(5, 30.0, Named(3, "not listed"));
    near.ConsiderPlanet(17, 80.0, Named(4, "too far"));
    EXPECT_EQ(Names(near.GetObjects()), (std::vector<std::string>{"Jupiter", "Saturn"}));
}

TEST(NearObjects, TheSituationCollectsAroundItsObserverAndClearsWhenNotWanted) {
    TSituation situation;
    TCartesian observer;
    situation.GetLocation()->GetPosition(kFrameJ2000, observer);
    const TCartesian target(observer.x + 500.0, observer.y, observer.z);
    situation.BeginNearObjects(target, kFrameJ2000);
    ASSERT_NE(situation.GetNearObjects(), nullptr);
    EXPECT_TRUE(situation.GetNearCollection().CollectsPlanets());
    situation.ConsiderNearPlanet(6, 100.0, Named(1, "Jupiter"));
    EXPECT_EQ(situation.GetNearObjects()->GetCount(), 1);
    // No guide set asks for nearby objects: the next frame clears the collection.
    situation.CheckNearObjectsWanted();
    EXPECT_EQ(situation.GetNearObjects(), nullptr);
}

// A guide set that asks for nearby objects, in a layer of its own.
class GuideOptions : public TLabelOptions {
public:
    bool WantsNearObjects() const override { return true; }
};

class GuideLayer : public TLayer {
public:
    GuideLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
        auto options = std::make_unique<GuideOptions>();
        options->SetIdentity(handler->GetKindId(), LStr255());
        SetOptions(std::move(options));
    }
    void Draw(TScene*, intptr_t, bool) override {}
};

class GuideLH : public TLayerHandler {
public:
    GuideLH() : TLayerHandler(7100, 7100) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<GuideLayer>(situation, this);
    }
};

TEST(NearObjects, AGuideThatAsksKeepsTheCollectionWhileTheSwitchIsOn) {
    ProgramHandlerList handlers;
    handlers.Add(kStarKindId, 5000);   // every situation has the star layer
    handlers.list.AddHandler(std::make_unique<GuideLH>(), false);
    TSituation situation;
    TCartesian observer;
    situation.GetLocation()->GetPosition(kFrameJ2000, observer);
    situation.BeginNearObjects(TCartesian(observer.x + 500.0, observer.y, observer.z), kFrameJ2000);
    situation.CheckNearObjectsWanted();
    EXPECT_NE(situation.GetNearObjects(), nullptr);
    situation.GetOptions().nearObjectsShown = false;
    situation.CheckNearObjectsWanted();
    EXPECT_EQ(situation.GetNearObjects(), nullptr);
}

}  // namespace
