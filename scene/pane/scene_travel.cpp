// The observer's journeys: a jump, or a flight drawn frame by frame that climbs from the
// surface, turns, cruises through space and lands, or walks between two places of one body
// along a great circle. The abort keys stop a journey where it is or skip to its end.
#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "location/surface_geometry.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "scene/view/travel_steps.h"

namespace {

// TravelTo chooses between a jump, a walk over one body and a flight between bodies, and wraps the
// whole in one undo snapshot. A flight climbs, swaps the location for a ship in space, turns and
// moves that ship, then swaps it for the destination and descends. Stages replace the situation's
// location, so each one asks for it again instead of keeping a pointer. One abort state is passed
// by reference through them all, so a key noticed in one stage is known to the later ones. Ranges
// above a surface are in metres, positions and radii in AU, and drawing loops stand between
// BeginLiveFrames and EndLiveFrames.
constexpr double kZoomOutBelowField = 1.3089969389957472;   // 75 degrees
// One metre in AU, that is 1 / 149597870700. The next two are the same factor times 100 and times
// 500000.
constexpr double kAUPerMetreHere = 6.684587124055793e-12;
constexpr double kHundredMetresAU = 6.684587124055794e-10;
constexpr double kFiveHundredKmAU = 3.3422935620278965e-06;
constexpr double kFarFromOrigin = 20000.0 * kCruiseAUPerLightYear;
constexpr double kSmallBodyMetres = 50000.0;
constexpr int16_t kFlightDetail = 2;

// Read afresh at each call: the climbs and descents follow a changed preference from one frame to
// the next, while a turn, a cruise and the walk along the great circle take it once at their
// start.
double Speed() { return UsableFlightSpeed(GetFlightPreferences().speed); }

// The body's radius in AU, from the bound body or the static record.
double BodyRadiusAU(const TPlanetLocation& location) {
    // A bound body comes first, and its scaled radius is used; the static record is the fallback.
    // Zero means that neither is known.
    if (TDynamicPlanet* body = location.GetBody()) return body->GetScaledRadius();
    if (const TStaticPlanet* record = location.GetStaticRecord()) return record->GetRadius();
    return 0.0;
}

// Puts a preference back on every way out of a journey.
template <class T>
struct Restore {
    // The old value is saved before the new one is written, and the destructor puts it back, also
    // after an exception. The reference must outlive this object, and a change made to the field
    // meanwhile is lost.
    Restore(T& field, T value) : field(field), saved(field) { field = value; }
    ~Restore() { field = saved; }
    T& field;
    T saved;
};

// Whether the selection is the body on which the location stands.
bool IsBodyOf(const TSelection& selection, const TLocation& location, TSituation* situation) {
    // A location in space stands on no body, so nothing is its own ground.
    if (dynamic_cast<const TPlanetLocation*>(&location) == nullptr) return false;
    const TStaticPlanet* record = selection.GetObjectSlot(situation);
    return record != nullptr && record->GetOwnCode() == location.GetBodyCode();
}

// For ends of a cruise in open space, where no body radius can set the scale. Exactly 20000 light
// years still gets the smaller step.
double CruiseStep(double distanceFromOrigin) { return distanceFromOrigin > kFarFromOrigin ? 500000.0 : 500.0; }

}  // namespace

// ---- the journey ----

