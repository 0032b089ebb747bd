#pragma once
// A picture wrapped around an axis (a panorama, the Milky Way) packs ever more of its columns
// into a texel's width toward the axis: drawn there, a screen pixel stands for a run of them,
// and one texel sampled alone shows as streaks running out from the pole. Each row is
// averaged over as many neighbouring texels as its circle packs into one.
#include <cstdint>

struct TPixelBlock;

// How a block's rows lie about the axis: the elevation (degrees from the axis's circle, 90
// at the axis) of the top and bottom edges, and the degrees one texel spans along a row (on
// the circle at elevation 0) and down a column.
struct TConvergingRows {
    double topElevation = 90.0;
    double bottomElevation = -90.0;
    double rowDegreesPerTexel = 1.0;
    double columnDegreesPerTexel = 1.0;
    bool wraps = false;   // the rows close round the axis (a span of 360 degrees in one block)
};

// The texels a row at that elevation averages: 1 where its columns do not converge.
int32_t ConvergingRunLength(const TConvergingRows& rows, double elevation, int32_t width);
// Averages each row of a 32-bit block (every channel) over its run; other blocks stay.
void AverageConvergingRows(const TPixelBlock& pixels, const TConvergingRows& rows);
