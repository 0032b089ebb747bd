/*
 * Connects the scene window's toolbar with its scene: control messages become changes of place,
 * time and graph, and changes of the situation come back as place name, elevation and status word.
 * OnCreationComplete wires what needs no scene, SetScene wires the rest, and from then on
 * ReceiveMessage is the hub for both directions. A typed elevation is held together with its
 * former value and an undo snapshot until the field is left. The calendar popup is built anew at
 * each opening and otherwise only hidden. The time toolbar adds paging for a row of controls wider
 * than the window.
 */
#include "panels/toolbar/win32/scene_toolbar.h"
#include "panels/panels_services.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "foundation/io/memory_streams.h"
#include "foundation/text/number_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/long_date.h"
#include "foundation/values/application_settings.h"
#include "framework/app/application.h"
#include "framework/commander/commander.h"
#include "framework/controls/control.h"
#include "framework/controls/divider_control.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "panels/calendar/win32/moon_calendar.h"
#include "panels/neo_slider.h"
#include "panels/panel_messages.h"
#include "panels/panel_string_lists.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/time/edit_time_view.h"
#include "panels/toolbar/toolbar_rules.h"
#include "panels/widgets/validated_fields.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kHideItem = 5, kShowItem = 6;
constexpr int16_t kCalendarLayout = 1080;
constexpr int16_t kFieldWentBackItem = 10;   // the field shows its former value again

constexpr PaneIDT kSliderID = 0x736C464F, kZoomInID = 0x5A6F496E, kZoomOutID = 0x5A6F4F75, kPlaceID = 0x456C6553,
                  kRaiseID = 0x55705570, kLowerID = 0x446F776E, kStepForwardID = 0x73706C61, kForwardID = 0x466F7277,
                  kStopID = 0x53746F70, kBackID = 0x4261636B, kStepBackID = 0x73626163, kStepID = 0x54537465,
                  kDateTimeID = 0x45645469, kStatusID = 0x53746174, kRangeLessID = 0x52616E2D,
                  kRangeMoreID = 0x52616E2B, kToolID = 0x48616E64, kCentreID = 0x43656E74, kFieldButtonID = 0x53464F56,
                  kHomeID = 0x486F6D65, kLocationButtonID = 0x4C6F6342, kSpaceshipID = 0x53706163,
                  kPlaceNameID = 0x4E696365, kElevationID = 0x456C6576, kCalendarID = 0x43445250,
                  kTodayButtonID = 0x4E6F7777, kShowTodayID = 0x546F6461, kCloseButtonID = 901,
                  kTabStripID = 0x54616250, kChevronID = 0x4D6F7265, kCalendarButtonID = 0x44617450;
// The sky window's layout names the time step and the tool popup by their class ids.
constexpr PaneIDT kStepLayoutID = 0x54695374, kToolLayoutID = 0x546F506F;   // 'TiSt', 'ToPo'

template <class T>
T* Find(LPane* root, PaneIDT id) {
    return root != nullptr ? dynamic_cast<T*>(root->FindPaneWithId(id)) : nullptr;
}

void Listen(LBroadcaster* broadcaster, LListener* listener) {
    // SetScene can run again over the same controls; the check keeps a listener from being
    // attached twice.
    if (broadcaster != nullptr && !broadcaster->ContainsListener(listener)) broadcaster->AttachListener(listener);
}

}  // namespace

TCXToolbarView::TCXToolbarView(LStream* stream) : TToolbarView(stream) {}

TCXToolbarView::~TCXToolbarView() {
    // The field goes with the view below: leaving it then has no toolbar to read it.
    if (auto* elevation = Find<LEditText>(this, kElevationID)) elevation->SetLeaveAction(nullptr);
    // The calendar control lives inside the popup and goes with it, so both pointers are cleared
    // together.
    delete mCalendarPopup;
    mCalendarPopup = nullptr;
    mCalendarControl = nullptr;
    // The qualified call drops just the association, without the walk over the sub panes that the
    // toolbar's own SetScene makes.
    TSceneAssociationMixin::SetScene(nullptr);
}

TScene* TCXToolbarView::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

