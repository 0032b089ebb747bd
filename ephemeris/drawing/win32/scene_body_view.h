#pragma once
// The scene as a body's screen half reads it, for the scene's current frame.
#include "ephemeris/drawing/screen/body_screen_view.h"

class TScene;

TBodyScreenView ScreenViewOf(TScene& scene);
