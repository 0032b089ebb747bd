/*
 * Gives control implementations their defaults, and the LGA variant a pressed flag with its own
 * mouse loop. The Init calls set the pane pointer, which is used unchecked afterwards, so one of
 * them must come first. Tracking notices travel through the pane, which hands them back to
 * OnPartTracking here, so a pane subclass can step in between.
 */
#include "framework/controls/control_imp.h"
#include "foundation/core/exceptions.h"
#include "framework/controls/control_pane.h"
#include "framework/controls/control.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/regions.h"
#include "toolbox/win32/system_events.h"
#include <windows.h>

LControlImp::~LControlImp() = default;

const LayoutObject* LControlImp::LayoutOwner() const { return mControlPane; }

void LControlImp::InitFromStream(LControlPane* pane, LStream*) { mControlPane = pane; }

void LControlImp::InitFromValues(LControlPane* pane, int16_t, const LString&, int16_t, int32_t) {
    mControlPane = pane;
}

// The pane's GetNumericValue calls RefreshValue, so a RefreshValue override that called this would
// recurse without end.
void LControlImp::GetValueAndBounds(int32_t& value, int32_t& minimum, int32_t& maximum) const {
    value = mControlPane->GetNumericValue();
    minimum = mControlPane->GetMinValue();
    maximum = mControlPane->GetMaxValue();
}

void LControlImp::GetPartData(int16_t, uint32_t, int32_t, void*, int32_t*) {
    ThrowLException(kErrControlPartData);
}

bool LControlImp::ApplyColours() {
    TRGBColor fore, back;
    if (!GetColours(fore, back)) return false;
    TTavrinGDI::Get().SetDrawColor(&fore);
    TTavrinGDI::Get().SetBackgroundColor(back);
    return true;
}

// ---- LGAControlImp --------------------------------------------------------------------------

void LGAControlImp::DrawNow() { mControlPane->DrawPane(nullptr, true, true); }

void LGAControlImp::SetHilited(bool hilited) {
    // TrackPart reports on every poll; without this test the control would redraw each time while
    // the button is held.
    if (hilited == mHilited) return;
    mHilited = hilited;
    DrawNow();
}

bool LGAControlImp::PointInPart(QDPoint point, int16_t) {
    QDRect frame;
    mControlPane->GetFrameRectLocal(frame);
    return PointInRect(point, frame);
}

bool LGAControlImp::TrackPart(int16_t part, QDPoint point, uint32_t) {
    bool inside = true;
    mControlPane->OnPartTracking(part, true, false);
    StRegion clip;
    // Read once, before polling starts; the same clip judges every later point, including that of
    // the release.
    GetPortClip(clip);
    auto test = [&](QDPoint at) {
        const bool before = inside;
        inside = mControlPane->PointInPart(at, part) && RegionContainsPoint(clip, at);
        mControlPane->OnPartTracking(part, inside, before);
    };
    while (IsMouseButtonStillDown()) {
        mControlPane->GetLocalMousePoint(point);
        test(point);
    }
    // A release between two polls is judged where it happened; it stays queued.
    MSG up{};
    if (PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE)) {
        QDPoint at{int16_t(up.pt.y), int16_t(up.pt.x)};
        mControlPane->ScreenPointToWindow(at);
        mControlPane->WindowPointToLocal(at);
        test(at);
    }
    return inside;
}

void LGAControlImp::OnPartTracking(int16_t, bool inside, bool) { SetHilited(inside); }

// Invalidates only if the pane really ended up active and visible; OnDeactivate tests the
// opposite.
void LGAControlImp::OnActivate() {
    if (mControlPane->ActiveAndVisible()) mControlPane->InvalidateFrame();
}

void LGAControlImp::OnDeactivate() {
    if (!mControlPane->ActiveAndVisible()) mControlPane->InvalidateFrame();
}

// Draws immediately, whereas activation only invalidates the frame.
void LGAControlImp::OnEnable() { DrawNow(); }
void LGAControlImp::OnDisable() { DrawNow(); }
