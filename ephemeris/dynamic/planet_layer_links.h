#pragma once
// The least of the planet layer that a dynamic body links to: the layer's handler (whose
// trail capacity sizes new trails) and its planet option set. The layer itself is drawn
// elsewhere; these are the links the bodies cache.
#include <cstdint>

class TPlanetOptions;

// The process-wide handler of the planet layer.
class TPlanetLH {
public:
    virtual ~TPlanetLH() = default;
    // Points a new trail holds before it overwrites its oldest.
    int32_t GetTrailCapacity() const { return mTrailCapacity; }
    void SetTrailCapacity(int32_t capacity) { mTrailCapacity = capacity > 0 ? capacity : 1; }

private:
    int32_t mTrailCapacity = 500;
};

class TPlanetLayer {
public:
    virtual ~TPlanetLayer() = default;
    // The layer's handler, which for this layer is a TPlanetLH (null when none is set).
    virtual TPlanetLH* GetHandler() const { return mHandler; }
    TPlanetOptions* GetPlanetOptions() const { return mPlanetOptions; }
    void SetHandler(TPlanetLH* handler) { mHandler = handler; }
    void SetPlanetOptions(TPlanetOptions* options) { mPlanetOptions = options; }

private:
    TPlanetLH* mHandler = nullptr;             // not owned
    TPlanetOptions* mPlanetOptions = nullptr;  // not owned
};
