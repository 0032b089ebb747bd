// The movies panel over generated movies: rows in their order with titles, running times
// and posters; a double click plays the movie as the movie mode says (in an OpenGL scene,
// the scene's media window, or the system's program), and a movie in the scene goes once
// it ended; a broken file still has its row.
#include <gtest/gtest.h>

#include <fstream>

#include "panels/browser/column_info.h"
#include "panels/movies/movie_cache.h"
#include "panels/movies/win32/movies_panel.h"
#include "panels/movies/win32/opengl_movie_player.h"
#include "panels/movies/win32/system_movies.h"
#include "panels/panels_services.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/panels/movies/win32/test_movies.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/win32/window_pixels.h"
#include "toolbox/hook_list.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

int64_t gNow = 0;
int64_t TestClock() { return gNow; }
std::vector<std::string> gOpened, gInMedia;
bool RecordOpen(const std::string& path) {
    gOpened.push_back(path.substr(path.find_last_of("\\/") + 1));
    return true;
}
bool RecordMedia(TScene*, const std::string& path) {
    gInMedia.push_back(path.substr(path.find_last_of("\\/") + 1));
    return true;
}
using caelix_test::Text;

class BlankLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};
using BlankLH = MadeLayerLH<BlankLayer, 9000>;

class MoviesPanelTest : public SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        folder = caelix_test::MakeScratchFolder("movies-panel");
        // Green, 2 s, sort order 5; red, 3 s, no texts; and a file that is no movie.
        ASSERT_TRUE(media_test::WriteTestMovie(folder + "Zeta.avi", 320, 240, 20, 10.0,
                                               [](int, int, int) { return 0x00FF00u; }, "Comet", "5"));
        ASSERT_TRUE(media_test::WriteTestMovie(folder + "alpha.avi", 160, 120, 30, 10.0,
                                               [](int, int, int) { return 0xFF0000u; }));
        std::ofstream(folder + "broken.avi") << "no movie here";
        DeleteMovieCache();
        GetMovieCache().ScanFolder(folder);
        savedMode = GetMovieMode();
        SetSystemFileOpener(RecordOpen);
        panels->playSceneMedia = RecordMedia;
        panels.Install();
        SetMovieClock(TestClock);
        gNow = 0;
        gOpened.clear();
        gInMedia.clear();

        handlers.AddHandler(std::make_unique<BlankLH>(), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        scene = ShowSquareScene(situation.get(), 200, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";

        LPane::SetDefaultSuperView(host.get());
        panel = new TMoviesPanel(pane_test::MakePaneRecord(0, 210, 0, 300, 600), ViewRecord{});
        panel->CompleteCreation();
        LPane::SetDefaultSuperView(panel);
        ViewRecord view;
        view.scrollUnits[0] = view.scrollUnits[1] = 1;
        browser = new TMovieBrowser(pane_test::MakePaneRecord(kMovieBrowserClassID, 0, 0, 300, 600), view);
        browser->CompleteCreation();
        LPane::SetDefaultSuperView(host.get());
        panel->SetScene(scene);
    }
    void TearDown() override {
        delete panel;
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SetMovieMode(savedMode);
        SetSystemFileOpener(nullptr);
        SetMovieClock(nullptr);
        DeleteMovieCache();
        SceneWindowTest::TearDown();
        situation.reset();
    }
    TMovieItem* Row(uint32_t index) const { return static_cast<TMovieItem*>(browser->RowAt(index)); }

    gl_test::TestGLServices services;
    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    TMoviesPanel* panel = nullptr;
    TMovieBrowser* browser = nullptr;
    std::string folder;
    uint8_t savedMode = 3;
    TScopedServices<TPanelsServices> panels{PanelsServices, InstallPanelsServices};
};

