/*
 * Runs the fields for the two kinds of location edited here, a place on a planet and a fixed point
 * in space. An edit arrives in ReceiveMessage, which reads the text and moves the location if the
 * text is usable. When a field is left, RefusalOf decides between SettleField, which records the
 * accepted value, and RestoreField, which goes back to the recorded one; RefuseUnreadableField
 * makes the same check over all the number fields. The handlers switch listening off before they
 * write, so their own changes do not return to them as new edits.
 */
#include "location/dialog/win32/field_groups.h"

#include "location/dialog/win32/listening_off.h"
#include "location/dialog/win32/map_views.h"
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "foundation/foundation_messages.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/vectors.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "location/dialog/win32/location_list.h"
#include "framework/windows/window.h"
#include "framework/windows/not_opened_alert.h"
#include "location/field_values.h"
#include "location/planet_location.h"
#include "location/places_file.h"
#include "location/stationary_location.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "plugins/links/web_links.h"

namespace {

// The codes serve both as pane ids and as message numbers: ReceiveMessage compares a message's
// number with the same constants that FindPaneWithId is given.
constexpr uint32_t kLatitudeID = 'Lat1', kLongitudeID = 'Lon1', kElevationID = 'Elev', kZoneID = 'Time',
                   kZoneGroupID = 'TiZo', kDaylightID = 'DST ', kNameID = 'Both', kNiceID = 'Nice', kHoverID = 'Hove',
                   kOtherDirectionID = 'r_Ot', kCentredID = 'Cent';
constexpr uint32_t kAddPlaceID = 'AddL', kConfirmPlaceID = 'AdIt', kCityID = 'City', kProvinceID = 'Prov',
                   kCountryID = 'Coun';
constexpr int16_t kAddPlaceLayout = 2026;
constexpr uint32_t kWebPageID = 'Inte';
constexpr int16_t kPlacesPageItem = 17;
// Item numbers in the refusal string list. RefusalOf returns them as its result, so no refusal may
// have the number 0, which stands for an acceptable field.
constexpr int16_t kLatitudeRefusedItem = 1, kLongitudeRefusedItem = 2, kElevationRefusedItem = 6,
                  kFieldWentBackItem = 10, kZoneRefusedItem = 13, kSpaceDistanceRefusedItem = 14,
                  kSpaceAngleRefusedItem = 15, kPlaceNameMissingItem = 31, kNoPlaceAddedItem = 32,
                  kSpaceLatitudeRefusedItem = kNamedPoleAngleItem;
constexpr uint32_t kXID = 'xxxx', kYID = 'yyyy', kZID = 'zzzz', kRadiusID = 'Radi', kThetaID = 'Thet', kPhiID = 'Phi ';

// The anchor buttons and their directions in the body's orbit frame, by axis code 1 to 6.
struct AnchorButton {
    uint32_t id;
    TCartesian direction;
};
// The order matters, because FillAnchorButtons uses the face number less one as the index: face 3
// picks entry 2, 'r_Le', with the direction (0, 1, 0).
constexpr AnchorButton kAnchorButtons[] = {
    {'r_Bi', {1, 0, 0}}, {'r_Bo', {-1, 0, 0}}, {'r_Le', {0, 1, 0}},
    {'r_Fo', {0, -1, 0}}, {'r_Ab', {0, 0, 1}}, {'r_Be', {0, 0, -1}},
};

constexpr uint32_t kPlanetControls[] = {'AddL', kLongitudeID, kLatitudeID, kElevationID, kZoneID, kDaylightID, kWebPageID,
                                        'r_Ab', 'r_Be', 'r_Le', 'r_Fo', 'r_Bo', 'r_Bi', kNameID};
// Checked in this order on OK.
constexpr uint32_t kPlanetNumberFields[] = {kLatitudeID, kLongitudeID, kElevationID, kZoneID};
// Serves three purposes: the controls listened to, the fields checked when left, and the ids
// ReceiveMessage lets through. Its order also decides which refusal is told first.
constexpr uint32_t kSpaceControls[] = {kXID, kYID, kZID, kRadiusID, kThetaID, kPhiID};

void FormatMetres(double metres, LString& out) { FormatDistanceText(metres, 5, out, kDistanceAutomatic); }

}  // namespace

