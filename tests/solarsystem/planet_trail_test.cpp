#include "solarsystem/orbits/planet_trail_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ephemeris/dynamic/planet_path.h"
#include "orbit_test_support.h"
#include "scene/labels/real_estate.h"
#include "scene/label_test_port.h"

using namespace orbit_test;

namespace {

// A trail of count points a quarter of a degree apart along the equator, one day apart.
TPlanetPath Trail(int32_t count, int32_t capacity = 500, double firstDay = 2451545.0) {
    TPlanetPath trail(nullptr, capacity);
    for (int32_t n = 0; n < count; ++n) {
        const double longitude = (n % 200) * 0.25 * kDegree;
        trail.AddPoint(TCartesian(std::cos(longitude), std::sin(longitude), 0), firstDay + n);
    }
    return trail;
}

struct TrailScene {
    TrailScene() : scene(TCartesian(1, 0.4, 0), 300) {
        view.projector = scene.projector.get();
        view.canvas = &scene.canvas;
        view.labelPort = &port;
        view.labels = &labels;
        view.labelFont.size = 0;   // dates no wider than their markers: those of points apart never meet
    }
    // The texts of the labels that found room, in the order they did.
    std::vector<std::string> PlacedTexts() {
        TLabelView labelView;
        labelView.port = &port;
        labels.DrawPendingLabels(labelView);
        std::vector<std::string> texts;
        for (const label_test::Drawn& d : port.Texts()) texts.push_back(d.text);
        return texts;
    }
    OrbitScene scene;
    label_test::TestPort port;
    TRealEstateRegistry labels;
    TTrailView view;
};

}  // namespace

TEST(PlanetTrail, RepeatedTimeIsSkippedOnlyOnceTwoPointsAreHeld) {
    TPlanetPath trail(nullptr, 10);
    trail.AddPoint(TCartesian(1, 0, 0), 5.0);
    trail.AddPoint(TCartesian(0, 1, 0), 5.0);   // the second point comes in even at the same time
    EXPECT_EQ(trail.GetCount(), 2);
    trail.AddPoint(TCartesian(0, 0, 1), 5.0);
    EXPECT_EQ(trail.GetCount(), 2);
    trail.AddPoint(TCartesian(0, 0, 1), 6.0);
    EXPECT_EQ(trail.GetCount(), 3);
}

TEST(PlanetTrail, FullTrailOverwritesItsOldestPointInPlace) {
    TPlanetPath trail = Trail(500);
    EXPECT_EQ(trail.GetOldestIndex(), 0u);
    trail.AddPoint(TCartesian(0, 0, 1), 9e6);
    EXPECT_EQ(trail.GetCount(), 500);
    EXPECT_EQ(trail.GetOldestIndex(), 1u);
    TPlanetPath::Point point;
    trail.GetPoint(0, point);
    EXPECT_EQ(point.julianDay, 2451546.0);   // the former second point
    trail.GetPoint(499, point);
    EXPECT_EQ(point.julianDay, 9e6);
    for (int n = 0; n < 499; ++n) trail.AddPoint(TCartesian(0, 0, 1), 1e7 + n);
    EXPECT_EQ(trail.GetOldestIndex(), 0u);   // wrapped round
    trail.GetPoint(0, point);
    EXPECT_EQ(point.julianDay, 9e6);
    trail.Clear();
    EXPECT_EQ(trail.GetCount(), 0);
    EXPECT_EQ(trail.GetOldestIndex(), 0u);
    EXPECT_EQ(trail.GetCapacity(), 500);
}

