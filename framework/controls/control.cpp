/*
 * Clamps a signed number to its bounds and turns a mouse press into a click on one part.
 * SetNumericValue clamps and stores, then announces, so listeners receive the new number. A press
 * runs PartAtPoint, TrackPart, ReleasePart and, if it ended inside, OnPartClicked; these are
 * virtual, so a subclass can replace a single step and keep the sequence.
 */
#include "framework/controls/control.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "toolbox/win32/system_events.h"
#include <windows.h>

LControl::LControl(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum, int32_t maximum)
    : LPane(pane) {
    // Stored as given: the first SetNumericValue is what clamps.
    InitFromControlRecord(ControlRecord{valueMessage, value, minimum, maximum});
}

LControl::LControl(LStream* stream) : LPane(stream) {
    ControlRecord record;
    ReadControlRecord(*stream, record);
    InitFromControlRecord(record);
}

LControl::~LControl() = default;

void LControl::InitFromControlRecord(const ControlRecord& record) {
    mValueMessage = record.messageNumber;
    mValue = record.value;
    mMinimum = record.minimum;
    mMaximum = record.maximum;
}

// ---- value -----------------------------------------------------------------------------

void LControl::SetNumericValue(int32_t value) {
    if (value < mMinimum) {
        value = mMinimum;
    } else if (value > mMaximum) {
        value = mMaximum;
    }
    // Compared after clamping: with a maximum of 10 already reached, asking for 15 announces
    // nothing.
    if (value == mValue) return;
    mValue = value;
    AnnounceValue();
}

// With bounds 0..10, 8 plus 5 gives 13 and stores 10. A sum that wraps past the top turns
// negative, so it lands on the minimum instead.
void LControl::AddToValue(int32_t delta) {
    // Wraps like the 32-bit sum it stands for instead of overflowing.
    SetNumericValue(int32_t(uint32_t(mValue) + uint32_t(delta)));
}

// The bound goes in first because SetNumericValue clamps against it. A value already within it is
// neither touched nor announced.
void LControl::SetLowerBound(int32_t minimum) {
    mMinimum = minimum;
    if (mValue < minimum) SetNumericValue(minimum);
}

void LControl::SetUpperBound(int32_t maximum) {
    mMaximum = maximum;
    if (mValue > maximum) SetNumericValue(maximum);
}

void LControl::AnnounceValue() {
    // Message 0 marks a silent control.
    if (mValueMessage == 0) return;
    TMessage message(mValueMessage, mValue, reinterpret_cast<intptr_t>(this));
    SendToListeners(&message);
}

// ---- parts -----------------------------------------------------------------------------

void LControl::SetPartData(int16_t, uint32_t, int32_t, const void*) {}

void LControl::GetPartData(int16_t, uint32_t, int32_t, void*, int32_t&) { ThrowLException(kErrControlPartData); }

void LControl::OnPartClicked(int16_t) {}

int16_t LControl::PartAtPoint(QDPoint) { return 1; }

bool LControl::PointInPart(QDPoint localPoint, int16_t) {
    LocalPointToWindow(localPoint);
    return ContainsPoint(localPoint.h, localPoint.v);
}

void LControl::OnPartTracking(int16_t, bool, bool) {}

// Reports the pointer as gone even after a release inside, so that a pressed look is undone before
// OnPartClicked acts.
void LControl::ReleasePart(int16_t part, bool) { OnPartTracking(part, false, true); }

void LControl::OnClick(SMouseDownEvent& event) {
    const int16_t part = PartAtPoint(event.whereLocal);
    if (part <= 0) return;
    EstablishFocus(this);
    const bool inside = TrackPart(part, event.whereLocal, event.event.modifiers);
    ReleasePart(part, inside);
    if (inside) OnPartClicked(part);
}

bool LControl::TrackPart(int16_t part, QDPoint localStart, uint32_t) {
    bool inside = true;
    mTrackedPoint = localStart;
    OnPartTracking(part, true, false);
    QDPoint point = localStart;
    while (IsMouseButtonStillDown()) {
        GetLocalMousePoint(point);
        const bool before = inside;
        inside = PointInPart(point, part);
        mTrackedPoint = point;
        // Sent on each poll, moved or not; an override that wants only crossings must compare the
        // two flags.
        OnPartTracking(part, inside, before);
    }
    // A release between two polls is judged where it happened; the message stays queued
    // for the main loop.
    MSG up{};
    if (PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE)) {
        // MSG holds a screen position, and QDPoint takes the vertical coordinate first.
        point = QDPoint{int16_t(up.pt.y), int16_t(up.pt.x)};
        ScreenPointToWindow(point);
        WindowPointToLocal(point);
        const bool before = inside;
        inside = PointInPart(point, part);
        mTrackedPoint = point;
        OnPartTracking(part, inside, before);
    }
    return inside;
}

// Skips ReleasePart, so work that an override does there does not run.
void LControl::FakeClickOnPart(int16_t part) {
    if (!EnabledAndVisible() || !ActiveAndVisible()) return;
    OnPartTracking(part, true, false);
    FocusOwnerPort();
    PauseTicks(8);
    OnPartTracking(part, false, true);
    FocusOwnerPort();
    OnPartClicked(part);
}
