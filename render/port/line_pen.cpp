/*
 * Clips float segments to the pen's rectangle and builds circles, arcs, rings and inscribed
 * ellipses from them. Points are written (v, h), vertical first. The global gLinePen holds the
 * clip rectangle and the current point; DrawColoredLine and DrawClippedPolyline start there and
 * leave it at their end point, so MoveTo must come before a curve's first segment. DrawClippedLine
 * drops what lies outside, while DrawClippedPolyline presses it onto the border. Filled shapes go
 * to OpenGL when the port has a drawer, otherwise through TPolygon.
 */
#include "render/port/line_pen.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

TLinePen gLinePen;

namespace {

TFloatColour ForeColour() {
    TFloatColour c;
    c.SetFromForeColour();
    return c;
}

float PenWidth() {
    const ToolboxPenState pen = TTavrinGDI::Get().ReadPenState();
    // The mean of both pen sides: a 1 by 2 pen gives 1.5.
    return (pen.size.v + pen.size.h) / 2.0f;
}

// The smaller of |dv| and |dh| over the larger, signed: applied by multiplication or
// division so that no small difference is ever a divisor.
struct ClipSlope {
    ClipSlope(float dv, float dh) {
        const float av = std::fabs(dv), ah = std::fabs(dh);
        // Equal differences are handled apart so that a zero-length segment gets ratio 1 instead
        // of 0 / 0.
        steep = av > ah;
        if (av == ah)
            ratio = ((dv >= 0) == (dh >= 0)) ? 1.0f : -1.0f;
        else
            ratio = steep ? dh / dv : dv / dh;
    }
    // h change for a v change
    float HForV(float d) const { return steep || ratio == 1.0f || ratio == -1.0f ? d * ratio : d / ratio; }
    // With dv 2 and dh 8 the line is not steep and the ratio is 0.25: VForH(4) multiplies to 1,
    // HForV(1) divides to 4.
    float VForH(float d) const { return !steep || ratio == 1.0f || ratio == -1.0f ? d * ratio : d / ratio; }
    bool steep = false;
    float ratio = 0.0f;
};

}  // namespace

void TLinePen::SetClipRect(const VRect& r) {
    minV = float(r.top);
    minH = float(r.left);
    maxV = float(r.bottom);
    maxH = float(r.right);
}

// Points exactly on an edge count as inside. The v and h parts add up, so a point past maxV and
// before minH has code 9.
int TLinePen::OutCode(FPoint p) const {
    int code = p.v > maxV ? 8 : p.v < minV ? 4 : 0;
    code += p.h > maxH ? 2 : p.h < minH ? 1 : 0;
    return code;
}

// The v edges are tried before the h edges, and the result may still lie outside in h, so callers
// test it again. From (0, 0) to (10, 20) with maxV 5, the slope ratio is 0.5 and the crossing is
// (5, 10). The edge value itself is returned, not a computed one, so that side's bit is sure to
// clear.
FPoint TLinePen::Crossing(FPoint a, FPoint b, int code) const {
    const ClipSlope slope(b.v - a.v, b.h - a.h);
    if (code & 12) {
        const float edge = (code & 8) ? maxV : minV;
        return FPoint{edge, a.h + slope.HForV(edge - a.v)};
    }
    const float edge = (code & 2) ? maxH : minH;
    return FPoint{a.v + slope.VForH(edge - a.h), edge};
}

void TLinePen::DrawSegment(FPoint a, FPoint b) const { TTavrinGDI::Get().DrawLine(a, b, ForeColour(), PenWidth(), 0); }

// Each coordinate is clamped on its own, so a segment wholly beyond one side flattens onto that
// side, and one beyond a corner shrinks to the corner.
void TLinePen::DrawClampedSegment(FPoint a, FPoint b) const {
    auto clamp = [&](FPoint p) { return FPoint{std::clamp(p.v, minV, maxV), std::clamp(p.h, minH, maxH)}; };
    DrawSegment(clamp(a), clamp(b));
}

