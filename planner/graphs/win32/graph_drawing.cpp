// One frame of the graph pane: title strip and plot, background, value grid, curves, time
// axis and zoom buttons, on the pane's OpenGL context or through an offscreen surface.
#include <algorithm>
#include <cmath>

#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/rgb_color.h"
#include "planner/graphs/graph_scale.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/win32/graph_view.h"
#include "render/colour/float_colour.h"
#include "render/pictures/picture_utilities.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

// The pixel columns at each side of the pane that stay background.
constexpr int16_t kEdgeColumns = 2;
// Colour channels are 16 bits wide, so 0xFFFF is full strength: this one is full red and green
// without blue, a plain yellow.
constexpr TRGBColor kNowColour{0xFFFF, 0xFFFF, 0};
constexpr TRGBColor kTickColour{0x7530, 0x88B8, 0x59D8};
constexpr TRGBColor kDarkGrey{0x1555, 0x1555, 0x1555};
constexpr TRGBColor kBrown{0x6666, 0x3333, 0};

TFloatColour Float(const TRGBColor& c) { return TFloatColour::FromRGB(c); }

// The colour comes in by value, so scaling changes the copy and the shared constants and
// appearance settings keep their own values.
TRGBColor Scaled(TRGBColor c, double factor) {
    ScaleRGB(c, factor);
    return c;
}

// The listening flag is back as it was on every way out of a frame.
struct ListeningPause {
    // ReceiveMessage answers time, place and selection changes with InvalidateFrame. With
    // listening stopped, a change the frame itself causes does not ask for another frame. The
    // earlier state is remembered rather than assumed, so a pane that was already deaf stays so
    // afterwards.
    explicit ListeningPause(LListener& l) : listener(l), was(l.IsListening()) { l.StopListening(); }
    ~ListeningPause() { listener.SetListening(was); }
    LListener& listener;
    bool was;
};

}  // namespace

// Draws at once, with no wait for a paint message; the trackers call it directly during a press.
// An invisible pane, or one that gets no focus, is left as it was.
void TGraphView::DrawPane(RgnHandle, bool, bool) {
    if (!IsVisible() || !EstablishFocus(nullptr)) return;
    DrawContent();
}

// Runs one whole frame in a fixed order: remember the current port and target, begin on OpenGL or
// offscreen, lay out, bring the samples up to date, paint from back to front, restore the target,
// then present. An empty frame, or a surface that cannot be had, ends it early, and a copy request
// then waits for a later frame.
void TGraphView::DrawContent() {
    ListeningPause pause(*this);
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    if (width <= 0 || height <= 0) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Port, window and device context are read before BeginGraphDrawing, because the offscreen
    // path redirects drawing; read any later they would name the surface and not the pane.
    GrafPtr port = GetCurrentPort();
    HWND window = gdi.CurrentWindow();
    HDC dc = gdi.CurrentDC();
    if (!BeginGraphDrawing(frame)) return;
    // The OpenGL context's coordinates start at the pane's corner.
    const QDRect f = mDrawer.IsActive() ? QDRect{0, 0, height, width} : frame;
    try {
        // The layout comes first because mPlot feeds what follows: its width is passed to
        // UpdateSamples, and TimeToX, ValueToY and DaysPerPixel all compute from it.
        LayOut(f);
        if (TScene* scene = GetScene(); scene != nullptr && scene->GetSituation() != nullptr)
            mEngine->SetCentreTime(scene->GetSituation()->GetTime()->GetJulianDay());
        // The centre time is set before this call so that the samples belong to the moment the
        // middle of the plot shows in this same frame.
        mEngine->UpdateSamples(mPlot.right - mPlot.left, mAppearance);
        const bool plotOK = mPlot.right > mPlot.left && mPlot.bottom > mPlot.top;
        const bool stripOK = mStrip.right > mStrip.left && mStrip.bottom > mStrip.top;
        // Later drawing covers earlier drawing: the grid lines go under the curves and the value
        // labels over them, which is why DrawValueGrid runs twice with opposite flags.
        if (plotOK) {
            DrawBackground();
            DrawValueGrid(true, false);
            DrawCurves();
            DrawValueGrid(false, true);
        }
        if (stripOK) {
            DrawTimeAxis();
            DrawZoomButtons();
        }
        // The outer two pixel columns on each side are always background.
        TRGBColor fore, back;
        // Painted last, so these columns also cover the ends of grid lines, curves and strip that
        // reach the pane's sides.
        GetWindowColours(fore, back);
        for (const float x : {float(f.left), float(f.right - kEdgeColumns)}) {
            const float top = float(f.top), bottom = float(f.bottom), right = x + float(kEdgeColumns);
            gdi.FillQuad(FPoint{top, x}, FPoint{top, right}, FPoint{bottom, right}, FPoint{bottom, x}, 5, Float(back));
        }
    } catch (...) {
        // The offscreen path has switched port and target by now, so both are put back before the
        // exception travels on; otherwise the caller would go on drawing into the surface.
        if (!mDrawer.IsActive() && mSurface) {
            mSurface->FinishDrawing();
            gdi.SelectToolboxPort(port);
            gdi.SetTarget(window, dc);
        }
        throw;
    }
    // ZoomTime sets these flags and the frame just drawn has shown them, so a pressed button stays
    // lit for one completed frame.
    mZoomInPressed = mZoomOutPressed = false;
    if (!mDrawer.IsActive()) {
        // The surface is finished and the window's target restored before EndGraphDrawing, which
        // copies the finished picture to the window.
        mSurface->FinishDrawing();
        gdi.SelectToolboxPort(port);
        gdi.SetTarget(window, dc);
    }
    EndGraphDrawing(frame);
    mCopyRequest = false;
}