void TScene::TravelTo(std::unique_ptr<TLocation> destination, const TSelection* selection, int16_t undoTextIndex,
                      bool animate) {
    if (!destination || mSituation == nullptr) return;
    std::unique_ptr<TFastHandleStream> snapshot = TakeUndoSnapshot();
    const bool toSurface = dynamic_cast<TPlanetLocation*>(destination.get()) != nullptr;
    const bool onEarth = toSurface && destination->GetBodyCode() == kEarthBodyCode;
    // A destination on Earth or below a surface is reached by a jump even when animation is asked
    // for.
    if (!animate || onEarth || destination->IsBelowSurface()) {
        // Following the body one stands on would stare at the ground under one's feet.
        const bool ownGround = selection != nullptr && IsBodyOf(*selection, *destination, mSituation);
        // The destination is given away here, so onEarth and ownGround have to be worked out
        // before.
        SetLocationNow(std::move(destination), selection);
        if (onEarth && selection != nullptr && !ownGround) SetTrackedObject(selection->Clone(), false, false, true);
    } else {
        // The markers of fast frames stay off for the whole journey, whatever ends it.
        Restore<bool> markers(GetSceneFramePreferences().zenithNadirMarkers, false);
        mSituation->GetOptions().HideFeet();
        TAbortState state = TAbortState::kGoOn;
        TCartesian gaze;
        // Taken before any zoom, and used further down as a fixed point to look at when there is
        // no object to follow.
        mProjector->GetGazeInFrame(kFrameJ2000, gaze);
        auto* here = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation());
        auto* there = dynamic_cast<TPlanetLocation*>(destination.get());
        // A walk is possible only between places with the same body code, and only when the
        // present location has its body bound.
        const bool sameBody = here != nullptr && there != nullptr && here->GetBody() != nullptr &&
                              here->GetBodyCode() == there->GetBodyCode();
        bool stopped = false;
        // A narrow view is first widened to the standard field: 60 degrees is widened, 80 is left
        // alone. If this zoom is stopped, the observer does not travel at all.
        if (GetFieldOfViewExtents(true).horizontal < kZoomOutBelowField)
            stopped = CentreOn(gaze, true, true, ScaleForFieldOfView(GetScenePreferences().standardField));
        if (!stopped && sameBody) {
            TravelOverSurface(state, std::move(destination));
        } else if (!stopped) {
            // From a surface the view follows the target from the start. From space it first holds
            // its direction, and FlyBetweenBodies turns to the target once the ship is ready.
            if (here != nullptr && selection != nullptr) {
                mSituation->SetSelection(selection);
                SetTrackedObject(selection->Clone(), false, true, true);
            } else {
                SetTrackedObject(std::make_unique<TSpotSelection>(gaze), false, false, true);
            }
            FlyBetweenBodies(state, std::move(destination), selection);
        }
    }
    // Reached by the jump, by the finished journey and by the stopped one, so each can be undone
    // in one step.
    SubmitSnapshotAction(std::move(snapshot), undoTextIndex);
    ForceFullRedraw();
}

void TScene::FlyBetweenBodies(TAbortState& state, std::unique_ptr<TLocation> destination,
                              const TSelection* selection) {
    TLocation* current = mSituation->GetLocation();
    auto* fromSurface = dynamic_cast<TPlanetLocation*>(current);
    const double currentRadius = fromSurface != nullptr ? BodyRadiusAU(*fromSurface) : 0.0;
    // A second copy for skipping, because the original may already have been handed to LandAt by
    // then.
    std::unique_ptr<TLocation> kept = destination->Clone();
    TCartesian start;
    TakeOff(state, start);
    if (state == TAbortState::kGoOn) {
        // The first step is half the radius of the body left behind, but at least 100 metres: a
        // radius of 6000 km gives 3000 km, one of 50 metres gives 100. TakeOff changes only the
        // range, so current is still the situation's location here; after the replacement below it
        // must not be followed.
        const double startStep = fromSurface != nullptr ? std::max(currentRadius / 2.0, kHundredMetresAU)
                                                        : CruiseStep(current->GetDistance());
        TMatrix3x3 m1;
        mSituation->GetLocation()->GetOrientation(m1);
        // The destination placed in this situation gives its position and orientation.
        auto* toSurface = dynamic_cast<TPlanetLocation*>(destination.get());
        // A clone is placed, so that the original stays untouched for LandAt.
        mSituation->SetLocation(destination->Clone());
        TLocation* placed = mSituation->GetLocation();
        TCartesian end;
        placed->GetPosition(kFrameJ2000, end);
        double endStep = CruiseStep(end.Length());
        TMatrix3x3 m2 = kIdentityMatrix;
        if (toSurface != nullptr) {
            // A fortieth of the radius, counted as at least 500 km: a radius of 6000 km gives 150
            // km, one of 100 km gives 12.5 km.
            endStep = std::max(BodyRadiusAU(*dynamic_cast<TPlanetLocation*>(placed)), kFiveHundredKmAU) / 40.0;
            if (TLocalizer* localizer = mSituation->GetLocalizer()) localizer->SetMode(cmd_OrientLocal);
            placed->GetOrientation(m2);
        }
        auto ship = std::make_unique<TStationaryLocation>();
        // The situation takes over the ship on the next line; this pointer keeps access to it for
        // placing it.
        TStationaryLocation* flying = ship.get();
        mSituation->SetLocation(std::move(ship));
        flying->SetPositionFrom(nullptr, kFrameJ2000, start);
        // The ship begins where the climb ended and with the orientation the observer had there,
        // so the view does not jump at the change. Only a surface destination makes it turn
        // afterwards.
        flying->SetOrientation(m1, false);
        if (toSurface != nullptr) TurnShipTo(state, m2);
        if (fromSurface == nullptr && selection != nullptr) {
            mSituation->SetSelection(selection);
            SetTrackedObject(selection->Clone(), false, true, true);
        }
        CruiseTo(state, end, startStep, endStep);
        if (state == TAbortState::kGoOn) LandAt(state, std::move(destination));
    }
    // Covers a skip in any of the stages: the observer jumps to the full destination, whatever the
    // stage had reached.
    if (state == TAbortState::kSkip) SetLocationNow(std::move(kept), selection);
}