// ---- TLDFields ---------------------------------------------------------------------------

TLDFields::~TLDFields() {
    // The leave actions hold a pointer to this object, so they are taken off the fields before it
    // goes, as is the listener on the location.
    for (LEditText* field : mCheckedFields) field->SetLeaveAction(nullptr);
    if (mLocation != nullptr) mLocation->DetachListener(this);
}

// Ids without an edit field in this layout are passed over. The action captures the id by value
// because it runs long after the loop has ended.
void TLDFields::CheckFieldsWhenLeft(const uint32_t* ids, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        auto* field = dynamic_cast<LEditText*>(FindPaneWithId(PaneIDT(ids[i])));
        if (field == nullptr) continue;
        const uint32_t id = ids[i];
        field->SetLeaveAction([this, id] { LeaveField(id); });
        mCheckedFields.push_back(field);
    }
}

// Told when the user goes on, as the number fields tell: a text the location cannot take
// must not stand in the field while the place shows something else.
void TLDFields::LeaveField(uint32_t id) {
    if (mLocation == nullptr) return;
    const int16_t refusal = RefusalOf(id);
    // The accepted value is recorded first and only then shown, so a later refusal goes back to
    // what was just taken.
    if (refusal == 0) {
        SettleField(id);
        ShowLeftField(id);
        return;
    }
    auto* field = dynamic_cast<LEditText*>(FindPaneWithId(PaneIDT(id)));
    // The wording is put together while the refused text still stands in the field; RestoreField
    // then replaces that text.
    TellFieldRefusalLater(RefusalText(refusal), LStr255(kFieldRefusalsListID, kFieldWentBackItem),
                          field != nullptr ? field->GetOwnNativeWindow() : nullptr);
    RestoreField(id);
}

LStr255 TLDFields::RefusalText(int16_t item) { return LStr255(kFieldRefusalsListID, item); }

void TLDFields::TellRefusal(int16_t item) {
    ShowAlertDialog(0, kFieldRefusalsListID, RefusalText(item), LStr255(kFieldRefusalsListID, kFieldWentBackItem),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

void TLDFields::SetLocation(TLocation* location) {
    // The old location is let go before the base class replaces mLocation, after which it could no
    // longer be reached. Setting the same location again detaches and attaches it once.
    if (mLocation != nullptr) mLocation->DetachListener(this);
    TViewWithLocation::SetLocation(location);
    if (location != nullptr) {
        location->AttachListener(this);
        UpdateFields();
    }
}

void TLDFields::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_LocationChanged:
    case msg_LocationPlaceChanged:
    case msg_LocationTimeZoneSet:
        UpdateFields();
        break;
    default:
        break;
    }
}

void TLDFields::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TViewWithLocation::GrowFrameBy(dw, dh, refresh);
    // Half the growth keeps the pane in the middle. The division drops the fraction, so growing by
    // 21 moves it by 10.
    if (LPane* centred = FindPaneWithId(kCentredID); centred != nullptr && centred != this)
        centred->ShiftFrameBy(dw / 2, 0, refresh);
}

void TLDFields::ListenToControls(const uint32_t* ids, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (auto* control = dynamic_cast<LControl*>(FindPaneWithId(PaneIDT(ids[i])))) control->AttachListener(this);
}

// Returns the caller's own string, so the call can be used inside an expression. The string is
// emptied first, and a missing pane therefore reads as an empty field.
LString& TLDFields::FieldText(uint32_t id, LString& text) {
    text = LStr255();
    if (LPane* pane = FindPaneWithId(PaneIDT(id))) pane->GetCaption(text);
    return text;
}

