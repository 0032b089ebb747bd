#pragma once
// The superview heights by which a panels view grows or shrinks to its incoming panel.
#include <cstdint>
#include <vector>

// From current to target: one step of unit at a time (the last may pass the target), then the
// target itself; only the target when unit <= 0, nothing when they are equal.
std::vector<int32_t> RevealStepHeights(int32_t current, int32_t target, int32_t unit);
