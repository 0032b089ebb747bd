/*
 * Runs the dialog in which the user picks where the view stands: on a body's surface, at its
 * centre, at an anchored height or at a point in space. The setup methods clone a location into a
 * private working situation, which owns it, while the dialog keeps a raw pointer, listens to it
 * and hands it to its panes. Popup choices put a new working location in place and then rebuild
 * the field group whose layout fits its kind. Typed text is settled before OK or the make-home
 * command goes ahead. Only ApplyAndClose changes the document, giving its scene a clone of the
 * working location; cancelling just closes. A new location has to be adopted before the field
 * group is rebuilt, because the layout is chosen from it.
 */
#include "location/dialog/win32/location_dialog.h"

#include <windows.h>

#include <algorithm>

#include "location/dialog/win32/field_groups.h"
#include "location/dialog/win32/listening_off.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/lstring.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/registry/layout_creation.h"
#include "framework/views/view.h"
#include "location/dialog/win32/location_list.h"
#include "location/dialog/win32/planet_popup.h"
#include "framework/windows/alert.h"
#include "panels/panel_string_lists.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/travel_steps.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

// Heights of the anchored kinds in body radii, and the lift-off into space.
constexpr double kFixedAnchorRadii = 0.14854426619132502;
constexpr double kOrbitAnchorRadii = 2.0;
constexpr double kLiftOffRadiusAU = 3.342293562027895e-07;   // 50 km
constexpr double kLiftOffBelowMetres = 100.0;
constexpr double kLiftOffKilometres = 1000.0;
constexpr int16_t kNoPlaceTypedItem = 17, kPlaceKeptItem = 18;   // field refusals

LControl* FindControl(LView& view, PaneIDT id) { return dynamic_cast<LControl*>(view.FindPaneWithId(id)); }

// Climbs from the commander's own pane through its superviews, so the view itself counts as
// within. A null commander, or one that is not a pane, gives false.
bool IsWithin(const LCommander* commander, const LPane& view) {
    for (const LPane* pane = dynamic_cast<const LPane*>(commander); pane != nullptr; pane = pane->GetSuperView())
        if (pane == &view) return true;
    return false;
}

// A field group made again leaves the keyboard where it was (on the body or kind popup, say),
// unless it was in the group that went: the new group's place list would take it otherwise.
class StKeyboardKept {
public:
    // Made before the old group is deleted and destroyed after the new one stands, so it has to be
    // a local of the method that swaps them.
    StKeyboardKept(HWND dialog, const LPane* group) : mFocus(GetFocus()), mTarget(LCommander::GetTarget()) {
        // The first group is the dialog's opening: its place list takes the keyboard then.
        if (group == nullptr || dialog == nullptr || !IsChild(dialog, mFocus)) mFocus = nullptr;
        // A target inside the group is about to be deleted and must not be kept. The group is
        // dereferenced only while mFocus is set, which the line above allows only when there is a
        // group.
        if (mFocus == nullptr || IsWithin(mTarget, *group)) mTarget = nullptr;
    }
    ~StKeyboardKept() {
        // If the focused window went with the old group, IsWindow fails and the keyboard stays
        // wherever the new group put it.
        if (mFocus == nullptr || !IsWindow(mFocus) || GetFocus() == mFocus) return;
        if (mTarget != nullptr) LCommander::ChangeTarget(mTarget);
        SetFocus(mFocus);
    }
    StKeyboardKept(const StKeyboardKept&) = delete;
    StKeyboardKept& operator=(const StKeyboardKept&) = delete;

private:
    HWND mFocus;
    LCommander* mTarget;
};

}  // namespace

