/*
 * Sets up a sky situation, swaps its parts while it lives and takes it down in a fixed order. The
 * situation listens to one clock and one location; what they announce arrives in ReceiveMessage,
 * which raises the change count where cached positions go stale and passes the message to the
 * situation's own listeners. Replacing the clock, the place or the family of bodies goes through
 * ListenToClock, SetLocation and SetRoot, which keep the listener ties, the derived pointers and
 * the counters in step. The list of live situations and the recent locations are shared by the
 * whole program.
 */
#include "scene/situation/situation.h"
#include "scene/selection/spot_selection.h"
#include "scene/scene_services.h"

#include <algorithm>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/foundation_commands.h"
#include "foundation/foundation_messages.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/multi_undoer.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/os/event_record.h"
#include "framework/framework_string_lists.h"
#include "location/location.h"
#include "location/home_location.h"
#include "location/location_io.h"
#include "location/planet_location.h"
#include "foundation/time/location_time.h"
#include "scene/layers/handler_list.h"
#include "foundation/time/master_clock.h"

namespace {

// A step back or forth through the history changes the view away from what the last save
// wrote (the step may have been posted before the save), so the document counts as changed.
class TSituationUndoer final : public TMultiUndoer {
public:
    explicit TSituationUndoer(TSituation& situation) : mSituation(situation) {}

    void Perform(int32_t message, void* parameter) override {
        const uint32_t before = GetPosition();
        TMultiUndoer::Perform(message, parameter);
        // An unchanged position means there was no step to take, so the modified flag is left
        // alone.
        if ((message == cmd_Undo || message == cmd_Redo) && GetPosition() != before) mSituation.SetModified(true);
    }

private:
    TSituation& mSituation;
};

// The pointers are not owned: CreateMembers adds a situation and the destructor erases it. As a
// function-local static the list exists from its first use, whatever the order of start-up.
std::vector<TSituation*>& SituationList() {
    static std::vector<TSituation*> list;
    return list;
}


std::vector<std::unique_ptr<TLocation>>& RecentLocations() {
    static std::vector<std::unique_ptr<TLocation>> list;
    return list;
}

}  // namespace

// The count starts at 1, so 0 is never handed out as a serial.
uint64_t TSituation::NextFamilySerial() {
    static uint64_t next = 0;
    return ++next;
}

TLHList* GetHandlerList() { return SceneServices().handlerList; }

const std::vector<std::unique_ptr<TLocation>>& GetRecentLocations() { return RecentLocations(); }
void ClearRecentLocations() { RecentLocations().clear(); }

TSituationOptions& GetGlobalSituationOptions(int32_t which) {
    static TSituationOptions sets[2];
    // Any number other than 0 selects the second set, so the index stays inside the array.
    return sets[which == 0 ? 0 : 1];
}

// Null when nothing is being read, and also when the owner being read is not a TSituation.
TSituation* GetCurrentSituation() { return dynamic_cast<TSituation*>(GetSituationBeingRead()); }

const std::vector<TSituation*>& TSituation::GetSituationList() { return SituationList(); }

void TSituation::ClearDocumentSelections() {
    for (TSituation* s : SituationList())
        if (s->mIsDocumentSituation) s->SetSelection(nullptr);
}

TSituation::TSituation(LCommander* super) : LCommander(super) {
    CreateMembers();
    mOwnClock = std::make_unique<TFlowingTime>();
    ListenToClock(mOwnClock.get());
    // A new sky starts at the present; a shared clock is only reset by the first window.
    if (IsSharedClockMode()) {
        // This comes before the reset below because it moves mCurrentClock to the master clock;
        // SetToNow would otherwise act on the situation's own clock.
        UseSharedClock(true);
        if (GetCurrentClockScene() == nullptr) mCurrentClock->SetToNow(true);
    } else {
        mOwnClock->SetToNow(true);
    }
    // The family is handed to the planet layer, so it is built after CreateMembers has made the
    // layers.
    BuildFamily();
    mLocalizer = std::make_unique<TLocalizer>(this);
    // With bodies the first place is the user's home; without them a fixed point.
    if (mRoot)
        SetLocation(CopyHomeLocation());
    else
        SetLocation(std::make_unique<TLocation>());
    // SetRoot cached the links once already, but at that time neither the localizer nor the
    // location existed. This second call runs with both in place.
    if (mRoot) mRoot->CacheSituationLinks();
    // SetLocation above set the flag, and a newly made situation must start out unmodified.
    mModified = false;
}

