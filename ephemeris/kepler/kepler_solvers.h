#pragma once
// Kepler's problem, free of any body: the elliptic solver (Newton's method, with Mikkola's
// cubic start for nearly parabolic ellipses) and the near-parabolic solver (a series in
// s = tan(ν/2) started from Barker's equation).

// M − 2π floor(M / 2π + 0.5): into [−π, π).
double ReduceMeanAnomaly(double M);
// Mikkola's starting value for e > 0.97 and |M| < 0.6; M itself elsewhere. M reduced.
double KeplerStartValue(double M, double e);
// The eccentric anomaly for a reduced M: Newton steps while a step exceeds the tolerance,
// at most 100; steps (when given) receives the count.
double SolveKeplerEquation(double M, double e, double tolerance, int* steps = nullptr);

// Solves s³ + 3s = W for s = tan(ν/2).
double SolveBarkerEquation(double W);
// True anomaly for eccentricity e near 1 and the Barker argument W.
double NearParabolicTrueAnomaly(double W, double e);
