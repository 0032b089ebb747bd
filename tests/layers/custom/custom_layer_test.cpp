// The custom-catalogue layer's frame, drawn onto a canvas that records: symbols by type, the
// outlines of extended objects, star discs, the faint limit that ends a cell, markers and type
// switches, the widened view, and picks that prefer the brighter object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <fstream>
#include <filesystem>

#include "foundation/geometry/sky_frames.h"
#include "foundation/io/find_data_file.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_selection.h"
#include "location/stationary_location.h"
#include "scene/situation/situation.h"
#include "scene/pane/scene_frame_parts.h"
#include "stars/layer/star_disc.h"
#include "support/test_environment.h"
#include "tests/layers/constellations/constellation_test_projection.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "tests/scene/scene_test_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace custom_layer_test;
using constellation_test::TestProjection;

// Pi over 180 times 60; the 177.83 minutes of M 31's major axis come to about 0.0517 radians.
constexpr double kArcMinute = std::numbers::pi / 10800;

// Serves as the layer's canvas and, through Stars(), as its star canvas, so a frame's discs are
// recorded beside its other marks. The lists and the counter only grow: a test that draws more
// than once has to clear what it counts.
struct Recording : public TCustomCanvas, public TStarCanvas {
    struct Dot {
        FPoint at;
        float size;
        bool circle;
    };
    std::vector<Dot> dots;
    int lines = 0;
    std::vector<int> outlines;
    std::vector<std::array<FPoint, 4>> ellipses;
    std::vector<std::pair<FPoint, float>> discs;
    std::vector<TRGBColor> colours;

    void DrawDot(FPoint centre, float size, const TRGBColor& colour, bool circle) override {
        dots.push_back({centre, size, circle});
        colours.push_back(colour);
    }
    void DrawLine(FPoint, FPoint, const TRGBColor&, float) override { ++lines; }
    void DrawOutline(const FPoint*, int32_t count, const TRGBColor&, float) override { outlines.push_back(count); }
    void DrawInscribedEllipse(const std::array<FPoint, 4>& quad, const TRGBColor& colour) override {
        ellipses.push_back(quad);
        colours.push_back(colour);
    }
    // Images are refused here, which is why Nothing() has no list of them to look at.
    bool DrawImage(const CustomObjectRecord&, const std::array<FPoint, 4>&, bool, double) override { return false; }
    TStarCanvas* Stars() override { return this; }
    void DrawStarDisc(FPoint point, float size, uint32_t, bool) override { discs.emplace_back(point, size); }
    // colours need not be asked, since it grows only in calls that also add a dot or an ellipse.
    bool Nothing() const { return dots.empty() && lines == 0 && outlines.empty() && ellipses.empty() && discs.empty(); }
};

// Members are destroyed in reverse order of declaration, so layer goes before catalogues, whose
// handler made it. Keep layer below catalogues.
class CustomLayerFrame : public testing::Test {
protected:
    // Objects round the view's centre at 10h 42m 44s (160.68 deg), +41.27.
    void Load(const std::string& objects) {
        // A failed assertion here leaves only this function, perhaps with layer still null.
        // Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE, which ends the test as well.
        folder = caelix_test::MakeScratchFolder("custom-layer");
        const std::string path = Build(folder, SourceWith(objects));
        ASSERT_FALSE(path.empty());
        handler = catalogues.Load(path);
        ASSERT_NE(handler, nullptr);
        layer.reset(static_cast<TCustomLayer*>(handler->CreateLayer(nullptr).release()));
        // The defaults leave a catalogue without images switched off, so the layer is turned on
        // after the reset; in the other order the reset would undo it.
        layer->Options().ResetToDefaults();
        layer->Options().SetEnabled(true);
    }
    void Draw(double pixelsPerRadian, int16_t faint = 1600) {
        // The projection's centre falls in the middle of the view, 600 high and 800 wide, at h 400
        // and v 300. faint is in hundredths of a magnitude: the default 1600 stands for 16.00 and
        // lets through all the objects used here.
        TestProjection projection(160.68, 41.27, pixelsPerRadian);
        TCustomView view;
        view.projection = &projection;
        view.canvas = &canvas;
        view.viewRect = FRect(0, 0, 600, 800);
        view.faintLimit = faint;
        view.reference = 800;
        view.softwareFrame = true;
        layer->DrawFrame(view);
    }
    std::string folder;
    CatalogueList catalogues;
    TCustomLH* handler = nullptr;
    std::unique_ptr<TCustomLayer> layer;
    Recording canvas;
};

