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

    // Evaluation (simple_single_stage_positions.cpp).
    void ComputeElementsAt(OrbitElementRecord& record, double T) const override;
    double GetMeanAnomalyAt(double T) const override;
    double GetPerihelionTimeJD(double T) const override;
    double GetInclinationAt(double T) const override;
    double GetNodeAt(double T) const override;
    double GetArgumentOfPerihelionAt(double T) const override;
    double GetPerihelionDistanceAt(double T) const override;
    double GetMeanMotionAt(double T) const override;
    double GetMeanMotionRate() const override { return nRate; }
    int32_t GetElementSetNumber() const override { return elementSetNumber; }
    int32_t GetRevolutionNumber() const override { return revolutionNumber; }
    int32_t GetCatalogueNumber() const override { return catalogueNumber; }
    // The unreduced Barker argument from e = 0.99999 on; the record is not used.
    double GetMeanAnomaly(const OrbitElementRecord& record, double T) const override;
    double GetPerihelionAngularRate() const override;
    // The Earth's oblateness drift of an Earth satellite's node and perigee (radians per
    // Julian century).
    void ComputeOblatenessRates(double& nodeRate, double& perigeeRate) const;

    // Editing (simple_single_stage_setters.cpp; the two-line pair in two_line_elements.cpp).
    bool SetFromTwoLines(std::string_view line1, std::string_view line2, double qMin, double qMax, double mu) override;
    void SetInclination(double x) override;
    void SetMeanAnomaly(double M) override;
    void SetEpochJD(double jd) override;
    void SetEccentricityLimited(double x, double qMin) override;
    void SetNode(double x) override;
    void SetArgumentOfPerihelion(double omega) override;
    void SetMeanMotionLimited(double n, double mu, double qMin, double qMax) override;
    void SetSemiMajorAxisKeepingMeanLongitude(double a, double mu, double T, double qMin, double qMax) override;
    void SetSemiMajorAxisLimited(double a, double mu, double qMin, double qMax) override;
    void SetArgumentOfPerihelionKeepingPerihelionTime(double omega) override;
    void SetNodeKeepingArgument(double x) override;
    void SetMeanLongitudeAt(double L, double T) override;
    void SetPerihelionDistanceKeepingMeanLongitude(double q, double mu, double T) override;
    void SetEccentricityKeepingPerihelionDistance(double x, double mu, double T) override;
    void SetPerihelionTimeJD(double jd) override;
    void SetMeanMotionRate(double x) override;
    void SetCatalogueNumber(int32_t x) override;
    void SetRevolutionNumber(int32_t x) override;
    void SetElementSetNumber(int32_t x) override;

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
