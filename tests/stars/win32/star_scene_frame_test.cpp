// The real catalogue drawn by a scene in a real window, through its own projector: Sirius
// lights the pixel the projector gives it, through GDI (read from the window) and through
// OpenGL (read back inside the frame); Barnard's star is found where a thousand years of
// proper motion take it, not where it stood at J2000.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "foundation/time/flowing_time.h"
#include <fstream>
#include "render/pixels/pixel_block.h"
#include "render/pixels/pixel_formats.h"
#include "render/pixels/star_dots.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/ht_selection.h"
#include "scene/selection/selection_geometry.h"
#include "stars/star_test_support.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

using caelix_test::Text;

constexpr double kJ2000 = 2451545.0;
constexpr int16_t kWidth = 320, kHeight = 240;

// Drawn after the stars: on the OpenGL path it sums the frame's levels around its points.
class ProbeLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        if (during) during(scene);
        sums.clear();
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        if (drawer == nullptr) return;
        for (const FPoint& p : points) sums.push_back(gl_test::SumAround(*drawer, int(p.h), int(p.v)));
    }
    std::vector<FPoint> points;
    std::vector<int> sums;
    std::function<void(TScene*)> during;   // runs first, inside the frame
};

class ProbeLH : public TLayerHandler {
public:
    ProbeLH() : TLayerHandler(20000, 20000) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<ProbeLayer>(situation, this);
        last = layer.get();
        return layer;
    }
    ProbeLayer* last = nullptr;
};

class StarSceneFrame : public SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ForgetOpenGLFailure();
        services.spritePath = gl_test::WriteStarSprite(caelix_test::MakeScratchFolder("starsprite"), 64);
        UseOpenGLServices(services);
        auto stars = std::make_unique<TStarLH>();
        stars->AddDI(star_test::OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
        ASSERT_EQ(stars->CountCatalogues(), 1u);
        auto probe = std::make_unique<ProbeLH>();
        probeHandler = probe.get();
        handlers.AddHandler(std::move(stars), false);
        handlers.AddHandler(std::move(probe), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0,
                           true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        if (GetParam()) {
            ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        }
        // Faint stars drawn, and discs large enough to show: the reference level moves faint too.
        auto* layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
        ASSERT_NE(layer, nullptr);
        layer->Options().magnitudeOffset = 2400;
    }
    void TearDown() override {
        delete scene;
        ForgetOpenGLFailure();
        SceneWindowTest::TearDown();
        situation.reset();
    }
    void Look(double ra, double dec, double fieldDegrees, double julianDay) {
        situation->GetTime()->SetJulianDay(julianDay, false);
        scene->SetFieldOfView(fieldDegrees * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, star_test::Direction(ra, dec), true);
    }
    FPoint Projected(const TCartesian& direction) {
        FPoint p;
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, direction, p));
        return p;
    }
    // Draws a frame; the summed levels of the 3 x 3 pixels around each point.
    std::vector<int> DrawAndSum(const std::vector<FPoint>& points) {
        probeHandler->last->points = points;
        scene->DrawNow();
        if (GetParam()) return probeHandler->last->sums;
        std::vector<int> sums;
        for (const FPoint& p : points) {
            int sum = 0;
            for (int dv = -1; dv <= 1; ++dv)
                for (int dh = -1; dh <= 1; ++dh) {
                    const COLORREF c = PixelAt(int(p.h) + dh, int(p.v) + dv);
                    sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
                }
            sums.push_back(sum);
        }
        return sums;
    }

    gl_test::TestGLServices services;
    TLHList handlers;
    ProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
};

TEST_P(StarSceneFrame, SiriusLightsItsProjectedPixel) {
    const TCartesian sirius = star_test::Direction(101.2872, -16.7161);
    Look(101.0, -16.0, 20.0, kJ2000);
    const FPoint at = Projected(sirius);
    ASSERT_GT(at.h, 10);
    ASSERT_LT(at.h, kWidth - 10);
    const FPoint away{at.v - 6.0f, at.h + 40.0f};   // empty sky near it
    const std::vector<int> sums = DrawAndSum({at, away});
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(scene->IsOpenGLActive(), GetParam());
    EXPECT_GT(sums[0], 9 * 3 * 200) << "Sirius at (" << at.h << ", " << at.v << ")";
    EXPECT_LT(sums[1], 9 * 3 * 40);
}

