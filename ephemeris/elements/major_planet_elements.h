#pragma once
// A major planet's elements as cubic polynomials of the time since the epoch: semi-major
// axis (3 coefficients), eccentricity (4), then mean longitude, inclination, node and
// perihelion longitude (8 each: the equinox-of-date cubic, then the J2000 cubic, which is
// carried and written only).
#include "ephemeris/elements/keplerian_elements.h"
#include <array>

class TMajorPlanetElements : public TKeplerianElements {
public:
    static constexpr int kFieldCount = 39;
    // Where each element's coefficients start.
    static constexpr int kA = 0, kE = 3, kL = 7, kI = 15, kNode = 23, kPeri = 31;

    TMajorPlanetElements() = default;
    TMajorPlanetElements(double epoch, uint8_t frameCode) : TKeplerianElements(epoch, frameCode) {}
    explicit TMajorPlanetElements(LStream& stream);

    uint32_t GetClassCode() const override { return kElementsKEMP; }
    std::unique_ptr<TKeplerianElements> Clone() const override;
    void WriteToStream(LStream& stream) const override;
    // The 32 coefficients of the angular elements.
    void ScaleAnglesToRadians() override;

    double GetSemiMajorAxis() const override { return mCoefficients[kA]; }
    double GetAphelionDistance() const override { return (mCoefficients[kE] + 1.0) * mCoefficients[kA]; }
    double GetEccentricityAt(double T) const override;
    double GetMeanLongitudeAt(double T) const override;

    // Evaluation (major_planet_positions.cpp).
    void ComputeElementsAt(OrbitElementRecord& record, double T) const override;
    double GetMeanMotionAt(double T) const override;
    double GetPerihelionAngularRate() const override;

    double GetCoefficient(int index) const { return mCoefficients[index]; }
    void SetCoefficient(int index, double value) { mCoefficients[index] = value; }

protected:
    TMajorPlanetElements(const TMajorPlanetElements&) = default;

private:
    std::array<double, kFieldCount> mCoefficients{};
};
