// The per-frame choice of what to draw, through a real projector: a planet with a moon in
// front of it, the Sun behind the observer; what goes into the draw list and in which
// depth order, what is skipped (too faint, too small to visit, behind the viewer, category
// off), labels, and which body a screen point picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/body_selection.h"
#include "tests/ephemeris/drawing/body_drawing_test_support.h"

namespace {

using body_drawing_test::Sky;
using body_drawing_test::Toward;

constexpr int32_t kPlanet = 40, kMoon = 41;

class RecordingList : public TBodyDrawList {
public:
    struct Entry {
        int32_t code;
        double depth;
        bool onScreen;
    };
    void AddBody(TDynamicPlanet& body, FPoint, double depth, bool, bool onScreen, bool) override {
        drawn.push_back({body.GetOwnCode(), depth, onScreen});
    }
    void OfferToCollector(TDynamicPlanet& body) override { offered.push_back(body.GetOwnCode()); }
    void AddLabel(TDynamicPlanet& body, FPoint, int32_t priority, float, bool) override {
        labels.push_back({body.GetOwnCode(), double(priority), true});
    }
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> codes;
        for (const Entry& e : drawn) codes.push_back(e.code);
        return codes;
    }
    std::vector<Entry> drawn;
    std::vector<Entry> labels;
    std::vector<int32_t> offered;
};

// The planet (20 px of radius at 10000 px/rad) straight ahead, its small moon 13 px above
// it and nearer, the Sun behind the observer.
class BodySelection : public testing::Test {
protected:
    explicit BodySelection(double scale = 10000.0) : sky(scale) {}
    void SetUp() override {
        sky.root->GetStaticBody()->SetRadius(kSunRadiusAU);
        sky.root->GetStaticBody()->mSystemRadius = 50.0;
        planet = sky.Body(sky.root, kPlanet, 0.002);
        planet->GetStaticBody()->mSystemRadius = 0.01;
        planet->GetStaticBody()->SetElements(dynamic_test::Elements(2.0, 0.0, 0.0));
        moon = sky.Body(planet, kMoon, 0.0001);
        sky.Place(sky.root, TCartesian(0.0, 0.0, 1e-9), TCartesian(-1.0, 0.0, 0.0), -2674);
        sky.Place(planet, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0), 100);
        // 13 px above on the stereographic plane: 2 atan(13 / 20000).
        const double up = 2.0 * std::atan(13.0 / 20000.0) / dynamic_test::kDegrees;
        sky.Place(moon, TCartesian(2.0, 0.0, 0.0), Toward(0.0, up, 0.999), 500);
    }
    void Collect() {
        TBodyVisit visit;
        visit.view = &sky.view;
        visit.record = MakeBodyViewRecord(QDRect{0, 0, 400, 600});
        visit.changeCount = sky.situation.GetChangeCount();
        visit.drawList = &list;
        CollectForDrawing(*sky.root, visit, TCartesian(1.0, 0.0, 0.0));
    }

    Sky sky;
    TDynamicPlanet* planet = nullptr;
    TDynamicPlanet* moon = nullptr;
    RecordingList list;
};

TEST_F(BodySelection, VisibleBodiesAreListedWithTheirDepths) {
    Collect();
    // The Sun behind the observer is visited for its system but not drawn.
    EXPECT_EQ(list.Codes(), (std::vector<int32_t>{kPlanet, kMoon}));
    EXPECT_EQ(list.offered, (std::vector<int32_t>{kSunCode, kPlanet, kMoon}));
    ASSERT_EQ(list.drawn.size(), 2u);
    EXPECT_DOUBLE_EQ(list.drawn[0].depth, 1.0);
    // The moon in front of the planet is nearer, so the layer's depth order draws it last.
    EXPECT_DOUBLE_EQ(list.drawn[1].depth, 0.999);
    EXPECT_TRUE(list.drawn[1].onScreen);
    EXPECT_TRUE(list.labels.empty());
}

TEST_F(BodySelection, TooFaintSystemIsSkippedWholly) {
    sky.view.faintLimit = 50;   // the planet at 1.00 is fainter
    Collect();
    EXPECT_TRUE(list.drawn.empty());
    EXPECT_EQ(list.offered, (std::vector<int32_t>{kSunCode, kPlanet}));   // the moon is not visited
}