// Chooses the field layout from the location's type and state; RebuildFieldGroup builds the pane
// and ShowKindInPopups finds the popup rows by the same id.
int16_t DialogPaneIdOf(const TLocation& location) {
    if (const auto* place = dynamic_cast<const TPlanetLocation*>(&location)) {
        // A negative range stands for the body's centre and wins over any anchor mode, so it is
        // tested first. ChooseKind sets -1.0 to get here.
        if (place->GetRange() < 0.0) return kCentreFieldsLayout;
        if (place->GetAnchorMode() == 1) return kFixedAnchorFieldsLayout;
        if (place->GetAnchorMode() == 2) return kOrbitAnchorFieldsLayout;
        return kSurfaceFieldsLayout;
    }
    // A spaceship is also a stationary location, so it must be tested before the plain point or it
    // would get the fields of one.
    if (dynamic_cast<const TSpaceShipLocation*>(&location) != nullptr) return kSpaceShipFieldsLayout;
    if (dynamic_cast<const TStationaryLocation*>(&location) != nullptr) return kSpaceFieldsLayout;
    return kNoFieldsLayout;
}

TLocationDialog::TLocationDialog(LStream* stream) : LDialogBox(stream) {}

TLocationDialog::~TLocationDialog() {
    // The listener is detached while the working situation, which owns the location, still exists;
    // the situation is released last.
    if (mWorkingLocation != nullptr) mWorkingLocation->DetachListener(this);
    TLocationAssociationMixin::SetLocation(nullptr);
    mWorkingLocation = nullptr;
    mWorkingSituation.reset();
}

void TLocationDialog::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    // The default commander is put back after the working situation is made, so that the private
    // situation does not stay in that role.
    LCommander* saved = LCommander::GetDefaultCommander();
    mWorkingSituation = std::make_unique<TSituation>(gApplication);
    LCommander::SetDefaultCommander(saved);
    mWorkingSituation->SetDocumentSituation(false);
    {
        // Selecting the first body must not be taken as a user's choice: the body popup's message
        // would make a location and build a field group before either setup method has run.
        StListeningOff off(*this);
        mBodyPopup = dynamic_cast<TPlanetPopup*>(FindPaneWithId(kBodyPopupID));
        if (mBodyPopup != nullptr) {
            mBodyPopup->AttachListener(this);
            mBodyPopup->SetBodies(&BodyPopupList());
            mBodyPopup->SelectBodyByCode(kEarthBodyCode);
        }
    }
    for (PaneIDT id : {kKindPopupID, kSpacePopupID})
        if (LControl* popup = FindControl(*this, id)) popup->AttachListener(this);
}

void TLocationDialog::SetupFromSituation(TSituation* situation) {
    mDocumentSituation = situation;
    // Without a location to clone, the dialog keeps no working location and no field group; the
    // methods that need one test for that.
    if (situation == nullptr || situation->GetLocation() == nullptr) return;
    // The working clock takes the document's Julian day first, so that the copy is placed at the
    // same moment as the original.
    mWorkingSituation->GetCurrentClock()->SetJulianDay(situation->GetCurrentClock()->GetJulianDay(), false);
    AdoptWorkingLocation(situation->GetLocation()->Clone());
    RebuildFieldGroup();
}

void TLocationDialog::SetupFromLocation(const TLocation& location) {
    mDocumentSituation = nullptr;
    AdoptWorkingLocation(location.Clone());
    RebuildFieldGroup();
}

TScene* TLocationDialog::FindScene() const {
    return mDocumentSituation != nullptr ? TScene::FindSceneOf(mDocumentSituation) : nullptr;
}

// Moves the dialog's listening from the old location to the new one. It takes no ownership, and
// null just lets go.
void TLocationDialog::SetWorkingLocation(TLocation* location) {
    if (mWorkingLocation != nullptr) mWorkingLocation->DetachListener(this);
    mWorkingLocation = location;
    if (mWorkingLocation != nullptr) mWorkingLocation->AttachListener(this);
}

void TLocationDialog::AdoptWorkingLocation(std::unique_ptr<TLocation> location) {
    TLocation* raw = location.get();
    // The old location is let go before the situation replaces it, so the dialog never holds or
    // listens to one that has gone. The raw pointer is taken above because the move empties the
    // unique_ptr.
    SetWorkingLocation(nullptr);
    mWorkingSituation->SetLocation(std::move(location));
    SetWorkingLocation(raw);
    HandOutWorkingLocation(*this);
}

