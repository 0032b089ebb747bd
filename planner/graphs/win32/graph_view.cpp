/*
 * Holds the graph pane's state and joins its parts: the engine with the samples, the appearance,
 * the drawer or surface, and the scene it belongs to. Messages from the engine's situation and
 * input from mouse and wheel change the time or span and then invalidate the frame; the drawing
 * code later turns that state into pixels. TimeToX, ValueToY and DaysPerPixel are the shared
 * mapping between values and the plot, and they use the mPlot that the last layout left behind.
 */
#include "planner/graphs/win32/graph_view.h"

#include <algorithm>
#include <cmath>

#include "foundation/foundation_messages.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "foundation/values/value_list.h"
#include "framework/controls/appearance_theme.h"
#include "framework/windows/alert.h"
#include "location/location_messages.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/win32/graph_browser.h"
#include "planner/graphs/win32/graph_dialog.h"
#include "planner/graphs/win32/graph_popup.h"
#include "planner/graphs/win32/graph_trackers.h"
#include "render/opengl/gl_services.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

enum : int16_t { kKeyObjectCount = 16, kKeySpan = 17, kKeyHeight = 18 };
// Saved objects are numbered upwards from this base, starting at base + 1.
constexpr int32_t kObjectKeyBase = 10000;
constexpr PaneIDT kGraphBrowserPaneID = PaneIDT(0x47724442);   // 'GrDB'
constexpr int32_t kHandCursor = 9;
constexpr uint32_t kShiftModifier = 0x200;

bool Contains(const QDRect& r, QDPoint p) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

}  // namespace

bool IsPaneCollapsed(const LPane& pane) {
    int16_t width = 0, height = 0;
    pane.CopyFrameSize(width, height);
    return height <= 20;
}

// The defaults are set before the engine is made, as the engine is given this view. Listening to
// the engine's situation is what brings the time and place messages to ReceiveMessage.
TGraphView::TGraphView(LStream* stream) : LView(stream), LCommander(nullptr) {
    mAppearance.SetDefaults();
    mEngine = std::make_unique<TGraphingEngine>(*this);
    mEngine->GetSituation().AttachListener(this);
}

TGraphView::~TGraphView() {
    // The scene's pointer is cleared only if it still names this pane; another graph pane may have
    // taken the place since.
    if (TScene* scene = GetScene(); scene != nullptr && scene->GetGraphPane() == this) scene->SetGraphPane(nullptr);
    // The engine refers back to this view, so it goes first, while the view's other members still
    // exist.
    mEngine.reset();
    mSurface.reset();
}

void TGraphView::AddToGraph(const TSelection& object) {
    // Only an object the engine has taken in calls for a new frame.
    if (mEngine->AddSelection(object)) InvalidateFrame();
}

void TGraphView::RemoveFromGraph(const TSelection& object) {
    mEngine->RemoveSelection(object);
    InvalidateFrame();
}

bool TGraphView::IsGraphCollapsed() const { return IsPaneCollapsed(*this); }

void TGraphView::OpenGraphWindow() { ::OpenGraphWindow(GetScene()); }

TScene* TGraphView::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

void TGraphView::SetScene(TSceneAssociationHost* host) {
    auto* scene = dynamic_cast<TScene*>(host);
    if (scene != nullptr) scene->SetGraphPane(this);
    TSceneAssociationMixin::SetScene(host);
    mEngine->SetScene(host);
    if (scene != nullptr) {
        // Sent last, when the scene, the association and the engine already agree, so a listener
        // that asks the pane for its scene gets the new one.
        TMessage message(msg_GraphSceneSet);
        SendToListeners(&message);
    }
}

// Finds the situation and the row list for a scene. The browser may sit anywhere in the window, so
// the search climbs to the topmost view and looks down from there. Without a scene both results
// are null; without a browser only the rows are.
void TGraphView::FindSceneParts(TSceneAssociationHost* host, TSituation*& situation, TGraphRows*& rows) {
    auto* scene = dynamic_cast<TScene*>(host);
    situation = scene != nullptr ? scene->GetSituation() : nullptr;
    rows = nullptr;
    if (scene == nullptr) return;
    LPane* top = scene;
    while (top->GetSuperView() != nullptr) top = top->GetSuperView();
    if (auto* browser = dynamic_cast<TGraphBrowser*>(top->FindPaneWithId(kGraphBrowserPaneID))) {
        browser->PrepareForGraph(*this);
        rows = browser;
    }
}

