// A body's part of the contextual menu: its orbit and trails, the surface under the click,
// new bodies around it, its elements window and the deletion of a user body.
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/values/product_identity.h"
#include "location/planet_location.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/selection/planet_selection_graph.h"
#include "toolbox/result_codes.h"
#include "toolbox/sound.h"

namespace {

constexpr int16_t kNewBodyNameItem = 3;
constexpr int16_t kDeleteQuestion = 16, kDeleteExplanation = 17;
constexpr int16_t kLatitudeWord = 7, kLongitudeWord = 8;
constexpr int16_t kSurfaceEntryText = 63;
constexpr int32_t kSunEclipticCommand = 5040;
constexpr int16_t kToggleSound = 9033, kTrailSound = 9025, kConfirmSound = 9090, kDeclineSound = 9052;
constexpr int16_t kNoElementsLayout = 0x7FFF;

TContextualMenuItem Entry(const LString& text, int32_t command, int32_t order, int16_t mark = 0) {
    TContextualMenuItem item;
    item.text.Assign(text);
    item.command = command;
    item.order = order;
    item.mark = mark;
    return item;
}

// Item of the menu's texts with its first '*' replaced by the name.
LStr255 MenuText(int16_t item, const LString* name = nullptr) {
    LStr255 text;
    text.AssignStringListItem(kContextMenuListID, item);
    // Position 0 means no star was found or no name was given, and the text then stays as it is in
    // the list. Only the first star is replaced.
    const uint8_t star = name != nullptr ? text.FindBytes("*", 1, 1) : 0;
    if (star != 0) text.ReplaceRange(star, 1, name->TextPtr(), name->Length());
    return text;
}

int16_t Check(bool on) { return on ? kContextCheckMark : 0; }

// Without an edition the layout is 2300, which merely has to differ from kNoElementsLayout, so the
// offer then rests on ElementsWindowAvailable alone. An edition answering 0x7FFF turns the offer
// down whatever the window's state.
bool ElementsWindowOffered(const TProductIdentity* edition) {
    const int16_t layout = edition != nullptr ? edition->GetElementsWindowLayout() : 2300;
    return layout != kNoElementsLayout && ElementsWindowAvailable();
}

// The new-body entry around a body by its list icon: a moon, an Earth satellite, a comet.
int16_t NewOrbiterText(int16_t iconKind) { return iconKind == 2 ? 49 : iconKind == 3 ? 51 : 52; }

void RedrawIfChanged(bool changed) {
    if (changed) RedrawAllPlanetScenes();
}

constexpr uint32_t kAnswerOK = FourCC("ok  "), kAnswerCancel = FourCC("not!");
constexpr double kPickedPointElevation = 3.0;   // metres
constexpr int16_t kSunViewChange = 16, kPlanetViewChange = 17, kMoonViewChange = 18;

}  // namespace

// Entries that act on the situation's body need a non-null body; the others need only the static
// record and also appear for a body the situation does not hold. A missing edition hides nothing.
// Though const, the call can change the selection: AddSurfaceEntry stores the picked point in
// mutable fields for the later move.
void TPlanetSelection::AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                                           std::vector<TContextualMenuItem>& items, bool listRow) const {
    TSelection::AddContextMenuItems(scene, situation, point, items, listRow);
    TDynamicPlanet* body = GetCachedObject(situation);
    TStaticPlanet* record = body != nullptr ? body->GetStaticBody() : GetObjectSlot(nullptr);
    if (record == nullptr) return;
    const TProductIdentity* edition = GetProductIdentity(false);
    const bool isSun = mBodyCode == kSunCode;
    LStr255 name;
    GetDisplayName(name, situation, true);
    if (body != nullptr && (edition == nullptr || edition->OffersSurfaceTravelItem()))
        AddSurfaceEntry(scene, situation, *body, point, listRow, items);
    if (isSun && situation != nullptr) {
        // These start as "off" so that a query that leaves them untouched yields the unchecked
        // entry. The mark alone decides: with a check mark the entry takes text 22 and is checked,
        // otherwise text 21 without a mark. The enabled flag is not used.
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        situation->QueryCommandStatus(kSunEclipticCommand, enabled, usesMark, mark, text);
        const bool on = mark == uint16_t(kContextCheckMark);
        items.push_back(Entry(MenuText(on ? 22 : 21), kPlanetSunEcliptic, 20000, Check(on)));
    }
    if (body != nullptr && (edition == nullptr || edition->OffersOrbitItem()))
        items.push_back(Entry(MenuText(7), kPlanetToggleOrbit, 20000, Check(body->orbitShown)));
    if (body != nullptr && (edition == nullptr || edition->OffersTrailItems())) {
        // A trail counts as shown while its path object exists, whereas the orbit has a flag of
        // its own. DoSelectionCommand tests the same members to find the new state, so mark and
        // command must keep reading the same ones.
        items.push_back(Entry(MenuText(8), kPlanetToggleLocalTrail, 20100, Check(body->localPath != nullptr)));
        items.push_back(Entry(MenuText(9), kPlanetToggleSkyTrail, 20200, Check(body->path != nullptr)));
    }
    if (body != nullptr && CanGraphBodyAndMoons(scene, *body))
        items.push_back(Entry(MenuText(41), kPlanetGraphWithMoons, 10100));
    if (isSun) items.push_back(Entry(MenuText(57), kPlanetGlareMenu, 22060));
    if (mBodyCode == kMoonCode) {
        const bool enlarged = gPlanetHandler != nullptr && gPlanetHandler->GetPreferences().enlargeMoon;
        items.push_back(Entry(MenuText(62), kPlanetEnlargeMoon, 22070, Check(enlarged)));
    }
    // Everything below leads to the elements window or belongs to its group, deletion included. An
    // entry that has to appear without that window must be added above this return.
    if (!ElementsWindowOffered(edition)) return;
    if (isSun) {
        items.push_back(Entry(MenuText(49), kPlanetNewComet, 22030));
        items.push_back(Entry(MenuText(50), kPlanetNewAsteroid, 22030));
    } else {
        const int16_t icon = record->GetIconKind();
        // The range check keeps NewOrbiterText to the kinds it knows: 2 gives text 49, 3 gives 51
        // and 4 gives 52. Without it a kind such as 7 would also fall through to 52.
        if (icon >= 2 && icon <= 4) items.push_back(Entry(MenuText(NewOrbiterText(icon), &name), kPlanetNewOrbiter, 22030));
    }
    const bool user = record->IsUserBody();
    // Both texts carry the same command; only the wording depends on whether the body is the
    // user's. The delete entry follows the same test that ConfirmAndDeleteBody repeats before it
    // acts.
    items.push_back(Entry(MenuText(user ? 46 : 47), kPlanetShowElements, 22040));
    if (user) items.push_back(Entry(MenuText(55, &name), kPlanetDeleteBody, 22050));
}

