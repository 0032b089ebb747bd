// The diagram's picture: black ground, magnitude ticks and colour labels with their grid,
// the stars as coloured dots, and in absolute mode the main sequence and region names.
#include <climits>
#include <cstdio>

#include "foundation/core/lstring.h"
#include "framework/drawing/savers.h"
#include "plugins/hrdiagram/hr_diagram_pane.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "render/pixels/star_colors.h"
#include "render/surface/screen_environment.h"
#include "solarsystem/solar_system_string_lists.h"

namespace {

constexpr int16_t kRegionNamesListID = 10082;
constexpr double kOverlayScale = 0.8;

struct MainSequencePoint {
    double colourIndex, magnitude;
};
// Joined by straight lines in this order, so a new point has to be inserted where it belongs along
// the curve. The magnitudes are absolute.
constexpr MainSequencePoint kMainSequence[] = {
    {-0.2, -3.1}, {-0.15, -1.2}, {-0.1, -0.2}, {-0.05, 0.7}, {0.0, 1.1},  {0.1, 1.7},  {0.2, 2.3},  {0.3, 2.7},
    {0.4, 3.4},   {0.5, 4.2},    {0.6, 4.9},   {0.7, 5.4},   {0.8, 5.9},  {0.9, 6.4},  {1.0, 6.75}, {1.1, 7.2},
    {1.2, 7.6},   {1.3, 8.15},   {1.4, 8.9},   {1.45, 9.5},  {1.5, 10.2}, {1.6, 11.7}, {1.7, 13.2}};
// Entry i takes string i + 1 of the region names list, so both orders must agree, and
// DrawRegionLabels counts to three by itself.
constexpr MainSequencePoint kRegionPoints[] = {{1.2, 1.2}, {1.1, -2.8}, {0.0, 9.0}};

// The diagram's own colour model, with the factory brightness, contrast and saturation.
const TStarColors& DiagramColours() {
    static const TStarColors colours;
    return colours;
}

// Takes the colour by value because ScaleRGB changes its argument; the caller's colour, often a
// setting, stays as it is.
TRGBColor Scaled(TRGBColor colour, double factor) {
    ScaleRGB(colour, factor);
    return colour;
}

// An unknown mode gets the colour index title, in step with ColourLabelsForMode.
int16_t StatusTitleItem(int32_t axisMode) { return axisMode == 2 ? 5 : axisMode == 3 ? 4 : 3; }

}  // namespace

// The metrics are read last, once name, style and size are realized, because the axes are spaced
// by this font's ascent and descent. With an empty name the family already set in the port stays.
void THRDiagramPane::ApplyDiagramFont(TTavrinGDI& gdi) {
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    if (settings.fontName.Length() > 0) gdi.SetFontName(settings.fontName);
    gdi.SetTextStyle(0);
    gdi.SetTextSize(int16_t(settings.fontSize));
    gdi.RealizeFont();
    gdi.GetFontMetrics(mMetrics);
}

// The order matters: the font comes before anything is measured, the magnitudes before the layout,
// and the layout and label scale before the drawing steps that read them. Later steps paint over
// earlier ones, so the main sequence lies on top of the stars.
void THRDiagramPane::DrawContent() {
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    QDRect plot;
    // Leaving here keeps a pending copy request for the next draw that has a usable frame.
    if (!GetFrameRectLocal(plot) || plot.left > plot.right || plot.top > plot.bottom) return;
    // The old mark goes with the redraw and must never come back over it.
    mSaveUnder.clear();
    TScreenEnvironment* surface = GetSurface();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    StColorSaver colours;
    ApplyDiagramFont(gdi);
    const TRGBColor black{0, 0, 0};
    gdi.SetDrawColor(&black);
    gdi.FillRectNoOutline(FRect{float(plot.top), float(plot.left), float(plot.bottom), float(plot.right)});
    // Must come before LayoutPlot, whose automatic range reads the smallest and largest absolute
    // magnitude.
    if (settings.absoluteMagnitudes) mSet.ComputeAbsoluteMagnitudes();
    mLayout.LayoutPlot(plot, settings, mSet);
    mLabelScale = settings.dimLabels ? settings.dimFactor : 1.0;
    DrawAxes(gdi);
    DrawPoints(plot);
    DrawRegionLabels(gdi);
    DrawMainSequence(gdi);
    // Copied only after the last layer, so the clipboard gets the complete picture. Without a
    // surface the request is dropped, not kept for later.
    if (mCopyRequest && surface != nullptr) surface->CopyToClipboard();
    mCopyRequest = false;
    UpdateStatusCaption(gdi);
}

