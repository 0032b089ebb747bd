/*
 * Turns each step of a mouse drag into a change of the observer's location. BeginTrack notes where
 * the drag and the place began; ContinueTrack then picks one motion from the kind of location, the
 * keys held and the localizer's mode, applies it and redraws. Most motions work from lastPoint,
 * the point of the previous step, while the surface walk works from the anchor and the noted start
 * place. One program-wide flag tells other code that a drag is running.
 */
#include "scene/tracking/location_scroller.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/os/windows_os.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "scene/view/trackball.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr uint16_t kControlHeld = 0x1000;

// Raised by BeginTrack and ContinueTrack, lowered by the constructor, EndTrack and the destructor,
// so a tracker destroyed without EndTrack does not leave it set.
bool gScrollerActive = false;

// The virtual key of a character on the present keyboard layout.
bool CharacterKeyHeld(char c) {
    // VkKeyScanA puts the virtual key in the low byte and the shift state in the high one, hence
    // the mask. It gives -1 when the layout has no key for the character, which counts as not
    // held.
    const SHORT key = VkKeyScanA(c);
    return key != -1 && IsKeyHeldDown(key & 0xFF);
}


TCartesian UnitOf(double longitude, double latitude) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(longitude, latitude, 1.0));
    return v;
}

}  // namespace

bool IsLocationScrollerActive() { return gScrollerActive; }

TLocScrollerCmd::TLocScrollerCmd(QDPoint point, TScene* scene, TLocation* inLocation)
    : TXTracker(point, scene), location(inLocation) {
    gScrollerActive = false;
}

TLocScrollerCmd::~TLocScrollerCmd() { gScrollerActive = false; }

void TLocScrollerCmd::BeginTrack() {
    TXTracker::BeginTrack();
    lastPoint = startPoint;
    gScrollerActive = true;
    // Other kinds of location leave the start angles at zero; only WalkSurface reads them, and it
    // runs for a TPlanetLocation alone.
    if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) {
        startLongitude = surface->GetLongitude();
        startLatitude = surface->GetLatitude();
    }
    rate = kScrollerRadiansPerPixel;
}

void TLocScrollerCmd::ContinueTrack(QDPoint anchor, QDPoint point, bool moved) {
    gScrollerActive = true;
    const FPoint p = ToFPoint(point);
    const bool changed = moved && (p.v != lastPoint.v || p.h != lastPoint.h);
    // A still pointer gets past here only while a full redraw is pending.
    if (!changed && !scene->IsFullRedrawPending()) return;
    // r takes precedence over e. On a planet location r has no motion of its own: the drag walks,
    // even with e held too.
    const bool roll = CharacterKeyHeld('r');
    const bool range = !roll && CharacterKeyHeld('e');
    if (dynamic_cast<TPlanetLocation*>(location) != nullptr) {
        if (range) StepRange(p);
        else WalkSurface(anchor, p);
    } else if (dynamic_cast<TStationaryLocation*>(location) != nullptr) {
        if (range) StepRange(p);
        else if (roll) Roll(p);
        else if (scene->GetSituation()->GetLocalizer()->GetMode() == cmd_OrientLocal) Turn(p);
        else Swing(p);
    }
    // Stored after the motion, since the steps above measure from the previous point.
    lastPoint = p;
    Redraw();
}

void TLocScrollerCmd::Redraw() { RedrawSceneNow(false); }

void TLocScrollerCmd::EndTrack() {
    TXTracker::EndTrack();
    gScrollerActive = false;
    scene->GetSituation()->SetModified(true);
}

void TLocScrollerCmd::StepRange(FPoint point) {
    const float dv = point.v - lastPoint.v;
    if (dv == 0.0f) return;
    // Only the direction of the vertical move counts: 1 pixel or 30 in one step give the same
    // change, whose size LocationFlightStep sets.
    location->SetRange(location->GetRange() + LocationFlightStep(*location, dv > 0.0f));
}

