// Framework windows on real Win32 windows: styles, class, owner and placement from the
// template; panes from the layout (fitted to a window made smaller than its template); sizing,
// zooming, the size box, painting and closing.
#include "foundation/core/exceptions.h"
#include "foundation/os/window_placement.h"
#include "framework/controls/scroll_bar.h"
#include "framework/layout/layout_resources.h"
#include "framework/views/scroller_view.h"
#include "render/port/tavrin_gdi.h"
#include "window_test_fixture.h"
#include <string>

namespace {

using namespace window_test;

class WindowTest : public WindowFixture {};

std::string ClassOf(HWND w) {
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    return name;
}

TEST_F(WindowTest, StylesClassAndOwnerFollowKindAndLayer) {
    struct Case {
        int16_t layout;
        const char* className;
        DWORD style;       // must all be set
        DWORD exStyle;     // must all be set
        DWORD notStyle;    // must all be clear
    } cases[] = {
        {kRegular, "LWindowClass", WS_OVERLAPPEDWINDOW | WS_SYSMENU, WS_EX_APPWINDOW, WS_POPUP},
        {kFloating, "LWindowClass", WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
         WS_POPUP},
        {kModal, "LDialogClass", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, WS_SYSMENU | WS_THICKFRAME},
        // user value 111 makes a movable modal window of any template
        {kMovableModal, "LDialogClass", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, WS_SYSMENU},
    };
    for (const Case& c : cases) {
        LWindow* w = Make(c.layout);
        HWND native = w->GetWindowHandle();
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(ClassOf(native), c.className);
        DWORD style = DWORD(GetWindowLongPtrA(native, GWL_STYLE));
        DWORD exStyle = DWORD(GetWindowLongPtrA(native, GWL_EXSTYLE));
        EXPECT_EQ(style & c.style, c.style);
        EXPECT_EQ(style & (WS_CLIPSIBLINGS | WS_CLIPCHILDREN), DWORD(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
        EXPECT_EQ(style & c.notStyle, 0u);
        EXPECT_EQ(exStyle & c.exStyle, c.exStyle);
        EXPECT_EQ(GetWindow(native, GW_OWNER), mFrame);
        EXPECT_EQ(LWindow::FindByNativeHandle(native), w);
        EXPECT_EQ(w->GetPaneID(), c.layout);
        EXPECT_FALSE(IsWindowVisible(native));   // none asks to be shown
        delete w;
        EXPECT_FALSE(IsWindow(native));
        EXPECT_EQ(LWindow::FindByNativeHandle(native), nullptr);
    }
}

TEST_F(WindowTest, PlacementCodesAgainstTheMainScreen) {
    int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFULLSCREEN);
    QDRect centred = Client(*Make(kModal));          // 300 x 120, centre code
    EXPECT_EQ(centred.left, screenWidth / 2 - 150);
    EXPECT_EQ(centred.top, std::max(screenHeight / 2 - 60, 40));
    EXPECT_EQ(Width(centred), 300);
    EXPECT_EQ(Height(centred), 120);
    QDRect alert = Client(*Make(kMovableModal));     // alert code: a third of the height
    EXPECT_EQ(alert.left, screenWidth / 2 - 150);
    EXPECT_EQ(alert.top, std::max(screenHeight / 3 - 60, 40));
    QDRect kept = Client(*Make(kRegular));           // no code: the template's bounds
    EXPECT_EQ(kept.left, 40);
    EXPECT_EQ(kept.top, 60);
    EXPECT_EQ(Width(kept), 320);
    EXPECT_EQ(Height(kept), 200);
}

TEST_F(WindowTest, PlacementArithmetic) {
    WindowTemplate wind;
    QDRect screen{0, 0, 1000, 1200};
    wind.position = WindowPositionKind::centre;
    QDRect r = PlaceRectByPositionCode(QDRect{0, 0, 700, 301}, wind, screen);
    EXPECT_EQ(r.top, 150);
    EXPECT_EQ(r.left, 450);   // halves truncated
    EXPECT_EQ(r.bottom, 850);
    EXPECT_EQ(PlaceRectByPositionCode(QDRect{0, 0, 980, 100}, wind, screen).top, 40);
    wind.position = WindowPositionKind::alert;
    EXPECT_EQ(PlaceRectByPositionCode(QDRect{0, 0, 200, 100}, wind, screen).top, 233);
    wind.position = WindowPositionKind::stagger;
    EXPECT_EQ(PlaceRectByPositionCode(QDRect{5, 6, 7, 8}, wind, screen).top, 5);
}

TEST_F(WindowTest, UnknownTemplateKindRaisesAssertAndLeavesNoWindow) {
    size_t before = LWindow::GetWindowList().size();
    try {
        Make(kUnknownKind);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kNilPointerCode);   // the layout yields no window
    }
    EXPECT_EQ(LWindow::GetWindowList().size(), before);
    EXPECT_EQ(FindWindowA(nullptr, "Unknown kind"), nullptr);
}

TEST_F(WindowTest, LayoutPanesGoIntoTheWindowAndFitIt) {
    LWindow* w = Make(kRegular);
    LPane* body = w->FindPaneWithId(FourCC("body"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetSuperView(), w);
    ASSERT_NE(w->FindPaneWithId(FourCC("item")), nullptr);
    int16_t width = 0, height = 0;
    body->CopyFrameSize(width, height);
    EXPECT_EQ(width, 322);   // 2 wider and higher than the content, from -1
    EXPECT_EQ(height, 202);
    int32_t left = 0, top = 0;
    body->CopyFrameLocation(left, top);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(top, -1);
    ASSERT_NE(body->GetAttachments(), nullptr);
    QDRect limits;
    w->GetSizeLimits(limits);
    EXPECT_EQ(limits.left, 120);
    EXPECT_EQ(limits.top, 80);
    EXPECT_EQ(limits.right, 600);
    EXPECT_EQ(limits.bottom, 400);
    EXPECT_TRUE(w->HasAttribute(windAttr_Regular));
    EXPECT_TRUE(w->HasAttribute(windAttr_GetSelectClick));   // set when creation ends
}

TEST_F(WindowTest, ResizingClampsToTheLimitsAndFollowsTheNativeWindow) {
    LWindow* w = Make(kRegular);
    QDRect before = Client(*w);
    w->ResizeContentTo(-1, -1);
    EXPECT_EQ(Width(Client(*w)), Width(before));
    w->ResizeContentTo(300, -1);
    EXPECT_EQ(Width(Client(*w)), 300);
    EXPECT_EQ(Height(Client(*w)), 80);
    EXPECT_EQ(Client(*w).left, before.left);
    w->ResizeContentTo(5000, 5000);
    EXPECT_EQ(Width(Client(*w)), 600);
    EXPECT_EQ(Height(Client(*w)), 400);
    int16_t width = 0, height = 0;
    w->CopyFrameSize(width, height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 400);
    w->ResizeContentBy(-100, -50);
    EXPECT_EQ(Width(Client(*w)), 500);
    EXPECT_EQ(Height(Client(*w)), 350);
    // The fitted view follows.
    w->FindPaneWithId(FourCC("body"))->CopyFrameSize(width, height);
    EXPECT_EQ(width, 502);

    QDRect now = Client(*w);
    w->ApplyNativeBounds(QDRect{-999, 0, 0, -1000});
    w->MoveToGlobal(QDPoint{-999, -999});
    QDRect same = Client(*w);
    EXPECT_EQ(same.left, now.left);
    EXPECT_EQ(same.top, now.top);
    w->MoveToGlobal(QDPoint{120, 100});
    EXPECT_EQ(Client(*w).left, 100);
    EXPECT_EQ(Client(*w).top, 120);
    EXPECT_EQ(w->GetUserRect().left, 100);
}

TEST_F(WindowTest, ZoomGoesToTheStandardSizeAndBack) {
    LWindow* w = Make(kRegular);
    QDRect user = Client(*w);
    w->SetZoomState(true);
    QDRect zoomed = Client(*w);
    EXPECT_EQ(Width(zoomed), 500);
    EXPECT_EQ(Height(zoomed), 300);
    QDRect standard;
    EXPECT_TRUE(w->HasStandardBounds(standard));
    w->SetZoomState(true);   // already there: nothing moves
    EXPECT_EQ(Client(*w).left, zoomed.left);
    EXPECT_EQ(Client(*w).top, zoomed.top);
    w->SetZoomState(false);
    QDRect back = Client(*w);
    EXPECT_EQ(back.left, user.left);
    EXPECT_EQ(back.top, user.top);
    EXPECT_EQ(Width(back), Width(user));
    EXPECT_EQ(Height(back), Height(user));

    LWindow* floating = Make(kFloating);
    try {
        floating->SetZoomState(true);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kNotZoomableError);
    }
}

TEST_F(WindowTest, StandardBoundsStayInsideTheScreen) {
    LWindow* w = Make(kRegular);
    w->MoveToGlobal(QDPoint{900, 1100});
    QDRect screen{0, 0, 600, 800};
    QDRect standard;
    w->CalcStandardBounds(screen, standard);
    RECT border{0, 0, 0, 0};
    AdjustWindowRectEx(&border, DWORD(GetWindowLongPtrA(w->GetWindowHandle(), GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrA(w->GetWindowHandle(), GWL_EXSTYLE)));
    EXPECT_EQ(Width(standard), 500);
    EXPECT_EQ(Height(standard), 300);
    EXPECT_EQ(standard.right + border.right, 800 - 2);
    EXPECT_EQ(standard.bottom + border.bottom, 600 - 2);
    // A standard size larger than the screen shrinks to the usable size less the borders.
    QDRect small{0, 0, 200, 300};
    w->CalcStandardBounds(small, standard);
    EXPECT_EQ(Width(standard), 300 - 4 - (border.right - border.left));
    EXPECT_EQ(standard.left + border.left, 2);
}

// Every placement keeps the window's frame in the work area: a new window from a template
// larger than it, a size or place asked for past it, the zoomed size; the full-screen modes
// alone cover more.
TEST_F(WindowTest, PlacedNewAndZoomedWindowsKeepTheirFrameInTheWorkArea) {
    const QDRect area{20, 30, 220, 330};   // top, left, bottom, right
    SetWorkAreaForTesting(&area);
    auto frameInside = [&](LWindow& w) {
        RECT frame{};
        GetWindowRect(w.GetWindowHandle(), &frame);
        return frame.left >= area.left && frame.top >= area.top && frame.right <= area.right &&
               frame.bottom <= area.bottom;
    };
    LWindow* w = Make(kRegular);   // content 320 x 200 at (40, 60): wider than the area
    EXPECT_TRUE(frameInside(*w));
    w->ApplyNativeBounds(QDRect{150, 250, 400, 600});
    EXPECT_TRUE(frameInside(*w));
    w->ResizeContentTo(600, 400);
    EXPECT_TRUE(frameInside(*w));
    w->SetZoomState(true);
    EXPECT_TRUE(frameInside(*w));
    QDRect standard;
    EXPECT_TRUE(w->HasStandardBounds(standard));   // measured on the same work area
    // A size that fits keeps its place.
    const QDRect small{60, 80, 120, 200};
    w->ApplyNativeBounds(small);
    EXPECT_EQ(Client(*w).left, 80);
    EXPECT_EQ(Client(*w).top, 60);
    EXPECT_EQ(Width(Client(*w)), 120);
    w->CoverNativeBounds(QDRect{0, 0, 300, 500});
    EXPECT_FALSE(frameInside(*w));
    SetWorkAreaForTesting(nullptr);
}

TEST_F(WindowTest, SizeBoxHitTestAndTrackSizes) {
    LWindow* w = Make(kRegular);
    HWND native = w->GetWindowHandle();
    QDRect c = Client(*w);
    EXPECT_TRUE(w->IsInSizeBox(QDPoint{int16_t(c.bottom - 1), int16_t(c.right - 1)}));
    EXPECT_TRUE(w->IsInSizeBox(QDPoint{int16_t(c.bottom - 15), int16_t(c.right - 15)}));
    EXPECT_FALSE(w->IsInSizeBox(QDPoint{int16_t(c.bottom - 16), int16_t(c.right - 1)}));
    LPARAM corner = MAKELPARAM(c.right - 2, c.bottom - 2);
    EXPECT_EQ(SendMessageA(native, WM_NCHITTEST, 0, corner), HTBOTTOMRIGHT);
    EXPECT_NE(SendMessageA(native, WM_NCHITTEST, 0, MAKELPARAM(c.left + 20, c.top + 20)), HTBOTTOMRIGHT);
    EXPECT_FALSE(Make(kFloating)->IsInSizeBox(QDPoint{int16_t(c.bottom - 1), int16_t(c.right - 1)}));

    MINMAXINFO info{};
    SendMessageA(native, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    QDRect frame = w->GetFrameRectGlobal();
    int bw = Width(frame) - Width(c), bh = Height(frame) - Height(c);
    EXPECT_EQ(info.ptMinTrackSize.x, 120 + bw);
    EXPECT_EQ(info.ptMinTrackSize.y, 80 + bh);
    EXPECT_EQ(info.ptMaxTrackSize.x, 600 + bw);
    EXPECT_EQ(info.ptMaxTrackSize.y, 400 + bh);
}

TEST_F(WindowTest, PaintingDrawsThePanesWithTheWindowColours) {
    LWindow* w = Make(kRegular);
    w->SetWindowColours(TRGBColor(0, 0, 0), TRGBColor(0xFFFF, 0, 0));
    w->ShowPane();
    HWND native = w->GetWindowHandle();
    ASSERT_TRUE(IsWindowVisible(native));
    InvalidateRect(native, nullptr, FALSE);
    UpdateWindow(native);
    GdiFlush();
    HDC dc = GetDC(native);
    EXPECT_EQ(GetPixel(dc, 160, 100), RGB(255, 0, 0));   // the body's erase attachment
    RECT client{};
    GetClientRect(native, &client);
    // The panes draw after the window, so a fitted view covers the grip until the grip is
    // drawn again, as activation does.
    w->DrawSizeBox();
    GdiFlush();
    int red = 0;
    for (int i = 1; i < 15; ++i) red += GetPixel(dc, client.right - i, client.bottom - i) == RGB(255, 0, 0);
    EXPECT_LT(red, 14);
    ReleaseDC(native, dc);
    EXPECT_FALSE(GetUpdateRect(native, nullptr, FALSE));
}

TEST_F(WindowTest, CloseDeletesTheWindowAndCommandStatusFollowsTheAttributes) {
    LWindow* w = Make(kRegular);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {};
    w->GetCommandStatus(cmd_Close, enabled, usesMark, mark, text);
    EXPECT_TRUE(enabled);
    w->GetCommandStatus(cmd_ToggleToolbar, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);   // no toolbar
    EXPECT_TRUE(w->HandleCommand(cmd_ToggleToolbar, nullptr));
    LWindow* modal = Make(kModal);
    modal->GetCommandStatus(cmd_Close, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);

    HWND native = w->GetWindowHandle();
    SendMessageA(native, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(native));
    EXPECT_EQ(LWindow::FindByNativeHandle(native), nullptr);
    EXPECT_EQ(LWindow::GetWindowList().size(), 1u);
}

TEST_F(WindowTest, CaptionsAndForeignWindows) {
    LWindow* w = Make(kRegular);
    LStr255 title;
    w->GetCaption(title);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title.TextPtr()), title.Length()), "Test regular");
    w->SetCaption(LStr255("Renamed"));
    char buffer[64] = {};
    GetWindowTextA(w->GetWindowHandle(), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Renamed");
    EXPECT_EQ(LWindow::FindByNativeHandle(mFrame), nullptr);
    EXPECT_EQ(LWindow::FindByNativeHandle(nullptr), nullptr);
}

TEST_F(WindowTest, NativeResizeReachesThePanes) {
    LWindow* w = Make(kRegular);
    RECT frame{};
    GetWindowRect(w->GetWindowHandle(), &frame);
    MoveWindow(w->GetWindowHandle(), frame.left, frame.top, frame.right - frame.left + 40,
               frame.bottom - frame.top + 20, TRUE);   // WM_SIZE
    int16_t width = 0, height = 0;
    w->CopyFrameSize(width, height);
    EXPECT_EQ(width, 360);
    EXPECT_EQ(height, 220);
    w->FindPaneWithId(FourCC("body"))->CopyFrameSize(width, height);
    EXPECT_EQ(width, 362);
    EXPECT_EQ(w->GetUserRect().right - w->GetUserRect().left, 360);
}

TEST_F(WindowTest, WindowWithoutALayoutAndTheRegistration) {
    LWindow w(kFloating, windAttr_Floating | windAttr_CloseBox, nullptr);
    QDRect limits;
    w.GetSizeLimits(limits);
    EXPECT_EQ(limits.left, 0);
    EXPECT_EQ(limits.right, 16000);
    EXPECT_EQ(limits.bottom, 16000);
    EXPECT_EQ(w.GetStandardSize().h, 32767);
    EXPECT_EQ(w.GetAttributes(), windAttr_Floating | windAttr_CloseBox);
    EXPECT_EQ(LWindow::FindByNativeHandle(w.GetWindowHandle()), &w);
    EXPECT_TRUE(ProgramLayoutRegistry().Contains(FourCC("wind")));

    // A record whose maximum and standard sizes are -1.
    LWindow* fromRecord = Make(kFloating);
    fromRecord->GetSizeLimits(limits);
    EXPECT_EQ(limits.right, 16000);
    EXPECT_EQ(limits.bottom, 16000);
    EXPECT_EQ(fromRecord->GetStandardSize().h, 32767);
    EXPECT_EQ(fromRecord->GetStandardSize().v, 32767);
}

// A window whose commands pass through another (a controls window serving a sky window)
// keeps the keyboard when the other goes inactive after it came forward.
TEST_F(WindowTest, AWindowServingAnotherKeepsTheTargetWhenTheOtherGoesInactive) {
    LWindow* sky = Make(kRegular);
    LWindow* controls = LWindow::CreateFromLayout(kRegular, sky);
    sky->ActivatePane();
    ASSERT_TRUE(sky->IsOnDuty());
    controls->ActivatePane();
    sky->DeactivatePane();
    EXPECT_EQ(LCommander::GetTarget(), controls);
}

// A window whose template is larger than the screen is made to fit the screen, and its panes
// are fitted with it as a resize fits them: the scroller spans the window, its bar reaches
// the last panel, and the button at that panel's bottom right comes into the window (the
// panes kept the template's size, past the window's edges, and the bar had nothing to do).
TEST_F(WindowTest, PanesOfATemplateLargerThanTheScreenFitTheWindowMade) {
    LWindow* w = Make(29906);
    int16_t width = 0, height = 0;
    w->CopyFrameSize(width, height);
    ASSERT_LT(width, 3000) << "the window was not made smaller than its template";
    ASSERT_LT(height, 1400);
    auto* scroller = dynamic_cast<LScrollerView*>(w->FindPaneWithId(FourCC("scrl")));
    LPane* button = w->FindPaneWithId(FourCC("butn"));
    ASSERT_TRUE(scroller != nullptr && button != nullptr);
    int16_t scrollerWidth = 0, scrollerHeight = 0;
    scroller->CopyFrameSize(scrollerWidth, scrollerHeight);
    EXPECT_EQ(scrollerWidth, width);
    EXPECT_EQ(scrollerHeight, height);
    LScrollBar* bar = scroller->GetHorizontalBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->GetMaxValue(), 0);
    scroller->ScrollToBarValue(bar, bar->GetMaxValue());
    QDRect frame{}, content{};
    button->GetFrameRectInWindow(frame);
    w->GetFrameRectInWindow(content);
    EXPECT_LE(frame.right, content.left + width) << "the button stands past the window's right edge";
    EXPECT_LE(frame.bottom, content.top + height) << "the button stands below the window";
    EXPECT_GE(frame.left, content.left);
}

}  // namespace
