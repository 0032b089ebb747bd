// The spaceship in a real window: the scene's "P" key starts its 35 Hz flight timer, whose
// ticks read the held keys and turn the ship, and "P" again pauses it; the indicator and
// the instrument bars show in the frame's pixels through GDI and through OpenGL.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <optional>

#include "location/location_services.h"
#include "toolbox/hook_list.h"
#include "foundation/io/find_data_file.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "scene/pane/win32/space_indicator_drawing.h"
#include "location/spaceship_location.h"
#include "scene/pane/scene_location_overlay.h"
#include "scene/situation/situation.h"
#include "tests/framework/win32/theme_texture_folder.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "scene/scene_services.h"

namespace {

using namespace scene_test;

constexpr int16_t kSide = 400;
constexpr uint32_t kSpeedColour = 0x20C0E0, kBackgroundColour = 0x404870, kThrustColour = 0xF03020,
                   kKeysColour = 0x30D050;

std::set<int32_t> gHeld;
int16_t HeldKeys(int32_t key) { return gHeld.count(key) ? int16_t(0x8000) : int16_t(0); }
TShipTickScope AlwaysSteer(TSpaceShipLocation&) { return TShipTickScope::kSteer; }

ToolboxEventRecord KeyEvent(char c) {
    ToolboxEventRecord event;
    event.what = 3;
    event.message = uint8_t(c);
    return event;
}

// Objects offered to the scene's pick areas during the frame, before the indicator draws.
struct PickOffer {
    float v, h;
    double score;
};
std::vector<PickOffer> gOffers;
void OfferThenDrawIndicator(TScene& scene) {
    for (const PickOffer& o : gOffers) {
        std::unique_ptr<TSelection> object = std::make_unique<TestSelection>(1, "Offered");
        scene.ReserveLabelArea(o.v, o.h, o.score, object);
    }
    if (auto* ship = dynamic_cast<TSpaceShipLocation*>(scene.GetSituation()->GetLocation()))
        DrawSpaceShipIndicator(scene, *ship);
}

class SpaceShipWindow : public SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // Room for the box and the bars below it.
        host.reset();
        host = std::make_unique<pane_test::HostView>(kSide + 20, kSide + 20);
        gHeld.clear();
        SetKeyStateSource(&HeldKeys);
        ForgetFlightKeys();
        overlay.emplace(SceneServices, InstallSceneServices, &TSceneServices::locationOverlay, DrawLocationOverlay);
        gate->shipTickScope = AlwaysSteer;
        gate.Install();
        // The instrument pictures: plain colours, found in the data folder's picture folder.
        mData = caelix_test::MakeScratchFolder("spaceship");
        SetFolderKindLocation(kDataFolderKind, mData);
        CreateDirectoryA((mData + "Editions").c_str(), nullptr);
        const std::pair<int16_t, uint32_t> pictures[] = {
            {8, kSpeedColour}, {9, kBackgroundColour}, {10, 0xE09020}, {11, kThrustColour}, {13, kKeysColour}};
        for (auto [item, colour] : pictures) {
            LStr255 name(10142, item);
            gl_test::WriteImage(mData + "Editions\\" + std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()),
                                theme_test::Solid(160, 12, colour));
        }
        ForgetShipPictures();
        if (IsShipKeyHelpShown()) ToggleShipKeyHelp();
        situation = std::make_unique<TSituation>();
        situation->GetTime()->SetRunning(kStopped);
        auto owned = std::make_unique<TSpaceShipLocation>();
        ship = owned.get();
        situation->SetLocation(std::move(owned));
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        if (GetParam()) {
            ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        }
        readBack = std::make_unique<FrameBoxReadBack>();
    }
    void TearDown() override {
        readBack.reset();
        if (ship != nullptr) ship->LeaveIdlers();
        delete scene;
        situation.reset();
        ForgetShipPictures();
        if (!IsShipKeyHelpShown()) ToggleShipKeyHelp();
        SetFolderKindLocation(kDataFolderKind, std::string());
        overlay.reset();
        SetKeyStateSource(nullptr);
        ForgetFlightKeys();
        ForgetOpenGLFailure();
        SceneWindowTest::TearDown();
    }

    // The colour (0x00RRGGBB) at a point of a fresh frame.
    uint32_t FramePixel(int h, int v) {
        readBack->box = VRect(v, h, v + 1, h + 1);
        scene->ForceFullRedraw();
        scene->DrawNow();
        if (GetParam()) return readBack->pixels.empty() ? 0xFFFFFFFF : readBack->pixels[0];
        const COLORREF c = PixelAt(h, v);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }

    gl_test::TestGLServices services;
    std::unique_ptr<TSituation> situation;
    TSpaceShipLocation* ship = nullptr;
    TScene* scene = nullptr;
    std::unique_ptr<FrameBoxReadBack> readBack;
    std::string mData;
    TScopedServices<TLocationServices> gate{LocationServices, InstallLocationServices};
    std::optional<TScopedField<TSceneServices, TSceneLocationOverlay>> overlay;
};

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 12) return false;
    return true;
}

