// A scene's own picture or movie: a picture opens in the media window's picture view and,
// once that window is closed, is copied into the sky view's lower corner each frame (its
// black left out); a movie plays in the media window; a missing file or one on another
// host opens nothing. The picture view zooms and keeps its centre inside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "horizon/win32/picture_view.h"
#include "app/media/win32/scene_media.h"
#include "app/media/win32/movie_position_bar.h"
#include "framework/framework_commands.h"
#include "framework/menus/menu_bar.h"
#include "framework/registry/framework_registrations.h"
#include "panels/movies/win32/movies_panel.h"
#include "panels/movies/win32/opengl_movie_player.h"
#include "render/pictures/image_codecs.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/panels/movies/win32/test_movies.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/win32/window_pixels.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "toolbox/win32/system_events.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

int64_t gNow = 0;
int64_t TestClock() { return gNow; }

// Left half red, right half blue, a black band across the top.
bool WritePicture(const std::string& path, int width, int height) {
    PictPixels image;
    image.width = width;
    image.height = height;
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h) image.pixels.push_back(v < height / 4 ? 0x000000u : h < width / 2 ? 0xFF0000u : 0x0000FFu);
    std::vector<uint8_t> bytes;
    if (!EncodeImageBytes(image, kImagePNG, 100, bytes)) return false;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return true;
}

class GreyLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        static const TRGBColor grey{0x8080, 0x8080, 0x8080};
        int16_t w = 0, h = 0;
        scene->GetFrameSize(w, h);
        TTavrinGDI::Get().SetDrawColor(&grey);
        TTavrinGDI::Get().FillRectNoOutline(FRect{0, 0, float(h), float(w)});
    }
};
using GreyLH = MadeLayerLH<GreyLayer, 9000>;

bool IsRed(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool IsBlue(COLORREF c) { return GetBValue(c) > 200 && GetRValue(c) < 60 && GetGValue(c) < 60; }
bool IsGrey(COLORREF c) { return GetRValue(c) > 100 && GetRValue(c) < 160 && GetGValue(c) > 100 && GetBValue(c) > 100; }

class SceneMediaTest : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // The media window and its picture view come from layouts: their classes are known
        // whichever tests ran before.
        RegisterFrameworkClasses();   // the movie window's button
        RegisterSceneMediaClasses();
        // The scenes made below get their own media.
        mediaMaker.emplace(SceneServices, InstallSceneServices, &TSceneServices::sceneMedia, MakeSceneMedia);
        folder = caelix_test::MakeScratchFolder("scene-media");
        ASSERT_TRUE(WritePicture(folder + "corner.png", 40, 20));
        SetMovieClock(TestClock);
        handlers.AddHandler(std::make_unique<GreyLH>(), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        scene = ShowSquareScene(situation.get(), 200, false, services);
        ASSERT_NE(scene, nullptr);
        media = std::make_unique<TSceneMedia>(*scene);
    }
    void TearDown() override {
        media.reset();
        delete scene;
        mediaMaker.reset();
        SetMovieClock(nullptr);
        SceneWindowTest::TearDown();
        situation.reset();
    }
    COLORREF WindowPixelOf(LWindow* window, int x, int y) {
        return caelix_test::WindowPixel(window->GetWindowHandle(), x, y);
    }

    gl_test::TestGLServices services;
    std::optional<TScopedField<TSceneServices, TSceneMediaMaker>> mediaMaker;
    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    std::unique_ptr<TSceneMedia> media;
    std::string folder;
};

