// Dividers from a compiled layout: orientation and cursor, drags limited by both panes'
// minimums and snapped, positions set at once or in animated steps, the saved position,
// the strips filled and the horizontal grip read back from pixels, and panes following the side-panel strip.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "theme_texture_folder.h"
#include "framework/controls/divider_control.h"
#include "foundation/time/timers.h"
#include "foundation/values/rgb_color.h"
#include <windows.h>

namespace {

// A colour as the drawing object puts it on the screen.
COLORREF Drawn(uint16_t red, uint16_t green, uint16_t blue) {
    return COLORREF(ColorRefFromRGB(TRGBColor(red, green, blue)) & 0x00FFFFFF);   // without the palette flag
}

using pane_test::MakePaneRecord;

constexpr int16_t kDividersLayout = 29973;

bool gAnimate = false;
bool Animate() { return gAnimate; }

class DividerTest : public control_test::ControlLayoutTest {
protected:
    DividerTest() : ControlLayoutTest(kDividersLayout) {}
    void SetUp() override {
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
        gAnimate = false;
        TDividerControl::SetAnimationCheck(Animate);
    }
    void TearDown() override {
        TDividerControl::SetAnimationCheck(nullptr);
        ControlLayoutTest::TearDown();
    }
    static int16_t Width(LPane* p) {
        int16_t w = 0, h = 0;
        p->CopyFrameSize(w, h);
        return w;
    }
    static int16_t Height(LPane* p) {
        int16_t w = 0, h = 0;
        p->CopyFrameSize(w, h);
        return h;
    }
    static int32_t Left(LPane* p) {
        int32_t l = 0, t = 0;
        p->CopyFrameLocation(l, t);
        return l;
    }
    static int32_t Top(LPane* p) {
        int32_t l = 0, t = 0;
        p->CopyFrameLocation(l, t);
        return t;
    }
    // A drag from the divider's middle by dh, dv.
    static void Drag(TDividerControl* d, int dh, int dv) {
        d->TakeSnapshots();
        QDRect frame;
        d->GetFrameRectLocal(frame);
        const QDPoint start{int16_t(frame.top + 5), int16_t(frame.left + 3)};
        d->SetClickPoint(start);
        d->DragStep(QDPoint{int16_t(start.v + dv), int16_t(start.h + dh)});
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
};

TEST_F(DividerTest, ShapeGivesTheAxisAndTheCursor) {
    auto* v = Find<TDividerControl>("vdiv");
    auto* h = Find<TDividerControl>("hdiv");
    ASSERT_TRUE(v && h);
    EXPECT_TRUE(v->IsVertical());
    EXPECT_FALSE(h->IsVertical());
    EXPECT_EQ(v->GetFirstPane(), root->FindPaneWithId(FourCC("left")));
    EXPECT_EQ(v->GetSecondPane(), root->FindPaneWithId(FourCC("rght")));
    ToolboxEventRecord event{};
    v->SetPaneCursor(QDPoint{}, event, nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
    h->SetPaneCursor(QDPoint{}, event, nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZENS));
}

TEST_F(DividerTest, DragsStopAtEachPanesMinimum) {
    auto* d = Find<TDividerControl>("vdiv");
    LPane* left = d->GetFirstPane();
    LPane* right = d->GetSecondPane();
    Drag(d, 500, 0);   // the right pane keeps 60
    EXPECT_EQ(Width(right), 60);
    EXPECT_EQ(Left(right), 340);
    EXPECT_EQ(Width(left), 334);
    EXPECT_EQ(Left(d), 334);
    Drag(d, -500, 0);   // the left pane keeps 40
    EXPECT_EQ(Width(left), 40);
    EXPECT_EQ(Left(d), 40);
    EXPECT_EQ(Width(right), 354);
    EXPECT_EQ(Left(right), 46);
    EXPECT_EQ(Height(right), 140);
}

TEST_F(DividerTest, NearTheSnapPositionTheDividerJumpsThere) {
    struct Case {
        int dh;
        int32_t left;
    };
    // The divider starts at 150 and snaps at 200 within 30 pixels.
    const Case cases[] = {{20, 170}, {21, 200}, {50, 200}, {79, 200}, {80, 230}};
    for (const Case& c : cases) {
        ControlLayoutTest::TearDown();
        ControlLayoutTest::SetUp();
        auto* d = Find<TDividerControl>("vdiv");
        Drag(d, c.dh, 0);
        EXPECT_EQ(Left(d), c.left) << c.dh;
        EXPECT_EQ(Width(d->GetFirstPane()), c.left) << c.dh;
    }
}

// A quick drag seen late by a busy program: when the press is handled the button is up, its
// release queued and the pointer still reported at the press. The divider goes where the
// button was let go.
TEST_F(DividerTest, AReleaseQueuedBeforeThePressIsHandledMovesTheDividerThere) {
    auto* d = Find<TDividerControl>("vdiv");
    QDRect frame;
    d->GetFrameRectLocal(frame);
    const int16_t h = int16_t(frame.left + 3), v = int16_t(frame.top + 5);
    HWND window = host->Window();
    POINT press{h, v}, release{h + 20, v};
    ClientToScreen(window, &press);
    ClientToScreen(window, &release);
    POINT saved{};
    GetCursorPos(&saved);
    SetCursorPos(release.x, release.y);
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(h + 20, v));
    SetCursorPos(press.x, press.y);
    SetKeyStateSource([](int32_t) -> int16_t { return 0; });
    SMouseDownEvent event = pane_test::MakeClick(h, v, GetTickCount());
    d->OnClick(event);
    SetKeyStateSource(nullptr);
    MSG up{};
    while (PeekMessageA(&up, window, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {}
    SetCursorPos(saved.x, saved.y);
    EXPECT_EQ(Left(d), 170);   // from 150, short of the snap at 200
}

TEST_F(DividerTest, PositionsAndTheSavedPosition) {
    auto* d = Find<TDividerControl>("vdiv");
    EXPECT_EQ(d->GetSavedPosition(), 100);
    EXPECT_EQ(d->GetPosition(), 150);
    d->SetPosition(0, false);
    EXPECT_EQ(d->GetPosition(), 40);   // the minimum holds
    EXPECT_EQ(d->GetSavedPosition(), 100);
    d->SetPosition(15, false);
    EXPECT_EQ(d->GetSavedPosition(), 100);
    d->SetPosition(150, false);
    EXPECT_EQ(d->GetSavedPosition(), 150);
    EXPECT_EQ(d->GetPosition(), 150);
    auto* h = Find<TDividerControl>("hdiv");
    h->SetPosition(100, false);
    EXPECT_EQ(Height(h->GetFirstPane()), 100);
    EXPECT_EQ(Top(h), 250);
    EXPECT_EQ(Height(h->GetSecondPane()), 42);
}

TEST_F(DividerTest, AnimatedMovesGoInStepsOfFourteen) {
    EXPECT_EQ(DividerAnimationSteps(50), (std::vector<int32_t>{14, 14, 14, 8}));
    EXPECT_EQ(DividerAnimationSteps(-28), (std::vector<int32_t>{-14, -14}));
    EXPECT_EQ(DividerAnimationSteps(3), (std::vector<int32_t>{3}));
    auto* d = Find<TDividerControl>("vdiv");
    gAnimate = true;
    d->SetPosition(200, true);
    EXPECT_EQ(d->GetPosition(), 200);
    EXPECT_EQ(Left(d->GetSecondPane()), 206);
    EXPECT_EQ(Width(d->GetSecondPane()), 194);
}

// Each divider fills its strip with the background (nothing else paints it, and after a
// scroll it kept the pixels that stood there before); only a horizontal one draws a grip.
TEST_F(DividerTest, EachDividerFillsItsStripAndOnlyAHorizontalOneDrawsItsGrip) {
    constexpr COLORREF kOld = RGB(128, 128, 0);   // what stood there before
    caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, kOld);
    auto* h = Find<TDividerControl>("hdiv");
    auto* v = Find<TDividerControl>("vdiv");
    host->RestorePortState();
    h->DrawPane(nullptr, true, true);
    v->DrawPane(nullptr, true, true);
    // Grip x from 400 / 2 - 10 = 190 to 210, rows 214 and 216.
    EXPECT_EQ(Pixel(190, 214), Drawn(0x8787, 0x8787, 0x8787));
    EXPECT_EQ(Pixel(205, 216), Drawn(0x8989, 0x8989, 0x8989));
    const COLORREF background = Pixel(200, 215);
    EXPECT_NE(background, kOld);
    for (POINT p : {POINT{0, 210}, POINT{380, 217}, POINT{150, 0}, POINT{152, 70}, POINT{155, 139}})
        EXPECT_EQ(Pixel(p.x, p.y), background) << p.x << "," << p.y;
    // The frames and no more.
    for (POINT p : {POINT{149, 70}, POINT{156, 70}, POINT{152, 140}, POINT{200, 209}, POINT{200, 218}})
        EXPECT_EQ(Pixel(p.x, p.y), kOld) << p.x << "," << p.y;
}

// The bar picture is stretched over a horizontal divider's frame, the grip over it; the
// alternate look takes the other picture.
TEST_F(DividerTest, AHorizontalDividerDrawsItsBarPicture) {
    const theme_test::TextureFolder folder;
    constexpr uint32_t kNormal = 0x3070C0, kAlternate = 0xC07030;
    folder.Write(kDividerNormalItem, theme_test::Solid(10, 4, kNormal));
    folder.Write(kDividerAlternateItem, theme_test::Solid(10, 4, kAlternate));
    auto* h = Find<TDividerControl>("hdiv");
    auto* v = Find<TDividerControl>("vdiv");
    for (bool alternate : {false, true}) {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, RGB(255, 255, 255));
        h->SetFlag(alternate);
        host->RestorePortState();
        h->DrawPane(nullptr, true, true);
        v->DrawPane(nullptr, true, true);
        const COLORREF bar = theme_test::AsColorRef(alternate ? kAlternate : kNormal);
        EXPECT_EQ(Pixel(0, 210), bar) << alternate;
        EXPECT_EQ(Pixel(380, 217), bar) << "the whole frame, " << alternate;
        EXPECT_EQ(Pixel(200, 215), bar);
        EXPECT_EQ(Pixel(190, 214), Drawn(0x8787, 0x8787, 0x8787)) << "the grip on top";
        EXPECT_EQ(Pixel(200, 209), RGB(255, 255, 255));
        EXPECT_EQ(Pixel(200, 218), RGB(255, 255, 255));
        EXPECT_NE(Pixel(152, 70), bar) << "the picture is a horizontal divider's only";
    }
}

TEST_F(DividerTest, PanesFollowTheSidePanelStrip) {
    auto* strip = new LPane(MakePaneRecord(FourCC("strp"), 0, 200, 180, 40));
    strip->CompleteCreation();
    auto* follower = new LPane(MakePaneRecord(FourCC("flwr"), 200, 250, 100, 40));
    follower->CompleteCreation();
    TMessage shown(msg_SidePanelsChanged, 0, reinterpret_cast<intptr_t>(strip));
    FollowSidePanels(*follower, &shown);
    EXPECT_EQ(Left(follower), 180);
    EXPECT_EQ(Width(follower), 120);
    strip->HidePane();
    FollowSidePanels(*follower, &shown);
    EXPECT_EQ(Left(follower), 0);
    EXPECT_EQ(Width(follower), 300);
    // A value that names no pane of the window, and other messages, change nothing.
    int stranger = 0;
    TMessage unknown(msg_SidePanelsChanged, 0, reinterpret_cast<intptr_t>(&stranger));
    FollowSidePanels(*follower, &unknown);
    TMessage other(4495, 0, reinterpret_cast<intptr_t>(strip));
    FollowSidePanels(*follower, &other);
    EXPECT_EQ(Left(follower), 0);
    EXPECT_EQ(Width(follower), 300);
}

}  // namespace