TEST_F(CustomLayerFrame, ExtendedObjectIsOutlinedAroundItsPlace) {
    ASSERT_NO_FATAL_FAILURE(Load("224\t1\t4.36\t5\t160.68\t41.27\tM 31\t\t177.83\t69.66\t35\n"));
    const double ppr = 3000;
    Draw(ppr);
    ASSERT_EQ(canvas.ellipses.size(), 1u);
    const auto& q = canvas.ellipses[0];
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    for (const FPoint& p : q) {
        top = std::min(top, p.v), bottom = std::max(bottom, p.v);
        left = std::min(left, p.h), right = std::max(right, p.h);
    }
    EXPECT_NEAR((top + bottom) / 2, 300, 1.0);
    EXPECT_NEAR((left + right) / 2, 400, 1.0);
    // The quad's diagonal spans the extent's corners: sqrt(major^2 + minor^2).
    const double diagonal = std::hypot(bottom - top, right - left);
    // At 3000 pixels to the radian the major axis alone spans about 155 pixels, and the bound is
    // nine tenths of that, near 140. The minor axis and the tilt of 35 degrees can only lengthen
    // the diagonal of the upright box.
    EXPECT_GT(diagonal, 177.83 * kArcMinute * ppr * 0.9);
    EXPECT_TRUE(canvas.dots.empty());
}

// The catalogue's objects are directions seen from the Sun: an observer out among the
// galaxies sees none of its marks, where M 31's outline stood as seen from the Earth.
TEST_F(CustomLayerFrame, NothingIsDrawnForAnObserverFarFromTheSun) {
    ASSERT_NO_FATAL_FAILURE(Load("224\t1\t4.36\t5\t160.68\t41.27\tM 31\t\t177.83\t69.66\t35\n"));
    struct Case {
        double parsecs;
        bool drawn;
    };
    scene_test::ProgramHandlerList program;
    program.Add(kStarKindId, kStarKindId, "Stars");   // a situation needs its star layer
    // The cases close in on the limit from both sides: it lies between 0.009 and 0.011 parsecs.
    for (const Case c : {Case{0.0, true}, Case{0.009, true}, Case{0.011, false}, Case{1000.0, false}}) {
        TSituation situation;
        auto place = std::make_unique<TStationaryLocation>();
        // The division turns parsecs into astronomical units, about 206265 to the parsec, so 0.011
        // becomes some 2269.
        place->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(c.parsecs / 4.848136811e-06, 0.0, 0.0));
        situation.SetLocation(std::move(place), false);
        layer.reset(static_cast<TCustomLayer*>(handler->CreateLayer(&situation).release()));
        layer->Options().ResetToDefaults();
        layer->Options().SetEnabled(true);
        canvas.ellipses.clear();
        Draw(3000);
        EXPECT_EQ(canvas.ellipses.size(), c.drawn ? 1u : 0u) << c.parsecs << " pc from the Sun";
        // The layer was made with the address of a situation that ends with this turn of the loop,
        // so it is dropped first.
        layer.reset();
    }
}

// None of the lines gives a size, so each object gets the symbol of its type. The four symbols go
// to four different members of the recorder, which lets one frame check them all: a type drawn
// with another's symbol would upset two of the counts.
TEST_F(CustomLayerFrame, SymbolsByTypeWithoutExtent) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t5\t160.68\t41.27\tGalaxy dot\n"
         "2\t1\t9.1\t0\t160.60\t41.27\tCluster dot\n"
         "3\t1\t9.2\t13\t160.76\t41.27\tType 13\n"
         "4\t1\t9.3\t6\t160.68\t41.20\tNebula dot\n"));
    Draw(3000);
    EXPECT_EQ(canvas.outlines, (std::vector<int>{6}));   // the galaxy's hexagon
    EXPECT_EQ(canvas.dots.size(), 5u);                     // the cluster's five dots
    EXPECT_EQ(canvas.lines, 2);                            // the nebula's plus
    ASSERT_EQ(canvas.discs.size(), 1u);                    // type 13: a disc by its magnitude
    EXPECT_GT(canvas.discs[0].second, 0.0f);
}

// Type 5 without a size is a mere marker and goes; type 41 is drawn as a star's disc, which this
// switch does not touch.
TEST_F(CustomLayerFrame, MarkersOffLeavesOnlyStarsAndExtents) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t5\t160.68\t41.27\tGalaxy dot\n"
         "2\t1\t9.1\t41\t160.60\t41.27\tA star\n"));
    layer->Options().SetMarkersShown(false);
    Draw(3000);
    EXPECT_TRUE(canvas.outlines.empty());
    EXPECT_EQ(canvas.discs.size(), 1u);
}

