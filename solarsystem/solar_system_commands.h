#pragma once
// The command numbers of the solar system, each named once.
#include <cstdint>

// Planet options.
inline constexpr int32_t cmd_PlanetOptions = 5104;
inline constexpr int32_t cmd_PlanetPathOptions = 5107;
inline constexpr int32_t cmd_PlanetSecondOptions = 5108;
