// The planet layer between frames: clicks, area queries, the find panel, its option sets'
// commands and the statistics window.
#include <cstdio>
#include <string_view>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_selection.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/localizer.h"
#include "scene/find/search_query.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/solar_system_commands.h"

namespace {

// The bodies near a direction, each as a new selection whose pick distance is the sine.
class TSelectionCollector final : public TBodyFoundList {
public:
    explicit TSelectionCollector(TSelectionList& list) : mList(list) {}
    void AddFound(TDynamicPlanet& body, double sine) override {
        auto selection = std::make_unique<TPlanetSelection>(&body);
        selection->SetPickDistance(sine);
        mList.Append(std::move(selection));
    }

private:
    TSelectionList& mList;
};

bool CategoryTakes(int32_t category, int32_t bodyType) {
    switch (category) {
        case kFindEverything:
        case kFindSolarSystem: return true;
        case kFindPlanetsAndMoons: return bodyType == 1 || bodyType == 3 || bodyType == 6 || bodyType == 7;
        case kFindComets: return bodyType == kBodyTypeComet;
        case kFindSatellites: return bodyType == kBodyTypeEarthSatellite;
        case kFindAsteroids: return bodyType == kBodyTypeAsteroid;
        default: return false;
    }
}

bool IsLayerCategory(int32_t category) {
    return category == kFindEverything || category == kFindSolarSystem || category == kFindPlanetsAndMoons ||
           category == kFindComets || category == kFindSatellites || category == kFindAsteroids;
}

bool MatchesName(const TSearchQuery& query, const LString& name) {
    LStr255 upper(name);
    upper.ToUpper();
    return query.Matches(upper);
}

// The name a comet is known by inside its designation: "Halley" of "1P/Halley", "Hale-Bopp"
// of "C/1995 O1 (Hale-Bopp)"; empty for a name without one.
std::string_view CometNamePart(std::string_view name) {
    if (const size_t open = name.rfind('('); open != std::string_view::npos && name.back() == ')')
        return name.substr(open + 1, name.size() - open - 2);
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos || slash == 0) return {};
    // A periodic comet's number and letter: "1P", "73P", "D".
    for (size_t i = 0; i + 1 < slash; ++i)
        if (name[i] < '0' || name[i] > '9') return {};
    return name.substr(slash + 1);
}

// A comet is found by its whole designation or by the name inside it, as people say it.
bool MatchesCometName(const TSearchQuery& query, const LString& name) {
    const std::string_view part = CometNamePart({reinterpret_cast<const char*>(name.TextPtr()), name.Length()});
    if (part.empty()) return false;
    LStr255 known;
    known.AssignRaw(part.data(), uint8_t(part.size()));
    return MatchesName(query, known);
}

// The body is below the observer's horizon (its direction as last placed).
bool IsBelowHorizon(TDynamicPlanet& body, TSituation& situation) {
    TLocalizer* localizer = situation.GetLocalizer();
    if (localizer == nullptr) return false;
    TCartesian local;
    localizer->Convert(kFrameEquatorOfDate, kFrameLocal, body.viewDirection, local);
    return local.z < 0.0;
}

}  // namespace

TDynamicPlanet* TPlanetLayer::FindBodyAt(const TBodyScreenView& view, FPoint point, double& distance) const {
    distance = 1e30;
    TSituation* situation = GetSituation();
    if (situation == nullptr || situation->GetRoot() == nullptr || !IsShown()) return nullptr;
    TDynamicPlanet* body = FindBodyAtPoint(*situation->GetRoot(), view, point, distance);
    return body != nullptr && distance < kBodyPickPixels ? body : nullptr;
}

void TPlanetLayer::CollectBodiesNear(const TBodyScreenView& view, const TCartesian& direction, double sine,
                                     TSelectionList& list) const {
    TSituation* situation = GetSituation();
    if (situation == nullptr || situation->GetRoot() == nullptr || !IsShown()) return;
    TSelectionCollector collector(list);
    CollectBodiesNearDirection(*situation->GetRoot(), collector, view, direction, sine);
}

