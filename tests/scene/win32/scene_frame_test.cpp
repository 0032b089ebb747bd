// One frame of a scene in a real window: two layers drawn through GDI into the offscreen
// surface and copied to the window, the order of the frame's calls, White Sky, drawing
// suspended by the sliding panels, the OpenGL seam and the frame timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <optional>

#include "foundation/os/frame_window.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/view/projector.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"
#include "tests/support/test_environment.h"
#include "toolbox/clock.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

// Draws frames of a small scene in a real window and checks both the order of the calls and the
// pixels that arrive. The layers, label steps, plug-in hooks and OpenGL stub append to one shared
// list of calls, so their order relative to each other can be compared. The fixture builds a blue
// sky that fills the pane, a red square in front and a hidden star layer, then empties the list so
// that a test sees just its own frames. Later tests watch the window while an animation runs, or
// draw from inside a layer.
std::vector<std::string> gCalls;

const TRGBColor kBlue{0, 0, 0xFFFF};
const TRGBColor kRed{0xFFFF, 0, 0};

// Fills a rectangle of the frame with its colour; notes its calls and what it saw.
class PaintLayer : public TLayer {
public:
    // The layer brings its own options, which take kind and name from the handler. The fixture
    // later fetches such options from a layer to hide it.
    PaintLayer(TSituation* situation, TLayerHandler* handler, TRGBColor colour, FRect rect)
        : TLayer(situation, handler), mColour(colour), mRect(rect) {
        auto options = std::make_unique<TLabelOptions>();
        LStr255 name;
        handler->GetName(name);
        options->SetIdentity(handler->GetKindId(), name);
        SetOptions(std::move(options));
    }
    void PrepareForDraw(TScene*, intptr_t, bool) override { gCalls.push_back("prepare " + Name()); }
    void DrawNearSurfaceBodyFirst(TScene*, intptr_t, bool) override { gCalls.push_back("near " + Name()); }
    void Draw(TScene* scene, intptr_t argument, bool interactive) override {
        gCalls.push_back("draw " + Name());
        // State that holds during the frame is copied here for the test to read afterwards. The
        // update rectangle is reached through the frame's argument, so its contents are kept, not
        // the pointer.
        onWhite = scene->IsDrawingOnWhite();
        sawInteractive = interactive;
        update = *FrameUpdateRect(argument);
        TTavrinGDI::Get().SetDrawColor(&mColour);
        TTavrinGDI::Get().FillRectNoOutline(mRect);
        // Runs after the layer's own fill, so what a test draws here lies on top of it.
        if (afterDraw) afterDraw(*scene);
    }
    std::string Name() const { return std::to_string(GetOrder()); }

    std::function<void(TScene&)> afterDraw;
    bool onWhite = false;
    bool sawInteractive = false;
    QDRect update;

private:
    TRGBColor mColour;
    FRect mRect;
};

class PaintLH : public TLayerHandler {
public:
    // The one number serves as kind and as order, so "draw 3000" in the list of calls names a
    // layer and also its place in the frame.
    PaintLH(int32_t order, TRGBColor colour, FRect rect) : TLayerHandler(order, order), mColour(colour), mRect(rect) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<PaintLayer>(situation, this, mColour, mRect);
        // The situation owns the layer; this pointer is for looking at it and lasts no longer than
        // the situation.
        last = layer.get();
        return layer;
    }
    PaintLayer* last = nullptr;

private:
    TRGBColor mColour;
    FRect mRect;
};

class RecordingSteps : public TFrameLabelSteps {
public:
    // The step is used directly as an index, so the names must stand in the order of the
    // enumeration's values.
    void Run(TScene&, TLabelStep step) override {
        static const char* names[] = {"frame start", "before solar", "after solar", "early labels", "frame end"};
        gCalls.push_back(std::string("labels ") + names[int(step)]);
    }
};

