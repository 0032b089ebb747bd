/*
 * Translates between the program's scene objects and the plain records exchanged with plug-ins.
 * The Fill functions read the view, the place or a selected object, turn directions into angles
 * and copy texts as length-prefixed strings. The other way round, a plug-in's record is checked
 * for unusable numbers before it may turn the view or move the observer. Moving the observer goes
 * through an undoable action.
 */
#include "plugins/host/plugin_records.h"

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/host/plugin.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "scene/view/projector.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int32_t kSelectionFrame = 4;   // objects give their directions in J2000
constexpr int16_t kPluginPlaceUndoItem = 68;

// Writes a length byte and then the text, cut at 255 bytes, so out needs room for 256. "Mars"
// becomes 4, 'M', 'a', 'r', 's'; the bytes after the text are left as they were, with no
// terminating null.
void CopyText(unsigned char* out, const LString& text) {
    const uint8_t length = uint8_t(std::min<size_t>(text.Length(), 255));
    out[0] = length;
    std::memcpy(out + 1, text.TextPtr(), length);
}

TSpherical Angles(const TCartesian& v) {
    TSpherical s;
    s.SetFromCartesian(v);
    return s;
}
}  // namespace

double RealWorldAzimuth(double horizonLongitude) { return AzimuthOfHorizonLongitude(horizonLongitude); }

// The record is reset before the scene is tested, so without a scene the caller gets default
// values and not those of an earlier call. The gaze is fetched twice, in the local frame for
// azimuth and altitude and in the equatorial frame of date for right ascension and declination.
void FillViewRecord(TScene* scene, PluginViewRecord& record) {
    record = PluginViewRecord{};
    if (scene == nullptr) return;
    TProjector& projector = scene->GetProjector();
    TCartesian gaze;
    projector.GetGazeInFrame(kFrameLocal, gaze);
    const TSpherical horizon = Angles(gaze);
    projector.GetGazeInFrame(kFrameEquatorOfDate, gaze);
    const TSpherical equatorial = Angles(gaze);
    record.azimuth = RealWorldAzimuth(horizon.longitude);
    record.altitude = horizon.latitude;
    record.scale = projector.GetScale();
    record.rightAscension = equatorial.longitude;
    record.declination = equatorial.latitude;
    record.document = DocumentIdOfScene(scene);
}

// The scene and document ids are filled in even when there is no location; the other fields then
// keep their defaults.
void FillLocationRecord(TScene* scene, TLocation* location, PluginLocationRecord& record) {
    record = PluginLocationRecord{};
    record.scene = SceneId(scene);
    record.document = DocumentIdOfScene(scene);
    if (location == nullptr) return;
    LStr255 description;
    location->GetDescription(description, true);
    CopyText(record.description, description);
    // A place on a body has real geographic values and a time zone, so it returns before the
    // general case below.
    if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) {
        record.latitude = surface->GetLatitude();
        record.longitude = surface->GetLongitude();
        record.elevation = surface->GetSurfaceElevation();
        record.timeZoneSeconds = surface->GetTimeZoneOffset();
        return;
    }
    // For other locations the same fields take another meaning: latitude and longitude are the
    // angles of the position in the ecliptic frame of date, and elevation is the range. The time
    // zone keeps its default.
    TCartesian position;
    location->GetPosition(kFrameEclipticOfDate, position);
    const TSpherical angles = Angles(position);
    record.latitude = angles.latitude;
    record.longitude = angles.longitude;
    record.elevation = location->GetRange();
}

// Unlike the view and location records, this one is not reset first, so with a null argument the
// caller's earlier contents remain. The object's direction is fetched once and converted
// separately to the equatorial and the local frame.
void FillPluginObjectRecord(TSelection* selection, PluginObjectRecord& record, TScene* scene) {
    if (selection == nullptr || scene == nullptr) return;
    TSituation* situation = scene->GetSituation();
    TLocalizer* localizer = situation->GetLocalizer();
    TCartesian direction, equatorial, horizon;
    selection->GetDirection(situation, direction, 0.0);
    localizer->Convert(kSelectionFrame, kFrameEquatorOfDate, direction, equatorial);
    localizer->Convert(kSelectionFrame, kFrameLocal, direction, horizon);
    const TSpherical eq = Angles(equatorial);
    const TSpherical hz = Angles(horizon);
    // This one buffer serves the list name, the type name and the display name in turn, so each
    // must be copied into the record before the next call overwrites it.
    LStr255 text;
    selection->GetListName(text, situation);
    CopyText(record.listName, text);
    record.kind = selection->GetKind();
    record.azimuth = RealWorldAzimuth(hz.longitude);
    record.altitude = hz.latitude;
    record.rightAscension = eq.longitude;
    record.declination = eq.latitude;
    selection->GetTypeName(text);
    CopyText(record.typeText, text);
    const double magnitude = selection->GetVisualMagnitude(situation);
    const double size = selection->GetAngularDiameter(situation);
    // Plug-ins get -9999 for an unknown value in place of the program's own marker. The angular
    // size uses the same marker as the magnitude.
    record.magnitude = magnitude == kNoMagnitude ? -9999.0 : magnitude;
    record.angularSize = size == kNoMagnitude ? -9999.0 : size;
    selection->GetDisplayName(text, situation, false);
    CopyText(record.displayName, text);
    record.lookupKey = int32_t(selection->GetLookupKey(situation));
    record.selection = GetPluginIds().IdFor(selection, TPluginIdKind::kSelection);
    record.scene = SceneId(scene);
    // Everything that is not a spot selection counts as a sky object.
    record.isSkyObject = dynamic_cast<const TSpotSelection*>(selection) == nullptr ? 1 : 0;
}