void TScene::SetLocationNow(std::unique_ptr<TLocation> destination, const TSelection* selection) {
    if (!destination || mSituation == nullptr) return;
    TCartesian gaze, overGround;
    // Both directions are read before the location changes, because afterwards the local frame
    // belongs to the new place.
    mProjector->GetGazeInFrame(kFrameJ2000, gaze);
    mProjector->GetGazeInFrame(kFrameLocal, overGround);
    const bool fromSurface = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation()) != nullptr;
    SetTrackedObject(nullptr, false, false, false);
    const bool inSpace = dynamic_cast<TStationaryLocation*>(destination.get()) != nullptr;
    if (inSpace && mSituation->GetLocation() != nullptr) {
        TMatrix3x3 orientation;
        // A ship in space takes over the orientation of the place it leaves, so the frame does not
        // turn under the view.
        mSituation->GetLocation()->GetOrientation(orientation);
        static_cast<TStationaryLocation*>(destination.get())->SetOrientation(orientation, false);
    }
    mSituation->SetLocation(std::move(destination));
    auto* surface = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation());
    // The scaled radius is converted to metres and compared with 50 km, the limit included. A
    // location with no bound body does not count as small.
    if (surface != nullptr && surface->GetBody() != nullptr &&
        surface->GetBody()->GetScaledRadius() * kMetresPerAU <= kSmallBodyMetres) {
        // On a small body the view looks along the ground, a little below the horizon.
        mProjector->SetGazeSpherical(kFrameLocal, TSpherical(0.0, 0.1 - kAnglePi, 1.0), true);
    } else if (fromSurface && surface != nullptr) {
        // From place to place the view keeps its altitude and azimuth: the same sky
        // direction seen from elsewhere may lie under the ground.
        mProjector->SetGazeDirection(kFrameLocal, overGround, true);
    } else {
        // Between a surface and space, or within space, the view keeps its direction among the
        // stars instead of its altitude and azimuth.
        SetViewDirection(gaze);
    }
    if (selection != nullptr) {
        mSituation->SetSelection(selection);
        // On a surface the object is only selected; TravelTo decides whether to follow it.
        if (surface == nullptr) CentreOnObject(selection, true, false, false, true);
    }
}

// ---- the stages ----