void TCXToolbarView::OnCreationComplete() {
    TToolbarView::OnCreationComplete();
    if (auto* slider = Find<TNeoSlider>(this, kSliderID)) slider->SetUnbounded(true);
    struct Help {
        PaneIDT id;
        int16_t item;
    };
    // The step and tool controls are listed under two ids each, because layouts name them
    // differently. Ids that a layout lacks are skipped.
    static constexpr Help kHelp[] = {{kZoomInID, 3},      {kZoomOutID, 4}, {kPlaceID, 7},     {kRaiseID, 1},
                                     {kLowerID, 2},       {kStepForwardID, 8}, {kForwardID, 9}, {kStopID, 10},
                                     {kBackID, 11},       {kStepBackID, 12}, {kStepID, 14},   {kDateTimeID, 15},
                                     {kToolID, 16},       {kStepLayoutID, 14}, {kToolLayoutID, 16}};
    for (const Help& help : kHelp)
        if (LPane* pane = FindPaneWithId(help.id)) pane->SetHelpString(kToolbarHelpListID, help.item);
    for (PaneIDT id : {kZoomInID, kZoomOutID})
        if (LPane* pane = FindPaneWithId(id)) pane->ShowPane();
    // The fields of the step and of the date answer with help of their own.
    static constexpr Help kFieldHelp[] = {{kStepID, 13}, {kStepLayoutID, 13}, {kDateTimeID, 5}};
    for (const Help& help : kFieldHelp)
        if (auto* fields = Find<TFieldView>(this, help.id)) fields->SetFieldHelpString(kToolbarHelpListID, help.item);
    Listen(Find<TEditTimeView>(this, kDateTimeID), this);
    // Kept because UpdateStatusWord runs at each time change and would otherwise have to search
    // for it; null when the layout has no status pane.
    mStatusControl = Find<LControl>(this, kStatusID);
    Listen(Find<LBroadcaster>(this, kRangeLessID), this);
    Listen(Find<LBroadcaster>(this, kRangeMoreID), this);
    Listen(Find<LBroadcaster>(this, kChevronID), this);
    // The calendar button and the typed elevation are the toolbar's own to act on.
    Listen(Find<LBroadcaster>(this, kCalendarButtonID), this);
    Listen(Find<LBroadcaster>(this, kElevationID), this);
    // The action captures this, so the destructor has to take it off before the toolbar is gone.
    if (auto* elevation = Find<LEditText>(this, kElevationID)) elevation->SetLeaveAction([this] { LeaveTypedElevation(); });
}

void TCXToolbarView::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    // Reaches the direct sub panes of one view and goes no deeper, which is why the centre view
    // gets a pass of its own.
    auto give = [host](LView* view) {
        if (view == nullptr) return;
        TArrayIterator<LPane*> it(const_cast<TArray<LPane*>&>(view->GetSubPanes()));
        for (LPane* pane = nullptr; it.Advance(pane);)
            if (auto* associate = dynamic_cast<TSceneAssociationMixin*>(pane)) associate->SetScene(host);
    };
    give(this);
    give(Find<LView>(this, kCentreID));
    TScene* scene = GetScene();
    // With no scene the controls have been told so above, and there is nothing to listen to or
    // show.
    if (scene == nullptr) return;
    TSituation* situation = scene->GetSituation();
    if (situation != nullptr) Listen(situation, this);
    // Searched for by id, since the slider may sit deeper than the passes above reach.
    if (auto* slider = Find<TSceneAssociationMixin>(this, kSliderID)) slider->SetScene(host);
    // Here the scene itself is the listener, so this button's messages do not pass through the
    // toolbar. The home button below works the same way, and the spaceship switch reports to the
    // situation.
    Listen(Find<LBroadcaster>(this, kFieldButtonID), scene);
    UpdateLocationName();
    FollowElevation();
    Listen(Find<LBroadcaster>(this, kLocationButtonID), this);
    for (PaneIDT id : {kLowerID, kRaiseID}) {
        LPane* icon = FindPaneWithId(id);
        if (auto* associate = dynamic_cast<TSceneAssociationMixin*>(icon)) associate->SetScene(host);
        Listen(dynamic_cast<LBroadcaster*>(icon), this);
    }
    Listen(Find<LBroadcaster>(this, kHomeID), scene);
    UpdateStatusWord();
    if (situation != nullptr) Listen(Find<LBroadcaster>(this, kSpaceshipID), situation);
}

