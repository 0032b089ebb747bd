#pragma once
// The logarithmic scale of a zoom control: a fraction 0..1 of its track against a field of
// view between the widest field (at 0) and the smallest (at 1), angles in radians.

// The field at the fraction (clamped into 0..1), itself clamped between the two bounds;
// equal bounds give that field.
double ZoomFieldFromFraction(double fraction, double widest, double smallest);
// The fraction of the field (clamped between the bounds), clamped into 0..1; equal bounds
// give 0.5.
double ZoomFractionFromField(double field, double widest, double smallest);
