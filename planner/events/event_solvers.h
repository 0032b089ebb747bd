#pragma once
// The numerical steps of the event search: finding where a function of time crosses zero,
// where it is smallest, and walking an angle that only grows or only falls from one
// multiple of its period to the next. Time is in days; every full ephemeris evaluation is
// costly, so each step asks for as few values as it can.
#include <functional>

using TimeFunction = std::function<double(double)>;

// The instant in [a, b] where f, of opposite signs fa at a and fb at b, reaches zero, to
// within the tolerance (false position with the Illinois correction).
double SolveCrossing(const TimeFunction& f, double a, double fa, double b, double fb, double tolerance);

// The instant of f's smallest value in [a, b] (f unimodal there), to within the tolerance:
// parabolic steps, with golden-section steps where a parabola does not help.
double FindMinimum(const TimeFunction& f, double a, double b, double tolerance);

// An angle (radians) that moves one way only, and how to walk it.
struct TAngleWalk {
    double period;     // the angle's events are its multiples of this (2π divided evenly)
    int direction;     // +1 when it only grows, -1 when it only falls
    double maxRate;    // radians a day it moves at most
    double minStep;    // the step (days) once the next multiple is near
};

// Calls found(t, k) for each instant in [from, to) where the angle reaches a multiple of the
// walk's period, in time order; k numbers that multiple within a turn (0 for 0). The walk
// steps as far as the angle cannot reach the next multiple even at its greatest rate.
void WalkCrossings(const TimeFunction& angle, const TAngleWalk& walk, double from, double to, double tolerance,
                   const std::function<void(double, int)>& found);
