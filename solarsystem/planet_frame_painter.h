#pragma once
// What draws the solar system's records in one frame: the body, its trails, its shadow
// targets and its moons' orbits. The scene's painter draws into the scene's port; tests put
// in one that records the calls.
#include <cstdint>
#include <memory>

#include "solarsystem/orbits/body_orbits.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/orbits/planet_trail_drawing.h"

class TDynamicPlanet;
class TPlanetLayer;
class TScene;

class TPlanetFramePainter {
public:
    virtual ~TPlanetFramePainter();
    // The frame's projector, canvas and settings, read from the scene and the layer (nothing
    // where there is no window).
    virtual void BeginFrame(TScene& scene, TPlanetLayer& layer);
    virtual void EndFrame() {}
    // The frame as given; the painter keeps the canvas for the frame.
    void SetFrame(TScene* scene, const TOrbitFrame& orbits, const TTrailView& trails,
                  std::unique_ptr<TOrbitCanvas> canvas);

    // t: Julian centuries TT. part: kOrbitFarPart or kOrbitNearPart.
    virtual void BuildChildOrbits(TDynamicPlanet& body, double t);
    virtual void DrawChildOrbits(TDynamicPlanet& body, int32_t part);
    virtual void DeleteChildOrbits(TDynamicPlanet& body);
    virtual void DrawTrails(TDynamicPlanet& body);
    virtual void DrawBody(TDynamicPlanet& body);
    virtual void DrawTargets(TDynamicPlanet& body);
    // A drawn body whose centre lies in the scene goes to the plug-ins' draw hooks.
    virtual void OfferToHooks(TDynamicPlanet& body);

protected:
    TScene* mScene = nullptr;
    TOrbitFrame mOrbitFrame;
    TTrailView mTrailView;
    std::unique_ptr<TOrbitCanvas> mCanvas;
};

// The handler's orbit preferences and the layer's category switches.
TOrbitSettings OrbitSettingsOf(const TPlanetLayer& layer);
// The planet set's trail look and the handler's trail pen.
class TPlanetOptions;
TTrailSettings TrailSettingsOf(const TPlanetOptions& planets);

// The platform's half: a body and its shadow outlines drawn into the scene.
void PaintBodyInScene(TDynamicPlanet& body, TScene& scene);
void PaintBodyTargets(TDynamicPlanet& body, TScene& scene);
void OfferBodyInSceneToHooks(TDynamicPlanet& body, TScene& scene);
