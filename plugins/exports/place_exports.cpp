// The observer's place for plug-ins: its time zone, its position, and the way to the
// centre of its body; and the document's single selected object.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/vectors.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "plugins/host/plugin_records.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

using namespace PluginExports;

namespace {

// Null can mean no document, no situation or no place. Callers that must report a missing document
// separately call FindDocument themselves beforehand.
TLocation* PlaceOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    TSituation* situation = document != nullptr ? document->GetSituation() : nullptr;
    return situation != nullptr ? situation->GetLocation() : nullptr;
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_GetTimeZoneSeconds(CxObjectId id, int32_t* seconds, CxBoolean* daylightSaving) {
    if (seconds == nullptr || daylightSaving == nullptr) return kCxNullPointer;
    return Boundary([&] {
        if (FindDocument(id) == nullptr) return kCxNoDocument;
        // A place that is missing and a place that is not on a body both give null here and share
        // one result. Neither output has been written at this point, so the caller's values
        // survive a failure.
        auto* surface = dynamic_cast<TPlanetLocation*>(PlaceOf(id));
        if (surface == nullptr) return kCxNotOnSurface;
        *seconds = surface->GetTimeZoneOffset();
        *daylightSaving = surface->IsDaylightSaving() ? 1 : 0;
        return kCxOK;
    });
}

// The array must have room for three doubles. It is written after the checks have passed, in the
// order x, y, z.
CX_EXPORT int32_t cx_GetViewerHelioEcliptic(CxObjectId id, double out[3]) {
    if (out == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        if (FindDocument(id) == nullptr) return kCxNoDocument;
        TLocation* place = PlaceOf(id);
        if (place == nullptr) return kCxNoSituation;
        TCartesian position;
        // The same frame is used by the calls that set a fixed point, so positions read here and
        // set there share their axes.
        place->GetPosition(kFrameEclipticOfDate, position);
        out[0] = position.x;
        out[1] = position.y;
        out[2] = position.z;
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GotoPlanetCenter(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        if (FindDocument(id) == nullptr) return kCxNoDocument;
        // The move works by changing the range of the present place, so it needs an observer who
        // is already on a body.
        auto* surface = dynamic_cast<TPlanetLocation*>(PlaceOf(id));
        if (surface == nullptr) return kCxNotOnSurface;
        // Below the lowest allowed elevation: the place takes that, just above the centre.
        surface->SetRange(-1.0);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GetPSelection(CxObjectId id, PluginObjectRecord* record) {
    if (record == nullptr) return kCxNullPointer;
    return WithOneSelected(id, [&](TScene& scene, TSelection& selected) {
        // The record is left untouched unless exactly one object is selected. The object stays in
        // the selection list, so its id is not forgotten here as it is in cx_FindObject.
        FillPluginObjectRecord(&selected, *record, &scene);
        return kCxOK;
    });
}

}  // extern "C"
