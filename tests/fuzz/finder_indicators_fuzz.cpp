// The finder indicator file from arbitrary bytes: the list read holds indicators of a
// finite, non-negative size, and the list the program writes back at its end reads again as
// the same indicators (kinds, names and sizes, in their order).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/io/file_utilities.h"
#include "foundation/io/program_folders.h"
#include "layers/finder/indicator.h"
#include "layers/finder/telrad_handler.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

// Holds copies, so that a list can still be compared after the handler that owned its indicators
// is gone.
struct Seen {
    uint32_t kind;
    std::string name;
    double size;
};

std::vector<Seen> Indicators(const TTelradLH& handler) {
    std::vector<Seen> seen;
    for (const auto& indicator : handler.GetIndicators()) {
        const LStr255& name = indicator->GetIndicatorName();
        seen.push_back({indicator->GetClassId(), std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()),
                        indicator->GetSize()});
    }
    return seen;
}

// Native path of the indicator file, set once at start and overwritten with the bytes of each
// input.
std::string gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    FSSpec spec;
    const int16_t found = FindProductDataFolder(LStr255(5000, 12), spec);
    // A file not found is accepted, since each input writes the file itself before a handler reads
    // it.
    if (found != noErr && found != fnfErr) std::abort();
    gFile = NativePathOfSpec(spec);
    std::filesystem::create_directories(std::filesystem::path(gFile).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::filesystem::path folder = std::filesystem::path(gFile).parent_path();
    std::error_code ignored;
    // Whatever the input before left in the folder goes first, so that each run depends on its own
    // bytes alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) std::filesystem::remove(entry.path(), ignored);
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a handler opens it.
    std::ofstream(gFile, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::vector<Seen> first;
    {
        // The inner block ends this handler's life, and with it the list is written back, before
        // the second handler reads.
        TTelradLH handler;
        first = Indicators(handler);
        for (const Seen& s : first) Expect(std::isfinite(s.size) && s.size >= 0.0);
    }
    TTelradLH again;
    const std::vector<Seen> second = Indicators(again);
    Expect(second.size() == first.size());
    // Sizes may differ by rounding in the text: 1e-12 up to size 1, relative above it, so 200
    // allows 2e-10.
    for (size_t i = 0; i < first.size(); ++i)
        Expect(second[i].kind == first[i].kind && second[i].name == first[i].name &&
               std::fabs(second[i].size - first[i].size) <= 1e-12 * std::max(1.0, first[i].size));
    return 0;
}
