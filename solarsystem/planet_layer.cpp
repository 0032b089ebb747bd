/*
 * Prepares and draws the solar system for one situation in two stages. PrepareBodies visits the
 * bodies from the root; a collector turns the visit into draw records and label names, and the
 * records are then sorted by depth. DrawBodies consumes that list: first the moon orbits whose
 * parent has no record, then the records themselves. The draw list and the two tables by serial
 * index carry the state between the stages, so each DrawBodies needs a PrepareBodies before it.
 * The rest maps body types to option sets and copies those sets to and from the handler.
 */
#include "solarsystem/planet_layer.h"

#include <chrono>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_selection.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"
#include "scene/labels/name_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/orbits/body_orbits.h"
#include "solarsystem/orbits/orbit_drawer.h"
#include "solarsystem/planet_draw_list.h"
#include "solarsystem/planet_frame_painter.h"
#include "solarsystem/planet_handler.h"

namespace {

// Indices into mNameLists. The arrays in MakeNameLists follow the same order, so a change here has
// to be made there too.
enum { kPlanetNames, kCometNames, kSatelliteNames, kAsteroidNames };

double NowMilliseconds() {
    using namespace std::chrono;
    // The steady clock is not moved by changes of the system time. Only differences between two
    // readings mean anything.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int32_t NameListFor(int32_t bodyType) {
    switch (bodyType) {
        case kBodyTypeComet: return kCometNames;
        case kBodyTypeEarthSatellite: return kSatelliteNames;
        case kBodyTypeAsteroid: return kAsteroidNames;
        default: return kPlanetNames;
    }
}

// What the bodies' visit hands the layer: records for the draw list and names for the labels.
class TFrameCollector final : public TBodyDrawList {
public:
    TFrameCollector(TDrawList& list, std::unique_ptr<TNameList> (&names)[4], double orbitTime)
        : mList(list), mNames(names), mOrbitTime(orbitTime) {}
    void AddBody(TDynamicPlanet& body, FPoint screen, double depth, bool hasTrail, bool onScreen,
                 bool alwaysDraw) override {
        // A body off the screen still gets a record when it has a trail or must always be drawn.
        // The three flags become drawTrails, drawBody and drawTargets of the record.
        if (!hasTrail && !onScreen && !alwaysDraw) return;
        // The moons' orbits are built for the time the body was placed at; the frame's time stands
        // in when the body has none.
        const double t = body.positionTime > kNeverTime ? body.positionTime : mOrbitTime;
        mList.Append(std::make_unique<TPlanetToDraw>(screen, depth, hasTrail, onScreen, alwaysDraw, t, &body));
    }
    void AddLabel(TDynamicPlanet& body, FPoint point, int32_t priority, float radius, bool leftOfObject) override {
        TNameList* names = mNames[NameListFor(StaticTypeOf(body))].get();
        // The lists are null when the frame collects no labels, and the name is then dropped.
        if (names == nullptr || body.GetStaticBody() == nullptr) return;
        LStr255 name;
        body.GetStaticBody()->GetDisplayName(name);
        names->AddName(point.v, point.h, name, priority, false, radius, uint32_t(body.GetOwnCode()), 0, true, leftOfObject);
    }

private:
    TDrawList& mList;
    std::unique_ptr<TNameList> (&mNames)[4];
    double mOrbitTime;
};

}  // namespace

TPlanetLayer::TPlanetLayer(TSituation* situation, TPlanetLH* handler) : TLayer(situation, handler) {
    auto planets = std::make_unique<TPlanetOptions>();
    // The reference is taken before the move, which leaves planets null, because the settings
    // views below still need the set.
    TPlanetOptions& set = *planets;
    SetOptions(std::move(planets));
    mComets = std::make_unique<TCometOptions>();
    mAsteroids = std::make_unique<TAsteroidOptions>();
    mSatellites = std::make_unique<TSatelliteOptions>();
    mHorizon = CreateOptionsFromRegistry('HoOp');
    mPlanetSettings = std::make_unique<TPlanetSettingsView>(set);
    // Comets take the planet set's point offset.
    mCategorySettings[0] =
        std::make_unique<TCategorySettingsView>(*mComets, mComets->labelFaintComets, set.pointBrightnessOffset, mComets.get());
    mCategorySettings[1] = std::make_unique<TCategorySettingsView>(*mSatellites, mSatellites->labelFaintSatellites,
                                                                   mSatellites->pointBrightnessOffset);
    mCategorySettings[2] = std::make_unique<TCategorySettingsView>(*mAsteroids, mAsteroids->labelFaintAsteroids,
                                                                   mAsteroids->pointBrightnessOffset);
    SetHandler(handler);
    SetPlanetOptions(&set);
    SetHorizonOptionSet(mHorizon.get());
    SetSearchOrder(1000);
    if (situation != nullptr) situation->SetPlanetLayer(this);
}

