/*
 * Keeps one download slot and one server handler in file-wide variables; a new registration
 * replaces the last, and a request completes at most once per registration.
 */
#include "framework/winproc/online_services.h"

namespace {
DownloadRequest gInFlight = nullptr;
DownloadDoneHandler gDoneHandler = nullptr;
ServerRequestHandler gServerHandler = nullptr;
}  // namespace

void SetDownloadInFlight(DownloadRequest request, DownloadDoneHandler handler) {
    gInFlight = request;
    gDoneHandler = handler;
}

bool CompleteDownloadIfInFlight(DownloadRequest request) {
    if (request == nullptr || request != gInFlight) return false;
    DownloadDoneHandler handler = gDoneHandler;
    // Cleared before the call, so a handler that registers the next download does not lose it.
    gInFlight = nullptr;
    if (handler != nullptr) handler(request);
    return true;
}

void SetImageServerHandler(ServerRequestHandler handler) { gServerHandler = handler; }
bool IsImageServerEnabled() { return gServerHandler != nullptr; }

void StartImageServerRequest() {
    if (gServerHandler != nullptr) gServerHandler();
}