// Chooses the frame's path and returns false when there is nothing to draw on. An active OpenGL
// drawer makes the offscreen surface needless, so it is dropped. Otherwise the surface object is
// made once and kept, while its allocation is renewed for the size of each frame.
bool TGraphView::BeginGraphDrawing(const QDRect& frame) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    if (mDrawer.IsActive()) {
        mSurface.reset();
        mDrawer.BeginFrame();
        return true;
    }
    if (!mSurface) mSurface = std::make_unique<TScreenEnvironment>();
    if (!mSurface->Allocate(2, frame, QDPoint{})) return false;
    mSurface->BeginDrawing();
    return mSurface->IsDrawable();
}

// Presents the finished frame and serves a pending copy request from the same picture. The request
// flag is only read here; DrawContent clears it afterwards.
void TGraphView::EndGraphDrawing(const QDRect&) {
    if (mDrawer.IsActive()) {
        // Read back before the swap: the back buffer is undefined after it.
        if (mCopyRequest) {
            int16_t w = 0, h = 0;
            CopyFrameSize(w, h);
            PictPixels image{w, h, mDrawer.ReadBackPixels(VRect{0, 0, h, w})};
            // A read-back that did not deliver exactly one value per pixel is not passed on, and
            // the clipboard keeps what it had.
            if (image.pixels.size() == size_t(w) * size_t(h)) PutDIBOnClipboard(PackedDIBOfPixels(image));
        }
        mDrawer.EndFrame();
        // EstablishFocus selects the OpenGL context only while the drawer is in a frame, so
        // calling it after EndFrame sets the ordinary focus without selecting that context again.
        EstablishFocus(nullptr);
        mDrawer.SwapBuffers();
        return;
    }
    EstablishFocus(nullptr);
    mSurface->CopyToWindow();
    // The clipboard copy has to come before the surface is allocated down to an empty rectangle in
    // the next step.
    if (mCopyRequest) mSurface->CopyToClipboard();
    mSurface->Allocate(0, QDRect{}, QDPoint{});
}

// Sets the label font on the port and splits the frame into a strip one text line high and the
// plot below it. The font stays applied for the rest of the frame, so the label widths measured
// later match what is drawn. With a top of 0 and an ascent of 11 the strip covers rows 0 to 15,
// and the plot starts at 15.
void TGraphView::LayOut(const QDRect& f) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TFontFace font;
    font.SetName(mAppearance.fontName);
    font.SetSize(mAppearance.fontSize);
    font.ApplyToPort(1.0);
    FontMetricsRecord metrics;
    gdi.GetFontMetrics(metrics);
    mAscent = metrics.ascent;
    mStrip = FRect(float(f.top), float(f.left), float(f.top + mAscent + 4), float(f.right));
    mPlot = FRect(mStrip.bottom, float(f.left), float(f.bottom), float(f.right));
}

