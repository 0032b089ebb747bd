// The universe layer over a small catalogue and a flat projection: when it shows, the
// 7-pixel pick with near-ties decided by brightness, the collecting pick, finding by name
// and designation, labels and their sizes, a layer without a catalogue, and the lines of
// the origin cube, the cell axes and highlighted filaments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <optional>

#include "foundation/time/localizer.h"
#include "layers/universe3d/universe_edition.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_selection.h"
#include "scene/find/search_query.h"
#include "scene/labels/name_list.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/selection/selection_list.h"
#include "scene/view/projector.h"
#include "tests/layers/space_test_support.h"
#include "tests/layers/universe3d/universe_world.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace universe_layer_test {

using universe_world::Galaxy;
using universe_world::Str;

// Puts one layer over a three-galaxy catalogue and looks at it through a flat projection onto a
// square pane of this many pixels a side. Frame hands the layer its projector, pane and observer,
// and the checks for showing, picking, finding and drawing depend on the frame set last. Expected
// screen positions are worked out separately with the projector, by ScreenPoint for records and by
// CheckSegment for lines, which are compared with the pieces a recording canvas has collected.
// Edition rules are global, so the fixture puts the defaults back after each test.
constexpr float kPane = 600.0f;

class Sky : public TSkyBackground {
public:
    // Tests set the public field directly and the layer reads it back through this call, so
    // daylight can be changed without a real sky.
    int16_t GetSkyMagnitude() const override { return magnitude; }
    void PaintBackground(TScene*) override {}
    void GetSkyColour(TScene*, TRGBColor&, FPoint) override {}
    void NoteSunDrawn() override {}
    bool IsSunDrawn() const override { return false; }
    int16_t magnitude = 32767;
};

class UniverseLayer : public ::testing::Test {
protected:
    void SetUp() override {
        auto andromeda = Galaxy("2557", "NGC 224", "336", "13", "58");
        // Two small galaxies one behind the other, straight along the y axis.
        world.Start({andromeda, Galaxy("1", "TINY 1", "90", "0", "75", "-19", "0.01"),
                     Galaxy("2", "TINY 2", "90", "0", "76", "-21", "0.01")});
        ASSERT_NE(world.handler, nullptr);
        situation = std::make_unique<TSituation>();
        layer = dynamic_cast<T3dLayer*>(situation->FindLayer(kUniverseLayerKind));
        ASSERT_NE(layer, nullptr);
        layer->Options().SetEnabled(true);
        projector = MakeProjector(kProjectionFlat, VPoint{int32_t(kPane), int32_t(kPane)}, 0.0, 0.0, -1.0, &localizer);
        // The gaze runs along +y, which puts the two TINY galaxies near the middle of the pane for
        // an observer close to the origin.
        projector->SetGazeDirection(kFrameSupergalactic, TCartesian(0, 1, 0), true);
    }
    void TearDown() override {
        // The situation goes first because its layer draws from the handler that the world holds.
        situation.reset();
        world.Stop();
        Set3dEditionRules(T3dEditionRules{});
    }

    void Frame(const TCartesian& observerLightYears, bool labels = false) {
        T3dFrameInputs in;
        in.projector = projector.get();
        in.paneRect = FRect(0, 0, kPane, kPane);
        // Tests give positions in light years, the unit of the records, while the frame wants
        // astronomical units.
        in.observerAU = TCartesian(observerLightYears.x * kAUPerLightYear, observerLightYears.y * kAUPerLightYear,
                                   observerLightYears.z * kAUPerLightYear);
        in.collectingLabels = labels;
        layer->SetFrame(in);
    }
    // Where the record lies on screen, computed apart from the layer.
    FPoint ScreenPoint(const T3dObject& o, const TCartesian& observer) {
        TCartesian d(o.x - observer.x, o.y - observer.y, o.z - observer.z);
        // The observer mustn't stand exactly on the record: a zero vector has no direction to
        // normalise.
        d.Normalize();
        FPoint p;
        EXPECT_TRUE(projector->ProjectFromFrame(kFrameSupergalactic, d, p));
        return p;
    }

