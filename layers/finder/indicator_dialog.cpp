// The edit dialog's protocol of the indicators: filling the controls and applying each
// control's message to the dialog's working copy.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "layers/finder/indicator.h"
#include "layers/finder/indicator_dialog_port.h"
#include "layers/finder/telrad_handler.h"
#include "location/field_values.h"

namespace {

// These ids must match the codes in kIndicatorAngleFields: IndicatorAngleRuleOf answers kNone for
// an id it does not know, and that field would go unchecked.
constexpr uint32_t kDelete = 'Dele', kName = 'Name', kColour = 'Colo', kPlacement = 'Posi';
constexpr uint32_t kOffsetH = 'DelH', kOffsetV = 'DelV';
constexpr uint32_t kAltitude = 'Alti', kAzimuth = 'Azim', kRightAscension = 'Righ', kDeclination = 'Decl';
constexpr uint32_t kWidth = 'Widt', kHeight = 'Heig', kRoll = 'Roll', kAligned = 'Alig', kCalculator = 'Calc';

// The angle in the control's text; false when it holds none.
bool ReadAngle(const TIndicatorDialogPort& dialog, uint32_t paneId, double& angle) {
    // The caller's angle is written only when the text parses to a finite number. A NaN or
    // infinity let through would spread into the position vector.
    LStr255 text;
    dialog.GetText(paneId, text);
    bool ok = false;
    const double parsed = ParseAngleText(text, ok);
    if (!ok || !std::isfinite(parsed)) return false;
    angle = parsed;
    return true;
}

void ShowDegrees(TIndicatorDialogPort& dialog, uint32_t paneId, double angle) {
    LStr255 text;
    FormatDegrees(angle, text, 3, true);
    dialog.SetText(paneId, text);
}

// Switches the dialog's listening off for the scope.
class QuietDialog {
public:
    // SetListening answers the former state, and only a scope that found listening on turns it on
    // again. Of two nested scopes the outer gets true and the inner false, so the end of the inner
    // one leaves the dialog quiet.
    explicit QuietDialog(TIndicatorDialogPort& dialog) : mDialog(dialog), mWasOn(dialog.SetListening(false)) {}
    ~QuietDialog() {
        if (mWasOn) mDialog.SetListening(true);
    }

private:
    TIndicatorDialogPort& mDialog;
    bool mWasOn;
};

}  // namespace

// Splits the fixed vector into angles and fills only the pair of fields that belongs to its frame.
// It also sets the placement control, so callers hold a QuietDialog to keep that from coming back
// as a kPlacement message.
void TIndicator::FillPositionFields(TIndicatorDialogPort& dialog, TSituation*) const {
    TSpherical at;
    at.SetFromCartesian(mPosition);
    LStr255 text;
    if (mFrame == kHorizonFrame) {
        dialog.SetValue(kPlacement, 3);
        FormatAngleStyled(at.latitude, text, true, 4);
        dialog.SetText(kAltitude, text);
        FormatAngleStyled(at.longitude, text, true, 4);
        dialog.SetText(kAzimuth, text);
    } else {
        dialog.SetValue(kPlacement, 2);
        FormatAngleForStyle(at.longitude, text, true);
        dialog.SetText(kRightAscension, text);
        FormatDeclinationForStyle(at.latitude, text, true);
        dialog.SetText(kDeclination, text);
    }
}

