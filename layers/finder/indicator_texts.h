#pragma once
// What the indicator list shows of an indicator: its size and where it stands.
#include "foundation/core/lstring.h"

class TIndicator;
class TSituation;

// The size in degrees, three significant digits.
void FormatIndicatorSize(const TIndicator& indicator, LString& out);
// "Centre of view" (offsets 0), "Off the centre of view", or the fixed place: altitude and
// azimuth for one fixed in the horizon frame, right ascension and declination otherwise.
void DescribeIndicatorPlace(const TIndicator& indicator, TSituation* situation, LString& out);
