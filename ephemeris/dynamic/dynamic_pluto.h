#pragma once
// Pluto: Goffin's periodic series within the years it was fitted to (1885-2099), its
// orbital elements outside them. Terms come from the static body's series block.
#include "ephemeris/dynamic/dynamic_data_planet.h"

class TDynamicGoffinPlanet : public TDynamicDataPlanet {
public:
    using TDynamicDataPlanet::TDynamicDataPlanet;

    void ComputePosition(double T) override;
    // J2000 ecliptic → J2000 equator → true equator of the date.
    void StorePosition() override;
    void ClearTermCounts() override { firstTerm = 0; }
    void MarkTermsSummed() override { firstTerm = endTerm; }
    void ChooseTermCounts(double accuracy) override;

    int32_t firstTerm = 0;
    int32_t endTerm = 0;

protected:
    // Inside 1885-2099 and with a readable series block.
    bool SeriesCovers(double T) override;
};