void TPlanetSelection::AddSurfaceEntry(TScene* scene, TSituation* situation, TDynamicPlanet& body, QDPoint point,
                                       bool listRow, std::vector<TContextualMenuItem>& items) const {
    LStr255 text = MenuText(kSurfaceEntryText);
    TSpherical picked;
    // A click in a list row says nothing about a place on the disc, so the point is not looked up
    // there and the entry stays without coordinates.
    const bool found = !listRow && FindSurfacePoint(scene, FPoint{float(point.v), float(point.h)}, picked);
    if (found) {
        // The command arrives later without the clicked point, so the pick is kept in the
        // selection until MoveObserverOn uses it. The elevation flag makes that move place the
        // observer 3 metres up instead of keeping the current range.
        mSurfacePoint = picked;
        mHasSurfacePoint = true;
        mUseSurfaceElevation = true;
        LStr255 angle;
        text.Append(" (", 2);
        text.Append(LStr255(kPlanetHostTitlesListID, kLatitudeWord));
        text.AppendChar(' ');
        FormatSurfaceAngle(picked.latitude, angle);
        text.Append(angle);
        text.AppendChar(' ');
        text.Append(LStr255(kPlanetHostTitlesListID, kLongitudeWord));
        text.AppendChar(' ');
        FormatSurfaceAngle(picked.longitude, angle);
        text.Append(angle);
        text.AppendChar(')');
    }
    (void)situation;
    // An observer already on this body has nowhere new to go unless a surface point was found, so
    // the entry is then left out. For another body it is offered even without a point.
    if (found || !body.IsObserverBody()) items.push_back(Entry(text, kContextMoveObserver, 3200));
}