void TScene::TakeOff(TAbortState& state, TCartesian& start) {
    auto* surface = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation());
    // An observer in space, or already at the overview elevation, needs no climb and only has the
    // position read.
    if (surface != nullptr && surface->GetRange() < surface->GetOverviewElevation()) {
        if (!BeginLiveFrames()) {
            // Without live frames there is nothing to show, so the flight becomes a skip and
            // FlyBetweenBodies jumps.
            state = TAbortState::kSkip;
            return;
        }
        const double approach = surface->GetOverviewElevation();
        for (int32_t pass = 0; pass < kMostFlightPasses; ++pass) {
            // Three times the step that ChangeElevation takes, so the climb is quicker than the
            // descent. The number of passes is limited too, so the loop ends even if the steps
            // stay tiny.
            double elevation = surface->GetRange() + LocationFlightStep(*surface, true) * Speed() * 3.0;
            // A step that does not rise ends the climb at its target instead of looping.
            const bool last = !(elevation > surface->GetRange()) || elevation >= approach;
            if (last) elevation = approach;
            surface->SetRange(elevation);
            DrawWithTemporaryFlag(kFlightDetail);
            if (CheckAbortKeys(state)) {
                if (state == TAbortState::kSkip) surface->SetRange(approach);
                break;
            }
            if (last) break;
        }
        EndLiveFrames();
    }
    // Read after the climb, since the cruise starts from the height reached.
    mSituation->GetLocation()->GetPosition(kFrameJ2000, start);
}

void TScene::TurnShipTo(TAbortState& state, const TMatrix3x3& target) {
    auto* ship = dynamic_cast<TStationaryLocation*>(mSituation->GetLocation());
    if (ship == nullptr || !BeginLiveFrames()) return;
    TMatrix3x3 from;
    ship->GetOrientation(from);
    double difference = 0.0;
    // The sum of the nine element differences serves as a test for equal orientations; it is not
    // an angle.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) difference += std::fabs(from.m[i][j] - target.m[i][j]);
    const int32_t frames = TurnFrameCount(Speed());
    // Nothing to turn, or no frames to turn in: the target is set in one go. This also keeps a
    // frame count of zero out of the division below.
    if (difference < 1e-9 || frames == 0) {
        ship->SetOrientation(target, false);
        DrawWithTemporaryFlag(kFlightDetail);
    } else {
        // Both ends are drawn: with 10 frames there are 11 passes, at 0, 0.1 and so on up to 1.
        // Each is computed from the starting orientation, so rounding does not build up.
        for (int32_t i = 0; i <= frames; ++i) {
            TMatrix3x3 between;
            InterpolateRotation(from, target, double(i) / frames, between);
            ship->SetOrientation(between, false);
            DrawWithTemporaryFlag(kFlightDetail);
            if (CheckAbortKeys(state)) break;
        }
    }
    EndLiveFrames();
}

void TScene::CruiseTo(TAbortState& state, const TCartesian& destination, double startStep, double endStep) {
    auto* ship = dynamic_cast<TStationaryLocation*>(mSituation->GetLocation());
    if (ship == nullptr) return;
    TCartesian position;
    ship->GetPosition(kFrameJ2000, position);
    TCartesian offset;
    const double distance = TCartesian::Subtract(offset, destination, position).Length();
    // Close enough counts as arrived, measured against the destination's distance from the origin:
    // at 1 AU the limit is about 1.5 km. This also avoids asking for a direction from an offset of
    // no length.
    if (distance < destination.Length() * 1e-8) {
        ship->SetPositionFrom(nullptr, kFrameJ2000, destination);
        return;
    }
    const bool nearOrigin = position.Length() < 2000.0 && destination.Length() < 2000.0;
    const TCruiseStepper stepper(distance, nearOrigin, startStep, endStep, Speed());
    if (!BeginLiveFrames()) return;
    ship->SetInFlight(true);
    // A frame that throws leaves the ship marked as landed all the same.
    struct Landing {
        TSituation& situation;
        TStationaryLocation* ship;
        ~Landing() {
            // The comparison matters: if the situation has another location by now, the ship may
            // be gone and must not be touched.
            if (situation.GetLocation() == ship) ship->SetInFlight(false);
        }
    } landing{*mSituation, ship};
    double step = stepper.FirstStep(), travelled = 0.0, remaining = distance;
    for (int32_t pass = 0; pass < kMostCruisePasses && stepper.GoesOn(remaining); ++pass) {
        travelled += step;
        ship->GetPosition(kFrameJ2000, position);
        TCartesian::Subtract(offset, destination, position);
        // The offset is taken from the present position in each pass and cut to the step, so the
        // ship keeps heading for the destination and small errors correct themselves.
        offset.SetLength(step);
        TCartesian::Add(position, position, offset);
        ship->SetPositionFrom(nullptr, kFrameJ2000, position);
        // Measured again from the new position, not worked out as distance less travelled.
        remaining = TCartesian::Subtract(offset, destination, position).Length();
        DrawWithTemporaryFlag(kFlightDetail);
        if (CheckAbortKeys(state)) break;
        step = stepper.NextStep(travelled, remaining);
    }
    // The steps end near the destination, not on it, so the ship is put exactly there, also after
    // a skip. Only a stop leaves it where it is.
    if (state != TAbortState::kStop) ship->SetPositionFrom(nullptr, kFrameJ2000, destination);
    // Cleared before the closing frame, so that frame is drawn with the ship no longer in flight.
    // The guard above repeats it when an exception passes through.
    ship->SetInFlight(false);
    DrawWithTemporaryFlag(kNormalDrawing);
    EndLiveFrames();
}