TPlanetLayer::~TPlanetLayer() {
    // Another layer may have taken the situation's link since, and that one must stay attached.
    if (GetSituation() != nullptr && GetSituation()->GetPlanetLayer() == this) GetSituation()->SetPlanetLayer(nullptr);
}

TPlanetLH* TPlanetLayer::Handler() const { return static_cast<TPlanetLH*>(TLayer::GetHandler()); }

TPlanetOptions* TPlanetLayer::GetPlanetOptionSet() const { return static_cast<TPlanetOptions*>(GetOptions()); }

TLabelOptions* TPlanetLayer::GetOptionsForType(int32_t bodyType) const {
    switch (bodyType) {
        case kBodyTypeComet: return mComets.get();
        case kBodyTypeEarthSatellite: return mSatellites.get();
        case kBodyTypeAsteroid: return mAsteroids.get();
        default: return GetPlanetOptionSet();
    }
}

// The types are split as in GetOptionsForType, so a new category needs a case in both. The array
// index is not the body type: comets are 0, satellites 1 and asteroids 2.
const TBodyCategorySettings* TPlanetLayer::GetCategorySettings(int32_t bodyType) const {
    switch (bodyType) {
        case kBodyTypeComet: return mCategorySettings[0].get();
        case kBodyTypeEarthSatellite: return mCategorySettings[1].get();
        case kBodyTypeAsteroid: return mCategorySettings[2].get();
        default: return mPlanetSettings.get();
    }
}

// ---- option sets ----

void TPlanetLayer::CollectOptions(TOptionsList& list) {
    TLayer::CollectOptions(list);
    list.push_back(mComets.get());
    list.push_back(mAsteroids.get());
    list.push_back(mSatellites.get());
    // The horizon set can be null, and callers of the list should not meet a null entry.
    if (mHorizon != nullptr) list.push_back(mHorizon.get());
}

// The handler's current comet, asteroid and satellite sets beside the layer's own.
std::vector<std::pair<TOptions*, TOptions*>> TPlanetLayer::FamilyPairs() const {
    std::vector<std::pair<TOptions*, TOptions*>> pairs;
    TOptions* scratch = nullptr;
    TOptions* current = nullptr;
    // The getters fill both pointers, but only the current set is paired; scratch merely receives
    // the other.
    Handler()->GetCometOptions(current, scratch);
    pairs.emplace_back(current, mComets.get());
    Handler()->GetAsteroidOptions(current, scratch);
    pairs.emplace_back(current, mAsteroids.get());
    Handler()->GetSatelliteOptions(current, scratch);
    pairs.emplace_back(current, mSatellites.get());
    if (mHorizon != nullptr) {
        // The handler's horizon set may be null although the layer has one, which is why both copy
        // methods test the handler's side.
        Handler()->GetHorizonOptions(current, scratch);
        pairs.emplace_back(current, mHorizon.get());
    }
    return pairs;
}

void TPlanetLayer::CopyOptionsToHandler() {
    // FamilyPairs has no planet pair, as that set was handed to TLayer through SetOptions.
    TLayer::CopyOptionsToHandler();
    for (const auto& [handlerSet, layerSet] : FamilyPairs())
        if (handlerSet != nullptr) handlerSet->CopyFrom(*layerSet);
}

void TPlanetLayer::CopyOptionsFromHandler() {
    TLayer::CopyOptionsFromHandler();
    // CopyFrom fills the existing object, so pointers to the layer's sets stay valid.
    for (const auto& [handlerSet, layerSet] : FamilyPairs())
        if (handlerSet != nullptr) layerSet->CopyFrom(*handlerSet);
}

// ---- the frame ----

bool TPlanetLayer::IsShown() const {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // The limit itself is excluded: it is about 6,323,973.5 AU, so 6,323,973 is shown and
    // 6,323,974 is not. A missing situation or location counts as not shown.
    return location != nullptr && location->GetDistance() < kSolarSystemReachAU;
}

// The list moves to the caller, so a second call in the same frame returns null. The index must be
// 0 to 3.
std::unique_ptr<TNameList> TPlanetLayer::TakeNameList(int32_t which) { return std::move(mNameLists[which]); }

void TPlanetLayer::SetPainter(std::unique_ptr<TPlanetFramePainter> painter) { mPainter = std::move(painter); }

void TPlanetLayer::MakeNameLists() {
    const TSolarSystemPreferences defaults;
    // p may refer to defaults, which therefore has to live as long as p does.
    const TSolarSystemPreferences& p = gPlanetHandler != nullptr ? gPlanetHandler->GetPreferences() : defaults;
    const int32_t limits[4] = {p.maxPlanetLabels, p.maxCometLabels, p.maxSatelliteLabels, p.maxAsteroidLabels};
    const int32_t types[4] = {1, kBodyTypeComet, kBodyTypeEarthSatellite, kBodyTypeAsteroid};
    // The group numbers do not follow the index: index 2 takes the satellite limit and type with
    // group 4, index 3 those of the asteroids with group 3.
    const int32_t groups[4] = {1, 2, 4, 3};
    for (int i = 0; i < 4; ++i) {
        const TLabelOptions& set = *GetOptionsForType(types[i]);
        mNameLists[i] = std::make_unique<TNameList>(limits[i], LabelFontOf(set.GetTextStyle()), set.GetLabelColour(), true,
                                                    kPlanetKindId, groups[i]);
    }
}

