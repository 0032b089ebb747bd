#include "horizon/horizon_drawer.h"
#include "horizon/horizon_profile.h"
#include "horizon/profile_painting.h"
#include "horizon/profile_screen_points.h"

// An observer higher than half the profile's distance looks over it; a view that shows no
// ground needs none.
void THorizonProfile::Draw(T3DHorizonDrawer& drawer, const TRGBColor& colour, bool translucent) {
    const THorizonPass& pass = drawer.Pass();
    if (GetDistance(drawer) / 2.0 < pass.elevation) return;
    if (!pass.groundInView) return;
    drawer.currentColour = colour;
    const TProfileScreenPoints points = ScreenPointsForView(*this, drawer);
    if (points.empty()) return;
    PaintProfile(points, colour, pass, translucent);
}
