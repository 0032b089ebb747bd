#pragma once
// The program's hidden frame window, kept as an opaque pointer-sized handle so that
// portable code can pass it on; the Win32 side casts it to HWND.

using OSWindowHandle = void*;

// Created before the main body runs; the Win32 timers of periodicals are set on it.
// Null until then (and always in the host build).
extern OSWindowHandle gFrameWindow;