// The old family goes before the data is looked for, so without planet data the situation ends up
// with no bodies rather than with the former ones.
void TSituation::BuildFamily() {
    mRoot.reset();
    TLHList* handlers = GetHandlerList();
    const TBodyDataSource* data = handlers != nullptr ? handlers->GetPlanetData() : nullptr;
    if (data == nullptr || !data->HasPlanetData()) return;
    SetRoot(data->MakeFamily(this));
    if (mPlanetLayer != nullptr) mPlanetLayer->SetBodyList(CollectBodies());
}

void TSituation::CreateMembers() {
    // Spots are read back with the documents that keep them.
    static const bool spotsRegistered = (TSpotSelection::Register(), true);
    (void)spotsRegistered;
    SituationList().push_back(this);
    Attach(new TSituationUndoer(*this), nullptr, true);
    mSelection = std::make_unique<TSelectionList>();
    mChangeCount = 0;
    // The situation's own set takes the first place in the list; the sets of the layers follow in
    // drawing order.
    mOptionsList.push_back(&mOptions);
    TLHList* handlers = GetHandlerList();
    // Without a handler list the situation has no layers at all, and the check for stars below is
    // skipped with them.
    if (handlers == nullptr) return;
    mLayers = handlers->MakeLayers(this);
    for (const auto& layer : mLayers) {
        // The search list only borrows the layers that mLayers owns, so it must be emptied
        // whenever they are destroyed.
        mSearchList.push_back(layer.get());
        layer->CollectOptions(mOptionsList);
    }
    // Equal search orders keep the drawing order.
    std::stable_sort(mSearchList.begin(), mSearchList.end(),
                     [](const TLayer* a, const TLayer* b) { return a->GetSearchOrder() < b->GetSearchOrder(); });
    if (FindLayer(kStarKindId) == nullptr) {
        // The program cannot show a sky without stars.
        LStr255 message;
        message.AssignStringListItem(kProgramMessagesListID, 56);
        LStr255 empty;
        GetStartupReporter().ShowAlert(0, message, empty, 25);
        GetStartupReporter().ExitProgram(1, 1);
    }
}

TSituation::~TSituation() {
    EndSpaceFlightAtDeath();
    // Leaves the list before anything is destroyed, so that a walk over all situations cannot
    // reach a half-dismantled one.
    std::erase(SituationList(), this);
    while (!mLayers.empty()) mLayers.pop_back();
    mSearchList.clear();
    mSelection.reset();
    // The bodies go before the localizer: a dying root asks the situation to forget it.
    mRoot.reset();
    mLocalizer.reset();
    // The location is a member and is destroyed only after this body ends. The ties are cut here
    // so that nothing it announces while dying comes back to this situation.
    if (mLocation) {
        mLocation->DetachListener(this);
        mLocation->SetSituation(nullptr);
    }
}

void TSituation::ListenToClock(TFlowingTime* clock) {
    if (mCurrentClock != nullptr) mCurrentClock->DetachListener(this);
    mCurrentClock = clock;
    if (mCurrentClock != nullptr) mCurrentClock->AttachListener(this);
}

// Switching clocks changes the time shown although neither clock has moved, so the situation sends
// the time message itself. The count is raised first, so listeners that recompute on the message
// already see the new count.
void TSituation::UseSharedClock(bool on) {
    ListenToClock(on ? GetMasterClock() : mOwnClock.get());
    ++mChangeCount;
    TMessage message(msg_TimeChanged);
    SendToListeners(&message);
}

void TSituation::DeletePaths() {
    if (!mRoot) return;
    mRoot->ClearPaths();
}

