#pragma once
// The major planets by VSOP87 (heliocentric, mean ecliptic and equinox of the date), with
// the Earth's rotation and Saturn's rings in their subclasses.
#include "ephemeris/dynamic/dynamic_data_planet.h"
#include "ephemeris/theories/vsop87_series.h"
#include <span>

class TDynamicVSOP87Planet : public TDynamicDataPlanet {
public:
    using TDynamicDataPlanet::TDynamicDataPlanet;

    void ComputePosition(double T) override;
    void ClearTermCounts() override;
    void MarkTermsSummed() override;
    void ChooseTermCounts(double accuracy) override;

    // Terms already summed and to be summed, [coordinate L, B, R][power].
    vsop87_series::Counts firstTerm{};
    vsop87_series::Counts endTerm{};

protected:
    // Within 8000 years of J2000 and with a readable series block.
    bool SeriesCovers(double T) override;

private:
    // The static body's terms (loaded on first use), or null when they cannot be read.
    const TermColumns* Terms();
};

// The Earth turns by Greenwich mean sidereal time.
class TDynamicEarth : public TDynamicVSOP87Planet {
public:
    using TDynamicVSOP87Planet::TDynamicVSOP87Planet;

    double GetRotationAngle(double T, double extraAngle) override;
    void UpdateOrientation(double T) override;
    void GetBodyFixedMatrix(double T, const TSpherical& surfacePoint, TMatrix3x3& out) override;
    bool GetBodyFixedTurn(double T, const TSpherical& surfacePoint, double& angle) override;
};

class TDynamicSaturn : public TDynamicVSOP87Planet {
public:
    using TDynamicVSOP87Planet::TDynamicVSOP87Planet;
    bool HasRings() const override { return true; }
};