void TScene::LandAt(TAbortState& state, std::unique_ptr<TLocation> destination) {
    // A destination in space needs no descent: it replaces the ship and the following ends.
    if (dynamic_cast<TPlanetLocation*>(destination.get()) == nullptr) {
        mSituation->SetLocation(std::move(destination));
        SetTrackedObject(nullptr, false, false, false);
        return;
    }
    // The wanted range is kept aside, because the destination is first placed at its overview
    // elevation and lowered only at the end.
    const double target = destination->GetRange();
    destination->SetRange(destination->GetOverviewElevation());
    mSituation->SetLocation(std::move(destination));
    if (state != TAbortState::kGoOn) return;
    if (BeginLiveFrames()) {
        // One frame is shown from above while the object is still followed. The tracking ends
        // after it, which frees the view to turn to the horizon.
        DrawWithTemporaryFlag(kFlightDetail);
        EndLiveFrames();
    }
    SetTrackedObject(nullptr, false, false, false);
    auto* surface = static_cast<TPlanetLocation*>(mSituation->GetLocation());
    {
        // The turn to the horizon glides slower than view changes do.
        Restore<double> glide(GetScenePreferences().glideSpeed,
                              double(int32_t(GetScenePreferences().glideSpeed * 0.3)));
        TSpherical local;
        mProjector->GetGazeInMainFrame(local);
        // Only the altitude changes and the azimuth stays. The range is converted from metres
        // because the radius is in AU.
        local.latitude = HorizonDip(BodyRadiusAU(*surface), surface->GetRange() * kAUPerMetreHere);
        TCartesian direction;
        direction.SetFromSpherical(local);
        CentreOnLocalDirection(direction, false, true, 0.0);
    }
    // The view was just turned to the horizon, and the descent holds it there as the horizon
    // shifts with the height.
    ChangeElevation(state, target, true);
}

void TScene::ChangeElevation(TAbortState& state, double target, bool holdHorizon) {
    auto* surface = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation());
    if (surface == nullptr) return;
    if (state == TAbortState::kSkip) {
        surface->SetRange(target);
        return;
    }
    if (!BeginLiveFrames()) return;
    // Decided once: the loop closes in from one side, and the test for the last pass depends on
    // that side.
    const bool rising = target > surface->GetRange();
    for (int32_t pass = 0; pass < kMostFlightPasses; ++pass) {
        const double step = LocationFlightStep(*surface, rising) * Speed();
        double elevation = surface->GetRange() + step;
        // A step that would reach or pass the target is replaced by the target itself: going down
        // from 130 to 100 with a step of -40 would give 90, so the pass ends at exactly 100. A
        // step of zero also finishes at the target.
        const bool last = step == 0.0 || (rising ? elevation >= target : elevation <= target);
        if (last) elevation = target;
        // Read before the range changes and written back after it, so the view keeps its angles
        // while the height changes. With holdHorizon the altitude follows the horizon instead.
        const TSpherical gaze = mProjector->GetGaze();
        surface->SetRange(elevation);
        if (holdHorizon)
            mProjector->SetGazeLatitude(kFrameLocal, HorizonDip(BodyRadiusAU(*surface), elevation * kAUPerMetreHere),
                                        false);
        else
            mProjector->SetGazeSpherical(mProjector->GetGazeFrame(), gaze, false);
        DrawWithTemporaryFlag(kFlightDetail);
        if (CheckAbortKeys(state)) {
            if (state == TAbortState::kSkip) surface->SetRange(target);
            break;
        }
        if (last) break;
    }
    EndLiveFrames();
}