void TLocationDialog::HandOutWorkingLocation(LView& parent) {
    const TArray<LPane*>& panes = parent.GetSubPanes();
    // Pane positions count from 1, and only direct sub-panes are visited. A field group made later
    // gets its location in RebuildFieldGroup.
    for (uint32_t i = 1; i <= panes.GetCount(); ++i)
        if (auto* holder = dynamic_cast<TLocationAssociationMixin*>(panes.ItemAt(i)))
            if (holder != this) holder->SetLocation(mWorkingLocation);
}

void TLocationDialog::RebuildFieldGroup() {
    if (mWorkingLocation == nullptr) return;
    // Setting the popups below could otherwise come back as a choice and start another rebuild.
    // Declared before the keyboard keeper, this is undone after it, so the focus also returns
    // while the dialog is not listening.
    StListeningOff off(*this);
    StKeyboardKept keyboard(static_cast<HWND>(GetNativeWindow()), mFieldGroup);
    int16_t oldHeight = 0, width = 0, height = 0, groupWidth = 0;
    CopyFrameSize(width, height);
    if (mFieldGroup != nullptr) {
        mFieldGroup->CopyFrameSize(groupWidth, oldHeight);
        // The old group drops its location before it is detached and deleted.
        if (auto* holder = dynamic_cast<TLocationAssociationMixin*>(mFieldGroup)) holder->SetLocation(nullptr);
        DetachSubPane(mFieldGroup);
        delete mFieldGroup;
        mFieldGroup = nullptr;
    }
    const int16_t id = DialogPaneIdOf(*mWorkingLocation);
    // A layout that cannot be made leaves the dialog without a group; the caption and the popups
    // are still brought up to date.
    try {
        mFieldGroup = CreatePaneFromLayout(id, this, this);
    } catch (...) {
        mFieldGroup = nullptr;
    }
    int16_t newHeight = 0;
    if (mFieldGroup != nullptr) {
        mFieldGroup->CopyFrameSize(groupWidth, newHeight);
        if (auto* holder = dynamic_cast<TLocationAssociationMixin*>(mFieldGroup)) holder->SetLocation(mWorkingLocation);
        mFieldGroup->HidePane();
        // Only the difference between the groups changes the window: with a height of 400, an old
        // group of 120 and a new one of 180, it becomes 460. On the first build the old height is
        // 0, so the whole group is added.
        ResizeContentTo(width, int16_t(height - oldHeight + newHeight));
        mFieldGroup->ShowPane();
        // The group was made while the window was smaller: what it and its panes show is
        // measured again in the grown window, or their lower parts would never be drawn.
        OnSuperviewChanged();
        KeepOnScreen();
    }
    ShowDescription();
    ShowKindInPopups(id);
}

