#pragma once
// The planet layer's settings as one body reads them: through the layer its situation
// links (ephemeris/dynamic/planet_layer_links.h), or their factory values when the body has
// no layer or the layer no option set for it.
#include "ephemeris/dynamic/planet_layer_links.h"

class TDynamicPlanet;

const TBodyCategorySettings& CategorySettingsOf(const TDynamicPlanet& body);
const TBodyCategorySettings& CategorySettingsForType(const TDynamicPlanet& body, int32_t bodyType);
TPlanetDrawingSettings& PlanetSettingsOf(const TDynamicPlanet& body);
const TPlanetTrailSettings& HandlerSettingsOf(const TDynamicPlanet& body);
int32_t StaticTypeOf(const TDynamicPlanet& body);
