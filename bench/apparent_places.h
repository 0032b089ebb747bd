#pragma once
// The run every ephemeris benchmark shares: 10 bodies (the Sun, the Moon, the planets from
// Mercury to Neptune but the Earth, and Pluto) seen from the Earth's centre at 10,000
// instants spread evenly over 1900-2100 (dynamical time).
#include <cstdint>

namespace apparent_places {

constexpr int kInstants = 10000;
constexpr double kFirstDay = 2415020.5;   // 1900 January 0.5
constexpr double kLastDay = 2488069.5;    // 2100 January 0.5
constexpr int32_t kBodies[] = {1, 5, 2, 3, 6, 9, 17, 28, 34, 37};
constexpr int kBodyCount = 10;
constexpr int32_t kEarth = 4;

inline double InstantDay(int i) { return kFirstDay + (kLastDay - kFirstDay) * i / (kInstants - 1); }

}  // namespace apparent_places
