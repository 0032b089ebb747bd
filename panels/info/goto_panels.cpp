/*
 * Turns the text of two angle fields into a J2000 direction and a direction back into text.
 * Reading runs from the typed angles through AdjustLongitude to a vector in the panel's frame,
 * then to J2000; showing runs the steps backwards through AnglesInFrame. Both need a valid frame
 * and the localizer of the current scene's situation, and change nothing without them. After a
 * read mLastRead tells empty fields from unreadable ones, which the bool answer of GetDirection
 * does not.
 */
#include "panels/info/goto_panels.h"

#include "foundation/geometry/angle_functions.h"
#include "foundation/io/stream.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/localizer.h"
#include "framework/controls/control.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "location/field_values.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

// Items of kCommonNamesListID. The first two serve a field without a label, the fourth takes the
// label as its value, and the third is the second text of either alert.
enum : int16_t {
    kLongitudeUnreadableItem = 1,
    kLatitudeUnreadableItem = 2,
    kUnreadableExplanationItem = 3,
    kNamedUnreadableItem = 4,
};
constexpr int16_t kAltitudeDecimals = 4;

// Looked up afresh on each call, so a panel follows whichever scene is current; callers must
// expect null.
TLocalizer* CurrentLocalizer() {
    TScene* scene = TScene::GetCurrentScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    return situation != nullptr ? situation->GetLocalizer() : nullptr;
}

// A missing pane reads like an empty field, and so does one holding only spaces.
LStr255 PaneText(LView& view, PaneIDT id) {
    LStr255 text;
    if (LPane* pane = view.FindPaneWithId(id)) pane->GetCaption(text);
    text.TrimLeadingSpaces().TrimTrailingSpaces();
    return text;
}

// The alert names the field by its label ("Right ascension"); "the first coordinate" told
// the user nothing of which field it was.
void TellUnreadable(LView& view, PaneIDT id, int16_t unnamedItem) {
    LPane* field = view.FindPaneWithId(id);
    const std::string label = field != nullptr ? FieldLabelOf(*field) : std::string();
    if (label.empty()) {
        ShowListNoteAlert(kCommonNamesListID, unnamedItem, kUnreadableExplanationItem);
        return;
    }
    ShowAlertDialog(0, kCommonNamesListID, ListTextWithValues(kCommonNamesListID, kNamedUnreadableItem, {label}),
                    LStr255(kCommonNamesListID, kUnreadableExplanationItem), kAlertKeepTitle, kAlertHideButton,
                    kAlertHideButton);
}

// Past a pole the point folds over it: an altitude of 95° looked straight up.
void TellPastAPole(LView& view, PaneIDT id) {
    ShowAlertDialog(0, kFieldRefusalsListID, PoleAngleRefusal(view.FindPaneWithId(id)),
                    LStr255(kFieldRefusalsListID, kRefusalKeptItem), kAlertKeepTitle, kAlertHideButton,
                    kAlertHideButton);
}

}  // namespace

// The record gives the latitude field before the longitude field; reading them the other way round
// would swap the two.
TGotoPanelBase::TGotoPanelBase(LStream* stream) : LView(stream) {
    mLatitudeField = stream->ReadLong();
    mLongitudeField = stream->ReadLong();
    mFrame = stream->ReadLong();
}

void TGotoPanelBase::OnCreationComplete() {
    LView::OnCreationComplete();
    for (PaneIDT id : {mLongitudeField, mLatitudeField})
        if (auto* field = dynamic_cast<LBroadcaster*>(FindPaneWithId(id))) field->AttachListener(this);
    // The button lies outside the panel, in the dialog.
    LWindow* window = GetOwnerWindow();
    if (auto* opposite = dynamic_cast<LBroadcaster*>(window != nullptr ? window->FindPaneWithId(kOppositePointPaneID)
                                                                        : nullptr))
        opposite->AttachListener(this);
}