class RecordingHooks : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override { gCalls.push_back("plug-ins before"); }
    void SelectActiveHooks(TScene&) override { gCalls.push_back("plug-in hooks"); }
    void SendAfterSceneDraw(TScene&) override { gCalls.push_back("plug-ins after"); }
};

class SceneFrame : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // The rectangles give top, left, bottom and right: {0, 0, 80, 120} covers the pane of 120
        // across by 80 down.
        auto sky = std::make_unique<PaintLH>(3000, kBlue, FRect{0, 0, 80, 120});
        auto solar = std::make_unique<PaintLH>(10000, kRed, FRect{10, 10, 30, 30});
        skyHandler = sky.get();
        solarHandler = solar.get();
        // Added first although its order is 9000. The frame test expects 3000, 9000, 10000, so the
        // order number decides and not the order of adding.
        handlers.AddHandler(std::make_unique<PaintLH>(9000, kBlue, FRect{}), false);   // the star kind
        handlers.AddHandler(std::move(sky), false);
        handlers.AddHandler(std::move(solar), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        // Only the two painting layers draw anything that matters: the star layer is hidden.
        situation->FindLayer(9000)->GetOptions()->SetEnabled(false);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 120, 80), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        scene->SetLabelSteps(&steps);
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        // Showing the window can already have painted frames, so their calls are thrown away here.
        gCalls.clear();
    }
    void TearDown() override {
        pluginHooks.reset();
        // The scene is deleted while the window and the situation it was built on still exist.
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
    }

    TLHList handlers;
    PaintLH* skyHandler = nullptr;
    PaintLH* solarHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    RecordingSteps steps;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> pluginHooks;
};

TEST_F(SceneFrame, LayersPrepareThenDrawInOrderAroundTheLabelSteps) {
    RecordingHooks hooks;
    pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    const uint32_t counter = scene->GetFrameCounter();
    scene->DrawNow();
    // All layers are prepared before the first one draws. The label steps stand on both sides of
    // layer 10000, and the plug-in calls enclose the whole frame.
    const std::vector<std::string> expected = {
        "plug-ins before", "labels frame start", "plug-in hooks", "prepare 3000", "prepare 9000",
        "prepare 10000",   "near 10000",         "draw 3000",     "labels before solar", "draw 10000",
        "labels after solar", "labels frame end", "plug-ins after"};
    EXPECT_EQ(gCalls, expected);
    EXPECT_EQ(PixelAt(100, 60), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(20, 20), RGB(255, 0, 0));
    EXPECT_NE(PixelAt(200, 150), RGB(0, 0, 255));   // outside the scene
    // A normal frame: not interactive, the whole frame as update rectangle, two counts.
    EXPECT_FALSE(skyHandler->last->sawInteractive);
    EXPECT_EQ(skyHandler->last->update.right, 120);
    EXPECT_EQ(skyHandler->last->update.bottom, 80);
    // A frame raises the counter by two, so code that counts frames from it must halve the
    // difference.
    EXPECT_EQ(scene->GetFrameCounter(), counter + 2);
    EXPECT_FALSE(scene->IsInFrame());
    EXPECT_FALSE(scene->IsFullRedrawPending());
}

TEST_F(SceneFrame, WhiteSkyInvertsWhatWasDrawnBeforeTheSolarSystem) {
    // The inversion falls between layers 3000 and 10000. Blue (0, 0, 255) turns into yellow (255,
    // 255, 0), while the red square is drawn afterwards and keeps its colour.
    situation->GetOptions().whiteSky = true;
    scene->DrawNow();
    EXPECT_EQ(PixelAt(100, 60), RGB(255, 255, 0));   // the blue sky, inverted
    EXPECT_EQ(PixelAt(20, 20), RGB(255, 0, 0));      // drawn on the white sky
    EXPECT_FALSE(skyHandler->last->onWhite);
    EXPECT_TRUE(solarHandler->last->onWhite);
    // Switching back checks that the inversion belongs to the frame and leaves nothing behind for
    // the next one.
    situation->GetOptions().whiteSky = false;
    scene->DrawNow();
    EXPECT_EQ(PixelAt(100, 60), RGB(0, 0, 255));
    EXPECT_FALSE(solarHandler->last->onWhite);
}

