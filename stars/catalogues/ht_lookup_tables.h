#pragma once
// The two tables of the Hipparcos-Tycho identifier searches, in the data folder: the region
// table (the bounds of each Tycho region) and the Hipparcos number index (each number's
// position and magnitude). Each is opened on first use; a missing table answers false.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

// The bounds (radians) of region 1..9537, in the argument order of a chunk grid's WantRange.
bool HTRegionBounds(int32_t region, double& northLatitude, double& southLatitude, double& westLongitude,
                    double& eastLongitude);
// The J2000 direction and magnitude of Hipparcos number 1..120499; false for a number
// without a star.
bool HTHipparcosIndexLookup(int32_t hip, TCartesian& direction, double& magnitude);
// "region-number-component" (component 1 when left out); false unless region and number are
// both not 0.
bool HTStarParseIdentifier(const LString& text, int32_t& region, int32_t& number, int32_t& component);
// Forget the opened tables, so that the next use looks for them again (tests).
void ResetHTLookupTables();
