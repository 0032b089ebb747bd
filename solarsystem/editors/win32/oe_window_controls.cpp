// The body controls of the orbital-elements window: how each is filled from the body and
// what a change does to the body's static record.
#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/angle_functions.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "location/location.h"
#include "panels/neo_slider.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/body_controls.h"
#include "solarsystem/editors/elements_editor.h"
#include "solarsystem/editors/win32/linked_sliders.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "foundation/geometry/unit_factors.h"

namespace {

// Moves values between the body's static record and the controls that show them. The Fill and
// Update methods write the record out in the units of the sliders, while HandleBodyControl takes a
// control's message, reads its value and writes it back in the units of the record, mostly through
// ApplySliderValue. The record holds angles in radians and magnitudes in hundredths; the sliders
// show degrees and whole magnitudes. A change that affects other controls, such as a new type or
// spin rate, also refills those, and most changes end in a refresh of the preview.
constexpr double kRateToRevolutionsPerDay = 4.357424862201104e-06;
constexpr uint32_t kNameID = FourCC("Name"), kReadOnlyNameID = FourCC("ROna"), kKindID = FourCC("Kind");
constexpr uint32_t kDiameterID = FourCC("Diam"), kMagnitudeID = FourCC("Magn"), kOrbitColourID = FourCC("OCol");
constexpr uint32_t kBodyColourID = FourCC("SCol"), kSpinOffsetID = FourCC("SOff"), kSpinRateID = FourCC("SRat");
constexpr uint32_t kPoleRAID = FourCC("PRig"), kPoleDecID = FourCC("PDec"), kSyncID = FourCC("RSyc");

// Brings an angle in radians into one turn from 0. fmod keeps the sign, so a negative remainder
// gets a turn added: -1 becomes about 5.283, and 7 becomes about 0.717.
double Normalized(double angle) {
    angle = std::fmod(angle, kAngleTwoPi);
    return angle < 0.0 ? angle + kAngleTwoPi : angle;
}

}  // namespace

// Needs a body, which SetBody has made sure of. The name goes both to a plain caption and to an
// edit field, and only the one that fits the read-only state is shown.
void TOEWindow::FillNameAndKind() {
    TStaticPlanet* body = GetBody();
    LStr255 name;
    body->GetDisplayName(name);
    if (LPane* shown = FindPaneWithId(PaneIDT(kReadOnlyNameID))) {
        shown->SetCaption(name);
        if (IsReadOnly()) shown->ShowPane();
    }
    if (auto* field = Find<LEditText>(kNameID)) {
        field->SetCaption(name);
        field->AttachListener(this);
        if (IsReadOnly()) {
            field->HidePane();
        } else {
            field->ShowPane();
            // With the whole name selected, the first key typed replaces it.
            field->SelectAllText();
        }
    }
    UpdateTitle();
    if (auto* kind = Find<LControl>(kKindID)) {
        kind->SetNumericValue(int16_t(body->mBodyType));
        kind->AttachListener(this);
    }
    EnableUnlessReadOnly(kKindID);
    UpdateDiameter();
    if (auto* swatch = Find<LColourSwatchBase>(kOrbitColourID)) {
        // A body without an orbit colour leaves the swatch showing the one it had.
        if (const TRGBColor* colour = body->GetOrbitColour()) swatch->SetSwatchColour(*colour);
        swatch->AttachListener(this);
    }
    EnableUnlessReadOnly(kOrbitColourID);
    UpdateMagnitude();
    Listen(kMagnitudeID);
    EnableUnlessReadOnly(kMagnitudeID);
}

