#pragma once
// Numbered messages from broadcasters to listeners. Neither side owns the other; each
// side's destructor takes it out of the other side's lists, and a dying broadcaster first
// announces itself (202) so that listeners can drop any pointer they keep to it.
// Delivery is synchronous and in attachment order, and survives listeners attaching or
// detaching (themselves or others) while a message is on its way.
#include "foundation/containers/tarray.h"
#include "foundation/foundation_messages.h"
#include <cstdint>

class LBroadcaster;
class LListener;

// Built on the sender's stack; a receiver must not keep the pointer. The values are
// pointer-sized because a control sends itself in the second one. Messages are never
// deleted through a base pointer, so there is no virtual destructor.
class TMessage {
public:
    explicit TMessage(int32_t number, intptr_t firstValue = 0, intptr_t secondValue = 0)
        : mNumber(number), mFirstValue(firstValue), mSecondValue(secondValue) {}

    virtual int32_t GetNumber() const { return mNumber; }
    virtual intptr_t GetFirstValue() const { return mFirstValue; }
    virtual intptr_t GetSecondValue() const { return mSecondValue; }

private:
    int32_t mNumber;
    intptr_t mFirstValue;
    intptr_t mSecondValue;
};

// Sent by a broadcaster that is being destroyed.
class TBraodcasterMessage final : public TMessage {
public:
    explicit TBraodcasterMessage(LBroadcaster* broadcaster)
        : TMessage(msg_BroadcasterDied), mBroadcaster(broadcaster) {}

    LBroadcaster* GetBroadcaster() const { return mBroadcaster; }

private:
    LBroadcaster* mBroadcaster;
};

class LBroadcaster {
public:
    LBroadcaster() = default;
    virtual ~LBroadcaster();
    LBroadcaster(const LBroadcaster&) = delete;
    LBroadcaster& operator=(const LBroadcaster&) = delete;

    void AttachListener(LListener* listener);
    void DetachListener(LListener* listener);
    bool ContainsListener(const LListener* listener) const;
    void SendToListeners(TMessage* message);

    bool IsBroadcasting() const { return mBroadcasting; }
    void SetBroadcasting(bool on) { mBroadcasting = on; }
    void StartBroadcasting() { mBroadcasting = true; }
    void StopBroadcasting() { mBroadcasting = false; }

private:
    TArray<LListener*> mListeners;
    bool mBroadcasting = true;
};

class LListener {
public:
    LListener() = default;
    virtual ~LListener();
    LListener(const LListener&) = delete;
    LListener& operator=(const LListener&) = delete;

    virtual void ReceiveMessage(TMessage* message) = 0;

    // The broadcaster's half of attaching and detaching; use LBroadcaster's operations.
    void NoteBroadcaster(LBroadcaster* broadcaster);
    void ForgetBroadcaster(LBroadcaster* broadcaster);
    bool ContainsBroadcaster(const LBroadcaster* broadcaster) const;
    uint32_t CountBroadcasters() const { return mBroadcasters.GetCount(); }

    bool IsListening() const { return mListening; }
    void SetListening(bool on) { mListening = on; }
    void StartListening() { mListening = true; }
    void StopListening() { mListening = false; }

private:
    TArray<LBroadcaster*> mBroadcasters;
    bool mListening = true;
};

// The broadcaster a 202 message announces, or null for any other message.
LBroadcaster* DyingBroadcaster(const TMessage* message);