void TGraphView::TellGraphFull() { ShowListNoteAlert(kGraphTextsListID, kGraphFullMessage, kGraphFullExplanation); }

void TGraphView::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_SituationLocationReplaced:
    case msg_LocationPlaceChanged:
    case msg_LocationRangeChanged:
    case msg_TimeChanged:
    case msg_SelectionLeaving:
    case msg_SelectionChanged:
        InvalidateFrame();
        break;
    default:
        break;
    }
}

void TGraphView::OnCreationComplete() { LView::OnCreationComplete(); }

// Under wine the graph's OpenGL child window showed only its clear colour in the running
// program, so the pane starts on GDI, as the scene does.

bool TGraphView::AttachOpenGLDrawer() {
    if (OpenGLEnabledInPreferences() && !mDrawer.IsActive()) mDrawer.AttachToView(this);
    return mDrawer.IsActive();
}

// During an OpenGL frame the ordinary focus is followed by selecting the drawer's context again,
// so a focus call in the middle of a frame does not take drawing away from it.
bool TGraphView::EstablishFocus(LPane* pane) {
    const bool focused = LView::EstablishFocus(pane);
    if (mDrawer.IsActive() && mDrawer.InFrame()) TTavrinGDI::Get().UseGLContext(&mDrawer);
    return focused;
}

// ---- persistence ----

void TGraphView::WriteToValueList(TValueList& list) const {
    mAppearance.WriteToValueList(list);
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    list.SetLong(kGraphKeysListID, kKeyHeight, height, false);
    list.SetDouble(kGraphKeysListID, kKeySpan, mEngine->GetSpan(), 1, 18, false);
    TSelectionList& objects = mEngine->GetSituation().GetSelectionList();
    const int32_t count = objects.GetCount();
    list.SetLong(kGraphKeysListID, kKeyObjectCount, count, false);
    // The first object is written last under the highest number, so reading from the
    // count down brings them back in their order.
    for (int32_t i = 0; i < count; ++i) objects.GetItem(i)->WriteToValueList(list, kObjectKeyBase + count - i);
}

void TGraphView::ReadFromValueList(const TValueList& list) {
    mAppearance.ReadFromValueList(list);
    double span = 0.0;
    // A list without a span leaves the present one in force, and one without an object count
    // leaves the present objects in the graph.
    if (list.GetDouble(kGraphKeysListID, kKeySpan, span)) mEngine->SetTimeSpan(span);
    int32_t count = 0;
    if (list.GetLong(kGraphKeysListID, kKeyObjectCount, count)) {
        mEngine->RemoveAllSelections();
        // A saved graph keeps its first twelve objects.
        count = std::clamp(count, 0, kGraphCurveCount);
        for (int32_t n = count; n >= 1; --n)
            if (auto object = ReadRegisteredObjectFromValueList(list, kObjectKeyBase + n)) mEngine->AddSelection(*object);
    }
    // Appearance, span and objects may all have changed, so the samples are recomputed once at the
    // end.
    mEngine->Recompute();
    InvalidateFrame();
}

// ---- the mouse ----

void TGraphView::OnClick(SMouseDownEvent& event) {
    if (IsControlKeyDownAtMessage()) {   // the command modifier, as the click found it
        OnRightMouseDown(event);
        return;
    }
    EstablishFocus(nullptr);
    QDRect frame;
    GetFrameRectLocal(frame);
    // The zoom control lies at the pane's corner.
    const QDPoint inPane{int16_t(event.whereLocal.v - frame.top), int16_t(event.whereLocal.h - frame.left)};
    if (Contains(kZoomControl, inPane)) {
        // The zoom tracker gets the point relative to the pane's corner, to match kZoomControl.
        // That works because it never enters the following loop, which reads local coordinates;
        // the time tracker does enter it and therefore gets the local point.
        TZoomTracker tracker(kZoomControl, inPane, *this);
        tracker.Run();
    } else {
        TTimeTracker tracker(event.whereLocal, *this);
        tracker.Run();
    }
}

void TGraphView::OnRightMouseDown(SMouseDownEvent& event) {
    EstablishFocus(nullptr);
    TGraphPopupHelper popup(131, true, *this);
    popup.TrackPopup(this, event.whereLocal);
}

void TGraphView::SetPaneCursor(QDPoint, const ToolboxEventRecord&, RgnHandle) { ThemeSetCursor(kHandCursor); }

