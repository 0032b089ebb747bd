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
#include "bench/bench_projection.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"

#ifndef CAELIX_BENCH_STARS
#define CAELIX_BENCH_STARS "Stars.dat"
#endif

namespace {

constexpr int32_t kWidth = 1280, kHeight = 1024;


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
    std::vector<uint8_t> memory;
    const TPixelBlock block = BenchFrameBlock(memory);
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
    state.counters["outside"] = layer.GetStarsOutside();
}
BENCHMARK(BM_StarCatalogueFrame)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
