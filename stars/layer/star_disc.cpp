/*
 * Works out how large a star is drawn and draws its disc and marks. Sizes are integers in 1/256
 * pixel, while the canvas calls take float pixels; the marks are built from canvas calls, so they
 * work on any canvas.
 */
#include "stars/layer/star_disc.h"

#include <algorithm>
#include <cmath>

namespace {
int16_t gPlotLevel = 500;
}

bool StarSizeFromMagnitude(int32_t level, int32_t reference, uint32_t colour, bool clamp, int32_t knee,
                           int32_t& size) {
    int32_t d = reference - level;
    if (colour != 0) d += d >> 2;
    // The size stays continuous at the knee. With reference 500, level 100, a colour and knee 300,
    // d is 400, then 500, then 2 x 500 - 300 = 700, about 2.7 pixels.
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
    // The plotter takes size and position in 1/256 pixel, so 2.5 pixels become 640.
    TStarDotPlotter(mBlock, mLevels)
        .PlotStarDot(int32_t(size * 256.0f), int32_t(point.v * 256.0f), int32_t(point.h * 256.0f), colour);
}

TFloatColour MarkColour(const TRGBColor* colour, bool invert) {
    TFloatColour c(1, 1, 1, 1);
    if (colour != nullptr) c = TFloatColour(colour->Red() / 65535.0f, colour->Green() / 65535.0f, colour->Blue() / 65535.0f, 1);
    if (invert) c.Invert();
    return c;
}

void DrawVariableMark(TStarCanvas& canvas, FPoint point, float size, uint32_t colour, int32_t variableClass,
                      bool busy, bool portMode) {
    int32_t dots = 0;
    switch (variableClass) {
    case 2: case 7: dots = 8; break;
    case 3: case 6: dots = 12; break;
    case 4: dots = 24; break;
    default: return;
    }
    const double radius = std::max(double(size), 3.0);
    float dot = std::max(size * 0.25f, 0.5f);
    if (!portMode) dot = std::min(dot, 1.3f);
    const double step = 2.0 * 3.14159265358979323846 / dots;
    // Each dot's offset is the last one turned by the step, so sine and cosine are computed once
    // for the whole ring.
    const double c = std::cos(step), s = std::sin(step);
    double vx = 0.0, vy = radius;
    for (int32_t i = 0; i < dots; ++i) {
        const FPoint at{float(point.v + vy), float(point.h + vx)};
        if (portMode) canvas.FillBlackDisc(at, dot);
        else canvas.DrawStarDisc(at, dot, colour, busy);
        const double nx = vx * c + vy * s, ny = vy * c - vx * s;
        vx = nx;
        vy = ny;
    }
}

void DrawBinaryMark(TStarCanvas& canvas, FPoint point, float gap, float size, const TRGBColor* colour, bool invert) {
    // Size 5 and gap 3 give (9 + 3) / 2 = 6 pixels to either side of the point.
    const float half = (size * 1.8f + gap) * 0.5f;
    canvas.DrawMarkLine(FPoint{point.v - half, point.h}, FPoint{point.v + half, point.h}, MarkColour(colour, invert));
}