// Takes the horizontal position first and the baseline second, while FPoint wants the vertical one
// first. Both are cut to whole pixels, so a label does not land between two columns or rows.
void TGraphView::DrawLabel(const LString& text, float h, float v, const TRGBColor& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&colour);
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) drawer->SetMode(1);
    gdi.MovePenToF(FPoint{std::trunc(v), std::trunc(h)});
    gdi.DrawPString(text.PStringPtr());
}

void TGraphView::DrawBackground() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor plain = mAppearance.darkBackground ? kBlackRGB : kWhiteRGB;
    const int32_t n = mEngine->GetSampleCount();
    // Sky bands need samples, at least one graphed object and half a day that is 20 pixels wide or
    // more. With a span of 7 days on 700 pixels a pixel is 0.01 day and half a day is 50 pixels,
    // so bands are drawn; with 31 days it is about 11 pixels and the background is plain.
    const bool bands = mAppearance.skyBackground && n > 0 && mEngine->CountGraphed() > 0 && 0.5 / DaysPerPixel() >= 20.0;
    if (!bands) {
        gdi.FillQuad(FPoint{mPlot.top, mPlot.left}, FPoint{mPlot.top, mPlot.right}, FPoint{mPlot.bottom, mPlot.right},
                     FPoint{mPlot.bottom, mPlot.left}, 5, Float(plain));
        return;
    }
    // Each band takes the sky colour of the sample at its left edge.
    for (int32_t i = 1; i < n; ++i) {
        // Both edges are truncated in the same way, so one band ends on the column where the next
        // begins. Samples that share a column give no width and are skipped without leaving a gap.
        const float x0 = std::trunc(TimeToX(mEngine->GetSample(i - 1)->time));
        const float x1 = std::trunc(TimeToX(mEngine->GetSample(i)->time));
        if (x1 <= x0) continue;
        gdi.FillQuad(FPoint{mPlot.top, x0}, FPoint{mPlot.top, x1}, FPoint{mPlot.bottom, x1}, FPoint{mPlot.bottom, x0}, 5,
                     Float(mEngine->GetSample(i - 1)->skyColour));
    }
}

// Walks down from the top of the engine's range in equal steps, rounds each value and places the
// line at the rounded value, so that line and label agree. The two flags choose which of them is
// drawn in this pass; both passes compute the same rows.
void TGraphView::DrawValueGrid(bool lines, bool labels) {
    if (!mAppearance.valueLabels || mEngine->CountGraphed() == 0) return;
    const double labelFactor = mAppearance.dimGrid ? mAppearance.dimFactor : 1.0;
    const double lineFactor = mAppearance.dimGrid ? 0.6 : 0.3;
    const TRGBColor labelColour = Scaled(mAppearance.gridColour, labelFactor);
    // The line factor works on the label colour, which is already dimmed. With a dimFactor of 0.5
    // the lines get 0.5 * 0.6 = 0.3 of the grid colour, the same as undimmed lines get from 1.0 *
    // 0.3.
    const TRGBColor lineColour = Scaled(labelColour, lineFactor);
    // Each step gets about two text lines of height, so labels do not run into each other. A plot
    // 240 pixels high with an ascent of 11 gives 240 / 24 = 10 steps; a very low plot still gets
    // one.
    const int32_t count = std::max<int32_t>(1, int32_t((mPlot.bottom - mPlot.top) / ((mAscent + 1) * 2)));
    const double low = mEngine->GetValueMinimum(), high = mEngine->GetValueMaximum();
    const double step = (high - low) / count;
    const int32_t quantity = mAppearance.quantity;
    // Magnitudes and distances are labelled as plain numbers; the other quantities are held in
    // radians and labelled in degrees.
    const bool angle = quantity != kGraphMagnitude && quantity != kGraphDistance;
    const int16_t distanceDecimals = GraphAxisDecimals(step, false);
    // NaN equals nothing, itself included, so the first value can never be taken for a repeat.
    double previous = std::nan("");
    for (int32_t i = 0; i <= count; ++i) {
        const double v = high - i * step;
        // The bottom of the range gets no line of its own. The test on i lets the first value
        // through even when the range is flat and high equals low.
        if (!(v > low) && i > 0) break;
        // Angles are rounded as degrees and turned back into radians, since a round number of
        // radians would give an uneven label.
        const double r = angle ? RoundToSignificant(v * kDegreesPerRadian, false) * kRadiansPerDegree
                               : RoundToSignificant(v, false);
        // Neighbouring steps can round to the same value; the second one would only draw over the
        // first.
        if (r == previous) continue;
        previous = r;
        LStr255 label;
        if (angle) FormatDegrees(r, label, 2, true);
        else if (quantity == kGraphMagnitude) label.AssignDouble(-r, 'f', 2);
        else {
            label.AssignDouble(r, 'f', distanceDecimals);
            label.Append(" AU", 3);
        }
        DrawValueGridLine(ValueToY(r), &label, labelColour, lineColour, lines, labels);
        // A flat range has a step of zero, and further turns would repeat this line.
        if (step <= 0.0) break;
    }
}