// Ignores a direction that is infinite or not a number. The view zooms only when a field was given
// and is finite and above zero; otherwise the present scale is passed on. Animation needs both the
// given flag and the value to be set.
void CentreOnPluginDirection(TScene& scene, const PluginDirectionRecord& record, bool localHorizon) {
    if (!std::isfinite(record.longitude) || !std::isfinite(record.latitude)) return;
    TCartesian direction;
    direction.SetFromSpherical(TSpherical(record.longitude, record.latitude, 1.0));
    const bool zoom = record.fieldGiven != 0 && std::isfinite(record.fieldOfView) && record.fieldOfView > 0.0;
    const double scale = zoom ? scene.ScaleForFieldOfView(record.fieldOfView) : scene.GetProjector().GetScale();
    const bool animate = record.animateGiven != 0 && record.animate != 0;
    if (localHorizon) {
        scene.CentreOnLocalDirection(direction, zoom, animate, scale);
        return;
    }
    // The direction is changed in place, from the view's mapped frame back to the one CentreOn
    // takes; a local horizon direction has already left by the branch above.
    scene.GetSituation()->GetLocalizer()->ApplyInverse(direction);
    scene.CentreOn(direction, zoom, animate, scale);
}

// Latitude is in radians and may reach a pole exactly. Longitude needs only to be finite, as no
// range is set for it. The zone limit is 14 hours either way: 50400 seconds passes, 50401 does
// not.
bool UsablePlace(const PluginLocationRecord& record) {
    constexpr double kFarthestMetres = 1.0e9;
    constexpr int32_t kWidestZone = 14 * 3600;
    return std::isfinite(record.latitude) && std::fabs(record.latitude) <= kAngleHalfPi && std::isfinite(record.longitude) &&
           std::isfinite(record.elevation) && std::fabs(record.elevation) <= kFarthestMetres &&
           record.timeZoneSeconds >= -kWidestZone && record.timeZoneSeconds <= kWidestZone;
}

void MoveObserverForPlugin(TScene& scene, const PluginLocationRecord& record) {
    if (!UsablePlace(record)) return;
    TSituation* situation = scene.GetSituation();
    TLocation* current = situation->GetLocation();
    // The action must copy the old location before SetLocation replaces it, or there would be no
    // earlier place to return to. With no current location it holds null.
    auto action = std::make_unique<TLocationAction>(situation, current != nullptr ? current->Clone() : nullptr,
                                                    kRedoTextsListID, kPluginPlaceUndoItem, true);
    auto place = std::make_unique<TPlanetLocation>(kEarthBodyCode);
    place->SetLatitude(record.latitude, false);
    place->SetLongitude(record.longitude, false, false);
    place->SetRange(record.elevation);
    place->SetTimeZoneOffset(record.timeZoneSeconds);
    LStr255 name;
    // The description starts with its length byte, so the text begins at index 1.
    name.AssignRaw(record.description + 1, record.description[0]);
    place->SetName(name);
    situation->SetLocation(std::move(place), false);
    // Submitted only once the new place is set; release gives up this function's ownership of the
    // action.
    situation->SubmitUndoableAction(action.release());
}

// Writes these five fields only; the rest of the record stays as the caller prepared it.
void FillBuiltInOpenRecord(void* param, int32_t layerOrder) {
    auto* info = static_cast<PluginInfoRecord*>(param);
    if (info == nullptr) return;
    info->loadPermission = 1;
    info->wantsGoItem = 0;
    info->wantsIdle = 0;
    info->wantsWindow = 0;
    info->layerOrder = layerOrder;
}
