/*
 * Builds web addresses from what a scene shows and opens them in the browser, or fetches a picture
 * into memory. The object commands stop the scene's clock, check that the command is allowed, read
 * the view, fill an address template and expand the program's placeholders. The news command takes
 * the home location and the current scene instead, and does without either if it is missing. After
 * an object address is handled, the user may be offered a turn of the view, which a self-deleting
 * listener carries out.
 */
#include "app/program/object_url_commands.h"

#include "app/program/download_progress.h"

#include <ctime>
#include <optional>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/windows/alert.h"
#include "framework/windows/not_opened_alert.h"
#include "app/product/product.h"
#include "location/home_location.h"
#include "location/planet_location.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "plugins/builtin_links/links_plugin.h"
#include "plugins/online/netscape.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/url_text.h"
#include "plugins/online/url_placeholders.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

constexpr int16_t kObjectURLItem = 1, kNewsItem = 2, kImagingItem = 12;
constexpr int16_t kLargestItem = 37, kSmallestItem = 38;
// One degree and one arc minute in radians: pi / 180 and pi / 10800.
constexpr double kDegree = 0.017453292519943295, kArcMinute = 0.0002908882086657216;
constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr int16_t kTurnMessageItem = 27, kTurnExplanationItem = 28, kTurnButtonItem = 29;

// The view's centre (in the J2000 frame) and extents; stops the scene's clock first.
TViewExtent ViewOf(TScene& scene) {
    // The callers stop the clock before they come here, so the centre and the extents belong to
    // the same moment.
    TViewExtent view;
    const TFieldOfView field = scene.GetFieldOfViewExtents(false);
    view.width = field.horizontal;
    view.height = field.vertical;
    TCartesian gaze;
    scene.GetProjector().GetGazeInFrame(4, gaze);
    TSpherical angles;
    angles.SetFromCartesian(gaze);
    view.longitude = angles.longitude;
    view.latitude = angles.latitude;
    return view;
}

void StopClock(TScene& scene) {
    if (TSituation* situation = scene.GetSituation())
        if (TFlowingTime* clock = situation->GetTime()) clock->SetRunning(2);
}

const TPlanetLocation* SurfacePlace(TSituation* situation) {
    // Null means no situation or a location that is not on a body, such as one in space; callers
    // test only for null.
    return situation != nullptr ? dynamic_cast<const TPlanetLocation*>(situation->GetLocation()) : nullptr;
}

std::optional<TImagingObject> SelectedObject(TScene* scene) {
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    // Exactly one object has to be selected; with none or several the address is made without
    // object values.
    const TSelection* object = situation != nullptr && situation->GetSelectionCount() == 1 ? situation->GetSingleSelection() : nullptr;
    if (object == nullptr) return std::nullopt;
    TImagingObject values;
    // One buffer serves the three texts in turn, so each is copied out before the next call
    // overwrites it.
    LStr255 text;
    object->GetTypeName(text);
    values.typeText = ToStdString(text);
    values.angularSize = object->GetAngularDiameter(situation);
    values.magnitude = object->GetVisualMagnitude(situation);
    values.distance = object->GetDistanceFromObserver(situation);
    object->GetDesignation(text, situation);
    values.catalogue = ToStdString(text);
    object->GetListName(text, situation);
    values.name = ToStdString(text);
    return values;
}

// Seconds since 1970 become days and are added to that epoch's Julian day: 43200 seconds give
// 2440587.5 + 0.5 = 2440588.0.
double PresentJulianDay() { return kUnixEpochJulianDay + double(std::time(nullptr)) / 86400.0; }

bool Enabled(TScene& scene, int32_t command) {
    // Command 8002 depends on the size of the field of view, any other on the observer's place.
    // Run splits the commands the same way, so the two have to be changed together.
    return command == 8002 ? IsObjectURLCommandEnabled(scene) : SelectionAllowsObjectURL(scene);
}

void Run(TScene& scene, int32_t command) {
    // The empty view is only a filler: with a scene given, both functions read the view from it.
    if (command == 8002) OpenObjectURL(&scene, {}, nullptr);
    else ExpandObjectURLTemplate(&scene, {});
}

}  // namespace

double GetObjectURLMaxFieldOfView() {
    // The limit is kept as text in the string list and counted in degrees; the smallest field
    // below is counted in arc minutes.
    return FieldOfViewLimit(ToStdString(LStr255(kLinkTextsListID, kLargestItem)), kDegree);
}

double GetObjectURLMinFieldOfView() {
    return FieldOfViewLimit(ToStdString(LStr255(kLinkTextsListID, kSmallestItem)), kArcMinute);
}

bool IsObjectURLCommandEnabled(TScene& scene) {
    if (TSorvelPlugin::Get() == nullptr) return false;
    const TFieldOfView field = scene.GetFieldOfViewExtents(false);
    // Both extents go into the test along with both limits, so a wide but low view is judged by
    // its two sides.
    return FieldAllowsObjectURL(field.horizontal, field.vertical, GetObjectURLMinFieldOfView(), GetObjectURLMaxFieldOfView());
}

bool SelectionAllowsObjectURL(TScene& scene) {
    const TPlanetLocation* place = SurfacePlace(scene.GetSituation());
    // A place in space is refused before the elevation is looked at.
    return place != nullptr && PlaceAllowsTelescopeImaging(place->IsOnEarth(), place->GetSurfaceElevation());
}

