// The movie controller pane where the toolbox layer has no movies: with no movie, or with
// one the layer cannot show, it makes no controller, starts no timer, shows an empty frame
// and takes every call without effect.
#include "support/win32/window_pixels.h"
#include "framework/panes/movie_controller.h"
#include "pane_test_support.h"
#include <windows.h>

namespace {

using pane_test::MakePaneRecord;

class MovieControllerTest : public pane_test::PaneTest {};

TEST_F(MovieControllerTest, WithoutAMovieThePaneIsAnEmptyFrameAndEveryCallIsHarmless) {
    int stand_in = 0;   // a movie the layer does not know
    for (Movie movie : {Movie(nullptr), reinterpret_cast<Movie>(&stand_in)}) {
        auto* pane = new LMovieController(MakePaneRecord(1, 40, 30, 120, 80), movie);
        pane->CompleteCreation();
        EXPECT_EQ(pane->GetController(), nullptr);
        EXPECT_EQ(pane->GetMovie(), movie);
        EXPECT_FALSE(pane->IsTimerRunning()) << "nothing to feed";
        ToolboxEventRecord event{};
        pane->Tick(&event);
        pane->Tick(nullptr);
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, RGB(255, 0, 0));
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
        EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 41, 31), RGB(255, 255, 255));
        EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 159, 109), RGB(255, 255, 255));
        EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 160, 110), RGB(255, 0, 0));
        EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 39, 29), RGB(255, 0, 0));
        pane->GrowFrameBy(10, 10, false);
        delete pane;
    }
}

}  // namespace
