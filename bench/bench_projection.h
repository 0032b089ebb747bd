/*
 * Maps directions to pixels of a fixed frame and back, and supplies pixel memory of the same size.
 * The constructor derives three perpendicular unit vectors and a scale, and projecting and
 * unprojecting only read them.
 */
#pragma once
// The benchmarks' view: a gnomonic projection of a 1280 x 1024 frame towards the galactic
// centre region, north up, with the field given in degrees across its width.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <vector>

#include "render/pixels/pixel_block.h"
#include "render/pixels/pixel_formats.h"
#include "scene/view/grid_projection.h"

class TBenchProjection : public TGridProjection {
public:
    static constexpr int32_t kWidth = 1280, kHeight = 1024;
    explicit TBenchProjection(double fieldDegrees) {
        const double ra = 266.4 * std::numbers::pi / 180, dec = -29.0 * std::numbers::pi / 180;
        mForward = TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
        // The cross product with the pole has the length of cos(dec), about 0.87 here, so it must
        // be normalized. Up is then a unit vector without further work.
        mRight.SetCross(mForward, TCartesian(0, 0, 1));
        mRight.Normalize();
        mUp.SetCross(mRight, mForward);
        // Dividing by 360 both halves the field and turns it into radians. A field of 90 degrees
        // gives tan 45 = 1 and a scale of 640 pixels per radian.
        mScale = kWidth / 2.0 / std::tan(fieldDegrees * std::numbers::pi / 360);
    }
    bool ProjectFromFrame(int32_t, const TCartesian& v, FPoint& p) override {
        const double z = TCartesian::Dot(v, mForward);
        // The floor keeps the division finite for directions at or behind the viewing plane. A
        // point is written even then, so callers must heed the result, which is false beyond about
        // 87 degrees from the centre.
        const double k = mScale / std::max(z, 1e-6);
        p.h = float(kWidth / 2.0 + k * TCartesian::Dot(v, mRight));
        p.v = float(kHeight / 2.0 - k * TCartesian::Dot(v, mUp));
        return z > 0.05;
    }
    bool UnprojectFPointToFrame(int32_t, float x, float y, TCartesian& d) override {
        const double a = (x - kWidth / 2.0) / mScale, b = -(y - kHeight / 2.0) / mScale;
        d.Set(mForward.x + a * mRight.x + b * mUp.x, mForward.y + a * mRight.y + b * mUp.y,
              mForward.z + a * mRight.z + b * mUp.z);
        d.Normalize();
        return true;
    }
    bool IsWithinSkyArea(float, float) const override { return true; }
    // The vertical coordinate comes first.
    FPoint GetScreenCentre() const override { return FPoint{kHeight / 2.0f, kWidth / 2.0f}; }
    double GetPixelsPerRadian() const override { return mScale; }
    double GetPixelAngle() const override { return 1.0 / mScale; }
    FRect GetViewRect() const override { return FRect(0, 0, kHeight, kWidth); }

private:
    TCartesian mForward, mRight, mUp;
    double mScale;
};

// A 'BGRA' pixel block of the benchmarks' frame over the memory, which it sizes.
inline TPixelBlock BenchFrameBlock(std::vector<uint8_t>& memory) {
    // The block points into the caller's vector, which must outlive it and not be resized
    // meanwhile.
    constexpr int32_t width = TBenchProjection::kWidth, height = TBenchProjection::kHeight;
    memory.assign(size_t(width) * height * 4, 0);
    TPixelBlock block;
    block.base = memory.data();
    block.rowBytes = width * 4;
    block.width = width;
    block.height = height;
    block.format = kPixelFormatBGRA;
    block.pixelShift = 2;
    return block;
}
