#pragma once
// Atmospheric refraction near the ground: how much the air lifts a direction above the
// observer's horizon. Sky directions are drawn and reported lifted; the horizon frame itself
// (its grid, the ground, the compass) is the lifted, apparent frame.
#include "foundation/geometry/vectors.h"

// The air the light crosses; standard conditions unless a caller knows better.
struct TAirConditions {
    double pressureHectopascals = 1010.0;
    double temperatureCelsius = 10.0;
};

// The lift (radians, never negative) of a direction at this true (geometric) altitude.
// Far enough below the horizon, where the formula no longer holds, the lift fades to nothing
// over a degree so that the sky stays continuous there.
double RefractionAtTrueAltitude(double trueAltitude, const TAirConditions& air = {});
// The altitude a direction appears at, and its inverse; both radians. Apparent(True(a)) == a
// to well under a milliarcsecond.
double ApparentAltitude(double trueAltitude, const TAirConditions& air = {});
double TrueAltitude(double apparentAltitude, const TAirConditions& air = {});

// The same on a vector of the local horizon frame (z towards the zenith): its azimuth and
// length are kept, its altitude lifted (Refract) or lowered back (Unrefract).
void RefractLocal(TCartesian& local, const TAirConditions& air = {});
void UnrefractLocal(TCartesian& local, const TAirConditions& air = {});
