// A movie played inside an OpenGL scene (Mesa under Xvfb): its frame on the leaning screen in
// the lower middle of the view, read back before the swap; a new frame of the movie shown
// as time goes on; the player gone once the movie ended, and at once for a broken file.
#include <gtest/gtest.h>

#include <fstream>

#include "panels/movies/win32/opengl_movie_player.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/panels/movies/win32/test_movies.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

constexpr int kSide = 480;
int64_t gNow = 0;
int64_t TestClock() { return gNow; }

// Red over blue for the first half second, then green.
uint32_t MovieColour(int frame, int, int y) { return frame >= 5 ? 0x00FF00 : y < 120 ? 0xFF0000 : 0x0000FF; }

// Passes the frame to the player and reads the pixels back before the swap.
class ReadingOverlay : public TSceneOverlayObject {
public:
    ReadingOverlay(std::unique_ptr<TOpenGLMoviePlayer> player, std::vector<uint32_t>& pixels, OSErr& status)
        : mPlayer(std::move(player)), mPixels(pixels), mStatus(status) {}
    void DrawOverGLFrame(TScene& scene, FPoint centre) override {
        mPlayer->DrawOverGLFrame(scene, centre);
        mStatus = mPlayer->GetStatus();
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        mPixels = drawer != nullptr ? drawer->ReadBackPixels(VRect(0, 0, kSide, kSide)) : std::vector<uint32_t>{};
    }
    bool IsDone() const override { return mPlayer->IsDone(); }

private:
    std::unique_ptr<TOpenGLMoviePlayer> mPlayer;
    std::vector<uint32_t>& mPixels;
    OSErr& mStatus;
};

class BlankLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};
using BlankLH = MadeLayerLH<BlankLayer, 9000>;

class MoviePlayerInScene : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        folder = caelix_test::MakeScratchFolder("movie-player");
        SetMovieClock(TestClock);
        gNow = 1000;
        handlers.AddHandler(std::make_unique<BlankLH>(), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        scene = ShowSquareScene(situation.get(), kSide, true, services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
    }
    void TearDown() override {
        delete scene;
        ForgetOpenGLFailure();
        SetMovieClock(nullptr);
        SceneWindowTest::TearDown();
        situation.reset();
    }
    uint32_t Pixel(int h, int v) const {
        const size_t i = size_t(v) * kSide + size_t(h);
        return i < pixels.size() ? pixels[i] : 0xFFFFFFFFu;
    }
    void Play(const std::string& path) {
        scene->SetOverlayObject(
            std::make_unique<ReadingOverlay>(std::make_unique<TOpenGLMoviePlayer>(path), pixels, status));
    }
    static ::testing::AssertionResult Near(uint32_t actual, uint32_t wanted) { return gl_test::ColourNear(actual, wanted, 24); }

    gl_test::TestGLServices services;
    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    std::string folder;
    std::vector<uint32_t> pixels;
    OSErr status = 1;
};

TEST_F(MoviePlayerInScene, TheMovieShowsOnALeaningScreenUntilItEnds) {
    const std::string path = folder + "leaning.avi";
    ASSERT_TRUE(media_test::WriteTestMovie(path, 320, 240, 10, 10.0, MovieColour));
    Play(path);
    scene->DrawNow();
    ASSERT_EQ(status, 0);
    ASSERT_EQ(pixels.size(), size_t(kSide) * kSide);
    // Centred at 240, 240 + 480 / 4.5: upper edge at v 226.7, 320 wide; lower edge at 466.7,
    // 448 wide.
    EXPECT_TRUE(Near(Pixel(240, 250), 0xFF0000));   // the movie's upper half
    EXPECT_TRUE(Near(Pixel(240, 440), 0x0000FF));   // its lower half
    EXPECT_TRUE(Near(Pixel(240, 215), 0x000000));   // above the screen
    EXPECT_TRUE(Near(Pixel(430, 232), 0x000000));   // beside the narrow upper edge
    EXPECT_TRUE(Near(Pixel(430, 460), 0x0000FF));   // inside the wide lower edge
    EXPECT_TRUE(scene->HasOverlayObject());

    gNow += 600;   // frame 6: the movie turned green
    scene->DrawNow();
    EXPECT_TRUE(Near(Pixel(240, 250), 0x00FF00));
    EXPECT_TRUE(scene->HasOverlayObject());

    gNow += 400;   // the end: the player goes with this frame
    scene->DrawNow();
    EXPECT_FALSE(scene->HasOverlayObject());
}

TEST_F(MoviePlayerInScene, ABrokenFileDrawsNothingAndIsRemoved) {
    const std::string path = folder + "broken.avi";
    std::ofstream(path, std::ios::binary) << "RIFF\x10\0\0\0AVI LIST";
    status = 0;
    Play(path);
    scene->DrawNow();
    EXPECT_NE(status, 0);
    EXPECT_TRUE(Near(Pixel(240, 300), 0x000000));
    EXPECT_FALSE(scene->HasOverlayObject());
}

TEST(MoviePlayerGeometry, TheLowerEdgeIsWiderByTwoFifthsOfTheWidth) {
    FPoint corners[4];
    TOpenGLMoviePlayer::ScreenCorners(320, 240, FPoint{577.8f, 400.0f}, corners);
    EXPECT_FLOAT_EQ(corners[0].h, 240.0f);
    EXPECT_FLOAT_EQ(corners[3].h, 560.0f);
    EXPECT_FLOAT_EQ(corners[2].h - corners[1].h, 448.0f);
    EXPECT_FLOAT_EQ(corners[1].v - corners[0].v, 240.0f);
}

}  // namespace
