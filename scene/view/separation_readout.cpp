/*
 * Places and words the measuring tool's readout. The geometry functions decide whether the dragged
 * line shows, where the text goes and which position angle applies; the formatting functions turn
 * angles in radians and distances in metres into text, replacing whatever the output string held.
 * Fixed wording comes from one string list, by item number.
 */
#include "scene/view/separation_readout.h"

#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "scene/scene_services.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kNoDirectionItem = 14;
constexpr int16_t kDegreesUnitItem = 19;
constexpr int16_t kSeparationItem = 20;
constexpr int16_t kDistanceItem = 21;

void Append(LString& out, const LString& more) { out.Append(more); }

}  // namespace

bool IsPositionAngleOffered() {
    const auto offered = SceneServices().positionAngleOffered;
    return offered != nullptr && offered();
}

FPoint SeparationReadoutPosition(FPoint start, FPoint end, int16_t lineHeight) {
    const float dh = end.h - start.h, dv = end.v - start.v;
    float k;
    // v grows downwards, so dh and dv of equal sign mean a line falling to the right. The text
    // starts just right of the midpoint and must then go above the line; with opposite signs it
    // goes below. From v 0, h 0 to v 60, h 100 with line height 12, k is -27 and the pen stands at
    // v 3, h 53.
    if (dh < 0.0f) k = dv <= 0.0f ? -(2.0f * lineHeight + 4.0f) : 13.0f;
    else k = dv <= 0.0f ? 13.0f : -(2.0f * lineHeight + 3.0f);
    return FPoint{start.v + dv / 2.0f + k, start.h + dh / 2.0f + 3.0f};
}

bool SeparationLineShown(FPoint start, FPoint end) {
    return std::fabs(end.h - start.h) > kSeparationShownBeyond || std::fabs(end.v - start.v) > kSeparationShownBeyond;
}

double PositionAngle(const TCartesian& from, const TCartesian& to) {
    TCartesian s = from, t = to;
    s.Normalize();
    t.Normalize();
    // North and east at the start, on the sphere's tangent plane.
    TCartesian east;
    // The polar axis crossed with the start gives east, its length the cosine of the latitude,
    // hence the pole test. From (1,0,0) to (0,1,0), east is (0,1,0), north (0,0,1), and the angle
    // is atan2(1, 0), a quarter turn.
    east.SetCross(TCartesian(0.0, 0.0, 1.0), s);
    if (east.Length() < 1e-15) return 0.0;   // at a pole every direction is south or north
    east.Normalize();
    TCartesian north;
    north.SetCross(s, east);
    const double angle = std::atan2(TCartesian::Dot(t, east), TCartesian::Dot(t, north));
    return angle < 0.0 ? angle + 2.0 * kAnglePi : angle;
}

void FormatSeparation(double angle, LString& out) {
    out = LStr255(kSceneToolTextsListID, kSeparationItem);
    LStr255 value;
    if (angle < kSeparationDecimalBelow) FormatDegrees(angle, value, 2, true);
    else FormatSignedDMS(angle, value, false);
    Append(out, value);
}

void FormatPositionAngle(double angle, LString& out) {
    LStr255 value;
    value.AssignDouble(WrapTurnForText(angle, 360.0, 1) * 180.0 / kAnglePi, 1, 1);
    out = value;
    Append(out, LStr255(kSceneToolTextsListID, kDegreesUnitItem));
}

void FormatSeparationDistance(double metres, LString& out) {
    out = LStr255(kSceneToolTextsListID, kDistanceItem);
    LStr255 value;
    FormatDistanceText(metres, 4, value, kDistanceAutomatic);
    Append(out, value);
}

void NoSeparationText(LString& out) { out = LStr255(kSceneToolTextsListID, kNoDirectionItem); }
