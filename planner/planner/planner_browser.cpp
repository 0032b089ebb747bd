/*
 * Builds the rows of one window's planner list from the night its TPlannerPanel has worked out,
 * and edits the planner list that the windows share. Rebuild is the main path: it clears the rows,
 * has the candidate lists filled on first use, then adds events, planner entries, candidates and
 * the Sun, darkness and Moon rows, asking the panel for the best times of entries and candidates.
 * The panel's night must be computed beforehand, since its fields are read as they stand. Without
 * a panel Rebuild leaves no rows. Adding or removing one object changes the shared list and the
 * matching row without a full rebuild.
 */
#include "planner/planner/planner_browser.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "planner/events/event_list.h"
#include "planner/planner/planner_lists.h"
#include "planner/planner/planner_panel.h"
#include "planner/planner/planner_settings.h"
#include "scene/layers/handler_list.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kOneSecond = 1.1574074074074073e-05;   // day
// Items of the planner texts.
constexpr int16_t kSunsetItem = 14;
constexpr int16_t kSunriseItem = 17;
constexpr int16_t kMoonriseItem = 18;
constexpr int16_t kMoonsetItem = 19;
constexpr int16_t kDarknessStartItem = 37;
constexpr int16_t kDarknessEndItem = 38;
// Layer kinds that offer candidates.
constexpr int32_t kDeepSkyKind = 7500;
// Both deep-sky kinds feed the same candidate list.
constexpr int32_t kDeepSkyKind2 = 7501;
constexpr int32_t kStarKind = 9000;
constexpr int32_t kSolarSystemKind = 10000;
constexpr int32_t kBodyTypeCometCandidate = 2;

// The live browsers, not owned: the constructor enters each one and the destructor takes it out,
// so FindForScene does not meet a destroyed browser.
std::vector<TPlannerBrowser*>& Browsers() {
    static std::vector<TPlannerBrowser*> browsers;
    return browsers;
}

}  // namespace

TPlannerBrowser::TPlannerBrowser(LStream* stream) : TDataBrowser(stream), TNavigableBrowser(this) {
    Browsers().push_back(this);
    SetClickSelects(true);
    SetVariableRows(true);
    SetOutlineWidens(false);
    RedrawWithHeader();
}

// The rows go with the data browser; the program's lists stay for the other windows.
TPlannerBrowser::~TPlannerBrowser() { std::erase(Browsers(), this); }

TScenePlanner* TPlannerBrowser::FindForScene(const TScene& scene) {
    // A browser without a panel is passed over, even if it shows the right scene.
    for (TPlannerBrowser* browser : Browsers())
        if (browser->GetScene() == &scene && browser->GetPlannerPanel() != nullptr) return browser;
    return nullptr;
}

bool TPlannerBrowser::IsInPlanner(const TSelection& object, TSituation* situation) const {
    return IsInPlannerList(object, situation);
}

void TPlannerBrowser::OnCreationComplete() {
    TDataBrowser::OnCreationComplete();
    // The comparator puts the rows in time order, which lets Rebuild add them source by source.
    SetComparator(new TPlannerItemComparator, true);
}

// Null while no scene is associated, or when the associated host is not a TScene.
TScene* TPlannerBrowser::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

void TPlannerBrowser::ClearRows() {
    RemoveAllItems();
    ScrollImageTo(0, 0);
}

// A null object gives a plain row, as for the darkness times, and a null description an empty one.
// The row is added even when its time is missing. The nudge moves only the sort position: a
// sunrise at 05:40:00 nudged by minus one second sorts as 05:39:59.
void TPlannerBrowser::AddTimeRow(TSelection* object, double time, int16_t titleItem, const LString* description,
                                 double orderNudge) {
    TPlannerItem* row = object != nullptr ? new TPlannerSelectionItem(GetScene(), time, false, true, object)
                                          : new TPlannerItem(GetScene(), time, false, true);
    // A missing time stays the sentinel, which sorts first either way.
    if (time >= 0.0) row->SetOrderNudge(orderNudge);
    row->SetTitle(LStr255(kObjectListNamesListID, titleItem));
    row->SetDescription(description != nullptr ? LStr255(*description) : LStr255());
    AddItem(row, nullptr);
}

