/*
 * Turns the settings and the set's magnitude extremes into an origin and a pixels-per-unit scale
 * for each axis, then places points and ticks with them. LayoutPlot has to run first, because
 * until then the scales are zero and each point lands on the plot's corner. Values grow rightwards
 * and downwards from the left and top limits.
 */
#include "plugins/hrdiagram/hr_plot_layout.h"

#include <cmath>
#include <cstdlib>

#include "plugins/hrdiagram/hr_data_set.h"
#include "plugins/hrdiagram/hr_settings.h"

namespace {

constexpr THRColourLabel kColourIndexLabels[] = {{"-0.5", -0.5}, {"0.0", 0.0}, {"0.5", 0.5}, {"1.0", 1.0},
                                                 {"1.5", 1.5},   {"2.0", 2.0}, {"2.5", 2.5}};
constexpr THRColourLabel kSpectralLabels[] = {{"O7", -0.5}, {"B0", -0.25}, {"A0", 0.0}, {"F0", 0.2},
                                              {"G0", 0.4},  {"K0", 1.0},   {"M0", 1.5}, {"M8", 2.0}};
constexpr THRColourLabel kTemperatureLabels[] = {{"25", -0.4785}, {"10", -0.0029}, {"7", 0.31256}, {"5", 0.7051},
                                                 {"4", 1.024},    {"3", 1.514},    {"2", 2.357}};
constexpr double kAutomaticMargin = 1.0;

}  // namespace

std::span<const THRColourLabel> ColourLabelsForMode(int32_t axisMode) {
    if (axisMode == 2) return kSpectralLabels;
    if (axisMode == 3) return kTemperatureLabels;
    return kColourIndexLabels;
}

void THRPlotLayout::LayoutPlot(const QDRect& plot, const HRDiagramSettings& settings, const THRDataSet& set) {
    mPlot = plot;
    const double width = plot.right - plot.left;
    const double height = plot.bottom - plot.top;
    mXRange = settings.rightColourIndex - settings.leftColourIndex;
    // An empty range gets scale 0 instead of a division by zero. For limits -0.6 and 2.6 the range
    // is 3.2, so a plot 320 pixels wide has 100 pixels per unit.
    mXScale = mXRange != 0.0 ? width / mXRange : 0.0;
    mXOrigin = settings.leftColourIndex;
    double top = settings.topMagnitude, bottom = settings.bottomMagnitude;
    if (settings.automaticRange) {
        if (settings.absoluteMagnitudes) {
            top = set.SmallestAbsolute() - kAutomaticMargin;
            bottom = set.LargestAbsolute() + kAutomaticMargin;
        } else {
            // Apparent magnitudes are kept in hundredths: a smallest value of 250 is 2.5, which
            // puts the top at 1.5.
            top = set.SmallestApparent() * 0.01 - kAutomaticMargin;
            bottom = set.LargestApparent() * 0.01 + kAutomaticMargin;
        }
    }
    mYRange = bottom - top;
    mYScale = mYRange != 0.0 ? height / mYRange : 0.0;
    mYOrigin = top;
}

THRPanePoint THRPlotLayout::DiagramToPane(double colourIndex, double magnitude) const {
    const double fh = (colourIndex - mXOrigin) * mXScale;
    const double fv = (magnitude - mYOrigin) * mYScale;
    auto fine = [](double pixels) {
        const double value = std::trunc(pixels * 256.0);
        // Far off the plot: pinned where a 16-bit pixel position still holds it.
        constexpr double kLimit = 32767.0 * 256.0;
        return int32_t(value > kLimit ? kLimit : value < -kLimit ? -kLimit : value);
    };
    THRPanePoint p;
    p.fineV = fine(mPlot.top + fv);
    p.fineH = fine(mPlot.left + fh);
    // The shift rounds down, also below zero: 10.75 pixels is 2752 and gives 10, while -0.5 is
    // -128 and gives -1.
    p.v = int16_t(p.fineV >> 8);
    p.h = int16_t(p.fineH >> 8);
    return p;
}

int32_t THRPlotLayout::MagnitudeStep() const {
    // 260 pixels over 26 magnitudes are 10 each, so the step is 5. An empty range counts as 0 and
    // also gets 5.
    const double ppm = mYRange != 0.0 ? (mPlot.bottom - mPlot.top) / mYRange : 0.0;
    return ppm > 72.0 ? 1 : ppm > 31.0 ? 2 : 5;
}

int32_t THRPlotLayout::FirstTick(int32_t step) const {
    const double top = std::floor(mYOrigin);
    // Limited before the conversion, since a double outside the int32_t range has no defined
    // result. A top of -11 with step 5 leaves remainder -1, so the ticks start at -10.
    const int32_t start = top < -2.0e9 ? -2000000000 : top > 2.0e9 ? 2000000000 : int32_t(top);
    return start + std::abs(start % step);
}

int16_t ColourLabelLeft(const QDRect& plot, int16_t centreH, int16_t width) {
    int32_t h = centreH - width / 2;
    if (h <= plot.left) h = plot.left + 1;
    // The right edge is tested last and so wins for a label wider than the plot. In a plot from 0
    // to 200, a label 20 wide centred at 195 would end at 205 and is moved to start at 179.
    if (h + width > plot.right) h = plot.right - 1 - width;
    return int16_t(h);
}
