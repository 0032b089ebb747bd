#include "scene/selection/selection_geometry.h"

#include <algorithm>
#include <cmath>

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

int32_t ToFixed(double component) {
    if (std::isnan(component)) return 0;
    return int32_t(std::clamp(component, -1.0, 1.0) * kFixedUnit);
}

}  // namespace

QDPoint VectorToPoint(const TCartesian& unit) { return FixedPairToPoint(ToFixed(unit.x), ToFixed(unit.y)); }

QDPoint FixedPairToPoint(int32_t first, int32_t second) { return QDPoint{int16_t(second >> 16), int16_t(first >> 16)}; }

uint32_t PointKey(QDPoint point) { return (uint32_t(uint16_t(point.h)) << 16) | uint16_t(point.v); }

double ZoomScaleForMagnitude(double magnitude, double paneScale, int32_t frameWidth) {
    if (!(magnitude >= kBrightMagnitude)) return paneScale;
    const double t = (magnitude - kBrightMagnitude) / kMagnitudeSpan;
    const double root = 1.0 - std::sqrt(t);
    const double field = std::max(root * root, kHalfDegree);
    return std::max(double(frameWidth) / field, paneScale);
}

bool CompareValueAndRank(double a, int16_t ra, double b, int16_t rb, const TProjector& projector) {
    const double tolerance = 2.0 * projector.GetRadiansPerPixel();
    if (a >= 1.0) return b < a;
    if (b >= a + tolerance) return false;
    if (rb < ra) return true;
    return b < a - tolerance;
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
    if (!GetPosition(out, situation)) GetDirection(situation, out, 0.0);
    const double length = out.Length();
    if (length > 0.0) out.Scale(1.0 / length);
}

void TSelection::GetPositionInSystem(TSpherical& out, TSituation* situation) const {
    TCartesian direction;
    GetDirection(situation, direction, 0.0);
    if (TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr) {
        localizer->ApplyForward(direction);
        const TCartesian ofDate = direction;
        localizer->Convert(kFrameEquatorOfDate, kFrameLocal, ofDate, direction);
    }
    out.SetFromCartesian(direction);
}
