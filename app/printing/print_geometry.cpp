#include "app/printing/print_geometry.h"

PrintGeometry ComputePrintGeometry(const PrintPage& page, int32_t infoHeight, int32_t sceneWidth,
                                   int32_t sceneHeight, bool keepProportions, bool shiftHeld) {
    PrintGeometry out;
    out.resolutionFactor = page.dotsPerInch / 72.0;
    int32_t pageHeight = page.height;
    if (infoHeight > 0 && infoHeight < pageHeight) pageHeight -= infoHeight;
    if (sceneWidth <= 0 || sceneHeight <= 0) return out;
    out.printScale = double(page.width) / sceneWidth;
    if (sceneHeight * out.printScale > pageHeight) out.printScale = double(pageHeight) / sceneHeight;
    if (keepProportions && !shiftHeld) {
        out.placeWidth = int32_t(sceneWidth * out.printScale);
        out.placeHeight = int32_t(sceneHeight * out.printScale);
    } else {
        out.placeWidth = page.width;
        out.placeHeight = pageHeight;
    }
    return out;
}
