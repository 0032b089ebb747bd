#pragma once
// TConjunctionPushButton ('CoPu'): a push button that repeats while held, faster the longer
// it is held. It only announces: mode 0 zoom in, 1 zoom out, 2 time forwards, 3 backwards
// (its user value); its listeners do the stepping.
#include "foundation/messaging/broadcaster.h"
#include "framework/controls/picture_buttons.h"
#include "panels/panel_messages.h"
#include "panels/widgets/auto_repeat.h"

inline constexpr uint32_t kConjunctionButtonClassID = 0x436F5075;   // 'CoPu'

// A time step carries how many steps the press had sent before it.
class TConjunctionPanMessage : public TMessage {
public:
    TConjunctionPanMessage(int32_t number, int32_t count) : TMessage(number), mCount(count) {}
    int32_t GetStepCount() const { return mCount; }

private:
    int32_t mCount;
};

class TConjunctionPushButton : public LButton, private TAutoRepeat::Steps {
public:
    explicit TConjunctionPushButton(LStream* stream);

    bool TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void SendStep(int32_t count);
    uint8_t GetMode() const { return mMode; }

private:
    void Step(int32_t count) override;
    void Repeated() override;
    void Ended() override;

    TAutoRepeat mRepeat{*this};
    uint8_t mMode;
};
