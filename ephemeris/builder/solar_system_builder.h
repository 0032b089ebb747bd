#pragma once
// The builder of the built-in solar-system data file: the VSOP87 terms copied whole, the
// Pluto and Moon tables, then the 34 built-in bodies. The file is made in memory, so the
// records read their terms back from memory, and saved through a temporary file that is
// swapped in only when complete.
#include "toolbox/file_spec.h"
#include <cstdint>
#include <span>
#include <vector>

constexpr int32_t kBuiltInRecordCount = 34;

struct TBuilderInputs {
    // Little-endian 16-bit start and count pairs, 72 bytes per series body (0 unused, 1..8).
    std::span<const unsigned char> seriesIndex;
    // The VSOP87 terms, 24 bytes each (big-endian A, B, C), copied byte for byte.
    std::span<const unsigned char> terms;
};

// Where the parts of a built file lie.
struct TBuiltFileLayout {
    int32_t termsPosition = 9;
    int32_t plutoPosition = 0;
    int32_t moonPosition = 0;
    int32_t dataEnd = 0;   // P: the block offset written into the records
};

// The whole file's bytes; throws an LException (-50 for inputs that do not fit). The body
// names come from string list 10011 of the program's resource file.
std::vector<unsigned char> BuildSolarSystemData(const TBuilderInputs& inputs, TBuiltFileLayout* layout = nullptr);

// Builds and saves to target (creator 'vIZE', type 'xDAT'): 0, or the first failure, with
// the target as it was before and no temporary file left.
OSErr WriteSolarSystemDataFile(const FSSpec& target, const TBuilderInputs& inputs);
