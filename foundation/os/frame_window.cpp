/*
 * Holds the shared window handle, null until it is assigned.
 */
#include "foundation/os/frame_window.h"

OSWindowHandle gFrameWindow = nullptr;
