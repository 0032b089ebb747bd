#pragma once
// The bodies whose positions come from series of periodic terms: the Moon, Pluto and the
// VSOP87 planets. They sum only as many terms as the requested accuracy needs and add the
// missing ones when the same instant is asked for again more finely; outside the span
// their series covers they follow their orbital elements.
#include "ephemeris/dynamic/dynamic_planet.h"

class TDynamicDataPlanet : public TDynamicPlanet {
public:
    using TDynamicPlanet::TDynamicPlanet;

    void UpdatePosition(double accuracy, double T) override;
    void ComputePosition(double T) override = 0;
    // theoryPosition, in the mean ecliptic and equinox of the date, into the true equator of
    // the date.
    void StorePosition() override;

    // The accuracy levels of the Moon and Pluto: 600, 250, 50 and 0 arcseconds.
    static int TabularLevel(double accuracy);
    static constexpr int32_t kTabularLevels[4] = {600, 250, 50, 0};

protected:
    // Whether the series gives the position at T (else the elements do).
    virtual bool SeriesCovers(double T);
};