void TCXToolbarView::UpdateLocationName() {
    LPane* name = FindPaneWithId(kPlaceNameID);
    if (name == nullptr) return;
    LStr255 text;
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    // A name is fetched for a TPlanetLocation alone. For another kind of place, or none, the
    // caption is still set, so the former name does not stay behind.
    if (auto* place = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr)
        place->GetDescription(text, true);
    name->SetCaption(text);
}

void TCXToolbarView::UpdateStatusWord() {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (mStatusControl == nullptr || situation == nullptr || situation->GetCurrentClock() == nullptr) return;
    LStr255 current, word;
    mStatusControl->GetCaption(current);
    MakeStatusWord(*situation->GetCurrentClock(), situation->GetLocation(), word);
    // Two empty words are equal, so there is nothing to compare or set.
    if (word.Length() == 0 && current.Length() == 0) return;
    // Time changes arrive often while the word seldom changes; comparing first avoids setting the
    // same caption again.
    if (CompareByteRuns(word.TextPtr(), current.TextPtr(), word.Length(), current.Length()) != 0)
        mStatusControl->SetCaption(word);
}

void TCXToolbarView::SendToScene(int32_t number) {
    TScene* scene = GetScene();
    if (scene == nullptr) return;
    // The message lives on the stack and is handed straight to the scene, so it is dealt with
    // before this method returns.
    TMessage message(number, 0, 0);
    scene->ReceiveMessage(&message);
}

void TCXToolbarView::ToggleSlide() {
    // Drawing is held for the whole slide. SlideStep asks for a drawing after each step but the
    // last; the message after the slide covers that one, and the final message ends the
    // suspension.
    SendToScene(msg_SuspendSceneDrawing);
    TToolbarView::ToggleSlide();
    SendToScene(msg_ResumeSceneAndDraw);
    SendToScene(msg_ResumeSceneDrawing);
}

void TCXToolbarView::SlideStep() { SendToScene(msg_ResumeSceneAndDraw); }

bool TCXToolbarView::HandleCommand(CommandT command, void* parameter) {
    if (command != cmd_HideShowToolbar) return TToolbarView::HandleCommand(command, parameter);
    LWindow* window = GetOwnerWindow();
    // The side tab strip is closed before the toolbar moves, with the same animation setting as
    // the slide.
    if (auto* strip = window != nullptr ? Find<TSceneTabs>(window, kTabStripID) : nullptr)
        strip->Close(ApplicationSettings().GetSlidePanels());
    ToggleSlide();
    return true;
}

void TCXToolbarView::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                      unsigned char* itemText) {
    if (command != cmd_HideShowToolbar) {
        TToolbarView::GetCommandStatus(command, enabled, usesMark, mark, itemText);
        return;
    }
    enabled = true;
    usesMark = false;
    // A visible toolbar gets the check mark and the hide wording, a hidden one no mark and the
    // show wording.
    mark = IsVisible() ? kCheckMark : 0;
    const LStr255 text(kToggleMenuTextsListID, IsVisible() ? kHideItem : kShowItem);
    // Copies the length byte and the text after it: four letters take 5 bytes. The caller's buffer
    // needs room for up to 256.
    if (itemText != nullptr) std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
}

// ---- messages ----

