// A USNO data set of 1,000,000 stars in 1-degree chunk files around the galactic centre, drawn
// with its chunks resident: one software frame at 1280 x 1024 with a 60-degree field per
// iteration, beside BM_StarCatalogueFrame/60 (the built catalogue in the same view).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "render/pixels/pixel_formats.h"
#include "bench/bench_projection.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"

namespace {

constexpr int32_t kWidth = 1280, kHeight = 1024;

using TGnomonicView = TBenchProjection;

// 1,000,000 stars uniformly in right ascension 236-296 and declination -59 to 1, magnitudes
// 8 to 20 growing in number about 2.2 times a magnitude as in a real survey, one file per
// 1-degree cell, brightest first.
std::string WriteDataSet() {
    const std::string folder = (std::filesystem::temp_directory_path() / "caelix-usno-bench-2").string();
    const std::string set = folder + "/Bench";
    if (std::filesystem::exists(set + "/0Bench_360_180.totals")) return folder;
    std::filesystem::create_directories(set);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> ra(236.0, 296.0), dec(-59.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto magnitude = [&](std::mt19937& r) {
        const double m = 8.0 + std::log10(1.0 + unit(r) * (std::pow(10.0, 0.35 * 12.0) - 1.0)) / 0.35;
        return uint32_t(std::lround(m * 10.0));
    };
    std::map<std::pair<int, int>, std::vector<std::array<uint32_t, 3>>> cells;
    for (int i = 0; i < 1000000; ++i) {
        const double a = ra(random), d = dec(random);
        const uint32_t m = magnitude(random);
        cells[{int(a), int(90.0 - d)}].push_back(
            {uint32_t(a * 360000.0), uint32_t((d + 90.0) * 360000.0), m * 1000 + m});
    }
    for (auto& [cell, stars] : cells) {
        std::sort(stars.begin(), stars.end(), [](const auto& x, const auto& y) { return x[2] < y[2]; });
        std::ofstream out(set + "/Bench_" + std::to_string(cell.first) + "_" + std::to_string(cell.second) + ".dat",
                          std::ios::binary);
        for (const auto& s : stars)
            for (uint32_t w : s) {
                const unsigned char b[4] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
                out.write(reinterpret_cast<const char*>(b), 4);
            }
    }
    std::ofstream(set + "/0Bench_360_180.totals");
    return folder;
}

void BM_USNODataSetFrame(benchmark::State& state) {
    ChunkedHeader header;
    header.rows = 180;
    header.columns = 360;
    header.firstLevel = 800;
    header.lastLevel = 2000;
    TStarLH handler;
    handler.AddDI(std::make_unique<TUSNOChunkedDI>(WriteDataSet(), "Bench", header, false));
    TStarLayer layer(nullptr, &handler);
    std::vector<uint8_t> memory;
    const TPixelBlock block = BenchFrameBlock(memory);
    TPixelStarCanvas canvas(block);
    TGnomonicView projection(60.0);
    TStarFrame frame;
    frame.projection = &projection;
    frame.canvas = &canvas;
    frame.colours = &GetProgramStarColors();
    frame.pixelFormat = kPixelFormatBGRA;
    frame.view = VRect(0, 0, kHeight, kWidth);
    frame.levelLimit = 2100;   // every star
    frame.sizeReference = 2100;
    layer.DrawFrame(frame, false);   // loads the chunks
    for (auto _ : state) {
        std::memset(memory.data(), 0, memory.size());
        layer.DrawFrame(frame, false);
        benchmark::DoNotOptimize(memory.data());
    }
    state.counters["stars"] = layer.GetStarsDrawn();
}
BENCHMARK(BM_USNODataSetFrame)->Unit(benchmark::kMillisecond);

}  // namespace
