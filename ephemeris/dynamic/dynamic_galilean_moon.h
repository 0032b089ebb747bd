#pragma once
// Io, Europa, Ganymede and Callisto (codes 10 to 13): their places in Jupiter's equatorial
// plane from Lieske's theory, carried into the equator of the date by the orbit matrix of
// their element set.
#include "ephemeris/dynamic/dynamic_planet.h"

class TDynamicGalileanMoon : public TDynamicPlanet {
public:
    using TDynamicPlanet::TDynamicPlanet;
    void ComputePosition(double T) override;
};