TEST_F(SceneFrame, SuspendedDrawingDefersOneInteractiveFrame) {
    TMessage suspend(msg_SuspendSceneDrawing);
    TMessage resume(msg_ResumeSceneDrawing);
    TMessage resumeAndDraw(msg_ResumeSceneAndDraw);
    scene->ReceiveMessage(&suspend);
    // A draw while suspended makes no calls at all, not even to prepare; it just leaves a note
    // that a redraw is due.
    scene->DrawNow();
    EXPECT_TRUE(gCalls.empty());
    EXPECT_TRUE(scene->IsRedrawDeferred());
    scene->ReceiveMessage(&resumeAndDraw);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "draw 3000"), 1);
    // The made-up frame is drawn as interactive, but the scene returns to normal drawing when it
    // is done.
    EXPECT_TRUE(skyHandler->last->sawInteractive);
    EXPECT_EQ(scene->GetDrawingMode(), kNormalDrawing);
    EXPECT_FALSE(scene->IsRedrawDeferred());
    EXPECT_FALSE(scene->IsDrawingSuspended());

    // Resuming without a frame asked for: nothing is drawn; 23242 alone keeps it suspended.
    gCalls.clear();
    scene->ReceiveMessage(&suspend);
    // No redraw is due this time, so the message draws nothing and does not lift the suspension
    // either. It takes the plain resume message to do that.
    scene->ReceiveMessage(&resumeAndDraw);
    EXPECT_TRUE(scene->IsDrawingSuspended());
    scene->DrawNow();
    // The frame asked for one line above is not made up: plain resume lifts the suspension without
    // drawing.
    scene->ReceiveMessage(&resume);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(scene->IsDrawingSuspended());
}

TEST_F(SceneFrame, TheOpenGLPathTakesTheDrawerThroughOneSeam) {
    // The stub writes to the same list as the layers, which shows that the layers draw between its
    // begin and its end.
    StubDrawer drawer(&gCalls);
    scene->SetGLDrawer(&drawer);
    ASSERT_TRUE(scene->IsOpenGLActive());
    // No buffer is needed on the OpenGL path.
    EXPECT_TRUE(scene->HoldOffscreenBuffer(QDRect{0, 0, 80, 120}, QDPoint{}));
    EXPECT_FALSE(scene->GetOffscreenSurface()->IsDrawable());
    scene->DrawNow();
    // Fatal, because the checks below index from the end of the list.
    ASSERT_GE(gCalls.size(), 3u);
    EXPECT_EQ(gCalls.front(), "gl begin");
    EXPECT_EQ(gCalls[gCalls.size() - 2], "gl end");
    EXPECT_EQ(gCalls.back(), "gl swap");
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "draw 10000"), gCalls.end());
    // The drawer is local to this test, so the scene has to let go of it before the test returns.
    scene->SetGLDrawer(nullptr);
}

