// One software sky frame: 100,000 star dots plotted into a 1280 x 1024 'BGRA' surface, the
// frame cleared, and a plain copy of the frame's bytes as the floor of what the copy to the
// window can cost. Each iteration is one frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "render/pixels/pixel_formats.h"
#include "render/pixels/star_dots.h"

namespace {

constexpr int32_t kWidth = 1280, kHeight = 1024, kStars = 100000;

struct Star {
    int32_t size, v, h;
    uint32_t colour;
};

std::vector<Star> MakeStars() {
    std::vector<Star> stars(kStars);
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (Star& s : stars) {
        // Mostly faint single-square dots, one in fifty a large rounded one.
        s.size = (next() % 50 == 0) ? 1024 + int32_t(next() % 1024) : 64 + int32_t(next() % 700);
        s.v = int32_t(next() % uint32_t(kHeight * 256));
        s.h = int32_t(next() % uint32_t(kWidth * 256));
        s.colour = (next() % 4 == 0) ? 0 : (next() & 0x00FFFFFF);
    }
    return stars;
}

struct Frame {
    Frame() : memory(size_t(kWidth) * kHeight * 4, 0) {
        block.base = memory.data();
        block.rowBytes = kWidth * 4;
        block.width = kWidth;
        block.height = kHeight;
        block.format = kPixelFormatBGRA;
        block.pixelShift = 2;
    }
    std::vector<uint8_t> memory;
    TPixelBlock block;
    TStarLevelTable levels;
};

void BM_StarDotsPerFrame(benchmark::State& state) {
    const std::vector<Star> stars = MakeStars();
    Frame frame;
    for (auto _ : state) {
        std::memset(frame.memory.data(), 0, frame.memory.size());
        TStarDotPlotter plotter(frame.block, frame.levels);
        for (const Star& s : stars) plotter.PlotStarDot(s.size, s.v, s.h, s.colour);
        benchmark::DoNotOptimize(frame.memory.data());
    }
}
BENCHMARK(BM_StarDotsPerFrame)->Unit(benchmark::kMillisecond);

void BM_FrameByteCopy(benchmark::State& state) {
    Frame frame, window;
    for (auto _ : state) {
        std::memcpy(window.memory.data(), frame.memory.data(), frame.memory.size());
        benchmark::DoNotOptimize(window.memory.data());
    }
}
BENCHMARK(BM_FrameByteCopy)->Unit(benchmark::kMillisecond);

void BM_DimFrame(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        frame.block.DimAll(TRGBColor(2048, 2048, 2048));
        benchmark::DoNotOptimize(frame.memory.data());
    }
}
BENCHMARK(BM_DimFrame)->Unit(benchmark::kMillisecond);

}  // namespace
