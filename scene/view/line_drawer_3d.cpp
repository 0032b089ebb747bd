/*
 * Draws a line in space as short screen pieces. DrawLine wraps its ends in points and hands them
 * to DrawSegment, which projects them, draws the piece if it is short enough, and otherwise halves
 * it in space and calls itself on both halves while NeedsSplit allows. Each point keeps its first
 * projection, so a midpoint shared by two halves is projected once.
 */
#include "scene/view/line_drawer_3d.h"

#include <algorithm>
#include <cmath>

#include "scene/view/grid_projection.h"

namespace {

// A piece nested deeper than this is left undrawn, which ends the recursion where halving never
// makes it short enough.
constexpr int32_t kMaxDepth = 60;

TFloatColour Scaled(const TRGBColor& c, double f) {
    // Alpha stays 1: fading darkens the colour rather than making it transparent.
    return TFloatColour(float(c.Red() / 65535.0 * f), float(c.Green() / 65535.0 * f), float(c.Blue() / 65535.0 * f), 1.0f);
}

}  // namespace

void T3dLinePoint::Project(TGridProjection& projection, const TCartesian& eye, int32_t frame) {
    if (projected) return;
    projected = true;
    TCartesian d(position.x - eye.x, position.y - eye.y, position.z - eye.z);
    distance = d.Length();
    if (!(distance > 0) || !std::isfinite(distance)) return;   // no direction: behind
    d.Set(d.x / distance, d.y / distance, d.z / distance);
    inFront = projection.ProjectFromFrame(frame, d, screen);
}

T3dLineDrawer::T3dLineDrawer(TGridProjection& projection, T3dLineCanvas& canvas, const FRect& viewRect, int32_t frame,
                             const TCartesian& eye, const TRGBColor& colour, bool fade, double nearDistance,
                             double farDistance, int32_t labelAscent, bool collectingLabels, bool useLabelRegistry,
                             bool busy)
    : mProjection(projection), mCanvas(canvas), mEye(eye), mColour(colour), mFrame(frame), mView(viewRect),
      mLabelAscent(labelAscent), mCollecting(collectingLabels), mUseRegistry(useLabelRegistry), mBusy(busy),
      mFade(fade), mNear(nearDistance), mFar(farDistance) {
    mView.Inset(FPoint{-100.0f, -100.0f});
}

double T3dLineDrawer::FadeFactor(double distance) const {
    if (!mFade) return 1.0;
    if (distance <= mNear) return 1.0;
    if (distance >= mFar) return 0.0;
    // Near 10 and far 30 give 0.75 at distance 15. When near and far are equal the tests above
    // have already answered, so nothing is divided by zero.
    return 1.0 - (distance - mNear) / (mFar - mNear);
}

void T3dLineDrawer::DrawLine(const TCartesian& from, const TCartesian& to, const LString* toLabel) {
    T3dLinePoint a(from), b(to, toLabel);
    DrawSegment(a, b);
}

bool T3dLineDrawer::NeedsSplit(T3dLinePoint& a, T3dLinePoint& b) {
    a.Project(mProjection, mEye, mFrame);
    b.Project(mProjection, mEye, mFrame);
    if (a.inFront && b.inFront) {
        // Equal nonzero codes put both ends outside the view on the same side, and the segment is
        // given up. An end behind the viewer is not judged this way, so such a segment goes on
        // being split.
        const int ca = mView.OutCode(a.screen), cb = mView.OutCode(b.screen);
        if (ca == cb && ca != 0) return false;
    }
    return true;
}

void T3dLineDrawer::DrawSegment(T3dLinePoint& a, T3dLinePoint& b) {
    if (mDepth > kMaxDepth) return;
    ++mDepth;
    a.Project(mProjection, mEye, mFrame);
    b.Project(mProjection, mEye, mFrame);
    const double l = std::fabs(double(b.screen.h - a.screen.h)) + std::fabs(double(b.screen.v - a.screen.v));
    // Converting a double beyond the int32_t range is undefined, so the length is capped first; a
    // NaN fails the test and counts as too long.
    const int32_t length = l < 2147483647.0 ? int32_t(l) : 2147483647;
    const bool oneInFront = a.inFront || b.inFront;
    if ((a.inFront && b.inFront && length < 100) || (oneInFront && length < 12)) {
        double f;
        if (mCanvas.UsesOpenGL()) {
            const double fa = FadeFactor(a.distance);
            f = FadeFactor(b.distance);
            mCanvas.DrawPiece(a.screen, Scaled(mColour, fa), b.screen, Scaled(mColour, f));
        } else {
            f = FadeFactor(std::min(a.distance, b.distance));
            const TFloatColour c = Scaled(mColour, f);
            mCanvas.DrawPiece(a.screen, c, b.screen, c);
        }
        if (b.label != nullptr) {
            mLabelFactor = f;
            DrawTickAndLabel(a, b, Scaled(mColour, f));
        }
    } else if (oneInFront && NeedsSplit(a, b)) {
        // The midpoint carries no label, so only the half ending at b can draw one.
        T3dLinePoint m(TCartesian(a.position.x + (b.position.x - a.position.x) * 0.5,
                                  a.position.y + (b.position.y - a.position.y) * 0.5,
                                  a.position.z + (b.position.z - a.position.z) * 0.5));
        DrawSegment(a, m);
        DrawSegment(m, b);
    }
    --mDepth;
}

void T3dLineDrawer::DrawTickAndLabel(const T3dLinePoint& a, const T3dLinePoint& b, const TFloatColour& labelColour) {
    const FPoint q = b.screen;
    if (!(q.v >= mView.top && q.v < mView.bottom && q.h >= mView.left && q.h < mView.right) || !mCollecting) return;
    // Turns the direction by a quarter: a line running 30 pixels right gives v 30, h 0, scaled to
    // 5 below, so the tick reaches 5 pixels above and below the end.
    FPoint p{b.screen.h - a.screen.h, -(b.screen.v - a.screen.v)};   // (v: d.h, h: -d.v)
    const double length = std::hypot(double(p.v), double(p.h));
    FPoint t1 = q, t2 = q;
    if (length > 0) {
        p = FPoint{float(p.v * 5.0 / length), float(p.h * 5.0 / length)};
        t1 = FPoint{q.v + p.v, q.h + p.h};
        t2 = FPoint{q.v - p.v, q.h - p.h};
        mCanvas.DrawTick(t1, t2, labelColour);
    }
    if (b.label == nullptr || b.label->Length() == 0) return;
    const FPoint anchor = t1.h > t2.h ? t1 : t2;
    if (mUseRegistry) {
        TRGBColor colour(uint16_t(mColour.Red() * mLabelFactor), uint16_t(mColour.Green() * mLabelFactor),
                         uint16_t(mColour.Blue() * mLabelFactor));
        if (mBusy) InvertRGB(colour);
        mCanvas.QueueLabel(anchor, *b.label, colour);
        return;
    }
    const int32_t dv = int32_t(anchor.v - q.v);
    // With the anchor below the line's end the text drops by the full ascent to hang under it;
    // about level, half the ascent centres it; above, the baseline stays at the anchor.
    const int32_t offset = dv >= 2 ? mLabelAscent : dv > -2 ? mLabelAscent / 2 : 0;
    mCanvas.DrawLabel(FPoint{float(int32_t(anchor.v) + offset), float(int32_t(anchor.h + 2.0f))}, *b.label,
                      labelColour);
}
