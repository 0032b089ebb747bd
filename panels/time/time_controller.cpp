/*
 * Turns clicks on the flow buttons into changes of a situation's clock and keeps the buttons lit
 * to match its mode. A click goes through OnPartClicked to DoFlowAction, which either hands a mode
 * to SetTimeFlowMode or stops and steps the clock itself; both post an action carrying the state
 * from before the change. The way back is msg_RunningModeChanged, from which ReceiveMessage works
 * out whether this button is lit. Without a clock, one stored mode shared by the buttons stands
 * in.
 */
#include "panels/time/time_controller.h"
#include "panels/time/clock_listening.h"

#include "foundation/time/flowing_time.h"
#include "foundation/time/master_clock.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "toolbox/sound.h"

namespace {

constexpr int16_t kStepUndoItem = 20;
constexpr int16_t kRunUndoItem = 21;
constexpr int16_t kStopUndoItem = 22;

uint8_t gStoredFlowMode = kRunForward;

int16_t SoundOf(PaneIDT id) {
    switch (id) {
        case kStepBackButtonID: return 9006;
        case kRunBackwardButtonID: return 9007;
        case kStopButtonID: return 9008;
        case kRunForwardButtonID: return 9009;
        case kStepForwardButtonID: return 9010;
        case kRealTimeButtonID: return 9011;
        default: return 0;
    }
}

void PostFlowAction(TSituation& situation, double day, uint8_t mode, const TTimeStep& step, int16_t item) {
    situation.SubmitUndoableAction(
        new TTimeFlowAction(&situation, day, mode, step, kRedoTextsListID, item, true));
}

}  // namespace

uint8_t GetStoredFlowMode() { return gStoredFlowMode; }

void SetTimeFlowMode(TSituation* situation, uint8_t flowMode) {
    TFlowingTime* clock = situation != nullptr ? situation->GetTime() : nullptr;
    if (clock == nullptr) {
        gStoredFlowMode = flowMode;
        return;
    }
    const TTimeStep step = clock->GetStep();
    const double day = clock->GetJulianDay();
    const uint8_t mode = clock->GetRunningMode();
    // Choosing the mode already in force ends here, so it adds no empty undo step. From stopped to
    // running forward, the action gets kStopped and item 21.
    if (mode == flowMode) return;
    clock->SetRunning(flowMode);
    PostFlowAction(*situation, day, mode, step, flowMode == kStopped ? kStopUndoItem : kRunUndoItem);
}

TTimeController::TTimeController(LStream* stream) : TChoiceButton(stream) {
    // A flow button is lit or not, whatever range its layout record gives it (none: 0 to 0).
    SetLowerBound(0);
    SetUpperBound(1);
    GetMasterClock()->AttachListener(this);
}

TTimeController::~TTimeController() {
    ListenToClock(false);
    TSceneAssociationMixin::SetScene(nullptr);
}

TSituation* TTimeController::GetSituation() const {
    auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    return scene != nullptr ? scene->GetSituation() : nullptr;
}

void TTimeController::ListenToClock(bool on) { ListenToSituationClock(this, mListenedClock, on ? GetSituation() : nullptr); }

void TTimeController::SetScene(TSceneAssociationHost* scene) {
    // The old clock is let go while the old scene is still associated, and the new one is taken up
    // once GetSituation can find it. The message made below lights the button at once, without
    // waiting for a mode change.
    ListenToClock(false);
    TSceneAssociationMixin::SetScene(scene);
    ListenToClock(true);
    TMessage shown(msg_RunningModeChanged);
    ReceiveMessage(&shown);
}

void TTimeController::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() == msg_BroadcasterDied) {
        // A dead clock must be forgotten, or a later ListenToClock would pass on a dangling
        // pointer; the death of another broadcaster leaves it alone.
        if (DyingBroadcaster(message) == mListenedClock) mListenedClock = nullptr;
        return;
    }
    if (GetAssociatedScene() == nullptr || message->GetNumber() != msg_RunningModeChanged) return;
    if (GetPaneID() == kRealTimeButtonID) return;
    TSituation* situation = GetSituation();
    const uint8_t mode =
        situation != nullptr && situation->GetTime() != nullptr ? situation->GetTime()->GetRunningMode() : gStoredFlowMode;
    PaneIDT lit = 0;
    switch (mode) {
        case kRunBackward: lit = kRunBackwardButtonID; break;
        case kStopped: lit = kStopButtonID; break;
        case kRunForward: lit = kRunForwardButtonID; break;
        default: return;
    }
    // The step buttons match no mode and so get 0; when the clock is stopped, the stop button gets
    // 1 and both run buttons 0.
    SetNumericValue(GetPaneID() == lit ? 1 : 0);
}

void TTimeController::OnPartClicked(int16_t) {
    if (GetAssociatedScene() == nullptr) return;
    TSituation* situation = GetSituation();
    const PaneIDT id = GetPaneID();
    const bool stepping = id == kStepBackButtonID || id == kStepForwardButtonID;
    // A step without a situation does nothing, so it stays silent; the run and stop buttons still
    // sound, as they change the stored mode.
    if (const int16_t sound = SoundOf(id); sound != 0 && (!stepping || situation != nullptr))
        PlaySoundResource(sound);
    DoFlowAction(situation);
}

void TTimeController::DoFlowAction(TSituation* situation) {
    switch (GetPaneID()) {
        case kRunBackwardButtonID: SetTimeFlowMode(situation, kRunBackward); return;
        case kStopButtonID: SetTimeFlowMode(situation, kStopped); return;
        case kRunForwardButtonID: SetTimeFlowMode(situation, kRunForward); return;
        case kStepBackButtonID:
        case kStepForwardButtonID: break;
        default: return;
    }
    TFlowingTime* clock = situation != nullptr ? situation->GetTime() : nullptr;
    if (clock == nullptr) return;
    const TTimeStep step = clock->GetStep();
    const double day = clock->GetJulianDay();
    const uint8_t mode = clock->GetRunningMode();
    // Stopping and stepping share one action: from running forward at day 100, it gets day 100 and
    // kRunForward, although the clock has by then stopped and stepped.
    clock->SetRunning(kStopped);
    if (GetPaneID() == kStepBackButtonID)
        clock->StepBackward();
    else
        clock->StepForward();
    PostFlowAction(*situation, day, mode, step, kStepUndoItem);
}
