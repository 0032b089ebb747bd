/*
 * Forwards a control's drawing, tracking, text and state notices to an implementation object it
 * owns, while the number and its bounds stay in LControl. The stream constructor makes that object
 * at once; after the other one there is none until MakeImplementation or AdoptImplementation is
 * called. Without it the forwarders do nothing or give a neutral answer, except GetPartData, which
 * throws. Value and bound changes are reported to it before they are stored, frame changes after
 * the base has made them.
 */
#include "framework/controls/control_pane.h"
#include "foundation/core/exceptions.h"
#include "framework/commander/commander.h"
#include "framework/controls/control_imp.h"
#include "framework/layout/class_registry.h"
#include "framework/views/view.h"

// The base reads the pane and control records first, so the implementation's own data must follow
// them in the stream.
LControlPane::LControlPane(LStream* stream, uint32_t implementationID) : LControl(stream) {
    MakeImplementation(implementationID, stream);
}

LControlPane::LControlPane(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum,
                           int32_t maximum)
    : LControl(pane, valueMessage, value, minimum, maximum) {}

// reset clears the pointer before deleting, so a call back into the pane from the implementation's
// destructor finds none instead of a half-destroyed object.
LControlPane::~LControlPane() { mImplementation.reset(); }

void LControlPane::MakeImplementation(uint32_t implementationID, LStream* stream) {
    LCommander* commander = LCommander::GetDefaultCommander();
    LView* superView = GetDefaultSuperView();
    LAttachable* host = LAttachable::GetDefaultHost();
    // Restoring in a destructor puts the three defaults back on the throwing paths too.
    struct Restore {
        LCommander* commander;
        LView* superView;
        LAttachable* host;
        ~Restore() {
            LAttachable::SetDefaultHost(host);
            LCommander::SetDefaultCommander(commander);
            LPane::SetDefaultSuperView(superView);
        }
    } restore{commander, superView, host};
    std::unique_ptr<LayoutObject> made = CreateObjectFromRegistry(implementationID, *stream);
    // The cast gives null both for an empty result and for an object of another type. In that
    // second case made still owns the object and deletes it during the throw.
    auto* implementation = dynamic_cast<LControlImp*>(made.get());
    if (implementation == nullptr) ThrowLException(kNilPointerCode);
    made.release();
    mImplementation.reset(implementation);
    // Called once the pointer is in place, so pane calls made during the read already reach the
    // implementation. When this runs from the constructor, virtual calls on the pane stop at
    // LControlPane's versions, not a subclass's.
    mImplementation->InitFromStream(this, stream);
}

void LControlPane::AdoptImplementation(std::unique_ptr<LControlImp> implementation) {
    mImplementation = std::move(implementation);
}

// RefreshValue may replace the local copy only; the stored number stays, so this answer can differ
// from GetStoredValue.
int32_t LControlPane::GetNumericValue() const {
    int32_t value = LControl::GetNumericValue();
    if (mImplementation) mImplementation->RefreshValue(value);
    return value;
}

// Clamps ahead of the base so that ValueWillChange gets the final number. With bounds 0..1 and 0
// stored, asking for 5 reports 1, stores and announces it, then calls ValueChanged; asking for 5
// again stops at the comparison. Listeners therefore hear of the change before ValueChanged runs.
void LControlPane::SetNumericValue(int32_t value) {
    if (value < GetMinValue())
        value = GetMinValue();
    else if (value > GetMaxValue())
        value = GetMaxValue();
    if (value == GetStoredValue()) return;
    if (mImplementation) mImplementation->ValueWillChange(value);
    LControl::SetNumericValue(value);
    if (mImplementation) mImplementation->ValueChanged();
}

// The old bound is still readable during the notice. If the value must move, the base calls the
// virtual SetNumericValue: raising the minimum to 5 over a value of 3 gives MinimumWillChange(5),
// then ValueWillChange(5).
void LControlPane::SetLowerBound(int32_t minimum) {
    if (mImplementation) mImplementation->MinimumWillChange(minimum);
    LControl::SetLowerBound(minimum);
}

void LControlPane::SetUpperBound(int32_t maximum) {
    if (mImplementation) mImplementation->MaximumWillChange(maximum);
    LControl::SetUpperBound(maximum);
}

