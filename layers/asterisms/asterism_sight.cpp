// The sight the asterisms share with the star layer: the observer's place, the clock and the
// stars' proper-motion switch.
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/flowing_time.h"
#include "layers/asterisms/asterism.h"
#include "location/location.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_layer.h"
#include "stars/options/star_options.h"

TAsterismSight AsterismSightOf(TSituation* situation) {
    TAsterismSight sight;
    if (situation == nullptr) return sight;
    const auto* stars = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
    if (stars == nullptr) return sight;
    sight.observerPc = ObserverFromSunInParsecs(situation);
    sight.observerParsecs = sight.observerPc.Length();
    sight.farFromSun = sight.observerParsecs > kFlatSkyReachParsecs;
    sight.properMotion = stars->Options().applyProperMotion;
    if (TTime* time = situation->GetTime()) sight.centuriesTT = time->GetJulianCenturiesTT();
    return sight;
}