void TLDFields::SetFieldText(uint32_t id, const LString& text) {
    if (LPane* pane = FindPaneWithId(PaneIDT(id))) pane->SetCaption(text);
}

// ---- TLDPlanetFields ---------------------------------------------------------------------

TLDPlanetFields::TLDPlanetFields(LStream* stream) : TLDFields(stream) {}

void TLDPlanetFields::OnCreationComplete() {
    TLDFields::OnCreationComplete();
    ListenToControls(kPlanetControls, std::size(kPlanetControls));
    CheckFieldsWhenLeft(kPlanetNumberFields, std::size(kPlanetNumberFields));
}

// Null when there is no location or it is not a planet location. The other methods take that as
// nothing to do.
TPlanetLocation* TLDPlanetFields::Place() const { return dynamic_cast<TPlanetLocation*>(mLocation); }

void TLDPlanetFields::UpdateFields() {
    TPlanetLocation* place = Place();
    if (place == nullptr) return;
    StListeningOff off(*this);
    if (auto* map = dynamic_cast<TLocationMapView*>(FindPaneWithId(kLocationMapClassID))) map->LoadMapImage(*place);
    if (LPane* zone = FindPaneWithId(kZoneGroupID)) {
        // The whole zone group disappears where civil time is not used. RefusalOf looks at this
        // visibility and does not check a hidden zone field.
        if (place->UsesCivilTime(nullptr))
            zone->ShowPane();
        else
            zone->HidePane();
    }
    FillFields(false);
}

// Place() is dereferenced without a test, so the caller has to make sure of it first, as
// UpdateFields does.
void TLDPlanetFields::FillFields(bool redraw) {
    TPlanetLocation& place = *Place();
    FillName(place);
    FillNumberField(kZoneID, place);
    if (LPane* box = FindPaneWithId(kDaylightID)) box->SetNumericValue(place.IsDaylightSaving() ? 1 : 0);
    FillNumberField(kLongitudeID, place);
    FillNumberField(kLatitudeID, place);
    FillNumberField(kElevationID, place);
    FillAnchorButtons(place);
    // Paints the angles and the zone immediately instead of waiting for the next update.
    if (redraw) {
        for (uint32_t id : {kLatitudeID, kLongitudeID, kZoneID})
            if (LPane* pane = FindPaneWithId(PaneIDT(id))) pane->PaintNow();
    }
}

void TLDPlanetFields::FillName(TPlanetLocation& place) {
    LStr255 text;
    if (FindPaneWithId(kNiceID) != nullptr) {
        place.DescribePlace(text, true);
        SetFieldText(kNiceID, text);
    }
    SetFieldText(kNameID, place.GetName());
}

// Writes the text and records the place's value in the matching mShown field together, so whatever
// is displayed is also the value PutBack returns to.
void TLDPlanetFields::FillNumberField(uint32_t id, const TPlanetLocation& place) {
    LStr255 text;
    switch (id) {
    case kZoneID:
        // Recorded even where no zone is displayed. The offset is in seconds and the text in hours
        // with one decimal: 19800 becomes "5.5".
        mShownZone = place.GetTimeZoneOffset();
        if (place.UsesCivilTime(nullptr)) {
            char hours[32];
            std::snprintf(hours, sizeof hours, "%.1f", place.GetTimeZoneOffset() / 3600.0);
            SetFieldText(kZoneID, LStr255(hours));
        }
        break;
    case kLongitudeID:
        mShownLongitude = place.GetLongitude();
        FormatLongitude(mShownLongitude, text, true, 3);
        SetFieldText(kLongitudeID, text);
        break;
    case kLatitudeID:
        mShownLatitude = place.GetLatitude();
        FormatLatitude(mShownLatitude, text, true, 3);
        SetFieldText(kLatitudeID, text);
        break;
    case kElevationID:
        mShownElevation = place.GetRange();
        FillElevation(place);
        break;
    default:
        break;
    }
}