// A star disc lights the pixels around it as the software frame's dot does, whichever way the
// frame is drawn: faint and bright, small and large, off the pixel grid.
TEST_P(StarSceneFrame, AStarDiscLightsItsPixelsAsTheSoftwareFramesDot) {
    dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind))->Options().SetEnabled(false);
    Look(101.0, -16.0, 20.0, kJ2000);
    const float sizes[] = {0.4f, 0.8f, 1.5f, 3.0f, 6.0f};
    std::vector<FPoint> points;
    for (int i = 0; i < 5; ++i) points.push_back(FPoint{60.3f + 30.0f * float(i % 2), 30.6f + 55.0f * float(i)});
    // The software frame's dots in a black block of the frame's size.
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0u);
    TPixelBlock block;
    block.base = reinterpret_cast<uint8_t*>(pixels.data());
    block.rowBytes = kWidth * 4;
    block.width = kWidth;
    block.height = kHeight;
    block.format = kPixelFormatBGRA;
    TStarLevelTable levels;
    std::vector<int> expected;
    for (size_t i = 0; i < points.size(); ++i) {
        TStarDotPlotter(block, levels).PlotStarDot(int32_t(sizes[i] * 256.0f), int32_t(points[i].v * 256.0f),
                                                   int32_t(points[i].h * 256.0f), 0);
        int sum = 0;
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const uint32_t c = pixels[size_t(int(points[i].v) + dv) * kWidth + size_t(int(points[i].h) + dh)];
                sum += int(c >> 16 & 0xFF) + int(c >> 8 & 0xFF) + int(c & 0xFF);
            }
        expected.push_back(sum);
    }
    probeHandler->last->during = [&](TScene* drawn) {
        TSceneStarTarget target;
        ASSERT_TRUE(SceneStarTarget(drawn, target));
        for (size_t i = 0; i < points.size(); ++i) target.canvas->DrawStarDisc(points[i], sizes[i], 0, false);
        target.canvas->Flush();
    };
    const std::vector<int> sums = DrawAndSum(points);
    probeHandler->last->during = nullptr;
    ASSERT_EQ(sums.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_GT(expected[i], 0) << "size " << sizes[i];
        EXPECT_NEAR(sums[i], expected[i], 9 * 3 * 3 + expected[i] / 20) << "size " << sizes[i];
    }
}

// A busy frame's OpenGL canvas hands its sprites to the driver in batches while the layer gathers more:
// the first, a middle and the last disc all reach the frame, and a mark drawn between batches
// keeps its colour.
TEST_P(StarSceneFrame, DiscsOfEveryBatchReachTheFrame) {
    if (!GetParam()) GTEST_SKIP() << "the batches are the OpenGL canvas's";
    dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind))->Options().SetEnabled(false);
    Look(101.0, -16.0, 20.0, kJ2000);
    constexpr int kDiscs = 40000;   // two full batches and a part
    const FPoint first{20, 20}, middle{120, 160}, last{220, 300}, crowd{200, 100}, mark{230.5f, 30.5f}, sky{60, 250};
    std::vector<int> sums;
    probeHandler->last->during = [&](TScene* drawn) {
        TSceneStarTarget target;
        ASSERT_TRUE(SceneStarTarget(drawn, target));
        ASSERT_NE(target.canvas, nullptr);
        for (int i = 0; i < kDiscs; ++i) {
            const FPoint at = i == 0 ? first : i == kDiscs / 2 ? middle : i == kDiscs - 1 ? last : crowd;
            target.canvas->DrawStarDisc(at, 2.0f, 0xFFFFFF, true);
            if (i == kDiscs / 2 + 10)
                target.canvas->DrawMarkLine(FPoint{mark.v, mark.h - 20}, FPoint{mark.v, mark.h + 20},
                                            TFloatColour(0, 1, 0, 1));
        }
        target.canvas->Flush();
        TOpenGLDrawer& drawer = *TTavrinGDI::Get().GetDrawer();
        for (const FPoint& p : {first, middle, last, sky}) sums.push_back(gl_test::SumAround(drawer, int(p.h), int(p.v)));
        const std::vector<uint32_t> line = drawer.ReadBackPixels(VRect(int(mark.v), int(mark.h), int(mark.v) + 1, int(mark.h) + 1));
        ASSERT_EQ(line.size(), 1u);
        EXPECT_GT(int(line[0] >> 8 & 0xFF), 150);
        EXPECT_LT(int(line[0] >> 16 & 0xFF), 60);
    };
    scene->DrawNow();
    probeHandler->last->during = nullptr;
    ASSERT_EQ(sums.size(), 4u);
    EXPECT_GT(sums[0], 200) << "the first batch";
    EXPECT_GT(sums[1], 200) << "the second batch";
    EXPECT_GT(sums[2], 200) << "the last, drawn at the flush";
    EXPECT_LT(sums[3], 9 * 3 * 40) << "empty sky";
}

