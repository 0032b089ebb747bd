#pragma once
// The plug-in data line of a star known by its place and brightness alone (the guide stars and
// the data sets): its designation, "0", its label, right ascension and declination in
// degrees, its magnitude, then the fields it has no value for (parallax, colour index, the two
// proper motions, variability and flag), joined by the separator of string list 10081.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

void BuildPlainStarPluginLine(const LString& designation, const LString& label, const TCartesian& direction,
                              int32_t level, LString& out);
// The line copied into a hook record's text buffer of 256 bytes (length byte first).
void CopyPluginLine(const LString& line, unsigned char* buffer);
