/*
 * Shows and edits the step of a scene's clock through a working copy, mWorkingStep. The fields
 * change and draw the copy, ApplyEditedValue writes it to the clock, and msg_TimeStepChanged reads
 * the clock's step back into it, so changes made elsewhere show too. OnGoOnDuty notes the step and
 * OnGoOffDuty compares with it to submit an undo action for keyboard edits, while UnitChosen
 * submits its own. Without a situation or clock nothing is written and the copy keeps its last
 * value.
 */
#include "panels/time/time_step_control.h"
#include "panels/time/clock_listening.h"
#include "panels/time/time_unit_dialog.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/io/stream.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/master_clock.h"
#include "foundation/time/time_step_list.h"
#include "foundation/values/rgb_color.h"
#include "framework/controls/appearance_theme.h"
#include "panels/panel_string_lists.h"
#include "render/port/tavrin_gdi.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int16_t kArrowActiveItem = 8;
constexpr int16_t kArrowInactiveItem = 9;
constexpr int16_t kArrowWidth = 18;
constexpr int16_t kCountFont = 0;
constexpr int16_t kUnitFont = 1;
constexpr int16_t kStepChoiceUndoItem = 20;
constexpr int16_t kStepKeysUndoItem = 24;
// Indexed by the command less cmd_RealTimeRate1, so the order must match the five rate texts,
// items 2 to 6, that BuildUnitMenu adds.
constexpr double kRates[] = {1, 30, 300, 3000, 30000};

// The text is taken by its length, and c_str() supplies the ending zero that AppendMenuA needs.
void AppendItem(HMENU menu, int32_t command, const LString& text, bool indent, bool enabled) {
    std::string label = indent ? "   " : "";
    label.append(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    AppendMenuA(menu, MF_STRING | (enabled ? 0u : MF_GRAYED), UINT_PTR(command), label.c_str());
}

// The built-in units' names (list 10021 items 6-13) and, 45 items on, each one's singular.
constexpr int16_t kFirstUnitNameItem = 6, kLastUnitNameItem = 13, kSingularOffset = 45;

// A count of one reads with the unit's singular ("1 hour"); other names stay as they are.
LStr255 UnitNameFor(double count, const LString& name) {
    LStr255 shown(name);
    if (count != 1.0) return shown;
    // The name is compared with each built-in plural; a match at item 6 gives the singular at item
    // 51, and one at 13 gives 58. A name that matches none, or whose singular is empty, comes back
    // unchanged. A count of -1 has already returned with the plural.
    for (int16_t item = kFirstUnitNameItem; item <= kLastUnitNameItem; ++item)
        if (const LStr255 plural(kDateTimeWordsListID, item);
            CompareByteRuns(plural.TextPtr(), shown.TextPtr(), plural.Length(), shown.Length()) == 0) {
            LStr255 singular(kDateTimeWordsListID, int16_t(item + kSingularOffset));
            if (singular.Length() > 0) return singular;
        }
    return shown;
}

// Item 44 of list 10021: the one-second unit's name.
constexpr int16_t kRealTimeNameItem = 44;
// The flow counts a seconds step on a unit longer than this (days) in thousands of seconds.
constexpr double kThousandSecondsAbove = 100.0 / 86400.0;

// The limit is 100 seconds written in days. A one-second unit lies well below it and a 1000-second
// unit well above, so the two are told apart without comparing doubles for equality.
bool OnThousandSecondUnit(const TTimeStep& step) {
    return step.IsSecondsStep() && step.GetUnitLength() > kThousandSecondsAbove;
}

}  // namespace

void DescribeTimeStep(const TTimeStep& step, LString& count, LString& unit) {
    const bool thousands = OnThousandSecondUnit(step);
    // The fraction is cut before scaling: a multiplier of 3 on the 1000-second unit shows 3000,
    // and 2.9 shows 2000. The unit word below uses the same cut count, so 1.7 hours reads as 1
    // with the singular.
    const double whole = std::trunc(step.GetMultiplier()) * (thousands ? 1000.0 : 1.0);
    // Converting a double outside the int32_t range is undefined, so a count that is not finite or
    // reaches 2e9, just under the limit of 2147483647, shows as 0.
    count.AssignLong(std::isfinite(whole) && std::fabs(whole) < 2e9 ? int32_t(whole) : 0);
    if (thousands)
        unit.AssignStringListItem(kDateTimeWordsListID, kRealTimeNameItem);
    else
        unit.Assign(UnitNameFor(std::trunc(step.GetMultiplier()), step.GetName()));
}

