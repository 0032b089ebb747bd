// The guides' three-dimensional part: the distance scale of the axes, the centre each mode
// and family chooses, and what the axes, markers and corner indicator draw into a flat view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/guides/guides_layer.h"
#include "layers/layer_string_lists.h"
#include "location/stationary_location.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "tests/layers/space_test_support.h"
#include "tests/scene/scene_test_support.h"

namespace {

// Checks the axis scale as plain numbers first, then the guide layers inside a situation whose
// observer stands 13 AU from the origin. The fixture gives the layers a flat projection and a
// recording canvas, so the tests count and measure strokes, labels and fills instead of comparing
// pictures. Options are set through value lists, as when saved settings are read. A centre is
// worked out in the layer's own frame and converted to J2000 before it is compared with a known
// place.
constexpr double kAUsInALightYear = 63239.73489695299;

// The axis reaches 0.55 of the viewing distance, and the ticks are the three largest steps of the
// 1, 2, 5 series below it. For 400 the axis is 220 long, so the ticks are 200, 100 and 50. The
// innermost is labelled because five times 50 is 250, more than 220. For 500 the axis is 275 and
// the same tick stays without a label.
TEST(Guides3dScale, TicksAreNiceDistancesBelowTheAxisLength) {
    struct Case {
        double distance;
        double radius;
        double ticks[3];     // in the scale's unit
        int32_t decimals;   // of the innermost tick
        bool lightYears;
        bool innerLabelled;
    } cases[] = {
        {1000, 550, {500, 200, 100}, 0, false, false},
        {400, 220, {200, 100, 50}, 0, false, true},
        {500, 275, {200, 100, 50}, 0, false, false},
        {20, 11, {10, 5, 2}, 1, false, false},
        {20000, 11000, {0.1, 0.05, 0.02}, 2, true, false},
    };
    for (const Case& c : cases) {
        const T3dAxisScale scale = Make3dAxisScale(c.distance);
        EXPECT_DOUBLE_EQ(scale.radius, c.radius) << c.distance;
        EXPECT_EQ(scale.lightYears, c.lightYears) << c.distance;
        EXPECT_EQ(scale.innerLabelled, c.innerLabelled) << c.distance;
        const double unit = c.lightYears ? kAUsInALightYear : 1.0;
        // The ticks come back in AU whatever the unit, so the expected values are scaled up, and
        // the tolerance with them.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(scale.ticks[i], c.ticks[i] * unit, 1e-6 * unit) << c.distance << " " << i;
        EXPECT_EQ(scale.decimals[2], c.decimals) << c.distance;
    }
}

const TGuideFamily* const kFamilies[] = {&kEquatorialGuides, &kGalacticGuides, &kSupergalacticGuides};

class Guides3d : public testing::Test {
protected:
    void SetUp() override {
        program.Add(kStarKindId, kStarKindId, "Stars");   // a situation needs its star layer
        for (const TGuideFamily* f : kFamilies) program.list.AddHandler(std::make_unique<TGuidesLH>(*f), false);
        situation = std::make_unique<TSituation>();
        auto location = std::make_unique<TStationaryLocation>();
        // The length of (3, -4, 12) is 13, and its three different coordinates would show up a
        // swapped axis or sign.
        location->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(3, -4, 12));
        situation->SetLocation(std::move(location));
    }
    TGuidesLayerBase& Layer(const TGuideFamily& family) {
        return *static_cast<TGuidesLayerBase*>(situation->FindLayer(family.kind));
    }
    TCartesian ToJ2000(const TGuidesLayerBase& layer, const TCartesian& v) {
        TCartesian out;
        situation->GetLocalizer()->Convert(layer.GetFrame(), kFrameJ2000, v, out);
        return out;
    }
    // Key 31 holds the centre mode. Going through a list tests the reading of the option too.
    void SetCentreMode(TGuideOptionsBase& set, int32_t mode) {
        TValueList list(nullptr);
        LStr255 key;
        list.SetLong(set.MakeKey(kGuideOptionKeysListID, 31, key), mode, false);
        set.ReadFromValueList(list);
    }
    // The flat view looking along +x of the layer's frame from an eye on the -x axis.
    TGuide3dView View(double eyeDistance) {
        TGuide3dView view;
        view.projection = &projection;
        // The view points at the fixture's canvas. Tests that assign a fresh canvas between
        // drawings empty this same object.
        view.canvas = &canvas;
        // Top, left, bottom, right: 600 pixels high and 800 wide.
        view.viewRect = FRect(0, 0, 600, 800);
        view.eye = TCartesian(-eyeDistance, 0, 0);
        view.viewDirection = TCartesian(1, 0, 0);
        view.collectingLabels = true;
        view.labelAscent = 10;
        return view;
    }

    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
    space_test::TFlatProjection projection;
    space_test::TRecording3dCanvas canvas;
};

