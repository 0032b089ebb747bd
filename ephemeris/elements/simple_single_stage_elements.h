#pragma once
// The editable element set of comets, asteroids, Earth satellites and user bodies: fixed
// elements with a mean motion and its rate. For e >= 0.99999 the a slot holds the
// perihelion distance q.
#include "ephemeris/elements/keplerian_elements.h"

class TSimpleSingleStageElements : public TKeplerianElements {
public:
    static constexpr double kParabolicLimit = 0.99999;
    static constexpr double kMaxMeanMotion = 52596000.0;

    // a = 1, n = 1, everything else 0 (epoch J2000, frame 0).
    TSimpleSingleStageElements() = default;
    // From cometary elements: eccentricity, perihelion distance (AU), argument of
    // perihelion, node and inclination (degrees), perihelion time (Julian day) and the
    // central mass (solar masses). Epoch J2000, frame 0.
    TSimpleSingleStageElements(double e, double q, double argPerihelionDeg, double nodeDeg,
                               double inclinationDeg, double perihelionJD, double centralMass);
    explicit TSimpleSingleStageElements(LStream& stream);

    uint32_t GetClassCode() const override { return kElementsKSSS; }
    std::unique_ptr<TKeplerianElements> Clone() const override;
    void WriteToStream(LStream& stream) const override;
    // Mean longitude, mean motion, inclination, node, node rate and perihelion longitude;
    // the mean-motion rate stays as it is.
    void ScaleAnglesToRadians() override;

    double GetSemiMajorAxis() const override { return a; }
    double GetAphelionDistance() const override;
    double GetEccentricityAt(double /*T*/) const override { return e; }
    double GetMeanLongitudeAt(double T) const override;

    double a = 1.0;
    double e = 0.0;
    double L0 = 0.0;
    double n = 1.0;
    double nRate = 0.0;
    double i = 0.0;
    double node = 0.0;
    double nodeRate = 0.0;
    double perihelionLongitude = 0.0;
    int32_t catalogueNumber = 0;
    int32_t revolutionNumber = 0;
    int16_t elementSetNumber = 0;

protected:
    TSimpleSingleStageElements(const TSimpleSingleStageElements&) = default;
};
