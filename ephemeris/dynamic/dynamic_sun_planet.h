#pragma once
// The Sun: the root of the body tree, always exactly at the origin.
#include "ephemeris/dynamic/dynamic_planet.h"

class TDynamicSunPlanet : public TDynamicPlanet {
public:
    using TDynamicPlanet::TDynamicPlanet;

    void UpdatePosition(double accuracy, double T) override;
    double GetIlluminatedPercent() override { return 100.0; }
    // Distance only, never fainter than +2.00; the eclipse flag is always false.
    int16_t ComputeMagnitude(bool* eclipsedOut) override;
};