void TOEWindow::FillRotationAndLooks() {
    TStaticPlanet* body = GetBody();
    const double T = GetTime();
    FillLinkedSlider(*this, kSpinOffsetID, 0.0, 360.0, body->mRotationAngleAtEpoch * kDegreesPerRadian);
    // The range is worked out from the current rate in revolutions per day, the unit the slider
    // shows.
    const TSliderRange rate = RotationRateRange(body->GetRotationRate(T) * kRateToRevolutionsPerDay);
    FillLinkedSlider(*this, kSpinRateID, rate.minimum, rate.maximum, rate.value);
    // A pole stored at -30 degrees is shown as 330, inside the slider's range.
    FillLinkedSlider(*this, kPoleRAID, 0.0, 360.0, Normalized(body->mPoleRightAscension) * kDegreesPerRadian);
    FillLinkedSlider(*this, kPoleDecID, -90.0, 90.0, body->mPoleDeclination * kDegreesPerRadian);
    // The body clamps its pole, size and brightness: a typed value past them is pulled in with a word.
    SetFieldClamp(*this, kPoleDecID, -90.0, 90.0);
    SetFieldClamp(*this, kDiameterID, kSmallestEditedRadius * kKilometresPerRadiusAU,
                  kLargestEditedRadius * kKilometresPerRadiusAU);
    SetFieldClamp(*this, kMagnitudeID, kBrightestEditedMagnitude, kFaintestEditedMagnitude);
    UpdateDiameter();
    for (uint32_t id : {kSpinOffsetID, kSpinRateID, kPoleRAID, kPoleDecID, kDiameterID, kSyncID, kBodyColourID}) {
        Listen(id);
        EnableUnlessReadOnly(id);
    }
    if (auto* swatch = Find<LColourSwatchBase>(kBodyColourID)) swatch->SetSwatchColour(body->mBodyColour);
}

// Fills the size slider from the body, and for an editable body also holds the radius to the
// limits.
void TOEWindow::UpdateDiameter() {
    TStaticPlanet* body = GetBody();
    if (body == nullptr) return;
    // Read before ApplySizeLimit, which may change the body's radius, so that the old one can be
    // put back below.
    const double radius = body->GetRadius();
    const TSliderRange range = ApplySizeLimit(*body, GetTime());
    // A built-in body is shown, never cut to the limits of edited bodies (the Sun is larger).
    if (IsReadOnly()) body->SetRadius(radius);
    FillLinkedSlider(*this, kDiameterID, range.minimum, range.maximum, range.value);
}

void TOEWindow::UpdateMagnitude() {
    // The body stores hundredths of a magnitude: 1234 is shown as 12.34. Without a body the slider
    // shows 3.
    const double value = GetBody() != nullptr ? GetBody()->GetAbsoluteMagnitude() * 0.01 : 3.0;
    FillLinkedSlider(*this, kMagnitudeID, kBrightestEditedMagnitude, kFaintestEditedMagnitude, value);
}

void TOEWindow::UpdateTitle() {
    if (GetBody() == nullptr) return;
    LStr255 name, title;
    GetBody()->GetDisplayName(name);
    ComposeBodyTitle(name, GetBody()->mBodyType, title);
    SetCaption(title);
}

// Answers false when there is no body or the message brings nothing to apply. Cases that break
// share the refresh at the end; those that return at once either need none or have asked for their
// own.
bool TOEWindow::HandleBodyControl(const TMessage& message) {
    TStaticPlanet* body = GetBody();
    if (body == nullptr) return false;
    const auto id = uint32_t(message.GetNumber());
    double value = 0.0;
    // Called for every control, but only the default case uses the result: an ID without a slider
    // gives false here and is handled by its own case.
    const bool isSlider = ReadLinkedValue(*this, id, message, value);
    switch (id) {
        case kNameID: {
            LStr255 name;
            if (auto* field = Find<LEditText>(kNameID)) field->GetCaption(name);
            body->SetName(name);
            body->SetDisplayName(&name);
            // A renamed body no longer counts as one from a text file, so the element editor that
            // CreateElementsEditor disabled for that reason opens up.
            body->mFromTextFile = false;
            if (GetEditor() != nullptr && !IsReadOnly()) GetEditor()->EnablePane();
            UpdateTitle();
            return true;
        }
        case kKindID:
            if (auto* kind = Find<LControl>(kKindID)) ApplyKind(kind->GetNumericValue());
            return true;
        case kSyncID:
            ApplySynchronousRotation();
            return true;
        case kOrbitColourID:
            if (auto* swatch = Find<LColourSwatchBase>(kOrbitColourID)) {
                TRGBColor colour;
                swatch->GetSwatchColour(colour);
                body->SetOwnedOrbitColour(colour);
            }
            break;
        case kBodyColourID:
            if (auto* swatch = Find<LColourSwatchBase>(kBodyColourID)) swatch->GetSwatchColour(body->mBodyColour);
            break;
        default:
            // A field still being typed in gives no value, so the body stays as it was until the
            // text reads as a number.
            if (!isSlider || !ApplySliderValue(id, value)) return false;
            break;
    }
    RequestRefresh(false);
    return true;
}