void TCXToolbarView::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (LBroadcaster* dying = DyingBroadcaster(message)) {
        // The cast brings both sides to the same base before the addresses are compared. The popup
        // is forgotten along with its calendar, so that neither the destructor nor the next
        // opening deletes it a second time.
        if (mCalendarControl != nullptr && dying == static_cast<LBroadcaster*>(mCalendarControl)) {
            mCalendarPopup = nullptr;
            mCalendarControl = nullptr;
        }
        // A dying broadcaster's message ends here, whoever sent it, and is not looked up in the
        // switch below.
        return;
    }
    switch (number) {
    case msg_Cancel: HideCalendarPopup(); break;
    case msg_SituationLocationReplaced: {
        if (auto* spaceship = Find<LControl>(this, kSpaceshipID)) {
            auto* replaced = dynamic_cast<TLocationMessage*>(message);
            const bool ship = replaced != nullptr && dynamic_cast<TSpaceShipLocation*>(replaced->GetLocation()) != nullptr;
            const bool was = spaceship->IsBroadcasting();
            // The situation listens to this switch, so setting its value while it broadcasts would
            // look like the user choosing a ship. Its former broadcasting state is put back
            // afterwards, not simply turned on.
            spaceship->StopBroadcasting();
            spaceship->SetNumericValue(ship ? 1 : 0);
            spaceship->SetBroadcasting(was);
        }
        UpdateLocationName();
        FollowElevation();
        break;
    }
    // A changed place affects the name alone; a changed range, below, affects the elevation as
    // well.
    case msg_LocationPlaceChanged: UpdateLocationName(); break;
    case msg_LocationRangeChanged:
        UpdateLocationName();
        FollowElevation();
        break;
    case msg_TimeChanged: UpdateStatusWord(); break;
    case msg_ConjunctionHeld:
        if (TScene* scene = GetScene(); scene != nullptr && scene->GetGraphPane() != nullptr)
            scene->GetGraphPane()->DrawPane(nullptr, true, true);
        break;
    case msg_ConjunctionZoomIn:
    case msg_RangeLess: ZoomGraph(true); break;
    case msg_ConjunctionZoomOut:
    case msg_RangeMore: ZoomGraph(false); break;
    case msg_OpenDatePicker: OpenCalendarPopup(); break;
    case msg_DateChosen: SetLocalDateFromCalendar(false); break;
    case msg_DateTimeChosen: SetLocalDateFromCalendar(true); break;
    case msg_Today: SetTodayKeepingTime(); break;
    case msg_ShowToday:
        // The control exists only once a popup has been opened. Showing today's month leaves the
        // scene's date alone.
        if (mCalendarControl != nullptr) {
            SLongDateRec today;
            today.SetToToday();
            mCalendarControl->ShowMonthOf(today);
        }
        break;
    case msg_Elevation: TakeTypedElevation(); break;
    case msg_Raise:
    case msg_Lower:
        if (auto* field = Find<LEditText>(this, kElevationID)) {
            // FollowElevation passes over the field while it is the target. Giving the target to
            // the application first lets the field show the height that the raise or lower button
            // makes.
            if (field->IsTarget()) LCommander::ChangeTarget(gApplication);
            field->DrawPane(nullptr, true, true);
        }
        break;
    case msg_SystemTime: SendToScene(msg_SystemTime); break;
    default: break;
    }
}

void TCXToolbarView::ZoomGraph(bool inwards) {
    TScene* scene = GetScene();
    const auto zoom = PanelsServices().zoomGraph;
    // The zoom is a function supplied through the panel services and may be null, in which case
    // the message has no effect.
    if (scene != nullptr && scene->GetGraphPane() != nullptr && zoom != nullptr) zoom(scene->GetGraphPane(), inwards);
}

TLocation* TCXToolbarView::CurrentLocation() const {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    return situation != nullptr ? situation->GetLocation() : nullptr;
}

void TCXToolbarView::TakeTypedElevation() {
    auto* field = Find<LPane>(this, kElevationID);
    TLocation* location = CurrentLocation();
    if (field == nullptr || location == nullptr) return;
    LStr255 text;
    field->GetCaption(text);
    double metres = 0;
    // Text that cannot be read yet, or is out of range, is passed over without complaint; judging
    // it waits until the field is left.
    if (!ReadTypedElevation(text, *location, metres)) return;
    // All that is typed before the field is left is one undoable step.
    if (!mElevationBeforeTyping) {
        // Recorded at the first readable text, before the range is changed. Typing 1200 over 35
        // may set 1, 12, 120 and 1200 in turn, yet the value kept here stays 35.
        mElevationBeforeTyping = location->GetRange();
        TScene* scene = GetScene();
        mElevationSnapshot = scene != nullptr ? scene->TakeUndoSnapshot() : nullptr;
    }
    location->SetRange(metres);
}

