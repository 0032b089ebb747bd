/*
 * Keeps a set of controls exclusive by listening to them: when a member announces that it was
 * clicked, it becomes the current one and the previous one is set to 0. The membership holds plain
 * pointers, so a dying control's message must reach Receive before that control is gone.
 * LRadioGroup passes its messages on to the membership first and only then decides whether to
 * delete itself.
 */
#include "framework/controls/radio_group.h"
#include "foundation/io/stream.h"
#include "framework/controls/buttons.h"
#include "framework/controls/control.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"
#include <vector>

void RadioMembership::Add(LListener& group, LControl* control) {
    if (control == nullptr) return;
    control->AttachListener(&group);
    // A control added twice is listed once. Listing it before its value is touched lets Receive
    // recognise an announcement sent during SetNumericValue(1).
    if (Member(reinterpret_cast<intptr_t>(control)) == nullptr) mMembers.push_back(control);
    if (mCurrent == nullptr) {
        control->SetNumericValue(1);
        // A control that does not announce turning on still becomes current.
        mCurrent = control;
    } else if (control->GetNumericValue() == 1) {
        TakeOver(control);
    }
}

void RadioMembership::Receive(const TMessage* message) {
    if (LBroadcaster* dying = DyingBroadcaster(message)) {
        std::erase_if(mMembers, [dying](LControl* c) { return static_cast<LBroadcaster*>(c) == dying; });
        // No successor is chosen: the group has no current control until a member is clicked or
        // the next Add turns its control on.
        if (mCurrent != nullptr && dying == static_cast<LBroadcaster*>(mCurrent)) mCurrent = nullptr;
        return;
    }
    if (message->GetNumber() != msg_ControlClicked) return;
    if (LControl* sender = Member(message->GetSecondValue())) TakeOver(sender);
}

LControl* RadioMembership::Member(intptr_t sender) const {
    for (LControl* c : mMembers)
        if (reinterpret_cast<intptr_t>(c) == sender) return c;
    return nullptr;
}

void RadioMembership::TakeOver(LControl* sender) {
    if (sender == mCurrent) return;
    LControl* previous = mCurrent;
    mCurrent = sender;   // before the old one's nested announcement
    if (previous != nullptr) previous->SetNumericValue(0);
}

PaneIDT RadioMembership::CurrentId() const { return mCurrent != nullptr ? mCurrent->GetPaneID() : 0; }

LRadioGroup::LRadioGroup(LStream* stream) {
    const int16_t count = stream->ReadShort();
    LView* view = LPane::GetDefaultSuperView();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.HidePen();
    for (int16_t i = 0; i < count; ++i) {
        // The id is read even without a view, so the stream still advances past the whole list. An
        // id that finds no control gives null, which Add ignores.
        const PaneIDT id = stream->ReadLong();
        LPane* pane = view != nullptr ? view->FindPaneWithId(id) : nullptr;
        AddRadio(dynamic_cast<LControl*>(pane));
    }
    gdi.ShowPen();
}

void LRadioGroup::AddRadio(LControl* control) { mMembers.Add(*this, control); }

void LRadioGroup::ReceiveMessage(TMessage* message) {
    LBroadcaster* dying = DyingBroadcaster(message);
    mMembers.Receive(message);
    // The dying radio is still on our list while it says goodbye.
    if (dying != nullptr && CountBroadcasters() == 1 && ContainsBroadcaster(dying)) delete this;
}