TEST_F(SceneFrame, AHeldBufferOutlivesItsFramesAndTimesAreSmoothed) {
    QDRect frame{0, 0, 80, 120};
    ASSERT_TRUE(scene->HoldOffscreenBuffer(frame, QDPoint{}));
    // Read before the frame, because the frame replaces the average it is computed from.
    const double before = GetFrameTiming().averageDrawMilliseconds;
    const uint32_t starts = GetFrameTiming().sceneFrameCounter;
    scene->DrawNow();
    EXPECT_TRUE(scene->GetOffscreenSurface()->IsDrawable());
    EXPECT_EQ(GetFrameTiming().sceneFrameCounter, starts + 1);
    // Each frame moves the average by a fortieth of the difference: from 20 ms, a draw of 60 ms
    // gives 20 - 0.5 + 1.5 = 21 ms.
    EXPECT_DOUBLE_EQ(GetFrameTiming().averageDrawMilliseconds,
                     before - before / 40.0 + scene->GetDrawMilliseconds() / 40.0);
    // The interval includes the drawing itself, so it cannot be the shorter of the two.
    EXPECT_GE(scene->GetIntervalMilliseconds(), scene->GetDrawMilliseconds());
    scene->ReleaseOffscreenBuffer(frame, QDPoint{});
    EXPECT_FALSE(scene->GetOffscreenSurface()->IsDrawable());
    // Without a held buffer each frame allocates its own and gives it back.
    scene->DrawNow();
    EXPECT_FALSE(scene->GetOffscreenSurface()->IsDrawable());
    EXPECT_EQ(PixelAt(20, 20), RGB(255, 0, 0));
}

TEST_F(SceneFrame, DropHighlightIsBorderPlusOnePixelsThick) {
    scene->SetDropHover(true);
    scene->DrawNow();
    const COLORREF highlight = PixelAt(0, 40);
    EXPECT_EQ(GetBValue(highlight), 255);
    // Columns 0 to 2 carry the highlight and column 3 is sky again, so it is three pixels thick.
    // On the right the last column is 119, and 117 to 119 carry it. Row 40 is clear of the red
    // square.
    EXPECT_EQ(PixelAt(2, 40), highlight);
    EXPECT_EQ(PixelAt(3, 40), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(119 - 2, 40), highlight);
    EXPECT_EQ(PixelAt(119 - 3, 40), RGB(0, 0, 255));
}

test_support::StubEdition gOrlinEdition;
TProductIdentity* FindOrlinEdition(bool) { return &gOrlinEdition; }

TEST_F(SceneFrame, TheOrlinEditionShowsNoDropHighlight) {
    // The letter is what the scene goes by here; everything else is as in the test above, so the
    // missing rim comes from the edition.
    gOrlinEdition.letter = 'd';
    const ProductIdentityFinder saved = test_support::SwapProductIdentityFinder(&FindOrlinEdition);
    scene->SetDropHover(true);
    scene->DrawNow();
    // Put back before the pixels are checked; the frame is already in the window by then.
    test_support::SwapProductIdentityFinder(saved);
    EXPECT_EQ(PixelAt(0, 40), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(2, 40), RGB(0, 0, 255));
}

// The highlight's waits run on a clock that moves a tick per look, and each look reads the
// window: the ring's left edge and the dot's centre turn the highlight colour at some
// point, and everything is put back at the end.
struct HighlightWatch {
    HWND window = nullptr;
    uint64_t now = 0;
    bool ringSeen = false;
    bool dotSeen = false;
    bool blueBetween = false;
};
// The clock is a plain function pointer, so what it sees has to go through a global.
HighlightWatch gWatch;

uint64_t WatchingClock() {
    // Time passes by looks and not by the real clock, so a wait ends after a fixed number of calls
    // however slow the machine is. One step is about a sixtieth of a second in microseconds.
    gWatch.now += 16667;
    HDC dc = GetDC(gWatch.window);
    // Column 36 is 24 pixels left of the highlighted point at column 60, on the same row.
    const COLORREF ring = GetPixel(dc, 36, 40);
    const COLORREF centre = GetPixel(dc, 60, 40);
    ReleaseDC(gWatch.window, dc);
    gWatch.ringSeen |= ring == RGB(0xDD, 0, 0);
    gWatch.dotSeen |= centre == RGB(0xDD, 0, 0);
    // One look cannot find the pixel both red and blue, so this needs an earlier look that saw the
    // ring and a later one that saw the sky again.
    gWatch.blueBetween |= gWatch.ringSeen && ring == RGB(0, 0, 255);
    return gWatch.now;
}

