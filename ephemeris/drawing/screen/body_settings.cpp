/*
 * Finds the settings that apply to a body by following its layer link, and falls back to static
 * default objects so that callers get a usable reference without testing for null. The category
 * lookup passes types with no option set of their own on to the planet settings.
 */
#include "ephemeris/drawing/screen/body_settings.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"

namespace {

class TFactoryHandler final : public TPlanetTrailSettings {
public:
    int32_t GetTrailCapacity() const override { return 0; }
};

TPlanetLayerLinks* LayerOf(const TDynamicPlanet& body) { return body.planetLayer; }

}  // namespace

int32_t StaticTypeOf(const TDynamicPlanet& body) {
    return body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyType : 0;
}

// Only comets, Earth satellites and asteroids have their own set; any other type shares the planet
// settings.
const TBodyCategorySettings& CategorySettingsForType(const TDynamicPlanet& body, int32_t bodyType) {
    static const TBodyCategorySettings factory;
    if (bodyType != kBodyTypeComet && bodyType != kBodyTypeEarthSatellite && bodyType != kBodyTypeAsteroid)
        return PlanetSettingsOf(body);
    const TPlanetLayerLinks* layer = LayerOf(body);
    const TBodyCategorySettings* settings = layer != nullptr ? layer->GetCategorySettings(bodyType) : nullptr;
    return settings != nullptr ? *settings : factory;
}

const TBodyCategorySettings& CategorySettingsOf(const TDynamicPlanet& body) {
    return CategorySettingsForType(body, StaticTypeOf(body));
}

// The fallback is a single object shared by all bodies without settings, and the reference to it
// is writable.
TPlanetDrawingSettings& PlanetSettingsOf(const TDynamicPlanet& body) {
    static TPlanetDrawingSettings factory;
    const TPlanetLayerLinks* layer = LayerOf(body);
    TPlanetDrawingSettings* settings = layer != nullptr ? layer->GetPlanetSettings() : nullptr;
    return settings != nullptr ? *settings : factory;
}

// The body's own handler goes before the layer's; the last resort reports a trail capacity of 0.
const TPlanetTrailSettings& HandlerSettingsOf(const TDynamicPlanet& body) {
    static const TFactoryHandler factory;
    if (body.planetHandler != nullptr) return *body.planetHandler;
    const TPlanetLayerLinks* layer = LayerOf(body);
    const TPlanetTrailSettings* handler = layer != nullptr ? layer->GetHandler() : nullptr;
    return handler != nullptr ? *handler : factory;
}