void OpenObjectURL(TScene* scene, const TViewExtent& given, std::string* memory) {
    // The given view counts only when there is no scene; otherwise it is replaced below.
    TViewExtent view = given;
    if (scene != nullptr) {
        StopClock(*scene);
        if (!IsObjectURLCommandEnabled(*scene)) return;
        view = ViewOf(*scene);
    }
    std::string address =
        MakeObjectURL(ToStdString(LStr255(kWebSearchListID, kObjectURLItem)), view, memory != nullptr);
    ExpandProgramURLPlaceholders(address);
    if (memory == nullptr) {
        if (!UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
    } else if (!IsOpenableURL(address) || !DownloadWithProgress(address, nullptr, memory)) {
        memory->clear();   // only addresses a browser could open are fetched
    }
    // The picture is aligned with the equator: offer to turn the view to match.
    TProduct* edition = TProduct::Get(false);
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    // The offer needs a professional edition and a scene with a localizer, and is skipped when the
    // view is already equatorial.
    if (edition == nullptr || !edition->HasProfessionalFeatures() || situation == nullptr ||
        situation->GetLocalizer() == nullptr || situation->GetLocalizer()->GetMode() == cmd_OrientEquatorial)
        return;
    // Made with new and not deleted here, because it has to outlive this function until the answer
    // arrives and then deletes itself.
    auto* completion = new TCommandCompletion(scene, cmd_OrientEquatorial);
    ShowAlertAndNotify(kDocumentQuestionsListID, LStr255(kDocumentQuestionsListID, kTurnMessageItem),
                       LStr255(kDocumentQuestionsListID, kTurnExplanationItem), kTurnButtonItem, kAlertKeepTitle,
                       kAlertHideButton, completion);
}

TCommandCompletion::TCommandCompletion(TScene* scene, int32_t command)
    : LCommander(nullptr), mScene(scene), mCommand(command) {}

bool TCommandCompletion::HandleCommand(CommandT result, void*) {
    // The answer arrives as a command number and is made unsigned to compare with the alert's
    // constants.
    const uint32_t answer = uint32_t(result);
    if (answer == kAlertAnswerOK && mScene != nullptr && mScene->GetSituation() != nullptr)
        mScene->GetSituation()->HandleCommand(mCommand, nullptr);
    // Deletion comes after the command has run, and no member may be touched below it. Any other
    // command leaves the object waiting for its answer.
    if (answer == kAlertAnswerOK || answer == kAlertAnswerCancel || answer == kAlertAnswerOther) delete this;
    return false;
}

void ExpandObjectURLTemplate(TScene* scene, const TViewExtent& given) {
    TViewExtent view = given;
    // Stays empty without a scene or a clock; the address maker also receives the present day.
    std::optional<double> sceneDay;
    if (scene != nullptr) {
        StopClock(*scene);
        if (!SelectionAllowsObjectURL(*scene)) return;
        view = ViewOf(*scene);
        // Read after the clock was stopped, so the day matches the view taken just above.
        if (TSituation* situation = scene->GetSituation())
            if (TFlowingTime* clock = situation->GetTime()) sceneDay = clock->GetJulianDay();
    }
    std::string address = MakeTelescopeImagingURL(ToStdString(LStr255(kWebSearchListID, kImagingItem)), view, sceneDay,
                                                   PresentJulianDay(), SelectedObject(scene));
    ExpandProgramURLPlaceholders(address);
    if (!UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
}

void OpenAstronomyNews() {
    // Home and scene are gathered separately, and an empty optional tells the address maker that
    // the part is unknown.
    std::optional<TNewsHome> home;
    if (const TPlanetLocation* place = GetHomeLocation()) {
        LStr255 description;
        const_cast<TPlanetLocation*>(place)->GetDescription(description, false);
        home = TNewsHome{place->GetLatitude(), place->GetLongitude(), ToStdString(description)};
    }
    std::optional<TNewsPlace> where;
    TScene* scene = TScene::GetCurrentScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    // A scene counts only if it has a time. One in space then gives its day alone, with onSurface
    // left as constructed.
    if (situation != nullptr && situation->GetTime() != nullptr) {
        TNewsPlace place;
        place.day = situation->GetTime()->GetJulianDay();
        if (const TPlanetLocation* surface = SurfacePlace(situation)) {
            place.onSurface = true;
            place.latitude = surface->GetLatitude();
            place.longitude = surface->GetLongitude();
            place.zoneSeconds = surface->GetTimeZoneOffset();
            // The body's name is optional too: without a static body behind the location the
            // coordinates are still sent.
            if (surface->GetBody() != nullptr && surface->GetBody()->GetStaticBody() != nullptr) {
                LStr255 name;
                surface->GetBody()->GetStaticBody()->GetName(name);
                place.body = ToStdString(name);
            }
        }
        where = place;
    }
    std::string address = MakeAstronomyNewsURL(ToStdString(LStr255(kWebSearchListID, kNewsItem)), home, where);
    ExpandProgramURLPlaceholders(address);
    if (!UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
}

// Hands the menu its test and its action as a pair, both taking the scene and the command number.
TOnlineViewCommands ObjectURLCommands() { return TOnlineViewCommands{Enabled, Run}; }