void TLDPlanetFields::FillElevation(const TPlanetLocation& place) {
    if (FindPaneWithId(kElevationID) == nullptr) return;
    // The user's own wording of the same value stays.
    LStr255 typed;
    const std::optional<double> metres = ReadDistanceField(FieldText(kElevationID, typed), kDistanceMetres);
    // Compares the value, not the text: if what is typed reads as exactly the place's range, it is
    // left as written. An empty or unreadable field is filled in afresh.
    if (metres && *metres == place.GetRange()) return;
    LStr255 text;
    FormatMetres(place.GetRange(), text);
    SetFieldText(kElevationID, text);
}

void TLDPlanetFields::FillAnchorButtons(const TPlanetLocation& place) {
    // Face 0 means no axis button fits, either because the anchor mode is not 2 or because the
    // vector lies along no axis within the tolerance. The button for another direction is then
    // shown and switched on; otherwise it is hidden.
    int face = 0;
    if (place.GetAnchorMode() == 2) face = place.GetAnchorVector().DominantFace(1e-6);
    LPane* other = FindPaneWithId(kOtherDirectionID);
    if (face >= 1 && face <= 6) {
        if (LPane* button = FindPaneWithId(PaneIDT(kAnchorButtons[face - 1].id))) button->SetNumericValue(1);
        if (other != nullptr) other->HidePane();
    } else if (other != nullptr) {
        other->ShowPane();
        other->SetNumericValue(1);
    }
}

void TLDPlanetFields::ReceiveMessage(TMessage* message) {
    TPlanetLocation* place = Place();
    if (place == nullptr) return;
    // Without this, a change announced by the place would run UpdateFields and could rewrite the
    // text the user is still typing.
    StListeningOff off(*this);
    // Comes from the window opened by OpenAddPlaceWindow, not from a pane of this view, so it is
    // dealt with before the fields.
    if (uint32_t(message->GetNumber()) == kConfirmPlaceID) {
        AddPlace(*message, *place);
        return;
    }
    // The fields are tried first, then the anchor buttons; what neither knows goes to the base
    // class, which answers the location's own change messages.
    if (!EditField(message->GetNumber(), *place) && !EditAnchor(message->GetNumber(), *place))
        TLDFields::ReceiveMessage(message);
}

int16_t TLDPlanetFields::RefusalOf(uint32_t id) {
    TPlanetLocation* place = Place();
    LStr255 text;
    // A field the layout does not have cannot be refused.
    if (place == nullptr || FindPaneWithId(PaneIDT(id)) == nullptr) return 0;
    FieldText(id, text);
    switch (id) {
    case kLatitudeID: return ReadLatitudeField(text) ? 0 : kLatitudeRefusedItem;
    case kLongitudeID: return ReadLongitudeField(text) ? 0 : kLongitudeRefusedItem;
    // An emptied field is refused as any other that does not read: the place kept its old
    // value without a word while the field showed nothing.
    case kElevationID: return ReadElevationField(text, *place) ? 0 : kElevationRefusedItem;
    case kZoneID: {
        const LPane* zone = FindPaneWithId(kZoneGroupID);
        if (zone == nullptr || !zone->IsVisible()) return 0;
        return ReadTimeZoneHours(text) ? 0 : kZoneRefusedItem;
    }
    default: return 0;
    }
}

// Gives the place the last recorded value of a single field. Range and zone are set only if they
// differ, while the angles are set in any case.
void TLDPlanetFields::PutBack(uint32_t id, TPlanetLocation& place) {
    StListeningOff off(*this);
    if (id == kLatitudeID) place.SetLatitude(mShownLatitude, false);
    if (id == kLongitudeID) place.SetLongitude(mShownLongitude, false, false);
    if (id == kElevationID && place.GetRange() != mShownElevation) place.SetRange(mShownElevation);
    if (id == kZoneID && place.GetTimeZoneOffset() != mShownZone) place.SetTimeZoneOffset(mShownZone);
}