void TPlannerBrowser::Rebuild() {
    // Updates stay deferred until the last row is in. The matching call at the end must be
    // reached, so an early return does not belong in between.
    SetUpdatesDeferred(true);
    ClearRows();
    if (mPanel != nullptr) {
        LoadCandidateLists();
        TPlannerPanel& night = *mPanel;
        TScene* scene = GetScene();
        // The day's interesting events.
        TInterestingEventList& events = GetInterestingEventList();
        // Event indices count from 1. The loop ends at the first event outside the day, so it
        // relies on the events being in date order; with an empty list it starts at 1 against a
        // count of 0 and does not run.
        for (int32_t i = events.GetCount() > 0 ? events.FindEventIndexByDate(night.mDayStart) : 1;
             i <= events.GetCount() && night.IsInInterval(events.ItemAt(i)->julianDay); ++i)
            AddItem(new TEventItem(scene, events.ItemAt(i), true), nullptr);
        // The user's objects, with or without a time.
        for (const std::shared_ptr<TSelection>& entry : GetPlannerLists().planner) {
            double time = kNoTime;
            // The result is not tested: an object without an observing time keeps kNoTime and
            // still gets its row.
            night.FindBestObservingTime(*entry, time);
            // The shared pointer goes along so that the row keeps the object alive after its entry
            // has left the planner list.
            auto* row = new TPlannerSelectionItem(scene, time, true, false, entry.get(), entry);
            row->SetAdded(true);
            AddItem(row, nullptr);
        }
        const TPlannerLists& lists = GetPlannerLists();
        AddCandidateRows(lists.deepSky, TPlannerSettingsValues::sDeepSkyLimit, TPlannerSettingsValues::sDeepSkyDarkOnly);
        AddCandidateRows(lists.stars, TPlannerSettingsValues::sStarLimit, false);
        if (TPlannerSettingsValues::sShowPlanets) AddCandidateRows(lists.planets, kPlannerCandidateLimit, false);
        if (TPlannerSettingsValues::sShowComets) AddCandidateRows(lists.comets, kPlannerCandidateLimit, false);
        // The Sun's rows order a second early, so that an object at the same instant follows
        // them; they show their own instant, as the report's header does.
        AddTimeRow(night.mSun.get(), night.mSunrise, kSunriseItem, nullptr, -kOneSecond);
        AddTimeRow(night.mSun.get(), night.mSunset, kSunsetItem, nullptr, -kOneSecond);
        if (night.mHasDarkWindow) {
            AddTimeRow(nullptr, night.mDarkStart, kDarknessStartItem, nullptr, -kOneSecond);
            // Darkness ends a second late in the order and starts a second early, so an object
            // timed exactly at either edge is listed between the two rows.
            AddTimeRow(nullptr, night.mDarkEnd, kDarknessEndItem, nullptr, kOneSecond);
        }
        AddTimeRow(night.mMoon.get(), night.mMoonrise, kMoonriseItem, &night.mMoonPhaseName);
        AddTimeRow(night.mMoon.get(), night.mMoonset, kMoonsetItem, &night.mMoonPhaseName);
        double moonTime = kNoTime;
        // Besides its rise and set rows the Moon gets a row at its best observing time, but only
        // when it has one.
        if (night.mMoon && night.FindBestObservingTime(*night.mMoon, moonTime)) {
            auto* row = new TPlannerSelectionItem(scene, moonTime, true, false, night.mMoon.get());
            row->SetDescription(night.mMoonPhaseName);
            AddItem(row, nullptr);
        }
    }
    SetUpdatesDeferred(false);
}

void TPlannerBrowser::AddCandidateRows(const std::vector<std::unique_ptr<TSelection>>& list, int32_t limit,
                                       bool darkOnly) {
    // A limit of zero switches this group of candidates off.
    if (limit <= 0 || mPanel == nullptr) return;
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    int32_t walked = 0;
    for (const std::unique_ptr<TSelection>& entry : list) {
        // The limit counts entries looked at, not rows made: with a limit of 50 and 30 entries
        // failing the tests below, 20 rows appear. The front of the list therefore has precedence.
        if (walked >= limit) break;
        ++walked;
        double time = kNoTime;
        if (!mPanel->FindBestObservingTime(*entry, time)) continue;
        // A best time can fall in twilight, hence this second test. It has to follow
        // FindBestObservingTime, which may fill in a missing edge of the dark window.
        if (darkOnly && !mPanel->IsInObservingWindow(time)) continue;
        if (IsInPlannerList(*entry, situation)) continue;   // it has its own row
        // The row gets a plain pointer; the candidate list remains the owner.
        AddItem(new TPlannerSelectionItem(scene, time, true, false, entry.get()), nullptr);
    }
}

void TPlannerBrowser::LoadCandidateLists() {
    TPlannerLists& lists = GetPlannerLists();
    if (lists.candidatesLoaded) return;
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    TLHList* handlers = GetHandlerList();
    if (situation == nullptr || handlers == nullptr) return;
    // Set only once a situation and the handlers exist, so a call that comes too early leaves the
    // filling to a later one.
    lists.candidatesLoaded = true;
    for (int32_t i = 0; i < handlers->CountHandlers(); ++i) {
        const TLayerHandler* handler = handlers->GetHandler(i);
        switch (handler->GetKindId()) {
        case kDeepSkyKind:
        case kDeepSkyKind2: handler->LoadObjectListFile(situation, lists.deepSky); break;
        case kStarKind: handler->LoadObjectListFile(situation, lists.stars); break;
        case kSolarSystemKind:
            // The scene's own bodies go in ahead of those from the handler's file, which matters
            // because the candidate limit counts from the front.
            CollectSolarSystemCandidates();
            handler->LoadObjectListFile(situation, lists.planets);
            break;
        default: break;
        }
    }
}

