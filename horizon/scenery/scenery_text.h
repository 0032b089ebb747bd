#pragma once
// The scenery horizon's text file: one line per far horizon, profile, node and picture,
// keyed by words of the resource file. Reals are written rounded to whole units.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"
#include "horizon/horizon_profile.h"

class LStream;
class T3DHorizonDrawer;

constexpr int16_t kSceneryErrorsListID = 10069;
constexpr int16_t kSceneryFolderItem = 7;
constexpr int16_t kDefaultSceneryItem = 8;

// Reading codes: 1 a node before any profile, 2 no usable line, 5 a line that is no horizon.
struct TSceneryReadError {
    int16_t code = 0;
    int32_t line = 0;
};

// Appends the stream's elements to the drawer (and sets the far horizon's colours); the
// elements read before an error stay, a profile open at the error finished. An element that
// would not be written as it reads (a distance written as 0, a line too long to read back)
// is a line that cannot be read. Throws TSceneryReadError; lineNumber follows the lines read.
void ReadSceneryText(LStream& stream, T3DHorizonDrawer& drawer, int32_t& lineNumber);
// The whole file as the drawer holds it.
std::string MakeSceneryText(const T3DHorizonDrawer& drawer);

// A read error goes to the horizon services' alert: the main text and the message with its
// line.