void TLDPlanetFields::RestoreField(uint32_t id) {
    TPlanetLocation* place = Place();
    if (place == nullptr) return;
    StListeningOff off(*this);
    // Must come before FillNumberField, which overwrites the recorded value with the place's
    // current one. In the other order there would be nothing left to go back to.
    PutBack(id, *place);
    FillNumberField(id, *place);
    // The name field keeps what the user typed there: a refusal elsewhere takes nothing of it.
    LStr255 name;
    // Typing an angle empties the place's name in EditField, so the name is taken from its field
    // again before FillName writes it back.
    if (FindPaneWithId(kNameID) != nullptr) place->SetName(FieldText(kNameID, name));
    FillName(*place);
}

// Makes the place's present value the one a later refusal returns to, without touching the text.
void TLDPlanetFields::SettleField(uint32_t id) {
    const TPlanetLocation* place = Place();
    if (place == nullptr) return;
    if (id == kLatitudeID) mShownLatitude = place->GetLatitude();
    if (id == kLongitudeID) mShownLongitude = place->GetLongitude();
    if (id == kElevationID) mShownElevation = place->GetRange();
    if (id == kZoneID) mShownZone = place->GetTimeZoneOffset();
}

// The angle read is shown with its hemisphere: a plain 10 left in the longitude is taken as
// west, and reads 10° W. The other fields keep the user's wording.
void TLDPlanetFields::ShowLeftField(uint32_t id) {
    const TPlanetLocation* place = Place();
    if (place == nullptr || (id != kLatitudeID && id != kLongitudeID)) return;
    StListeningOff off(*this);
    FillNumberField(id, *place);
}

bool TLDPlanetFields::RefuseUnreadableField() {
    if (Place() == nullptr) return false;
    // Only a refused field goes back, before the alert takes the keyboard (the field left
    // then reads); what the others hold was taken as typed and stays as typed.
    int16_t told = 0;
    // Every field is gone through even after a refusal, but only the first is told. With latitude
    // and zone both unreadable, both are restored and the alert speaks of the latitude.
    for (uint32_t id : kPlanetNumberFields) {
        const int16_t refusal = RefusalOf(id);
        if (refusal == 0) {
            SettleField(id);
            continue;
        }
        RestoreField(id);
        if (told == 0) told = refusal;
    }
    if (told == 0) return false;
    TellRefusal(told);
    return true;
}

// The lowest elevation the place takes (above the surface, or the anchor's minimum) is named.
LStr255 TLDPlanetFields::RefusalText(int16_t item) {
    TPlanetLocation* place = Place();
    if (item != kElevationRefusedItem || place == nullptr) return TLDFields::RefusalText(item);
    return ElevationRefusal(place->GetMinimumRange());
}