void TIndicator::FillDialog(TIndicatorDialogPort& dialog, TSituation* situation) {
    QuietDialog quiet(dialog);
    if (dialog.EditsListedIndicator()) {
        dialog.ShowControl(kDelete);
        dialog.Listen(kDelete);
    }
    dialog.SetText(kName, mName);
    dialog.SelectAndTarget(kName);
    dialog.SetColour(kColour, mColour);
    dialog.Listen(kColour);
    // Starts as centred; FillPositionFields replaces this with 2 or 3 when the indicator is fixed.
    dialog.SetValue(kPlacement, 1);
    dialog.SetText(kOffsetH, LStr255(int32_t(mHorizontalOffset)));
    dialog.SetText(kOffsetV, LStr255(int32_t(mVerticalOffset)));
    if (!mCentred) FillPositionFields(dialog, situation);
    // All six are listened to whatever the placement is now, so a later change of placement needs
    // no new registration. The port skips those a layout lacks.
    for (uint32_t id : {kOffsetH, kOffsetV, kAltitude, kAzimuth, kRightAscension, kDeclination}) dialog.Listen(id);
}

void TIndicator::ApplyDialogMessage(uint32_t paneId, int32_t value, TSituation* situation,
                                    TIndicatorDialogPort& dialog) {
    LStr255 text;
    double angle = 0.0;
    TSpherical at;
    // Editing one angle must keep the other, so the stored vector is split first: from latitude
    // 30° and longitude 100°, a new altitude of 45° gives 45° and 100°. The length is carried
    // over, so only the direction changes.
    at.SetFromCartesian(mPosition);
    const double length = mPosition.Length();
    switch (paneId) {
    case kName:
        dialog.GetText(kName, text);
        mName.Assign(text);
        break;
    case kOffsetH:
    case kOffsetV:
        // An entry of 40000 is kept as 32767; a plain cast to 16 bits would make it -25536, an
        // offset to the opposite side.
        dialog.GetText(paneId, text);
        (paneId == kOffsetH ? mHorizontalOffset : mVerticalOffset) = ClampOffset(double(text.ToLong()));
        break;
    case kAltitude:
    case kDeclination:
    case kAzimuth:
    case kRightAscension:
        if (!ReadAngle(dialog, paneId, angle)) break;
        if (paneId == kAltitude || paneId == kDeclination) {
            // Past a pole the place folds over it: the field is refused when kept.
            if (IsPastAPole(angle)) break;
            at.latitude = angle;
        } else
            at.longitude = angle;
        at.radius = length;
        mPosition.SetFromSpherical(at);
        break;
    case kColour:
        // An accepted colour becomes the handler's default at once, while the other edits stay in
        // the working copy.
        if (dialog.GetColour(kColour, mColour)) SetFinderDefaultColour(mColour);
        break;
    case kPlacement:
        if (value < 1 || value > 3) break;
        ChoosePlacement(value, situation);
        // ChoosePlacement may have fixed or converted the vector, so the fields are filled afresh
        // from the result. Without the quiet scope, setting kPlacement could lead back into this
        // case.
        if (!mCentred) {
            QuietDialog quiet(dialog);
            FillPositionFields(dialog, situation);
        }
        break;
    default:
        break;
    }
}

void TCircleIndicator::FillDialog(TIndicatorDialogPort& dialog, TSituation* situation) {
    TIndicator::FillDialog(dialog, situation);
    QuietDialog quiet(dialog);
    ShowDegrees(dialog, kWidth, mDiameter);
}

void TCircleIndicator::ApplyDialogMessage(uint32_t paneId, int32_t value, TSituation* situation,
                                          TIndicatorDialogPort& dialog) {
    double angle = 0.0;
    if (paneId == kWidth) {
        if (ReadAngle(dialog, kWidth, angle)) SetSize(angle);
    } else if (paneId == kCalculator) {
        dialog.OpenCalculator(*this);
    } else {
        TIndicator::ApplyDialogMessage(paneId, value, situation, dialog);
    }
}

void TRectangleIndicator::FillDialog(TIndicatorDialogPort& dialog, TSituation* situation) {
    TIndicator::FillDialog(dialog, situation);
    // The base's quiet scope ended with its call, so the fields added here need their own;
    // otherwise the rounded degree texts could be read back over the exact sides.
    QuietDialog quiet(dialog);
    ShowDegrees(dialog, kWidth, mWidth);
    ShowDegrees(dialog, kHeight, mHeight);
    dialog.SetValue(kAligned, mAligned ? 1 : 0);
    LStr255 text;
    FormatHoursDecimalMinutes(mRoll, text, false);
    dialog.SetText(kRoll, text);
    dialog.SetEnabled(kRoll, mAligned);
}