// The cases differ in how much goes stale. A change of place or range clears the paths, raises the
// count and is relayed; a change of time skips the paths; a change of running mode is only
// relayed; the space flight message is acted on here and goes no further.
void TSituation::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) != nullptr) return;
    switch (message->GetNumber()) {
        case msg_LocationPlaceChanged:
        case msg_LocationRangeChanged:
            DeletePaths();
            [[fallthrough]];
        case msg_LocationChanged:
        case msg_TimeChanged:
        case msg_DaylightSavingChanged:
            ++mChangeCount;
            SendToListeners(message);
            break;
        case msg_RunningModeChanged:
        case msg_SmallBodyTimeChanged:
            SendToListeners(message);
            break;
        case msg_SpaceFlight:
            SetSpaceFlightMode(message->GetFirstValue() != 0);
            break;
        case msg_LocationDying: {
            auto* notice = dynamic_cast<TLocationMessage*>(message);
            // The notice may concern another location. For the current one, ownership is released
            // without deleting, because the object is already being destroyed.
            if (notice != nullptr && notice->GetLocation() == mLocation.get()) {
                (void)mLocation.release();
                mSurfacePlace = nullptr;
            }
            break;
        }
        default:
            break;
    }
}

void TSituation::SetModified(bool modified) {
    if (modified == mModified) return;
    mModified = modified;
    FlagCommandStatusRefresh(true);
}

// The order matters: the old place is remembered while it is still held, and untied before the
// assignment to mLocation destroys it. A null location is accepted and leaves the situation
// without a place; the listeners are told all the same.
void TSituation::SetLocation(std::unique_ptr<TLocation> location, bool remember) {
    SetModified(true);
    if (mLocation && remember) RememberLocation();
    if (mLocation) {
        mLocation->DetachListener(this);
        mLocation->SetSituation(nullptr);
    }
    mLocation = std::move(location);
    // Recomputed with each new location, since this pointer aliases mLocation and would otherwise
    // point to the destroyed place.
    mSurfacePlace = dynamic_cast<TPlanetLocation*>(mLocation.get());
    if (mLocation) {
        mLocation->SetSituation(this);
        // What the place tells of itself (moves, range, civil time) reaches the scene
        // through the situation.
        mLocation->AttachListener(this);
    }
    ++mChangeCount;
    TMessage changed(msg_LocationChanged);
    SendToListeners(&changed);
    DeletePaths();
    // The body underfoot draws no path or orbit of its own around the observer.
    if (auto* place = mSurfacePlace; place != nullptr && place->GetBody() != nullptr) {
        place->GetBody()->SetShowPath(false, false, kAllBodyGroups);
        place->GetBody()->SetShowOrbit(false, false, kAllBodyGroups);
    }
    TLocationMessage replaced(msg_SituationLocationReplaced, mLocation.get());
    SendToListeners(&replaced);
}

// A place already listed keeps its position; it is not moved to the front.
void TSituation::RememberLocation() {
    if (!mLocation) return;
    if (const TPlanetLocation* home = GetHomeLocation(); home != nullptr && mLocation->IsSameAs(*home)) return;
    auto& recent = RecentLocations();
    for (const auto& entry : recent)
        if (entry->IsSameAs(*mLocation)) return;
    recent.insert(recent.begin(), mLocation->Clone());
    // A negative limit counts as 0, which drops the new entry again at once. With the default of
    // 10, an eleventh place enters at the front and the last one falls off.
    const int32_t limit = std::max(SceneServices().recentLocationsLimit.value_or(10), 0);
    while (recent.size() > size_t(limit)) recent.pop_back();
}

// If the other situation has no location, this one keeps its own. The day is set on the clock in
// use, so with the master clock every other listener of that clock moves too.
void TSituation::CopyFrom(TSituation& other) {
    if (other.mLocation) SetLocation(other.mLocation->Clone());
    mCurrentClock->SetJulianDay(other.mCurrentClock->GetJulianDay(), false);
}

TLayer* TSituation::FindLayer(int32_t kindId) const {
    for (const auto& layer : mLayers)
        if (layer->GetKindId() == kindId) return layer.get();
    return nullptr;
}

TLayer* TSituation::FindLayerByName(const LString& text) const {
    for (const auto& layer : mLayers) {
        LStr255 name;
        layer->GetHandler()->GetName(name);
        const unsigned char* begin = name.TextPtr();
        const unsigned char* end = begin + name.Length();
        // Bytes are compared as they are, so case matters. The length test is needed for a layer
        // with an empty name, where the search returns the end even for an empty text; an empty
        // text thus matches the first layer.
        if (std::search(begin, end, text.TextPtr(), text.TextPtr() + text.Length()) != end || text.Length() == 0)
            return layer.get();
    }
    return nullptr;
}