// Turns a value in the slider's units into the body's and stores it; false for an ID that is none
// of these sliders.
bool TOEWindow::ApplySliderValue(uint32_t id, double value) {
    TStaticPlanet* body = GetBody();
    switch (id) {
        case kMagnitudeID:
            body->SetAbsoluteMagnitude(MagnitudeFromSlider(value));
            return true;
        case kDiameterID:
            body->SetRadius(RadiusOfDiameter(value));
            // The observer's height is checked again against the new radius.
            if (TLocation* location = GetSituation()->GetLocation()) location->SetRange(location->GetRange());
            return true;
        case kPoleDecID:
            // The clamp holds the declination to a quarter turn either way: 95 degrees is stored
            // as 90. The right ascension is passed back unchanged, as both are set in one call.
            body->SetPoleDirection(std::clamp(value * kRadiansPerDegree, -kAngleTwoPi / 4.0, kAngleTwoPi / 4.0), body->mPoleRightAscension);
            return true;
        case kPoleRAID:
            body->SetPoleDirection(body->mPoleDeclination, Normalized(value * kRadiansPerDegree));
            return true;
        case kSpinOffsetID:
            body->SetRotationOffset(Normalized(value * kRadiansPerDegree));
            return true;
        case kSpinRateID:
            ApplySpinRate(value);
            return true;
        default:
            return false;
    }
}

// Stores the new type and brings the size, brightness, element editor and title in line with it.
void TOEWindow::ApplyKind(int32_t kind) {
    TStaticPlanet* body = GetBody();
    body->mBodyType = kind;
    if (kind == kBodyTypeEarthSatellite) {
        body->SetRadius(2.005376137216737e-10);
        UpdateDiameter();
        // In hundredths, so 400 is four magnitudes fainter: 300 becomes 700, and the slider goes
        // from 3 to 7.
        body->SetAbsoluteMagnitude(int16_t(body->GetAbsoluteMagnitude() + 400));
        UpdateMagnitude();
    }
    // Passing true also gives the elements the default reference plane of the new type.
    ChooseEditorForKind(true);
    UpdateTitle();
}

// Changes the spin without making the globe jump in the preview, which means the offset slider has
// to move as well.
void TOEWindow::ApplySpinRate(double revolutionsPerDay) {
    TStaticPlanet* body = GetBody();
    const double T = GetTime();
    const double newRate = revolutionsPerDay * kRevolutionsPerDayToRate;
    // The body keeps the angle it has now: the angle at the epoch moves instead.
    const double offset = RotationOffsetKeepingAngle(body->GetRotationRate(T), newRate, T, body->mRotationAngleAtEpoch);
    body->SetRotationOffset(offset);
    SetLinkedValue(*this, kSpinOffsetID, offset * kDegreesPerRadian);
    // Set last: the offset above is computed from the old rate, which this replaces.
    body->SetRotationRate(newRate);
}

// Lets the body take its rotation from its orbit at the window's time, then reads the results back
// into the three sliders, because the change was made on the body and not through them.
void TOEWindow::ApplySynchronousRotation() {
    TStaticPlanet* body = GetBody();
    body->SetPoleFromOrbit(GetTime());
    SetLinkedValue(*this, kSpinRateID, body->GetRotationRateField() * kRateToRevolutionsPerDay);
    SetLinkedValue(*this, kPoleRAID, body->mPoleRightAscension * kDegreesPerRadian);
    SetLinkedValue(*this, kPoleDecID, body->mPoleDeclination * kDegreesPerRadian);
    RequestRefresh(true);
}
