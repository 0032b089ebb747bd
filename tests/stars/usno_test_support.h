#pragma once
// USNO fixtures: 12-byte chunk records of a few real stars (the brightest Pleiades, one 10°
// cell of an 18 x 36 grid) and the description of a data set over that grid.
#include <cstdint>
#include <string>
#include <vector>

#include "stars/chunks/chunked_format.h"

namespace usno_test {

struct TFixtureStar {
    const char* name;
    double ra, dec;   // degrees, J2000
    uint32_t magnitudeWord;
};
// Alcyone, Atlas, Electra, Maia, Merope: brightest first.
const std::vector<TFixtureStar>& Pleiades();
constexpr int32_t kPleiadesColumn = 5, kPleiadesRow = 6;

std::vector<unsigned char> ChunkBytes(const std::vector<TFixtureStar>& stars);
ChunkedHeader DataSetHeader(int16_t rows = 18, int16_t columns = 36);
// Writes a description file into the folder.
void WriteDescription(const std::string& folder, const std::string& file, const std::string& name,
                      const ChunkedHeader& header, bool isCache);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace usno_test
