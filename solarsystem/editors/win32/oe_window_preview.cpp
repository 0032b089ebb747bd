// The preview of the orbital-elements window: the edited body's orbit from outside, or the
// body from close by, in the window's own situation; and the delayed redraw after edits.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/localizer.h"
#include "location/home_location.h"
#include "location/location.h"
#include "panels/tools/scene_push_buttons.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "solarsystem/selection/planet_selection.h"
#include "toolbox/clock.h"

namespace {

constexpr int32_t kInfoLayerKind = 60000, kOverlayPictureKind = 57000, kPanoramaKind = 2000;
constexpr int32_t kEclipticOrientation = 4807;
constexpr uint32_t kRefreshRestTicks = 40;

// A situation without this layer, or a layer without options, is left as it is, so callers need
// not check which layers exist.
void DisableLayerOptions(TSituation& situation, int32_t kind) {
    if (TLayer* layer = situation.FindLayer(kind))
        if (TOptions* options = layer->GetOptions()) options->SetEnabled(false);
}

// Recurses through the whole family below the body. A child that is not a TDynamicPlanet is
// skipped together with whatever hangs below it.
void TintAll(TDynamicPlanet& body) {
    body.orbitTinted = true;
    for (TFamilyObject* child : body.GetChildren())
        if (auto* planet = dynamic_cast<TDynamicPlanet*>(child)) TintAll(*planet);
}

}  // namespace

void TOEWindow::DisableOverlayOptions() {
    DisableLayerOptions(*mSituation, kInfoLayerKind);
    DisableLayerOptions(*mSituation, kOverlayPictureKind);
}

void TOEWindow::HighlightBody() {
    if (mViewBody == nullptr) return;
    if (TDynamicPlanet* root = mSituation->GetRoot()) TintAll(*root);
    // Must come after TintAll, which sets this flag on the edited body along with the rest of the
    // tree; in the other order the body would not stand out.
    mViewBody->orbitTinted = false;
    if (TDynamicPlanet* parent = mViewBody->GetParentBody()) {
        // A body circling another planet and a body circling the Sun get different sets of orbits.
        // In the Sun's case, codes 2, 4 and 9 are switched on after the call on the parent, and a
        // code the situation does not hold is passed over.
        if (parent->GetOwnCode() != kSunCode) {
            parent->SetShowOrbit(true, true, -1);
            parent->SetShowOrbit(false, false, -1);
        } else {
            parent->SetShowOrbit(false, true, -1);
            for (int32_t code : {2, 4, 9})
                if (TDynamicPlanet* planet = mSituation->GetFamilyChild(code)) planet->SetShowOrbit(true, false, -1);
        }
    }
    // Comes last so that the calls on the parent cannot undo the edited body's own setting.
    // ShowCloseView relies on this too, and switches the orbit off again afterwards.
    mViewBody->SetShowOrbit(true, false, -1);
}

void TOEWindow::PrepareViewOptions() {
    if (TLocalizer* localizer = mSituation->GetLocalizer()) localizer->SetMode(kEclipticOrientation);
    DisableLayerOptions(*mSituation, kPanoramaKind);
    if (mScene != nullptr) mScene->SetScale(-1.0, true);
}

// Both limits are in metres, which is why callers multiply radii in AU by kMetresPerAU. A missing
// icon is skipped, and without a scene the limits are still set.
void TOEWindow::SetElevationRange(double lowest, double highest) {
    for (uint32_t id : {FourCC("UpUp"), FourCC("Down")}) {
        if (auto* icon = Find<TElevationIcon>(id)) {
            if (mScene != nullptr) icon->SetScene(mScene);
            icon->SetLimits(lowest, highest);
        }
    }
}

void TOEWindow::ShowOrbitView() {
    if (mViewBody == nullptr) return;
    HighlightBody();
    // The observer stands off by the orbit's size: the elements of now, not of an earlier frame.
    mViewBody->UpdateOrbitElements(GetTime(), 0.0);
    mSituation->SetLocation(CreateOrbitViewLocation(*mViewBody));
    PrepareViewOptions();
    TDynamicPlanet* parent = mViewBody->GetParentBody();
    if (mScene != nullptr)
        mScene->SetTrackedObject(std::make_unique<TPlanetSelection>(parent != nullptr ? parent : mViewBody), false,
                                 false, true);
    // The scene tracks the parent while the selection is the edited body; only a body without a
    // parent is both. The selection is a local passed by address and ends with this function.
    const TPlanetSelection selected(mViewBody);
    mSituation->SetSelection(&selected);
    // The lower limit is the radius of the tracked body, so it is the parent's when there is one.
    // The upper limits come to 200 AU with a parent and 10 AU without.
    if (parent != nullptr) {
        SetElevationRange(parent->GetScaledRadius() * kMetresPerAU, 2.9919574132e13);
    } else {
        if (TLocation* location = mSituation->GetLocation()) location->SetRange(5235925473.1);
        SetElevationRange(mViewBody->GetScaledRadius() * kMetresPerAU, 1.4959787066e12);
    }
}

void TOEWindow::ShowCloseView() {
    if (mViewBody == nullptr) return;
    HighlightBody();
    // HighlightBody has just switched this orbit on, so this call has to follow it.
    mViewBody->SetShowOrbit(false, false, -1);
    mSituation->SetLocation(CreatePlanetLocationAt(*mViewBody));
    PrepareViewOptions();
    if (auto* layer = dynamic_cast<TPlanetLayer*>(mSituation->FindLayer(kPlanetKindId))) {
        if (TPlanetOptions* options = layer->GetPlanetOptionSet()) {
            options->surfaceDetail = options->gridLines = options->gridLabels = true;
            options->primeMeridian = options->equator = options->rotationAxis = true;
        }
    }
    if (mScene != nullptr) mScene->SetTrackedObject(std::make_unique<TPlanetSelection>(mViewBody), false, false, true);
    // The range runs from one radius to twenty: a body of 6,378 km gets 6.378e6 to 1.2756e8
    // metres.
    const double radius = mViewBody->GetScaledRadius() * kMetresPerAU;
    SetElevationRange(radius, 20.0 * radius);
}

void TOEWindow::RequestRefresh(bool delayed) {
    // Each delayed request restarts the rest period, so a run of quick edits ends in one redraw.
    // Requests at ticks 100 and 130 are served by the first Tick call at 170 or later.
    if (delayed) {
        mRefreshPending = true;
        mRefreshStamp = TickCount();
        return;
    }
    // An immediate refresh also cancels a waiting one, which would otherwise repeat the work in
    // Tick.
    mRefreshPending = false;
    // The body's orbit and place are taken from the edited record again, not from the
    // caches of the last frame at the same instant.
    mSituation->IncrementChangeCount();
    if (mViewBody != nullptr) {
        mViewBody->UpdateOrbitElements(GetTime(), 0.0);
        mViewBody->InvalidatePositionCaches();
    }
    if (mScene == nullptr) return;
    mScene->ForceFullRedraw();
    mScene->DrawNow();
}

void TOEWindow::Tick(ToolboxEventRecord*) {
    if (!mRefreshPending || TickCount() - mRefreshStamp < kRefreshRestTicks) return;
    // Cleared before the broadcast, so that a delayed request raised while the broadcast runs
    // stays pending for a later Tick.
    mRefreshPending = false;
    mSituation->IncrementChangeCount();
    if (mViewBody != nullptr) mViewBody->InvalidatePositionCaches();
    mSituation->BroadcastRefresh(false);
}
