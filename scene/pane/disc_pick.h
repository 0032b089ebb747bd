#pragma once
// The pick under a body's drawn disc: what lies behind the disc is not seen there, so the
// body wins the click over it; what stands in front of the disc (a nearer moon or satellite)
// keeps its chance by the usual distance and rank.

namespace disc_pick {

// A pick candidate's place: its angular distance from the clicked point, its angular
// diameter (radians, 0 or less when it has no disc) and its distance from the observer
// (less than 0 when unknown, as for most stars).
struct TPlace {
    double angleFromPoint = 0.0;
    double angularDiameter = 0.0;
    double distance = -1.0;
};

// The click lies on the candidate's drawn disc.
inline bool Covers(const TPlace& body) {
    return body.angularDiameter > 0.0 && body.angleFromPoint <= 0.5 * body.angularDiameter;
}

// `other` is hidden at the point by `body`'s disc: the body covers the point and the other
// lies farther away, or at an unknown distance, which is the distance of the fixed stars.
inline bool HiddenBehind(const TPlace& other, const TPlace& body) {
    if (!Covers(body) || body.distance <= 0.0) return false;
    return other.distance < 0.0 || other.distance > body.distance;
}

}  // namespace disc_pick
