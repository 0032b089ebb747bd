#pragma once
// A situation with a few bodies seen through a real projector, for the screen half of the
// bodies: a body can be placed by hand (its position and view vector current for the
// situation's change count) and a scene view stands for the scene's frame.
#include <cmath>
#include <memory>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "scene/view/projector.h"
#include "tests/ephemeris/dynamic_test_support.h"

namespace body_drawing_test {

class Handler : public TPlanetTrailSettings {
public:
    int32_t GetTrailCapacity() const override { return 10; }
    bool GetEnlargeMoon() const override { return enlargeMoon; }
    double GetMoonFactor() const override { return moonFactor; }
    double GetBodyScale() const override { return bodyScale; }
    bool enlargeMoon = false;
    double moonFactor = 1.0;
    double bodyScale = 1.0;
};

class Category : public TPlanetDrawingSettings {
public:
    bool IsCategoryEnabled() const override { return enabled; }
    bool GetLabelsShown() const override { return labels; }
    bool GetLabelFaintBodies() const override { return faintLabels; }
    bool GetNoDarkSide() const override { return noDarkSide; }
    bool enabled = true;
    bool labels = false;
    bool faintLabels = false;
    bool noDarkSide = false;
};

class Layer : public TPlanetLayerLinks {
public:
    const TBodyCategorySettings* GetCategorySettings(int32_t type) const override {
        return type == kBodyTypeComet ? &comets : nullptr;
    }
    TPlanetDrawingSettings* GetPlanetSettings() const override { return &planets; }
    mutable Category planets;
    Category comets;
};

// A pane of 400 x 600 pixels looking along +x of the frame of the date.
class Sky : public dynamic_test::SolarSystem {
public:
    explicit Sky(double scale = 10000.0) {
        layer.SetHandler(&handler);
        situation.SetPlanetLayer(&layer);
        root->CacheSituationLinks();
        projector = MakeProjector(kProjectionFlat, VPoint{400, 600}, 0.0, 0.0, scale, situation.GetLocalizer());
        Look(TCartesian(1.0, 0.0, 0.0));
        view.projector = projector.get();
        view.frameCount = 1;
        view.viewRect = FRect(0.0f, 0.0f, 400.0f, 600.0f);
    }
    void Look(const TCartesian& direction) { projector->SetGazeDirection(5, direction, true); }

    // A body of the radius and type under the parent, with no orbit of its own.
    TDynamicPlanet* Body(TDynamicPlanet* parent, int32_t code, double radius, int32_t type = kBodyTypePlanet) {
        TDynamicPlanet* body = Add(parent, code, type);
        body->GetStaticBody()->SetRadius(radius);
        body->CacheSituationLinks();
        return body;
    }
    // The body stands at fromSun and is seen along view, both current for the change count.
    // Its magnitude is the one given (hundredths).
    void Place(TDynamicPlanet* body, const TCartesian& fromSun, const TCartesian& viewVector, int16_t magnitude = 0) {
        const int32_t stamp = situation.GetChangeCount();
        body->systemPosition = fromSun;
        body->systemDistance = fromSun.Length();
        body->viewVector = body->astrometricVector = viewVector;   // no observer motion here
        body->viewDistance = viewVector.Length();
        body->viewDirection = viewVector;
        body->viewDirection.Normalize();
        body->positionStamp = stamp;
        body->viewStamp = stamp;
        body->positionTime = 0.0;
        body->achievedAccuracy = 0.0;   // no finer position to ask for
        body->cachedMagnitude = magnitude;
    }
    void NextFrame() { ++view.frameCount; }

    Handler handler;
    Layer layer;
    std::unique_ptr<TProjector> projector;
    TBodyScreenView view;
};

inline TCartesian Toward(double longitudeDegrees, double latitudeDegrees, double distance) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(longitudeDegrees * dynamic_test::kDegrees, latitudeDegrees * dynamic_test::kDegrees,
                                  distance));
    return v;
}

}  // namespace body_drawing_test
