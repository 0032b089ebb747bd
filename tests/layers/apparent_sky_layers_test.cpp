// Everything placed on the sky from a catalogue direction stands where the observer on the
// moving Earth sees it, as the stars do: deep-sky objects and custom stars drawn and picked,
// figure lines, pictures and constellations as selected, and a planet's trail. At a field of
// about a tenth of a degree the Earth's 20" are some 40 pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_path.h"
#include "foundation/values/value_list.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_selection.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_selection.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_object.h"
#include "layers/images/image_selection.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "stars/layer/star_disc.h"
#include "support/angle_units.h"
#include "support/test_environment.h"
#include "tests/layers/constellations/constellation_test_projection.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "tests/support/scene_fields.h"

namespace {

using caelix_test::AngleApart;
using caelix_test::kDegree;
using constellation_test::Direction;
using constellation_test::TestProjection;

// One arcsecond is about 4.85e-6 radian, so at kNarrow it covers 1.94 pixels, and the Earth's 20"
// about 39.
constexpr double kArcsecond = kDegree / 3600.0;
// A Julian day begins at noon, so the fraction 0.41667 is ten hours after noon.
constexpr double kInstantUT = 2461404.4166666667;   // 2026 December 29, 22:00 UT
// Both are in degrees. The other objects lie 0.01 to 0.02 degree away; 0.01 degree is about 70
// pixels at this scale, so they stay near the centre even when shifted by 40.
constexpr double kRA = 160.68, kDec = 41.27;        // the view's centre and the objects' place
constexpr double kNarrow = 400000.0;                // pixels per radian: 0.11 degree across 800

// Stands in for both canvases at once: Stars() hands back the same object, so the symbols' dots
// and the stars' discs of one frame end up side by side here. Only positions are kept, in drawing
// order; the other calls leave no trace.
struct TRecordingCanvas : public TCustomCanvas, public TStarCanvas {
    std::vector<FPoint> dots, discs;
    void DrawDot(FPoint centre, float, const TRGBColor&, bool) override { dots.push_back(centre); }
    void DrawLine(FPoint, FPoint, const TRGBColor&, float) override {}
    void DrawOutline(const FPoint*, int32_t, const TRGBColor&, float) override {}
    void DrawInscribedEllipse(const std::array<FPoint, 4>&, const TRGBColor&) override {}
    // Answers that no picture was drawn.
    bool DrawImage(const CustomObjectRecord&, const std::array<FPoint, 4>&, bool, double) override { return false; }
    TStarCanvas* Stars() override { return this; }
    void DrawStarDisc(FPoint point, float, uint32_t, bool) override { discs.push_back(point); }
};

// The catalogue's direction of a star record's first twelve bytes (big-endian).
TStarRecord RecordAt(const TCartesian& v) {
    // The bytes after the twelfth stay zero, so the record carries a direction and nothing else.
    TStarRecord r{};
    const double c[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        // The components must lie in -1 to 1: 1.0 becomes 0x7fffffff and -1.0 becomes 0x80000001,
        // both within int32_t. Going through the signed type keeps the two's complement bits of
        // negative components. One step is about 5e-10 radian, or 0.0001", far below the test's
        // tolerance.
        const uint32_t bits = uint32_t(int32_t(std::lround(c[i] * 2147483647.0)));
        for (int b = 0; b < 4; ++b) r[size_t(4 * i + b)] = uint8_t(bits >> (24 - 8 * b));
    }
    return r;
}

std::string Hex(const TStarRecord& r) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    // Two digits a byte, high half first, over the whole record: text that is cut short is not
    // read as a record.
    for (size_t i = 0; i < kStarRecordSize; ++i) s += {digits[r[i] >> 4], digits[r[i] & 15]};
    return s;
}

void Set(TValueList& list, const std::string& key, const std::string& value) {
    LStr255 k, v;
    // The length is passed along, so the text is copied by count and not up to a terminator.
    k.AssignRaw(key.data(), key.size());
    v.AssignRaw(value.data(), value.size());
    list.SetString(k, v, false);
}