bool TGotoPanelBase::GetDirection(TCartesian& direction) {
    TLocalizer* localizer = CurrentLocalizer();
    // Leaves mLastRead as it was, so GetLastRead then still reports an earlier read.
    if (localizer == nullptr || !HasValidFrame()) return false;
    const LStr255 longitudeText = PaneText(*this, mLongitudeField);
    const LStr255 latitudeText = PaneText(*this, mLatitudeField);
    TSpherical angles(0.0, 0.0, 1.0);
    // One empty field is enough for kEmpty. No alert is shown here, since RefuseOneEmptyField
    // names the missing one; both angles stay 0 and a point is still computed.
    if (longitudeText.Length() == 0 || latitudeText.Length() == 0) {
        mLastRead = GotoFieldsRead::kEmpty;
    } else {
        // Read whole: "1e309" was read loosely as 1309°, "45 75" as 46° 15' and -400 as 320°.
        const std::optional<double> longitude = ReadDirectionAngleField(longitudeText);
        const std::optional<double> latitude = ReadAnyAngleField(latitudeText);
        const bool longitudeRead = longitude.has_value(), latitudeRead = latitude.has_value();
        // An unreadable angle counts as 0 so that a point can still be formed; mLastRead, not the
        // point, says whether both angles were good.
        angles.longitude = longitude.value_or(0.0);
        angles.latitude = latitude.value_or(0.0);
        const bool pastAPole = latitudeRead && IsPastAPole(angles.latitude);
        mLastRead = longitudeRead && latitudeRead && !pastAPole ? GotoFieldsRead::kValid : GotoFieldsRead::kUnreadable;
        // One alert at most, in the order longitude, latitude, pole.
        if (!longitudeRead)
            TellUnreadable(*this, mLongitudeField, kLongitudeUnreadableItem);
        else if (!latitudeRead)
            TellUnreadable(*this, mLatitudeField, kLatitudeUnreadableItem);
        else if (pastAPole)
            TellPastAPole(*this, mLatitudeField);
    }
    AdjustLongitude(angles);
    TCartesian inFrame;
    inFrame.SetFromSpherical(angles);
    // Altitudes are typed as they are seen, as the view and the info panel show them.
    if (mFrame == kFrameLocal) localizer->RemoveRefraction(inFrame);
    // Refraction has to be removed before this step, while the vector is still in the local frame
    // and its altitude can be told.
    localizer->Convert(mFrame, kFrameJ2000, inFrame, direction);
    return mLastRead == GotoFieldsRead::kValid;
}

bool TGotoPanelBase::RefuseOneEmptyField() {
    const bool noLongitude = PaneText(*this, mLongitudeField).Length() == 0;
    const bool noLatitude = PaneText(*this, mLatitudeField).Length() == 0;
    // Equal flags mean both typed or both empty; past this line exactly one field is empty.
    if (noLongitude == noLatitude) return false;
    if (noLongitude)
        TellUnreadable(*this, mLongitudeField, kLongitudeUnreadableItem);
    else
        TellUnreadable(*this, mLatitudeField, kLatitudeUnreadableItem);
    return true;
}

bool TGotoPanelBase::AnglesInFrame(const TCartesian& direction, TSpherical& angles) {
    TLocalizer* localizer = CurrentLocalizer();
    if (localizer == nullptr || !HasValidFrame()) return false;
    TCartesian inFrame;
    localizer->Convert(kFrameJ2000, mFrame, direction, inFrame);
    if (mFrame == kFrameLocal) localizer->ApplyRefraction(inFrame);
    angles.SetFromCartesian(inFrame);
    // Brings a negative longitude into range: -90° becomes 270°.
    angles.longitude = NormalizeAngle2Pi(angles.longitude);
    return true;
}

void TGotoPanelBase::SetFieldTexts(const LString& longitude, const LString& latitude) {
    if (LPane* field = FindPaneWithId(mLongitudeField)) field->SetCaption(longitude);
    if (LPane* field = FindPaneWithId(mLatitudeField)) field->SetCaption(latitude);
}

void TGotoPanelBase::SetFromDirection(const TCartesian& direction) {
    TSpherical angles;
    if (!AnglesInFrame(direction, angles)) return;
    LStr255 longitude, latitude;
    FormatAngleBySwitch(angles.longitude, longitude, false);
    FormatAngleStyled(angles.latitude, latitude, false, kAltitudeDecimals);
    SetFieldTexts(longitude, latitude);
}

void TGotoPanelBase::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() != kOppositePointPaneID) return;
    TCartesian direction;
    GetDirection(direction);
    // Negating all three components gives the opposite point: in an equatorial panel 30° and +20°
    // become 210° and -20°. The virtual call writes the result in the panel's own format.
    SetFromDirection(TCartesian(-direction.x, -direction.y, -direction.z));
}

void TEquatorialPanel::SetFromDirection(const TCartesian& direction) {
    TSpherical angles;
    if (!AnglesInFrame(direction, angles)) return;
    LStr255 longitude, latitude;
    FormatAngleForStyle(angles.longitude, longitude, false);
    FormatDeclinationForStyle(angles.latitude, latitude, false);
    SetFieldTexts(longitude, latitude);
}

void TLocalPanel::SetFromDirection(const TCartesian& direction) {
    TSpherical angles;
    if (!AnglesInFrame(direction, angles)) return;
    LStr255 longitude, latitude;
    // Has to stay the inverse of AdjustLongitude, or a point shown and then read again would move.
    FormatAngleBySwitch(NormalizeAngle2Pi(AzimuthOfHorizonLongitude(angles.longitude)), longitude, false);
    FormatAngleStyled(angles.latitude, latitude, false, kAltitudeDecimals);
    SetFieldTexts(longitude, latitude);
}

// Azimuth 90° becomes longitude 270°. Azimuth 0° becomes a full turn, which is the same direction
// once GetDirection makes a vector of it.
void TLocalPanel::AdjustLongitude(TSpherical& angles) const { angles.longitude = kAngleTwoPi - angles.longitude; }
