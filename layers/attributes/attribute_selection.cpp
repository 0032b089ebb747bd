// The point selection at an attribute's centre: it needs the scene's situation, so it lives
// apart from the attribute's computations.
#include "foundation/time/localizer.h"
#include "layers/attributes/nembra_attribute.h"
#include "scene/pane/scene.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"

namespace {
constexpr double kLightYearInAU = 63239.73489695299;
}

TSpotSelection3D* TNembraAttribute::MakeSpotSelection(TScene* scene) const {
    double c[3];
    GetMassCentre(c);
    TCartesian centre(c[0] * kLightYearInAU, c[1] * kLightYearInAU, c[2] * kLightYearInAU);
    TCartesian equatorial = centre;
    if (scene != nullptr && scene->GetSituation() != nullptr)
        scene->GetSituation()->GetLocalizer()->Convert(kFrameSupergalactic, kFrameJ2000, centre, equatorial);
    return new TSpotSelection3D(equatorial);
}
