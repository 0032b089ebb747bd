#pragma once
// Radio groups: listeners that keep exactly one of their controls on. A control that turns
// itself on sends msg_ControlClicked with itself as the second value; the group then turns
// the one that was on before off.
#include "foundation/messaging/broadcaster.h"
#include "framework/layout/layout_object.h"
#include "framework/panes/pane.h"
#include <vector>

class LControl;
class LStream;

// The membership both group kinds share: which control is on, and the messages that change it.
class RadioMembership {
public:
    // Attaches the group to the control; the first member is turned on, a later member that
    // is on already takes over from the current one.
    void Add(LListener& group, LControl* control);
    // Handles 202 (forgets a dying current radio) and 203 (a member turned on).
    void Receive(const TMessage* message);
    LControl* Current() const { return mCurrent; }
    PaneIDT CurrentId() const;

private:
    void TakeOver(LControl* sender);
    // The sender a message names is only ever matched against the members, never followed.
    LControl* Member(intptr_t sender) const;
    std::vector<LControl*> mMembers;
    LControl* mCurrent = nullptr;
};

// A group made by a layout stream: a count, then the pane ids of its radios, looked up in the
// view read last. It belongs to nobody and deletes itself when its last radio is destroyed;
// a group that never got a radio is handed to the layout's caller like any unowned object.
class LRadioGroup : public LListener, public LayoutObject {
public:
    LRadioGroup() = default;
    explicit LRadioGroup(LStream* stream);

    void AddRadio(LControl* control);
    PaneIDT GetCurrentRadioId() const { return mMembers.CurrentId(); }
    void ReceiveMessage(TMessage* message) override;

    // Owns itself while it listens to a radio.
    const LayoutObject* LayoutOwner() const override { return CountBroadcasters() > 0 ? this : nullptr; }

private:
    RadioMembership mMembers;
};
