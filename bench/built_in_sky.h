#pragma once
// The built-in "Planets" file ($CAELIX_PLANETS, else ../tests/Planets beside this program's
// folder) loaded once into a situation of its own, for the benchmarks of the bodies.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "solarsystem/data/built_in_solar_system.h"
#include "scene/situation/situation.h"

namespace built_in_sky {

inline std::filesystem::path PlanetsPath() {
    if (const char* path = std::getenv("CAELIX_PLANETS")) return path;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path() / ".." / "tests" / "Planets";
}

struct Sky {
    Sky() {
        std::ifstream in(PlanetsPath(), std::ios::binary);
        ready = system.Load(situation, std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {}));
    }
    TSituation situation;
    TBuiltInSolarSystem system;
    bool ready = false;
};

inline Sky& TheSky() {
    static Sky sky;
    return sky;
}

inline bool Ready(benchmark::State& state) {
    if (TheSky().ready) return true;
    state.SkipWithError("the built-in Planets file was not found");
    return false;
}

}  // namespace built_in_sky