TEST_P(SpaceShipWindow, PKeyFliesOnTheTimerAndHeldKeysTurnTheShip) {
    if (GetParam()) GTEST_SKIP() << "the flight does not depend on the drawing path";
    EXPECT_FALSE(ship->IsActive());
    EXPECT_TRUE(scene->HandleKey(KeyEvent('p')));
    ASSERT_TRUE(ship->IsTimerRunning());
    EXPECT_NEAR(ship->GetPeriod(), 1.0 / 35.0, 1e-12);

    gHeld = {0x25};   // Left
    const double start = GetPerformanceSeconds();
    while (ship->GetTurn().steps < 10 && GetPerformanceSeconds() - start < 5.0) caelix_test::PumpPending();
    EXPECT_EQ(ship->GetTurn().steps, 10);
    TMatrix3x3 turned;
    ship->GetOrientation(turned);
    EXPECT_FALSE(turned.IsApproxEqual(kIdentityMatrix));

    // Paused: held keys no longer act.
    EXPECT_TRUE(scene->HandleKey(KeyEvent('P')));
    EXPECT_FALSE(ship->IsActive());
    gHeld = {0x27};
    const double paused = GetPerformanceSeconds();
    while (GetPerformanceSeconds() - paused < 0.3) caelix_test::PumpPending();
    EXPECT_EQ(ship->GetTurn().steps, 10);

    // Other keys go on up the chain; 'h' hides the instruments but is not taken.
    const bool shown = situation->GetOptions().hudShown;
    EXPECT_FALSE(scene->HandleKey(KeyEvent('h')));
    EXPECT_NE(situation->GetOptions().hudShown, shown);
}

TEST_P(SpaceShipWindow, IndicatorAndSpeedBarShowInTheFrame) {
    const int left = kSide / 2 - 120, top = kSide / 2 - 100;
    // The marker line down the box, 25 px in, in the indicator's colour.
    const uint32_t marker = FramePixel(left + 25, top + 150);
    EXPECT_TRUE(Near(marker, 0xA74601)) << std::hex << marker;
    // The bars start below the three text lines.
    const int bar = top + 200 + 12 + 3 * 14 + 6;
    ship->SetSpeed(0.0);
    uint32_t pixel = FramePixel(left + 40, bar);
    EXPECT_TRUE(Near(pixel, kBackgroundColour)) << std::hex << pixel;
    ship->SetSpeed(kShipTopSpeed);
    pixel = FramePixel(left + 40, bar);
    EXPECT_TRUE(Near(pixel, kSpeedColour)) << std::hex << pixel;
    // Half way (in the logarithm): filled on the left, background on the right.
    ship->SetSpeed(std::sqrt(kShipTopSpeed));
    EXPECT_TRUE(Near(FramePixel(left + 40, bar), kSpeedColour));
    pixel = FramePixel(left + 120, bar);
    EXPECT_TRUE(Near(pixel, kBackgroundColour)) << std::hex << pixel;

    // The head-up switch off: no marker line, no bar.
    situation->GetOptions().hudShown = false;
    EXPECT_FALSE(Near(FramePixel(left + 25, top + 150), 0xA74601));
    EXPECT_FALSE(Near(FramePixel(left + 40, bar), kSpeedColour));
}

TEST_P(SpaceShipWindow, ThrottleBarShowsThrustAndTheKeyPictureItsCorner) {
    const int left = kSide / 2 - 120, bar = kSide / 2 + 100 + 12 + 3 * 14 + 12 + 6;
    // Accelerating for a tick: the throttle bar's first column shows the thrust picture.
    gHeld = {KeyOfCharacter('2')};
    for (int i = 0; i < 60; ++i) ship->SteerStep();
    uint32_t pixel = FramePixel(left + 2, bar);
    EXPECT_TRUE(Near(pixel, kThrustColour)) << std::hex << pixel;
    EXPECT_FALSE(Near(FramePixel(20, 20), kKeysColour));
    ToggleShipKeyHelp();
    pixel = FramePixel(20, 20);
    EXPECT_TRUE(Near(pixel, kKeysColour)) << std::hex << pixel;
}

TEST_P(SpaceShipWindow, PickMarksCrossTheBoxAndMarkABetterObjectOutsideIt) {
    overlay->Set(&OfferThenDrawIndicator);
    constexpr uint32_t kDarkRed = 0x440000, kOrange = 0xFF6600;
    // The box spans 80..320 across and 100..300 down. One object inside it, one above it.
    gOffers = {{130.0f, 150.0f, 5.0}, {40.0f, 360.0f, 4.0}};
    struct Probe {
        int h, v;
        uint32_t colour;
    };
    const Probe inBox[] = {{200, 130, kDarkRed}, {150, 250, kDarkRed}, {90, 130, kOrange}, {150, 110, kOrange}};
    for (const Probe& p : inBox) {
        const uint32_t pixel = FramePixel(p.h, p.v);
        EXPECT_TRUE(Near(pixel, p.colour)) << p.h << "," << p.v << " " << std::hex << pixel;
    }
    uint32_t pixel = FramePixel(300, 40);
    EXPECT_TRUE(Near(pixel, kDarkRed)) << std::hex << pixel;
    pixel = FramePixel(265, 40);
    EXPECT_TRUE(Near(pixel, kOrange)) << std::hex << pixel;

    // The object above the box scoring worse than the one inside: no cross about it.
    gOffers = {{130.0f, 150.0f, 5.0}, {40.0f, 360.0f, 6.0}};
    EXPECT_TRUE(Near(FramePixel(200, 130), kDarkRed));
    EXPECT_TRUE(Near(FramePixel(300, 40), 0));
    // With the indicator hidden nothing is kept and nothing is marked.
    ship->SetIndicatorShown(false);
    EXPECT_TRUE(Near(FramePixel(200, 130), 0));
    gOffers.clear();
}

INSTANTIATE_TEST_SUITE_P(GDIOrOpenGL, SpaceShipWindow, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OpenGL" : "GDI"); });

}  // namespace