void TGraphView::OnMouseWheel(QDPoint, uint32_t modifiers, int16_t axis, int32_t notches) {
    const double span = mEngine->GetSpan();
    // Shift or axis 0 changes the span, otherwise the time moves. At a span of 7 days one notch
    // adds 7 / 15, about 0.47 day, to the span, or shifts the time by 0.07 day.
    if ((modifiers & kShiftModifier) != 0 || axis == 0) {
        mEngine->SetTimeSpan(span + notches * span / 15.0);
        InvalidateFrame();
    } else {
        MoveSceneTime(notches * span / 100.0);
    }
}

void TGraphView::MoveSceneTime(double days) {
    TScene* scene = GetScene();
    if (scene == nullptr || scene->GetSituation() == nullptr) return;
    TTime* time = scene->GetSituation()->GetTime();
    time->SetJulianDay(time->GetJulianDay() + days, false);
    InvalidateFrame();
}

void TGraphView::ZoomTime(bool inwards) {
    const double span = mEngine->GetSpan();
    // Multiplying and dividing by the same factor lets one step out undo one step in: 7 days
    // become about 6.36 and then 7 again.
    mEngine->SetTimeSpan(inwards ? span / 1.1 : span * 1.1);
    (inwards ? mZoomInPressed : mZoomOutPressed) = true;
    InvalidateFrame();
}

void TGraphView::ShiftTime(bool forwards, int32_t count) {
    // The shift grows with the square root of the count: 1% of the span for a count of 1, 10% for
    // 100, and at most about a third of the span, so part of the old view stays visible.
    double fraction = count > 1 ? 0.01 * std::sqrt(double(count)) : 0.01;
    fraction = std::min(fraction, 0.3333);
    const double days = fraction * mEngine->GetSpan();
    MoveSceneTime(forwards ? days : -days);
}

double TGraphView::DaysPerPixel() const {
    // The width counts as at least one pixel, which avoids a division by zero while the plot is
    // empty.
    return mEngine->GetSpan() / std::max(double(mPlot.right - mPlot.left), 1.0);
}

float TGraphView::TimeToX(double julianDay) const {
    const double width = mPlot.right - mPlot.left;
    // The engine's centre time falls on the middle of the plot. On a plot from 0 to 700 with a
    // span of 7 days, one day after the centre gives 350 + 100 = 450.
    const double x = (mPlot.left + mPlot.right) / 2.0 + (julianDay - mEngine->GetCentre()) / mEngine->GetSpan() * width;
    return float(std::clamp(x, -30000.0, 30000.0));
}

// The engine's range with room above its top: the highest curve (the Sun's magnitude, size or
// distance) would otherwise lie on the plot's edge against the title strip and not be seen.
// Altitude keeps its fixed horizon-to-zenith scale; the longitude offset stays centred on 0.
void TGraphView::GetDrawnRange(double& low, double& high) const {
    low = mEngine->GetValueMinimum();
    high = low + mEngine->GetValueRange();
    const int32_t quantity = mAppearance.quantity;
    if (quantity == kGraphAltitude) return;
    const double room = (high - low) * kGraphHeadroom;
    high += room;
    // The same room at both ends keeps the midpoint of the range where it was.
    if (quantity == kGraphLongitudeOffset) low -= room;
}

float TGraphView::ValueToY(double value) const {
    double low = 0.0, high = 0.0;
    GetDrawnRange(low, high);
    // The fraction is 0 at the bottom of the drawn range and 1 at the top. On the square-root
    // scale it must lie within 0 to 1 before the root is taken.
    double f = (value - low) / (high - low);
    if (mAppearance.scale == kGraphScaleSquareRoot) {
        f = std::clamp(f, 0.0, 1.0);
        if (mAppearance.quantity == kGraphLongitudeOffset) {
            // The root is taken of the distance from the middle, and the factor brings the ends
            // back to 0 and 1. A fraction of 0.625 gives sqrt(0.125) * 0.7071 = 0.25 and so 0.75;
            // a fraction of 1 stays 1.
            const double d = std::sqrt(std::fabs(f - 0.5)) * 0.707106781187;
            f = f > 0.5 ? 0.5 + d : 0.5 - d;
        } else {
            f = std::sqrt(f);
        }
    }
    const double height = double(int32_t(mPlot.bottom - mPlot.top));
    const double y = mPlot.bottom - height * f;
    // A flat range can make the fraction 0 / 0, which is not a number; such a value is put on the
    // plot's lower edge. The limits keep far-off values within a range that pixel coordinates can
    // hold.
    return float(std::clamp(std::isnan(y) ? double(mPlot.bottom) : y, -30000.0, 30000.0));
}
