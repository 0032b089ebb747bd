#pragma once
// Display gamma ramps of the red night mode: red dimmed less than green and blue.
#include <array>
#include <cstdint>

// Red entries 0..255, then green, then blue.
using GammaRamp = std::array<uint16_t, 3 * 256>;

// Red times 0.5 f + 0.5, green and blue times f; the factor is taken as 0..1, so no entry
// can wrap past 0xFFFF (1 gives the ramp itself).
GammaRamp ScaleGammaRamp(const GammaRamp& saved, double factor);
// The middle entries are near their mean, and the mean near the middle of the range.
bool IsGammaRampPlausible(const GammaRamp& ramp);
// Entry i of each channel is i x 256.
void ResetGammaRampToLinear(GammaRamp& ramp);
// The factor of full red mode at the strength.
inline double RedModeFactor(double strength) { return 0.6 * strength; }
