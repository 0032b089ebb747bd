/*
 * Moves option values between a handler's current sets (index 0), its scratch sets (index 1) and a
 * layer's own working sets. Commit copies scratch over current and reset copies current over
 * scratch, while the working sets trade values with the current sets alone, through the handler's
 * getters. Values are copied with CopyFrom into existing objects, so the sets themselves are not
 * replaced here.
 */
#include "solarsystem/planet_option_sets.h"

#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"

namespace {
// These three must agree with the types the layer's new-body commands pass (2, 4 and 5); a code
// that differed would put such a body under the planet set.
constexpr int32_t kCometType = 2;
constexpr int32_t kSatelliteType = 4;
constexpr int32_t kAsteroidType = 5;

// A null target means the handler has no such set, and the copy is skipped.
void CopyInto(TOptions* target, const TOptions& source) {
    if (target != nullptr) target->CopyFrom(source);
}
}  // namespace

// ---- the handler's pairs ----

void TPlanetLH::CommitScratchOptions() {
    TLayerHandler::CommitScratchOptions();
    mComets[0]->CopyFrom(*mComets[1]);
    mAsteroids[0]->CopyFrom(*mAsteroids[1]);
    mSatellites[0]->CopyFrom(*mSatellites[1]);
    // The horizon pair is optional. Entry 0 is tested on behalf of both entries, here and in the
    // reset, so the two must be created together.
    if (mHorizon[0] != nullptr) mHorizon[0]->CopyFrom(*mHorizon[1]);
}

void TPlanetLH::ResetScratchOptions() {
    TLayerHandler::ResetScratchOptions();
    mComets[1]->CopyFrom(*mComets[0]);
    mAsteroids[1]->CopyFrom(*mAsteroids[0]);
    mSatellites[1]->CopyFrom(*mSatellites[0]);
    if (mHorizon[0] != nullptr) mHorizon[1]->CopyFrom(*mHorizon[0]);
}

// Appends borrowed pointers, current set first in each pair. Satellites come before asteroids
// here, the reverse of CollectOptions, so positions in the two lists do not correspond.
void TPlanetLH::GetFurtherOptionPairs(std::vector<std::pair<TOptions*, TOptions*>>& pairs) const {
    pairs.emplace_back(mComets[0].get(), mComets[1].get());
    pairs.emplace_back(mSatellites[0].get(), mSatellites[1].get());
    pairs.emplace_back(mAsteroids[0].get(), mAsteroids[1].get());
    if (mHorizon[0] != nullptr) pairs.emplace_back(mHorizon[0].get(), mHorizon[1].get());
}

void TPlanetLH::GetCometOptions(TOptions*& current, TOptions*& scratch) const {
    current = mComets[0].get();
    scratch = mComets[1].get();
}

void TPlanetLH::GetAsteroidOptions(TOptions*& current, TOptions*& scratch) const {
    current = mAsteroids[0].get();
    scratch = mAsteroids[1].get();
}

// Unlike the other three pairs, this one may be absent, so callers must be ready for null.
void TPlanetLH::GetHorizonOptions(TOptions*& current, TOptions*& scratch) const {
    current = mHorizon[0].get();
    scratch = mHorizon[1].get();
}

void TPlanetLH::GetSatelliteOptions(TOptions*& current, TOptions*& scratch) const {
    current = mSatellites[0].get();
    scratch = mSatellites[1].get();
}

// ---- a layer's working sets ----

TPlanetWorkingOptions::TPlanetWorkingOptions()
    : mComets(std::make_unique<TCometOptions>()),
      mAsteroids(std::make_unique<TAsteroidOptions>()),
      mSatellites(std::make_unique<TSatelliteOptions>()) {}

// Defined here because the header only forward-declares the set classes, and unique_ptr needs the
// complete types to delete them.
TPlanetWorkingOptions::~TPlanetWorkingOptions() = default;

// The list receives borrowed pointers and must not be used after this object is gone.
void TPlanetWorkingOptions::CollectOptions(TOptionsList& list) const {
    list.push_back(mComets.get());
    list.push_back(mAsteroids.get());
    list.push_back(mSatellites.get());
}

// The getters fill both pointers, but scratch goes unused: edits pending there stay as they are
// until the handler commits or resets. The handler is const, yet the sets it points to do change.
void TPlanetWorkingOptions::CopyToHandler(const TPlanetLH& handler) const {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    handler.GetCometOptions(current, scratch);
    CopyInto(current, *mComets);
    handler.GetAsteroidOptions(current, scratch);
    CopyInto(current, *mAsteroids);
    handler.GetSatelliteOptions(current, scratch);
    CopyInto(current, *mSatellites);
}

// Where the handler has no current set, the working set keeps its values.
void TPlanetWorkingOptions::CopyFromHandler(const TPlanetLH& handler) {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    handler.GetCometOptions(current, scratch);
    if (current != nullptr) mComets->CopyFrom(*current);
    handler.GetAsteroidOptions(current, scratch);
    if (current != nullptr) mAsteroids->CopyFrom(*current);
    handler.GetSatelliteOptions(current, scratch);
    if (current != nullptr) mSatellites->CopyFrom(*current);
}

// For types outside the three small-body cases the planets argument comes back unchanged, null
// included.
TOptions* TPlanetWorkingOptions::GoverningOptions(int32_t bodyType, TPlanetOptions* planets) const {
    switch (bodyType) {
        case kCometType: return mComets.get();
        case kSatelliteType: return mSatellites.get();
        case kAsteroidType: return mAsteroids.get();
        default: return planets;
    }
}
