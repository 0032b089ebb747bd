#pragma once
// The meridians and parallels of a chunk grid's frame drawn over its wanted cells, with hour
// and degree labels at the grid points, one meridian and the equator in an accent colour and
// small triangles at the poles. Every grid point comes from the chunker's corner projection.
#include <cstdint>

#include "foundation/values/rgb_color.h"
#include "stars/chunks/chunk_grid.h"
#include "stars/chunks/grid_canvas.h"

struct TGridSteps {
    int32_t colStep = 6;
    int32_t rowStep = 4;
    int32_t capColumnStep = 12;
    int32_t zoneColumnStep = 12;
    int32_t zoneRows = 1;
};

// The steps of a grid code; every code has those of code 7.
TGridSteps GridSteps(uint8_t gridCode);

struct TCoordinateGridStyle {
    const TRGBColor* lineColour = nullptr;     // null: white
    const TRGBColor* accentColour = nullptr;   // null: white
    uint8_t gridCode = 7;
    bool hourDirection = true;
    bool labels = false;
    bool allLines = true;
    bool centralMeridian = false;   // the meridian of column C/2 accented, and the pole marks
    bool equator = false;           // the parallel of row R/2 accented
    float width = 1.0f;
    double textScale = 1.0;
};

// The hour number shown for the meridian of grid column g: its longitude in hours, 0..23.
int32_t GridHourLabel(int32_t gridColumn, int32_t columns, bool hourDirection);

// Needs the wanted set of the same view (UpdateWantedCells).
void DrawCoordinateGrid(TChunkerBase& chunker, TGridCanvas& canvas, const TCoordinateGridStyle& style);