// True means the id belongs to a field here, whether or not its text could be used; false lets
// EditAnchor try it. An emptied field leaves the value alone while typing and is judged only when
// left or on OK.
bool TLDPlanetFields::EditField(int32_t id, TPlanetLocation& place) {
    LStr255 text;
    switch (uint32_t(id)) {
    // Only a text that reads whole and in range moves the place while it is typed.
    case kLatitudeID: {
        // The name goes with the first edit of an angle, even before the new text reads, since it
        // belonged to the former position.
        place.SetName(LStr255());
        if (FieldText(kLatitudeID, text).Length() == 0) return true;
        if (const auto latitude = ReadLatitudeField(text)) place.SetLatitude(*latitude, false);
        return true;
    }
    case kLongitudeID: {
        place.SetName(LStr255());
        if (FieldText(kLongitudeID, text).Length() == 0) return true;
        if (const auto longitude = ReadLongitudeField(text)) place.SetLongitude(*longitude, false, false);
        return true;
    }
    case kElevationID: {
        if (FieldText(kElevationID, text).Length() == 0) return true;
        // Only a distance that reads whole and that the place takes as it stands moves it.
        if (const std::optional<double> metres = ReadElevationField(text, place)) place.SetRange(*metres);
        if (auto* hover = dynamic_cast<LControl*>(FindPaneWithId(kHoverID))) {
            // Hovering is offered only when the range reaches the anchor's minimum elevation.
            // Below it the box is cleared before it is disabled, so it does not stay ticked out of
            // reach.
            if (place.GetAnchorMinimumElevation() <= place.GetRange()) {
                hover->EnablePane();
            } else {
                hover->SetNumericValue(0);
                hover->DisablePane();
            }
        }
        return true;
    }
    case kZoneID: {
        if (FieldText(kZoneID, text).Length() == 0) return true;
        if (auto seconds = ReadTimeZoneHours(text)) place.SetTimeZoneOffset(*seconds);
        return true;
    }
    case kDaylightID: {
        LPane* box = FindPaneWithId(kDaylightID);
        // A hidden box has no say, so its stale value cannot change the place.
        if (box != nullptr && box->IsVisible()) place.SetDaylightSaving(box->GetNumericValue() == 1);
        return true;
    }
    case kNameID:
        place.SetName(FieldText(kNameID, text));
        return true;
    case kAddPlaceID:
        OpenAddPlaceWindow();
        return true;
    case kWebPageID: {
        // The browser takes only web addresses, with every unsafe character escaped.
        const LStr255 page(kProgramAddressesListID, kPlacesPageItem);
        // The string carries its length instead of relying on a closing zero, so pointer and
        // length are passed together.
        std::string address(reinterpret_cast<const char*>(page.TextPtr()), page.Length());
        ExpandProgramURLPlaceholders(address);
        if (!UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
        return true;
    }
    default:
        break;
    }
    return false;
}

bool TLDPlanetFields::EditAnchor(int32_t id, TPlanetLocation& place) {
    for (const AnchorButton& button : kAnchorButtons) {
        if (uint32_t(id) != button.id) continue;
        // The direction comes from the table entry whose button sent the message; the button's
        // value is not looked at.
        place.SetAnchorVector(button.direction);
        return true;
    }
    return false;
}

void TLDPlanetFields::OpenAddPlaceWindow() {
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(kAddPlaceLayout, gApplication);
        // Connects the new window's controls to this object, which is how its confirm button
        // reaches ReceiveMessage and then AddPlace.
        ConnectListenerToPanes(this, window, kAddPlaceLayout);
    } catch (...) {
        return;
    }
    window->ShowPane();
    if (auto* city = dynamic_cast<LEditText*>(window->FindPaneWithId(kCityID))) city->SelectAllText();
}

void TLDPlanetFields::AddPlace(TMessage& message, TPlanetLocation& place) {
    auto* sender = reinterpret_cast<LControl*>(message.GetSecondValue());
    // The window is found through the button that sent the message, so no pointer to it is kept
    // between opening and confirming.
    LWindow* window = sender != nullptr ? sender->GetOwnerWindow() : nullptr;
    if (window == nullptr) return;
    auto text = [&](uint32_t id) {
        LStr255 value;
        if (LPane* pane = window->FindPaneWithId(PaneIDT(id))) pane->GetCaption(value);
        return std::string(reinterpret_cast<const char*>(value.TextPtr()), value.Length());
    };
    // Only the city has to name something; province and country are passed on as they are, even if
    // empty.
    const std::string city = text(kCityID);
    if (!NamesAPlace(city)) {
        // The window stays open with the name field ready for the name.
        ShowListNoteAlert(kFieldRefusalsListID, kPlaceNameMissingItem, kNoPlaceAddedItem);
        if (auto* field = dynamic_cast<LEditText*>(window->FindPaneWithId(kCityID))) {
            LCommander::ChangeTarget(field);
            field->SelectAllText();
        }
        return;
    }
    AddPlaceToUserList(text(kCountryID), text(kProvinceID), city, place);
    window->PerformClose();
    // Sent after the list has the new place and the window is closed. This object's own listening
    // is still off from ReceiveMessage, so the message serves the place's other listeners.
    TLocationMessage changed(msg_LocationPlaceChanged, &place);
    place.SendToListeners(&changed);
}

