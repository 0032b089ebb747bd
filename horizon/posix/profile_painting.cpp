#include "horizon/horizon_profile.h"
#include "horizon/profile_painting.h"

// Without a drawing port there is nothing to paint on.
void PaintProfile(const TProfileScreenPoints&, const TRGBColor&, const THorizonPass&, bool) {}
void THorizonProfile::DrawEditMarks(T3DHorizonDrawer&, const TSelection*) {}