void TLinePen::PolylineTo(int32_t h, int32_t v) { DrawClippedPolyline(FPoint{float(v), float(h)}); }

void DrawClippedLine(FPoint a, FPoint b, const TFloatColour& colour, float width, uint16_t stipple) {
    TLinePen& pen = gLinePen;
    // Moves even when nothing is drawn, so the next line starts from the true end and not from the
    // cut one.
    pen.current = b;
    int ca = pen.OutCode(a), cb = pen.OutCode(b);
    // Each round cuts one end at one edge. The limit guarantees an end to the loop; a line still
    // unresolved after eight rounds is not drawn.
    for (int guard = 0; guard < 8; ++guard) {
        if ((ca | cb) == 0) {
            TTavrinGDI::Get().DrawLine(a, b, colour, width, stipple);
            return;
        }
        // Both ends lie beyond the same edge, so no part can be visible.
        if (ca & cb) return;
        const bool first = ca != 0;
        const int code = first ? ca : cb;
        const int bit = (code & 8) ? 8 : (code & 4) ? 4 : (code & 2) ? 2 : 1;
        FPoint c = pen.Crossing(a, b, bit);
        // Cut points drop their fraction toward zero: 10.7 becomes 10 and -10.7 becomes -10. The
        // polyline clipper keeps fractions.
        c = FPoint{std::trunc(c.v), std::trunc(c.h)};
        if (first) {
            a = c;
            ca = pen.OutCode(a);
        } else {
            b = c;
            cb = pen.OutCode(b);
        }
    }
}

void DrawColoredLine(FPoint point) { DrawClippedLine(gLinePen.current, point, ForeColour(), PenWidth(), 0); }

void DrawClippedPolyline(FPoint p) {
    TLinePen& pen = gLinePen;
    FPoint a = pen.current, b = p;
    pen.current = p;
    auto highest = [](int code) { return (code & 8) ? 8 : (code & 4) ? 4 : (code & 2) ? 2 : 1; };
    for (int guard = 0; guard < 8; ++guard) {
        const int ca = pen.OutCode(a), cb = pen.OutCode(b);
        if ((ca | cb) == 0) {
            pen.DrawSegment(a, b);
            return;
        }
        // Unlike DrawClippedLine, this still sends a segment, so a recording polygon gets the
        // points it needs to follow the border.
        if (ca & cb) {
            pen.DrawClampedSegment(a, b);
            return;
        }
        // The outside stretch up to the crossing is pressed onto the border, then the rest is
        // handled as a new segment from there.
        if (ca != 0) {
            const FPoint c = pen.Crossing(a, b, highest(ca));
            pen.DrawClampedSegment(a, c);
            a = c;
            continue;
        }
        const FPoint c = pen.Crossing(a, b, highest(cb));
        // The crossing met one edge but is still beyond another, so the end is pulled in and cut
        // again.
        if (!pen.IsInside(c)) {
            b = c;
            continue;
        }
        pen.DrawSegment(a, c);
        // Runs to p, not b, because b may have been shortened above; the border part must reach
        // the true end point.
        pen.DrawClampedSegment(c, p);
        return;
    }
    pen.DrawClampedSegment(a, b);
}

int CircleSegments(double radius) {
    // Written as a negation so that NaN also takes this branch. Otherwise radius 100 gives 40
    // segments, and the cap of 120 is reached at radius 900.
    if (!(radius > 0)) return 16;
    return std::clamp(int(4.0 * std::sqrt(radius)), 16, 120);
}

// The added 2 keeps the count above zero for an empty sweep, as DrawArc divides by it. A half
// circle of radius 100 gives int(31.4 + 2) = 33.
int ArcSegments(double sweep, double radius) { return std::min(int(sweep * std::sqrt(std::max(radius, 0.0)) + 2), 200); }

// Each pass doubles the four starting points: distance 60 reaches the thresholds 8, 20 and 50, so
// three passes make 32 points.
int InscribedPasses(float d) {
    int passes = 0;
    for (float threshold : {8.0f, 20.0f, 50.0f, 120.0f, 200.0f}) {
        if (d < threshold) break;
        ++passes;
    }
    return passes;
}

