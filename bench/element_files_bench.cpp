// Start-up reading of the element files of comets, asteroids and Earth satellites the build
// makes (../tests/elements beside this program's folder), into the tree of the built-in
// "Planets" file: at the default limits, and at the full lists (3,722 comets, 7,097
// asteroids, 979 satellites), where every entry's name is looked up in the whole tree.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/built_in_sky.h"
#include "foundation/io/memory_streams.h"
#include "solarsystem/planet_handler.h"

namespace {

std::vector<char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::unique_ptr<LStream> StreamOf(const std::vector<char>& bytes) {
    auto stream = std::make_unique<LHandleStream>();
    stream->WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    return stream;
}

void ReadElementFiles(benchmark::State& state, int32_t limit) {
    const auto folder = built_in_sky::PlanetsPath().parent_path();
    std::vector<char> planets = ReadBytes(built_in_sky::PlanetsPath());
    const std::vector<char> comets = ReadBytes(folder / "elements" / "Comets.txt");
    const std::vector<char> asteroids = ReadBytes(folder / "elements" / "Asteroids.txt");
    const std::vector<char> satellites = ReadBytes(folder / "elements" / "Satellites.txt");
    if (planets.empty() || comets.empty() || asteroids.empty() || satellites.empty()) {
        state.SkipWithError("the built-in data or the element files are missing");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto handler = std::make_unique<TPlanetLH>();
        if (limit > 0) {
            TSolarSystemPreferences& p = handler->GetPreferences();
            p.maxComets = p.maxAsteroids = p.maxSatellites = limit;
        }
        TPlanetDataStreams& data = handler->GetPlanetData();
        std::unique_ptr<LStream> stream = std::make_unique<LDataStream>(planets.data(), int32_t(planets.size()));
        data.AddDataStream(stream);
        data.LoadBodies();
        data.SetElementFile(0, StreamOf(comets));
        data.SetElementFile(1, StreamOf(satellites));
        data.SetElementFile(2, StreamOf(asteroids));
        state.ResumeTiming();
        data.ReadElementFiles(2460334.5);
        state.PauseTiming();
        handler.reset();
        state.ResumeTiming();
    }
}

void BM_ElementFilesAtDefaultLimits(benchmark::State& state) { ReadElementFiles(state, 0); }
void BM_ElementFilesFullLists(benchmark::State& state) { ReadElementFiles(state, 100000); }

}  // namespace

BENCHMARK(BM_ElementFilesAtDefaultLimits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementFilesFullLists)->Unit(benchmark::kMillisecond);
