#pragma once
// Delta T, dynamical time minus universal time, and the Julian-century time arguments.
// A piecewise model fitted to the record of the Earth's rotation (63.86 s at J2000), with
// the measured yearly values from 2005 on.

// Delta T in seconds for a universal-time Julian day. A NaN day gives NaN.
double ComputeDeltaT(double julianDay);

// ComputeDeltaT in days (÷ 86400): the form a clock stores.
double ComputeDeltaTDays(double julianDay);

// Julian centuries since J2000 of dynamical time (the day plus Delta T in days) and of
// universal time.
double JulianCenturiesTT(double julianDay, double deltaTDays);
double JulianCenturiesUT(double julianDay);