// Appends without looking for duplicates; the loaded flag in LoadCandidateLists is what keeps a
// second pass from doubling the bodies.
void TPlannerBrowser::CollectSolarSystemCandidates() {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    TLHList* handlers = GetHandlerList();
    const TBodyDataSource* data = handlers != nullptr ? handlers->GetPlanetData() : nullptr;
    if (situation == nullptr || situation->GetRoot() == nullptr || data == nullptr) return;
    TPlannerLists& lists = GetPlannerLists();
    for (TFamilyObject* child : situation->GetRoot()->GetChildren()) {
        auto* body = dynamic_cast<TDynamicPlanet*>(child);
        const TStaticPlanet* record = body != nullptr ? body->GetStaticBody() : nullptr;
        if (record == nullptr || record->mDeleted) continue;
        auto& target = record->mBodyType == kBodyTypePlanet ? lists.planets
                       : record->mBodyType == kBodyTypeCometCandidate ? lists.comets
                                                                       : lists.deepSky;
        // The deep-sky list only stands for "neither planet nor comet" here; such bodies are
        // dropped.
        if (&target == &lists.deepSky) continue;
        if (std::unique_ptr<TSelection> selection = data->MakeBodySelection(*body)) target.push_back(std::move(selection));
    }
}

// Matches the first row showing the object, whether added, candidate or Sun and Moon row. Rows
// count from 1.
TPlannerSelectionItem* TPlannerBrowser::FindRowForSelection(const TSelection& selection) const {
    for (uint32_t i = 1; i <= GetRows().GetCount(); ++i) {
        auto* row = dynamic_cast<TPlannerSelectionItem*>(RowAt(i));
        if (row != nullptr && row->GetObject() != nullptr && row->GetObject()->IsSameObject(selection)) return row;
    }
    return nullptr;
}

// The row that shows a planner-list entry: only an added row, so that the Sun's and the
// Moon's rise and set rows stay when the user takes the Sun or the Moon out again.
TPlannerSelectionItem* TPlannerBrowser::FindAddedRow(const TSelection& selection) const {
    for (uint32_t i = 1; i <= GetRows().GetCount(); ++i) {
        auto* row = dynamic_cast<TPlannerSelectionItem*>(RowAt(i));
        if (row != nullptr && row->IsAdded() && row->GetObject() != nullptr && row->GetObject()->IsSameObject(selection))
            return row;
    }
    return nullptr;
}

void TPlannerBrowser::AddSelectionToPlanner(const TSelection& selection) {
    // The list needs its own copy, as the caller's selection may not outlive the call. If cloning
    // fails nothing changes.
    std::shared_ptr<TSelection> copy(selection.Clone());
    if (!copy) return;
    GetPlannerLists().planner.push_back(copy);
    TPlannerSelectionItem* row = FindRowForSelection(*copy);
    if (row == nullptr) {
        double time = kNoTime;
        if (mPanel != nullptr) mPanel->FindBestObservingTime(*copy, time);
        row = new TPlannerSelectionItem(GetScene(), time, true, false, copy.get(), copy);
        AddItem(row, nullptr);
    }
    // Without this mark FindAddedRow would not find the row when the object is taken out again.
    row->SetAdded(true);
    InvalidateFrame();
}

void TPlannerBrowser::RemoveSelectionFromPlanner(const TSelection& selection) {
    auto& planner = GetPlannerLists().planner;
    for (auto it = planner.begin(); it != planner.end(); ++it) {
        if ((*it)->IsSameObject(selection)) {
            planner.erase(it);   // its rows keep it until they go
            // The erase has invalidated the iterator, so the walk must stop here; a second entry
            // of the same object stays.
            break;
        }
    }
    if (TPlannerSelectionItem* row = FindAddedRow(selection)) RemoveItem(row);
}

void TPlannerBrowser::ClearPlannerList() {
    auto& planner = GetPlannerLists().planner;
    while (!planner.empty()) {
        // Held locally so that the object survives the pop and can still be compared with the
        // rows.
        std::shared_ptr<TSelection> entry = planner.back();
        planner.pop_back();
        if (TPlannerSelectionItem* row = FindAddedRow(*entry)) RemoveItem(row);
    }
    InvalidateFrame();
}