// Returns true for every command handled here, even when a missing body or missing preferences
// leave nothing to do; only unknown commands go on to the base class. The body may be null, so
// each case that needs it tests it first.
bool TPlanetSelection::DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) {
    TDynamicPlanet* body = GetCachedObject(situation);
    TSolarSystemPreferences* preferences = gPlanetHandler != nullptr ? &gPlanetHandler->GetPreferences() : nullptr;
    switch (command) {
        case kPlanetToggleOrbit:
        case kPlanetToggleLocalTrail:
        case kPlanetToggleSkyTrail:
            // Without the body in the situation there is nothing to switch.
            if (body == nullptr) return true;
            PlaySoundResource(command == kPlanetToggleOrbit ? kToggleSound : kTrailSound);
            // Each call passes the opposite of the state the menu showed: a null path asks for the
            // trail, an existing one asks for its removal.
            if (command == kPlanetToggleOrbit) body->SetShowOrbit(!body->orbitShown, false, kAllBodyGroups);
            else if (command == kPlanetToggleLocalTrail)
                body->SetShowLocalPath(body->localPath == nullptr, false, kAllBodyGroups);
            else body->SetShowPath(body->path == nullptr, false, kAllBodyGroups);
            situation->BroadcastRefresh(false);
            return true;
        case kContextMoveObserver:
            if (body != nullptr) MoveObserverOn(scene, situation);
            return true;
        case kPlanetSunEcliptic:
            if (situation != nullptr) situation->HandleCommand(kSunEclipticCommand, nullptr);
            return true;
        case kPlanetGraphWithMoons:
            if (body != nullptr) GraphBodyAndMoons(scene, *body);
            return true;
        case kPlanetNewOrbiter:
        case kPlanetNewAsteroid:
        case kPlanetNewComet: {
            const TStaticPlanet* record = GetObjectSlot(nullptr);
            int32_t type = command == kPlanetNewAsteroid ? kBodyTypeAsteroid : kBodyTypeComet;
            // A new orbiter takes its type from the icon kind of the body it will circle, the same
            // number that chose the menu text, or 0 when the static tree has no record. Asteroids
            // and comets have fixed types.
            if (command == kPlanetNewOrbiter) type = record != nullptr ? record->GetIconKind() : 0;
            AddObjectFromElementsWindow(mBodyCode, type, LStr255(kSolarSystemTextsListID, kNewBodyNameItem));
            return true;
        }
        case kPlanetShowElements: ShowElementsWindowFor(mBodyCode); return true;
        case kPlanetDeleteBody: ConfirmAndDeleteBody(situation); return true;
        case kContextDisplayFirst:
        case kContextDisplayFirst + 1:
        case kContextDisplayFirst + 2: {
            if (preferences == nullptr) return true;
            // The three commands do not follow the numbering of the modes: the first sets mode 1,
            // the second 3 and the third 2. Choosing the mode already in force causes no redraw.
            const int32_t modes[] = {1, 3, 2};
            const int32_t mode = modes[command - kContextDisplayFirst];
            const bool changed = preferences->glareMode != mode;
            preferences->glareMode = mode;
            RedrawIfChanged(changed);
            return true;
        }
        case kContextDisplayLast:
            if (preferences == nullptr) return true;
            preferences->lensFlareEnabled = !preferences->lensFlareEnabled;
            RedrawIfChanged(true);
            return true;
        case kPlanetEnlargeMoon:
            if (preferences == nullptr) return true;
            preferences->enlargeMoon = !preferences->enlargeMoon;
            RedrawIfChanged(true);
            return true;
        default: return TSelection::DoSelectionCommand(command, scene, situation);
    }
}

// Works on the situation's own body, so one found only in the static tree is refused before any
// question is asked. The result is true only after the record has been marked as deleted.
bool TPlanetSelection::ConfirmAndDeleteBody(TSituation* situation) {
    TDynamicPlanet* body = GetCachedObject(situation);
    TStaticPlanet* record = body != nullptr ? body->GetStaticBody() : nullptr;
    // Only the user's own bodies can go; the built-in ones come from the data file.
    if (record == nullptr || !record->IsUserBody()) return false;
    LStr255 name, message(kDocumentQuestionsListID, kDeleteQuestion),
        explanation(kDocumentQuestionsListID, kDeleteExplanation);
    record->GetDisplayName(name);
    const uint8_t star = message.FindBytes("*", 1, 1);
    if (star != 0) message.ReplaceRange(star, 1, name.TextPtr(), name.Length());
    const uint32_t answer = AskBodyDeletion(message, explanation);
    if (answer == kAnswerOK) {
        PlaySoundResource(kConfirmSound);
        record->MarkDeleted();
        return true;
    }
    // Only an explicit refusal is answered with a sound; any other code that is not the
    // confirmation ends silently, and the body stays.
    if (answer == kAnswerCancel) PlaySoundResource(kDeclineSound);
    return false;
}

void TPlanetSelection::MoveObserverOn(TScene* scene, TSituation* situation) {
    if (situation == nullptr) return;
    auto location = std::make_unique<TPlanetLocation>(mBodyCode);
    auto* current = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    // Only an observer already standing on some body has a place to carry over. From any other
    // kind of location the new one keeps the values its constructor gave it.
    if (current != nullptr) {
        // The picked point replaces the observer's own longitude and latitude. Without a pick, an
        // observer at longitude 0.5 and latitude 0.2 on one body arrives at 0.5 and 0.2 on the
        // other, with the same range.
        TSpherical place{current->GetLongitude(), current->GetLatitude(), 1.0};
        if (mHasSurfacePoint) place = mSurfacePoint;
        location->SetLongitude(place.longitude, true, true);
        location->SetLatitude(place.latitude, true);
        location->SetRange(mUseSurfaceElevation ? kPickedPointElevation : current->GetRange());
        // A pick serves one move. If the flags stayed set, a later move without a new pick would
        // go back to the old point.
        mHasSurfacePoint = false;
        mUseSurfaceElevation = false;
    }
    const TStaticPlanet* record = GetObjectSlot(nullptr);
    // The undo text follows the body's parent: 16 for the Sun, 17 for a body circling the Sun, and
    // 18 for everything else. A body whose parent is Saturn gets 18, as does a code without a
    // static record.
    const int16_t change = mBodyCode == kSunCode ? kSunViewChange
                           : record != nullptr && record->GetParentCode() == kSunCode ? kPlanetViewChange
                                                                                       : kMoonViewChange;
    ApplyObserverMove(scene, situation, std::move(location), *this, change);
}
