#pragma once
// The planet layer's option sets as the bodies read them while they are placed and drawn:
// one view over the planet set and one over each set of comets, satellites and asteroids.
// The views read the sets live, so a changed option shows in the next frame.
#include <cstdint>

#include "ephemeris/dynamic/planet_layer_links.h"

class TCometOptions;
class TLabelOptions;
class TPlanetOptions;

// A category set: its switch, labels, faint labels and point offset; comets also their tails.
class TCategorySettingsView final : public TBodyCategorySettings {
public:
    // offset: the set's own point offset (the planet set's for comets).
    TCategorySettingsView(const TLabelOptions& set, const bool& labelFaint, const int16_t& offset,
                          const TCometOptions* comets = nullptr)
        : mSet(set), mLabelFaint(labelFaint), mOffset(offset), mComets(comets) {}
    bool IsCategoryEnabled() const override;
    bool GetLabelsShown() const override;
    TRGBColor GetLabelColour() const override;
    bool GetLabelFaintBodies() const override { return mLabelFaint; }
    int16_t GetMagnitudeOffset() const override { return mOffset; }
    bool GetShowTails() const override;
    int32_t GetTailIntensity() const override;

private:
    const TLabelOptions& mSet;
    const bool& mLabelFaint;
    const int16_t& mOffset;
    const TCometOptions* mComets;
};

// The planet set: its category switches and the look of discs, globes and labels.
class TPlanetSettingsView final : public TPlanetDrawingSettings {
public:
    explicit TPlanetSettingsView(TPlanetOptions& set) : mSet(set) {}
    bool IsCategoryEnabled() const override;
    bool GetLabelsShown() const override;
    TRGBColor GetLabelColour() const override;
    bool GetLabelFaintBodies() const override;
    int16_t GetMagnitudeOffset() const override;
    bool GetLabelPlanets() const override;
    bool GetLabelType6() const override;
    bool GetAlwaysDrawEarthMoon() const override;
    bool GetNoDarkSide() const override;
    bool GetSurfaceFeatures() const override;
    bool GetGridLabels() const override;
    bool GetGridSwitchA() const override;
    bool GetGridSwitchB() const override;
    bool GetGridSwitchC() const override;
    bool GetRotationAxis() const override;
    bool GetImagePreference() const override;
    double GetDarkSideBrightness() const override;
    void SetDarkSideBrightness(double value) override;

private:
    TPlanetOptions& mSet;
};