// Holds the observer, the date and the narrow view that the kinds of object share, on top of the
// solar system set up by the base class.
class ApparentSkyLayers : public planet_selection_test::SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        // Made only after the base class has set up its program, and destroyed before that is
        // taken down.
        situation.emplace();
        // The shift under test comes from the observer's motion with the Earth, so the observer
        // has to stand on it.
        visibility_test::StandOnEarth(*situation, 51.4779, -0.0015);
        situation->GetTime()->SetJulianDay(kInstantUT, false);
    }
    void TearDown() override {
        // A plain member would live until the fixture is destroyed, after the base class's
        // TearDown; the optional lets it go first.
        situation.reset();
        SolarSystemProgram::TearDown();
    }
    // Where a star of this catalogue direction is seen (the star layer's and selections' tilt).
    TCartesian StarSeen(TCartesian catalogue) {
        // Tilts the vector in place; the parameter is a copy, so the caller's catalogue direction
        // stays as it was for the second comparison.
        ApparentStarDirection(&*situation, catalogue);
        return catalogue;
    }
    // The direction under a drawn point.
    TCartesian Under(FPoint p) {
        TCartesian d;
        // Goes back through the plain projection, not the tilted one the layer draws with, so the
        // shift of the drawn point remains in the direction returned.
        projection.UnprojectFPointToFrame(kFrameJ2000, p.h, p.v, d);
        return d;
    }

    std::optional<TSituation> situation;
    TestProjection projection{kRA, kDec, kNarrow};
};

// One kind of object: the direction the program shows (drawn or selected) of an object whose
// catalogue direction it also gives.
struct TKind {
    const char* name;
    // Returns false when there is nothing to compare, such as no dot drawn or no path. The
    // functions capture the test's locals by reference and so are valid only inside it.
    std::function<bool(TCartesian& catalogue, TCartesian& shown)> show;
};

