#pragma once
// Element sets whose elements are low polynomials of the time since the epoch:
// the single-stage set, the Galilean moons' set (same fields, a fixed tilt when its orbit
// matrix is built) and the double-stage set (orbit referred to an inclined plane).
#include "ephemeris/elements/keplerian_elements.h"
#include <array>

class TSingleStageElements : public TKeplerianElements {
public:
    // a0 a1 e0 e1 L0 L1 L2 i0 i1 node0 node1 node2 peri0 peri1, in stream order.
    enum Field { a0, a1, e0, e1, L0, L1, L2, i0, i1, node0, node1, node2, peri0, peri1 };
    static constexpr int kFieldCount = 14;

    TSingleStageElements() = default;
    TSingleStageElements(double epoch, uint8_t frameCode) : TKeplerianElements(epoch, frameCode) {}
    explicit TSingleStageElements(LStream& stream);

    uint32_t GetClassCode() const override { return kElementsKESS; }
    std::unique_ptr<TKeplerianElements> Clone() const override;
    void WriteToStream(LStream& stream) const override;
    // The ten fields after a0, a1, e0, e1.
    void ScaleAnglesToRadians() override;

    double GetSemiMajorAxis() const override { return mFields[a0]; }
    double GetAphelionDistance() const override { return (mFields[e0] + 1.0) * mFields[a0]; }
    double GetEccentricityAt(double T) const override;
    double GetMeanLongitudeAt(double T) const override;

    // Evaluation (single_stage_positions.cpp).
    void ComputeElementsAt(OrbitElementRecord& record, double T) const override;
    double GetMeanMotionAt(double T) const override;
    double GetPerihelionAngularRate() const override;

    double Get(Field field) const { return mFields[field]; }
    void Set(Field field, double value) { mFields[field] = value; }

protected:
    TSingleStageElements(const TSingleStageElements&) = default;

    std::array<double, kFieldCount> mFields{};
};

class TGalileanElements : public TSingleStageElements {
public:
    TGalileanElements() = default;
    TGalileanElements(double epoch, uint8_t frameCode) : TSingleStageElements(epoch, frameCode) {}
    explicit TGalileanElements(LStream& stream) : TSingleStageElements(stream) {}

    uint32_t GetClassCode() const override { return kElementsKEGM; }
    std::unique_ptr<TKeplerianElements> Clone() const override;
    // The single-stage matrix with the fixed tilt on the orbit-plane side.
    void BuildOrbitMatrix(TMatrix3x3& out, const OrbitElementRecord& record, double T) const override;

protected:
    TGalileanElements(const TGalileanElements&) = default;
};

class TDoubleStageElements : public TSingleStageElements {
public:
    // The intermediate plane's inclination I0 I1 I2 and node N0 N1 N2, after the
    // single-stage fields.
    enum PlaneField { I0, I1, I2, N0, N1, N2 };
    static constexpr int kPlaneFieldCount = 6;
    static constexpr int kFieldCount = TSingleStageElements::kFieldCount + kPlaneFieldCount;

    TDoubleStageElements() = default;
    TDoubleStageElements(double epoch, uint8_t frameCode) : TSingleStageElements(epoch, frameCode) {}
    explicit TDoubleStageElements(LStream& stream);

    uint32_t GetClassCode() const override { return kElementsKEDS; }
    std::unique_ptr<TKeplerianElements> Clone() const override;
    void WriteToStream(LStream& stream) const override;
    // The single-stage angles and the six plane fields.
    void ScaleAnglesToRadians() override;

    // Through the intermediate plane (single_stage_positions.cpp).
    void BuildOrbitMatrix(TMatrix3x3& out, const OrbitElementRecord& record, double T) const override;

    double GetPlane(PlaneField field) const { return mPlane[field]; }
    void SetPlane(PlaneField field, double value) { mPlane[field] = value; }

protected:
    TDoubleStageElements(const TDoubleStageElements&) = default;

private:
    std::array<double, kPlaneFieldCount> mPlane{};
};
