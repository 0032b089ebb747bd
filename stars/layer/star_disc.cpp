#include "stars/layer/star_disc.h"

namespace {
int16_t gPlotLevel = 500;
}

bool StarSizeFromMagnitude(int32_t level, int32_t reference, uint32_t colour, bool clamp, int32_t knee,
                           int32_t& size) {
    int32_t d = reference - level;
    if (colour != 0) d += d >> 2;
    if (d > knee) d = 2 * d - knee;
    bool raised = false;
    if (d < kSmallestStarSize) {
        d = kSmallestStarSize;
        raised = true;
    }
    if (clamp && d >= kLargestStarSize) d = kLargestStarSize;
    size = d;
    return raised;
}

int16_t GetStarPlotLevel() { return gPlotLevel; }
void SetStarPlotLevel(int16_t level) { gPlotLevel = level; }

void TPixelStarCanvas::DrawStarDisc(FPoint point, float size, uint32_t colour, bool) {
    TStarDotPlotter(mBlock, mLevels)
        .PlotStarDot(int32_t(size * 256.0f), int32_t(point.v * 256.0f), int32_t(point.h * 256.0f), colour);
}
