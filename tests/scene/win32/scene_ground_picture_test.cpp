// The observer's feet below a view that looks straight down: shoes on the Earth up to
// 30 km, boots elsewhere, none with the switch off, beyond the limit preference, in a view
// mirrored top to bottom or while looking at the horizon. Read back from the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/options/situation_options.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
constexpr int16_t kSide = 400;
// Looking straight down the nadir is the middle of the pane; the 160 × 100 picture stands
// on the frame's bottom: rows 300 to 399, columns 120 to 279, its left sole at (178, 350).
constexpr int kGroundH = 125, kGroundV = 310;
constexpr int kSoleH = 178, kSoleV = 350;
const COLORREF kSoil = RGB(92, 70, 44);
const COLORREF kShoe = RGB(36, 28, 24);
const COLORREF kDust = RGB(128, 126, 122);
const COLORREF kBoot = RGB(232, 232, 228);

enum class Feet { kNone, kShoes, kBoots };

class SceneGroundPicture : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // The feet need a frame over 320 pixels high: a host that shows all of it.
        host = std::make_unique<pane_test::HostView>(kSide, kSide);
        situation = std::make_unique<TSituation>();
        situation->GetLocalizer()->SetMode(cmd_OrientLocal);
        situation->GetTime()->SetRunning(kStopped);
        scene = ShowSquareScene(situation.get(), kSide, false, services);
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        GetSceneFramePreferences().groundPictureLimit = false;
        SceneWindowTest::TearDown();
        situation.reset();
    }
    void StandOn(std::unique_ptr<TLocation> place, double metres) {
        place->SetRange(metres);
        situation->SetLocation(std::move(place));
    }
    void Look(double altitudeDegrees) {
        scene->GetProjector().SetGazeLatitude(kFrameLocal, altitudeDegrees * kDegree, true);
    }
    COLORREF Pixel(int h, int v) {
        HDC dc = GetDC(scene->GetNativeWindow());
        const COLORREF colour = GetPixel(dc, h, v);
        ReleaseDC(scene->GetNativeWindow(), dc);
        return colour;
    }
    Feet Seen() {
        scene->DrawNow();
        const COLORREF ground = Pixel(kGroundH, kGroundV), sole = Pixel(kSoleH, kSoleV);
        seen = "ground " + std::to_string(ground) + ", sole " + std::to_string(sole);
        if (ground == kSoil && sole == kShoe) return Feet::kShoes;
        if (ground == kDust && sole == kBoot) return Feet::kBoots;
        return Feet::kNone;
    }

    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    std::string seen;   // the colours the last look found
    gl_test::TestGLServices services;   // not attached: the feet belong to the software path
};

TEST_F(SceneGroundPicture, ShoesOnTheEarthBootsHigherUpOrElsewhere) {
    const struct {
        int32_t body;   // 0: a place in space
        double metres;
        bool limit;
        Feet expected;
    } cases[] = {
        {4, 0.0, false, Feet::kShoes},       {4, 30000.0, false, Feet::kShoes}, {4, 30001.0, false, Feet::kBoots},
        {3, 0.0, false, Feet::kBoots},       {0, 0.0, false, Feet::kBoots},     {0, 0.0, true, Feet::kNone},
        {4, 120000.0, true, Feet::kBoots},   {4, 120001.0, true, Feet::kNone},  {4, 120001.0, false, Feet::kBoots},
    };
    Look(-90.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.body << " at " << c.metres << " m, limit " << c.limit);
        GetSceneFramePreferences().groundPictureLimit = c.limit;
        if (c.body != 0)
            StandOn(std::make_unique<TPlanetLocation>(c.body), c.metres);
        else
            StandOn(std::make_unique<TStationaryLocation>(), c.metres);
        Look(-90.0);
        EXPECT_EQ(Seen(), c.expected) << seen;
    }
}

TEST_F(SceneGroundPicture, NoFeetWithTheSwitchOffAtTheHorizonOrUpsideDown) {
    StandOn(std::make_unique<TPlanetLocation>(4), 0.0);
    Look(-90.0);
    ASSERT_EQ(Seen(), Feet::kShoes);
    Look(0.0);
    EXPECT_EQ(Seen(), Feet::kNone);   // the nadir lies far below the frame
    Look(-90.0);
    situation->GetOptions().HandleCommand(situation.get(), cmd_ToggleFeet);
    ASSERT_FALSE(situation->GetOptions().IsFeetShown());
    EXPECT_EQ(Seen(), Feet::kNone);
    situation->GetOptions().HandleCommand(situation.get(), cmd_ToggleFeet);
    ASSERT_EQ(Seen(), Feet::kShoes);
    const TProjector& before = scene->GetProjector();
    scene->SetProjection(kProjectionMirrorTopBottom, before.GetGaze().latitude, before.GetGaze().longitude,
                         before.GetScale());
    EXPECT_EQ(Seen(), Feet::kNone);
}

}  // namespace