// Draws one frame of a custom catalogue and sets up a picture, then lets each entry of a table
// give a catalogue direction and the direction shown for it. The loop at the end holds all of them
// to the same two limits.
TEST_F(ApparentSkyLayers, EachKindStandsWhereAStarOfItsCatalogueDirectionIsSeen) {
    custom_layer_test::CatalogueList catalogues;
    const std::string folder = caelix_test::MakeScratchFolder("apparent-layers");
    TCustomLH* custom = catalogues.Load(custom_layer_test::Build(
        folder, custom_layer_test::SourceWith("1\t1\t8.0\t0\t160.68\t41.27\tA cluster\n"
                                              "2\t1\t9.0\t41\t160.69\t41.28\tA star\n")));
    ASSERT_NE(custom, nullptr);
    // The handler returns the layer under a more general type; the cast gives access to its
    // options and to PickAt, and ownership passes to this pointer.
    std::unique_ptr<TCustomLayer> layer(static_cast<TCustomLayer*>(custom->CreateLayer(nullptr).release()));
    layer->Options().ResetToDefaults();
    layer->Options().SetEnabled(true);
    TRecordingCanvas canvas;
    // Drawing, picking and the figure's lines all go through this one projection, which adds the
    // observer's tilt to the plain one.
    TApparentProjection seen = SeenProjection(projection, &*situation);
    TCustomView view;
    view.projection = &seen;
    view.canvas = &canvas;
    view.viewRect = FRect(0, 0, 600, 800);
    view.faintLimit = 1600;
    view.reference = 800;
    view.softwareFrame = true;
    // Fills the canvas that the first two kinds read later, so it has to come before the table is
    // run.
    layer->DrawFrame(view);

    TValueList pictures(nullptr);
    pictures.SetString(LStr255("Name"), LStr255("Test"), false);
    pictures.SetLong(LStr255("Kind"), 4400, false);
    pictures.SetLong(LStr255("Count"), 1, false);
    LStr255 key;
    // Picture 1 is described by three values under numbered keys; the first begins with its place,
    // 160.70 and 41.26 degrees.
    TImageObject::MakeValueKey(1, 1, key);
    pictures.SetString(key, LStr255("160.70, 41.26, 100"), false);
    TImageObject::MakeValueKey(1, 2, key);
    pictures.SetString(key, LStr255("30, 20, 0"), false);
    TImageObject::MakeValueKey(1, 3, key);
    pictures.SetString(key, LStr255("Test picture,Galaxy"), false);
    auto images = std::make_unique<TImageLH>(pictures, std::string());
    // Taken before the list becomes the owner, since the unique_ptr is empty after the move.
    TImageLH* imageHandler = images.get();
    catalogues.list.AddHandler(std::move(images), false);
    TLHList* solarSystem = GetHandlerList();
    // The picture's selection is given only a number and a kind, not the handler, so the list that
    // holds the handler is made the scene's.
    PutSceneHandlerList(&catalogues.list);

    // These have to repeat the degrees written in the catalogue source above, as the drawn points
    // are measured against them.
    const TCartesian cluster = Direction(160.68, 41.27), star = Direction(160.69, 41.28);
    const std::vector<TKind> kinds = {
        {"deep-sky object drawn",
         [&](TCartesian& c, TCartesian& s) {
             if (canvas.dots.empty()) return false;
             c = cluster, s = Under(canvas.dots[0]);   // a cluster's symbol starts at its place
             return true;
         }},
        {"custom star drawn",
         [&](TCartesian& c, TCartesian& s) {
             // Exactly one disc: the cluster must not be drawn as a star as well.
             if (canvas.discs.size() != 1) return false;
             c = star, s = Under(canvas.discs[0]);
             return true;
         }},
        {"deep-sky object picked where drawn and selected",
         [&](TCartesian& c, TCartesian& s) {
             FPoint at;
             // Finds the tilted place of the cluster on the screen and picks there. A picker that
             // looked at the catalogue place would find it some 40 pixels off, not at distance
             // zero.
             seen.ProjectFromFrame(kFrameJ2000, cluster, at);
             std::unique_ptr<TSelection> picked = layer->PickAt(seen, at.h, at.v, nullptr, 0.0);
             if (picked == nullptr || picked->GetPickDistance() > 1e-9) return false;
             c = cluster;
             picked->GetDirection(&*situation, s, 0.0);
             return true;
         }},
        {"figure vertex drawn",
         [&](TCartesian& c, TCartesian& s) {
             TValueList list(nullptr);
             Set(list, "1_Name", "Pair");
             Set(list, "1_Line1", "Line, rec:" + Hex(RecordAt(cluster)) + " , rec:" + Hex(RecordAt(star)) + " ");
             TAsterism figure;
             bool byName = false;
             // The search by name finds nothing, so the vertices can come only from the records in
             // the text.
             figure.ReadFromValueList(&list, 1, byName, [](const LString&, TStarRecord&) { return false; });
             std::vector<FPoint> ends;
             figure.ForEachVisibleLine(seen, FRect(0, 0, 600, 800), [&](FPoint from, FPoint) { ends.push_back(from); });
             // One line was given, so one start point is expected; a record that was not
             // understood would leave none.
             if (ends.size() != 1) return false;
             c = cluster, s = Under(ends[0]);
             return true;
         }},
        {"picture selected",
         [&](TCartesian& c, TCartesian& s) {
             if (imageHandler->GetImageCount() != 1) return false;
             // The catalogue direction is taken from the picture itself, the shown one from its
             // selection.
             imageHandler->GetImage(1)->GetDirection(c, false);
             TImageSelection(1, imageHandler->GetKindId()).GetDirection(&*situation, s, 0.0);
             return true;
         }},
        {"constellation selected",
         [&](TCartesian& c, TCartesian& s) {
             TConstellationSelection none(kNoConstellation, LStr255(), LStr255());
             c = TCartesian(0.0, 0.0, 1.0);   // one without a figure is placed at the pole
             none.GetDirection(&*situation, s, 0.0);
             return true;
         }},
        {"planet trail point",
         [&](TCartesian& c, TCartesian& s) {
             TPlanetSelection mars(6);
             mars.GetDirection(&*situation, s, 0.0);
             TDynamicPlanet* body = situation->GetFamilyChild(6);
             if (body == nullptr) return false;
             body->SetShowPath(true, false, kAllBodyGroups);
             // A path just switched on holds a single point, the one for the present instant,
             // which is what makes it comparable with the body's present vector.
             if (body->GetPath() == nullptr || body->GetPath()->GetCount() != 1) return false;
             // The trail holds the place of date; the planet's geometric one (light time in).
             TLocalizer& localizer = *situation->GetLocalizer();
             s = body->GetPath()->GetPoint(0).direction;
             // Both vectors go through the same inverse, which leaves the angle between them alone
             // and brings the planet's into the frame that StarSeen expects.
             localizer.ApplyInverse(s);
             c = body->astrometricVector;
             localizer.ApplyInverse(c);
             // The body's vector carries its distance as length; only its direction is wanted.
             c.Normalize();
             return true;
         }},
    };
    // The first limit, 0.05", is about a tenth of a pixel, so an object left at its catalogue
    // place misses it by far. The second, 5", guards against the two directions agreeing only
    // because no tilt was applied at all.
    for (const TKind& kind : kinds) {
        TCartesian catalogue, shown;
        ASSERT_TRUE(kind.show(catalogue, shown)) << kind.name;
        // A drawn point is good to a hundredth of a pixel: 0.005".
        EXPECT_LT(AngleApart(shown, StarSeen(catalogue)), 0.05 * kArcsecond) << kind.name;
        // And the tilt is there: 20" here, 10" for Mars, which stands nearer the Earth's apex.
        EXPECT_GT(AngleApart(shown, catalogue), 5.0 * kArcsecond) << kind.name;
    }
    PutSceneHandlerList(solarSystem);
}

}  // namespace
