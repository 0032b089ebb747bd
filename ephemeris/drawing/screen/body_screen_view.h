#pragma once
// What a body's screen half reads of the scene it is drawn in: the projector, the frame
// count that keys the per-frame caches, the view rectangle and the scene's measures. The
// scene fills one per frame (ScreenViewOf, beside the painters); tests fill one over a bare
// projector, without a window.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

class TProjector;
class TScene;

struct TBodyScreenView {
    TProjector* projector = nullptr;
    int32_t frameCount = 0;
    // The scene's drawing rectangle (top, left, bottom, right) in pixels.
    FRect viewRect;
    // The scene's size factor for on-screen measures (1 on the screen, more when printing).
    double sceneFactor = 1.0;
    // The faint limit of the star layer's magnitude range for the scene, hundredths.
    int16_t faintLimit = 650;
    // The projector can place points behind the viewer (no projector of the program can).
    bool canProjectBehind = false;
    TScene* scene = nullptr;   // recorded in the body's lastScene; may be null
};

// The view record of body selection: the view rectangle's centre and half-size (the larger
// half side), as whole pixels, and the rectangle.
struct TBodyViewRecord {
    int16_t centreV = 0;
    int16_t centreH = 0;
    int16_t halfSize = 0;
    QDRect rect;
};
TBodyViewRecord MakeBodyViewRecord(const QDRect& rect);
