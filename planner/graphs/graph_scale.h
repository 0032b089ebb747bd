#pragma once
// The graph's nice numbers: grid values and time-axis offsets fall on 1, 2 and 5 times a
// power of ten, and the time axis names its unit from the span of one label.
#include <cstdint>

// 0 stays 0; otherwise 1, 2 or 5 (floor rule) or 1, 2, 5 or 10 (nearest rule) times the
// power of ten of |x|, with the sign of x.
double RoundToSignificant(double x, bool nearest);

struct GraphTimeUnit {
    double unitsPerDay;
    int16_t nameItem;   // of the date and time words (string list 10021)
};
// The unit of time labels one label step (days) apart.
GraphTimeUnit ChooseGraphTimeUnit(double stepDays);
// Decimals of an offset label: 2, one more below 0.1 and 0.01, one fewer at or above 1, 10
// and 100, never below 0; 1 for 0.
int16_t GraphOffsetDecimals(double value);
// Decimals of every label of one axis, from its step as the axis rounds its values: one
// format for the whole axis, so "5" never stands beside "10.0".
int16_t GraphAxisDecimals(double step, bool nearest);
