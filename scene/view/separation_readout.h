#pragma once
// The measuring tool's readout: the angle between two sky directions, the position angle of
// the second seen from the first, the distance between two objects in space, and where the
// readout stands beside the measured line.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

// Below 10 arc seconds a separation reads in decimals, from there on in degrees, minutes
// and seconds.
constexpr double kSeparationDecimalBelow = 4.84813681109536e-05;
// The line and readout appear once the drag spans more than this, across or down.
constexpr float kSeparationShownBeyond = 4.0f;
// An end snaps onto an object drawn at most this far from the pointer.
constexpr double kSeparationSnapPixels = 10.0;

// Whether the edition shows the position angle, as the scene services answer (none: not
// shown).
bool IsPositionAngleOffered();

// The pen position of the readout's first line, for a line from start to end: beside the
// midpoint, on the side away from the line.
FPoint SeparationReadoutPosition(FPoint start, FPoint end, int16_t lineHeight);
// True when the drag spans enough to show the line.
bool SeparationLineShown(FPoint start, FPoint end);

// The position angle of `to` seen from `from` (both frame 4), north through east, [0, 2π).
double PositionAngle(const TCartesian& from, const TCartesian& to);

void FormatSeparation(double angle, LString& out);
void FormatPositionAngle(double angle, LString& out);
void FormatSeparationDistance(double metres, LString& out);
// The text shown in place of a separation when the end has no sky direction.
void NoSeparationText(LString& out);