void TLocationDialog::KeepOnScreen() {
    HWND window = static_cast<HWND>(GetNativeWindow());
    RECT frame{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (window == nullptr || !GetWindowRect(window, &frame) ||
        !GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    if (frame.bottom <= work.bottom) return;
    // Moves up by the overhang, but never above the work area. With a frame from 300 to 1100 and a
    // work area from 0 to 1040, the top becomes 240. A window taller than the work area keeps its
    // top visible and runs over at the bottom.
    const LONG top = std::max(work.top, frame.top - (frame.bottom - work.bottom));
    SetWindowPos(window, nullptr, frame.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TLocationDialog::ShowKindInPopups(int16_t paneId) {
    struct Row {
        int16_t id;
        int32_t kind;
        bool bodyShown;
        bool spaceShown;
    };
    static constexpr Row kRows[] = {
        {kSurfaceFieldsLayout, 1, true, false},     {kCentreFieldsLayout, 2, true, false},
        {kFixedAnchorFieldsLayout, 3, true, false}, {kOrbitAnchorFieldsLayout, 4, true, false},
        {kSpaceFieldsLayout, 6, false, true},       {kSpaceShipFieldsLayout, 7, false, false},
    };
    // An id without a row, such as kNoFieldsLayout, leaves the popups as they are. The kind
    // numbers are the items ChooseKind switches on, so both must change together.
    for (const Row& row : kRows) {
        if (row.id != paneId) continue;
        if (mBodyPopup != nullptr) {
            row.bodyShown ? mBodyPopup->ShowPane() : mBodyPopup->HidePane();
            // The popup names the body the working place lies on, not the one it was made with.
            if (row.bodyShown && mWorkingLocation != nullptr) mBodyPopup->SelectBodyByCode(mWorkingLocation->GetBodyCode());
        }
        if (LControl* space = FindControl(*this, kSpacePopupID)) {
            row.spaceShown ? space->ShowPane() : space->HidePane();
            if (row.spaceShown) space->SetNumericValue(1);
        }
        if (LControl* kind = FindControl(*this, kKindPopupID)) kind->SetNumericValue(row.kind);
        return;
    }
}

void TLocationDialog::ShowDescription() {
    LPane* nice = FindPaneWithId(kNiceCaptionID);
    if (nice == nullptr) return;
    // The caption stands above every field group: a place in space has no ground to
    // describe, and would keep the last surface place's line.
    LStr255 text;
    if (auto* place = dynamic_cast<TPlanetLocation*>(mWorkingLocation)) place->GetDescription(text, false);
    nice->SetCaption(text);
}

void TLocationDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    auto* carried = dynamic_cast<TLocationMessage*>(message);
    switch (number) {
    case msg_OK:
        if (!TakeTypedPlace()) return;
        ApplyAndClose();
        return;
    case msg_Cancel:
        // The document keeps its location and its modified state as they were.
        PerformClose();
        return;
    case msg_LocationPlaceChanged:
    case msg_LocationBodyChanged:
    case msg_LocationRangeChanged:   // the description names the elevation above a few metres
        // Messages from any location other than the current working one are ignored.
        if (carried != nullptr && carried->GetLocation() == mWorkingLocation) ShowDescription();
        return;
    case msg_LocationDying:
        // The dying location is only forgotten here; touching it again, even to detach, would come
        // too late.
        if (carried != nullptr && carried->GetLocation() == mWorkingLocation) mWorkingLocation = nullptr;
        return;
    case msg_PlaceChosen:
        if (auto* ok = FindControl(*this, msg_OK)) {
            // A chosen place goes through the same path as a click on OK, including the check of
            // typed text. Without an OK control nothing happens.
            TMessage click(msg_OK, 0, reinterpret_cast<intptr_t>(ok));
            ReceiveMessage(&click);
        }
        return;
    default:
        break;
    }
    switch (uint32_t(number)) {
    case kGoHomeID:
        GoHome();
        return;
    case msg_MakeHome:
        MakeHome();
        return;
    case kKindPopupID:
        ChooseKind(int32_t(message->GetFirstValue()));
        return;
    case kBodyPopupID:
        // Choosing a body replaces the working location, so an anchor or range set before is not
        // carried over. With no body selected, nothing is rebuilt.
        if (MakeSurfaceLocation()) RebuildFieldGroup();
        return;
    case kSpacePopupID:
        return;
    default:
        LDialogBox::ReceiveMessage(message);
    }
}

// Typed text is not settled here, since the home place replaces whatever was being edited. With a
// document the place is applied at once; without one the dialog just closes.
void TLocationDialog::GoHome() {
    // The home copy is taken before the old working location goes.
    std::unique_ptr<TPlanetLocation> home;
    try {
        home = CopyHomeLocation();
    } catch (...) {
        home.reset();
    }
    if (!home) return;   // the old copy stays
    AdoptWorkingLocation(std::move(home));
    RebuildFieldGroup();
    if (mDocumentSituation != nullptr) {
        ApplyAndClose();
    } else {
        PerformClose();
    }
}

void TLocationDialog::MakeHome() {
    // Only a place on a body can become home; for a point in space the command does nothing. The
    // dialog also stays open if storing the home fails.
    if (dynamic_cast<TPlanetLocation*>(mWorkingLocation) == nullptr) return;
    if (!TakeTypedPlace()) return;
    if (SetHomeLocation(*mWorkingLocation)) PerformClose();
}

bool TLocationDialog::TakeTypedPlace() {
    // A field left with a text it refused is told now, while the dialog stands: the first
    // start's question runs no idle time in which the refusal would have been told.
    if (RefuseFieldsBeforeOK(*this)) return false;
    if (!SettlePlaceTyping()) return false;
    auto* fields = dynamic_cast<TLDFields*>(mFieldGroup);
    // RefuseUnreadableField answers true when it refused something, hence the negation. A false
    // result here keeps the dialog open.
    return fields == nullptr || !fields->RefuseUnreadableField();
}

bool TLocationDialog::SettlePlaceTyping() {
    auto* browser = dynamic_cast<TLocationBrowser*>(FindPaneWithId(kPlaceBrowserID));
    if (browser == nullptr) return true;
    // The caption already names what was typed; the row it finds is selected now, as the
    // pause after typing would have done, or the place stays and the user is told.
    const LStr255 typed = browser->TakePendingTyping();
    // Nothing pending counts as settled, so OK goes on with the place already selected.
    if (typed.Length() == 0) return true;
    const std::string text(reinterpret_cast<const char*>(typed.TextPtr()), typed.Length());
    auto* row = dynamic_cast<TLocationItem*>(browser->GetItemAt(&typed));
    // Finding a row is not enough: its key must also answer the typed text in the column the list
    // is sorted by. Otherwise the selection stays and the user is told.
    if (row != nullptr && PlaceRowAnswersTyping(row->GetKey(), text, browser->GetSortColumn())) {
        browser->SelectByTypedText(typed);
        ShowDescription();
        return true;
    }
    ShowDescription();
    ShowListNoteAlert(kFieldRefusalsListID, kNoPlaceTypedItem, kPlaceKeptItem);
    return false;
}

// Replaces the working location with a place on the popup's body and leaves the rebuild to the
// caller. False means no body was selected and the old location still stands.
bool TLocationDialog::MakeSurfaceLocation() {
    TStaticPlanet* body = mBodyPopup != nullptr ? mBodyPopup->GetSelectedBody() : nullptr;
    if (body == nullptr) return false;
    std::unique_ptr<TLocation> place;
    // Earth starts from a copy of the user's home; any other body gets a new location made from
    // its code alone.
    if (body->GetOwnCode() == kEarthBodyCode)
        place = CopyHomeLocation();
    else
        place = std::make_unique<TPlanetLocation>(body->GetOwnCode());
    AdoptWorkingLocation(std::move(place));
    return true;
}

void TLocationDialog::ChooseKind(int32_t item) {
    switch (item) {
    case 1:
        MakeSurfaceLocation();
        break;
    case 2:
        if (MakeSurfaceLocation()) mWorkingLocation->SetRange(-1.0);
        break;
    case 3:
    case 4:
        if (MakeSurfaceLocation()) {
            // The cast holds because MakeSurfaceLocation answers true only after adopting a planet
            // location.
            auto* place = static_cast<TPlanetLocation*>(mWorkingLocation);
            StListeningOff off(*this);
            TDynamicPlanet* body = place->GetBody();
            const double radius = body != nullptr ? body->GetScaledRadius() : 0.0;
            if (item == 3) {
                place->SetAnchorMode(1);
                // The scaled radius is in AU and the range in metres. For a radius of 6,000 km
                // this gives about 891 km, and the orbit kind below gives 12,000 km. A missing
                // body counts as radius 0, so the range becomes 0.
                place->SetRange(radius * kFixedAnchorRadii * kMetresPerAU);
            } else {
                place->SetAnchorMode(2);
                place->SetAnchorVector(TCartesian(0.0, -1.0, 0.0));
                place->SetRange(radius * kOrbitAnchorRadii * kMetresPerAU);
            }
        }
        break;
    case 6:
        MakeSpaceLocation();
        break;
    // Other items, the spaceship's 7 among them, make no location; the rebuild below just shows
    // the present kind again.
    default:
        break;
    }
    // Also puts the kind popup back to the working location's kind.
    RebuildFieldGroup();
}

void TLocationDialog::MakeSpaceLocation() {
    if (mWorkingLocation == nullptr) return;
    TCartesian p;
    bool taken = false;
    if (auto* place = dynamic_cast<TPlanetLocation*>(mWorkingLocation)) {
        StListeningOff off(*this);
        TDynamicPlanet* body = place->GetBody();
        const double elevation = place->GetRange();
        // Near the ground of a body larger than 50 km in radius, the point is taken 1,000 km
        // higher. An elevation of 20 m is raised to 1,000,020 m, the position is read, and 20 m is
        // put back. A centre place, with its negative range, passes this test too.
        if (body != nullptr && body->GetScaledRadius() > kLiftOffRadiusAU && elevation < kLiftOffBelowMetres) {
            place->SetRange(elevation + kLiftOffKilometres * 1000.0);
            place->GetPosition(4, p);
            place->SetRange(elevation);
            taken = true;
        }
    }
    // Higher places, small bodies and locations already in space keep the exact position they
    // have.
    if (!taken) mWorkingLocation->GetPosition(4, p);
    // Shift held makes a spaceship; OK still applies it as a plain fixed point.
    std::unique_ptr<TStationaryLocation> point;
    if (IsShiftKeyDownAtMessage()) point = std::make_unique<TSpaceShipLocation>();
    else point = std::make_unique<TStationaryLocation>();
    TStationaryLocation* raw = point.get();
    AdoptWorkingLocation(std::move(point));
    // The position was read before adoption, while the old location still existed; the new point
    // takes it in the same frame, 4, once the working situation holds it.
    raw->SetPositionFrom(nullptr, 4, p);
}

bool TLocationDialog::AnimatesTo(const TLocation& working) const {
    const TFlightPreferences& flight = GetFlightPreferences();
    if (!flight.animation) return false;
    const TLocation* current = mDocumentSituation != nullptr ? mDocumentSituation->GetLocation() : nullptr;
    // With no current location this is false, so the animation setting decides alone. A flight to
    // a different body also needs the betweenBodies preference.
    const bool otherBody = current != nullptr && current->GetBodyCode() != working.GetBodyCode();
    return !otherBody || flight.betweenBodies;
}

void TLocationDialog::ApplyAndClose() {
    // Without a document there is nothing to apply to: OK only closes.
    TScene* scene = FindScene();
    if (mDocumentSituation == nullptr || mWorkingLocation == nullptr || scene == nullptr) {
        PerformClose();
        return;
    }
    std::unique_ptr<TSelection> selection;
    if (auto* place = dynamic_cast<TPlanetLocation*>(mWorkingLocation)) {
        try {
            // If the selection cannot be made, the location is still applied, with a null
            // selection.
            selection = std::make_unique<TPlanetSelection>(place->GetBodyCode());
        } catch (...) {
            selection.reset();
        }
    }
    HidePane();
    bool animate = AnimatesTo(*mWorkingLocation);
    if (dynamic_cast<TStationaryLocation*>(mWorkingLocation) != nullptr) {
        // A spaceship is applied as a plain fixed point at its position; the scene's view
        // stays as it is.
        TCartesian p;
        // The position is copied out first, because adopting the plain point replaces the location
        // it comes from.
        mWorkingLocation->GetPosition(4, p);
        auto point = std::make_unique<TStationaryLocation>();
        TStationaryLocation* raw = point.get();
        AdoptWorkingLocation(std::move(point));
        raw->SetPositionFrom(&scene->GetProjector(), 4, p);
        animate = false;
    }
    // The document's location is remembered before the view change replaces it.
    mDocumentSituation->RememberLocation();
    // With the dialog already hidden, the owner window repaints before the view change begins.
    if (mOwnerWindow != nullptr) mOwnerWindow->PaintNow();
    // The scene gets a clone because the working location belongs to the dialog's own situation
    // and goes with it.
    scene->ApplyViewChange(mWorkingLocation->Clone(), selection.get(), kUndoLocationText, animate);
    PerformClose();
}
