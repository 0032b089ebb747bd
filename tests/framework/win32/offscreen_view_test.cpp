// Offscreen views in a real window: a compiled layout drawn through a surface (a scrolled
// view inside keeping its place), passes that draw nothing, content that throws (the
// retry and the on-screen fallback starting from the window's drawing state), and a
// surface the subclass keeps. Results are read back from the window's pixels.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "framework/views/offscreen_view.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include <stdexcept>
#include <windows.h>

namespace {

using pane_test::MakePaneRecord;

constexpr int16_t kOffscreenLayout = 29970;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// File-level because CountCopy receives only the view and a time, never the fixture. Tests read it
// as the number of surfaces that reached the window, so a pass that fell back to drawing on screen
// leaves it at 0.
int gCopies = 0;
void CountCopy(LOffscreenView&, double milliseconds) {
    EXPECT_GE(milliseconds, 0.0);
    ++gCopies;
}

// Fills its frame blue, then throws while it has throws left.
class Canvas : public LOffscreenView {
public:
    Canvas(const PaneRecord& pane, const ViewRecord& view) : LOffscreenView(pane, view) {}
    using LOffscreenView::KeepSurface;

    // The target is logged before anything can throw, so each attempt leaves one entry in both
    // vectors, failed ones included. The throw comes after the fill, which means that an attempt
    // that fails has already painted its target blue.
    void DrawContent() override {
        offscreenAtDraw.push_back(IsDrawingOffscreen());
        dcAtDraw.push_back(TTavrinGDI::Get().CurrentDC());
        TTavrinGDI& gdi = TTavrinGDI::Get();
        const TRGBColor blue(0, 0, 0xFFFF);
        gdi.SetDrawColor(&blue);
        QDRect frame;
        GetFrameRectLocal(frame);
        gdi.FillRectNoOutline(FRect(frame));
        // Counted down before the throw, so the next attempt sees one fewer. With 1, the first
        // draw throws and the second completes.
        if (throwsLeft > 0) {
            --throwsLeft;
            throw std::runtime_error("surface lost");
        }
    }