bool TPlanetLayer::PrepareBodies(const TBodyScreenView& view, const QDRect& frame, bool collectLabels,
                                 bool interactive) {
    const double start = NowMilliseconds();
    mDrawingTime = mCalculatingTime = mTotalTime = 0.0;
    // Everything from the last frame goes before the early return, so a layer that is not shown
    // leaves DrawBodies with nothing to draw.
    mDrawList.reset();
    for (auto& list : mNameLists) list.reset();
    TSituation* situation = GetSituation();
    TDynamicPlanet* root = situation != nullptr ? situation->GetRoot() : nullptr;
    if (root == nullptr || !IsShown()) return false;
    if (collectLabels) MakeNameLists();
    mDrawList = std::make_unique<TDrawList>();

    TCartesian observer;
    situation->GetLocation()->GetPosition(kFrameEquatorOfDate, observer);
    const double calculating = NowMilliseconds();
    TBodyVisit visit;
    visit.view = &view;
    visit.record = MakeBodyViewRecord(frame);
    visit.T = situation->GetTime()->GetJulianCenturiesTT();
    visit.julianDay = situation->GetTime()->GetJulianDay();
    visit.suppressTrails = interactive;
    visit.changeCount = situation->GetChangeCount();
    // The collector keeps references to the draw list and the name lists, so both have to be made
    // before the visit starts.
    TFrameCollector collector(*mDrawList, mNameLists, visit.T);
    visit.drawList = &collector;
    CollectForDrawing(*root, visit, observer);
    mDrawList->Sort();

    // Per serial index: the bodies whose moons show orbits, and those with a record.
    const size_t entries = size_t(TStaticPlanet::GetStaticBodyCount()) + 2;
    // assign also wipes the entries of the previous frame, which would otherwise mark bodies that
    // are no longer relevant.
    mOrbitParents.assign(entries, nullptr);
    mDrawnBodies.assign(entries, nullptr);
    MarkOrbitParents(*root, OrbitSettingsOf(*this), mOrbitParents);
    for (size_t i = 0; i < mDrawList->GetCount(); ++i) {
        // The cast holds because TFrameCollector appends nothing but TPlanetToDraw; another kind
        // of record would need a check here.
        TDynamicPlanet* body = static_cast<TPlanetToDraw&>(mDrawList->At(i)).body;
        const size_t index = size_t(body->GetSerial());
        // A serial beyond the estimate enlarges the table: with 102 entries, serial 150 makes it
        // 151 long.
        if (index >= mDrawnBodies.size()) mDrawnBodies.resize(index + 1, nullptr);
        mDrawnBodies[index] = body;
    }
    // Making the name lists falls before this interval, so it counts in the total time but not in
    // the calculating time.
    mCalculatingTime = NowMilliseconds() - calculating;
    mTotalTime = NowMilliseconds() - start;
    return true;
}

// Draws the moon orbits of parents that have no record in this frame. They go beneath all records,
// because there is no body depth to sort them by.
void TPlanetLayer::DrawOrphanedMoonOrbits(TPlanetFramePainter& painter, double T) {
    for (size_t i = 0; i < mOrbitParents.size(); ++i) {
        TDynamicPlanet* parent = mOrbitParents[i];
        // A parent with a record draws these orbits itself, and doing it here too would draw them
        // twice. The tables can differ in length, hence the bounds test.
        if (parent == nullptr || (i < mDrawnBodies.size() && mDrawnBodies[i] != nullptr)) continue;
        painter.BuildChildOrbits(*parent, T);
        painter.DrawChildOrbits(*parent, kOrbitFarPart);
        painter.DrawChildOrbits(*parent, kOrbitNearPart);
        painter.DeleteChildOrbits(*parent);
    }
}

void TPlanetLayer::DrawBodies(TPlanetFramePainter& painter) {
    const double start = NowMilliseconds();
    if (mDrawList) {
        // This has to run before the two tables are cleared. A draw list is made only after
        // PrepareBodies has found a situation, and the unchecked GetSituation relies on that.
        DrawOrphanedMoonOrbits(painter, GetSituation()->GetTime()->GetJulianCenturiesTT());
        mOrbitParents.clear();
        mDrawnBodies.clear();
        mDrawList->DrawAll(painter);
        // The list serves one drawing: a second call without a new PrepareBodies draws nothing.
        mDrawList.reset();
    }
    mDrawingTime = NowMilliseconds() - start;
    // Adds to the preparation time: 3 ms there and 5 ms here give 8, without the time between the
    // two calls.
    mTotalTime += mDrawingTime;
}