void TCXToolbarView::LeaveTypedElevation() {
    auto* field = Find<LEditText>(this, kElevationID);
    TLocation* location = CurrentLocation();
    if (field == nullptr || location == nullptr) return;
    LStr255 text;
    field->GetCaption(text);
    // What the text read on the way ("12" of "12 34") goes back with it.
    const std::optional<double> before = std::exchange(mElevationBeforeTyping, std::nullopt);
    // Both members are empty from here on, whichever way the text is judged. The next typing thus
    // starts a new undo step, and FollowElevation may write the field again.
    std::unique_ptr<TFastHandleStream> snapshot = std::move(mElevationSnapshot);
    if (!RefusesTypedElevation(text, *location)) {
        TScene* scene = GetScene();
        // Typing that ends at the former value adds no undo step; the local snapshot is then freed
        // on return.
        if (before && location->GetRange() != *before && scene != nullptr)
            scene->SubmitSnapshotAction(std::move(snapshot), kLocationUndoItem);
        return;
    }
    // The place goes back before the field is rewritten, because ShowElevation writes whatever
    // range the place has at that moment.
    if (before && location->GetRange() != *before) location->SetRange(*before);
    TellFieldRefusalLater(ElevationRefusal(location->GetMinimumRange()),
                          LStr255(kFieldRefusalsListID, kFieldWentBackItem), field->GetOwnNativeWindow());
    ShowElevation();
}

// What is being typed stays until the field is left.
void TCXToolbarView::FollowElevation() {
    auto* field = Find<LEditText>(this, kElevationID);
    // The range set by TakeTypedElevation can come back as a range message. Writing the field then
    // would replace half-typed text with formatted text under the user's hands.
    if (field != nullptr && !field->IsTarget() && !mElevationBeforeTyping) ShowElevation();
}

// The place's own elevation, written without moving the place to its rounded text.
void TCXToolbarView::ShowElevation() {
    auto* field = Find<LEditText>(this, kElevationID);
    TLocation* location = CurrentLocation();
    if (field == nullptr || location == nullptr) return;
    LStr255 shown;
    FormatDistanceText(location->GetRange(), 5, shown, kDistanceAutomatic);
    const bool was = field->IsBroadcasting();
    // Silenced so that the new caption is not reported as typing and read back by
    // TakeTypedElevation, which would open an undo step of its own.
    field->StopBroadcasting();
    field->SetCaption(shown);
    field->SetBroadcasting(was);
}

bool TCXToolbarView::HandleKey(const ToolboxEventRecord& event) {
    const auto c = uint8_t(event.message & 0xFFu);
    // Return (13), Tab (9) and code 3 are taken here only while the elevation field is the target;
    // other keys and other targets keep the base behaviour.
    auto* field = Find<LEditText>(this, kElevationID);
    if (field == nullptr || !field->IsTarget() || (c != 13 && c != 3 && c != 9))
        return TToolbarView::HandleKey(event);
    TScene* scene = GetScene();
    // Moving the target away makes the field be left, and that is what accepts or refuses the
    // text. The cast gives both branches one type.
    LCommander::ChangeTarget(scene != nullptr ? static_cast<LCommander*>(scene) : gApplication);
    return true;
}

void TCXToolbarView::SetLocalDateFromCalendar(bool wholeDateAndTime) {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location != nullptr && mCalendarControl != nullptr) {
        SLongDateRec chosen;
        mCalendarControl->GetDate(chosen);
        DateTimeRecord local;
        location->GetLocalDate(local);
        // With the scene at 14:30 on 3 May and 10 May chosen, the result is 10 May 14:30, or the
        // calendar's own time of day if the whole date is wanted.
        location->SetLocalDate(wholeDateAndTime ? chosen.ToDateTime() : DateKeepingTimeOfDay(local, chosen), false);
    }
    // The popup is put away even when there was no place to set the date on.
    HideCalendarPopup();
}

