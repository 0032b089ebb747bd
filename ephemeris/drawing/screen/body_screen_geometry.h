#pragma once
// A body's screen half for one scene frame: where its centre lands, how large its disc is,
// the size factor that enlarges it, and whether it is on the screen. The caches live in
// the body and are keyed by the scene's frame count, so the many drawing steps of a frame
// compute them once. The view geometry behind them (light, phase, horizon) is the body's
// own (ComputeViewGeometry); this half feeds it the scene.
#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

class TDynamicPlanet;

// Below this screen diameter in pixels a body is drawn as a point, not as a disc.
inline constexpr double kSmallestBodyDisc = 4.0;

// Fills screenDiameter, screenRadius, screenV, screenH and projected for the frame; the
// size factor and angular diameter are recomputed in every call. A body without a position
// for the situation's change count first gets one at the light-retarded time.
void UpdateScreenGeometry(TDynamicPlanet& body, const TBodyScreenView& view);
// UpdateScreenGeometry, then the view geometry once per frame.
void UpdateViewGeometry(TDynamicPlanet& body, const TBodyScreenView& view);

// The unit observer-to-body direction: the body's own when its view vector is current,
// else that of its nearest ancestor whose view vector is.
void GetViewDirection(const TDynamicPlanet& body, TCartesian& out);
// The disc's diameter in pixels (2 while the body's view vector is not current).
double ApparentRadiusOnScreen(const TDynamicPlanet& body, const TBodyScreenView& view);
// Sets sizeFactor: the enlarged Moon and the global body scale of the layer's handler.
void ComputeSizeFactor(TDynamicPlanet& body, const TBodyScreenView& view);
// Stores the projected centre; true when the disc (a comet's tail too) reaches into the
// view, grown by 1.4 times its size. A centre behind the viewer counts only when the
// observer stands within five radii of the body.
bool GetScreenBounds(TDynamicPlanet& body, const TBodyScreenView& view, FPoint& out);
// A direction (frame 5) on the screen; one behind the viewer is mirrored beyond the sky
// circle so that it lands outside the view on the right side.
void ProjectDirection(const TBodyScreenView& view, const TCartesian& direction, FPoint& out);
