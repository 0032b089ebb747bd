#pragma once
// A pointer to a broadcaster that it does not own and that turns null when the broadcaster
// is destroyed (it hears the 202 the dying broadcaster sends), for holders that may outlive
// what they refer to.
#include "foundation/messaging/broadcaster.h"

template <class T>
class TWatchedPointer final : public LListener {
public:
    explicit TWatchedPointer(T* target = nullptr) { Reset(target); }
    ~TWatchedPointer() override { Reset(nullptr); }

    T* Get() const { return mTarget; }
    void Reset(T* target) {
        if (mTarget != nullptr) static_cast<LBroadcaster*>(mTarget)->DetachListener(this);
        mTarget = target;
        if (mTarget != nullptr) static_cast<LBroadcaster*>(mTarget)->AttachListener(this);
    }

    void ReceiveMessage(TMessage* message) override {
        if (mTarget != nullptr && DyingBroadcaster(message) == static_cast<LBroadcaster*>(mTarget)) mTarget = nullptr;
    }

private:
    T* mTarget = nullptr;
};
