/*
 * Gives the pane tests a real window and a tree of logging panes to work on. PaneTest::SetUp
 * builds a HostView, whose constructor opens the window, and makes it the default superview;
 * AddPane and AddView then hang probes below it. The host's overrides turn pane requests into
 * Win32 calls on that window, so a test can read the effect of a refresh back through
 * UpdateBounds. The tree owns the probes: TearDown deletes the host, which deletes them in turn.
 */
#include "pane_test_support.h"
#include <sstream>

namespace pane_test {

namespace {

// Painting only empties the update region; no pane is drawn from here.
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const char* HostClass() {
    // The static's initializer runs once, so the window class is registered once however many
    // hosts are built.
    static const char* name = [] {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = HostProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = "CaelixPaneTestHost";
        RegisterClassExA(&windowClass);
        return "CaelixPaneTestHost";
    }();
    return name;
}

HWND MakeHostWindow(int width, int height) {
    RECT bounds{0, 0, width, height};
    // Grows the rectangle so that the client area, not the outer window, measures width x height.
    // Left and top can become negative, which is why the size below is taken as a difference.
    AdjustWindowRectEx(&bounds, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExA(0, HostClass(), "pane test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20,
                                  bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    return window;
}

}  // namespace

HostView::HostView(int16_t width, int16_t height) {
    SetNativeWindow(MakeHostWindow(width, height));
    SetFrameSize(width, height, false);
    mVisible = triState_On;
    mActive = triState_On;
    mEnabled = triState_On;
    CalcRevealedRect();
}

HostView::~HostView() {
    // Subpanes go first, while the window and its port exist and virtual calls still reach this
    // class's overrides. In the base destructor those calls would no longer arrive here.
    DeleteAllSubPanes();
    if (GrafPtr port = FindWindowPort(mNativeWindow)) DisposeWindowPort(port);
    TTavrinGDI::Get().SetTarget(nullptr, nullptr);
    ClearFocusedView(nullptr);
}

bool HostView::RestorePortState() {
    GrafPtr port = NewWindowPort(mNativeWindow);
    if (port == nullptr) return false;
    TTavrinGDI::Get().SelectToolboxPort(port);
    return true;
}

GrafPtr HostView::GetOwnerPort() { return NewWindowPort(mNativeWindow); }

void HostView::InvalidateWindowRegion(RgnHandle region, bool erase) {
    InvalidateRgn(mNativeWindow, NativeRegion(region), erase ? TRUE : FALSE);
}

void HostView::ValidateWindowRegion(RgnHandle region) { ValidateRgn(mNativeWindow, NativeRegion(region)); }

void HostView::ScreenPointToWindow(QDPoint& point) {
    POINT p{point.h, point.v};
    ScreenToClient(mNativeWindow, &p);
    // QDPoint holds the vertical coordinate first and POINT the horizontal, hence y before x.
    point = QDPoint{int16_t(p.y), int16_t(p.x)};
}

void HostView::WindowPointToScreen(QDPoint& point) {
    POINT p{point.h, point.v};
    ClientToScreen(mNativeWindow, &p);
    point = QDPoint{int16_t(p.y), int16_t(p.x)};
}

QDRect HostView::UpdateBounds() const {
    RECT r{};
    if (!GetUpdateRect(mNativeWindow, &r, FALSE)) return QDRect{};
    return QDRect{int16_t(r.top), int16_t(r.left), int16_t(r.bottom), int16_t(r.right)};
}

PaneRecord MakePaneRecord(PaneIDT id, int16_t left, int16_t top, int16_t width, int16_t height, bool visible,
                          bool enabled) {
    PaneRecord record;
    record.paneID = id;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    record.visible = visible ? 1 : 0;
    record.enabled = enabled ? 1 : 0;
    // With -1 the pane joins the default superview, which is what AddPane and AddView set before
    // constructing.
    record.superViewID = -1;
    return record;
}

std::string Journal::Text() const {
    std::ostringstream out;
    for (size_t i = 0; i < entries.size(); ++i) out << (i ? " " : "") << entries[i];
    return out.str();
}

SMouseDownEvent MakeClick(int16_t h, int16_t v, uint32_t when) {
    SMouseDownEvent event;
    event.whereWindow = QDPoint{v, h};
    event.whereLocal = event.whereWindow;
    event.event.what = 1;
    event.event.when = when;
    return event;
}

void PaneTest::SetUp() {
    host = std::make_unique<HostView>(400, 300);
    // A fatal failure here makes the test framework skip the test body but still run TearDown.
    ASSERT_NE(host->Window(), nullptr) << "the tests need a display (run under Xvfb)";
    LPane::SetDefaultSuperView(host.get());
}

void PaneTest::TearDown() {
    // The host must go before the default is cleared, and while the journal lives, since each
    // dying probe writes a ".deleted" entry to it.
    host.reset();
    LPane::SetDefaultSuperView(nullptr);
}

LPane* PaneTest::AddPane(const std::string& name, int16_t left, int16_t top, int16_t width, int16_t height,
                         LView* superView, PaneIDT id) {
    // The default superview is shared by all panes, so it is swapped for the constructor alone and
    // put back before creation completes. The caller must not delete the returned pane.
    LView* saved = LPane::GetDefaultSuperView();
    LPane::SetDefaultSuperView(superView != nullptr ? superView : host.get());
    auto* pane = new ProbePane(journal, name, MakePaneRecord(id, left, top, width, height));
    LPane::SetDefaultSuperView(saved);
    pane->CompleteCreation();
    return pane;
}

LView* PaneTest::AddView(const std::string& name, int16_t left, int16_t top, int16_t width, int16_t height,
                         const ViewRecord& view, LView* superView, PaneIDT id) {
    LView* saved = LPane::GetDefaultSuperView();
    LPane::SetDefaultSuperView(superView != nullptr ? superView : host.get());
    auto* pane = new ProbeView(journal, name, MakePaneRecord(id, left, top, width, height), view);
    LPane::SetDefaultSuperView(saved);
    pane->CompleteCreation();
    return pane;
}

}  // namespace pane_test