// The limit 900 is 9.00, so the first object is just in and 9.01 just out. The brightest stands
// last in the source, after the one that is too faint, and is still expected: ending a cell early
// works only if it is gone through from bright to faint.
TEST_F(CustomLayerFrame, FaintLimitIsInclusiveAndEndsTheCell) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t41\t160.68\t41.27\tAt the limit\n"
         "2\t1\t9.01\t41\t160.60\t41.27\tFainter\n"
         "3\t1\t8.0\t41\t160.76\t41.27\tBrighter\n"));
    Draw(3000, 900);
    EXPECT_EQ(canvas.discs.size(), 2u);
}

TEST_F(CustomLayerFrame, SwitchedOffTypeIsNeitherDrawnNorPicked) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t0\t160.68\t41.27\tCluster\n"));
    layer->Options().SetTypeShown(0, false);
    Draw(3000);
    EXPECT_TRUE(canvas.Nothing());
    TestProjection projection(160.68, 41.27, 3000);
    // The pick aims at the object's exact place, so only the switched-off type can explain that it
    // finds nothing.
    EXPECT_EQ(layer->PickAt(projection, 400, 300, nullptr, 0), nullptr);
}

// The first two objects share one place, so distance cannot choose between them and magnitude 7
// wins over 9. The third is brighter than both but lies about 32 pixels away, which shows that
// brightness counts only among objects near the pointer.
TEST_F(CustomLayerFrame, PickPrefersTheBrighterOfTwoAtOnePlace) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t0\t160.68\t41.27\tFaint one\n"
         "2\t1\t7.0\t0\t160.68\t41.27\tBright one\n"
         "3\t1\t5.0\t0\t161.5\t41.27\tFar one\n"));
    TestProjection projection(160.68, 41.27, 3000);
    Draw(3000);
    std::unique_ptr<TSelection> picked = layer->PickAt(projection, 401, 301, nullptr, 0);
    ASSERT_NE(picked, nullptr);
    LStr255 name;
    picked->GetName(name, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Bright one");
    EXPECT_LT(picked->GetPickDistance(), 1.0);
}

TEST_F(CustomLayerFrame, AnObjectWithoutADescriptionOfItsOwnTakesItsTypes) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t6\t160.68\t41.27\tVeil\n"
         "2\t1\t9.0\t6\t161.5\t41.27\tOwn words\n"
         "3\t1\t9.0\t0\t160.0\t41.27\tNo words\n"));
    std::string saved;
    int16_t status = 0;
    // The data folder is a setting of the whole program. It is saved, pointed at the scratch
    // folder and put back before the checks, so all three texts have to be fetched in between.
    FolderKindLocation(kDataFolderKind, saved, status);
    SetFolderKindLocation(kDataFolderKind, folder, 0);
    std::filesystem::create_directories(folder + "Descriptions");
    // The text of a type continues the object's name, so its leading blank matters: Veil and this
    // text join into one sentence. The second object is of type 6 too, but the file under its
    // designation, NGC 2, is used as it stands, without the name.
    std::ofstream(folder + "Descriptions/6.txt", std::ios::binary) << " is a glowing cloud.";
    std::ofstream(folder + "Descriptions/NGC 2.txt", std::ios::binary) << "Its own text.";
    TestProjection projection(160.68, 41.27, 3000);
    // Turns right ascension and declination into a unit vector, projects it and picks at that
    // pixel; no frame has to be drawn before. A missed pick answers "(none)", which keeps it apart
    // from the empty answer for an object without a description.
    auto described = [&](double ra) -> std::string {
        const double a = ra * std::numbers::pi / 180, d = 41.27 * std::numbers::pi / 180;
        FPoint at;
        projection.ProjectFromFrame(4, TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)), at);
        std::unique_ptr<TSelection> picked = layer->PickAt(projection, at.h, at.v, nullptr, 0);
        if (picked == nullptr) return "(none)";
        if (!picked->HasDescription(nullptr)) return "";
        return picked->GetDescriptionText(nullptr);
    };
    const std::string veil = described(160.68), own = described(161.5), none = described(160.0);
    SetFolderKindLocation(kDataFolderKind, saved, status);
    EXPECT_EQ(veil, "Veil is a glowing cloud.");
    EXPECT_EQ(own, "Its own text.") << "its own file comes first";
    EXPECT_EQ(none, "") << "type 0 has no description";
}

