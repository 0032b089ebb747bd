// The portable build has no scene panes; GetFramingScale is what tests drive, and the
// observer's move goes straight into the situation.
#include "location/location.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/selection/planet_selection_graph.h"
#include "toolbox/result_codes.h"

// Answers the selection's scene questions where there is no scene: zoom is left to TSelection,
// surface picks and body graphs are refused, and redrawing does nothing.
double TPlanetSelection::GetZoomScale(TScene* scene) const { return TSelection::GetZoomScale(scene); }

bool TPlanetSelection::IsLabelLeftOfObject(TScene*) const { return false; }

bool TPlanetSelection::FindSurfacePoint(TScene*, FPoint, TSpherical& out) const {
    // Set even though the pick fails, so a caller that reads the point anyway finds defined
    // numbers.
    out = TSpherical{0.0, 0.0, 1.0};
    return false;
}

bool TPlanetSelection::FindSurfacePointUnderPointer(TSituation*, TSpherical& out) const {
    out = TSpherical{0.0, 0.0, 1.0};
    return false;
}

bool CanGraphBodyAndMoons(TScene*, const TDynamicPlanet&) { return false; }

void ApplyObserverMove(TScene*, TSituation* situation, std::unique_ptr<TLocation> location, const TSelection&,
                       int16_t) {
    // The situation takes over the location; without one, the location is destroyed with the
    // parameter.
    if (situation != nullptr) situation->SetLocation(std::move(location));
}

void RedrawAllPlanetScenes() {}

uint32_t AskBodyDeletion(const LString&, const LString&) { return FourCC("not!"); }
