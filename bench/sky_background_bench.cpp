// The constellation that holds a direction, through the boundary resources' lookup grid,
// against Roman's walk down his table of spans; and the software daylight sky at 1280 x 1024
// x 32 bits against a plain fill of the same surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "layers/background/background_sky.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"

#ifdef CAELIX_BENCH_CONSTELLATIONS
#include "tools/constellations/constellation_sources.h"

namespace {

// Two pairs of benchmarks set a method beside its yardstick. The constellation pair is built only
// when CAELIX_BENCH_CONSTELLATIONS names the source folder, and shares one data set made on first
// use. In it directions[i] and raDec[i] are one direction in two forms, so both look-ups answer
// the same questions in the same order. The sky pair needs no sources, and both count the same
// bytes an iteration, so their throughputs compare directly.
constexpr size_t kDirections = 1000000;

// A source that cannot be opened comes back as an empty string, with no error raised here.
std::string ReadSource(const char* name) {
    std::ifstream in(std::string(CAELIX_BENCH_CONSTELLATIONS) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ConstellationBench {
    ConstellationBench() {
        spans = constellations::ReadSpans(ReadSource("constellations_spans.dat"));
        made = constellations::BuildResources(spans, constellations::ReadEntries(ReadSource("constellations.json")), "");
        resources = {{0, made.outlines}, {1, made.directory}, {2, made.grid}, {3, {}}, {4, {}}};
        std::mt19937_64 random(7);
        std::normal_distribution<double> normal;
        for (size_t n = 0; n < kDirections; ++n) {
            // Three independent normal coordinates, once normalised, favour no direction, so the
            // points spread evenly over the sphere.
            TCartesian p(normal(random), normal(random), normal(random));
            p.Normalize();
            directions.push_back(p);
            // Converted here, outside the timing, so the span look-up does not pay for the change
            // of frame.
            const TCartesian q = constellation_geometry::ToBoundaryFrame(p);
            double ra = std::atan2(q.y, q.x) * 12.0 / std::numbers::pi;
            // atan2 yields -12 to 12 hours, and negative values move up a turn: -6 becomes 18. The
            // second number is in degrees.
            raDec.push_back({ra < 0 ? ra + 24.0 : ra, std::asin(q.z) * 180.0 / std::numbers::pi});
        }
    }
    std::vector<constellations::Span> spans;
    constellations::Resources made;
    std::map<int16_t, std::vector<uint8_t>> resources;
    std::vector<TCartesian> directions;
    std::vector<std::pair<double, double>> raDec;
};

ConstellationBench& Data() {
    static ConstellationBench data;
    return data;
}

void BM_FindConstellationAt(benchmark::State& state) {
    ConstellationBench& data = Data();
    TConstellationDI di(
        [&](int16_t id, bool& found) -> std::span<const uint8_t> {
            found = true;
            // The span points into the map's own vector, which stays put because Data() keeps the
            // map for the whole run.
            return data.resources[id];
        },
        nullptr);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(di.FindConstellationAt(data.directions[i]));
        // One direction an iteration, starting over after the last since the iteration count may
        // exceed the array.
        if (++i == kDirections) i = 0;
    }
}
BENCHMARK(BM_FindConstellationAt);

// Roman's method as his table gives it: the first span, from the north down, that holds the
// direction (already in the boundary frame).
void BM_RomanSpanLookup(benchmark::State& state) {
    ConstellationBench& data = Data();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(constellations::RomanSpanAt(data.spans, data.raDec[i].first, data.raDec[i].second));
        if (++i == kDirections) i = 0;
    }
}
BENCHMARK(BM_RomanSpanLookup);

}  // namespace
#endif

namespace {

constexpr int32_t kWidth = 1280, kHeight = 1024;

void BM_DaylightSkyRows(benchmark::State& state) {
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    const TDaylightBand band(TRGBColor(0x9999, 0xCCCC, 0xFFFF), TRGBColor(0xC000, 0x9000, 0x9000));
    // The horizon across the middle of the view, the band over half its height.
    const double step = 0.4 / kHeight;
    for (auto _ : state) {
        FillDaylightRows(reinterpret_cast<uint8_t*>(pixels.data()), kWidth * 4, 32, 0, 0, kHeight, kWidth, 0.4, step,
                         0x0099CCFF, [&](double z) {
                             const TRGBColor c = band.Colour(z);
                             // Keeps the high byte of each 16-bit channel: 0x9999, 0xCCCC, 0xFFFF
                             // pack to 0x0099CCFF, the layout of the constant passed above.
                             return uint32_t(c.Red() >> 8) << 16 | uint32_t(c.Green() >> 8) << 8 | (c.Blue() >> 8);
                         });
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_DaylightSkyRows);

void BM_PlainFill(benchmark::State& state) {
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0x0099CCFFu);
        // Makes the compiler treat the pixels as read, so repeated identical fills are not
        // dropped.
        benchmark::ClobberMemory();
    }
    // 1280 * 1024 * 4 = 5,242,880 bytes an iteration.
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_PlainFill);

}  // namespace