void TPlanetLayer::SearchByName(const TSearchQuery& query, TSelectionList& results) {
    const int32_t category = query.GetCategory();
    if (uint32_t(results.GetCount()) >= query.GetHitLimit() || !IsLayerCategory(category)) return;
    TSituation* situation = GetSituation();
    for (TDynamicPlanet* body : mBodies) {
        TStaticPlanet* record = body->GetStaticBody();
        if (record == nullptr || record->mDeleted || !CategoryTakes(category, record->mBodyType)) continue;
        std::unique_ptr<TPlanetSelection> found;
        LStr255 name;
        record->GetDisplayName(name);
        if (MatchesName(query, name) || (record->mBodyType == kBodyTypeComet && MatchesCometName(query, name)))
            found = std::make_unique<TPlanetSelection>(body);
        if (body->GetOwnCode() == kMoonCode) {
            // The Moon is also found by its plain name when its display name differs.
            record->GetName(name);
            if (MatchesName(query, name)) {
                found = std::make_unique<TPlanetSelection>(body);
                found->SetName(name);
            }
        }
        if (found && query.GetHorizonFilter() && situation != nullptr && IsBelowHorizon(*body, *situation))
            found.reset();
        if (!found) continue;
        results.Append(std::move(found));
        if (category == kFindEverything && uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
    }
}

// ---- commands: the comet, asteroid and satellite sets, new bodies, then the planet set ----

namespace {

// The new comet, asteroid and Earth satellite commands: parent code and body type.
struct TNewBodyCommand {
    int32_t command, parent, type;
};
constexpr TNewBodyCommand kNewBodyCommands[] = {
    {cmd_NewComet, 1, 2}, {cmd_NewAsteroid, 1, 5}, {cmd_NewEarthSatellite, 4, 4}};

const TNewBodyCommand* NewBodyCommand(int32_t command) {
    for (const TNewBodyCommand& c : kNewBodyCommands)
        if (c.command == command) return &c;
    return nullptr;
}

}  // namespace

// The sets that answer commands before the add-body commands, in order: the horizon's
// (the horizon switch and its dialog), then the small bodies'.
std::vector<TOptions*> TPlanetLayer::CommandOptionSets() const {
    std::vector<TOptions*> sets;
    if (mHorizon != nullptr) sets.push_back(mHorizon.get());
    for (TOptions* set : {static_cast<TOptions*>(mComets.get()), static_cast<TOptions*>(mAsteroids.get()),
                          static_cast<TOptions*>(mSatellites.get())})
        if (set != nullptr) sets.push_back(set);
    return sets;
}

void TPlanetLayer::GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, LString& name) {
    enabled = false;
    usesMark = false;
    for (TOptions* set : CommandOptionSets()) {
        set->GetCommandStatus(GetSituation(), command, enabled, usesMark, mark, name);
        if (enabled) return;
    }
    if (NewBodyCommand(command) != nullptr) {
        enabled = ElementsWindowAvailable() && !IsElementsWindowSituation(GetSituation());
        return;
    }
    TLayer::GetCommandStatus(command, enabled, usesMark, mark, name);
}

bool TPlanetLayer::HandleCommand(int32_t command) {
    for (TOptions* set : CommandOptionSets())
        if (set->HandleCommand(GetSituation(), command)) return true;
    if (const TNewBodyCommand* c = NewBodyCommand(command)) {
        AddObjectFromElementsWindow(c->parent, c->type, LStr255(10042, 3));
        return true;
    }
    return TLayer::HandleCommand(command);
}

// ---- statistics ----

void TPlanetLayer::DebugReportTitle() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr) return;
    LStr255 title(kLayerNamesListID, 8);
    const std::string text(reinterpret_cast<const char*>(title.TextPtr()), title.Length());
    statistics->AddTextLine(text.c_str());
}

void TPlanetLayer::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr || !GetOptions()->IsEnabled()) return;
    DebugReportTitle();
    const TRGBColor black{0, 0, 0};
    auto line = [&](const char* title, double value, bool total) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", value);
        statistics->AddValueText(title, text, total, black);
    };
    line("Calculating", mCalculatingTime, false);
    line("Drawing", mDrawingTime, false);
    line("Total->", mTotalTime, true);
}
