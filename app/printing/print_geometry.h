#pragma once
// Where the sky goes on a printed page: the scale from screen pixels to printer pixels that
// keeps the field of view, and the size of the place the scene takes on the page.
#include <cstdint>

struct PrintPage {
    int32_t width = 0;          // printable width in printer pixels
    int32_t height = 0;         // printable height
    int32_t dotsPerInch = 72;   // horizontal
};

struct PrintGeometry {
    double resolutionFactor = 1.0;   // printer pixels per point
    double printScale = 1.0;         // printer pixels per screen pixel of the scene
    int32_t placeWidth = 0;          // the scene's place on the page
    int32_t placeHeight = 0;
};

// The scene (sceneWidth by sceneHeight screen pixels) on the page, below an information
// block of infoHeight (ignored when it does not leave room). keepProportions gives the place
// the window's proportions, else the whole page; Shift held fits the page for this print.
PrintGeometry ComputePrintGeometry(const PrintPage& page, int32_t infoHeight, int32_t sceneWidth,
                                   int32_t sceneHeight, bool keepProportions, bool shiftHeld);
