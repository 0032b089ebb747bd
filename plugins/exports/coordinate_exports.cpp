// Directions for plug-ins: conversions between the coordinate systems of a document's sky,
// spherical triples, azimuths, and the view's centre and field.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "plugins/bridge/coordinate_codes.h"
#include "scene/pane/scene.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include <cmath>

using namespace PluginExports;

namespace {
// The frame in which cx_CentreWindowAtCoords hands its direction to the scene.
constexpr int32_t kObserverFrame = 4;

// Null when the id names no document, which the callers answer with kCxNoDocument.
TSituation* SituationOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    return document != nullptr ? document->GetSituation() : nullptr;
}

void Write(const TCartesian& v, double out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Turns away NaN, the infinities, zero and negative widths; 0.5 passes.
bool UsableField(double field) { return std::isfinite(field) && field > 0.0; }
}  // namespace

extern "C" {

// Both codes are turned into frames before anything is converted, and a negative frame marks an
// unknown code. On each error return out keeps its old content.
CX_EXPORT int32_t cx_CoordinateConversion(CxObjectId id, int32_t fromSystem, int32_t toSystem, double x, double y,
                                       double z, double out[3]) {
    if (out == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        if (situation == nullptr) return kCxNoDocument;
        const int32_t from = FrameForCoordinateCode(fromSystem);
        const int32_t to = FrameForCoordinateCode(toSystem);
        if (from < 0 || to < 0) return kCxBadCode;
        TCartesian converted;
        situation->GetLocalizer()->Convert(from, to, TCartesian(x, y, z), converted);
        Write(converted, out);
        return kCxOK;
    });
}

// Needs no document. The triple comes out as longitude, latitude, radius, the order in which
// cx_SphericalToXYZ takes it, so a result can be passed straight back.
CX_EXPORT int32_t cx_XYZToSpherical(double x, double y, double z, double out[3]) {
    if (out == nullptr) return kCxNullPointer;
    TSpherical s;
    s.SetFromCartesian(TCartesian(x, y, z));
    out[0] = s.longitude;
    out[1] = s.latitude;
    out[2] = s.radius;
    return kCxOK;
}

CX_EXPORT int32_t cx_SphericalToXYZ(double longitude, double latitude, double radius, double out[3]) {
    if (out == nullptr) return kCxNullPointer;
    TCartesian v;
    v.SetFromSpherical(TSpherical(longitude, latitude, radius));
    Write(v, out);
    return kCxOK;
}

// Reverses the sense of turning: a quarter turn, π/2, becomes 3π/2. The formula is its own
// inverse, which is why the function below uses the same one. The result is not wrapped, so 0
// gives 2π.
CX_EXPORT int32_t cx_Mathematical2RealWorldAzimuth(double azimuth, double* out) {
    if (out == nullptr) return kCxNullPointer;
    *out = kAngleTwoPi - azimuth;
    return kCxOK;
}

CX_EXPORT int32_t cx_RealWorldAzimuth2Mathematical(double azimuth, double* out) {
    if (out == nullptr) return kCxNullPointer;
    *out = kAngleTwoPi - azimuth;
    return kCxOK;
}

// The kind tells how to read the other values. For a planet location, 901, they are its latitude,
// its longitude and its surface elevation, turned from metres into astronomical units: 1496 m
// becomes about 1e-8. For any other location, 902, they are the spherical form of its position in
// the ecliptic frame of date, with the distance in elevation. All five pointers are required.
CX_EXPORT int32_t cx_GetViewerLocationInfo(CxObjectId id, double* latitude, double* longitude, double* elevation,
                                        int32_t* kind, CxBoolean* placeMode) {
    if (!latitude || !longitude || !elevation || !kind || !placeMode) return kCxNullPointer;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        if (situation == nullptr) return kCxNoDocument;
        TLocation* location = situation->GetLocation();
        if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) {
            *latitude = surface->GetLatitude();
            *longitude = surface->GetLongitude();
            *elevation = surface->GetSurfaceElevation() / kMetresPerAU;
            *kind = 901;
            *placeMode = surface->GetAnchorMode() != 0 ? 1 : 0;
        } else if (location != nullptr) {
            TCartesian position;
            location->GetPosition(kFrameEclipticOfDate, position);
            TSpherical s;
            s.SetFromCartesian(position);
            *latitude = s.latitude;
            *longitude = s.longitude;
            *elevation = s.radius;
            *kind = 902;
            *placeMode = 0;
        }
        return kCxOK;
    });
}

// Gives the direction the view is looking in, in the system asked for; it is a Cartesian triple,
// not angles.
CX_EXPORT int32_t cx_GetWindowCentreCoords(CxObjectId id, int32_t system, double out[3]) {
    if (out == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        const int32_t frame = FrameForCoordinateCode(system);
        if (frame < 0) return kCxBadCode;
        TCartesian direction;
        scene->GetProjector().GetGazeInFrame(frame, direction);
        Write(direction, out);
        return kCxOK;
    });
}

// Only the horizontal extent is given, so a view that is not square has another field from top to
// bottom.
CX_EXPORT int32_t cx_GetFieldOfView(CxObjectId id, double* field) {
    if (field == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        *field = scene->GetFieldOfViewExtents(true).horizontal;
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SetFieldOfView(CxObjectId id, double field) {
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        // A field of no width has no scale.
        if (!UsableField(field)) return kCxBadCode;
        scene->SetFieldOfView(field, false);
        return kCxOK;
    });
}

// Everything is checked before the scene is touched, so a refused call leaves the view as it was.
// Then the direction is turned into the observer's frame, the scale is settled, the view is moved
// and, if asked, the spot is marked.
CX_EXPORT int32_t cx_CentreWindowAtCoords(CxObjectId id, int32_t system, double x, double y, double z,
                                       CxBoolean animate, CxBoolean zoom, double field, CxBoolean markSpot) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        const int32_t frame = FrameForCoordinateCode(system);
        // The field is judged only when zooming; a plug-in that keeps the present scale may pass 0
        // for it.
        if (frame < 0 || (zoom != 0 && !UsableField(field))) return kCxBadCode;
        // A single NaN or infinity would spread through the conversion into the view's direction.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return kCxBadCode;
        TCartesian direction, given(x, y, z);
        TLocalizer* localizer = scene->GetSituation()->GetLocalizer();
        // Horizon coordinates are those of the view, as seen; the sky's are true places.
        if (frame == kFrameLocal) localizer->RemoveRefraction(given);
        // Must follow the removal of refraction, which applies to the given direction while it is
        // still in horizon coordinates.
        localizer->Convert(frame, kObserverFrame, given, direction);
        // Without zoom the present scale is passed on, so the move does not change the size of the
        // field.
        const double scale = zoom != 0 ? scene->ScaleForFieldOfView(field) : scene->GetProjector().GetScale();
        scene->CentreOnFindResult(nullptr, false, false, false);
        // Taken before the move, since asking the scene for it afterwards would already touch an
        // object that may be gone. Being weak, it does not keep the scene alive.
        const std::weak_ptr<int> life = scene->GetLifeToken();
        scene->CentreOn(direction, zoom != 0, animate != 0, scale);
        // A glide runs the event loop: the scene may be gone by now.
        if (markSpot != 0 && !life.expired())
            scene->CentreOnFindResult(std::make_unique<TSpotSelection>(direction), false, false, false);
        // The answer is the same when the scene went during the glide and the spot could not be
        // marked.
        return kCxOK;
    });
}

}  // extern "C"
