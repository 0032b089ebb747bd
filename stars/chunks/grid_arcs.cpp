/*
 * Draws meridians and parallels over a chunk grid and places their labels. DrawGridArcs,
 * DrawMainMeridianArcs and DrawEquatorArcs pick cell edges and pass them to DrawMeridianArc or
 * DrawParallelArc, which project the ends, choose a piece count and send intermediate directions
 * through DrawPieces to DrawArcSegment. That draws the piece and, where it leaves the view, tries
 * PlaceArcLabel. The context's labelPlaced flag links these steps: the outer functions reset it, a
 * successful claim sets it, and later pieces then skip labelling. FPoint and FRect values are
 * built vertical first.
 */
#include "stars/chunks/grid_arcs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "scene/labels/label_port.h"
#include "scene/labels/real_estate.h"

namespace {

enum { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

// fmod keeps the sign of its input, so a negative remainder needs one more turn: -pi/2 becomes
// 3pi/2.
double NormalisedLongitude(double longitude) {
    double l = std::fmod(longitude, kAngleTwoPi);
    if (l < 0) l += kAngleTwoPi;
    return l;
}

// The result has unit length, which DrawMeridianArc relies on when it takes a cross product's
// length as a sine.
TCartesian DirectionOf(const TGridCorner& c) {
    TCartesian v;
    v.Set(std::cos(c.latitude) * std::cos(c.longitude), std::cos(c.latitude) * std::sin(c.longitude),
          std::sin(c.latitude));
    return v;
}

// GridCell takes the row first, while IsWanted takes the column first; swapping them compiles
// without complaint.
TGridCorner CornerOf(const TChunkerBase& chunker, int32_t row, int32_t column) {
    TGridCorner c;
    chunker.CellCornerSpherical(GridCell{row, column}, c.longitude, c.latitude);
    return c;
}

double Distance(FPoint a, FPoint b) { return std::hypot(double(b.h - a.h), double(b.v - a.v)); }

// The screen length over the pixels per piece, plus one, within 1..kMaxArcPieces; not a
// number counts as the cap.
int32_t PiecesFor(double length, double pixelsPerPiece) {
    // 200 pixels at 70 per piece give 3.86, cut to 3 pieces.
    const double n = length / pixelsPerPiece + 1.0;
    // Tested before the conversion, because turning a huge or not-a-number double into int32_t is
    // undefined; the negated comparison catches both.
    if (!(n < double(kMaxArcPieces))) return kMaxArcPieces;
    return std::max(int32_t(n), 1);
}

// Draws the curve through the points that step(i) gives for i = 1 .. n - 1, joined to the
// projected ends; a piece is drawn when either of its ends projected.
template <typename Step>
void DrawPieces(TChunkerBase& chunker, TGridArcContext& context, int32_t n, FPoint p1, bool ok1, FPoint p2, bool ok2,
                double value, int32_t style, Step step) {
    if (n <= 1) {
        if (ok1 || ok2) DrawArcSegment(context, p1, ok1, p2, ok2, value, style);
        return;
    }
    // Each point is projected once and carried over as the start of the next piece. A failed point
    // does not end the curve, so an edge can leave the projection and come back.
    FPoint previous = p1;
    bool previousOk = ok1;
    for (int32_t i = 1; i < n; ++i) {
        FPoint p;
        const bool ok = chunker.ProjectDirection(step(i), p);
        if (previousOk || ok) DrawArcSegment(context, previous, previousOk, p, ok, value, style);
        previous = p;
        previousOk = ok;
    }
    if (previousOk || ok2) DrawArcSegment(context, previous, previousOk, p2, ok2, value, style);
}

}  // namespace

// Style 0 and negative styles allow no edge, so they never get a label.
bool LabelStyleAllowsEdge(int32_t style, int edge) {
    if (style == 1 || style == 4) return edge == kTop || edge == kLeft;
    if (style == 2 || style == 3) return edge == kBottom || edge == kRight;
    if (style >= 5) return edge != kRight;
    return false;
}

// Distances are cut to whole pixels before comparing, so crossings less than a pixel apart can
// tie; the strict comparisons then keep the edge tested earlier.
int NearestViewEdge(const FRect& frame, FPoint q) {
    const int32_t top = int32_t(std::fabs(q.v - frame.top)), bottom = int32_t(std::fabs(frame.bottom - q.v));
    const int32_t left = int32_t(std::fabs(q.h - frame.left)), right = int32_t(std::fabs(frame.right - q.h));
    int edge = kBottom;
    int32_t best = bottom;
    if (left < best) edge = kLeft, best = left;
    if (top < best) edge = kTop, best = top;
    if (right < best) edge = kRight;
    return edge;
}

// With an end that did not project there is no length to measure; three pieces still try two inner
// points, so a visible middle part is drawn.
int32_t MeridianPieceCount(FPoint p1, bool ok1, FPoint p2, bool ok2) {
    return ok1 && ok2 ? PiecesFor(Distance(p1, p2), 70.0) : 3;
}

int32_t ParallelPieceCount(FPoint p1, bool ok1, FPoint p2, bool ok2, double longitudeSpan) {
    if (!(ok1 && ok2)) return 3;
    int32_t n = PiecesFor(Distance(p1, p2), 50.0);
    // A wide span bends more than the straight distance between its ends shows, so it gets extra
    // pieces: 100 pixels give 3, and a span of 0.3 radians raises that to 5.
    if (longitudeSpan > 0.13962634015954636) ++n;
    if (longitudeSpan > 0.26005405854715513) ++n;
    return std::min(n, kMaxArcPieces);
}

void DrawGridArcs(TChunkerBase& chunker, TGridArcContext& context, bool hourValues, int32_t meridianStyle,
                  int32_t parallelStyle, int32_t mainMeridianStyle, int32_t equatorStyle, bool equatorSeparate,
                  bool mainMeridianSeparate) {
    const TWantedRange range = chunker.GetWantedRange();
    for (int32_t c = range.firstColumn; c < range.endColumn; ++c) {
        // Reset for each column, so every meridian may have its own label; a rejected claim in one
        // row leaves the later rows free to try.
        context.labelPlaced = false;
        for (int32_t row = range.firstRow; row < range.endRow; ++row) {
            if (!chunker.IsWanted(c, row)) continue;
            const TGridCorner from = CornerOf(chunker, row, c), to = CornerOf(chunker, row + 1, c);
            const double l = NormalisedLongitude(from.longitude);
            int32_t style = meridianStyle;
            // An exact comparison: only a corner that normalises to precisely 0 or pi takes the
            // main meridian's style or is skipped.
            if (l == 0.0 || l == std::numbers::pi) {
                if (mainMeridianSeparate) continue;
                style = mainMeridianStyle;
            }
            DrawMeridianArc(chunker, context, style, hourValues, from, to);
        }
    }
    for (int32_t row = range.firstRow; row < range.endRow; ++row) {
        // Each row is one parallel, so the label flag starts afresh here too.
        context.labelPlaced = false;
        for (int32_t c = range.firstColumn; c < range.endColumn; ++c) {
            if (!chunker.IsWanted(c, row)) continue;
            const TGridCorner from = CornerOf(chunker, row, c), to = CornerOf(chunker, row, c + 1);
            int32_t style = parallelStyle;
            if (from.latitude == 0.0) {
                if (equatorSeparate) continue;
                style = equatorStyle;
            }
            DrawParallelArc(chunker, context, style, from, to);
        }
    }
}

void DrawMainMeridianArcs(TChunkerBase& chunker, TGridArcContext& context, int32_t style) {
    const TWantedRange range = chunker.GetWantedRange();
    const int32_t columns = chunker.ColumnCount(), rows = chunker.RowCount();
    // Reset once for both longitudes, so 0 and pi share a single label.
    context.labelPlaced = false;
    for (double longitude : {0.0, std::numbers::pi}) {
        GridCell cell;
        chunker.ChunkCellOf(longitude, 0.0, cell);
        // Wanted columns may run past one turn, so the same meridian is also tried one and two
        // grid widths on: with 36 columns, column 0 returns as 36 and 72.
        for (int32_t copy = 0; copy < 3; ++copy) {
            const int32_t c = cell.column + copy * columns;
            if (c < range.firstColumn || c >= range.endColumn) continue;
            for (int32_t row = range.firstRow; row < range.endRow; ++row) {
                // The first and last rows are drawn without being marked, provided they lie in the
                // wanted range.
                const bool poleRow = row == 0 || row == rows - 1;
                if (!poleRow && !chunker.IsWanted(c, row)) continue;
                TGridCorner from = CornerOf(chunker, row, c), to = CornerOf(chunker, row + 1, c);
                // The cell that holds the longitude need not start on it, so both corners are
                // moved onto the exact line.
                from.longitude = to.longitude = longitude;
                DrawMeridianArc(chunker, context, style, false, from, to);
            }
        }
    }
}

void DrawEquatorArcs(TChunkerBase& chunker, TGridArcContext& context, int32_t style) {
    const TWantedRange range = chunker.GetWantedRange();
    context.labelPlaced = false;
    GridCell cell;
    chunker.ChunkCellOf(0.0, 0.0, cell);
    const int32_t r = cell.row;
    if (r < range.firstRow || r >= range.endRow) return;
    for (int32_t c = range.firstColumn; c < range.endColumn; ++c) {
        if (!chunker.IsWanted(c, r)) continue;
        TGridCorner from = CornerOf(chunker, r, c), to = CornerOf(chunker, r, c + 1);
        // The row found for latitude 0 may have its north edge elsewhere; forcing both corners to
        // 0 puts the arc on the equator.
        from.latitude = to.latitude = 0.0;
        DrawParallelArc(chunker, context, style, from, to);
    }
}

void DrawMeridianArc(TChunkerBase& chunker, TGridArcContext& context, int32_t style, bool hourValues,
                     const TGridCorner& from, const TGridCorner& to) {
    const TCartesian a = DirectionOf(from), b = DirectionOf(to);
    TCartesian cross;
    cross.SetCross(a, b);
    // atan2 of sine and cosine stays accurate for very small angles, where acos of the dot product
    // would lose digits.
    const double angle = std::atan2(cross.Length(), TCartesian::Dot(a, b));
    // Equal ends have no arc; opposite ones no single great circle.
    if (!(angle > 1e-12) || !(cross.Length() > 1e-12)) return;
    FPoint p1, p2;
    const bool ok1 = chunker.ProjectDirection(a, p1), ok2 = chunker.ProjectDirection(b, p2);
    const int32_t n = MeridianPieceCount(p1, ok1, p2, ok2);
    const double longitude = NormalisedLongitude(from.longitude);
    // Without hour values the label counts the other way round: longitude pi/2 reads as 3pi/2.
    const double value = hourValues ? longitude : kAngleTwoPi - longitude;
    const double s = std::sin(angle);
    DrawPieces(chunker, context, n, p1, ok1, p2, ok2, value, style, [&](int32_t i) {
        const double t = double(i) / n;
        // Spherical interpolation keeps the points evenly spaced on the great circle. Halfway
        // along a 60 degree arc both weights are 0.5 / 0.866 = 0.577. The division by s is covered
        // by the check on the cross product above.
        const double wa = std::sin((1 - t) * angle) / s, wb = std::sin(t * angle) / s;
        TCartesian v;
        v.Set(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb);
        return v;
    });
}

void DrawParallelArc(TChunkerBase& chunker, TGridArcContext& context, int32_t style, const TGridCorner& from,
                     const TGridCorner& to) {
    // At a pole the parallel shrinks to a point, so there is nothing to draw.
    if (std::fabs(from.latitude) >= 1.5707963267938965) return;
    // Normalising keeps the span positive across the seam: from 350 to 0 degrees gives 10, not
    // -350.
    const double span = NormalisedLongitude(to.longitude - from.longitude);
    if (span == 0.0) return;
    const TCartesian a = DirectionOf(from), b = DirectionOf(to);
    FPoint p1, p2;
    const bool ok1 = chunker.ProjectDirection(a, p1), ok2 = chunker.ProjectDirection(b, p2);
    const int32_t n = ParallelPieceCount(p1, ok1, p2, ok2, span);
    DrawPieces(chunker, context, n, p1, ok1, p2, ok2, from.latitude, style, [&](int32_t i) {
        // A parallel is not a great circle in general, so longitude is stepped at a fixed latitude
        // instead of interpolating between the end directions.
        return DirectionOf(TGridCorner{from.longitude + span * i / n, from.latitude});
    });
}

// Labelling goes on without a canvas. With both ends projected the label needs a crossing of the
// view frame; with one, the projected end stands in for the crossing, since the line breaks off
// there.
void DrawArcSegment(TGridArcContext& context, FPoint p1, bool ok1, FPoint p2, bool ok2, double value, int32_t style) {
    if (context.canvas != nullptr) context.canvas->DrawSegment(p1, p2, context.colour, context.width);
    if (style == 0 || context.labelPlaced) return;
    FPoint q;
    if (ok1 && ok2) {
        FPoint second;
        if (context.frameRect.IntersectSegment(p1, p2, q, second) == 0) return;
    } else if (ok1) {
        q = p1;
    } else if (ok2) {
        q = p2;
    } else {
        return;
    }
    PlaceArcLabel(context, p1, p2, q, value, style);
}

FRect UprightLabelBox(FPoint anchor, float width, float ascent, float descent, const FRect& view) {
    float left = std::min(anchor.h - ascent, view.right - width - 2.0f);
    // Applied after the right limit, so the left margin wins when the text is wider than the view.
    // With ascent 10, width 40 and a view from 0 to 120, an anchor at 100 gives min(90, 78) = 78.
    left = std::max(left, view.left + 2.0f);
    const float top = std::clamp(anchor.v, view.top + 2.0f, view.bottom - ascent - descent - 2.0f);
    return FRect(top, left, top + ascent + descent, left + width);
}

namespace {
constexpr float kLabelMargin = 2.0f;   // pixels
}  // namespace

void PlaceArcLabel(TGridArcContext& context, FPoint p1, FPoint p2, FPoint q, double value, int32_t style) {
    if (context.registry == nullptr || context.port == nullptr) return;
    const int edge = NearestViewEdge(context.frameRect, q);
    if (!LabelStyleAllowsEdge(style, edge)) return;
    LStr255 text;
    // The compact form: a line at a whole degree (or hour) reads as that unit alone.
    FormatCoordinateByKind(int16_t(style), value, text, true);
    // Stripped before measuring, so trailing blanks do not widen the claimed box.
    text.StripTrailingBlanks();
    const float width = float(context.port->MeasureText(text));
    int16_t ascent = 0, descent = 0;
    context.port->GetFontMetrics(ascent, descent);
    const float h = ascent;
    FRect box;
    FPoint anchor;
    double angle = 0.0;
    if (context.angledLabels) {
        // Ordering the ends from upper to lower, or left to right when level, makes the text
        // direction independent of the way the arc was traced.
        const bool firstUpper = p1.v < p2.v || (p1.v == p2.v && p1.h <= p2.h);
        const FPoint a = firstUpper ? p1 : p2, b = firstUpper ? p2 : p1;
        float dx = b.h - a.h, dy = b.v - a.v;
        if (dy == 0) dy = 0.001f;
        // Measured from straight down: a vertical line gives 0, and dx = dy gives pi/4.
        angle = std::atan2(double(dx), double(dy));
        FPoint dir{dy, dx};
        dir.Normalize();
        FPoint normal{-dx, dy};   // (dy, -dx) as (h, v)
        normal.Normalize();
        const bool bottomOrRight = edge == kBottom || edge == kRight;
        // Flips the normal where needed so that the text is shifted towards the inside of the
        // view.
        if ((dx < 0 && bottomOrRight) || (dx >= 0 && (edge == kTop || edge == kRight))) normal = FPoint{-normal.v, -normal.h};
        FPoint p{q.v + normal.v * h, q.h + normal.h * h};
        FPoint e = p;
        // Here the line leaves at its lower end, so the text starts one width back and ends near
        // the crossing; otherwise it runs on downwards from it.
        if ((dx < 0 && (edge == kBottom || edge == kLeft)) || (dx >= 0 && bottomOrRight))
            p = FPoint{p.v - dir.v * width, p.h - dir.h * width};
        else
            e = FPoint{e.v + dir.v * width, e.h + dir.h * width};
        box = FRect(float(int16_t(std::min(p.v, e.v))), float(int16_t(std::min(p.h, e.h))),
                    float(int16_t(std::max(p.v, e.v))), float(int16_t(std::max(p.h, e.h))));
        box.Inset(FPoint{-h / 2, -h / 2});
        anchor = p;
    } else {
        // The text runs left to right: it stands below a top edge, above a bottom one, and
        // level with the crossing beside a side edge.
        const float tall = float(ascent + descent);
        // UprightLabelBox takes the ascent off the anchor's h, which these offsets allow for: on
        // the left edge, adding ascent + 2 leaves the text 2 pixels inside the crossing.
        switch (edge) {
            case kTop: q.v += 2, q.h += h / 2; break;
            case kBottom: q.v -= tall + 2, q.h += h / 2; break;
            case kLeft: q.v -= tall / 2, q.h += ascent + 2; break;
            default: q.v -= tall / 2, q.h -= width - ascent + 2; break;
        }
        // A little room around the text, so that kept labels never touch.
        box = UprightLabelBox(q, width, ascent, descent, context.frameRect);
        box.Inset(FPoint{-kLabelMargin, -kLabelMargin});
        anchor = q;
    }
    std::unique_ptr<TRealEstatePatch> patch = std::make_unique<TAngledStringPatch>(
        box, text, context.textDrawer, anchor, angle, int32_t(width), FPoint{float(ascent), float(descent)});
    FRect blocking;
    // Set only on success, so after a refused claim a later piece of the same line can try again.
    if (context.registry->TryClaim(patch, blocking)) context.labelPlaced = true;
}
