/*
 * Turns directions into compact keys, view scales and click decisions, and gives every selection
 * its unit vector and its place in the observer's sky. Components pass through a 16.16 fixed form
 * whose upper halves become a point, and the point is packed into one 32-bit key. The direction
 * methods all start from the object's own direction or position and need a localizer for the local
 * sky.
 */
#include "scene/selection/selection_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/time/localizer.h"
#include "scene/find/search_query.h"
#include "scene/layers/layer.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

constexpr double kFixedUnit = 2147483647.0;
constexpr double kHalfDegree = 0.008726646259971648;
constexpr double kBrightMagnitude = 3.5;
constexpr double kMagnitudeSpan = 11.5;
constexpr double kLabelReachV = 300.0;
constexpr double kLabelReachH = 1000.0;
constexpr int32_t kLabelLimit = 30000;

// NaN is caught before the clamp, which would let it through to an undefined integer conversion.
// 0.5 becomes 1073741823, whose upper half is 16383.
int32_t ToFixed(double component) {
    if (std::isnan(component)) return 0;
    return int32_t(std::clamp(component, -1.0, 1.0) * kFixedUnit);
}

}  // namespace

QDPoint VectorToPoint(const TCartesian& unit) { return FixedPairToPoint(ToFixed(unit.x), ToFixed(unit.y)); }

QDPoint FixedPairToPoint(int32_t first, int32_t second) { return QDPoint{int16_t(second >> 16), int16_t(first >> 16)}; }

// The 16-bit casts keep a negative v from spreading sign bits over h: x 0.5 and y -0.5 give h
// 0x3FFF and v 0xC000, so the key is 0x3FFFC000.
uint32_t PointKey(QDPoint point) { return (uint32_t(uint16_t(point.h)) << 16) | uint16_t(point.v); }

double ZoomScaleForMagnitude(double magnitude, double paneScale, int32_t frameWidth) {
    // Written as a negated comparison so that a NaN magnitude also keeps the pane's scale.
    if (!(magnitude >= kBrightMagnitude)) return paneScale;
    const double t = (magnitude - kBrightMagnitude) / kMagnitudeSpan;
    const double root = 1.0 - std::sqrt(t);
    // The field is in radians and never narrower than half a degree. Magnitude 6.375 gives t 0.25,
    // root 0.5 and field 0.25, so a frame 1000 pixels wide asks for 4000 pixels per radian.
    const double field = std::max(root * root, kHalfDegree);
    return std::max(double(frameWidth) / field, paneScale);
}

bool CompareValueAndRank(double a, int16_t ra, double b, int16_t rb, const TProjector& projector) {
    const double tolerance = 2.0 * projector.GetRadiansPerPixel();
    // With the best distance still at a radian or more, rank is ignored and the nearer candidate
    // wins.
    if (a >= 1.0) return b < a;
    if (b >= a + tolerance) return false;
    if (rb < ra) return true;
    return b < a - tolerance;
}

bool LabelAnchorCanShow(FPoint point, bool projected, float textScale, const QDRect& frame) {
    if (!projected || !std::isfinite(point.v) || !std::isfinite(point.h)) return false;
    const double vertical = kLabelReachV * textScale;
    const double horizontal = kLabelReachH * textScale;
    const double top = std::max(double(point.v) - vertical, double(frame.top));
    const double bottom = std::min(double(point.v) + vertical, double(frame.bottom));
    const double left = std::max(double(point.h) - horizontal, double(frame.left));
    const double right = std::min(double(point.h) + horizontal, double(frame.right));
    return top < bottom && left < right;
}

bool LabelAnchorPixels(FPoint point, int32_t& v, int32_t& h) {
    // Both outputs are written even when the result is false, so the caller must test the result
    // before using them.
    v = TruncateToInt32(point.v);
    h = TruncateToInt32(point.h);
    // A NaN truncates to the most negative integer, far beyond the limit.
    return v >= -kLabelLimit && v <= kLabelLimit && h >= -kLabelLimit && h <= kLabelLimit;
}

std::unique_ptr<TSelection> FindSelectionByName(const LString& name, TSituation* situation) {
    if (situation == nullptr) return nullptr;
    for (int32_t i = 0; i < situation->CountLayers(); ++i) {
        TLayer* layer = situation->GetLayer(i);
        if (layer == nullptr || !layer->IsSearchable()) continue;
        if (TSelection* found = FindObjectByName(name, *layer)) return std::unique_ptr<TSelection>(found);
    }
    return nullptr;
}

// ---- directions of the base ----

void TSelection::GetUnitVector(TCartesian& out, TSituation* situation) const {
    // The direction is the fallback for an object that reports no position. A zero vector stays
    // zero, as it cannot be scaled to length 1.
    if (!GetPosition(out, situation)) GetDirection(situation, out, 0.0);
    const double length = out.Length();
    if (length > 0.0) out.Scale(1.0 / length);
}

void TSelection::GetPositionInSystem(TSpherical& out, TSituation* situation) const {
    TCartesian direction;
    GetDirection(situation, direction, 0.0);
    if (TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr) {
        // The order matters: the conversion expects an equator-of-date vector, and refraction is
        // applied to the local one. Without a localizer the angles are those of the unconverted
        // direction.
        localizer->ApplyForward(direction);
        const TCartesian ofDate = direction;
        localizer->Convert(kFrameEquatorOfDate, kFrameLocal, ofDate, direction);
        localizer->ApplyRefraction(direction);
    }
    out.SetFromCartesian(direction);
}