void TSituation::LoadOwnOptions() { mOptions.CopyFrom(GetGlobalSituationOptions(0)); }

void TSituation::StoreOwnOptions() { GetGlobalSituationOptions(0).CopyFrom(mOptions); }

// The old bodies die before the new root is stored, and each may renew the serial through
// ForgetRoot. The serial is taken once more afterwards, so the new family's number differs from
// all of those.
void TSituation::SetRoot(std::unique_ptr<TDynamicPlanet> root) {
    mRoot.reset();
    mRoot = std::move(root);
    mFamilySerial = NextFamilySerial();
    if (mRoot) mRoot->CacheSituationLinks();
    ++mChangeCount;
}

void TSituation::ForgetRoot(const TDynamicPlanet* body) {
    // Every dying body of the family comes here: what was cached of the family is stale.
    mFamilySerial = NextFamilySerial();
    // Released, not reset, because the body is already in its destructor. When mRoot.reset() began
    // the destruction, the pointer is null by now and the comparison fails.
    if (mRoot.get() == body) (void)mRoot.release();
}

TDynamicPlanet* TSituation::GetFamilyChild(int32_t bodyCode) const {
    if (!mRoot) return nullptr;
    return dynamic_cast<TDynamicPlanet*>(mRoot->GetChild(bodyCode));
}

std::vector<TDynamicPlanet*> TSituation::CollectBodies() const {
    std::vector<TDynamicPlanet*> bodies;
    if (!mRoot) return bodies;
    std::vector<TFamilyObject*> all;
    mRoot->CollectDescendants(all);
    for (TFamilyObject* node : all)
        if (auto* body = dynamic_cast<TDynamicPlanet*>(node)) bodies.push_back(body);
    return bodies;
}

namespace {

std::unique_ptr<TSelection> MakeBodySelection(TDynamicPlanet* body) {
    TLHList* handlers = GetHandlerList();
    const TBodyDataSource* data = handlers != nullptr ? handlers->GetPlanetData() : nullptr;
    if (body == nullptr || data == nullptr) return nullptr;
    return data->MakeBodySelection(*body);
}
}  // namespace

TSelection* TSituation::GetRootSelection() {
    // A null result is not remembered as an answer: the next call tries again, so a maker or a
    // family that arrives later is still picked up.
    if (!mRootSelection) mRootSelection = MakeBodySelection(mRoot.get());
    return mRootSelection.get();
}

TSelection* TSituation::GetMoonSelection() {
    if (!mMoonSelection) mMoonSelection = MakeBodySelection(GetFamilyChild(kMoonCode));
    return mMoonSelection.get();
}

TDynamicPlanet* TSituation::FindBodyByName(const LString& name) const {
    TDynamicPlanet* found = nullptr;
    for (TDynamicPlanet* body : CollectBodies()) {
        if (body->GetStaticBody() == nullptr) continue;
        LStr255 bodyName;
        body->GetStaticBody()->GetDisplayName(bodyName);
        if (CompareByteRuns(bodyName.TextPtr(), name.TextPtr(), bodyName.Length(), name.Length()) == 0) found = body;
    }
    return found;
}

void TSituation::BroadcastRefresh(bool full) { SendPlain(full ? msg_SituationFullRefresh : msg_SituationRefresh); }

void TSituation::SendPlain(int32_t number) {
    TMessage message(number);
    SendToListeners(&message);
}

void TSituation::SendSelectionMessage(int32_t number, TSelection* selection, TSituation* situation) {
    TSelectionMessage message(number, selection, situation);
    SendToListeners(&message);
}

TDynamicPlanet* TSituation::FindBodyByCode(int32_t code) {
    if (mRoot == nullptr) return nullptr;
    if (mRoot->GetOwnCode() == code) return mRoot.get();
    return mRoot->FindBodyByCode(code);
}

TObserverPlace* TSituation::GetObserverPlace() { return mLocation.get(); }
