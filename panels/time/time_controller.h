#pragma once
// TTimeController ('TCon'): one of the time-flow buttons, its role given by its pane id:
// run backwards, stop, run forwards, or stop and step once either way. A click changes the
// flow of its scene's clock as one undoable action; the run buttons always show the
// clock's flow mode, whoever changed it.
#include "foundation/messaging/broadcaster.h"
#include "panels/widgets/choice_button.h"
#include "scene/options/scene_association.h"

class TSituation;

inline constexpr uint32_t kTimeControllerClassID = 0x54436F6E;   // 'TCon'
inline constexpr PaneIDT kRunBackwardButtonID = 0x4261636B;      // 'Back'
inline constexpr PaneIDT kStopButtonID = 0x53746F70;             // 'Stop'
inline constexpr PaneIDT kRunForwardButtonID = 0x466F7277;       // 'Forw'
inline constexpr PaneIDT kStepBackButtonID = 0x73626163;         // 'sbac'
inline constexpr PaneIDT kStepForwardButtonID = 0x73706C61;      // 'spla'
inline constexpr PaneIDT kRealTimeButtonID = 0x5265616C;         // 'Real'

// The flow mode a window without a situation keeps (the application's stored mode).
uint8_t GetStoredFlowMode();

// Sets the flow mode of the situation's clock with an undoable action (none when the mode
// is already in force); without a situation the mode is stored instead.
void SetTimeFlowMode(TSituation* situation, uint8_t flowMode);

class TTimeController : public TChoiceButton, public TSceneAssociationMixin, public LListener {
public:
    explicit TTimeController(LStream* stream);
    ~TTimeController() override;

    void OnPartClicked(int16_t part) override;
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    void DoFlowAction(TSituation* situation);

private:
    TSituation* GetSituation() const;
    void ListenToClock(bool on);

    LBroadcaster* mListenedClock = nullptr;
};
