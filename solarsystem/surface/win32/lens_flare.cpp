#include "solarsystem/surface/win32/lens_flare.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/sun_eclipse.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/time/localizer.h"
#include "foundation/time/observer_place.h"
#include "foundation/values/value_list_text.h"
#include "location/location.h"
#include "location/surface_geometry.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "toolbox/result_codes.h"

namespace {

constexpr int16_t kFlareFolderItem = 9;
constexpr int16_t kFlareListItem = 33;
constexpr int16_t kFlareKeyItem = 34;
constexpr int32_t kPresetAdditive = 3;

// The body the observer stands on, or null.
TDynamicPlanet* GroundBody(TSituation& situation) {
    TDynamicPlanet* root = situation.GetRoot();
    TObserverPlace* place = situation.GetObserverPlace();
    const int32_t code = place != nullptr ? place->GetSurfaceBodyCode() : 0;
    return root != nullptr && code != 0 ? root->FindBodyByCode(code) : nullptr;
}

// Above the ground: the line of sight to the Sun's point meets the body.
bool SunBehindBody(TScene& scene, TDynamicPlanet& ground, FPoint sun) {
    const TBodyScreenView view = ScreenViewOf(scene);
    UpdateViewGeometry(ground, view);
    TCartesian direction, hit;
    scene.GetProjector().UnprojectFPointToFrame(5, sun, direction);
    const TCartesian observer = SeenObserverOf(ground);
    return ground.IntersectRay(observer, direction, hit, false, false, false);
}

// On the ground: the Sun has set below the observer's horizon, which dips by horizonDip, or
// stands behind the ground drawn above it (a panorama's hills).
bool SunSetForObserver(TScene& scene, TDynamicPlanet& ground, TDynamicPlanet& sun, double horizonDip) {
    TLocalizer* localizer = scene.GetSituation()->GetLocalizer();
    if (localizer == nullptr) return false;
    TCartesian direction, local;
    GetViewDirection(sun, direction);
    localizer->Convert(kFrameEquatorOfDate, kFrameLocal, direction, local);
    TSpherical s;
    s.SetFromCartesian(local);
    local.Normalize();
    const double top = GroundTopAltitude(horizonDip, GroundSkylineAltitude(ground, scene, local));
    return SunBelowHorizon(s.latitude, sun.angularDiameter / 2.0, top);
}

// The dip of the horizon for an observer standing on the ground; NaN higher up or off a body.
double GroundHorizonDip(TSituation* situation) {
    TDynamicPlanet* ground = situation != nullptr ? GroundBody(*situation) : nullptr;
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (ground == nullptr || location == nullptr || location->GetRange() > kFlareGroundElevation)
        return std::numeric_limits<double>::quiet_NaN();
    return HorizonDip(ground->GetScaledRadius(), location->GetRange() / kMetresPerAU);
}

// Whether the ground or the body the observer stands on hides the Sun.
bool SunHiddenByGround(TScene& scene, TDynamicPlanet& sun, FPoint p) {
    TSituation* situation = scene.GetSituation();
    TDynamicPlanet* ground = situation != nullptr ? GroundBody(*situation) : nullptr;
    if (ground == nullptr || situation->GetLocation() == nullptr) return false;
    const double dip = GroundHorizonDip(situation);
    if (!std::isnan(dip)) return SunSetForObserver(scene, *ground, sun, dip);
    return SunBehindBody(scene, *ground, p);
}

}  // namespace

bool TFlareImage::EnsureLoaded() {
    if (mLoadState == 1000) {
        FSSpec spec;
        // Only a bare file name of the flare folder is looked up.
        mLoadState = IsBareFileName(mSpec.name)
                         ? FindDataFile(kDataFolderKind, LStr255(kSolarSystemTextsListID, kFlareFolderItem), mSpec.name,
                                        spec, false)
                         : int16_t(fnfErr);
        if (mLoadState == 0 && !mTexture.LoadImageFile(spec, TTexture::kFull, 0, false)) mLoadState = int16_t(ioErr);
    }
    if (mLoadState != 0) return false;
    if (!mTexture.IsLoaded()) mTexture.Reload(true, 0);
    return mTexture.IsLoaded();
}