void TScene::TravelOverSurface(TAbortState& state, std::unique_ptr<TLocation> destination) {
    auto* surface = dynamic_cast<TPlanetLocation*>(mSituation->GetLocation());
    auto* there = dynamic_cast<TPlanetLocation*>(destination.get());
    if (surface == nullptr || there == nullptr || surface->GetBody() == nullptr || !BeginLiveFrames()) return;
    const double radiusAU = BodyRadiusAU(*surface);
    // Climb to the cruise elevation, the horizon held where it was on the screen.
    const double cruise = GetFlightPreferences().cruiseAltitude * 0.3 * radiusAU * kMetresPerAU;
    for (int32_t pass = 0; pass < kMostFlightPasses && cruise > surface->GetRange(); ++pass) {
        const double before = surface->GetRange();
        double elevation = before + LocationFlightStep(*surface, true) * Speed();
        const bool last = !(elevation > before) || elevation >= cruise;
        if (last) elevation = cruise;
        if (!mTrackedObject && elevation > 0.0 && mProjector->GetGazeFrame() == kFrameLocal) {
            // The view is turned by the change in the horizon's angle, so one 10 degrees above the
            // horizon stays 10 degrees above it. This is done only in the local frame and with
            // nothing tracked, since a tracked object steers the view itself.
            const double turn = HorizonDip(radiusAU, elevation * kAUPerMetreHere) -
                                HorizonDip(radiusAU, before * kAUPerMetreHere);
            mProjector->SetGazeLatitude(kFrameLocal, mProjector->GetGaze().latitude + turn, false);
        }
        surface->SetRange(elevation);
        DrawWithTemporaryFlag(kFlightDetail);
        if (CheckAbortKeys(state)) {
            if (state == TAbortState::kSkip) surface->SetRange(cruise);
            break;
        }
        if (last) break;
    }
    // Along the great circle towards the destination.
    const TSpherical goal(there->GetLongitude(), there->GetLatitude(), 1.0);
    // No great circle is defined between two identical places, so they go straight to the change
    // of height. A skip does enter: its loop makes no pass, and the goal is set below.
    if (state != TAbortState::kStop &&
        (surface->GetLongitude() != goal.longitude || surface->GetLatitude() != goal.latitude)) {
        TCartesian here, target;
        here.SetFromSpherical(TSpherical(surface->GetLongitude(), surface->GetLatitude(), 1.0));
        target.SetFromSpherical(goal);
        const TCartesian axis = GreatCircleAxis(here, target);
        const double step = Speed() * kSurfaceStepRadians;
        for (int32_t pass = 0; pass < kMostFlightPasses && state == TAbortState::kGoOn; ++pass) {
            // Rotating a direction vector and reading the angles from it keeps the path on the
            // great circle, also near a pole or where longitude wraps round.
            here = RotateAbout(here, axis, step);
            TSpherical at;
            at.SetFromCartesian(here);
            surface->SetLatitude(at.latitude, true);
            surface->SetLongitude(at.longitude, true, true);
            DrawWithTemporaryFlag(kFlightDetail);
            if (CheckAbortKeys(state)) break;
            // The walk ends when less than one and a half steps remain, before it could pass the
            // goal: with a step of 0.01, 0.016 goes on and 0.014 ends. The exact coordinates set
            // below close the gap.
            if (1.5 * step > AngleBetween(here, target, false)) break;
        }
        if (state != TAbortState::kStop) {
            surface->SetLatitude(goal.latitude, true);
            surface->SetLongitude(goal.longitude, true, true);
        }
    }
    EndLiveFrames();
    // Goes up or down to the destination's own range with the gaze kept. The pointer there is
    // still valid, because the destination is handed over only on the next line.
    if (state != TAbortState::kStop) ChangeElevation(state, there->GetRange(), false);
    if (state != TAbortState::kStop) mSituation->SetLocation(std::move(destination));
}
