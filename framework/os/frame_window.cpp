/*
 * Defines the shared frame window handle, which starts out null.
 */
#include "framework/os/frame_window.h"

OSWindowHandle gFrameWindow = nullptr;