void TCXToolbarView::SetTodayKeepingTime() {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr) {
        SLongDateRec today;
        // Starts from today and not from the calendar, so it works whether or not a popup has been
        // opened.
        today.SetToToday();
        DateTimeRecord local;
        location->GetLocalDate(local);
        location->SetLocalDate(DateKeepingTimeOfDay(local, today), false);
    }
    HideCalendarPopup();
}

// ---- the calendar popup ----

void TCXToolbarView::OpenCalendarPopup() {
    // An earlier popup was at most hidden, so it is deleted here before a new one is built.
    // Clearing the pointers at once keeps them valid if a step below throws.
    delete mCalendarPopup;
    mCalendarPopup = nullptr;
    mCalendarControl = nullptr;
    LWindow* window = LWindow::CreateFromLayout(kCalendarLayout, gApplication);
    auto* popup = dynamic_cast<LDialogBox*>(window);
    if (popup == nullptr) {
        // The failed cast leaves no popup pointer, so the window has to be deleted through the
        // pointer it came with.
        delete window;
        ThrowLException(kNilPointerCode);
    }
    mCalendarPopup = popup;
    mCalendarControl = Find<TCalendar>(popup, kCalendarID);
    if (mCalendarControl == nullptr) {
        // A popup without a calendar is useless; it is deleted and forgotten before the exception
        // leaves, so the destructor does not meet it again.
        delete mCalendarPopup;
        mCalendarPopup = nullptr;
        ThrowLException(kNilPointerCode);
    }
    // Listening brings not only the chosen dates but also the calendar's dying message, on which
    // ReceiveMessage clears both pointers.
    Listen(mCalendarControl, this);
    for (PaneIDT id : {kTodayButtonID, kShowTodayID, kCloseButtonID}) Listen(Find<LBroadcaster>(popup, id), this);
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (situation != nullptr && situation->GetCurrentClock() != nullptr) {
        mCalendarControl->SetLocation(situation->GetLocation());
        double day = situation->GetCurrentClock()->GetJulianDay();
        // The clock's day is moved into the place's zone, so that the calendar opens on the local
        // day; near midnight that can be the neighbouring one.
        if (TLocation* location = situation->GetLocation()) location->AddUTCOffset(day);
        mCalendarControl->SetJulianDay(day, false);
    }
    // Shown last, with its date already set.
    mCalendarPopup->ShowPane();
}

void TCXToolbarView::HideCalendarPopup() {
    // The popup is hidden and not deleted, because the call can come from a message that one of
    // its own controls is still sending.
    if (mCalendarPopup != nullptr) mCalendarPopup->HidePane();
}

// ---- the time toolbar ----

void TTimeToolbar::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    // The base resizes first, since the paging below measures the new frame.
    TCXToolbarView::GrowFrameBy(dw, dh, refresh);
    // Half the growth keeps the group in the middle: a bar 100 wider moves it by 50.
    if (LPane* centre = FindPaneWithId(kCentreID)) centre->ShiftFrameBy(dw / 2, 0, refresh);
    // A page turned to on a narrower bar has no meaning on a wider one: the row shows from its
    // start again (it stayed on its last page, the first controls hidden behind the chevron).
    ShowWholeControlsOnly(false, dw > 0);
}

void TTimeToolbar::OnCreationComplete() {
    TCXToolbarView::OnCreationComplete();
    // The first layout of the row, with the page offset still at its start.
    ShowWholeControlsOnly();
}

void TTimeToolbar::ShowNextPage() {
    ShowWholeControlsOnly(true);
    // The row is shifted without refreshing, so the whole bar is redrawn once afterwards.
    InvalidateFrame();
}

