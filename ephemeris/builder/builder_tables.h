#pragma once
// Pieces of the solar-system data file builder that the body definitions share: the
// compiled-in Moon and Pluto tables as the data file stores them, length patches and the
// orbit-interval rule.
#include <cstdint>

class LStream;

// Bytes the two tables take in the data file.
constexpr int32_t kPlutoTablesSize = 2322;
constexpr int32_t kMoonTablesSize = 2400;

// Pluto's 43 argument rows (three 16-bit multipliers each), then its 43 coefficient rows
// (six doubles each, unscaled: 1e-6 degree and 1e-7 AU).
void WritePlutoTables(LStream& stream);
// The Moon's 60 longitude-and-distance rows (four 16-bit multipliers, the longitude
// coefficient in 1e-6 radian, the distance coefficient in 0.001 km), then its 60 latitude
// rows (four multipliers, the coefficient in 1e-6 radian).
void WriteMoonTables(LStream& stream);
// With the stream at its end E: writes E - position - 4 at position and seeks back to E.
void PatchLength(LStream& stream, int32_t position);

// The orbit refresh interval (Julian centuries) of a body whose orbit turns at rate
// degrees per Julian century: the time to turn 0.02 degree, at most one century and, when
// under ten days, 0.001 century; one century for a rate of at most 1e-8.
double OrbitIntervalFromRate(double rate);