void TFlareImage::Draw(TScene& scene, FPoint sun, bool sunGlowPainted, const TFloatColour& glow, double horizonDip,
                       double light) {
    if (!EnsureLoaded()) return;
    if (sunGlowPainted && mSpec.position == 0.0) return;
    const FRect view = scene.GetViewRectF();
    const FPoint centre{(view.top + view.bottom) / 2, (view.left + view.right) / 2};
    const FPoint q = FlareImageCentre(sun, centre, mSpec.position);
    const QDRect& b = mTexture.GetBounds();
    const float size = mSpec.position == 0.0 ? float(std::sqrt(std::clamp(light, 0.0, 1.0))) : 1.0f;
    const float w = size * float(b.right - b.left) / 2, h = size * float(b.bottom - b.top) / 2;
    if (mSpec.position != 0.0 && !std::isnan(horizonDip)) {
        TCartesian direction;
        double altitude = std::numeric_limits<double>::quiet_NaN();
        if (scene.GetProjector().UnprojectToFrame(kFrameLocal, q, direction) && direction.Length() > 0.0)
            altitude = std::asin(std::clamp(direction.z / direction.Length(), -1.0, 1.0));
        const double half = double(std::max(w, h)) * scene.GetProjector().GetRadiansPerPixel();
        if (FlareImageOverGround(altitude, half, horizonDip)) return;
    }
    TFloatColour colour = mSpec.tinted ? glow : TFloatColour(1, 1, 1, 1);
    colour.alpha = float(mSpec.intensity);
    TTavrinGDI& port = TTavrinGDI::Get();
    const double factor =
        light * (port.GetDrawer() != nullptr ? mSpec.brightness : mSpec.brightness * mSpec.intensity * 0.5);
    // Texture corners as the image quad pairs them with left-top, right-top, right-bottom,
    // left-bottom (v = t, h = s).
    static const FPoint kWhole[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    port.DrawImageQuad(&mTexture, kPresetAdditive, factor, FPoint{q.v - h, q.h - w}, FPoint{q.v - h, q.h + w},
                       FPoint{q.v + h, q.h + w}, FPoint{q.v + h, q.h - w}, scene.GetScreenEnvironment(), kWhole, &colour);
}

void TLensFlarer::LoadFlareImages() {
    mImages.clear();
    FSSpec spec;
    if (FindDataFile(kDataFolderKind, LStr255(kSolarSystemTextsListID, kFlareFolderItem),
                     LStr255(kSolarSystemTextsListID, kFlareListItem), spec, false) != 0)
        return;
    std::unique_ptr<TValueList> list;
    try {
        list = TValueListText::CreateFromFile(&spec, false);
    } catch (...) {
        return;
    }
    if (!list) return;
    for (const TFlareImageSpec& image : ReadFlareList(*list, LStr255(kSolarSystemTextsListID, kFlareKeyItem)))
        mImages.push_back(std::make_unique<TFlareImage>(image));
}

void TLensFlarer::Draw(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    TDynamicPlanet* sun = situation != nullptr ? situation->GetRoot() : nullptr;
    if (sun == nullptr || gPlanetHandler == nullptr) return;
    TSkyBackground* background = situation->GetSkyBackground();
    TRGBColor glowColour(65535, 65535, 65535);
    TFlareConditions c;
    c.lensFlareEnabled = gPlanetHandler->GetPreferences().lensFlareEnabled;
    c.glareMode = gPlanetHandler->GetPreferences().glareMode;
    c.skyGlow = background != nullptr && background->GetGlowColour(glowColour);
    c.planetsShown = sun->planetOptions != nullptr && sun->planetOptions->IsEnabled();
    if (!FlareWanted(c)) return;   // the cheap switches first
    const TBodyScreenView view = ScreenViewOf(scene);
    FPoint p;
    c.sunOnScreen = GetScreenBounds(*sun, view, p);
    UpdateScreenGeometry(*sun, view);
    c.sunRadiusPixels = sun->screenDiameter / 2;
    c.fieldOfView = scene.GetFieldOfViewExtents(false).horizontal;
    TLocation* location = situation->GetLocation();
    c.observerDistance = location != nullptr ? location->GetDistance() : 0.0;
    if (!FlareWanted(c)) return;
    c.sunHiddenByGround = SunHiddenByGround(scene, *sun, p);
    if (!FlareWanted(c)) return;
    c.sunHiddenByMoon = IsSunHiddenByMoon(MoonDarkeningOfSun(*sun));
    if (!FlareWanted(c)) return;
    const TFloatColour glow(glowColour.Red() / 65535.0f, glowColour.Green() / 65535.0f, glowColour.Blue() / 65535.0f, 1.0f);
    const bool painted = background != nullptr && background->IsSunGlowPainted();
    const double dip = GroundHorizonDip(situation);
    for (auto& image : mImages) image->Draw(scene, p, painted, glow, dip, SunLightLeft(MoonCoverOfSun(*sun)));
    TTavrinGDI::Get().ResetPen();
}

TLensFlarer& GetLensFlarer() {
    static TLensFlarer flarer;
    return flarer;
}

void DrawSunFlare(TScene& scene) { GetLensFlarer().Draw(scene); }