// The magnitude ticks go first because the colour labels' grid lines need the width of the widest
// number.
void THRDiagramPane::DrawAxes(TTavrinGDI& gdi) {
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    if (!settings.axesAndLabels) return;
    // This factor is applied to colours that mLabelScale has already dimmed. With a dim factor of
    // 0.5 the lines end at 0.5 * 0.6 = 0.3, the same strength as without dimming.
    const double lineScale = settings.dimLabels ? 0.6 : 0.3;
    const TRGBColor labelColour = Scaled(settings.labelColour, mLabelScale);
    const TRGBColor gridColour = Scaled(labelColour, lineScale);
    const QDRect& plot = mLayout.Plot();
    // The top of the row kept for the colour labels. With the bottom at 280, descent 3 and ascent
    // 12 it is 262, and a magnitude is written only above 250.
    const int32_t limit = plot.bottom - mMetrics.descent - mMetrics.ascent - 3;
    // If no tick is drawn, this start value lets each colour line pass the test below; adding 3 to
    // it does not overflow.
    int32_t widest = INT32_MIN;
    const int32_t step = mLayout.MagnitudeStep();
    // The lower limit itself gets no tick: from -11 to 15 with step 5 the labels are -10, -5, 0, 5
    // and 10. A bottom limit above the top one gives a negative range and usually no ticks.
    for (int32_t v = mLayout.FirstTick(step); v < mLayout.YOrigin() + mLayout.YRange(); v += step) {
        gdi.SetDrawColor(&labelColour);
        char digits[16];
        // The leading space takes the place of the minus sign, so that digits of both signs
        // roughly line up.
        const int length = std::snprintf(digits, sizeof digits, v >= 0 ? " %d" : "%d", int(v));
        const LStr255 text(digits, uint8_t(length));
        const THRPanePoint p = mLayout.DiagramToPane(mLayout.XOrigin(), v);
        // The pen sets the baseline, so half the ascent is added to centre the digits on the tick.
        gdi.MovePenTo(p.h, int16_t(p.v + mMetrics.ascent / 2));
        const bool shown = p.v < limit - mMetrics.ascent;
        if (shown) gdi.DrawPString(text.PStringPtr());
        // Measured for hidden labels too, so they also count towards the widest.
        const int32_t width = gdi.MeasurePString(text.PStringPtr());
        if (width > widest) widest = width;
        if (shown && settings.grid) {
            gdi.SetDrawColor(&gridColour);
            gdi.MovePenTo(int16_t(p.h + width + 1), p.v);
            gdi.DrawLineTo(plot.right, p.v);
        }
    }
    const auto labels = ColourLabelsForMode(settings.axisMode);
    // A plot under 200 pixels wide shows every second label, starting with the first, to keep them
    // from running together.
    const size_t labelStep = plot.right - plot.left < 200 ? 2 : 1;
    for (size_t i = 0; i < labels.size(); i += labelStep) {
        TRGBColor colour;
        DiagramColours().ColorIndexToRGB(labels[i].colourIndex, colour);
        colour = Scaled(colour, mLabelScale);
        gdi.SetDrawColor(&colour);
        const LStr255 text(labels[i].text);
        const int16_t width = int16_t(gdi.MeasurePString(text.PStringPtr()));
        // Only the horizontal result is used; the magnitude is just a filler that maps to the
        // plot's top.
        const THRPanePoint p = mLayout.DiagramToPane(labels[i].colourIndex, mLayout.YOrigin());
        gdi.MovePenTo(ColourLabelLeft(plot, p.h, width), int16_t(plot.bottom - mMetrics.descent - 2));
        gdi.DrawPString(text.PStringPtr());
        // Keeps the vertical lines off the magnitude digits: with a widest number of 24 pixels,
        // the first line may stand at 28.
        if (settings.grid && p.h > widest + 3) {
            const TRGBColor line = Scaled(colour, lineScale);
            gdi.SetDrawColor(&line);
            gdi.MovePenTo(p.h, int16_t(limit));
            gdi.DrawLineTo(p.h, plot.top);
        }
    }
}