TEST_F(SceneMediaTest, APictureShowsInItsWindowThenInTheSkysCorner) {
    // The scene draws its own media's picture in the corner.
    auto* media = dynamic_cast<TSceneMedia*>(scene->GetMedia());
    ASSERT_NE(media, nullptr);
    ASSERT_TRUE(media->SetFile(folder + "corner.png", 0));
    EXPECT_EQ(media->GetKind(), 1);
    TMediaWindow* window = media->GetWindow();
    ASSERT_NE(window, nullptr);
    media->Play();
    auto* view = dynamic_cast<TQTImageView*>(window->FindPaneWithId(0x50696331));
    ASSERT_NE(view, nullptr);
    window->DrawPane(nullptr, true, true);
    caelix_test::PumpPending();
    QDRect frame;
    view->GetFrameRectLocal(frame);
    QDPoint left{int16_t((frame.top + frame.bottom) * 3 / 4), int16_t(frame.left + (frame.right - frame.left) / 4)};
    QDPoint right{left.v, int16_t(frame.left + (frame.right - frame.left) * 3 / 4)};
    view->LocalPointToWindow(left);
    view->LocalPointToWindow(right);
    EXPECT_TRUE(IsRed(WindowPixelOf(window, left.h, left.v)));
    EXPECT_TRUE(IsBlue(WindowPixelOf(window, right.h, right.v)));

    // While the window is open the sky is left alone; closed, the picture is in its corner.
    scene->DrawNow();
    EXPECT_TRUE(IsGrey(PixelAt(5, 195)));
    delete window;
    EXPECT_EQ(media->GetWindow(), nullptr);
    scene->DrawNow();
    EXPECT_TRUE(IsRed(PixelAt(5, 195)));     // the picture's lower left, at the frame's lower left
    EXPECT_TRUE(IsBlue(PixelAt(35, 195)));
    EXPECT_TRUE(IsGrey(PixelAt(5, 181)));    // its black band is not copied
    EXPECT_TRUE(IsGrey(PixelAt(45, 195)));   // beyond its 40 pixels
}

TEST_F(SceneMediaTest, MissingAndForeignFilesOpenNothing) {
    EXPECT_FALSE(media->SetFile(folder + "missing.png", 0));
    EXPECT_EQ(media->GetStatus(), fnfErr);
    EXPECT_EQ(media->GetWindow(), nullptr);
    EXPECT_FALSE(media->SetFile("\\\\otherhost\\share\\corner.png", 0));
    EXPECT_EQ(media->GetWindow(), nullptr);
    EXPECT_FALSE(media->SetFile(folder + "corner.png:stream", 0));
    // No document holds this scene: nothing to find a bare name beside.
    EXPECT_FALSE(media->ResolveFile("corner.png"));
}

TEST_F(SceneMediaTest, AMoviePlaysInTheMediaWindow) {
    ASSERT_TRUE(media_test::WriteTestMovie(folder + "film.avi", 64, 48, 10, 10.0,
                                           [](int f, int, int) { return f < 5 ? 0xFF0000u : 0x0000FFu; }));
    gNow = 100;
    ASSERT_TRUE(media->SetFile(folder + "film.avi", 0));
    EXPECT_EQ(media->GetKind(), 2);
    TMediaWindow* window = media->GetWindow();
    ASSERT_NE(window, nullptr);
    media->Play();
    EXPECT_TRUE(window->IsPlaying());
    EXPECT_TRUE(IsRed(WindowPixelOf(window, 32, 24)));
    gNow += 700;
    media->Tick(nullptr);
    EXPECT_TRUE(IsBlue(WindowPixelOf(window, 32, 24)));
    gNow += 500;
    media->Tick(nullptr);
    EXPECT_FALSE(window->IsPlaying());
    media->ClosePlayer();
    EXPECT_EQ(media->GetWindow(), nullptr);
}

