#pragma once
// The command numbers of the solar system, each named once.
#include <cstdint>

// New bodies: a comet or an asteroid orbiting the Sun, a satellite of the Earth.
inline constexpr int32_t cmd_NewComet = 8025;
inline constexpr int32_t cmd_NewAsteroid = 8026;
inline constexpr int32_t cmd_NewEarthSatellite = 8027;

// Planet options.
inline constexpr int32_t cmd_PlanetOptions = 5104;
inline constexpr int32_t cmd_PlanetPathOptions = 5107;
inline constexpr int32_t cmd_PlanetSecondOptions = 5108;
