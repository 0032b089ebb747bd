// The star catalogue built from the sources: opening it (the header, the directory and the
// mapping, not reading the records) and one software frame of its passes at 1280 x 1024 with
// 60 and 120 degree fields, every star to the limit plotted as a dot. Each iteration is one
// opening or one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/io/file_stream.h"
#include "render/pixels/pixel_formats.h"
#include "scene/view/grid_projection.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"

#ifndef CAELIX_BENCH_STARS
#define CAELIX_BENCH_STARS "Stars.dat"
#endif

namespace {

constexpr int32_t kWidth = 1280, kHeight = 1024;

// A gnomonic view towards the galactic centre region, north up.
class TBenchProjection : public TGridProjection {
public:
    explicit TBenchProjection(double fieldDegrees) {
        const double ra = 266.4 * std::numbers::pi / 180, dec = -29.0 * std::numbers::pi / 180;
        mForward = TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
        mRight.SetCross(mForward, TCartesian(0, 0, 1));
        mRight.Normalize();
        mUp.SetCross(mRight, mForward);
        mScale = kWidth / 2.0 / std::tan(fieldDegrees * std::numbers::pi / 360);
    }
    bool ProjectFromFrame(int32_t, const TCartesian& v, FPoint& p) override {
        const double z = TCartesian::Dot(v, mForward);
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
    FPoint GetScreenCentre() const override { return FPoint{kHeight / 2.0f, kWidth / 2.0f}; }
    double GetPixelsPerRadian() const override { return mScale; }
    double GetPixelAngle() const override { return 1.0 / mScale; }
    FRect GetViewRect() const override { return FRect(0, 0, kHeight, kWidth); }

private:
    TCartesian mForward, mRight, mUp;
    double mScale;
};

std::unique_ptr<THTStarsDI> OpenStars() {
    FSSpec spec;
    if (PathToFileSpec(CAELIX_BENCH_STARS, spec) != noErr) return nullptr;
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(kReadPermission);
    return THTStarsDI::Open(std::move(file), CAELIX_BENCH_STARS);
}

void BM_StarCatalogueOpen(benchmark::State& state) {
    for (auto _ : state) {
        auto di = OpenStars();
        if (di == nullptr) {
            state.SkipWithError("no Stars.dat");
            return;
        }
        benchmark::DoNotOptimize(di.get());
    }
}
BENCHMARK(BM_StarCatalogueOpen)->Unit(benchmark::kMillisecond);

void BM_StarCatalogueFrame(benchmark::State& state) {
    TStarLH handler;
    handler.AddDI(OpenStars());
    if (handler.CountCatalogues() == 0) {
        state.SkipWithError("no Stars.dat");
        return;
    }
    TStarLayer layer(nullptr, &handler);
    std::vector<uint8_t> memory(size_t(kWidth) * kHeight * 4);
    TPixelBlock block;
    block.base = memory.data();
    block.rowBytes = kWidth * 4;
    block.width = kWidth;
    block.height = kHeight;
    block.format = kPixelFormatBGRA;
    block.pixelShift = 2;
    TPixelStarCanvas canvas(block);
    TBenchProjection projection(double(state.range(0)));
    TStarFrame frame;
    frame.projection = &projection;
    frame.canvas = &canvas;
    frame.colours = &GetProgramStarColors();
    frame.pixelFormat = kPixelFormatBGRA;
    frame.view = VRect(0, 0, kHeight, kWidth);
    frame.levelLimit = 1200;   // every level of the catalogue
    frame.sizeReference = 1200;
    frame.centuriesTT = 0.26;
    for (auto _ : state) {
        std::memset(memory.data(), 0, memory.size());
        layer.DrawFrame(frame, false);
        benchmark::DoNotOptimize(memory.data());
    }
    state.counters["stars"] = layer.GetStarsDrawn();
}
BENCHMARK(BM_StarCatalogueFrame)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
