#pragma once
// The arithmetic of a place on a body's surface, free of any situation: the body-fixed
// offset of the observer, the zone of a longitude, and the dip of the horizon.
#include <cstdint>

#include "foundation/geometry/vectors.h"

// Longitude into [-π, π).
double NormaliseLongitude(double longitude);

// The observer's offset from the body's centre in the body-fixed frame, AU: the sphere
// point of the scaled radius, its z squeezed by (1 − flattening), then lengthened by the
// elevation along the line from the centre.
TCartesian SurfaceOffset(double longitude, double latitude, double radiusAU, double flattening,
                         double elevationMetres);

// The standard zone of a longitude, whole seconds: boundaries at whole degrees 8, 23, 38 …
int32_t TimeZoneFromLongitude(double longitude);

// The dip of the geometric horizon below the local level, radians (≤ 0), for a body of
// radius R and an elevation h, both AU.
double HorizonDip(double radiusAU, double elevationAU);