void TGraphView::DrawValueGridLine(float y, const LString* label, const TRGBColor& labelColour,
                                   const TRGBColor& lineColour, bool line, bool drawLabel) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // The width is measured even in the pass that draws only lines, because the line starts where
    // its label will end.
    const float labelWidth = label != nullptr ? float(gdi.MeasurePString(label->PStringPtr())) : 0.0f;
    // The half pixel puts a line of width one on the centre of its pixel row instead of on the
    // border between two rows.
    const float row = std::trunc(y) + 0.5f;
    if (line)
        gdi.DrawLine(FPoint{row, mPlot.left + float(kEdgeColumns) + labelWidth}, FPoint{row, mPlot.right},
                     Float(lineColour), 1.0f, 0);
    // Labels start right of the background edge, which would hide a minus sign.
    if (drawLabel && label != nullptr) DrawLabel(*label, mPlot.left + float(kEdgeColumns), y, labelColour);
}

void TGraphView::DrawCurves() {
    const int32_t n = mEngine->GetSampleCount();
    // The limit keeps k inside the arrays that hold one entry for each curve, such as
    // curveColours.
    const int32_t objects = std::min(mEngine->CountGraphed(), kGraphCurveCount);
    if (n == 0 || objects == 0) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const int32_t quantity = mAppearance.quantity;
    const double low = mEngine->GetValueMinimum();
    // The filled area reaches from each sample's top value down to the plot's lower edge. A
    // longitude offset has its zero in the middle of the plot, so that quantity is not filled.
    if (mAppearance.fillArea && quantity != kGraphLongitudeOffset) {
        for (int32_t i = 1; i < n; ++i) {
            const GraphSample& a = *mEngine->GetSample(i - 1);
            const GraphSample& b = *mEngine->GetSample(i);
            gdi.FillQuad(SampleToPoint(a.top, a.time), SampleToPoint(b.top, b.time),
                         FPoint{mPlot.bottom, TimeToX(b.time)}, FPoint{mPlot.bottom, TimeToX(a.time)}, 5,
                         Float(mAppearance.fillColour));
        }
    }
    const GraphSample& first = *mEngine->GetSample(0);
    for (int32_t k = 0; k < objects; ++k) {
        const TFloatColour colour = Float(mAppearance.curveColours[k]);
        const bool shifted = quantity == kGraphLongitudeOffset && k == 0;
        // With longitude offsets the first object appears as two edges: here its curve is moved
        // down by its radius, and the radius curve below adds the radius. A value of 0.10 with a
        // radius of 0.02 gives lines at 0.08 and 0.12.
        auto plotted = [&](const GraphSample& s) {
            return shifted && s.radii[0] != kGraphNoRadius ? double(s.values[0]) - s.radii[0] : double(s.values[k]);
        };
        // A segment is drawn only between two known values above the floor of the range;
        // a longitude offset that wraps past half a turn is not joined across the plot.
        auto joined = [&](const GraphSample& a, const GraphSample& b) {
            // The tests use the stored values and not the shifted ones, so a curve and its radius
            // curve break at the same samples.
            const float va = a.values[k], vb = b.values[k];
            if (!IsKnownGraphValue(va) || !IsKnownGraphValue(vb)) return false;
            // One end above the floor is enough to draw the segment; it is dropped when both ends
            // lie on or below the floor.
            if (va <= low && vb <= low) return false;
            // Offsets of 3.1 and -3.1 radians are close neighbours on the circle but differ by 6.2
            // as numbers, more than half a turn, so no line is drawn between them.
            return !(quantity == kGraphLongitudeOffset && std::fabs(double(va) - vb) > 3.141592653589793);
        };
        for (int32_t i = 1; i < n; ++i) {
            const GraphSample& a = *mEngine->GetSample(i - 1);
            const GraphSample& b = *mEngine->GetSample(i);
            if (joined(a, b))
                gdi.DrawLine(SampleToPoint(plotted(a), a.time), SampleToPoint(plotted(b), b.time), colour, 1.0f, 0);
        }
        // A single object gets its radius curve whatever the setting says. Two objects can both
        // have one, and with three or more only the first can, which keeps the plot readable. The
        // first sample must have a radius too.
        const bool radius = (mAppearance.radiusCurves || objects == 1) && first.radii[k] != kGraphNoRadius &&
                            (k == 0 || objects == 2);
        if (!radius) continue;
        for (int32_t i = 1; i < n; ++i) {
            const GraphSample& a = *mEngine->GetSample(i - 1);
            const GraphSample& b = *mEngine->GetSample(i);
            // Samples without a radius break the radius curve.
            if (!joined(a, b) || a.radii[k] == kGraphNoRadius || b.radii[k] == kGraphNoRadius) continue;
            gdi.DrawLine(SampleToPoint(double(a.values[k]) + a.radii[k], a.time),
                         SampleToPoint(double(b.values[k]) + b.radii[k], b.time), colour, 1.0f, 0);
        }
    }
    gdi.ResetPen();
}

