#pragma once
// Where things go on a colour-magnitude diagram: the scales of both axes over the plot
// rectangle, a (colour index, magnitude) pair in pane pixels, the magnitude ticks and the
// colour labels of each axis mode. Drawing reads these; so do clicks and the mark.
#include <cstdint>
#include <span>

#include "foundation/geometry/points_rects.h"

struct HRDiagramSettings;
class THRDataSet;

struct THRColourLabel {
    const char* text;
    double colourIndex;   // the B-V the label is centred on
};

// The labels along the bottom for an axis mode (1 B-V and any unknown mode, 2 spectral
// class, 3 temperature).
std::span<const THRColourLabel> ColourLabelsForMode(int32_t axisMode);

struct THRPanePoint {
    int32_t fineV = 0, fineH = 0;   // 1/256 pixel
    int16_t v = 0, h = 0;
};

class THRPlotLayout {
public:
    // The scales for the rectangle, the settings' limits or, with the automatic range, the
    // set's magnitudes (absolute or apparent) with a margin of one magnitude.
    void LayoutPlot(const QDRect& plot, const HRDiagramSettings& settings, const THRDataSet& set);
    THRPanePoint DiagramToPane(double colourIndex, double magnitude) const;

    // 1 above 72 pixels per magnitude, 2 above 31, else 5.
    int32_t MagnitudeStep() const;
    // The first labelled magnitude: floor of the top, moved by its remainder toward zero.
    int32_t FirstTick(int32_t step) const;

    const QDRect& Plot() const { return mPlot; }
    double YOrigin() const { return mYOrigin; }
    double YRange() const { return mYRange; }
    double XOrigin() const { return mXOrigin; }
    double XRange() const { return mXRange; }

private:
    QDRect mPlot{};
    double mYScale = 0.0, mYOrigin = 0.0, mYRange = 0.0;
    double mXScale = 0.0, mXOrigin = 0.0, mXRange = 0.0;
};

// The pen's left edge for a colour label w pixels wide centred at h, kept inside the plot.
int16_t ColourLabelLeft(const QDRect& plot, int16_t centreH, int16_t width);
