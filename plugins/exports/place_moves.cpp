// Moving the observer for plug-ins: a place given by angles, home, another body, its centre,
// or a fixed point in space where it stands; and the name of the body underfoot.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/vectors.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include <algorithm>
#include <cmath>
#include <memory>

using namespace PluginExports;

namespace {
// Farther than this from the ground a place on a body is no place on it.
constexpr double kHighestSurfaceMetres = 1.0e9;

// Gives one null for both a missing document and a missing situation; functions that report the
// two separately do the steps themselves.
TSituation* SituationOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    return document != nullptr ? document->GetSituation() : nullptr;
}

// A null location answers false, since dynamic_cast passes null through.
bool IsFixedPoint(const TLocation* location) { return dynamic_cast<const TStationaryLocation*>(location) != nullptr; }
}  // namespace

extern "C" {

// The three numbers are read according to where the observer is. On a body they are latitude and
// longitude in radians and a height in astronomical units; at a fixed point they are the spherical
// coordinates of a position in the ecliptic frame of date, and placeMode is ignored.
CX_EXPORT int32_t cx_SetViewerLocation(CxObjectId id, double latitude, double longitude, double elevation,
                                       CxBoolean placeMode) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        TSituation* situation = document != nullptr ? document->GetSituation() : nullptr;
        if (situation == nullptr) return kCxNoDocument;
        // NaN has to be caught here, because comparisons with it are false and it would slip
        // through the range tests below.
        if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(elevation)) return kCxBadCode;
        TLocation* location = situation->GetLocation();
        if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) {
            const double metres = elevation * kMetresPerAU;
            // Both limits are tested before the first setter runs, so a refused place leaves the
            // observer where it was. A height of 0.01 AU is about 1.5e9 metres and is refused; the
            // absolute value limits depth below the ground in the same way.
            if (std::fabs(latitude) > kAngleHalfPi || std::fabs(metres) > kHighestSurfaceMetres) return kCxBadCode;
            surface->SetLatitude(latitude, true);
            surface->SetLongitude(longitude, false, true);
            surface->SetRange(metres);
            surface->SetAnchorMode(placeMode != 0 ? 2 : 0);
        } else if (auto* fixed = dynamic_cast<TStationaryLocation*>(location)) {
            TScene* scene = SceneOfDocument(document);
            if (scene == nullptr) return kCxOK;
            TCartesian position;
            // TSpherical takes the longitude first, the reverse of this function's argument order.
            position.SetFromSpherical(TSpherical(longitude, latitude, elevation));
            fixed->SetPositionFrom(&scene->GetProjector(), kFrameEclipticOfDate, position);
        }
        return kCxOK;
    });
}

// The name comes back as a Pascal string, a length byte and then the text without a closing zero.
// The caller's buffer should hold 256 bytes, enough for the longest such string.
CX_EXPORT int32_t cx_GetViewerPlanetName(CxObjectId id, unsigned char* name) {
    if (name == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    // Cleared before the lookup, so that after a later failure the caller reads an empty name
    // instead of old bytes.
    name[0] = 0;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        auto* surface = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
        if (surface == nullptr) return kCxNotOnSurface;
        TDynamicPlanet* body = surface->GetBody();
        if (body == nullptr || body->GetStaticBody() == nullptr) return kCxNoSituation;
        LStr255 text;
        body->GetStaticBody()->GetName(text);
        name[0] = text.Length();
        std::copy_n(text.TextPtr(), text.Length(), name + 1);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GoHome(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxNoDocument;
        TScene* scene = SceneOfDocument(document);
        if (scene == nullptr) return kCxFailed;
        // The move is left to the scene's own command handler, which is why a document without a
        // scene cannot go home.
        scene->HandleCommand(cmd_GoHome, nullptr);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GotoPlanet(CxObjectId id, const unsigned char* bodyName) {
    if (bodyName == nullptr) return kCxNullPointer;
    return WithSituation(id, [&](TSituation& situation) {
        // A name no body has goes nowhere, rather than to some other body.
        TDynamicPlanet* body = situation.FindBodyByName(LStr255(bodyName));
        if (body == nullptr || body->GetStaticBody() == nullptr) return kCxNoBody;
        // The new place is built from the body's code alone; nothing of the old latitude,
        // longitude or height is passed on. The situation takes ownership of it.
        auto place = std::make_unique<TPlanetLocation>(body->GetOwnCode());
        situation.SetLocation(std::move(place));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GotoFixedLocation(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxNoDocument;
        TSituation* situation = document->GetSituation();
        if (situation == nullptr || situation->GetLocation() == nullptr) return kCxNoSituation;
        // An observer already at a fixed point is left as it is, and a code of its own tells the
        // plug-in so.
        if (IsFixedPoint(situation->GetLocation())) return kCxAlreadyFixed;
        // The scene is needed for its projector at the end. Testing it now means a failure comes
        // before the old place has been replaced.
        TScene* scene = SceneOfDocument(document);
        if (scene == nullptr) return kCxNoSituation;
        TCartesian here;
        // The position must be read before SetLocation, while the old place is still the
        // situation's location.
        situation->GetLocation()->GetPosition(kFrameEclipticOfDate, here);
        auto fixed = std::make_unique<TStationaryLocation>();
        // The move below empties the unique_ptr, so this plain pointer is what still reaches the
        // new place. The situation owns the object from then on.
        TStationaryLocation* made = fixed.get();
        situation->SetLocation(std::move(fixed));
        // Reading and setting in the same frame puts the new place where the observer stood.
        made->SetPositionFrom(&scene->GetProjector(), kFrameEclipticOfDate, here);
        return kCxOK;
    });
}

}  // extern "C"