TTimeStepControl::TTimeStepControl(LStream* stream) : TFieldView(stream) {
    // The flags must still be read, or whatever is read next from the stream would start at the
    // wrong place.
    stream->ReadBoolean();   // two layout flags the control does not use
    stream->ReadBoolean();
}

// Detaches from the scene's clock, so that it does not send messages to a control that is gone.
TTimeStepControl::~TTimeStepControl() { ListenToClock(false); }

void TTimeStepControl::GetPictureIds(int16_t& activeItem, int16_t& inactiveItem, int16_t& width) {
    activeItem = kArrowActiveItem;
    inactiveItem = kArrowInactiveItem;
    width = kArrowWidth;
}

void TTimeStepControl::OnCreationComplete() {
    TFieldView::OnCreationComplete();
    GetMasterClock()->AttachListener(this);
    QDRect frame;
    GetFrameRectLocal(frame);
    int16_t baseline = 0;
    // The count holds a rate of up to five digits (30000 × real time).
    const LStr255 sample("99999");
    const QDPoint count = ThemeGetTextHeight(sample.PStringPtr(), baseline, kCountFont, 1);
    const QDPoint unit = ThemeGetTextHeight(sample.PStringPtr(), baseline, kUnitFont, 1);
    // The fields find their control through GetOwnerView() when they are constructed, so this
    // control has to be the default superview while both are made. The previous default is put
    // back afterwards.
    LView* saved = GetDefaultSuperView();
    SetDefaultSuperView(this);
    auto* multiplier = new TMultiplierField(
        FieldRecord(kMultiplierFieldID, int16_t(frame.left + 5), int16_t(frame.bottom - 5 - count.v), count.h, count.v),
        FieldTabGroup());
    // The unit field takes what the count and the arrow leave. In a frame from 0 to 200 with a
    // count 40 wide it starts at 47 and is 200 - 47 - 18 - 4 = 131 wide.
    const int16_t unitLeft = int16_t(frame.left + 5 + count.h + 2);
    auto* unitField = new TUnitField(FieldRecord(kUnitFieldID, unitLeft, int16_t(frame.bottom - 5 - unit.v),
                                                 int16_t(frame.right - unitLeft - kArrowWidth - 4), unit.v),
                                     FieldTabGroup());
    SetDefaultSuperView(saved);
    multiplier->CompleteCreation();
    unitField->CompleteCreation();
}

// Passing no situation means stop listening; mListenedClock remembers which clock is attached.
void TTimeStepControl::ListenToClock(bool on) { ListenToSituationClock(this, mListenedClock, on ? GetSituation() : nullptr); }

void TTimeStepControl::SetScene(TSceneAssociationHost* scene) {
    // The old clock is let go before the scene changes, and listening starts again only after the
    // base class has the new scene, because ListenToClock(true) asks GetSituation() for the clock
    // to follow.
    ListenToClock(false);
    TFieldView::SetScene(scene);
    ListenToClock(true);
    RefreshFromValue();
    InvalidateFrame();
}

void TTimeStepControl::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_TimeStepChanged:
            RefreshFromValue();
            if (EstablishFocus(this)) DrawPane(nullptr, true, true);
            return;
        case msg_BroadcasterDied:
            // The pointer is only compared, not used. Clearing it keeps a later ListenToClock from
            // reaching a destroyed clock.
            if (DyingBroadcaster(message) == mListenedClock) mListenedClock = nullptr;
            return;
        default: TFieldView::ReceiveMessage(message); return;
    }
}

// The flag is ignored: every call writes at once. The step is set before ResyncReference so that
// the clock resyncs with the new step in place.
void TTimeStepControl::ApplyEditedValue(bool) {
    TSituation* situation = GetSituation();
    TFlowingTime* clock = situation != nullptr ? situation->GetTime() : nullptr;
    if (clock == nullptr) return;
    clock->SetStep(mWorkingStep);
    situation->SetModified(true);
    clock->ResyncReference();
}

