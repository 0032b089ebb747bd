// Positions of all the major bodies (the eight planets, the Moon, Pluto and the Galilean
// moons) through their dynamic bodies, at one instant and at 10,000 instants, for each
// accuracy level of the series. The built-in "Planets" file is read from $CAELIX_PLANETS,
// else from ../tests/Planets beside this program's folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/dynamic/dynamic_body_factory.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;
constexpr int kLevels[] = {4600, 1012, 222, 48, 0};

std::filesystem::path PlanetsPath() {
    if (const char* path = std::getenv("CAELIX_PLANETS")) return path;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path() / ".." / "tests" / "Planets";
}

// The built-in bodies in a situation, with every body that has a series, the Galilean moons
// and their parents under the Sun.
class BuiltInSky {
public:
    BuiltInSky() {
        InitSeriesTables();
        std::ifstream in(PlanetsPath(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) return;
        stream = std::make_unique<LDataStream>(bytes.data(), int32_t(bytes.size()));
        TDataFileReadReport report;
        TPlanetDI::ReadBodies(*stream, records, false, report);
        TStaticPlanet* sunRecord = Find(1);
        if (sunRecord == nullptr) return;
        std::unique_ptr<TDynamicPlanet> sun = NewDynamicBody(sunRecord, &situation);
        TDynamicPlanet* root = sun.get();
        situation.SetRoot(std::move(sun));
        for (int32_t code : {2, 3, 4, 6, 9, 17, 28, 34, 37}) Attach(root, code);
        Attach(root->FindBodyByCode(4), 5);
        for (int32_t code : {10, 11, 12, 13}) Attach(root->FindBodyByCode(9), code);
        root->CacheSituationLinks();
    }

    bool Ready() const { return bodies.size() == 14; }

    // Every body at T, freshly (a new change count) at the accuracy.
    double PositionsAt(double T, double accuracy) {
        situation.IncrementChangeCount();
        const int32_t stamp = situation.GetChangeCount();
        double sum = 0.0;
        TCartesian v;
        for (TDynamicPlanet* body : bodies) {
            body->GetSystemPosition(v, T, stamp, accuracy);
            sum += v.x;
        }
        return sum;
    }

private:
    TStaticPlanet* Find(int32_t code) {
        for (auto& record : records)
            if (record && record->GetOwnCode() == code) return record.get();
        return nullptr;
    }
    void Attach(TDynamicPlanet* parent, int32_t code) {
        TStaticPlanet* record = Find(code);
        if (parent == nullptr || record == nullptr) return;
        TDynamicPlanet* body = NewDynamicBody(record, &situation).release();
        parent->AddChild(body);   // the parent owns it
        bodies.push_back(body);
    }

    std::vector<unsigned char> bytes;
    std::unique_ptr<LDataStream> stream;
    std::vector<std::unique_ptr<TStaticPlanet>> records;

public:
    TSituation situation;
    std::vector<TDynamicPlanet*> bodies;
};

BuiltInSky& Sky() {
    static BuiltInSky sky;
    return sky;
}

void BM_AllBodiesOneInstant(benchmark::State& state) {
    BuiltInSky& sky = Sky();
    if (!sky.Ready()) {
        state.SkipWithError("the built-in Planets file was not found");
        return;
    }
    const double accuracy = kLevels[state.range(0)] * kArcsecond;
    double T = 0.1;
    for (auto _ : state) {
        T += 1e-7;   // a new instant each time: nothing comes from the caches
        benchmark::DoNotOptimize(sky.PositionsAt(T, accuracy));
    }
    state.SetLabel(std::to_string(kLevels[state.range(0)]) + "\"");
}
BENCHMARK(BM_AllBodiesOneInstant)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_AllBodies10000Instants(benchmark::State& state) {
    BuiltInSky& sky = Sky();
    if (!sky.Ready()) {
        state.SkipWithError("the built-in Planets file was not found");
        return;
    }
    const double accuracy = kLevels[state.range(0)] * kArcsecond;
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < 10000; ++i) sum += sky.PositionsAt(-1.0 + i * 0.0002, accuracy);
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(std::to_string(kLevels[state.range(0)]) + "\"");
}
BENCHMARK(BM_AllBodies10000Instants)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
