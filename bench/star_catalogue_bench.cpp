// The star catalogue built from the sources: opening it (the header, the directory and the
// mapping, not reading the records) and one software frame of its passes at 1280 x 1024 with
// 60 and 120 degree fields, every star to the limit plotted as a dot. Each iteration is one
// opening or one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/io/file_stream.h"
#include "render/pixels/pixel_formats.h"
#include "bench/bench_projection.h"
#include "bench/counted_section.h"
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

// One software frame of the whole catalogue at a field (degrees).
struct StarFrameRun {
    explicit StarFrameRun(double field) : projection(field) {
        handler.AddDI(OpenStars());
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
        block = BenchFrameBlock(memory);
        canvas = std::make_unique<TPixelStarCanvas>(block);
        frame.projection = &projection;
        frame.canvas = canvas.get();
        frame.colours = &GetProgramStarColors();
        frame.pixelFormat = kPixelFormatBGRA;
        frame.view = VRect(0, 0, kHeight, kWidth);
        frame.levelLimit = 1200;   // every level of the catalogue
        frame.sizeReference = 1200;
        frame.centuriesTT = 0.26;
        frame.aberration = TCartesian(9.93e-5, 4.0e-7, 1.7e-7);   // the Earth's motion over c in late December
    }
    bool Ready(benchmark::State& state) const {
        if (handler.CountCatalogues() > 0) return true;
        state.SkipWithError("no Stars.dat");
        return false;
    }
    void Draw() {
        std::memset(memory.data(), 0, memory.size());
        layer->DrawFrame(frame, false);
        benchmark::DoNotOptimize(memory.data());
    }
    TStarLH handler;
    std::unique_ptr<TStarLayer> layer;
    std::vector<uint8_t> memory;
    TPixelBlock block;
    std::unique_ptr<TPixelStarCanvas> canvas;
    TBenchProjection projection;
    TStarFrame frame;
};

void BM_StarCatalogueFrame(benchmark::State& state) {
    StarFrameRun run(double(state.range(0)));
    if (!run.Ready(state)) return;
    for (auto _ : state) run.Draw();
    state.counters["stars"] = run.layer->GetStarsDrawn();
    state.counters["outside"] = run.layer->GetStarsOutside();
}
BENCHMARK(BM_StarCatalogueFrame)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);

// The instruction-count guard's share: one frame at 60 degrees after a first one has mapped
// the catalogue.
void BM_CountedStarFrame(benchmark::State& state) {
    StarFrameRun run(60.0);
    if (!run.Ready(state)) return;
    run.Draw();
    TCountedSection counted("star catalogue frame, 60 degrees");
    for (auto _ : state) run.Draw();
}
BENCHMARK(BM_CountedStarFrame)->Iterations(1);

}  // namespace
