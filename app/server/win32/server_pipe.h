#pragma once
// The image server's side of the gateway's named pipe: the program is the client. Every
// byte comes from another program, so the pipe must belong to a process of this user in
// this session, the client may only be identified (never impersonated), every transfer
// step waits a bounded time and a request longer than the buffer is not answered.
#include "app/server/server_exchange.h"
#include <cstdint>
#include <functional>

enum class PipePass {
    kNoGateway,    // no free pipe instance within the short wait, or the open failed
    kRefused,      // the pipe's owner is another user or session, or not a message pipe
    kTimedOut,     // a step took longer than allowed: the pass ended
    kFailed,       // a read or write failed
    kOverLong,     // the request did not fit the buffer: closed without a reply
    kServed,       // the request was handled and the reply written
};

// One connection: "GetArgs" out, the request in, handle, the reply out, the gateway's
// acknowledgement in (ignored), closed. stepMilliseconds bounds each transfer step.
PipePass ServeOnePipeRequest(const char* pipeName, ServerExchange& exchange,
                             const std::function<void(ServerExchange&)>& handle,
                             uint32_t stepMilliseconds = 2000);
