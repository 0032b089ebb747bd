#pragma once
// An undoable change whose undo and redo are one operation: Toggle swaps the state the action
// holds with the live state, so the action always holds the one state that is not live.
#include <cstdint>

#include "foundation/messaging/action.h"

class TToggler : public LAction {
public:
    TToggler(int16_t textList, int16_t textItem, bool done) : LAction(textList, textItem, done) {}

    // Four characters naming the kind of change, by which runs of like steps merge.
    virtual uint32_t GetKind() const { return 'TOGG'; }
    // Puts the held state in force and keeps the state it replaced.
    virtual void Toggle() = 0;

protected:
    void PerformRedo() override { Toggle(); }
    // An undo also ends the run of like steps of the current sky view's situation.
    void PerformUndo() override;
};