void TTimeStepControl::RefreshFromValue() {
    TSituation* situation = GetSituation();
    if (situation == nullptr || situation->GetTime() == nullptr) return;
    mWorkingStep = situation->GetTime()->GetStep();
}

void TTimeStepControl::PictureClicked(SMouseDownEvent&) { OpenUnitPopup(); }

void TTimeStepControl::OpenUnitPopup() {
    EstablishFocus(this);
    TUnitPopupHelper popup(this);
    QDRect frame;
    GetFrameRectLocal(frame);
    // The point is given vertical first: the menu opens 3 below the top, at the left side of the
    // arrow. TUnitPopupHelper passes the building and the choice back to BuildUnitMenu and
    // UnitChosen.
    popup.TrackPopup(this, QDPoint{int16_t(frame.top + 3), int16_t(frame.right - 3 - kArrowWidth)});
}

// The headings are greyed, so they cannot be picked. List entry i gets command cmd_FirstTimeUnit +
// i + 1, which UnitChosen turns back into i, so the two sums must change together.
void TTimeStepControl::BuildUnitMenu(HMENU menu) {
    AppendItem(menu, cmd_RateHeading, LStr255(kTimeStepPopupListID, 1), false, false);
    for (int32_t i = 0; i < 5; ++i)
        AppendItem(menu, cmd_RealTimeRate1 + i, LStr255(kTimeStepPopupListID, int16_t(2 + i)), true, true);
    const TimeStepList& steps = GetTimeStepList();
    if (!steps.empty()) AppendItem(menu, cmd_UnitsHeading, LStr255(kTimeStepPopupListID, 8), false, false);
    for (size_t i = 0; i < steps.size(); ++i)
        AppendItem(menu, cmd_FirstTimeUnit + int32_t(i) + 1, steps[i]->GetName(), true, true);
    // The unit editor closes the menu.
    AppendItem(menu, cmd_EditTimeUnits, LStr255(kTimeStepPopupListID, 7), false, true);
}

bool TTimeStepControl::UnitChosen(int32_t command) {
    if (command == cmd_EditTimeUnits) {
        RunTimeUnitEditor();
        return false;
    }
    TSituation* situation = GetSituation();
    TFlowingTime* clock = situation != nullptr ? situation->GetTime() : nullptr;
    // Without a situation there is no clock to change.
    if (clock == nullptr) return true;
    // Taken before anything changes, because the undo action needs the day, mode and step as they
    // were.
    const TTimeStep oldStep = clock->GetStep();
    const double oldDay = clock->GetJulianDay();
    const uint8_t oldMode = clock->GetRunningMode();
    bool applied = false;
    if (command >= cmd_RealTimeRate1 && command <= cmd_RealTimeRate30000) {
        const double rate = kRates[command - cmd_RealTimeRate1];
        // From 1000 up the rate is brought to whole thousands, in keeping with the 1000-second
        // unit: 3000 gives 3 and then 3000 again. The rates in the table pass unchanged.
        mWorkingStep.SetSeconds(rate < 1000.0 ? rate : std::round(rate / 1000.0) * 1000.0);
        ApplyEditedValue(true);
        // A rate starts a stopped clock forward, while one already running keeps its direction.
        // Choosing a unit below does the opposite and stops the clock.
        if (oldMode == kStopped) clock->SetRunning(kRunForward);
        applied = true;
    } else if (command > cmd_FirstTimeUnit) {
        const TimeStepList& steps = GetTimeStepList();
        const auto index = size_t(command - cmd_FirstTimeUnit - 1);
        // The list is fetched anew here, so the index is checked against its present size. A
        // command past the end changes nothing and leaves applied false, so no undo action is
        // submitted.
        if (index < steps.size()) {
            const TTimeStep& entry = *steps[index];
            mWorkingStep.SetName(entry.GetName());
            mWorkingStep.SetUnitLength(entry.GetUnitLength());
            mWorkingStep.SetSecondsStep(entry.IsSecondsStep());
            mWorkingStep.SetMultiplier(entry.GetMultiplier());
            ApplyEditedValue(true);
            clock->SetRunning(kStopped);
            applied = true;
        }
    }
    // The old mode goes along with the old step because either kind of choice can also start or
    // stop the clock.
    if (applied)
        situation->SubmitUndoableAction(new TTimeFlowAction(situation, oldDay, oldMode, oldStep,
                                                            kRedoTextsListID, kStepChoiceUndoItem, true));
    return true;
}