void TTimeToolbar::ShowWholeControlsOnly(bool nextPage, bool fromStart) {
    // The toolbar's visible end: its own right edge, or the window's when that comes first.
    QDRect frame;
    // Without a frame in the window nothing can be measured, and page and controls stay as they
    // are.
    if (!GetFrameRectInWindow(frame)) return;
    int32_t end = frame.right;
    if (LWindow* window = GetOwnerWindow()) {
        int16_t width = 0, height = 0;
        window->CopyFrameSize(width, height);
        end = std::min<int32_t>(end, width);
    }
    // The row's controls where they stand on its first page; one its owner hid has no place.
    LPane* centre = FindPaneWithId(kCentreID);
    LPane* chevron = FindPaneWithId(kChevronID);
    std::vector<LPane*> row;
    std::vector<ToolbarSpan> spans;
    LPane* control = nullptr;
    TArrayIterator<LPane*> walk(mSubPanes);
    while (walk.Advance(control)) {
        QDRect rect;
        if (control == centre || control == chevron || !control->GetFrameRectInWindow(rect)) continue;
        // Tells controls hidden by paging from those hidden by their owner. The former keep their
        // place in the row; the latter are left out and are not shown again by paging.
        const bool ours = std::find(mCutControls.begin(), mCutControls.end(), control) != mCutControls.end();
        if (!ours && control->GetVisibleState() == triState_Off) continue;
        row.push_back(control);
        // Adding the present offset undoes the shift: a control now at 30 on a page shifted by 200
        // stands at 230 on the first page. The page arithmetic expects these unshifted places.
        spans.push_back(ToolbarSpan{rect.left + mPageOffset, rect.right + mPageOffset});
    }
    if (row.empty()) return;
    int32_t start = spans.front().left, last = spans.front().right;
    for (const ToolbarSpan& span : spans) start = std::min(start, span.left), last = std::max(last, span.right);
    // A row that does not fit gets the chevron at its end, and pages.
    const bool paged = chevron != nullptr && last > end;
    int32_t offset = 0;
    if (paged) {
        QDRect at;
        chevron->GetFrameRectInWindow(at);
        // With end 600 and a chevron 16 wide, the row now ends at 580 and the chevron stands from
        // 582 to 598, with 2 pixels free on either side.
        end -= at.right - at.left + 4;
        chevron->ShiftFrameBy(end + 2 - at.left, 0, false);
        // A narrowing resize keeps the page; the chevron turns it.
        offset = nextPage ? NextToolbarPage(spans, start, end, mPageOffset) : fromStart ? 0 : mPageOffset;
        // The mark tells what the next press does: one sign while a further page follows, the
        // other when the press leads back to the first page.
        LStr255 mark(NextToolbarPage(spans, start, end, offset) != 0 ? "\xBB" : "\xAB");
        chevron->SetCaption(mark);
        chevron->ShowPane();
    } else if (chevron != nullptr) {
        chevron->HidePane();
    }
    // Moves by the difference between the old and new offsets: from 0 to 200 shifts the row left
    // by 200. The member is updated after this, as the old value is needed here.
    for (LPane* pane : row) pane->ShiftFrameBy(mPageOffset - offset, 0, false);
    mPageOffset = offset;
    for (size_t i = 0; i < row.size(); ++i) {
        const bool whole = ToolbarSpanShows(spans[i], start, end, offset);
        const auto cut = std::find(mCutControls.begin(), mCutControls.end(), row[i]);
        // A control already off is not recorded again, so the list holds it once however many
        // pages pass.
        if (!whole && row[i]->GetVisibleState() != triState_Off) {
            row[i]->HidePane();
            mCutControls.push_back(row[i]);
        } else if (whole && cut != mCutControls.end()) {
            // Only controls that paging itself hid are shown again; taking the entry out first
            // means a later hiding by the owner is respected.
            mCutControls.erase(cut);
            row[i]->ShowPane();
        }
    }
}

void TTimeToolbar::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // The tab strip's own message stops here and does not reach the base class.
    if (number == kTabStripID) return;
    if (number == int32_t(kChevronID)) {
        // The chevron was attached to the toolbar in the base class's OnCreationComplete; turning
        // the page is handled in this class alone.
        ShowNextPage();
        return;
    }
    if (number == msg_SidePanelsChanged) {
        // Its left edge on the strip's right edge (a hidden strip counts as no width).
        FollowSidePanels(*this, message);
        return;
    }
    TCXToolbarView::ReceiveMessage(message);
}