void TLocScrollerCmd::Roll(FPoint point) {
    const float dh = point.h - lastPoint.h;
    if (dh == 0.0f) return;
    // The cast relies on ContinueTrack, which calls Roll only for a TStationaryLocation.
    static_cast<TStationaryLocation*>(location)->RollBy(dh * kScrollerRollPerPixel);
}

double TLocScrollerCmd::Gain() const {
    const bool control = (TWindowsOS::GetModifierFlags() & kControlHeld) != 0;
    auto* surface = dynamic_cast<TPlanetLocation*>(location);
    // The radius is converted from AU to metres; without a surface or a body it is 0, which also
    // makes the third argument of TrackballGain false.
    const double radius = surface != nullptr && surface->GetBody() != nullptr
                              ? surface->GetBody()->GetScaledRadius() * kMetresPerAU
                              : 0.0;
    return TrackballGain(kDefaultTrackballGain, control, radius > 0.0, location->GetRange(), radius);
}

void TLocScrollerCmd::Turn(FPoint point) {
    // The result is pt * m * p * o: the drag's rotation m is applied in the projector's local
    // frame, and the transpose, the inverse of a rotation, leads back out of it. The observer's
    // position is not touched.
    TMatrix3x3 m, o, p, pt, mp, pmp, turned;
    TrackballRotation(scene->GetViewRectF(), lastPoint, point, Gain(), m);
    location->GetOrientation(o);
    projector->GetFrameMatrix(kFrameLocal, p);
    pt.SetTranspose(p);
    MatrixProduct(mp, m, p);
    MatrixProduct(pmp, pt, mp);
    MatrixProduct(turned, pmp, o);
    static_cast<TStationaryLocation*>(location)->SetOrientation(turned, false);
}

void TLocScrollerCmd::Swing(FPoint point) {
    if (point.v == lastPoint.v && point.h == lastPoint.h) return;
    TMatrix3x3 m, frame, o, v, w;
    TrackballRotation(scene->GetViewRectF(), lastPoint, point, Gain(), m);
    projector->GetFrameMatrix(kFrameLocal, frame);
    location->GetOrientation(o);
    MatrixProduct(v, frame, o);
    MatrixProduct(w, m, v);
    TCartesian d;
    auto* fixed = dynamic_cast<TStationaryLocation*>(location);
    auto* surface = dynamic_cast<TPlanetLocation*>(location);
    if (fixed != nullptr) fixed->GetRadialDirection(d);
    else if (surface != nullptr) d = UnitOf(surface->GetLongitude(), surface->GetLatitude());
    TCartesian inView, moved;
    TMatrix3x3::Times(inView, v, d);
    // v and w are the view before and after the rotation m. This finds the direction that appears
    // under w where d appeared under v, and the observer moves there. With no rotation w equals v,
    // and d comes back unchanged.
    TMatrix3x3::TransposeTimes(moved, w, inView);
    if (fixed != nullptr) {
        fixed->SetRadialDirection(moved);
    } else if (surface != nullptr) {
        TSpherical s;
        s.SetFromCartesian(moved);
        surface->SetLatitude(s.latitude, true);
        surface->SetLongitude(s.longitude, true, true);
    }
    if (const TSelection* tracked = scene->GetTrackedObject()) scene->CentreOnObject(tracked, true, false, false, false);
}

void TLocScrollerCmd::WalkSurface(QDPoint anchor, FPoint point) {
    auto* surface = static_cast<TPlanetLocation*>(location);
    const double radius = surface->GetBody() != nullptr ? surface->GetBody()->GetScaledRadius() : 0.0;
    // Tested at every step, because holding e can change the range in the middle of a drag.
    if (surface->GetRange() >= SurfaceWalkCeiling(radius)) {
        Swing(point);
        return;
    }
    // The place is the start place plus the whole drag, whatever its path.
    surface->SetLongitude(startLongitude - (point.h - anchor.h) * rate, true, true);
    // Clamped at the poles: a start at 80 degrees and a drag worth 15 more stops at 90, not 95.
    // Dragging back to the anchor gives the start latitude again.
    surface->SetLatitude(std::clamp(startLatitude + (point.v - anchor.v) * rate, -kAnglePi / 2.0, kAnglePi / 2.0), true);
}
