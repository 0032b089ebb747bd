/*
 * Turns one mouse press into a series of messages, paced by the auto-repeat helper. TrackPart
 * opens and closes the press, OnPartTracking passes it the clock and the mouse state, and it calls
 * back into Step, Repeated and Ended, which broadcast.
 */
#include "planner/graphs/win32/conjunction_button.h"

#include "toolbox/clock.h"

// The mode is the low byte of the user value: 0x0102 gives mode 2.
TConjunctionPushButton::TConjunctionPushButton(LStream* stream)
    : LButton(stream), mMode(uint8_t(GetUserValue() & 0xFF)) {}

bool TConjunctionPushButton::TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) {
    // The press starts before the inherited tracking, whose OnPartTracking calls feed the same
    // helper.
    mRepeat.Press(TickCount());
    EstablishFocus(nullptr);
    const bool inside = LButton::TrackPart(part, localStart, modifiers);
    mRepeat.Release();
    EstablishFocus(nullptr);
    return inside;
}

void TConjunctionPushButton::OnPartTracking(int16_t part, bool inside, bool wasInside) {
    LButton::OnPartTracking(part, inside, wasInside);
    mRepeat.Pass(TickCount(), inside, EnabledAndVisible());
}

void TConjunctionPushButton::SendStep(int32_t count) {
    switch (mMode) {
    case 0: {
        TMessage message(msg_ConjunctionZoomIn);
        SendToListeners(&message);
        break;
    }
    case 1: {
        TMessage message(msg_ConjunctionZoomOut);
        SendToListeners(&message);
        break;
    }
    case 2:
    case 3: {
        TConjunctionPanMessage message(mMode == 2 ? msg_ConjunctionForwards : msg_ConjunctionBackwards, count);
        SendToListeners(&message);
        break;
    }
    // Any mode above 3 sends no step.
    default:
        break;
    }
}

void TConjunctionPushButton::Step(int32_t count) {
    SendStep(count);
    EstablishFocus(nullptr);
}

void TConjunctionPushButton::Repeated() {
    TMessage message(msg_ConjunctionHeld);
    SendToListeners(&message);
}

void TConjunctionPushButton::Ended() {
    TMessage message(msg_ConjunctionEnded);
    SendToListeners(&message);
}
