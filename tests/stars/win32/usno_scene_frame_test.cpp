// A USNO data set drawn by a scene in a real window: its chunk is asked for in one frame,
// fetched through WinInet from a loopback server, and the stars light their projected pixels
// (read from the window) in a later frame.
#include "stars/win32/loopback_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/program/star_downloads.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "plugins/online/background_downloads.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/star_test_support.h"
#include "stars/usno_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;
using namespace usno_test;

constexpr int16_t kWidth = 320, kHeight = 240;

class USNOSceneFrame : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be tested for here before its window is used.
        if (HasFatalFailure()) return;
        // The program's queue, its worker posting to the frame window as in the program.
        StartBackgroundDownloads();
        ASSERT_NE(GetBackgroundDownloads(), nullptr);
        SetChunkURLTemplate("http://127.0.0.1:" + std::to_string(server.Port()) + "/_dir_/_fn_");
        SetAutomaticStarDownloads(true);
        server.Put("/Pleiades/Pleiades_5_6.dat", ChunkBytes(Pleiades()));
        auto stars = std::make_unique<TStarLH>();
        auto di = std::make_unique<TUSNOChunkedDI>(caelix_test::MakeScratchFolder("usno-scene"), "Pleiades",
                                                   DataSetHeader(), true);
        dataSet = di.get();
        stars->AddDI(std::move(di));
        handlers.AddHandler(std::move(stars), false);
        // The situation takes its layers from this list while it is being constructed. The list is
        // therefore needed only around that line, and the star layer is still found after it has
        // been withdrawn.
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        // Must come before the scene is constructed, so that the host is the pane it is placed in.
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0,
                           true);
        scene->CompleteCreation();
        // Keeps timer ticks from drawing a frame between the test's own DrawNow calls, which would
        // blur what the first and the later frame show.
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        auto* layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
        ASSERT_NE(layer, nullptr);
        layer->Options().magnitudeOffset = 2400;
        // A fixed moment, the J2000.0 epoch, so that the picture doesn't depend on the day the
        // test is run.
        situation->GetTime()->SetJulianDay(2451545.0, false);
        scene->SetFieldOfView(4.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, star_test::Direction(56.75, 24.1), true);
    }
    // The scene was built on the situation's pointer, so it is deleted first and the situation
    // last. Downloads stop before the base class takes its window down. If SetUp ended early the
    // scene is still null, and deleting null does nothing.
    void TearDown() override {
        delete scene;
        SetAutomaticStarDownloads(false);
        SetChunkURLTemplate("");
        StopBackgroundDownloads();
        SceneWindowTest::TearDown();
        situation.reset();
    }
    // Adds the three colour channels over a 3 by 3 block, so the result runs from 0 to 9 * 3 * 255
    // = 6885. The block allows for the fraction of a pixel lost when the point is cut to whole
    // numbers.
    int SumAround(const FPoint& p) {
        int sum = 0;
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const COLORREF c = PixelAt(int(p.h) + dh, int(p.v) + dv);
                sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
            }
        return sum;
    }

    TLoopbackServer server;
    TLHList handlers;
    TUSNOChunkedDI* dataSet = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
};

TEST_F(USNOSceneFrame, TheFetchedChunksStarsLightTheirPixelsOnALaterFrame) {
    FPoint alcyone, empty;
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, star_test::Direction(56.871150, 24.105136), alcyone));
    empty = FPoint{alcyone.v + 30.0f, alcyone.h - 50.0f};
    scene->DrawNow();
    EXPECT_EQ(dataSet->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkRequested);
    // Dark means a mean channel level under 40, a sum below 1080. The lit check further down asks
    // for a mean over 100, a sum above 2700, so faint background can't pass for a star.
    EXPECT_LT(SumAround(alcyone), 9 * 3 * 40);
    const DWORD start = GetTickCount();
    while (GetBackgroundDownloads()->IsBusy() && GetTickCount() - start < 20000) caelix_test::PumpPending();
    // Fatal, because without the fetched chunk the pixel checks below would mean nothing.
    ASSERT_EQ(dataSet->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkNotTried);
    scene->DrawNow();
    EXPECT_GT(SumAround(alcyone), 9 * 3 * 100) << "Alcyone at (" << alcyone.h << ", " << alcyone.v << ")";
    // A spot away from the star must stay dark in the same frame, which shows that the star was
    // drawn and not that the whole window turned bright.
    EXPECT_LT(SumAround(empty), 9 * 3 * 40);
}

}  // namespace
