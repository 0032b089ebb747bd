/*
 * Forwards the bodies' settings questions to the option sets that the two views refer to, so no
 * value is kept here and a set must outlive its view. The category view reads the label part of
 * one set and, for tails, an optional comet set. The planet view works over a single planet set,
 * and the dark side brightness is the one value it also writes back.
 */
#include "solarsystem/planet_layer_settings.h"

#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/planet_options.h"

bool TCategorySettingsView::IsCategoryEnabled() const { return mSet.IsEnabled(); }
bool TCategorySettingsView::GetLabelsShown() const { return mSet.AreLabelsShown(); }
TRGBColor TCategorySettingsView::GetLabelColour() const { return mSet.GetLabelColour(); }
// A view built without a comet set reports tails as shown, so only a comet set can switch them
// off.
bool TCategorySettingsView::GetShowTails() const { return mComets == nullptr || mComets->showTailPictures; }
// The base class supplies the intensity when there is no comet set. The qualified call matters: an
// unqualified one would dispatch back to this method and recurse.
int32_t TCategorySettingsView::GetTailIntensity() const {
    return mComets != nullptr ? mComets->tailBrightness : TBodyCategorySettings::GetTailIntensity();
}

bool TPlanetSettingsView::IsCategoryEnabled() const { return mSet.IsEnabled(); }
bool TPlanetSettingsView::GetLabelsShown() const { return mSet.AreLabelsShown(); }
TRGBColor TPlanetSettingsView::GetLabelColour() const { return mSet.GetLabelColour(); }
bool TPlanetSettingsView::GetLabelFaintBodies() const { return mSet.labelFaintPlanets; }
int16_t TPlanetSettingsView::GetMagnitudeOffset() const { return mSet.pointBrightnessOffset; }
bool TPlanetSettingsView::GetLabelPlanets() const { return mSet.showNameLabels; }
bool TPlanetSettingsView::GetLabelType6() const { return mSet.labelType6Bodies; }
// Shadow targets keep the Earth and the Moon placed and drawn every frame.
bool TPlanetSettingsView::GetAlwaysDrawEarthMoon() const { return mSet.showTargets; }
bool TPlanetSettingsView::GetNoDarkSide() const { return mSet.hideDarkSide; }
bool TPlanetSettingsView::GetSurfaceFeatures() const { return mSet.surfaceDetail; }
bool TPlanetSettingsView::GetGridLabels() const { return mSet.gridLabels; }
// The lettered switches A, B and C stand for grid lines, prime meridian and equator, in that
// order. All are bool, so a swapped pair would still compile.
bool TPlanetSettingsView::GetGridSwitchA() const { return mSet.gridLines; }
bool TPlanetSettingsView::GetGridSwitchB() const { return mSet.primeMeridian; }
bool TPlanetSettingsView::GetGridSwitchC() const { return mSet.equator; }
bool TPlanetSettingsView::GetRotationAxis() const { return mSet.rotationAxis; }
bool TPlanetSettingsView::GetImagePreference() const { return mSet.alternateTextures; }
double TPlanetSettingsView::GetDarkSideBrightness() const { return mSet.darkSideBrightness; }
// Changes the shared planet set itself, so other readers of that set see the new value too.
void TPlanetSettingsView::SetDarkSideBrightness(double value) { mSet.darkSideBrightness = value; }