TEST_F(SceneFrame, AHighlightShrinksToADotAtThePointAndPutsTheSkyBack) {
    scene->DrawNow();
    // Makes sure the watched spot starts as sky; otherwise finding it blue at the end would prove
    // nothing.
    ASSERT_EQ(PixelAt(36, 40), RGB(0, 0, 255));
    gWatch = HighlightWatch{};
    gWatch.window = scene->GetNativeWindow();
    SetMicrosecondSource(&WatchingClock);
    // The guard puts the real clock back however the test is left.
    struct Restore {
        ~Restore() { SetMicrosecondSource(nullptr); }
    } restore;
    // The vertical position comes first: row 40, column 60, the point whose pixel the clock reads
    // as the centre.
    scene->AnimateHighlightAt(40.0f, 60.0f);
    EXPECT_TRUE(gWatch.ringSeen);
    EXPECT_TRUE(gWatch.blueBetween);   // the first ring is taken away before the next
    EXPECT_TRUE(gWatch.dotSeen);
    EXPECT_EQ(PixelAt(36, 40), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(60, 40), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(20, 20), RGB(255, 0, 0));
}

class StatisticsRows : public TFrameStatistics {
public:
    // Left out of the rows, so the count below covers the projector's own lines and not the frame
    // rate.
    void AddFrameRate(double) override {}
    void AddTextLine(const char* text) override { rows.push_back(text); }
    void AddValueLine(const char* title, double, bool) override { rows.push_back(title); }
    void AddValueText(const char* title, const char* value, bool, const TRGBColor&) override {
        rows.push_back(std::string(title) + "=" + value);
    }
    std::vector<std::string> rows;
};

// While the statistics window is open the projector reports its scale and marks its centre
// with a cross in the current colour; without the window it does neither.
TEST_F(SceneFrame, TheProjectorReportsItsScaleAndMarksItsCentre) {
    StatisticsRows window;
    TScopedField statistics(SceneServices, InstallSceneServices, &TSceneServices::frameStatistics, nullptr);
    const TRGBColor yellow{0xFFFF, 0xFFFF, 0};
    // Hooked to the solar layer, which draws last, so no other layer can paint over the cross. The
    // colour is set just before because the cross takes whatever colour is current.
    solarHandler->last->afterDraw = [&](TScene& drawn) {
        TTavrinGDI::Get().SetDrawColor(&yellow);
        drawn.GetProjector().DebugReportStatistics();
    };
    const FPoint centre = scene->GetProjector().GetCentre();
    const int cv = int(centre.v), ch = int(centre.h);
    for (const bool open : {false, true}) {
        window.rows.clear();
        statistics.Set(open ? &window : nullptr);
        scene->DrawNow();
        if (open) {
            ASSERT_EQ(window.rows.size(), 2u);
            EXPECT_EQ(window.rows[0], "Projector");
            // rfind from position 0 can match only at the start, so this tests for the prefix. The
            // number follows those four characters.
            EXPECT_EQ(window.rows[1].rfind("PPR=", 0), 0u);
            // The tolerance is relative to the scale, as the number has been through text and
            // back.
            EXPECT_NEAR(std::stod(window.rows[1].substr(4)), scene->GetProjector().GetScale(),
                        1e-9 * scene->GetProjector().GetScale());
        } else {
            EXPECT_TRUE(window.rows.empty());
        }
        // Without the window the same two pixels must show plain sky, so one pair of checks serves
        // both rounds. They lie three pixels right of the centre and three above it, one on each
        // arm of the cross.
        const COLORREF mark = open ? RGB(255, 255, 0) : RGB(0, 0, 255);
        EXPECT_EQ(PixelAt(ch + 3, cv), mark) << open;
        EXPECT_EQ(PixelAt(ch, cv - 3), mark) << open;
    }
}

}  // namespace