TEST_P(StarSceneFrame, BarnardsStarMovesByItsProperMotion) {
    // J2000 position and motion (mas a year, the right ascension's scaled by cos dec).
    const double ra = 269.45207, dec = 4.69339, pmRA = -798.58, pmDec = 10328.12;
    constexpr double kYears = 1000.0;
    const double movedDec = dec + pmDec * kYears / 3.6e6;
    const double movedRA = ra + pmRA * kYears / 3.6e6 / std::cos(dec * std::numbers::pi / 180.0);
    Look(269.4, 6.1, 8.0, kJ2000 + kYears * 365.25);
    const FPoint then = Projected(star_test::Direction(ra, dec));
    const FPoint now = Projected(star_test::Direction(movedRA, movedDec));
    ASSERT_GT(std::fabs(now.v - then.v), 50.0f);   // about 2.9 degrees apart
    const std::vector<int> sums = DrawAndSum({now, then});
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_GT(sums[0], 100) << "now at (" << now.h << ", " << now.v << ")";
    EXPECT_LT(sums[1], sums[0] / 4) << "then at (" << then.h << ", " << then.v << ")";
    // At J2000 it is back at its catalogue place.
    Look(269.4, 6.1, 8.0, kJ2000);
    const std::vector<int> back = DrawAndSum({now, then});
    EXPECT_GT(back[1], 100);
    EXPECT_LT(back[0], back[1] / 4);
}

// A click on a drawn star selects that star, and the find field's exact lookup finds it.
TEST_P(StarSceneFrame, AClickOnVegaOrSiriusSelectsThatStar) {
    struct Case {
        double ra, dec;
        int32_t hip;
    } cases[] = {{101.2872, -16.7161, 32349}, {279.2347, 38.7837, 91262}};
    for (const Case& c : cases) {
        Look(c.ra + 1.0, c.dec + 1.0, 20.0, kJ2000);
        const FPoint at = Projected(star_test::Direction(c.ra, c.dec));
        DrawAndSum({at});
        double distance = -1.0;
        std::unique_ptr<TSelection> picked = scene->FindObjectAt(at.h + 1.0f, at.v - 1.0f, distance, false);
        auto* star = dynamic_cast<THTSelection*>(picked.get());
        ASSERT_NE(star, nullptr) << c.hip;
        int32_t hip, region, number, component;
        HTStarGetCatalogueNumber(star->GetRecord().data(), star->GetNameText(), hip, region, number, component);
        EXPECT_EQ(hip, c.hip);
        EXPECT_LT(distance, 2.5);
    }
    LStr255 name;
    name.AssignRaw("Sirius", 6);
    std::unique_ptr<TSelection> found = FindSelectionByName(name, situation.get());
    auto* sirius = dynamic_cast<THTSelection*>(found.get());
    ASSERT_NE(sirius, nullptr);
    int32_t hip, region, number, component;
    HTStarGetCatalogueNumber(sirius->GetRecord().data(), sirius->GetNameText(), hip, region, number, component);
    EXPECT_EQ(hip, 32349);
}

