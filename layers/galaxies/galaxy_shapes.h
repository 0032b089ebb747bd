#pragma once
// The two shapes of a generated galaxy picture, in the galaxy's own frame (the disc in the
// x-y plane, the spin axis along +z; lengths in light years): a spiral disc with a central
// bulge, and a flattened elliptical spheroid. They answer where the surface lies above a
// grid point (u, v in 0..1 over the square that covers the disc) and whether a point lies
// inside.
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include <cstdint>

class TGalacticParameterSet;

class TConvexMorphology {
public:
    virtual void SurfacePoint(const FPoint& grid, bool upper, TCartesian& point) const = 0;
    virtual bool Contains(const TCartesian& point) const = 0;
    virtual double GetDiameter() const = 0;
    virtual double GetThickness() const = 0;
    virtual bool IsOccluded(const TCartesian& point, const TCartesian& towardsEye) const = 0;
    virtual double GetImageScale() const = 0;

protected:
    ~TConvexMorphology() = default;
};

class TGalacticMorphology : public TConvexMorphology {
public:
    // size times scale is the diameter; the thickness is the ratio times that.
    TGalacticMorphology(double size, double thicknessRatio, int32_t typeCode, const TGalacticParameterSet& set,
                        double scale);

    double GetDiameter() const override { return mDiameter; }
    double GetThickness() const override { return mThickness; }
    bool IsOccluded(const TCartesian&, const TCartesian&) const override { return false; }
    double GetImageScale() const override { return mImage[1]; }
    int32_t GetTypeCode() const { return mTypeCode; }

protected:
    ~TGalacticMorphology() = default;

    double mDiameter;
    double mThickness;
    int32_t mTypeCode;
    double mShape[3];
    double mImage[3];
};

// Shape triple: bulge radius fraction, disc thickness fraction, radius fraction of full
// disc thickness.
class TSpiralGalacticMorphology final : public TGalacticMorphology {
public:
    using TGalacticMorphology::TGalacticMorphology;

    void SurfacePoint(const FPoint& grid, bool upper, TCartesian& point) const override;
    bool Contains(const TCartesian& point) const override;
    virtual double HeightAt(double x, double y, bool upper) const;
    virtual void GridToPlane(const FPoint& grid, double& x, double& y) const;
};

// Shape triple: cap fraction, axis ratio (height over radius), unused.
class TEllipticalGalacticMorphology final : public TGalacticMorphology {
public:
    TEllipticalGalacticMorphology(double size, double thicknessRatio, int32_t typeCode, const TGalacticParameterSet& set,
                                  double scale);

    void SurfacePoint(const FPoint& grid, bool upper, TCartesian& point) const override;
    bool Contains(const TCartesian& point) const override;

private:
    double mCapCosine;
    double mReciprocalCapSine;
};

// Spirals from type code -2 on, ellipticals below.
inline bool IsSpiralType(int32_t typeCode) { return typeCode >= -2; }
