#pragma once
// Which constellation holds a direction, for the objects below the sky layers that name it
// (a star's constellation row). The program installs the constellations' answer at start.
#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

// The name of the constellation holding the J2000 direction; false (name empty) when none.
using TConstellationNamer = bool (*)(const TCartesian& direction, LString& name);
// Through the scene services' namer; without one no constellation is known.
bool NameConstellationAt(const TCartesian& direction, LString& name);