// A planet host listed in the data folder is ringed in the mark colour while the marks are on.
TEST_P(StarSceneFrame, APlanetHostIsRingedInTheMarkColourWhileTheMarksAreOn) {
    const std::string folder = caelix_test::MakeScratchFolder("hostmarks");
    std::ofstream(folder + "Planet Hosts.txt", std::ios::binary) << "Sirius\tSirius test b\t1\t2\t3\n";
    SetFolderKindLocation(kDataFolderKind, folder);
    struct Restore {
        ~Restore() { SetFolderKindLocation(kDataFolderKind, std::string()); }
    } restore;
    auto* layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
    ASSERT_NE(layer, nullptr);
    layer->Options().magnitudeOffset = 0;
    layer->Options().planetHostMarkColour = TRGBColor(0xFFFF, 0, 0);
    Look(102.0, -16.0, 20.0, kJ2000);
    const FPoint at = Projected(star_test::Direction(101.2872, -16.7161));
    FrameBoxReadBack readBack;
    readBack.box = VRect(int16_t(at.v - 8), int16_t(at.h - 8), int16_t(at.v + 9), int16_t(at.h + 9));
    // Pixels in the box that are clearly red.
    auto reds = [&] {
        scene->ForceFullRedraw();
        scene->DrawNow();
        int count = 0;
        for (int v = readBack.box.top; v < readBack.box.bottom; ++v)
            for (int h = readBack.box.left; h < readBack.box.right; ++h) {
                uint32_t r = 0, g = 0;
                if (GetParam()) {
                    const size_t i = size_t(v - readBack.box.top) * size_t(readBack.box.right - readBack.box.left) +
                                     size_t(h - readBack.box.left);
                    if (i >= readBack.pixels.size()) continue;
                    r = readBack.pixels[i] >> 16 & 0xFF;
                    g = readBack.pixels[i] >> 8 & 0xFF;
                } else {
                    const COLORREF c = PixelAt(h, v);
                    r = GetRValue(c);
                    g = GetGValue(c);
                }
                count += r > 150 && g + 80 < r;
            }
        return count;
    };
    EXPECT_EQ(reds(), 0);
    layer->Options().markExtrasolar = true;
    EXPECT_GT(reds(), 8) << "around Sirius at (" << at.h << ", " << at.v << ")";
}

// On an OpenGL frame a host's mark is the square of the mark picture, whose frame lights more
// of the box around the star than the ring outline and fills its corners; without the
// picture, and through GDI, it is the ring. The host is Albireo, found by its name.
TEST_P(StarSceneFrame, OnOpenGLTheHostMarkIsThePictureSquareOtherwiseTheRing) {
    const std::string folder = caelix_test::MakeScratchFolder("hostpicture");
    std::ofstream(folder + "Planet Hosts.txt", std::ios::binary) << "Albireo\tAlbireo test b\t1\t2\t3\n";
    SetFolderKindLocation(kDataFolderKind, folder);
    struct Restore {
        ~Restore() {
            SetFolderKindLocation(kDataFolderKind, std::string());
            ForgetPlanetHostMarkPicture();
        }
    } restore;
    auto* layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
    ASSERT_NE(layer, nullptr);
    layer->Options().magnitudeOffset = 0;
    layer->Options().planetHostMarkColour = TRGBColor(0xFFFF, 0, 0);
    layer->Options().markExtrasolar = true;
    Look(293.5, 27.0, 20.0, kJ2000);
    const FPoint at = Projected(star_test::Direction(292.6803, 27.9597));
    FrameBoxReadBack readBack;
    readBack.box = VRect(int16_t(at.v - 8), int16_t(at.h - 8), int16_t(at.v + 9), int16_t(at.h + 9));
    auto red = [&](int h, int v) {
        COLORREF c = 0;
        if (GetParam()) {
            const size_t i = size_t(v - readBack.box.top) * size_t(readBack.box.right - readBack.box.left) +
                             size_t(h - readBack.box.left);
            if (i >= readBack.pixels.size()) return false;
            c = RGB(readBack.pixels[i] >> 16 & 0xFF, readBack.pixels[i] >> 8 & 0xFF, readBack.pixels[i] & 0xFF);
        } else {
            c = PixelAt(h, v);
        }
        return GetRValue(c) > 150 && GetGValue(c) + 80 < GetRValue(c);
    };
    // Red pixels at the four corners of the mark's square, and in the whole box around it.
    auto draw = [&](int& corners, int& all) {
        scene->ForceFullRedraw();
        scene->DrawNow();
        corners = all = 0;
        for (float dv : {-3.25f, 3.25f})
            for (float dh : {-3.25f, 3.25f}) corners += red(int(at.h + dh), int(at.v + dv));
        for (int v = readBack.box.top; v < readBack.box.bottom; ++v)
            for (int h = readBack.box.left; h < readBack.box.right; ++h) all += red(h, v) ? 1 : 0;
    };
    int corners = 0, ring = 0, square = 0;
    draw(corners, ring);
    EXPECT_GT(ring, 8) << "no picture: a ring at (" << at.h << ", " << at.v << ")";
    const std::string pictures = folder + Text(LStr255(10040, 5));
    std::filesystem::create_directories(pictures);
    std::filesystem::copy_file(caelix_test::ProgramFolder() + "planet-host-mark.png",
                               pictures + "/" + Text(LStr255(10040, 13)));
    ForgetPlanetHostMarkPicture();
    draw(corners, square);
    // The picture's square frame is wider than the ring and fills its corners.
    if (GetParam()) {
        EXPECT_GT(square, ring + 8) << "with the picture at (" << at.h << ", " << at.v << ")";
        EXPECT_EQ(corners, 4);
    } else {
        EXPECT_EQ(square, ring);
    }
}