// Below the movie its controls: the button pauses and plays it again, saying which it does
// next; the position bar follows the movie and moves it; at the end the button offers Play,
// which starts it again from the beginning; Escape closes the window.
TEST_F(SceneMediaTest, TheMovieWindowsControlsPausePlayAndMoveTheMovie) {
    ASSERT_TRUE(media_test::WriteTestMovie(folder + "controls.avi", 64, 48, 10, 10.0,
                                           [](int f, int, int) { return f < 5 ? 0xFF0000u : 0x0000FFu; }));
    gNow = 100;
    ASSERT_TRUE(media->SetFile(folder + "controls.avi", 0));
    TMediaWindow* window = media->GetWindow();
    ASSERT_NE(window, nullptr);
    LPane* button = window->FindPaneWithId('Play');
    auto* bar = dynamic_cast<TMoviePositionBar*>(window->FindPaneWithId('Posn'));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_TRUE(bar->IsVisible());
    QDRect frame;
    button->GetFrameRectInWindow(frame);
    EXPECT_GE(frame.top, 48) << "the controls stand below the movie";
    const auto title = [&] {
        LStr255 text;
        return ToStdString(button->GetCaption(text));
    };
    const auto press = [&](PaneIDT id) {
        TMessage message(int32_t(id), 0, 0);
        window->ReceiveMessage(&message);
    };

    media->Play();
    EXPECT_EQ(title(), "Pause");
    gNow += 300;
    media->Tick(nullptr);
    EXPECT_NEAR(bar->GetHighValue(), 300.0, 1.0);
    press('Play');
    EXPECT_FALSE(window->IsPlaying());
    EXPECT_EQ(title(), "Play");
    gNow += 500;
    media->Tick(nullptr);
    EXPECT_EQ(window->Position(), 300) << "paused, it stands";
    EXPECT_TRUE(IsRed(WindowPixelOf(window, 32, 24)));

    bar->SetHighValue(700.0, false);
    press('Posn');
    EXPECT_EQ(window->Position(), 700);
    EXPECT_TRUE(IsBlue(WindowPixelOf(window, 32, 24))) << "moved while paused, the frame there shows";
    press('Play');
    EXPECT_TRUE(window->IsPlaying());
    gNow += 400;
    media->Tick(nullptr);
    EXPECT_FALSE(window->IsPlaying());
    EXPECT_EQ(title(), "Play");
    EXPECT_NEAR(bar->GetHighValue(), 1000.0, 1.0);
    press('Play');
    EXPECT_TRUE(window->IsPlaying());
    EXPECT_EQ(window->Position(), 0) << "played again from the beginning";
    EXPECT_TRUE(IsRed(WindowPixelOf(window, 32, 24)));

    ToolboxEventRecord escape{};
    escape.what = keyDown;
    escape.message = 0x351B;   // the Escape key: its key code and its character
    window->HandleKey(escape);
    EXPECT_EQ(media->GetWindow(), nullptr);
}

// A picture's window shows no movie controls.
TEST_F(SceneMediaTest, APictureWindowShowsNoMovieControls) {
    ASSERT_TRUE(media->SetFile(folder + "corner.png", 0));
    TMediaWindow* window = media->GetWindow();
    ASSERT_NE(window, nullptr);
    for (PaneIDT id : {PaneIDT('Play'), PaneIDT('Posn')}) {
        LPane* pane = window->FindPaneWithId(id);
        ASSERT_NE(pane, nullptr);
        EXPECT_FALSE(pane->IsVisible());
    }
}

// The bar runs over the movie's length in thousandths, clamped to its ends.
TEST(MoviePositionBar, TimesAndPositionsMapOverTheLength) {
    const struct {
        int64_t time, length;
        double position;
    } cases[] = {{0, 2000, 0.0}, {500, 2000, 250.0}, {2000, 2000, 1000.0}, {2600, 2000, 1000.0},
                 {-5, 2000, 0.0}, {10, 0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MoviePositionOf(c.time, c.length), c.position) << c.time << " of " << c.length;
        EXPECT_EQ(MovieTimeAt(c.position, c.length), c.length > 0 ? std::clamp<int64_t>(c.time, 0, c.length) : 0);
    }
}

// A movie the scene made opens in the system's program for movies and, where the system has
// none, in the scene's own media window (it opened nowhere, as if the preference were off).
bool gSystemOpens = false;
std::vector<std::string> gSystemAsked;
bool SystemOpener(const std::string& path) {
    gSystemAsked.push_back(path);
    return gSystemOpens;
}

