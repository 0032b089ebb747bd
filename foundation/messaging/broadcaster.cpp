#include "foundation/messaging/broadcaster.h"

LBroadcaster::~LBroadcaster() {
    TBraodcasterMessage goodbye(this);
    try {
        SendToListeners(&goodbye);
    } catch (...) {
        // A destructor cannot pass the failure on, and the listeners must still forget us.
    }
    TArrayIterator<LListener*> walk(mListeners);
    LListener* listener = nullptr;
    while (walk.Advance(listener)) listener->ForgetBroadcaster(this);
}

void LBroadcaster::AttachListener(LListener* listener) {
    if (listener == nullptr || ContainsListener(listener)) return;
    mListeners.AddItem(listener);
    try {
        listener->NoteBroadcaster(this);
    } catch (...) {
        // Keep the pair on neither list.
        mListeners.Remove(listener);
        throw;
    }
}

void LBroadcaster::DetachListener(LListener* listener) {
    if (listener == nullptr) return;
    mListeners.Remove(listener);
    listener->ForgetBroadcaster(this);
}

bool LBroadcaster::ContainsListener(const LListener* listener) const {
    LListener* key = const_cast<LListener*>(listener);
    return mListeners.FetchIndexOf(key) != kIndexNone;
}

void LBroadcaster::SendToListeners(TMessage* message) {
    if (!mBroadcasting) return;
    // The cursor follows every change of the list, including its destruction when a
    // listener deletes this broadcaster: members must not be touched after the walk.
    TArrayIterator<LListener*> walk(mListeners);
    LListener* listener = nullptr;
    while (walk.Advance(listener)) {
        if (listener->IsListening()) listener->ReceiveMessage(message);
    }
}

LListener::~LListener() {
    TArrayIterator<LBroadcaster*> walk(mBroadcasters);
    LBroadcaster* broadcaster = nullptr;
    while (walk.Advance(broadcaster)) broadcaster->DetachListener(this);
}

void LListener::NoteBroadcaster(LBroadcaster* broadcaster) { mBroadcasters.AddItem(broadcaster); }

void LListener::ForgetBroadcaster(LBroadcaster* broadcaster) { mBroadcasters.Remove(broadcaster); }

bool LListener::ContainsBroadcaster(const LBroadcaster* broadcaster) const {
    LBroadcaster* key = const_cast<LBroadcaster*>(broadcaster);
    return mBroadcasters.FetchIndexOf(key) != kIndexNone;
}

LBroadcaster* DyingBroadcaster(const TMessage* message) {
    if (message == nullptr || message->GetNumber() != msg_BroadcasterDied) return nullptr;
    auto* goodbye = dynamic_cast<const TBraodcasterMessage*>(message);
    return goodbye != nullptr ? goodbye->GetBroadcaster() : nullptr;
}
