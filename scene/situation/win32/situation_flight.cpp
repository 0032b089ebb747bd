// The space flight mode: the observer flies a spaceship with the keyboard, with an option
// set prepared for flying, while the sky view takes no clicks and the menu accelerators are
// off so that the ship's keys reach it. Leaving puts a fixed observer where the ship is,
// looking at the Sun, with the option sets as they were before.
#include <algorithm>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/program_folders.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/app/application.h"
#include "location/location_string_lists.h"
#include "location/spaceship_location.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "toolbox/file_spec.h"

namespace {

constexpr int16_t kFlightOptionsItem = 7;
constexpr int16_t kSecondsItem = 6;
constexpr double kFlightStepMultiplier = 0.05;
constexpr double kOneSecondDays = 1.1574074074074073e-05;
constexpr uint8_t kFlightRunningState = 2;
// The ship is slow near the Sun and reaches its full speed 735600 light-years out.
constexpr double kFullSpeedDistanceAU = 46519148990.19862;
constexpr double kFullSpeedAUPerHour = 5250078862499.998;
constexpr double kShipInterval = 0.03333333333333333;

// One accelerator table is put aside while any situation flies: the first to take off keeps
// it, the last to leave gives it back, so two flying documents cannot lose it between them.
int32_t gFlyingSituations = 0;
HACCEL gSavedAccelerators = nullptr;

void PutAcceleratorsAside() {
    if (gFlyingSituations++ == 0) {
        gSavedAccelerators = gAcceleratorTable;
        gAcceleratorTable = nullptr;
    }
}

void GiveAcceleratorsBack() noexcept {
    if (gFlyingSituations == 0 || --gFlyingSituations > 0) return;
    gAcceleratorTable = gSavedAccelerators;
    gSavedAccelerators = nullptr;
}

// The orientation that keeps what the view shows across the change of location.
TMatrix3x3 CarriedOrientation(TLocation& old, TScene& scene) {
    TMatrix3x3 orientation;
    old.GetOrientation(orientation);
    TMatrix3x3 carried;
    FoldGazeIntoOrientation(scene.GetProjector(), orientation, carried);
    return carried;
}

void ApplyFlightOptionFile(TSituation& situation, UOptions& options) {
    FSSpec spec;
    if (FindProductDataFolder(LStr255(kDataFoldersListID, kFlightOptionsItem), spec) != 0 || !FileSpecExists(spec))
        return;
    if (options.ApplyFile(spec, false)) options.ApplyToSituation(situation, true);
}

double ShipSpeedAt(const TCartesian& position) {
    return kFullSpeedAUPerHour * std::clamp(position.Length() / kFullSpeedDistanceAU, 0.0, 1.0);
}

}  // namespace

void TSituation::SetSpaceFlightMode(bool enter) {
    TScene* scene = TScene::FindSceneOf(this);
    // Entering twice would put the first snapshot and the saved accelerators out of reach;
    // leaving outside the mode would carry a surface observer off into space.
    if (scene == nullptr || !mLocation || enter == IsInSpaceFlight()) return;
    TCartesian position;
    mLocation->GetPosition(kFrameJ2000, position);
    UOptions* options = UOptions::Get();
    if (enter) {
        mFlightOptions = options != nullptr ? options->SnapshotSituation(*this)
                                            : std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
        PutAcceleratorsAside();
        if (options != nullptr) ApplyFlightOptionFile(*this, *options);
        scene->DisablePane();
        if (mCurrentClock != nullptr) {
            mCurrentClock->SetStepRate(kFlightStepMultiplier, LStr255(kDateTimeWordsListID, kSecondsItem),
                                       kOneSecondDays);
            mCurrentClock->SetRunning(kFlightRunningState);
        }
        const TMatrix3x3 orientation = CarriedOrientation(*mLocation, *scene);
        auto made = std::make_unique<TSpaceShipLocation>();
        TSpaceShipLocation* ship = made.get();
        SetLocation(std::move(made), false);
        ship->SetPositionFrom(nullptr, kFrameJ2000, position);
        ship->SetOrientation(orientation, false);
        scene->SetTrackedObject(nullptr, false, false, false);
        ship->SetSpeed(ShipSpeedAt(position));
        ship->StartTimer(kShipInterval);
        return;
    }
    std::unique_ptr<TFastHandleStream> before = std::move(mFlightOptions);
    GiveAcceleratorsBack();
    if (options != nullptr) {
        before->Seek(0, kStreamFromStart);
        options->ReadOptionSets(*before, kOptionsFileVersion);
        options->ApplyToSituation(*this, true);
    }
    scene->EnablePane();
    TCartesian sun;
    bool sunKnown = false;
    TLHList* handlers = GetHandlerList();
    const TBodyDataSource* data = handlers != nullptr ? handlers->GetPlanetData() : nullptr;
    if (TDynamicPlanet* body = FindBodyByCode(kSunCode); body != nullptr && data != nullptr) {
        if (std::unique_ptr<TSelection> selection = data->MakeBodySelection(*body)) {
            sunKnown = selection->GetPosition(sun, this);
            scene->SetTrackedObject(std::move(selection), false, true, true);
        }
    }
    const TMatrix3x3 orientation = CarriedOrientation(*mLocation, *scene);
    auto made = std::make_unique<TStationaryLocation>();
    TStationaryLocation* fixed = made.get();
    SetLocation(std::move(made), false);
    fixed->SetPositionFrom(nullptr, kFrameJ2000, position);
    if (sunKnown) fixed->SetCentrePosition(nullptr, kFrameJ2000, sun);
    fixed->SetOrientation(orientation, false);
    if (mCurrentClock != nullptr) mCurrentClock->SetRunning(kFlightRunningState);
}

void TSituation::EndSpaceFlightAtDeath() noexcept {
    if (!mFlightOptions) return;
    // The program's option sets go back to what they were before the flight; the dying
    // situation itself needs nothing more.
    try {
        if (UOptions* options = UOptions::Get()) {
            mFlightOptions->Seek(0, kStreamFromStart);
            options->ReadOptionSets(*mFlightOptions, kOptionsFileVersion);
        }
    } catch (...) {
    }
    mFlightOptions.reset();
    GiveAcceleratorsBack();
}