// Besides drawing, this records where each star landed in the pane. A star without a colour index,
// or in absolute mode without an absolute magnitude, has no place on the diagram and is passed
// over.
void THRDiagramPane::DrawPoints(const QDRect& plot) {
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    TScreenEnvironment* surface = GetSurface();
    const bool pixels = surface != nullptr && surface->IsDrawable();
    const uint32_t format = pixels ? surface->GetPixelFormat() : 0;
    if (pixels) surface->BuildStarLevelTable();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    for (THRDataPoint& point : mSet.Points()) {
        if (!point.hasColourIndex || (settings.absoluteMagnitudes && !point.hasAbsoluteMagnitude)) continue;
        const double y = settings.absoluteMagnitudes ? point.absoluteMagnitude : point.apparentMagnitude * 0.01;
        // The stored colour index is in thousandths, so 620 is drawn at 0.62.
        const THRPanePoint at = mLayout.DiagramToPane(point.colourIndex * 0.001, y);
        // Stored before the bounds test, so stars outside the plot get a position as well.
        point.diagramV = at.v;
        point.diagramH = at.h;
        point.placed = true;
        if (at.v < plot.top || at.v >= plot.bottom || at.h < plot.left || at.h >= plot.right) continue;
        if (pixels) {
            surface->PlotStarDot(settings.dotSize, at.fineV, at.fineH, DiagramColours().GetStarPixel(point.colourIndex, format, false));
        } else {
            // Drawing straight to the window after a failed surface: a small disc.
            TRGBColor colour;
            DiagramColours().ColorIndexToRGB(point.colourIndex * 0.001, colour);
            gdi.SetDrawColor(&colour);
            // The setting is a diameter in 1/256 pixel, hence the division by 512: 400 gives a
            // radius of about 0.78 pixel.
            const float r = float(settings.dotSize) / 512.0f;
            const float v = float(at.fineV) / 256.0f, h = float(at.fineH) / 256.0f;
            gdi.FillEllipse(FRect{v - r, h - r, v + r, h + r});
        }
    }
}

void THRDiagramPane::DrawRegionLabels(TTavrinGDI& gdi) {
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    // The region points are absolute magnitudes and would mean nothing on an apparent scale.
    if (!settings.axesAndLabels || !settings.regionLabels || !settings.absoluteMagnitudes) return;
    const TRGBColor colour = Scaled(Scaled(settings.overlayColour, kOverlayScale), mLabelScale);
    gdi.SetDrawColor(&colour);
    for (int16_t i = 0; i < 3; ++i) {
        const LStr255 text(kRegionNamesListID, int16_t(i + 1));
        const int32_t width = gdi.MeasurePString(text.PStringPtr());
        const THRPanePoint p = mLayout.DiagramToPane(kRegionPoints[i].colourIndex, kRegionPoints[i].magnitude);
        // Centred sideways on the point, with the text's baseline at its height.
        gdi.MovePenTo(int16_t(p.h - width / 2), p.v);
        gdi.DrawPString(text.PStringPtr());
    }
}

void THRDiagramPane::DrawMainSequence(TTavrinGDI& gdi) {
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    // Needs absolute mode for the same reason as the region names, and hides together with the
    // axes.
    if (!settings.axesAndLabels || !settings.mainSequence || !settings.absoluteMagnitudes) return;
    const TRGBColor colour = Scaled(Scaled(settings.overlayColour, kOverlayScale), mLabelScale);
    gdi.SetDrawColor(&colour);
    const THRPanePoint first = mLayout.DiagramToPane(kMainSequence[0].colourIndex, kMainSequence[0].magnitude);
    gdi.MovePenTo(first.h, first.v);
    // The loop begins at the point where the pen already stands, so its first line has no length.
    for (const MainSequencePoint& point : kMainSequence) {
        const THRPanePoint p = mLayout.DiagramToPane(point.colourIndex, point.magnitude);
        gdi.DrawLineTo(p.h, p.v);
    }
}

// Shows the axis title with the star count, then the count alone if that is too wide, then
// nothing. The widths are measured in the font ApplyDiagramFont chose, so it has to run before
// this.
void THRDiagramPane::UpdateStatusCaption(TTavrinGDI& gdi) {
    LView* super = GetSuperView();
    LPane* status = super != nullptr ? super->FindPaneWithId(PaneIDT(kHRStatusPaneID)) : nullptr;
    if (status == nullptr) return;
    const HRDiagramSettings& settings = GetHRDiagramSettings();
    LStr255 count;
    // Counts all gathered stars, including those DrawPoints passes over or finds outside the plot.
    count.AssignLong(int32_t(mSet.Points().size()));
    count.Append(LStr255(kPluginDataLinesListID, 1));
    LStr255 text(kPluginDataLinesListID, StatusTitleItem(settings.axisMode));
    text.Append(count);
    int16_t width = 0, height = 0;
    status->CopyFrameSize(width, height);
    if (gdi.MeasurePString(text.PStringPtr()) > width) text.Assign(count);
    if (gdi.MeasurePString(text.PStringPtr()) > width) text.Assign(LStr255());
    status->SetCaption(text);
    status->InvalidateFrame();
}