TEST_P(MoviesPanelTest, RowsInOrderWithTitlesTimesAndPosters) {
    ASSERT_EQ(panel->GetBrowser(), browser);
    ASSERT_NE(browser->FindColumn(kMovieColumnID), nullptr);
    EXPECT_EQ(browser->FillFromCache(), 3);
    EXPECT_EQ(browser->FillFromCache(), 3);   // once only
    ASSERT_EQ(browser->GetRows().GetCount(), 3u);
    LStr255 line;
    Row(1)->MakeLine(line);
    EXPECT_EQ(Text(line), "Comet (00:00:02)");
    Row(2)->MakeLine(line);
    EXPECT_EQ(Text(line), "alpha (00:00:03)");
    Row(3)->MakeLine(line);
    EXPECT_EQ(Text(line), " (--:--:--)");
    EXPECT_EQ(Text(Row(3)->GetMovie()->GetFileName()), "broken.avi");

    // A 4:3 poster is 0.75 of the width high; none is 0.6 of it.
    EXPECT_EQ(Row(1)->GetPosterHeight(200), 150);
    EXPECT_EQ(Row(3)->GetPosterHeight(200), 120);

    // Widening the panel widens the column with it.
    const int16_t width = browser->FindColumn(kMovieColumnID)->GetWidth();
    browser->GrowFrameBy(30, 0, false);
    EXPECT_EQ(browser->FindColumn(kMovieColumnID)->GetWidth(), width + 30);
    browser->GrowFrameBy(-30, 0, false);

    // The first row's poster shows green under its text line.
    host->RestorePortState();
    host->DrawPane(nullptr, true, true);
    QDRect rect;
    ASSERT_TRUE(browser->GetItemRect(Row(1), rect));
    QDPoint inside{int16_t(rect.top + 40), int16_t((rect.left + rect.right) / 2)};
    browser->LocalPointToWindow(inside);
    const COLORREF poster = caelix_test::WindowPixel(host->Window(), inside.h, inside.v);
    EXPECT_GT(GetGValue(poster), 200);
    EXPECT_LT(GetRValue(poster), 60);
}

TEST_P(MoviesPanelTest, ADoubleClickPlaysAsTheModeSays) {
    browser->FillFromCache();
    SetMovieMode(3);
    Row(1)->ReceiveNotification(kRowDoubleClicked);
    EXPECT_EQ(gOpened, std::vector<std::string>{"Zeta.avi"});
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    EXPECT_FALSE(scene->HasOverlayObject());

    SetMovieMode(2);
    Row(2)->ReceiveNotification(kRowDoubleClicked);
    EXPECT_EQ(gInMedia, std::vector<std::string>{"alpha.avi"});

    SetMovieMode(1);
    gOpened.clear();
    Row(1)->ReceiveNotification(kRowDoubleClicked);
    if (!GetParam()) {
        // A scene on GDI cannot show it: the system's program does.
        EXPECT_EQ(gOpened, std::vector<std::string>{"Zeta.avi"});
        EXPECT_FALSE(scene->HasOverlayObject());
        return;
    }
    EXPECT_TRUE(gOpened.empty());
    ASSERT_TRUE(scene->HasOverlayObject());
    scene->DrawNow();
    EXPECT_TRUE(scene->HasOverlayObject());
    gNow += 2000;   // the 2 s movie is over
    scene->DrawNow();
    EXPECT_FALSE(scene->HasOverlayObject());

    // A broken file plays nothing and is gone after its first frame.
    Row(3)->ReceiveNotification(kRowDoubleClicked);
    ASSERT_TRUE(scene->HasOverlayObject());
    scene->DrawNow();
    EXPECT_FALSE(scene->HasOverlayObject());
}

// A system with no program for movies: the scene's media window plays it, in mode 3 and in
// mode 1 on a scene that cannot show it.
bool RefuseOpen(const std::string& path) {
    RecordOpen(path);
    return false;
}

TEST_P(MoviesPanelTest, WithoutASystemProgramTheMediaWindowPlays) {
    browser->FillFromCache();
    SetSystemFileOpener(RefuseOpen);
    SetMovieMode(GetParam() ? 3 : 1);
    Row(2)->ReceiveNotification(kRowDoubleClicked);
    EXPECT_EQ(gOpened, std::vector<std::string>{"alpha.avi"});
    EXPECT_EQ(gInMedia, std::vector<std::string>{"alpha.avi"});
    EXPECT_FALSE(scene->HasOverlayObject());

    // Where the system opens it, the media window stays out of it.
    SetSystemFileOpener(RecordOpen);
    gInMedia.clear();
    Row(1)->ReceiveNotification(kRowDoubleClicked);
    EXPECT_TRUE(gInMedia.empty());
}

INSTANTIATE_TEST_SUITE_P(OnGdiAndOpenGL, MoviesPanelTest, testing::Bool());

}  // namespace
