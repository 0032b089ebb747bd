// The comet and asteroid forms: sliders with number fields whose every move changes the
// body's elements at once.
#include "solarsystem/editors/win32/element_editor_forms.h"

#include <cmath>
#include <initializer_list>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/geometry/unit_factors.h"
#include "panels/widgets/validated_fields.h"
#include "solarsystem/editors/win32/linked_sliders.h"
#include "solarsystem/editors/win32/oe_window.h"

namespace {

// The sliders SetUp listens to. The epoch is not among them because it is a plain number field
// with no slider, read and written by its own calls.
constexpr uint32_t kCometSliders[] = {FourCC("Ecce"), FourCC("Incl"), FourCC("Asce"),
                                      FourCC("Pdis"), FourCC("Ptim"), FourCC("Parg")};
constexpr uint32_t kAsteroidSliders[] = {FourCC("Incl"), FourCC("Asce"), FourCC("Parg"),
                                         FourCC("Mdis"), FourCC("Ecce"), FourCC("Maly")};
constexpr uint32_t kEpochID = FourCC("EDat");

// Taken at the elements' own epoch, not at the window's time, and in radians; callers convert to
// degrees.
double MeanAnomalyAtEpoch(const TKeplerianElements& e) { return e.GetMeanAnomalyAt(e.GetEpoch()); }

void ListenToEpoch(LView& view, LListener* listener) {
    if (auto* field = dynamic_cast<TFloatField*>(view.FindPaneWithId(PaneIDT(kEpochID)))) field->AttachListener(listener);
}

}  // namespace

// Gathers the state afresh for each use, so the time and the limits are the window's current ones.
// Without a window the time is 0 and the distances keep the struct's defaults, 1 and 2.
TElementEdit TFormEditor::MakeEdit() const {
    TElementEdit edit;
    edit.elements = mElements;
    edit.body = mBody;
    edit.T = mWindow != nullptr ? mWindow->GetTime() : 0.0;
    edit.centralMass = GetCentralMass();
    if (mWindow != nullptr) {
        edit.minDistance = mWindow->GetMinDistance();
        edit.maxDistance = mWindow->GetMaxDistance();
    }
    return edit;
}

void TFormEditor::SetRange(uint32_t id, const TValueRange& range) {
    SetFieldRange(*this, id, range.minimum, range.maximum);
}

void TFormEditor::SetAngleRanges(std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) SetRange(id, kAngleRange);
}

// Carries out the effects that concern the body and the window; the rewrite flags are left to each
// form, which knows its own fields. The size check does not depend on a refresh flag.
void TFormEditor::Follow(uint32_t effects) {
    if (mBody == nullptr) return;
    if ((effects & kEditRecheckSize) != 0 && mWindow != nullptr) mWindow->UpdateDiameter();
    if ((effects & (kEditRefreshNow | kEditRefreshLater)) == 0) return;
    mBody->NotifyChanged();
    // The argument means "later", so when both refresh flags are set the immediate one wins.
    if (mWindow != nullptr) mWindow->RequestRefresh((effects & kEditRefreshNow) == 0);
}

// ---- the comet form ----

void TCometEditor::SetUp(TOEWindow* window, TStaticPlanet* body) {
    TElementsEditor::SetUp(window, body);
    if (mElements == nullptr) return;
    // Listening is off while the controls are filled, so that no message from filling them is
    // taken for a user's edit. The earlier state is put back at the end, not simply switched on.
    const bool was = IsListening();
    StopListening();
    const double T = window != nullptr ? window->GetTime() : 0.0;
    const double q = mElements->GetPerihelionDistanceAt(T);
    FillLinkedSlider(*this, FourCC("Ecce"), 0.0, 1.2, mElements->GetEccentricityAt(T));
    FillLinkedSlider(*this, FourCC("Incl"), 0.0, 360.0, mElements->GetInclinationAt(T) * kDegreesPerRadian);
    FillLinkedSlider(*this, FourCC("Asce"), 0.0, 360.0, mElements->GetNodeAt(T) * kDegreesPerRadian);
    // The slider's span scales with the orbit: a perihelion of 2 AU gives 0.09 to 6 AU.
    FillLinkedSlider(*this, FourCC("Pdis"), 0.045 * q, 3.0 * q, q);
    UpdatePerihelionTimeSlider();
    FillLinkedSlider(*this, FourCC("Parg"), 0.0, 360.0, mElements->GetArgumentOfPerihelionAt(T) * kDegreesPerRadian);
    WriteFloatField(*this, kEpochID, mElements->GetEpochJD());
    // Relies on the base SetUp above having stored the window and body that MakeEdit reads.
    const TElementEdit edit = MakeEdit();
    SetAngleRanges({FourCC("Incl"), FourCC("Asce"), FourCC("Parg")});
    SetRange(FourCC("Ecce"), TValueRange{0.0, 1.2});
    // Typed numbers are held to the window's distances, which are independent of the slider's span
    // set above.
    SetRange(FourCC("Pdis"), TValueRange{edit.minDistance, edit.maxDistance});
    SetRange(FourCC("Ptim"), EpochRange());
    SetRange(kEpochID, EpochRange());
    for (uint32_t id : kCometSliders) ListenToLinked(*this, id, this);
    ListenToEpoch(*this, this);
    SetListening(was);
}

