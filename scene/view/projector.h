#pragma once
// The least of the scene's projector: the scale of the view in pixels per radian (and its
// reciprocal) for a pane of a given size. Every scale change is announced (10004).
#include <cstdint>

#include "foundation/messaging/broadcaster.h"

constexpr int32_t msg_ScaleChanged = 10004;

// Settings the scene reads from the application's preferences.
struct TScenePreferences {
    double frameRate = 30.0;                      // ticks per second
    double backgroundFactor = 0.25;               // while the program is not on duty
    double zoomSpeed = 1.0;
    double standardField = 1.0471975511965976;    // radians (60 degrees)
};
TScenePreferences& GetScenePreferences();

class TProjector : public LBroadcaster {
public:
    TProjector(int32_t width, int32_t height, double scale);

    // -1.0 gives the default scale (the larger dimension over the standard field of view);
    // with clamp the scale stays between the smallest and the largest. Always announced.
    void SetScale(double scale, bool clamp);
    double GetScale() const { return mScale; }
    double GetRadiansPerPixel() const { return mRadiansPerPixel; }
    // The smallest scale: the whole sky (2 pi) across the larger dimension.
    double GetZoomScale() const;
    void SetPaneSize(int32_t width, int32_t height);
    int32_t GetWidth() const { return mWidth; }
    int32_t GetHeight() const { return mHeight; }

private:
    int32_t mWidth;
    int32_t mHeight;
    double mScale = 1.0;
    double mRadiansPerPixel = 1.0;
};
