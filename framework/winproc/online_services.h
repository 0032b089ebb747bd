#pragma once
// What the frame window needs of the online services: the download request in flight,
// whose completion a worker posts (WM_USER+58), and the image server's switch.
// The messages can come from any local process, so nothing they carry is trusted: a
// completion counts only for the request in flight, and a server request only starts the
// server's own handling while it is enabled.

// A download request as the worker announces it; opaque here.
using DownloadRequest = void*;
using DownloadDoneHandler = void (*)(DownloadRequest request);

// The downloader records the request it hands to its worker (null when none is running)
// and the handler that finishes it on the user-interface thread.
void SetDownloadInFlight(DownloadRequest request, DownloadDoneHandler handler);
// Called by the frame window: finishes the request when it is the one in flight (which
// then is no longer in flight); true when it was.
bool CompleteDownloadIfInFlight(DownloadRequest request);

// The image server: while enabled, a server message starts its request handling; the
// handler reads the request from the server's own channel, never from the message.
using ServerRequestHandler = void (*)();
void SetImageServerHandler(ServerRequestHandler handler);   // null: disabled
bool IsImageServerEnabled();
void StartImageServerRequest();