TEST_F(Guides3d, EachFamilyAndModeFindsItsCentre) {
    TGuidesLayerBase& galactic = Layer(kGalacticGuides);
    galactic.UpdateCentre();
    TSpherical centre;
    centre.SetFromCartesian(ToJ2000(galactic, galactic.GetCentre()));
    EXPECT_NEAR(centre.radius / kAUsInALightYear, 28000, 1e-3);
    // Adding 360 before the remainder brings a negative longitude into the range from 0 to 360:
    // -93.595 becomes 266.405.
    EXPECT_NEAR(std::fmod(centre.longitude * 180 / std::numbers::pi + 360, 360), 266.4050, 0.01);
    EXPECT_NEAR(centre.latitude * 180 / std::numbers::pi, -28.9362, 0.01);

    TGuidesLayerBase& supergalactic = Layer(kSupergalacticGuides);   // mode 5 by default
    supergalactic.UpdateCentre();
    const TCartesian at = ToJ2000(supergalactic, supergalactic.GetCentre());
    // Mode 5 centres on the observer, so the position given in SetUp must come back after the way
    // through the supergalactic frame.
    EXPECT_NEAR(at.x, 3, 1e-9);
    EXPECT_NEAR(at.y, -4, 1e-9);
    EXPECT_NEAR(at.z, 12, 1e-9);

    TGuidesLayerBase& equatorial = Layer(kEquatorialGuides);
    // Mode 4 centres on the selected object as long as there is exactly one.
    SetCentreMode(equatorial.GuideOptions(), 4);
    TSpotSelection3D first(TCartesian(100, 0, 0)), second(TCartesian(0, 100, 0));
    situation->SetSelection(&first);
    equatorial.UpdateCentre();
    EXPECT_NEAR(ToJ2000(equatorial, equatorial.GetCentre()).x, 100, 1e-9);
    situation->AddToSelection(&second, false, true);
    equatorial.UpdateCentre();
    EXPECT_EQ(equatorial.GetCentre().Length(), 0.0);   // two selected: the origin
    // Mode 3 gives the equatorial guides the galactic centre, 28000 light years away. The two
    // objects are still selected and must no longer matter.
    SetCentreMode(equatorial.GuideOptions(), 3);
    equatorial.UpdateCentre();
    EXPECT_NEAR(equatorial.GetCentre().Length() / kAUsInALightYear, 28000, 1e-3);
}

TEST_F(Guides3d, TheInnermostTickIsLabelledOnlyWhenFiveOfItExceedTheAxis) {
    TGuidesLayerBase& layer = Layer(kEquatorialGuides);
    TGuideOptionsBase& set = layer.GuideOptions();
    SetCentreMode(set, 1);
    TValueList list(nullptr);
    LStr255 key;
    list.SetBoolean(set.MakeKey(kGuideOptionKeysListID, 22, key), false, false);   // labels drawn at once
    list.SetBoolean(set.MakeKey(kGuideOptionKeysListID, 10, key), false, false);   // axes only
    set.ReadFromValueList(list);
    projection.scale = 200;
    struct {
        double distance;
        bool labels;
        size_t distanceTexts;
    } cases[] = {{400, true, 9}, {500, true, 6}, {400, false, 0}};
    // Each labelled tick distance gives three texts. At 400 three distances are labelled, which
    // makes nine, and at 500 the innermost drops out, which leaves six.
    for (const auto& c : cases) {
        set.SetLabelsShown(c.labels);
        canvas = space_test::TRecording3dCanvas();
        layer.Draw3dGuides(View(c.distance));
        size_t names = 0, texts = 0;
        // Sorted by length: the axis names have one character, while the distances here, 50 and
        // up, have at least two.
        for (const auto& label : canvas.labels) (label.second.size() == 1 ? names : texts)++;
        EXPECT_EQ(names, 3u) << c.distance;   // X, Y and Z, with labels hidden too
        EXPECT_EQ(texts, c.distanceTexts) << c.distance << " " << c.labels;
        EXPECT_GE(canvas.ticks.size(), 12u);   // the y and z axes' ticks at least
        // Wide strokes belong to the corner indicator, which must not appear beside the full axes.
        EXPECT_TRUE(canvas.wide.empty());
    }
}

