#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Body types (items 1-7), the Jupiter longitude file, the element files of comets, asteroids and Earth
// satellites, and the geostationary satellite.
inline constexpr int16_t kSolarSystemWordsListID = 10049;
// The words of the data lines the drawing loops hand to plug-ins and of the sky-data export: the text after
// a star count (1), the axis titles of the colour-magnitude diagram (3 colour index, 4 temperature, 5
// spectral class), the prompt of the export file (7) and the column separator of every line (8).
inline constexpr int16_t kPluginDataLinesListID = 10081;