    universe_world::World world;
    std::unique_ptr<TSituation> situation;
    T3dLayer* layer = nullptr;
    TLocalizer localizer{nullptr};
    // The projector was given the localizer's address. Being declared after it, the projector is
    // destroyed first.
    std::unique_ptr<TProjector> projector;
};

TEST_F(UniverseLayer, ShownFrom200LightYearsOnAndNotInADaylitSky) {
    // The limit is inclusive: 199 light years hides the layer and 200 shows it.
    Frame(TCartesian(0, 0, 199));
    EXPECT_FALSE(layer->IsShown());
    Frame(TCartesian(0, 0, 200));
    EXPECT_TRUE(layer->IsShown());
    Sky sky;
    // The sky lives on this test's stack and the situation outlives it until TearDown, so the
    // pointer is taken back below.
    situation->SetSkyBackground(&sky);
    sky.magnitude = 499;
    EXPECT_FALSE(layer->IsShown());
    sky.magnitude = 500;
    EXPECT_TRUE(layer->IsShown());
    situation->SetSkyBackground(nullptr);
    // An edition without a minimum shows the galaxies from the Sun.
    Set3dEditionRules(T3dEditionRules{0.0, true, false});
    Frame(TCartesian(0, 0, 0));
    EXPECT_TRUE(layer->IsShown());
}

