#pragma once
// A body's limb as the observer sees it on the screen: points on the (flattened, scaled)
// body around the line of sight, projected through the scene. A point behind the viewer
// becomes the body's far offset point, so the outline runs off the screen toward the body
// instead of folding back. Also when a plain ellipse is good enough for the disc.
#include <vector>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;

// The closed outline (the last point repeats the first) for the frame; extra enlarges the
// body by that fraction. Updates the view geometry first.
std::vector<FPoint> MakeLimbOutline(TDynamicPlanet& body, const TBodyScreenView& view, double extra);

// A small disc in a narrow view, seen from afar: an ellipse in the disc's square does.
bool DiscIsPlainEllipse(const TDynamicPlanet& body, const TBodyScreenView& view);

// A screen point kept within what the drawing port and GDI take (±4,000,000 pixels); NaN
// goes to the negative end, as the checked conversions do.
FPoint ClampToDrawable(FPoint point);