// ---- TLDStationaryFields -----------------------------------------------------------------

TLDStationaryFields::TLDStationaryFields(LStream* stream) : TLDFields(stream) {}

void TLDStationaryFields::OnCreationComplete() {
    TLDFields::OnCreationComplete();
    ListenToControls(kSpaceControls, std::size(kSpaceControls));
    CheckFieldsWhenLeft(kSpaceControls, std::size(kSpaceControls));
}

void TLDStationaryFields::UpdateFields() {
    if (mLocation == nullptr) return;
    StListeningOff off(*this);
    ShowCartesian();
    ShowSpherical();
    // Runs last so that a location shown afresh is also the position a refusal returns to, with no
    // edit under way. The 0 is a placeholder, since the id is not used.
    SettleField(0);
}

// Records the whole position instead of one field, because changing a single spherical value can
// move all three Cartesian ones. Clearing mEditing makes the next change count as the start of a
// new edit.
void TLDStationaryFields::SettleField(uint32_t) {
    if (mLocation == nullptr) return;
    TCartesian p;
    mLocation->GetPosition(3, p);
    mSettled = p;
    mEditing = 0;
}

void TLDStationaryFields::RestoreField(uint32_t) {
    auto* point = dynamic_cast<TStationaryLocation*>(mLocation);
    // Needs a point with a situation and a recorded position; lacking any of them, the fields are
    // only refilled from where the location stands.
    if (point != nullptr && point->GetSituation() != nullptr && mSettled) {
        StListeningOff off(*this);
        point->SetPositionFrom(nullptr, 3, *mSettled);
    }
    // Rewrites all six fields and, through SettleField, records the restored position again.
    UpdateFields();
}

void TLDStationaryFields::ShowCartesian() {
    TCartesian p;
    mLocation->GetPosition(3, p);
    const double values[] = {p.x, p.y, p.z};
    const uint32_t ids[] = {kXID, kYID, kZID};
    LStr255 text;
    for (int i = 0; i < 3; ++i) {
        // Positions are held in astronomical units and the formatter takes metres, so a coordinate
        // of 1 is passed on as about 149.6 billion metres.
        FormatMetres(values[i] * kMetresPerAU, text);
        SetFieldText(ids[i], text);
    }
}

// Reads the location without a test for null, as ShowCartesian does, so callers check it first.
void TLDStationaryFields::ShowSpherical() {
    TCartesian p;
    mLocation->GetPosition(3, p);
    TSpherical s;
    s.SetFromCartesian(p);
    LStr255 text;
    FormatMetres(s.radius * kMetresPerAU, text);
    SetFieldText(kRadiusID, text);
    FormatDecimalDegrees(s.latitude, text, 4);
    SetFieldText(kThetaID, text);
    // The wrap is told the same four decimals the text is written with; the two figures have to
    // stay equal if either is changed.
    FormatDecimalDegrees(WrapTurnForText(s.longitude, 360.0, 4), text, 4);
    SetFieldText(kPhiID, text);
}

int16_t TLDStationaryFields::RefusalOf(uint32_t id) {
    LStr255 text;
    if (FindPaneWithId(PaneIDT(id)) == nullptr) return 0;
    FieldText(id, text);
    // The readers return optionals, so an angle or distance of 0 counts as read; only an empty
    // result is refused.
    if (id == kThetaID) return ReadSpaceAngle(id, text) ? 0 : kSpaceLatitudeRefusedItem;
    if (id == kPhiID) return ReadSpaceAngle(id, text) ? 0 : kSpaceAngleRefusedItem;
    return ReadDistanceField(text, kDistanceAstronomicalUnits) ? 0 : kSpaceDistanceRefusedItem;
}