// Fills the strip, marks the centre time with its label and line, then sets ticks in pairs at
// equal distances on both sides. The strip is filled here, so DrawZoomButtons has to come after
// this method.
void TGraphView::DrawTimeAxis() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor stripColour = mAppearance.darkBackground ? kDarkGrey : kWhiteRGB;
    gdi.FillQuad(FPoint{mStrip.top, mStrip.left}, FPoint{mStrip.top, mStrip.right},
                 FPoint{mStrip.bottom, mStrip.right}, FPoint{mStrip.bottom, mStrip.left}, 5, Float(stripColour));
    const float baseline = mStrip.top + mAscent + 1;
    const float cx = std::trunc(mPlot.left + (mPlot.right - mPlot.left) * 0.5f);
    LStr255 now(kGraphTextsListID, kGraphNowLabel);
    DrawLabel(now, cx - float(gdi.MeasurePString(now.PStringPtr()) / 2), baseline, kNowColour);
    gdi.DrawLine(FPoint{mPlot.top, cx + 0.5f}, FPoint{mPlot.bottom, cx + 0.5f}, Float(kNowColour), 2.0f, 0);

    // Ticks are aimed at 80 pixels apart, and the unit is chosen for that distance. A span of 7
    // days on 700 pixels gives 0.01 day a pixel and a step of 0.8 day.
    const double stepDays = DaysPerPixel() * 80.0;
    const GraphTimeUnit unit = ChooseGraphTimeUnit(stepDays);
    LStr255 unitName(kDateTimeWordsListID, unit.nameItem);
    const float unitLeft = mStrip.right - 15.0f - float(gdi.MeasurePString(unitName.PStringPtr()));
    DrawLabel(unitName, unitLeft, baseline, kTickColour);
    // The unit's name stands at the right end of the strip; a "+" tick that would come within 20
    // pixels of it is left out together with its line.
    const float limit = unitLeft - 20.0f;
    const double span = mEngine->GetSpan(), centre = mEngine->GetCentre();
    const float width = mStrip.right - mStrip.left;
    const int16_t decimals = GraphAxisDecimals(stepDays * unit.unitsPerDay, true);
    double previous = 0.0;
    // Only the later half of the span is walked, because the earlier half mirrors it. The test on
    // stepDays ends the loop for a step that would never bring the offset forward.
    for (double offset = stepDays; offset < span / 2.0 && stepDays > 0.0; offset += stepDays) {
        const double u = RoundToSignificant(offset * unit.unitsPerDay, true);
        // Rounding can give two steps the same number, and since previous starts at zero a step
        // that rounds to zero is passed over as well.
        if (u == previous) continue;
        previous = u;
        LStr255 text;
        text.AssignDouble(u, 'f', decimals);
        // The tick stands at the rounded time and not at the raw offset, so its place agrees with
        // the number beside it.
        const float x = TimeToX(centre + u / unit.unitsPerDay);
        // Mirrors x about the strip's middle. With a left edge of 0 and a width of 700, a tick at
        // 430 has its partner at 270.
        const float xm = 2.0f * mStrip.left + width - x;
        auto tick = [&](float at, char sign) {
            LStr255 label;
            label.AssignChar(uint8_t(sign));
            label.Append(text);
            DrawLabel(label, at - 12.0f, baseline, kTickColour);
            gdi.DrawLine(FPoint{mPlot.top, std::trunc(at) + 0.5f}, FPoint{mPlot.bottom, std::trunc(at) + 0.5f},
                         Float(kTickColour), 1.0f, 0x1C47);
        };
        // A "-" label begins 12 pixels left of its tick: it keeps clear of the zoom buttons.
        if (xm - 12.0f >= mStrip.left + float(kZoomControl.right) + 2.0f) tick(xm, '-');
        if (x < limit) tick(x, '+');
    }
}