void TCometEditor::UpdatePerihelionTimeSlider() {
    if (mElements == nullptr) return;
    // The span depends on the orbital period as well as the perihelion time, so both ends are set
    // again along with the value.
    const TSliderSpan span = PerihelionTimeSpan(*mElements, mWindow != nullptr ? mWindow->GetTime() : 0.0);
    FillLinkedSlider(*this, FourCC("Ptim"), span.minimum, span.maximum, span.value);
}

// Reads the changed field, applies it to the elements, rewrites the fields that depend on it, and
// asks for the redraw last. A message that yields no usable number ends before the elements are
// touched.
void TCometEditor::ReceiveMessage(TMessage* message) {
    if (mElements == nullptr) return;
    const auto field = uint32_t(message->GetNumber());
    // Stays NaN for every field but the epoch, and for the epoch too when the perihelion time
    // cannot be read; ApplyCometEdit takes that as "no slider value".
    double value = 0.0, extra = NAN;
    if (field == kEpochID) {
        if (!ReadFloatField(*this, kEpochID, value)) return;
        // The perihelion time shown stays with the new epoch.
        if (!ReadLinkedValue(*this, FourCC("Ptim"), TMessage(0), extra)) extra = NAN;
    } else if (!ReadLinkedValue(*this, field, *message, value)) {
        return;
    }
    const TElementEdit edit = MakeEdit();
    const uint32_t effects = ApplyCometEdit(edit, field, value, extra);

    // The value is read back from the elements, so the form shows what they hold after the edit.
    if ((effects & kEditRewritePerihelion) != 0)
        SetLinkedValue(*this, FourCC("Pdis"), mElements->GetPerihelionDistanceAt(edit.T));
    // Filled anew rather than just moved, because the range may have changed too.
    if ((effects & kEditRewritePerihelionTime) != 0) UpdatePerihelionTimeSlider();
    if ((effects & kEditRewriteArgument) != 0)
        SetLinkedValue(*this, FourCC("Parg"), mElements->GetArgumentOfPerihelionAt(edit.T) * kDegreesPerRadian);
    Follow(effects);
}

// ---- the asteroid form ----

void TAsteroidEditor::SetUp(TOEWindow* window, TStaticPlanet* body) {
    TElementsEditor::SetUp(window, body);
    if (mElements == nullptr) return;
    const bool was = IsListening();
    // As in the comet form, filling the controls must not come back as edits.
    StopListening();
    const double T = window != nullptr ? window->GetTime() : 0.0;
    const double a = mElements->GetSemiMajorAxis();
    FillLinkedSlider(*this, FourCC("Incl"), 0.0, 360.0, mElements->GetInclinationAt(T) * kDegreesPerRadian);
    FillLinkedSlider(*this, FourCC("Asce"), 0.0, 360.0, mElements->GetNodeAt(T) * kDegreesPerRadian);
    FillLinkedSlider(*this, FourCC("Parg"), 0.0, 360.0, mElements->GetArgumentOfPerihelionAt(T) * kDegreesPerRadian);
    // The span follows the semi-major axis: 2 AU gives a slider from 0.09 to 6 AU.
    FillLinkedSlider(*this, FourCC("Mdis"), 0.045 * a, 3.0 * a, a);
    FillLinkedSlider(*this, FourCC("Ecce"), 0.0, 1.2, mElements->GetEccentricityAt(T));
    FillLinkedSlider(*this, FourCC("Maly"), 0.0, 360.0, MeanAnomalyAtEpoch(*mElements) * kDegreesPerRadian);
    WriteFloatField(*this, kEpochID, mElements->GetEpochJD());
    SetAngleRanges({FourCC("Incl"), FourCC("Asce"), FourCC("Parg"), FourCC("Maly")});
    SetRange(kEpochID, EpochRange());
    // These two ranges depend on the current orbit, so they are worked out here instead of being
    // fixed like the angles.
    UpdateOrbitRanges();
    for (uint32_t id : kAsteroidSliders) ListenToLinked(*this, id, this);
    ListenToEpoch(*this, this);
    SetListening(was);
}

void TAsteroidEditor::UpdateOrbitRanges() {
    const TElementEdit edit = MakeEdit();
    // The perihelion is a(1 - e): with a = 2 AU and a smallest distance of 0.5 AU, the
    // eccentricity may reach 0.75.
    SetRange(FourCC("Ecce"), EccentricityRange(edit));
    // An open orbit has no mean distance range, so the field then keeps the one it had.
    if (TValueRange distance; MeanDistanceRange(edit, distance)) SetRange(FourCC("Mdis"), distance);
}

void TAsteroidEditor::ReceiveMessage(TMessage* message) {
    if (mElements == nullptr) return;
    const auto field = uint32_t(message->GetNumber());
    double value = 0.0;
    // The epoch has no slider and is read as a plain field; every other id goes through its slider
    // and linked field.
    const bool read = field == kEpochID ? ReadFloatField(*this, kEpochID, value) : ReadLinkedValue(*this, field, *message, value);
    if (!read) return;
    const uint32_t effects = ApplyAsteroidEdit(MakeEdit(), field, value);
    // The mean anomaly shown belongs to the epoch, so it is read back from the elements when an
    // edit has changed it.
    if ((effects & kEditRewriteMeanAnomaly) != 0)
        SetLinkedValue(*this, FourCC("Maly"), MeanAnomalyAtEpoch(*mElements) * kDegreesPerRadian);
    // The distance and the eccentricity bound each other.
    UpdateOrbitRanges();
    // Comes last, so the form's values and ranges already match the elements when the window is
    // asked to redraw.
    Follow(effects);
}