TEST_F(UniverseLayer, AClickWithinSevenPixelsPicksTheBrighterOfTwoObjectsAtOnePoint) {
    const TCartesian observer(0, 0, 300);
    Frame(observer);
    const FPoint at = ScreenPoint(world.Record("TINY 1"), observer);
    // FPoint holds v before h, so this click is 6.95 pixels to the side, just inside the limit.
    // Both galaxies lie almost on one point. TINY 2 is the farther one, but its magnitude of -21
    // is brighter than -19, so distance must not decide.
    std::unique_ptr<T3dSelection> picked = layer->PickAt(FPoint{at.v, at.h + 6.95f}, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    LStr255 name;
    picked->GetName(name, situation.get());
    EXPECT_EQ(Str(name), "TINY 2");
    // Pick distances are angles in radians, so the seven pixels are converted before comparing.
    EXPECT_LE(picked->GetPickDistance(), 7.0 * projector->GetRadiansPerPixel());
    EXPECT_EQ(layer->PickAt(FPoint{at.v, at.h + 7.1f}, nullptr, 0.0), nullptr);
    EXPECT_EQ(layer->PickAt(FPoint{at.v - 7.1f, at.h}, nullptr, 0.0), nullptr);
}

TEST_F(UniverseLayer, TheCollectingPickListsEveryObjectWithinItsRadius) {
    const TCartesian observer(0, 0, 300);
    Frame(observer);
    const FPoint at = ScreenPoint(world.Record("TINY 1"), observer);
    TSelectionList list;
    // The radius is given as an angle too. The first click lies 12 pixels off, beyond the 7 of a
    // single pick but inside these 20, so both galaxies are listed; the second lies 30 off and
    // lists nothing.
    const double radius = 20.0 * projector->GetRadiansPerPixel();
    layer->PickAt(FPoint{at.v + 12.0f, at.h}, &list, radius);
    ASSERT_EQ(list.GetCount(), 2);
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        EXPECT_LT(list.GetItem(i)->GetPickDistance(), radius);
        EXPECT_NE(dynamic_cast<T3dSelection*>(list.GetItem(i)), nullptr);
    }
    TSelectionList none;
    layer->PickAt(FPoint{at.v + 30.0f, at.h}, &none, radius);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(UniverseLayer, FindsByNameAndDesignationOnlyWhileShownAndInItsCategory) {
    Frame(TCartesian(0, 0, 300));
    // The table covers a change of letter case, the catalogue designation, the right category, the
    // next category and a name that doesn't exist.
    struct Case {
        const char* text;
        int32_t category;
        int32_t hits;
    } cases[] = {{"NGC 224", kAllCategories, 1},
                 {"ngc 224", kAllCategories, 1},
                 {"PGC 2557", kAllCategories, 1},
                 {"NGC 224", world.handler->GetFindCategory(), 1},
                 {"NGC 224", world.handler->GetFindCategory() + 1, 0},
                 {"NGC 225", kAllCategories, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TSearchQuery query(LStr255(c.text), kMatchEqual, c.category, 25);
        TSelectionList results;
        layer->SearchByName(query, results);
        ASSERT_EQ(results.GetCount(), c.hits);
        if (c.hits == 1) {
            LStr255 name;
            results.GetItem(0)->GetName(name, situation.get());
            // A hit reports the name under which it was found, as with PGC 2557, but in the
            // catalogue's own capitals when the query was in lower case.
            EXPECT_EQ(Str(name), c.text[0] == 'n' ? "NGC 224" : c.text);
        }
    }
    // 100 light years is under the minimum of 200, so the query that succeeded above must now find
    // nothing.
    Frame(TCartesian(0, 0, 100));
    TSearchQuery query(LStr255("NGC 224"), kMatchEqual, kAllCategories, 25);
    TSelectionList results;
    layer->SearchByName(query, results);
    EXPECT_EQ(results.GetCount(), 0) << "hidden near the Sun";
}

TEST_F(UniverseLayer, LabelsOfTheFrameGoToItsNameListAndShrinkWithDistance) {
    layer->Options().SetLabelsShown(true);
    const TCartesian observer(0, 0, 300);
    // The options and the label flag are set before drawing, since DrawFrame is what fills the
    // name list.
    Frame(observer, true);
    ASSERT_NE(layer->GetNameList(), nullptr);
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    EXPECT_EQ(layer->GetNameList()->GetCount(), 2) << "the two galaxies in view";
    EXPECT_EQ(layer->GetObjectsDrawn(), 2);

    struct Case {
        double distance;
        int32_t font;
        int32_t reduction;
    } cases[] = {{2000000.0, 12, -4}, {30000000.0, 14, 5}, {6000000.0, 9, 0}, {1e300, 12, 3}, {NAN, 12, 0}};
    for (const Case& c : cases) EXPECT_EQ(T3dLayer::LabelReduction(c.distance, true, c.font), c.reduction) << c.distance;
    // With the flag off, the distance that gave -4 above gives 0.
    EXPECT_EQ(T3dLayer::LabelReduction(2000000.0, false, 12), 0);
}

TEST_F(UniverseLayer, SizeClassesAndObjectsTheObserverStandsIn) {
    struct Case {
        double radius;
        int32_t sizeClass;
    } cases[] = {{2.49, 0}, {2.5, 1}, {9.99, 1}, {10.0, 2}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(T3dLayer::SizeClassOf(c.radius), c.sizeClass) << c.radius;
    // At a galaxy's very centre there is no direction to it.
    Set3dEditionRules(T3dEditionRules{0.0, true, false});
    // This is a copy of the record, so moving it to the origin leaves the catalogue as it was.
    T3dObject atSun = world.Record("TINY 1");
    atSun.x = atSun.y = atSun.z = 0.0f;
    Frame(TCartesian(0, 0, 0));
    EXPECT_FALSE(layer->PrepareObject(atSun));
    // Behind the observer, but the observer inside it: still prepared.
    T3dObject big = world.Record("NGC 224");
    // The view looks along +y and the observer stands 1000 light years beyond the centre on that
    // axis, so the centre is behind the view while the galaxy still surrounds the observer.
    Frame(TCartesian(big.x, big.y + 1000.0, big.z));
    EXPECT_TRUE(layer->PrepareObject(big));
    // A magnitude far outside the 16-bit hundredths is held at the end.
    big.absoluteMagnitude = 1e30f;
    // ComputeDotSize isn't told which object it is for and works on the one prepared last, so this
    // call must succeed first. In hundredths, 1e30 is far past a 16-bit number, whose greatest
    // value is 32767.
    ASSERT_TRUE(layer->PrepareObject(big));
    int32_t size = 0;
    EXPECT_EQ(layer->ComputeDotSize(size), 32767);
}

TEST(UniverseLayerEmpty, AHandlerWithoutACatalogueDrawsPicksAndFindsNothing) {
    // The handler is built directly and has loaded nothing, and the layer has no situation either,
    // so each call below has to cope with both.
    T3dLayerHandler handler;
    T3dLayer layer(nullptr, &handler);
    layer.Options().SetEnabled(true);
    TLocalizer localizer(nullptr);
    auto projector = MakeProjector(kProjectionFlat, VPoint{600, 600}, 0.0, 0.0, -1.0, &localizer);
    T3dFrameInputs in;
    in.projector = projector.get();
    in.paneRect = FRect(0, 0, 600, 600);
    // A million light years out is well past the minimum distance, so the layer isn't empty merely
    // because it is hidden.
    in.observerAU = TCartesian(1e6 * kAUPerLightYear, 0, 0);
    layer.SetFrame(in);
    layer.DrawFrame(FRect(0, 0, 600, 600));
    EXPECT_EQ(layer.GetObjectsDrawn(), 0);
    EXPECT_EQ(layer.PickAt(FPoint{300, 300}, nullptr, 0.0), nullptr);
    TSearchQuery query(LStr255("NGC 224"), kMatchContains, kAllCategories, 25);
    TSelectionList results;
    layer.SearchByName(query, results);
    EXPECT_EQ(results.GetCount(), 0);
}

class Statistics : public TFrameStatistics {
public:
    void AddFrameRate(double) override {}
    void AddTextLine(const char* text) override { lines.push_back(text); }
    void AddValueLine(const char* title, double value, bool) override {
        // The conversion drops the fraction, so a count of 0 reads "0" and not "0.000000".
        lines.push_back(std::string(title) + std::to_string(int(value)));
    }
    std::vector<std::string> lines;
};

TEST_F(UniverseLayer, TheStatisticsWindowGetsTheCountAndTheTime) {
    Statistics statistics;
    // Held in an optional so that the global services give up the pointer at a chosen moment,
    // before the lines are examined. The recorder is declared first and so outlives the
    // installation in any case.
    std::optional<TScopedField<TSceneServices, TFrameStatistics*>> shown;
    shown.emplace(SceneServices, InstallSceneServices, &TSceneServices::frameStatistics, &statistics);
    layer->DebugReportStatistics();
    shown.reset();
    ASSERT_EQ(statistics.lines.size(), 3u);
    // No frame has been drawn in this test, so the count is 0.
    EXPECT_EQ(statistics.lines[1], "Number ->0");
    // The time differs from run to run, so only the beginning of the line is checked: rfind with
    // position 0 can match nowhere else.
    EXPECT_EQ(statistics.lines[2].rfind("Total ->", 0), 0u);
}

// ---- the line overlays ----

// Whether some drawn piece passes within a pixel and a half of the point.
bool Covered(const space_test::TRecording3dCanvas& canvas, FPoint p) {
    for (const auto& piece : canvas.pieces) {
        const double dx = piece.b.h - piece.a.h, dy = piece.b.v - piece.a.v;
        const double l2 = dx * dx + dy * dy;
        // t is the point's place along the piece, 0 at a and 1 at b. A piece of no length would
        // divide by zero, so its start is used. After clamping, a point beyond an end is measured
        // to that end: for a piece from h 0 to 10 at v 0, the point h 12, v 1 gives t = 1.2, held
        // at 1, a distance of about 2.24, and isn't covered.
        double t = l2 > 0 ? ((p.h - piece.a.h) * dx + (p.v - piece.a.v) * dy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        if (std::hypot(piece.a.h + t * dx - p.h, piece.a.v + t * dy - p.v) < 1.5) return true;
    }
    return false;
}

class UniverseOverlays : public UniverseLayer {
protected:
    // Points along the segment that show in the pane, each of which a drawn piece must cover.
    int CheckSegment(const TCartesian& a, const TCartesian& b, const TCartesian& observer) {
        int seen = 0;
        // Ten points, from 0.05 to 0.95 of the way, which leaves out the ends themselves.
        for (double t = 0.05; t < 1.0; t += 0.1) {
            TCartesian d(a.x + (b.x - a.x) * t - observer.x, a.y + (b.y - a.y) * t - observer.y,
                         a.z + (b.z - a.z) * t - observer.z);
            d.Normalize();
            FPoint p;
            if (!projector->ProjectFromFrame(kFrameSupergalactic, d, p)) continue;
            // Points within ten pixels of the border are passed over, so cutting lines at the
            // pane's edge doesn't affect the result.
            if (p.h < 10 || p.h > kPane - 10 || p.v < 10 || p.v > kPane - 10) continue;
            ++seen;
            EXPECT_TRUE(Covered(canvas, p)) << t << " at " << p.h << ", " << p.v;
        }
        // The caller has to check this number: when no point falls in the pane, nothing was tested
        // and nothing failed.
        return seen;
    }
    space_test::TRecording3dCanvas canvas;
};

TEST_F(UniverseOverlays, TheOriginCubeIsDrawnAtItsEdgesInFullColourOnlyWhenSwitchedOn) {
    const TCartesian observer(0, 0, 300);
    Frame(observer);
    layer->SetLineCanvas(&canvas, 10, 14);
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    // A frame drawn with the option off must leave the canvas untouched, which also shows that the
    // pieces found later come from the cube.
    EXPECT_TRUE(canvas.pieces.empty());
    layer->Options().originCube = true;
    Frame(observer);
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    ASSERT_FALSE(canvas.pieces.empty());
    // Half an edge: the cube is centred on the origin, so its corners lie at plus and minus h on
    // each axis, about 351.5 million light years out.
    const double h = 703039948.7934881 / 2;
    int seen = 0;
    // The four edges of the face ahead (+y), around the view's centre.
    seen += CheckSegment(TCartesian(-h, h, -h), TCartesian(h, h, -h), observer);
    seen += CheckSegment(TCartesian(-h, h, h), TCartesian(h, h, h), observer);
    seen += CheckSegment(TCartesian(-h, h, -h), TCartesian(-h, h, h), observer);
    seen += CheckSegment(TCartesian(h, h, -h), TCartesian(h, h, h), observer);
    // Four edges of ten points give at most 40; more than 8 have to land in the pane for the check
    // to mean something.
    EXPECT_GT(seen, 8);
    for (const auto& piece : canvas.pieces) {
        EXPECT_FLOAT_EQ(piece.ca.red, 1.0f);   // nearer than the cube's diagonal: no fading
        EXPECT_FLOAT_EQ(piece.ca.blue, 0.0f);
    }
    // The layer keeps the canvas pointer between frames, so it is withdrawn once the recording is
    // done.
    layer->SetLineCanvas(nullptr);
}

TEST_F(UniverseOverlays, CellAxesCrossTheCellCentreAndFadeWithDistance) {
    const TCartesian observer(0, 0, 300);
    layer->Options().cellAxes = true;
    Frame(observer);
    layer->SetLineCanvas(&canvas, 10, 14);
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    layer->SetLineCanvas(nullptr);
    ASSERT_FALSE(canvas.pieces.empty());
    // The cell of TINY 1, straight ahead: its axis along z shows as a vertical line.
    T3dDataInterface* data = world.handler->GetDataInterface();
    const T3dObject tiny = world.Record("TINY 1");
    const double p[3] = {tiny.x, tiny.y, tiny.z};
    int32_t x = 0, y = 0, z = 0;
    // Going from point to cell and back to the cell's centre gives the middle of the box around
    // TINY 1; half a cell size either way along z are the ends of its axis.
    data->PointToCell(p, x, y, z);
    double c[3];
    data->CellCentre(x, y, z, c);
    const double s = data->GetCellSize();
    EXPECT_GT(CheckSegment(TCartesian(c[0], c[1], c[2] - s / 2), TCartesian(c[0], c[1], c[2] + s / 2), observer), 0);
    for (const auto& piece : canvas.pieces) EXPECT_LT(piece.ca.red, 1.0f) << "near is 0: every piece fades";
}

TEST_F(UniverseOverlays, AHighlightedFilamentShowsItsNamesAtItsMassCentreAndItsBox) {
    auto* filament = new TNembraAttribute(7, LStr255("Local Sheet"));
    filament->SetSecondName(LStr255("LS"));
    // The two members are opposite corners, a having the smaller and b the greater coordinate on
    // each axis, so they alone fix the filament's box.
    const double a[3] = {-2.0e5, 3.0e6, -1.0e5}, b[3] = {2.0e5, 3.4e6, 1.0e5};
    filament->AddMember(a, -20.0);
    filament->AddMember(b, -20.0);
    gFilamentList.AddItem(filament);
    T3dObjectArrayFilter& filter = layer->Options().GetFilter();
    filter.highlightMode = T3dObjectArrayFilter::kByFilament;
    filter.highlightColour = TRGBColor(65535, 0, 0);
    // The highlight is looked up by attribute id, so 7 here matches the id given to the filament
    // above.
    filter.filaments.SetState(7, true);
    filter.filaments.SetState(8, false);   // no such filament: skipped
    const TCartesian observer(0, 0, 300);
    Frame(observer);
    layer->SetLineCanvas(&canvas, 10, 14);
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    ASSERT_EQ(canvas.centred.size(), 2u);
    double m[3];
    // The expected place comes from the filament's own mass centre, projected here apart from the
    // layer.
    ASSERT_TRUE(filament->GetMassCentre(m));
    TCartesian d(m[0] - observer.x, m[1] - observer.y, m[2] - observer.z);
    d.Normalize();
    FPoint at;
    ASSERT_TRUE(projector->ProjectFromFrame(kFrameSupergalactic, d, at));
    // Two texts, the second name first and the full name below it. The step of 14 pixels is the
    // last value passed to SetLineCanvas.
    EXPECT_EQ(canvas.centred[0].second, "LS");
    EXPECT_NEAR(canvas.centred[0].first.h, at.h, 0.01);
    EXPECT_NEAR(canvas.centred[0].first.v, at.v, 0.01);
    EXPECT_EQ(canvas.centred[1].second, "Local Sheet");
    EXPECT_NEAR(canvas.centred[1].first.v, at.v + 14.0f, 0.01) << "one line lower";
    EXPECT_EQ(canvas.centredColours[0].Red(), 65535);
    EXPECT_EQ(canvas.centredColours[0].Green(), 0);
    EXPECT_TRUE(canvas.pieces.empty()) << "boxes are off";

    layer->Options().attributeBoxes = true;
    layer->Options().attributeNames = false;
    // Assigning an empty canvas drops the earlier pieces but keeps the address, so the pointer the
    // layer holds is still good.
    canvas = space_test::TRecording3dCanvas();
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    EXPECT_TRUE(canvas.centred.empty());
    // The box's near face (y = 3.0e6) and its edge along x at the bottom.
    EXPECT_GT(CheckSegment(TCartesian(a[0], a[1], a[2]), TCartesian(b[0], a[1], a[2]), observer), 0);

    // Group mode looks at the group list, where nothing is listed.
    filter.highlightMode = T3dObjectArrayFilter::kByGroup;
    canvas = space_test::TRecording3dCanvas();
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    EXPECT_TRUE(canvas.pieces.empty());
    layer->SetLineCanvas(nullptr);
}

}  // namespace universe_layer_test
