/*
 * Applies an event to a scene as one undoable step. The snapshot is taken before anything changes;
 * then come the event's scene file if there is one, the place, the time, the selection and the
 * field of view, and last the snapshot is submitted. The order matters because the event's own
 * values have to be laid over what the scene file brought in.
 */
#include "planner/events/interesting_event.h"

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "framework/windows/alert.h"
#include "foundation/time/flowing_time.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "location/surface_geometry.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_document_link.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_geometry.h"
#include "scene/situation/situation.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr int16_t kShowEventUndoItem = 66;
// The alert is given this item and the one after it, 28, so the two texts must stay next to each
// other in the list.
constexpr int16_t kSceneUnreadableItem = 27;

}  // namespace

void TInterestingEvent::ShowInScene(TScene* scene, bool atEventPlace) const {
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (situation == nullptr) return;
    std::unique_ptr<TFastHandleStream> snapshot = scene->TakeUndoSnapshot();
    // Showing changes the document as one undoable step: without a document, nothing.
    TSceneDocumentLink* link = GetSceneDocumentLink();
    if (!snapshot || link == nullptr) return;

    std::string sceneFile;
    // Showing from home prefers the scene file with the home suffix; showing at the event's place
    // looks only at the plain names. Finding no file is normal, and the event is then applied to
    // the scene as it stands.
    if (FindSceneFile(sceneFile, !atEventPlace) == 0) {
        scene->SetTrackedObject(nullptr, false, false, false);
        situation->SetSelection(nullptr);
        if (!link->ReadDocumentFile(*situation, sceneFile, *snapshot)) {
            // The document is as it was; no step is recorded.
            ShowListNoteAlert(kFileWarningsListID, kSceneUnreadableItem, kSceneUnreadableItem + 1);
            return;
        }
        // The read was handed this same stream, so it is put back at its start before it is
        // submitted as the undo state.
        snapshot->Seek(0, kStreamFromStart);
        if (UOptions* options = UOptions::Get()) {
            // The options are captured from the situation just read, before the default option
            // files are loaded and the outcome is applied back to it.
            options->CaptureFromSituation(*situation);
            options->LoadDefaultOptionFiles(0);
            options->ApplyToSituation(*situation, true);
        }
    }

    if (!atEventPlace) {
        // Home replaces the location outright, whereas the event's place is written into the
        // existing one. That needs a surface location and a nonzero bodyCode; otherwise the viewer
        // stays put and only the later settings apply.
        situation->SetLocation(CopyHomeLocation(), false);
    } else if (auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
               place != nullptr && place->GetKind() == kLocationKindSurface && bodyCode != 0) {
        if (TDynamicPlanet* body = situation->GetFamilyChild(bodyCode)) place->SetBody(body);
        place->SetLatitude(latitude, true);
        place->SetLongitude(longitude, false, true);
        place->SetTimeZoneOffset(TimeZoneFromLongitude(longitude));
    }
    situation->GetTime()->SetJulianDay(julianDay, false);
    if (objectName) {
        // The name is looked up after the place and time are set, in the situation the user will
        // see. The selection found is owned here and is destroyed when this block ends.
        if (std::unique_ptr<TSelection> object = FindSelectionByName(*objectName, situation))
            scene->SelectObject(object.get(), kShowEventUndoItem, false, false, false, true, false, false);
    }
    if (fieldOfView > 0.0) scene->SetFieldOfView(fieldOfView * kRadiansPerDegree, true);
    // The event's time is part of the step: undo puts the clock back with the place.
    scene->SubmitSnapshotAction(std::move(snapshot), kShowEventUndoItem, true);
}