// ---- the port's curves -------------------------------------------------------------------

void TTavrinGDI::DrawCircle(FPoint centre, double radius, const TFloatColour& colour, float width, bool polyline) {
    const int n = CircleSegments(radius);
    const double theta = 2.0 * std::numbers::pi / n, c = std::cos(theta), s = std::sin(theta);
    float v = float(radius), h = 0.0f;
    const FPoint first{centre.v + v, centre.h + h};
    if (polyline) {
        // DrawClippedPolyline reads colour and width from the port, so they are set there first,
        // and they stay set afterwards.
        colour.ApplyAsForeColour();
        SetPenSize(FPoint{width, width});
        gLinePen.MoveTo(first);
    }
    FPoint previous = first;
    for (int i = 0; i < n; ++i) {
        // Turns the offset by theta with one fixed rotation, so sine and cosine are computed once
        // per circle. Both new values need the old v and h.
        const float nv = float(v * c - h * s), nh = float(v * s + h * c);
        v = nv;
        h = nh;
        const FPoint next{centre.v + v, centre.h + h};
        if (polyline)
            DrawClippedPolyline(next);
        else
            DrawClippedLine(previous, next, colour, width, 0);
        previous = next;
    }
    // Repeated rotation gathers rounding error; this last segment ends on the exact starting
    // point.
    if (polyline) DrawClippedPolyline(first);
}

void TTavrinGDI::DrawArc(FPoint centre, double startDegrees, double endDegrees, double radius, bool polyline) {
    auto normalise = [](double a) {
        a = std::fmod(a, 2.0 * std::numbers::pi);
        return a < 0 ? a + 2.0 * std::numbers::pi : a;
    };
    const double start = normalise(startDegrees * std::numbers::pi / 180.0);
    // The tiny reduction stops an end of 360 degrees from wrapping to 0, so 0 to 360 stays a
    // nearly full sweep.
    const double end = normalise((endDegrees - 1e-7) * std::numbers::pi / 180.0);
    const double sweep = end - start;
    // Angles are wrapped separately, so 350 to 10 degrees gives a negative sweep; nothing is drawn
    // and the pen does not move.
    if (sweep < 0) return;
    const int n = ArcSegments(sweep, radius);
    const double step = sweep / n, cs = std::cos(step), ss = std::sin(step);
    double ca = std::cos(start), sa = std::sin(start);
    // Angle 0 points along +h and angles grow toward +v.
    gLinePen.MoveTo(FPoint{float(centre.v + radius * sa), float(centre.h + radius * ca)});
    for (int k = 1; k <= n; ++k) {
        const double nc = ca * cs - sa * ss, ns = sa * cs + ca * ss;
        ca = nc;
        sa = ns;
        const FPoint p{float(centre.v + radius * sa), float(centre.h + radius * ca)};
        if (polyline)
            DrawClippedPolyline(p);
        else
            DrawColoredLine(p);
    }
}

void TTavrinGDI::FillRing(FPoint centre, float inner, float outer, const TFloatColour& colour) {
    const float low = inner + 1.0f, high = 100000.0f;
    // Keeps the ring at least one unit wide. The inner max holds the clamp bounds in order when
    // inner is very large, and NaN is replaced first because clamp would let it through.
    outer = std::isnan(outer) ? (low + high) / 2 : std::clamp(outer, low, std::max(low, high));
    // 65 points for 64 steps: the last repeats the first, so both drawing loops close the ring
    // without wrapping the index.
    FPoint in[65], out[65];
    const double step = std::numbers::pi / 32.0;
    for (int i = 0; i <= 64; ++i) {
        const double a = i * step, s = std::sin(a), c = std::cos(a);
        // The offset starts at (radius, 0), below the centre, and turns.
        in[i] = FPoint{float(centre.v + inner * c), float(centre.h + inner * s)};
        out[i] = FPoint{float(centre.v + outer * c), float(centre.h + outer * s)};
    }
    if (mDrawer != nullptr) {
        mDrawer->SetMode(kOpaquePreset);
        mDrawer->DisableTexturing();
        glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= 64; ++i) {
            glVertex2f(in[i].h, in[i].v);
            glVertex2f(out[i].h, out[i].v);
        }
        glEnd();
        return;
    }
    for (int i = 0; i < 64; ++i) {
        // Each piece takes the port's recording slot, so an outline the caller was recording ends
        // here.
        TPolygon piece;
        for (FPoint p : {in[i], out[i], out[i + 1], in[i + 1]}) piece.AppendPoint(p.v, p.h);
        piece.StopRecording();
        piece.Paint(colour);
    }
}

