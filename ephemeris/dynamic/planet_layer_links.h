#pragma once
// The least of the planet layer that a dynamic body links to: the trail capacity and the
// other settings its handler holds, the layer's option sets as the drawing reads them, and
// the Sun's last drawn disc. The handler, the layer and the option sets themselves live
// with the solar-system layer, above; they hand these down. Every getter answers the
// setting's factory value until an option set or handler overrides it.
#include <cstdint>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"

class TDynamicPlanet;
class TOptions;

// The planet layer's kind: the owner of its label sources, one per group of bodies.
constexpr int32_t kPlanetLabelOwner = 10000;
class TPlanetOptions;

// What a body reads of the planet layer's handler.
class TPlanetTrailSettings {
public:
    virtual ~TPlanetTrailSettings() = default;
    // Points a new trail holds before it overwrites its oldest.
    virtual int32_t GetTrailCapacity() const = 0;
    // An observer standing within this fraction of a body's radius above it is at its surface.
    virtual double GetNearSurfaceRatio() const { return 4e-05; }
    // Below this fraction of the radius the body the observer stands on gets no textured globe.
    virtual double GetGlobeViewRatio() const { return 0.0018; }
    // When set, drawing a body updates no label source.
    virtual bool GetLabelSourcesOff() const { return false; }
    // The Moon drawn larger than it is, by the Moon factor (at most the Earth's disc).
    virtual bool GetEnlargeMoon() const { return false; }
    virtual double GetMoonFactor() const { return 1.0; }
    // Every body drawn this many times its size (1 for true size).
    virtual double GetBodyScale() const { return 1.0; }
    // 1 no glare around the Sun; 2 glare when the Sun is small; 3 glare when it is small and
    // the sky sets a limiting magnitude.
    virtual int32_t GetGlareMode() const { return 2; }
    // True while the planet selection moves the view to a body (the Moon is then not kept
    // within the Earth's disc).
    virtual bool IsSelectionChangingView() const { return false; }
};

// What a body reads of the option set of its category (planets, comets, satellites,
// asteroids).
class TBodyCategorySettings {
public:
    virtual ~TBodyCategorySettings() = default;
    // The category is shown at all.
    virtual bool IsCategoryEnabled() const { return true; }
    virtual bool GetLabelsShown() const { return false; }
    virtual TRGBColor GetLabelColour() const { return TRGBColor{0xFFFF, 0xFFFF, 0xFFFF}; }
    // Labels of bodies too faint to be drawn too.
    virtual bool GetLabelFaintBodies() const { return false; }
    // Hundredths of a magnitude by which points of the category are drawn brighter.
    virtual int16_t GetMagnitudeOffset() const { return 0; }
    // Comets: their tails are drawn, and how strongly (0 to 65536 for fully opaque).
    virtual bool GetShowTails() const { return true; }
    virtual int32_t GetTailIntensity() const { return 32768; }
};

// What a body reads of the planet option set beyond its category switches.
class TPlanetDrawingSettings : public TBodyCategorySettings {
public:
    virtual bool GetLabelPlanets() const { return true; }
    virtual bool GetLabelType6() const { return true; }
    virtual bool GetAlwaysDrawEarthMoon() const { return false; }
    // Every body is lit from the observer's side: no night side is drawn.
    virtual bool GetNoDarkSide() const { return false; }
    // Master switch of the rotation axis and the grid on discs.
    virtual bool GetSurfaceFeatures() const { return false; }
    virtual bool GetGridLabels() const { return false; }
    virtual bool GetGridSwitchA() const { return false; }
    virtual bool GetGridSwitchB() const { return false; }
    virtual bool GetGridSwitchC() const { return false; }
    virtual bool GetRotationAxis() const { return false; }
    // Which of a body's two images is preferred for its globe.
    virtual bool GetImagePreference() const { return false; }
    // 0 to 1: how bright the night side of a disc is drawn.
    virtual double GetDarkSideBrightness() const { return 0.0; }
    virtual void SetDarkSideBrightness(double) {}
};

// A drawing the planet layer hangs on a body for one frame (its orbit curve); the body
// deletes it with itself.
class TBodyOrbitCurve {
public:
    virtual ~TBodyOrbitCurve() = default;
};

class TPlanetLayerLinks {
public:
    virtual ~TPlanetLayerLinks() = default;
    // The layer's handler (null when none is set).
    virtual TPlanetTrailSettings* GetHandler() const { return mHandler; }
    TPlanetOptions* GetPlanetOptions() const { return mPlanetOptions; }
    void SetHandler(TPlanetTrailSettings* handler) { mHandler = handler; }
    void SetPlanetOptions(TPlanetOptions* options) { mPlanetOptions = options; }
    // The layer's horizon option set, which the ground drawing reads (null without one).
    TOptions* GetHorizonOptionSet() const { return mHorizonOptions; }
    void SetHorizonOptionSet(TOptions* options) { mHorizonOptions = options; }
    // The option set a body of the static type reads (2 comets, 4 satellites, 5 asteroids,
    // any other the planet set); null gives the factory values.
    virtual const TBodyCategorySettings* GetCategorySettings(int32_t /*bodyType*/) const { return nullptr; }
    virtual TPlanetDrawingSettings* GetPlanetSettings() const { return nullptr; }
    // The situation hands over every body of its family, in the tree's pre-order, each
    // time it builds the family anew (not owned).
    virtual void SetBodyList(std::vector<TDynamicPlanet*> /*bodies*/) {}
    // The Sun's disc on the screen as last drawn (empty until it is drawn as a disc).
    const FRect& GetSunRect() const { return mSunRect; }
    void SetSunRect(const FRect& rect) { mSunRect = rect; }

private:
    TPlanetTrailSettings* mHandler = nullptr;  // not owned
    TPlanetOptions* mPlanetOptions = nullptr;  // not owned
    TOptions* mHorizonOptions = nullptr;       // not owned
    FRect mSunRect;
};