// Joining the idlers makes Tick run, which holds the notice back until typing is over. More digits
// in the same entry only set the flag again.
void TTimeStepControl::TellCountPulledIn() {
    mCountPulledIn = true;
    JoinIdlers();
}

void TTimeStepControl::Tick(ToolboxEventRecord*) {
    // "1234" read 234 and "0" read 1 without a word; told when the entry is over.
    if (EntryGoesOn(dynamic_cast<const TField*>(LCommander::GetTarget()))) return;
    LeaveIdlers();
    // The flag is cleared before the notice is shown, so one entry is told once however many of
    // its digits were adjusted.
    if (std::exchange(mCountPulledIn, false)) TellWholeNumberPulledIn(1, 999);
}

void TTimeStepControl::OnGoOnDuty(LCommander* newTarget) {
    TFieldView::OnGoOnDuty(newTarget);
    TSituation* situation = GetSituation();
    if (situation != nullptr && situation->GetTime() != nullptr) mStepAtFocus = situation->GetTime()->GetStep();
}

void TTimeStepControl::OnGoOffDuty() {
    TFieldView::OnGoOffDuty();
    TSituation* situation = GetSituation();
    if (situation == nullptr || situation->GetTime() == nullptr) return;
    // Edits that end where they began, such as 5 to 7 and back to 5, leave no undo action.
    if (situation->GetTime()->GetStep().IsEqual(mStepAtFocus)) return;
    situation->SubmitUndoableAction(
        new TTimeStepAction(situation, mStepAtFocus, kRedoTextsListID, kStepKeysUndoItem, true));
}

// ---- the fields ------------------------------------------------------------------------------------

TTimeStepField::TTimeStepField(const PaneRecord& record, LCommander* super) : TField(record, super) {
    // Under any other owner the cast gives null, which is why the fields test Control() before
    // using it.
    mControl = dynamic_cast<TTimeStepControl*>(GetOwnerView());
}

bool TMultiplierField::StepUp() {
    if (Control() != nullptr) Control()->GetWorkingStep().Increase();
    return true;
}

bool TMultiplierField::StepDown() {
    if (Control() != nullptr) Control()->GetWorkingStep().Decrease();
    return true;
}

bool TMultiplierField::TypeChar(char c, bool fresh) {
    if (c < '0' || c > '9' || Control() == nullptr) return false;
    // A false answer means the count was not taken as typed. The key still counts as handled, and
    // the user is told later through Tick.
    if (!Control()->GetWorkingStep().TypeCountDigit(c - '0', fresh)) Control()->TellCountPulledIn();
    return true;
}

void TMultiplierField::DrawContent() {
    if (Control() == nullptr) return;
    DrawFieldBackground();
    LStr255 text, unit;
    DescribeTimeStep(Control()->GetWorkingStep(), text, unit);
    QDRect frame;
    GetFrameRectLocal(frame);
    ThemeDrawTextBox(text.PStringPtr(), frame, kCountFont, 1, -1, true, 0);
}

void TUnitField::DrawContent() {
    if (Control() == nullptr) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    TTavrinGDI::Get().SetDrawColor(&kBlackRGB);
    LStr255 count, name;
    // Both fields describe the same working step and each draws one half, so the count and the
    // form of the unit word agree.
    DescribeTimeStep(Control()->GetWorkingStep(), count, name);
    ThemeDrawTextBox(name.PStringPtr(), frame, kUnitFont, 1, 0, true, 0);
}

void TUnitField::OnClick(SMouseDownEvent&) {
    if (Control() != nullptr) Control()->OpenUnitPopup();
}