// The control drawn as vectors: a minus on the left half, a plus on the right.
void TGraphView::DrawZoomButtons() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const QDRect c = kZoomControl;
    // The control's rectangle is relative to the pane's corner, so the strip's corner is added
    // here; OnClick subtracts the frame's corner before it tests the same rectangle.
    const float top = mStrip.top + c.top, left = mStrip.left + c.left;
    const float bottom = mStrip.top + c.bottom, right = mStrip.left + c.right;
    // Whole-number halving, as in TZoomTracker, so the half that lights up is the half that was
    // pressed.
    const float half = float((c.right - c.left) / 2);
    // The strongest channel, 0x6666 or 26214, becomes about 41942 at this factor and stays within
    // 16 bits.
    const TRGBColor pressed = Scaled(kBrown, 1.6);
    gdi.FillQuad(FPoint{top, left}, FPoint{top, right}, FPoint{bottom, right}, FPoint{bottom, left}, 5, Float(kDarkGrey));
    if (mZoomOutPressed)
        gdi.FillQuad(FPoint{top, left}, FPoint{top, left + half}, FPoint{bottom, left + half}, FPoint{bottom, left}, 5,
                     Float(pressed));
    if (mZoomInPressed)
        gdi.FillQuad(FPoint{top, left + half}, FPoint{top, right}, FPoint{bottom, right}, FPoint{bottom, left + half}, 5,
                     Float(pressed));
    const float m = std::trunc((top + bottom) / 2.0f) + 0.5f;
    const float width = right - left;
    // The signs sit a quarter of the width in from each side, the middle of their halves, and each
    // arm reaches 4 pixels out from there.
    const float x1 = std::trunc(left + width / 4.0f) + 0.5f, x2 = std::trunc(right - width / 4.0f) + 0.5f;
    gdi.DrawLine(FPoint{m, x1 - 4}, FPoint{m, x1 + 4}, Float(kBrown), 1.0f, 0);
    gdi.DrawLine(FPoint{m, x2 - 4}, FPoint{m, x2 + 4}, Float(kBrown), 1.0f, 0);
    gdi.DrawLine(FPoint{m - 4, x2}, FPoint{m + 4, x2}, Float(kBrown), 1.0f, 0);
}