TEST_F(Guides3d, AnObjectBelowThePlaneIsShadedWithRedAndBlueExchanged) {
    TGuidesLayerBase& layer = Layer(kEquatorialGuides);
    SetCentreMode(layer.GuideOptions(), 1);
    projection.scale = 200;
    // The axes are drawn directly below, not through Draw3dGuides, so the test brings the centre
    // up to date itself.
    layer.UpdateCentre();
    for (double z : {50.0, -50.0}) {
        // The position is given in the layer's frame, where the sign of z tells the side of the
        // plane, and converted because the selection takes J2000. At about 112 from the centre it
        // is well within the marker limit.
        TSpotSelection3D object(ToJ2000(layer, TCartesian(0, 100, z)));
        situation->SetSelection(&object);
        canvas = space_test::TRecording3dCanvas();
        layer.Draw3dAxes(View(400));
        ASSERT_EQ(canvas.fills.size(), 1u) << z;
        const TRGBColor fill = canvas.fills[0];
        EXPECT_EQ(fill, z > 0 ? TRGBColor(0x3333, 0x3333, 0) : TRGBColor(0, 0x3333, 0x3333));
    }
    // Outside 1.3 R (R = 220) no marker.
    TSpotSelection3D far(ToJ2000(layer, TCartesian(0, 300, 0)));
    // The limit is 1.3 times 220, or 286, so an object at 300 is just beyond it.
    situation->SetSelection(&far);
    canvas = space_test::TRecording3dCanvas();
    layer.Draw3dAxes(View(400));
    EXPECT_TRUE(canvas.fills.empty());
}

TEST_F(Guides3d, TheIndicatorAloneStandsInTheCornerEvenWithTheCentreAtTheEye) {
    TGuidesLayerBase& layer = Layer(kSupergalacticGuides);   // indicator only, centred on the observer
    ASSERT_TRUE(layer.GuideOptions().IsIndicatorOnly());
    layer.GuideOptions().SetToggle(4, true);
    EXPECT_FALSE(layer.WantsNearObjectsNow());
    TGuide3dView view = View(0);
    // Puts the eye at the observer, which is also this layer's centre. The viewing distance is
    // then zero, and a scale or direction divided by it would give no finite end points.
    situation->GetLocation()->GetPosition(layer.GetFrame(), view.eye);
    layer.Draw3dGuides(view);
    EXPECT_TRUE(canvas.pieces.empty());
    ASSERT_EQ(canvas.wide.size(), 3u);
    // The three strokes start from one anchor, 60 pixels below the top and 60 in from the right
    // edge of the 800 pixel wide view.
    for (const auto& [from, to] : canvas.wide) {
        EXPECT_FLOAT_EQ(from.v, 60);
        EXPECT_FLOAT_EQ(from.h, 740);
        ASSERT_TRUE(std::isfinite(to.v) && std::isfinite(to.h));
    }
    // Along the view the x axis shrinks to the anchor; the y and z axes show their length.
    EXPECT_GT(std::fabs(canvas.wide[1].second.h - 740), 10);
    EXPECT_GT(std::fabs(canvas.wide[2].second.v - 60), 10);
}

}  // namespace

namespace {

// The axes ask the situation for the objects near their centre; the indicator alone does not.
TEST_F(Guides3d, OnlyTheAxesAskForTheObjectsNearTheCentre) {
    TGuidesLayerBase& layer = Layer(kEquatorialGuides);
    TGuideOptionsBase& set = layer.GuideOptions();
    SetCentreMode(set, 1);
    layer.Prepare3dGuides();
    EXPECT_EQ(situation->GetNearObjects(), nullptr);   // 3-D guides off
    set.SetToggle(4, true);
    layer.Prepare3dGuides();
    EXPECT_NE(situation->GetNearObjects(), nullptr);
    EXPECT_TRUE(situation->GetNearCollection().CollectsPlanets());   // 13 AU from the origin
    // Emptied by hand so that the next null result shows that Prepare3dGuides asked for nothing,
    // not that an earlier answer was missing.
    situation->ClearNearObjects();
    TValueList list(nullptr);
    LStr255 key;
    // Key 32 is the indicator alone. The 3-D guides stay switched on, yet no objects are wanted.
    list.SetBoolean(set.MakeKey(kGuideOptionKeysListID, 32, key), true, false);
    set.ReadFromValueList(list);
    layer.Prepare3dGuides();
    EXPECT_EQ(situation->GetNearObjects(), nullptr);
    situation->GetOptions().nearObjectsLimit = 0;
    // The full axes are back, so a limit of zero is the one remaining reason to ask for no
    // objects.
    list.SetBoolean(set.MakeKey(kGuideOptionKeysListID, 32, key), false, false);
    set.ReadFromValueList(list);
    layer.Prepare3dGuides();
    EXPECT_EQ(situation->GetNearObjects(), nullptr);
}

}  // namespace
