#pragma once
// Listening switched off for a scope, so that what a handler does to a location does not come
// back to it as the location's own broadcast; the former state returns at the end.
#include "foundation/messaging/broadcaster.h"

class StListeningOff {
public:
    explicit StListeningOff(LListener& listener) : mListener(listener), mWas(listener.IsListening()) {
        listener.StopListening();
    }
    ~StListeningOff() { mListener.SetListening(mWas); }
    StListeningOff(const StListeningOff&) = delete;
    StListeningOff& operator=(const StListeningOff&) = delete;

private:
    LListener& mListener;
    bool mWas;
};