TEST_F(BodySelection, CategorySwitchedOffDrawsNothing) {
    sky.layer.planets.enabled = false;
    Collect();
    // The Sun still carries its system, but no planet is drawn.
    EXPECT_TRUE(list.drawn.empty());
}

TEST_F(BodySelection, FaintLabelsKeepBodiesNearTheView) {
    sky.layer.planets.labels = true;
    sky.layer.planets.faintLabels = true;
    // The planet 150 px beyond the right edge: a label, though off the view.
    const double out = 2.0 * std::atan(450.0 / 20000.0) / dynamic_test::kDegrees;
    sky.Place(planet, TCartesian(2.0, 0.0, 0.0), Toward(-out, 0.0, 1.0), 100);
    sky.Place(moon, TCartesian(2.0, 0.0, 0.0), Toward(-out, 0.0, 0.999), 500);
    Collect();
    ASSERT_FALSE(list.labels.empty());
    EXPECT_EQ(list.labels[0].code, kPlanet);
    EXPECT_EQ(list.labels[0].depth, 100.0 - 1200.0);   // the planets' priority
    ASSERT_FALSE(list.drawn.empty());
    EXPECT_EQ(list.drawn[0].code, kPlanet);
    EXPECT_TRUE(list.drawn[0].onScreen);
}

class SmallScaleSelection : public BodySelection {
protected:
    SmallScaleSelection() : BodySelection(100.0) {}
};

// At 100 px/rad the planet's system measures one pixel: its moon is not visited.
TEST_F(SmallScaleSelection, SystemTooSmallToVisit) {
    Collect();
    EXPECT_EQ(list.Codes(), (std::vector<int32_t>{kPlanet}));
}

TEST_F(BodySelection, ScreenPointPicksTheBodyUnderIt) {
    Collect();
    UpdateScreenGeometry(*planet, sky.view);
    UpdateScreenGeometry(*moon, sky.view);
    ASSERT_NEAR(std::hypot(moon->screenV - planet->screenV, moon->screenH - planet->screenH), 13.0, 0.01);
    const float dv = moon->screenV < planet->screenV ? 1.0f : -1.0f;   // from the moon toward the planet
    struct Case {
        float fromMoon;
        int32_t picked;
    } cases[] = {{0.0f, kMoon}, {3.0f, kMoon}, {6.0f, kPlanet}, {13.0f, kPlanet}};
    for (const Case& c : cases) {
        double distance = 0.0;
        const FPoint point{moon->screenV + dv * c.fromMoon, moon->screenH};
        TDynamicPlanet* found = FindBodyAtPoint(*sky.root, sky.view, point, distance);
        ASSERT_NE(found, nullptr) << c.fromMoon;
        EXPECT_EQ(found->GetOwnCode(), c.picked) << c.fromMoon;
    }
    // Far from every disc nothing nearer than the Sun's system is found.
    double distance = 0.0;
    TDynamicPlanet* found = FindBodyAtPoint(*planet, sky.view, FPoint{5.0f, 5.0f}, distance);
    EXPECT_GT(distance, 100.0);
    (void)found;
}

class Found : public TBodyFoundList {
public:
    void AddFound(TDynamicPlanet& body, double sine) override { codes.push_back({body.GetOwnCode(), sine}); }
    std::vector<std::pair<int32_t, double>> codes;
};

TEST_F(BodySelection, BodiesNearADirection) {
    Found found;
    CollectBodiesNearDirection(*sky.root, found, sky.view, TCartesian(1.0, 0.0, 0.0), 0.002);
    ASSERT_EQ(found.codes.size(), 2u);
    EXPECT_EQ(found.codes[0].first, kMoon);   // children first
    EXPECT_NEAR(found.codes[0].second, std::sin(2.0 * std::atan(13.0 / 20000.0)), 1e-9);
    EXPECT_EQ(found.codes[1].first, kPlanet);
    EXPECT_NEAR(found.codes[1].second, 0.0, 1e-12);
}

}  // namespace