// Days taken in turn, and the trail's days after them, earliest first.
TEST(PlanetTrail, PointsTakenWhenTimeGoesBackFallIntoTimeOrder) {
    struct Case {
        const char* what;
        int32_t capacity;
        std::vector<double> taken;
        std::vector<double> held;
    };
    const std::vector<Case> cases = {
        {"forward, then over the same stretch again", 10, {1, 2, 3, 4, 2.5, 3, 3.5, 4.5}, {1, 2, 2.5, 3, 3.5, 4, 4.5}},
        {"a clock running backwards", 10, {5, 4, 3, 2}, {2, 3, 4, 5}},
        {"set back before the start, then on", 10, {5, 6, 1, 2}, {1, 2, 5, 6}},
        {"full, set back inside: the earliest goes", 4, {1, 2, 3, 4, 2.5}, {2, 2.5, 3, 4}},
        {"full, set back before the start: the latest goes", 4, {1, 2, 3, 4, 0}, {0, 1, 2, 3}},
        {"full and scrolled, then over the stretch again", 4, {1, 2, 3, 4, 5, 6, 3.5, 4.5}, {4, 4.5, 5, 6}},
    };
    for (const Case& c : cases) {
        TPlanetPath trail(nullptr, c.capacity);
        for (double day : c.taken) trail.AddPoint(TCartesian(day, 0, 0), day);
        std::vector<double> held;
        for (int32_t n = 0; n < trail.GetCount(); ++n) {
            held.push_back(trail.GetPoint(n).julianDay);
            EXPECT_EQ(trail.GetPoint(n).direction.x, held.back()) << c.what;   // each point keeps its own direction
        }
        EXPECT_EQ(held, c.held) << c.what;
    }
}

TEST(PlanetTrail, AnInstantTakenAgainIsHeldOnceWithItsNewDirection) {
    TPlanetPath trail(nullptr, 10);
    for (double day : {1.0, 2.0, 3.0}) trail.AddPoint(TCartesian(1, 0, 0), day);
    trail.AddPoint(TCartesian(0, 1, 0), 2.0);
    ASSERT_EQ(trail.GetCount(), 3);
    EXPECT_EQ(trail.GetPoint(1).direction.y, 1.0);
    EXPECT_EQ(trail.GetPoint(2).julianDay, 3.0);
}

// Run over a stretch, set back and run over it again at other instants: one line onward along
// the path, never back across it, and no date more than once.
TEST(PlanetTrail, SecondPassOverAStretchDrawsOnePath) {
    auto along = [](double day) {
        const double longitude = day * 0.25 * kDegree;
        return TCartesian(std::cos(longitude), std::sin(longitude), 0);
    };
    TPlanetPath trail(nullptr, 500);
    for (int n = 0; n < 40; ++n) trail.AddPoint(along(n), 2451545.0 + n);
    for (int n = 10; n < 30; ++n) trail.AddPoint(along(n + 0.5), 2451545.5 + n);
    TrailScene t;
    DrawPlanetTrail(trail, t.view, kSkyTrail);
    const std::vector<Segment>& lines = t.scene.canvas.trailLines;
    ASSERT_EQ(lines.size(), 60u);
    const float way = lines[20].to.h - lines[20].from.h;   // the sense the path runs on the screen
    ASSERT_NE(way, 0.0f);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_GT((lines[i].to.h - lines[i].from.h) * way, 0.0f) << i;
}

TEST(PlanetTrail, DrawsLinesDotsAndDatesAsTheOptionsSay) {
    struct Case {
        int32_t count;
        bool lines, dots, dates;
        int16_t step;
        size_t expectLines, expectDots, expectLabels;
    };
    const Case cases[] = {
        {1, true, true, true, 1, 0, 0, 0},      // a single point draws nothing
        {3, true, true, true, 1, 3, 3, 0},      // too short for dates
        {4, true, true, true, 1, 4, 4, 4},
        {4, false, false, false, 1, 0, 4, 0},   // without lines the dots come back
        {12, true, true, false, 0, 12, 12, 0},  // a step of 0 marks every point
        {12, true, true, false, -3, 12, 12, 0},
        {12, true, true, false, 5, 12, 3, 0},   // points 0, 5 and 10
    };
    for (const Case& c : cases) {
        TrailScene t;
        t.view.settings.trailLines = c.lines;
        t.view.settings.trailDots = c.dots;
        t.view.settings.trailDates = c.dates;
        t.view.settings.trailLabelStep = c.step;
        // Far apart points, so that every label finds room.
        TPlanetPath trail(nullptr, 100);
        for (int32_t n = 0; n < c.count; ++n) {
            const double longitude = 3.0 * n * kDegree;
            trail.AddPoint(TCartesian(std::cos(longitude), std::sin(longitude), 0.4), 2451545.0 + n);
        }
        DrawPlanetTrail(trail, t.view, kSkyTrail);
        EXPECT_EQ(t.scene.canvas.trailLines.size(), c.expectLines) << c.count << " " << c.step;
        EXPECT_EQ(t.scene.canvas.dots.size(), c.expectDots) << c.count << " " << c.step;
        EXPECT_EQ(size_t(t.labels.GetCount()), c.expectLabels) << c.count << " " << c.step;
    }
}