LString& LControlPane::GetCaption(LString& text) { return mImplementation ? mImplementation->GetDescriptor(text) : text; }

void LControlPane::SetCaption(const LString& text) {
    if (mImplementation) mImplementation->SetDescriptor(text);
}

// The implementation receives the size differences, not the new size.
void LControlPane::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    LControl::GrowFrameBy(dw, dh, refresh);
    if (mImplementation) mImplementation->FrameResized(dw, dh);
}

void LControlPane::ShiftFrameBy(int32_t dh, int32_t dv, bool refresh) {
    LControl::ShiftFrameBy(dh, dv, refresh);
    if (mImplementation) mImplementation->FrameMoved(dh, dv);
}

// The implementation is told even when the base answers false.
bool LControlPane::EstablishFocus(LPane* pane) {
    const bool focused = LControl::EstablishFocus(pane);
    if (mImplementation) mImplementation->FocusEstablished();
    return focused;
}

// Part 0 makes OnClick return at once, so a pane without an implementation ignores clicks.
int16_t LControlPane::PartAtPoint(QDPoint point) { return mImplementation ? mImplementation->PartAtPoint(point) : 0; }

bool LControlPane::PointInPart(QDPoint point, int16_t part) {
    return mImplementation && mImplementation->PointInPart(point, part);
}

// Replaces LControl's loop, so TrackedPoint is not updated here. A false answer keeps OnClick from
// calling OnPartClicked.
bool LControlPane::TrackPart(int16_t part, QDPoint start, uint32_t modifiers) {
    return mImplementation && mImplementation->TrackPart(part, start, modifiers);
}

void LControlPane::OnPartTracking(int16_t part, bool inside, bool wasInside) {
    if (mImplementation) mImplementation->OnPartTracking(part, inside, wasInside);
}

void LControlPane::ReleasePart(int16_t part, bool inside) {
    if (mImplementation) mImplementation->ReleasePart(part, inside);
}

void LControlPane::DrawContent() {
    if (mImplementation) mImplementation->DrawContent();
}

void LControlPane::OnShow() {
    if (mImplementation) mImplementation->OnShow();
}
void LControlPane::OnHide() {
    if (mImplementation) mImplementation->OnHide();
}
void LControlPane::OnActivate() {
    if (mImplementation) mImplementation->OnActivate();
}
void LControlPane::OnDeactivate() {
    if (mImplementation) mImplementation->OnDeactivate();
}
void LControlPane::OnEnable() {
    if (mImplementation) mImplementation->OnEnable();
}
void LControlPane::OnDisable() {
    if (mImplementation) mImplementation->OnDisable();
}

void LControlPane::SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data) {
    if (mImplementation) mImplementation->SetPartData(part, tag, size, data);
}

void LControlPane::GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t& actualSize) {
    // Returning quietly would leave actualSize unset for the caller.
    if (!mImplementation) ThrowLException(kErrControlPartData);
    mImplementation->GetPartData(part, tag, bufferSize, buffer, &actualSize);
}

void LControlPane::OnCreationComplete() {
    if (mImplementation) mImplementation->FinishCreation();
}

void LControlPane::SetTextTraitsID(int16_t id) {
    if (mImplementation) mImplementation->SetTextTraitsID(id);
}

int16_t LControlPane::GetTextTraitsID() const { return mImplementation ? mImplementation->GetTextTraitsID() : 0; }

void LControlPane::FurtherOperationA(int32_t value) {
    if (mImplementation) mImplementation->FurtherHookA(value);
}

void LControlPane::FurtherOperationB(int32_t value) {
    if (mImplementation) mImplementation->FurtherHookB(value);
}

// ---- LDisclosureTriangle --------------------------------------------------------------------

LDisclosureTriangle::LDisclosureTriangle(LStream* stream, uint32_t implementationID)
    : LControlPane(stream, implementationID) {}

// 1 minus the stored value turns 0 into 1 and 1 into 0. The bounds must span 0..1: with 0..0 the
// new 1 is clamped back to 0 and nothing changes.
void LDisclosureTriangle::OnPartClicked(int16_t) { SetNumericValue(1 - GetStoredValue()); }