TEST_F(CustomLayerFrame, ViewWidensByHalfTheLargestExtentUpToThreeDegrees) {
    const FRect view(0, 0, 600, 800);
    const double ppr = 1000;
    const VRect wide = TCustomLayer::WidenView(view, 10 * std::numbers::pi / 180, ppr);
    // Half of 10 degrees would be 5, but the extent counts for 3 at most, so the margin is 1.5
    // degrees: 26.18 pixels at this scale, cut to 26. left becomes -26 and bottom 626.
    const int32_t margin = int32_t(std::trunc(1.5 * std::numbers::pi / 180 * ppr));
    EXPECT_EQ(wide.left, -margin);
    EXPECT_EQ(wide.bottom, 600 + margin);
    // At a million pixels to the radian 1.5 degrees would be about 26180 pixels; a second limit
    // holds the margin at 3000.
    EXPECT_EQ(TCustomLayer::WidenView(view, 1.0, 1e6).right, 800 + 3000);
}

// The statistics window's lines, as the scene's pass over the layers asks for them.
struct StatisticsLines : public TFrameStatistics {
    void AddFrameRate(double) override {}
    void AddTextLine(const char* text) override { lines.push_back(text); }
    void AddValueLine(const char* title, double, bool) override { lines.push_back(title); }
    void AddValueText(const char* title, const char* value, bool, const TRGBColor&) override {
        lines.push_back(std::string(title) + "=" + value);
    }
    std::vector<std::string> lines;

private:
    // Makes this object the scene's statistics window. Being declared after lines, it is set up
    // once lines exists and is destroyed before it.
    const TScopedField<TSceneServices, TFrameStatistics*> mInstalled{SceneServices, InstallSceneServices,
                                                      &TSceneServices::frameStatistics, this};
};

TEST_F(CustomLayerFrame, StatisticsNameTheCatalogueAndCountItsObjectsWhileItIsOn) {
    ASSERT_NO_FATAL_FAILURE(Load("1\t1\t9.0\t5\t160.68\t41.27\tGalaxy dot\n"));
    layer->DebugReportStatistics();   // no window: nothing to write into
    StatisticsLines window;
    layer->DebugReportStatistics();
    LStr255 name;
    handler->GetName(name);
    const std::string title(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    // No frame has been drawn, so both counts are 0 although one object is loaded.
    EXPECT_EQ(window.lines, (std::vector<std::string>{title, "# Drawn=0", "# Not Drawn=0"}));
    window.lines.clear();
    layer->Options().SetEnabled(false);
    layer->DebugReportStatistics();
    EXPECT_TRUE(window.lines.empty());
}

TEST(CustomLayerVariables, AmplitudeClasses) {
    // Builds a type 43 record by hand, numbers high byte first. One magnitude sits in hundredths
    // at bytes 34 and 35; the other takes the shape value at byte 20, which is kept in radians as
    // if it were minutes of arc, hence the factor.
    auto record = [](int16_t magnitude, double other) {
        CustomObjectRecord r;
        r.bytes[33] = 43;
        r.bytes[34] = uint8_t(uint16_t(magnitude) >> 8);
        r.bytes[35] = uint8_t(magnitude);
        const float stored = float(other * kArcMinute);
        uint32_t bits;
        std::memcpy(&bits, &stored, 4);
        for (int i = 0; i < 4; ++i) r.bytes[20 + i] = uint8_t(bits >> (24 - 8 * i));
        return r;
    };
    // The class grows with the difference: 8.50 against 8.51, 8.55, 9.0 and 10.0 gives 0.01, 0.05,
    // 0.5 and 1.5, for classes 1 to 4.
    EXPECT_EQ(TCustomLayer::VariableClass(record(850, 8.51)), 1);
    EXPECT_EQ(TCustomLayer::VariableClass(record(850, 8.55)), 2);
    EXPECT_EQ(TCustomLayer::VariableClass(record(850, 9.0)), 3);
    EXPECT_EQ(TCustomLayer::VariableClass(record(850, 10.0)), 4);
    // By plain subtraction -99.99 against 10.0 would be the largest difference of all; a magnitude
    // of -9999 gives the lowest class instead.
    EXPECT_EQ(TCustomLayer::VariableClass(record(-9999, 10.0)), 1);
}

}  // namespace