TEST(PlanetTrail, ColourFollowsKindPrintingAndInversion) {
    struct Case { int32_t kind; bool printing, inverted; TRGBColor expected; };
    const Case cases[] = {{kSkyTrail, false, false, TRGBColor(0xCCCC, 0x3333, 0)},
                          {kLocalTrail, false, false, TRGBColor(0, 0xCCCC, 0)},
                          {kSkyTrail, false, true, TRGBColor(0x3333, 0xCCCC, 0xFFFF)},
                          {kLocalTrail, true, true, TRGBColor(0, 0, 0)}};
    for (const Case& c : cases) {
        TrailScene t;
        t.view.printing = c.printing;
        t.view.inverted = c.inverted;
        DrawPlanetTrail(Trail(5), t.view, c.kind);
        ASSERT_FALSE(t.scene.canvas.trailLines.empty());
        EXPECT_EQ(t.scene.canvas.trailLines[0].fromColour, c.expected) << c.kind;
        EXPECT_EQ(t.scene.canvas.colour, TRGBColor(0, 0, 0));   // left black
    }
}

// Labels are tied to array positions: as a full trail scrolls by one step, the dated points
// keep their sky positions instead of sliding along.
TEST(PlanetTrail, DottedPointsStayWithTheirPointsAsTheTrailScrolls) {
    const int32_t capacity = 40, step = 10;
    auto dottedDays = [&](const TPlanetPath& trail) {
        TrailScene t;
        t.view.settings.trailLabelStep = step;
        t.view.settings.trailDates = false;
        DrawPlanetTrail(trail, t.view, kSkyTrail);
        return t.scene.canvas.dots;
    };
    TPlanetPath trail = Trail(capacity, capacity);
    const std::vector<FPoint> before = dottedDays(trail);
    for (int n = 0; n < 3; ++n) trail.AddPoint(TCartesian(0, 0, 1), 3e6 + n);   // off to the pole
    const std::vector<FPoint> after = dottedDays(trail);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(after.size(), 3u);   // the oldest dotted point is gone; the rest did not move
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i + 1]);
}

TEST(PlanetTrail, FirstLabelThatFindsRoomCarriesTheLegend) {
    TrailScene t;
    t.view.settings.trailLabelStep = 1;
    // A label already where the first point's label would go.
    std::unique_ptr<TRealEstatePatch> blocker = std::make_unique<TRealEstatePatch>(FRect(-1e4f, -1e4f, 1e4f, 1e4f));
    TPlanetPath trail(nullptr, 10);
    for (int32_t n = 0; n < 4; ++n) {
        const double longitude = (22.0 + 8.0 * n) * kDegree;
        trail.AddPoint(TCartesian(std::cos(longitude), std::sin(longitude), 0.4), 2451545.0 + n);
    }
    FPoint first;
    t.scene.projector->ProjectFromFrame(kFrameEquatorOfDate, trail.GetPoint(0).direction, first);
    blocker->rect = FRect(first.v - 2, first.h - 2, first.v + 2, first.h + 2);
    FRect blocking;
    ASSERT_TRUE(t.labels.TryClaim(blocker, blocking));
    DrawPlanetTrail(trail, t.view, kSkyTrail);
    // The first point's label was refused; the legend went to the next one.
    const std::vector<std::string> texts = t.PlacedTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find('('), std::string::npos);
    EXPECT_EQ(texts[1].find('('), std::string::npos);
    EXPECT_EQ(texts[2].find('('), std::string::npos);
}