// The latitude goes no further than a pole: past it the point folded over to the other side
// of the pole, 91° becoming 89° with its longitude turned half round.
std::optional<double> TLDStationaryFields::ReadSpaceAngle(uint32_t id, const LString& text) {
    return id == kThetaID ? ReadLatitudeAngleField(text) : ReadDirectionAngleField(text);
}

LStr255 TLDStationaryFields::RefusalText(int16_t item) {
    if (item == kSpaceLatitudeRefusedItem) return PoleAngleRefusal(FindPaneWithId(kThetaID));
    return TLDFields::RefusalText(item);
}

bool TLDStationaryFields::RefuseUnreadableField() {
    if (mLocation == nullptr) return false;
    int16_t refusal = 0;
    // Stops at the first refusal, since one RestoreField puts back the whole point and not just
    // the field at fault.
    for (uint32_t id : kSpaceControls)
        if ((refusal = RefusalOf(id)) != 0) break;
    if (refusal == 0) return false;
    // The fields are put right before the alert opens, so the one that loses the keyboard to it
    // already reads.
    RestoreField(0);
    TellRefusal(refusal);
    return true;
}

// Only its own fields: a fixed point follows changes made elsewhere when it is set again.
void TLDStationaryFields::ReceiveMessage(TMessage* message) {
    auto* point = dynamic_cast<TStationaryLocation*>(mLocation);
    const uint32_t id = uint32_t(message->GetNumber());
    if (point == nullptr || point->GetSituation() == nullptr) return;
    // Only the six field ids pass. The location's change messages end here, unlike in the planet
    // fields, where the base class answers them.
    if (std::find(std::begin(kSpaceControls), std::end(kSpaceControls), id) == std::end(kSpaceControls)) return;
    StListeningOff off(*this);
    // The first change typed in a field: where the point stands is what a refusal goes back to.
    if (id != mEditing) {
        // SettleField sets mEditing to 0, so the id must be stored after it. The other way round,
        // each keystroke would count as a first change and the position to go back to would move
        // along with the typing.
        SettleField(id);
        mEditing = id;
    }
    LStr255 text;
    // An emptied field moves nothing, but the position before the edit has already been recorded
    // above.
    if (FieldText(id, text).Length() == 0) return;
    TCartesian p;
    point->GetPosition(3, p);
    bool ok = false;
    if (id == kThetaID || id == kPhiID || id == kRadiusID) {
        TSpherical s;
        // Starts from where the point stands, so the two spherical values not being typed are
        // kept: a new radius moves the point along its present direction.
        s.SetFromCartesian(p);
        if (id == kRadiusID) {
            const std::optional<double> metres = ReadDistanceField(text, kDistanceAstronomicalUnits);
            ok = metres.has_value();
            // The reader gives metres and the position is in astronomical units, so the value is
            // converted before it is clamped.
            if (ok) s.radius = ClampSpaceRadius(*metres * kAUPerMetre);
        } else if (const std::optional<double> angle = ReadSpaceAngle(id, text)) {
            ok = true;
            (id == kThetaID ? s.latitude : s.longitude) = *angle;
        }
        if (!ok) return;
        p.SetFromSpherical(s);
        point->SetPositionFrom(nullptr, 3, p);
        // Only the other group of fields is rewritten. The spherical ones keep the user's wording,
        // and the Cartesian branch does the same the other way round with ShowSpherical.
        ShowCartesian();
    } else {
        const std::optional<double> metres = ReadDistanceField(text, kDistanceAstronomicalUnits);
        // Text that does not read leaves the point where it is; it is refused when the field is
        // left or on OK.
        if (!metres) return;
        (id == kXID ? p.x : id == kYID ? p.y : p.z) = *metres * kAUPerMetre;
        point->SetPositionFrom(nullptr, 3, p);
        ShowSpherical();
    }
}
