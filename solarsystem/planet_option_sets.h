#pragma once
// The option sets a planet layer works with besides its own planet set: one comet, one
// asteroid and one Earth-satellite set, copied to and from the handler's current sets,
// and the choice of the set that governs a body by its body type.
#include <memory>

#include "scene/options/options.h"

class TPlanetLH;
class TPlanetOptions;
class TCometOptions;
class TAsteroidOptions;
class TSatelliteOptions;

class TPlanetWorkingOptions {
public:
    TPlanetWorkingOptions();
    ~TPlanetWorkingOptions();

    // After the layer's planet set: comets, asteroids, satellites.
    void CollectOptions(TOptionsList& list) const;
    // Each of the handler's current sets becomes a copy of the working set, and the other
    // way round.
    void CopyToHandler(const TPlanetLH& handler) const;
    void CopyFromHandler(const TPlanetLH& handler);

    // Type 2 comets, 4 Earth satellites, 5 asteroids, every other type the planet set.
    TOptions* GoverningOptions(int32_t bodyType, TPlanetOptions* planets) const;

    TCometOptions& Comets() const { return *mComets; }
    TAsteroidOptions& Asteroids() const { return *mAsteroids; }
    TSatelliteOptions& Satellites() const { return *mSatellites; }

private:
    std::unique_ptr<TCometOptions> mComets;
    std::unique_ptr<TAsteroidOptions> mAsteroids;
    std::unique_ptr<TSatelliteOptions> mSatellites;
};