    int throwsLeft = 0;
    // Parallel to dcAtDraw: index 0 is the first attempt of a pass, 1 the retry, 2 the on-screen
    // fallback. Clear both between passes.
    std::vector<bool> offscreenAtDraw;
    std::vector<HDC> dcAtDraw;
};

class OffscreenViewTest : public control_test::ControlLayoutTest {
protected:
    OffscreenViewTest() : ControlLayoutTest(kOffscreenLayout) {}
    void SetUp() override {
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
        gCopies = 0;
        LOffscreenView::SetCopyTimeReporter(CountCopy);
        Paint(kWhite);
    }
    void TearDown() override {
        // The reporter is static to LOffscreenView and would otherwise stay set for tests that use
        // other fixtures.
        LOffscreenView::SetCopyTimeReporter(nullptr);
        ControlLayoutTest::TearDown();
    }
    void Paint(COLORREF colour) {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, colour);
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
    // The port state is restored first so that each pass starts from the host's own drawing state,
    // whatever an earlier paint or pass selected. A null update asks for the whole pane.
    void Draw(LPane* pane, RgnHandle update = nullptr) {
        host->RestorePortState();
        pane->DrawPane(update, true, true);
    }
    // After any pass the window is the drawing target again and nothing of the pass is left.
    void ExpectWindowStateBack(LOffscreenView& view) {
        GrafPtr port = FindWindowPort(host->Window());
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(GetCurrentPort(), port);
        EXPECT_EQ(TTavrinGDI::Get().CurrentDC(), static_cast<HDC>(port->dc));
        EXPECT_FALSE(view.IsDrawingOffscreen());
        EXPECT_EQ(view.GetSurface(), nullptr);
    }
    // The canvas covers x 250 to 349 and y 150 to 229 of the window, and its image is as large as
    // its frame, so there is nothing to scroll. The tests delete it themselves.
    Canvas* MakeCanvas(bool visible = true) {
        ViewRecord record;
        record.imageWidth = 100;
        record.imageHeight = 80;
        record.scrollUnits[0] = record.scrollUnits[1] = 1;
        LPane::SetDefaultSuperView(host.get());   // a view made before took the default
        auto* canvas = new Canvas(MakePaneRecord(FourCC("cnvs"), 250, 150, 100, 80, visible), record);
        canvas->CompleteCreation();
        return canvas;
    }
};

TEST_F(OffscreenViewTest, TheLayoutsViewDrawsItselfAndAScrolledViewInsideThroughTheSurface) {
    auto* view = Find<LOffscreenView>("offv");
    ASSERT_NE(view, nullptr);
    Draw(view);
    EXPECT_EQ(gCopies, 1);
    EXPECT_EQ(Pixel(25, 35), kRed);       // the view's top-left corner
    EXPECT_EQ(Pixel(219, 149), kRed);     // its bottom-right corner
    EXPECT_EQ(Pixel(121, 81), kGreen);    // the inner view, at its frame despite its scrolling
    EXPECT_EQ(Pixel(179, 119), kGreen);
    EXPECT_EQ(Pixel(181, 121), kRed);
    EXPECT_EQ(Pixel(19, 35), kWhite);     // outside the view
    EXPECT_EQ(Pixel(221, 151), kWhite);
    ExpectWindowStateBack(*view);
}

TEST_F(OffscreenViewTest, OnlyTheUpdatedPartIsRedrawn) {
    auto* view = Find<LOffscreenView>("offv");
    ASSERT_NE(view, nullptr);
    // QDRect lists top, left, bottom, right, so this is x 100 to 199 and y 60 to 139. The pixel at
    // (199, 139) is the last one inside, and (150, 145) lies just below it.
    StRegion update(QDRect{60, 100, 140, 200});   // window coordinates
    Draw(view, update);
    EXPECT_EQ(gCopies, 1);
    EXPECT_EQ(Pixel(105, 65), kRed);
    EXPECT_EQ(Pixel(150, 100), kGreen);
    EXPECT_EQ(Pixel(199, 139), kRed);
    EXPECT_EQ(Pixel(95, 65), kWhite);     // inside the view, outside the update
    EXPECT_EQ(Pixel(150, 145), kWhite);
    ExpectWindowStateBack(*view);
}

TEST_F(OffscreenViewTest, PassesWithNothingToDrawMakeNoSurface) {
    struct Case {
        const char* what;
        bool visible;
        QDRect update;
    };
    const Case cases[] = {
        {"hidden", false, QDRect{0, 0, 300, 400}},
        {"update missing the view", true, QDRect{0, 0, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas* canvas = MakeCanvas(c.visible);
        // The counter is shared by all cases, so it starts over for each one.
        gCopies = 0;
        StRegion update(c.update);
        Draw(canvas, update);
        EXPECT_EQ(gCopies, 0);
        EXPECT_TRUE(canvas->offscreenAtDraw.empty());
        EXPECT_EQ(canvas->GetSurface(), nullptr);
        EXPECT_EQ(Pixel(300, 190), kWhite);
        delete canvas;
    }
}

TEST_F(OffscreenViewTest, ThrowingContentIsRetriedThenDrawnOnScreenFromTheWindowsState) {
    struct Case {
        int throws;
        std::vector<bool> offscreenAtDraws;
        int copies;
    };
    const Case cases[] = {
        {0, {true}, 1},
        {1, {true, true}, 1},                // the retry's surface reaches the window
        {2, {true, true, false}, 0},         // the third draw is straight on the window
        {9, {true, true, false}, 0},         // the fallback throwing too leaves nothing thrown
    };
    // One canvas serves all the cases, so state left behind by a failed pass would show up in the
    // next case.
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throws);
        Paint(kWhite);
        canvas->offscreenAtDraw.clear();
        canvas->dcAtDraw.clear();
        canvas->throwsLeft = c.throws;
        gCopies = 0;
        // With 9 throws, the surface pass, the retry and the fallback use up three, and even the
        // last exception must not leave DrawPane.
        EXPECT_NO_THROW(Draw(canvas));
        EXPECT_EQ(canvas->offscreenAtDraw, c.offscreenAtDraws);
        EXPECT_EQ(gCopies, c.copies);
        GrafPtr windowPort = FindWindowPort(host->Window());
        ASSERT_NE(windowPort, nullptr);
        if (c.offscreenAtDraws.size() == 3) {
            EXPECT_EQ(canvas->dcAtDraw[2], static_cast<HDC>(windowPort->dc));
        }
        // The retry must have had a device context other than the window's; a retry drawn straight
        // on the window would give the same pixels.
        if (c.offscreenAtDraws.size() >= 2) {
            EXPECT_NE(canvas->dcAtDraw[1], static_cast<HDC>(windowPort->dc));
        }
        // Blue even when the fallback throws, because DrawContent fills before it throws.
        EXPECT_EQ(Pixel(251, 151), kBlue);
        EXPECT_EQ(Pixel(349, 229), kBlue);
        EXPECT_EQ(Pixel(249, 151), kWhite);
        ExpectWindowStateBack(*canvas);
    }
    delete canvas;
}

TEST_F(OffscreenViewTest, ASurfaceTheSubclassKeepsIsDrawnIntoAndLeftAllocated) {
    Canvas* canvas = MakeCanvas();
    TScreenEnvironment kept;
    host->RestorePortState();
    // Focus comes first because the frame corners below are in the canvas's local coordinates, and
    // the conversions to global ones depend on the current drawing state.
    ASSERT_TRUE(canvas->EstablishFocus(nullptr));
    QDRect frame;
    canvas->GetFrameRectLocal(frame);
    // QDPoint takes v before h, hence top before left. The local origin is converted as well, so
    // that the surface can be addressed in the canvas's own coordinates.
    QDPoint topLeft{frame.top, frame.left}, bottomRight{frame.bottom, frame.right}, origin{0, 0};
    LocalToGlobalPoint(topLeft);
    LocalToGlobalPoint(bottomRight);
    LocalToGlobalPoint(origin);
    ASSERT_TRUE(kept.Allocate(2, QDRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h}, origin));
    // Starting from black makes the blue read back later proof that the pass drew into this
    // surface.
    kept.EraseToBlack();
    canvas->KeepSurface(&kept);
    // Drops the focus set up above, so that Draw has to establish its own.
    LView::ClearFocusedView(nullptr);

    Draw(canvas);
    EXPECT_EQ(canvas->offscreenAtDraw, std::vector<bool>{true});
    EXPECT_EQ(canvas->GetSurface(), &kept);
    EXPECT_TRUE(kept.IsDrawable());
    EXPECT_FALSE(kept.IsDrawing());
    TRGBColor colour;
    kept.GetColorAt(int16_t(frame.left + 5), int16_t(frame.top + 5), colour);
    // Components are 16 bits wide; shifting by 8 compares the top byte, so 0xFFFF gives 255.
    EXPECT_EQ(colour.Blue() >> 8, 255);
    EXPECT_EQ(colour.Red(), 0);
    EXPECT_EQ(Pixel(300, 190), kBlue);
    // The surface is a local of this test and not the canvas's to free, so it is detached before
    // the canvas goes.
    canvas->KeepSurface(nullptr);
    delete canvas;
}

}  // namespace
