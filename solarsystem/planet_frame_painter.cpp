/*
 * Turns the handler's preferences and the layer's option sets into the settings of the orbit and
 * trail drawing, and passes each drawing step on to the function that does it. SetFrame must come
 * first, because it supplies the canvas for orbits and trails and the scene for bodies, targets
 * and hooks. Without a scene those last three steps do nothing.
 */
#include "solarsystem/planet_frame_painter.h"

#include "ephemeris/dynamic/dynamic_planet.h"
#include "scene/situation/situation.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"


TOrbitSettings OrbitSettingsOf(const TPlanetLayer& layer) {
    TOrbitSettings settings;
    // With no handler the markers, brightness and pen keep the initial values of TOrbitSettings;
    // the category switches still come from the layer.
    if (gPlanetHandler != nullptr) {
        const TSolarSystemPreferences& p = gPlanetHandler->GetPreferences();
        settings.showAscendingNodeMarkers = p.showAscendingNodeMarkers;
        settings.showDescendingNodeMarkers = p.showDescendingNodeMarkers;
        settings.showPericentreMarkers = p.showPericentreMarkers;
        settings.orbitBrightness = p.orbitBrightness;
        settings.orbitPenWidth = p.orbitPenSize.width;
        settings.orbitPenHeight = p.orbitPenSize.height;
    }
    // Type 1 has no case of its own in GetOptionsForType and so reaches the planet set.
    settings.planetsEnabled = layer.GetOptionsForType(1)->IsEnabled();
    settings.cometsEnabled = layer.GetOptionsForType(kBodyTypeComet)->IsEnabled();
    settings.asteroidsEnabled = layer.GetOptionsForType(kBodyTypeAsteroid)->IsEnabled();
    settings.satellitesEnabled = layer.GetOptionsForType(kBodyTypeEarthSatellite)->IsEnabled();
    return settings;
}

TTrailSettings TrailSettingsOf(const TPlanetOptions& planets) {
    TTrailSettings settings;
    settings.trailDots = planets.trailDots;
    settings.trailDates = planets.trailDates;
    settings.trailLines = planets.trailLines;
    settings.trailTimesInUT = planets.trailTimesInUT;
    settings.trailLabelStep = planets.trailLabelStep;
    settings.skyTrailColour = planets.skyTrailColour;
    settings.localTrailColour = planets.localTrailColour;
    if (gPlanetHandler != nullptr) {
        settings.trailPenWidth = gPlanetHandler->GetPreferences().trailPenSize.width;
        settings.trailPenHeight = gPlanetHandler->GetPreferences().trailPenSize.height;
    }
    return settings;
}

TPlanetFramePainter::~TPlanetFramePainter() = default;

void TPlanetFramePainter::SetFrame(TScene* scene, const TOrbitFrame& orbits, const TTrailView& trails,
                                   std::unique_ptr<TOrbitCanvas> canvas) {
    mScene = scene;
    mCanvas = std::move(canvas);
    mOrbitFrame = orbits;
    // The pointer is set after the copy, which would otherwise overwrite it with the caller's. It
    // is borrowed from mCanvas, so both views have to be given the new one whenever the canvas is
    // replaced.
    mOrbitFrame.view.canvas = mCanvas.get();
    mTrailView = trails;
    mTrailView.canvas = mCanvas.get();
}

// The :: reaches the free function; without it the name would resolve to this member.
void TPlanetFramePainter::BuildChildOrbits(TDynamicPlanet& body, double t) { ::BuildChildOrbits(body, mOrbitFrame, t); }
void TPlanetFramePainter::DrawChildOrbits(TDynamicPlanet& body, int32_t part) {
    ::DrawChildOrbits(body, mOrbitFrame, part);
}
void TPlanetFramePainter::DeleteChildOrbits(TDynamicPlanet& body) { ::DeleteChildOrbits(body); }
void TPlanetFramePainter::DrawTrails(TDynamicPlanet& body) { DrawBodyTrails(body, mTrailView); }
void TPlanetFramePainter::DrawBody(TDynamicPlanet& body) {
    if (mScene != nullptr) PaintBodyInScene(body, *mScene);
}
void TPlanetFramePainter::DrawTargets(TDynamicPlanet& body) {
    if (mScene != nullptr) PaintBodyTargets(body, *mScene);
}

void TPlanetFramePainter::OfferToHooks(TDynamicPlanet& body) {
    if (mScene != nullptr) OfferBodyInSceneToHooks(body, *mScene);
}