// Points near the view's right edge: a date that would run past the edge is not placed, and
// the legend goes to the first date the view holds whole.
TEST(PlanetTrail, DatesCutByTheViewsEdgeAreNotPlaced) {
    TrailScene t;
    t.view.settings.trailLabelStep = 1;
    t.view.labelFont.size = 12;   // 8 pixels a character
    TPlanetPath trail(nullptr, 10);
    std::vector<float> lefts;
    for (int32_t n = 0; n < 6; ++n) {
        const double longitude = (-22.0 + 8.0 * n) * kDegree;
        trail.AddPoint(TCartesian(std::cos(longitude), std::sin(longitude), 0.4), 2451545.0 + n * 3.0);
        FPoint p;
        ASSERT_TRUE(t.scene.projector->ProjectFromFrame(kFrameEquatorOfDate, trail.GetPoint(n).direction, p));
        lefts.push_back(p.h);
    }
    // The canvas is 800 pixels wide: the points within about 100 pixels of its edge leave no
    // room for a date with its legend ("1:12AM (day:hour)", 17 characters).
    int nearEdge = 0;
    for (float left : lefts) nearEdge += left > 680.0f && left < 790.0f ? 1 : 0;
    std::string all;
    for (float left : lefts) all += " " + std::to_string(int(left));
    ASSERT_GT(nearEdge, 0) << "no point near the edge:" << all;
    DrawPlanetTrail(trail, t.view, kSkyTrail);
    for (int32_t i = 0; i < t.labels.GetCount(); ++i) {
        const FRect& r = t.labels.GetPatch(i).rect;
        EXPECT_TRUE(r.left >= 0 && r.right <= 800 && r.top >= 0 && r.bottom <= 600)
            << "a date from " << r.left << " to " << r.right;
    }
    const std::vector<std::string> texts = t.PlacedTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find('('), std::string::npos) << texts[0];
}

// A fast body seen low: its points a pixel or two apart, every one dated. However crowded, no
// two dates the registry draws cross, marker included.
TEST(PlanetTrail, CrowdedDatesAreDrawnClearOfOneAnother) {
    TrailScene t;
    t.view.settings.trailLabelStep = 1;
    t.view.labelFont.size = 12;
    TPlanetPath trail(nullptr, 100);
    for (int32_t n = 0; n < 60; ++n) {
        const double longitude = (10.0 + 0.4 * n) * kDegree;
        trail.AddPoint(TCartesian(std::cos(longitude), std::sin(longitude), 0.4), 2451545.0 + n * 19.0 / 86400.0);
    }
    DrawPlanetTrail(trail, t.view, kSkyTrail);
    TLabelView labelView;
    labelView.port = &t.port;
    t.labels.DrawPendingLabels(labelView);
    // Each label as drawn: its marker, then its text, whose pen stands on the baseline.
    std::vector<FRect> drawn;
    FRect marker;
    for (const label_test::Drawn& d : t.port.drawn) {
        if (d.what == "triangle") {
            marker = FRect(std::min({d.a.v, d.b.v, d.c.v}), std::min({d.a.h, d.b.h, d.c.h}),
                           std::max({d.a.v, d.b.v, d.c.v}), std::max({d.a.h, d.b.h, d.c.h}));
        } else if (d.what == "text") {
            const float width = float(d.text.size() * 12 * 2 / 3);
            FRect text(float(d.penV - 12), float(d.penH), float(d.penV + 3), float(d.penH) + width);
            drawn.push_back(FRect(std::min(marker.top, text.top), std::min(marker.left, text.left),
                                  std::max(marker.bottom, text.bottom), std::max(marker.right, text.right)));
        }
    }
    ASSERT_GE(drawn.size(), 3u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const FRect& a = drawn[i];
            const FRect& b = drawn[j];
            const bool cross = std::max(a.left, b.left) < std::min(a.right, b.right) &&
                               std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
            EXPECT_FALSE(cross) << "label " << i << " from " << a.left << " to " << a.right << " meets label " << j
                                << " from " << b.left << " to " << b.right;
        }
    }
}