void TRectangleIndicator::ApplyDialogMessage(uint32_t paneId, int32_t value, TSituation* situation,
                                             TIndicatorDialogPort& dialog) {
    double angle = 0.0;
    switch (paneId) {
    case kWidth:
    case kHeight:
        // A zero or negative side is ignored and the former one stays; the kAboveZero rule then
        // refuses the text when the fields are checked.
        if (ReadAngle(dialog, paneId, angle) && angle > 0.0) (paneId == kWidth ? mWidth : mHeight) = angle;
        break;
    case kRoll:
        if (ReadAngle(dialog, kRoll, angle)) mRoll = angle;
        break;
    case kAligned:
        // Turning alignment off keeps mRoll, so turning it on again brings back the same angle.
        mAligned = value == 1;
        dialog.SetEnabled(kRoll, mAligned);
        break;
    default:
        TIndicator::ApplyDialogMessage(paneId, value, situation, dialog);
        break;
    }
}

// The rule follows the indicator's present state, so ask once the placement and alignment messages
// have been applied. One fixed in the horizon frame has rules for altitude and azimuth but none
// for right ascension and declination; a centred one has none for either pair.
TIndicatorAngleRule IndicatorAngleRuleOf(const TIndicator& indicator, uint32_t paneId) {
    using Rule = TIndicatorAngleRule;
    const bool horizon = indicator.GetFrame() == kHorizonFrame;
    const auto* rectangle = dynamic_cast<const TRectangleIndicator*>(&indicator);
    switch (paneId) {
    case kAltitude: return !indicator.IsCentred() && horizon ? Rule::kFromEquator : Rule::kNone;
    case kAzimuth: return !indicator.IsCentred() && horizon ? Rule::kAngle : Rule::kNone;
    case kDeclination: return !indicator.IsCentred() && !horizon ? Rule::kFromEquator : Rule::kNone;
    case kRightAscension: return !indicator.IsCentred() && !horizon ? Rule::kAngle : Rule::kNone;
    case kWidth:
        if (rectangle != nullptr) return Rule::kAboveZero;
        return dynamic_cast<const TCircleIndicator*>(&indicator) != nullptr ? Rule::kAngle : Rule::kNone;
    case kHeight: return rectangle != nullptr ? Rule::kAboveZero : Rule::kNone;
    case kRoll: return rectangle != nullptr && rectangle->IsAligned() ? Rule::kAngle : Rule::kNone;
    default: return Rule::kNone;
    }
}

bool IndicatorAngleTextReads(TIndicatorAngleRule rule, const LString& text) {
    // A field without a rule passes before its text is looked at, so leftovers in a field that is
    // not shown cannot block the dialog.
    if (rule == TIndicatorAngleRule::kNone) return true;
    const std::optional<double> angle =
        rule == TIndicatorAngleRule::kFromEquator ? ReadLatitudeAngleField(text) : ReadDirectionAngleField(text);
    return angle && (rule != TIndicatorAngleRule::kAboveZero || *angle > 0.0);
}

uint32_t FirstUnreadableIndicatorField(const TIndicator& indicator, const TIndicatorDialogPort& dialog) {
    for (const uint32_t pane : kIndicatorAngleFields) {
        // Layouts differ by kind, so an id without a control is passed over. The order of
        // kIndicatorAngleFields decides which of several bad fields is reported.
        if (!dialog.HasControl(pane)) continue;
        LStr255 text;
        dialog.GetText(pane, text);
        if (!IndicatorAngleTextReads(IndicatorAngleRuleOf(indicator, pane), text)) return pane;
    }
    return 0;
}