void DrawInscribedEllipse(bool outline, const TRGBColor* outlineColour, bool fill, const TRGBColor* fillColour,
                          FPoint p1, FPoint p2, FPoint p3, FPoint p4, FPoint centre) {
    std::vector<FPoint> ring{p1, p2, p3, p4};
    const float dv = std::fabs(p3.v - p1.v), dh = std::fabs(p3.h - p1.h);
    // Estimates the distance as the larger side plus half the smaller: 30 and 40 give 55, where
    // the true value is 50.
    const int passes = InscribedPasses(dv + dh - std::min(dv, dh) / 2);
    constexpr float c = 0.29289323f;
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<FPoint> doubled;
        doubled.reserve(ring.size() * 2);
        for (size_t i = 0; i < ring.size(); ++i) {
            const FPoint p = ring[i], q = ring[(i + 1) % ring.size()];
            const FPoint e{q.v - p.v, q.h - p.h};
            // Replaces each corner by two points on its edges, about 29% in from either end. A
            // square of side 100 becomes an octagon with sides of about 41.4, so the curve stays
            // inside the four given points.
            doubled.push_back(FPoint{p.v + c * e.v, p.h + c * e.h});
            doubled.push_back(FPoint{p.v + (1 - c) * e.v, p.h + (1 - c) * e.h});
        }
        ring.swap(doubled);
    }
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    TTavrinGDI& port = TTavrinGDI::Get();
    TOpenGLDrawer* drawer = port.GetDrawer();
    if (fill) {
        const TFloatColour colour = TFloatColour::FromRGB(fillColour ? *fillColour : white);
        if (drawer != nullptr) {
            drawer->SetMode(1);
            drawer->DisableTexturing();
            glColor4f(colour.red, colour.green, colour.blue, 1.0f);
            glBegin(GL_TRIANGLE_FAN);
            glVertex2f(centre.h, centre.v);
            for (FPoint p : ring) glVertex2f(p.h, p.v);
            glVertex2f(ring.front().h, ring.front().v);
            glEnd();
        } else {
            // Must exist before the lines below: its constructor makes it the recorder, so they
            // are collected as its outline and not drawn.
            TPolygon shape;
            gLinePen.MoveTo(ring.front());
            for (size_t i = 1; i < ring.size(); ++i) DrawClippedPolyline(ring[i]);
            DrawClippedPolyline(ring.front());
            DrawClippedPolyline(ring.front());
            colour.ApplyAsForeColour();
            shape.StopRecording();
            shape.Paint(colour);
        }
    }
    // Comes after the fill so that the outline lies on top of it.
    if (outline) {
        const TFloatColour colour = TFloatColour::FromRGB(outlineColour ? *outlineColour : white);
        if (drawer != nullptr) {
            drawer->SetMode(8);
            drawer->DisableTexturing();
            glColor4f(colour.red, colour.green, colour.blue, 1.0f);
            glBegin(GL_LINE_STRIP);
            for (FPoint p : ring) glVertex2f(p.h, p.v);
            glVertex2f(ring.front().h, ring.front().v);
            glEnd();
        } else {
            colour.ApplyAsForeColour();
            gLinePen.MoveTo(ring.front());
            for (size_t i = 1; i < ring.size(); ++i) DrawColoredLine(ring[i]);
            DrawColoredLine(ring.front());
        }
    }
}