TEST_F(SceneMediaTest, AFinishedMovieOpensInTheMediaWindowWhereTheSystemHasNoPlayer) {
    ASSERT_TRUE(media_test::WriteTestMovie(folder + "made.avi", 64, 48, 4, 10.0, [](int, int, int) { return 0xFF0000u; }));
    auto* own = dynamic_cast<TSceneMedia*>(scene->GetMedia());
    ASSERT_NE(own, nullptr);
    struct Restore {
        ~Restore() { SetSystemFileOpener(nullptr); }
    } restore;
    SetSystemFileOpener(SystemOpener);
    gSystemAsked.clear();
    gSystemOpens = true;
    OpenFinishedMovie(*scene, folder + "made.avi");
    EXPECT_EQ(gSystemAsked, std::vector<std::string>{folder + "made.avi"});
    EXPECT_EQ(own->GetWindow(), nullptr);

    gSystemOpens = false;
    OpenFinishedMovie(*scene, folder + "made.avi");
    EXPECT_EQ(gSystemAsked.size(), 2u);
    TMediaWindow* window = own->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(own->GetKind(), 2);
    EXPECT_TRUE(window->IsPlaying());
    own->ClosePlayer();
}

// The media window is a small window of its own: it carries no menu bar even where the
// program has one (the sky window's menus serve the document), and its Close closes it.
TEST_F(SceneMediaTest, TheMediaWindowHasNoMenuBarAndClosesOnClose) {
    const LMenuBar bar(130);   // the fullest of the program's menu bars
    ASSERT_TRUE(media_test::WriteTestMovie(folder + "bare.avi", 64, 48, 4, 10.0, [](int, int, int) { return 0xFF0000u; }));
    ASSERT_TRUE(media->SetFile(folder + "bare.avi", 0));
    TMediaWindow* window = media->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetMenu(window->GetWindowHandle()), nullptr);
    EXPECT_TRUE(window->DispatchCommand(cmd_Close, nullptr));
    EXPECT_EQ(media->GetWindow(), nullptr);
}

// A QuickTime movie plays there as an AVI does: the colour-bars movie's sixth bar is red in its
// first frame and blue in its second, half a second on.
TEST_F(SceneMediaTest, AQuickTimeMoviePlaysInTheMediaWindow) {
    std::filesystem::copy_file(caelix_test::ProgramFolder() + "test-movies\\colour-bars.mov", folder + "bars.mov");
    gNow = 100;
    ASSERT_TRUE(media->SetFile(folder + "bars.mov", 0));
    EXPECT_EQ(media->GetKind(), 2);
    TMediaWindow* window = media->GetWindow();
    ASSERT_NE(window, nullptr);
    media->Play();
    EXPECT_TRUE(IsRed(WindowPixelOf(window, 88, 30)));
    gNow += 600;
    media->Tick(nullptr);
    EXPECT_TRUE(IsBlue(WindowPixelOf(window, 88, 30)));
    gNow += 12000;
    media->Tick(nullptr);
    EXPECT_FALSE(window->IsPlaying());
    media->ClosePlayer();
}

TEST_F(SceneMediaTest, ThePictureViewZoomsAboutItsCentre) {
    LPane::SetDefaultSuperView(host.get());
    auto* view = new TQTImageView(pane_test::MakePaneRecord(0, 220, 0, 100, 100), ViewRecord{});
    view->CompleteCreation();
    FSSpec spec;
    ASSERT_EQ(MakeFileSpecFromPath((folder + "corner.png").c_str(), &spec), noErr);
    view->SetImageFile(spec, false);
    host->RestorePortState();
    host->DrawPane(nullptr, true, true);
    EXPECT_TRUE(IsRed(PixelAt(230, 80)));
    // Twice as large, centred as far right as the picture allows: its right half fills the pane.
    view->SetZoom(2.0, 0.75, 1.0);
    EXPECT_EQ(view->Geometry().Zoom(), 2.0);
    EXPECT_FLOAT_EQ(view->Geometry().CentreH(), 0.75f);
    host->DrawPane(nullptr, true, true);
    EXPECT_TRUE(IsBlue(PixelAt(230, 80)));
    // The same file again keeps the zoom; asked to reload, it starts whole again.
    view->SetImageFile(spec, false);
    host->DrawPane(nullptr, true, true);
    EXPECT_EQ(view->Geometry().Zoom(), 2.0);
    view->SetImageFile(spec, true);
    host->DrawPane(nullptr, true, true);
    EXPECT_EQ(view->Geometry().Zoom(), 1.0);
    EXPECT_TRUE(IsRed(PixelAt(230, 80)));
}

}  // namespace