// The summed levels right of a point, where a label beside it goes.
class LabelAreaProbe {
public:
    // Draws a frame (a full one when asked) and sums the area right of the point.
    int Draw(TScene& scene, FPoint at, bool full, bool openGL, const std::function<COLORREF(int, int)>& pixelAt) {
        mReadBack.box = VRect(int16_t(at.v - 10), int16_t(at.h + 8), int16_t(at.v + 10), int16_t(at.h + 60));
        if (full) scene.ForceFullRedraw();
        scene.DrawNow();
        int sum = 0;
        if (openGL) {
            for (uint32_t pixel : mReadBack.pixels) sum += int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
            return sum;
        }
        for (int v = mReadBack.box.top; v < mReadBack.box.bottom; ++v)
            for (int h = mReadBack.box.left; h < mReadBack.box.right; ++h) {
                const COLORREF c = pixelAt(h, v);
                sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
            }
        return sum;
    }

private:
    FrameBoxReadBack mReadBack;
};

TEST_P(StarSceneFrame, SiriusIsLabelledBesideItsPointWhileStarLabelsAreOn) {
    Look(101.0, -16.0, 20.0, kJ2000);
    const FPoint at = Projected(star_test::Direction(101.2872, -16.7161));
    auto* layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
    layer->Options().magnitudeOffset = 0;   // a small disc
    LabelAreaProbe probe;
    auto pixelAt = [this](int h, int v) { return PixelAt(h, v); };
    layer->Options().SetLabelsShown(false);
    const int without = probe.Draw(*scene, at, true, GetParam(), pixelAt);
    layer->Options().SetLabelsShown(true);
    const int with = probe.Draw(*scene, at, true, GetParam(), pixelAt);
    EXPECT_GT(with, without + 20 * 255) << "Sirius at (" << at.h << ", " << at.v << ")";
}

TEST_P(StarSceneFrame, StarLabelsFollowTheViewWhenItTurns) {
    Look(101.0, -16.0, 20.0, kJ2000);
    auto* layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
    layer->Options().magnitudeOffset = 0;
    layer->Options().SetLabelsShown(true);
    LabelAreaProbe probe;
    auto pixelAt = [this](int h, int v) { return PixelAt(h, v); };
    const FPoint before = Projected(star_test::Direction(101.2872, -16.7161));
    probe.Draw(*scene, before, true, GetParam(), pixelAt);
    // Five degrees further along: Sirius moves by about 80 pixels, an ordinary frame follows.
    scene->GetProjector().SetGazeDirection(4, star_test::Direction(96.0, -16.0), true);
    scene->DrawNow();
    const FPoint after = Projected(star_test::Direction(101.2872, -16.7161));
    ASSERT_GT(std::fabs(after.h - before.h) + std::fabs(after.v - before.v), 60.0f);
    EXPECT_GT(probe.Draw(*scene, after, false, GetParam(), pixelAt), 20 * 255) << "beside Sirius now";
}

INSTANTIATE_TEST_SUITE_P(GDIOrOpenGL, StarSceneFrame, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OpenGL" : "GDI"); });

}  // namespace
