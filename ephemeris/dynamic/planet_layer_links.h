#pragma once
// The least of the planet layer that a dynamic body links to: the trail capacity its handler
// sets (sizing new trails) and the layer's planet option set. The handler and the layer
// themselves live with the solar-system layer, above; they hand these down.
#include <cstdint>

class TPlanetOptions;

// What a body reads of the planet layer's handler.
class TPlanetTrailSettings {
public:
    virtual ~TPlanetTrailSettings() = default;
    // Points a new trail holds before it overwrites its oldest.
    virtual int32_t GetTrailCapacity() const = 0;
    // An observer standing within this fraction of a body's radius above it is at its surface.
    virtual double GetNearSurfaceRatio() const { return 4e-05; }
};

// A drawing the planet layer hangs on a body for one frame (its orbit curve); the body
// deletes it with itself.
class TBodyOrbitCurve {
public:
    virtual ~TBodyOrbitCurve() = default;
};

class TPlanetLayer {
public:
    virtual ~TPlanetLayer() = default;
    // The layer's handler (null when none is set).
    virtual TPlanetTrailSettings* GetHandler() const { return mHandler; }
    TPlanetOptions* GetPlanetOptions() const { return mPlanetOptions; }
    void SetHandler(TPlanetTrailSettings* handler) { mHandler = handler; }
    void SetPlanetOptions(TPlanetOptions* options) { mPlanetOptions = options; }

private:
    TPlanetTrailSettings* mHandler = nullptr;  // not owned
    TPlanetOptions* mPlanetOptions = nullptr;  // not owned
};
