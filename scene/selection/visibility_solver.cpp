// When an object rises, culminates and sets for an observer on a body's surface: the
// object's altitude is sampled through its own direction and the horizon crossings and the
// highest point are located numerically, with steps scaled by a rough day length.
#include "scene/selection/visibility_solver.h"

#include <cmath>
#include <optional>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "scene/selection/selection.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"

namespace {

// Radians per Julian century in one turn a day.
constexpr double kTurnPerDay = 229493.3433447344;
constexpr double kFarObserverRadii = 1.4;
constexpr double kSmallestBodyRadius = 6.68458712405579e-07;   // 100 km, AU
constexpr double kOrientFraction = 0.0001;
constexpr double kWalkFraction = 0.05;
constexpr double kStepFraction = 0.1;
constexpr double kFallbackFraction = 0.25;
constexpr double kStepGrowth = 1.04;
constexpr double kGoldenLong = 0.61803399;
constexpr double kGoldenShort = 0.38196601;
constexpr double kDeepMinimum = -0.2;
constexpr double kDeepMinimumFactor = 20.0;
// Past a culmination, the next pass is sought from three quarters of an orbit on; only a
// body whose passes come at least four times a sky day is followed from pass to pass.
constexpr double kNextPassFraction = 0.75;
constexpr double kFastOrbitFraction = 0.25;
constexpr int kSteppingTrials = 7;
constexpr int kWalkSteps = 30;
constexpr int kNarrowingSteps = 40;
constexpr int kHalvingSteps = 40;

TPlanetLocation* SurfacePlace(TSituation* situation) {
    TLocation* location = situation->GetLocation();
    if (location == nullptr || location->GetKind() != kLocationKindSurface) return nullptr;
    return situation->GetPlanetPlace();
}

// The orbital motion of a body as its record gives it (radians per Julian century).
double MotionRate(const TStaticPlanet* record) {
    if (record == nullptr || record->GetElements() == nullptr) return 0.0;
    return record->GetElements()->GetMeanMotionRate();
}

// The selected body's own motion across the sky. An Earth satellite's record rate is the slow
// change of its mean motion, not the motion: its orbit, a few hours or less, is what sets
// the pace of its passes, and a step sized for a day would stride over them.
double ObjectMotion(const TStaticPlanet* record, double T) {
    if (record != nullptr && record->mBodyType == kBodyTypeEarthSatellite && record->GetElements() != nullptr)
        return record->GetElements()->GetMeanMotionAt(T);
    return MotionRate(record);
}

// Whether a solar-system object is seen to rise and set from the observer's body: what
// circles the Sun, the observer's neighbours and parent, its own moons, and the Sun itself.
bool IsRelatedBody(const TStaticPlanet& object, const TDynamicPlanet& observerBody) {
    const int32_t own = object.GetOwnCode();
    const int32_t parent = object.GetParentCode();
    return own == kSunCode || parent == kSunCode || parent == observerBody.GetParentCode() ||
           own == observerBody.GetParentCode() || parent == observerBody.GetOwnCode();
}

// The day of the observer's sky: one turn of its body, with the body's own orbit.
double SkyDayLength(TSituation* situation) {
    TPlanetLocation* place = SurfacePlace(situation);
    const TStaticPlanet* own = place != nullptr ? place->GetStaticRecord() : nullptr;
    const double rotation = own != nullptr ? own->GetRotationRate(0.0) : 0.0;
    return kTurnPerDay / (std::fabs(rotation) + std::fabs(MotionRate(own)));
}

// A search evaluates at many instants through one view of the situation, which starts at its
// present instant: the situation's clock never moves.
TInstantView SearchView(TSituation* situation) { return TInstantView(*situation, situation->GetTime()->GetJulianDay()); }

}  // namespace

double TSelection::ComputeVisibility(TSituation* situation, double julianDay) const {
    TPlanetLocation* place = SurfacePlace(situation);
    if (place == nullptr) return 0.0;
    // Within a search's view the view moves on; alone, the evaluation has a view of its own.
    std::optional<TInstantView> own;
    if (situation->HoldsInstant())
        situation->HoldInstant(julianDay);
    else
        own.emplace(*situation, julianDay);
    // The direction as seen, aberration in, like the drawn sky's.
    TCartesian direction;
    GetDirection(situation, direction, situation->WantsCoarsePositions() ? kCoarseVisibilityPrecision : 0.0);
    TCartesian local;
    situation->GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, direction, local);
    TSpherical sky;
    sky.SetFromCartesian(local);
    return sky.latitude;
}

double TSelection::GetRiseSetAltitude(TSituation* situation) const {
    TPlanetLocation* place = SurfacePlace(situation);
    if (place == nullptr || place->GetBody() == nullptr) return 0.0;
    return std::asin(place->GetBody()->GetHorizonSine(place->GetRange()));
}

double TSelection::GetHeightAbove(TSituation* situation, double julianDay, double level) const {
    return ComputeVisibility(situation, julianDay) - level;
}

double TSelection::GetRiseSetHeight(TSituation* situation, double julianDay) const {
    return GetHeightAbove(situation, julianDay, GetRiseSetAltitude(situation));
}

double TSelection::GetApparentDayLength(TSituation* situation) const {
    const double objectMotion =
        IsPlanet() ? ObjectMotion(GetObjectSlot(situation), situation->GetTime()->GetJulianCenturiesTT()) : 0.0;
    return 1.0 / (1.0 / SkyDayLength(situation) + std::fabs(objectMotion) / kTurnPerDay);
}

namespace {

// An instant the solve has evaluated, with its height above the level: the later steps read
// it rather than position the object there again.
struct TSample {
    double t = 0.0;
    double h = 0.0;
};

// Steps from the start (whose height may be unknown, NaN) to the first point at or below the
// level: above is the last trial point above it, below that point. False after the last trial.
bool StepToLevel(const TSelection& object, TSituation* situation, TSample start, bool forward, TSample& above,
                 TSample& below) {
    const double step = kStepFraction * object.GetApparentDayLength(situation) * (forward ? 1.0 : -1.0);
    TSample x = start;
    for (int trial = 1; trial <= kSteppingTrials; ++trial) {
        above = x;
        x.t += step;
        x.h = object.GetRiseSetHeight(situation, x.t);
        if (x.h <= 0.0 || trial == kSteppingTrials) {
            below = x;
            return trial < kSteppingTrials;
        }
    }
    return false;
}

// The highest (or lowest) point toward which the height climbs (or sinks) from the start, with
// its height, which every way out has already evaluated; false where the search gives up.
bool SearchExtremum(const TSelection& object, TSituation* situation, double start, bool highest, TSample& out) {
    const double sign = highest ? -1.0 : 1.0;
    auto f = [&](double t) { return sign * object.GetRiseSetHeight(situation, t); };
    const double dayLength = object.GetApparentDayLength(situation);
    auto found = [&](double t, double ft, bool converged) {
        out = {t, sign * ft};
        return converged;
    };

    // Orient: walk downhill of f, from the lower of two close points.
    const double t1 = start + kOrientFraction * dayLength;
    const double f0 = f(start);
    const double f1 = f(t1);
    double a, b, step, best;
    if (f0 > f1) {
        a = start, b = t1, step = kWalkFraction * dayLength, best = f1;
    } else if (f0 < f1) {
        a = t1, b = start, step = -kWalkFraction * dayLength, best = f0;
    } else {
        return found(start, f0, false);
    }

    // Walk with growing steps until f rises: a, b, x then bracket the minimum.
    double x = b;
    for (int steps = 1;; ++steps) {
        x += step;
        step *= kStepGrowth;
        const double fx = f(x);
        if (fx > best) break;
        if (steps == kWalkSteps) return found(b, best, false);
        a = b, b = x, best = fx;
    }

    double tolerance = kVisibilityTolerance;
    if (dayLength > 1.0) tolerance *= dayLength;
    if (!highest && best < kDeepMinimum) tolerance *= kDeepMinimumFactor;

    // Golden section on [a, x] seeded with b (whose f is best); c lies on a's side, d on x's.
    double lo = a, hi = x, c, d, fc, fd;
    if (std::fabs(x - b) <= std::fabs(b - a)) {
        d = b, fd = best;
        c = b - kGoldenShort * (b - a);
        fc = f(c);
    } else {
        c = b, fc = best;
        d = b + kGoldenShort * (x - b);
        fd = f(d);
    }
    for (int narrowing = 0; narrowing < kNarrowingSteps; ++narrowing) {
        if (std::fabs(hi - lo) <= tolerance) return fc < fd ? found(c, fc, true) : found(d, fd, true);
        if (fd < fc) {
            lo = c, c = d, fc = fd;
            d = kGoldenLong * d + kGoldenShort * hi;
            fd = f(d);
        } else {
            hi = d, d = c, fd = fc;
            c = kGoldenLong * c + kGoldenShort * lo;
            fc = f(c);
        }
    }
    return found(c, fc, false);
}

// Halving toward the crossing of the level between a and b, whose heights above it are
// known; a when the height does not change sign there.
double BisectLevel(const TSelection& object, TSituation* situation, TSample a, TSample b, double tolerance,
                   double level) {
    if (a.h * b.h >= 0.0) return a.t;
    double x = a.h < 0.0 ? a.t : b.t;
    double d = (a.h < 0.0 ? b.t : a.t) - x;
    double m = x;
    for (int halving = 0; halving < kHalvingSteps; ++halving) {
        d /= 2.0;
        m = x + d;
        if (object.GetHeightAbove(situation, m, level) <= 0.0) x = m;
        if (std::fabs(d) < tolerance) break;
    }
    return m;
}

// A body that circles faster than the sky turns culminates once an orbit, each time over
// other ground: a culmination below the horizon is one pass, and a later one within a turn
// of the sky may rise. Moves the top to the first that does; false when none does.
bool NextPassAbove(const TSelection& object, TSituation* situation, TSample& top) {
    const double pass = object.GetApparentDayLength(situation);
    const double skyDay = SkyDayLength(situation);
    if (!(pass < kFastOrbitFraction * skyDay)) return false;
    const double until = top.t + skyDay;
    double from = top.t + kNextPassFraction * pass;
    while (from < until) {
        TSample next;
        if (!SearchExtremum(object, situation, from, true, next)) return false;
        if (next.t <= top.t + kOrientFraction * pass) {
            // Still climbing back to the same culmination: start past it.
            from += kNextPassFraction * pass;
            continue;
        }
        if (next.t > until) return false;
        top = next;
        if (top.h >= 0.0) return true;
        from = top.t + kNextPassFraction * pass;
    }
    return false;
}

}  // namespace

bool TSelection::StepToHorizonCrossing(TSituation* situation, double& start, double& out, bool forward) const {
    const TInstantView view = SearchView(situation);
    TSample above, below;
    const bool found = StepToLevel(*this, situation, {start, std::nan("")}, forward, above, below);
    start = above.t;
    out = below.t;
    return found;
}

bool TSelection::FindAltitudeExtremum(TSituation* situation, double start, double& out, bool highest) const {
    const TInstantView view = SearchView(situation);
    TSample extremum;
    const bool found = SearchExtremum(*this, situation, start, highest, extremum);
    out = extremum.t;
    return found;
}

double TSelection::BisectHorizonCrossing(TSituation* situation, double a, double b, double tolerance,
                                         double level) const {
    const TInstantView view = SearchView(situation);
    const TSample atA{a, GetHeightAbove(situation, a, level)};
    const TSample atB{b, GetHeightAbove(situation, b, level)};
    return BisectLevel(*this, situation, atA, atB, tolerance, level);
}

uint8_t TSelection::SolveVisibilityTimes(TSituation* situation, double& rise, double& transit, double& set) const {
    TPlanetLocation* place = SurfacePlace(situation);
    if (place == nullptr || place->GetAnchorMode() != 0 || place->GetBody() == nullptr) return kVisibilityNoSolution;
    const TDynamicPlanet& body = *place->GetBody();
    TCartesian offset;
    place->GetSurfaceOffset(offset);
    const double radius = body.GetScaledRadius();
    if (offset.Length() > kFarObserverRadii * radius || radius < kSmallestBodyRadius) return kVisibilityNoSolution;
    if (const TStaticPlanet* object = GetObjectSlot(situation); object != nullptr && !IsRelatedBody(*object, body))
        return kVisibilityNoSolution;
    // Neither body turning nor moving: the steps would have no size.
    const double dayLength = GetApparentDayLength(situation);
    if (!std::isfinite(dayLength) || !(dayLength > 0.0)) return kVisibilityNoSolution;

    const double now = situation->GetTime()->GetJulianDay();
    const TInstantView view = SearchView(situation);
    TSample top;
    const bool culminates = SearchExtremum(*this, situation, now, true, top);
    transit = top.t;
    if (!culminates) return kVisibilityNoSolution;
    if (top.h < 0.0 && !NextPassAbove(*this, situation, top)) return kVisibilityNeverUp;
    transit = top.t;

    double tolerance = kVisibilityTolerance;
    if (dayLength > 1.0) tolerance *= std::sqrt(dayLength);
    const double level = GetRiseSetAltitude(situation);

    // Each side: step from the transit to the first point at or below the level; else look
    // for a dip below it around the lowest point a quarter of a day out. The halving starts
    // from heights the steps and searches have already met.
    auto crossing = [&](bool forward, double& event) {
        TSample above, below;
        if (StepToLevel(*this, situation, top, forward, above, below)) {
            event = BisectLevel(*this, situation, below, above, tolerance, level);
            return true;
        }
        const double from = transit + (forward ? kFallbackFraction : -kFallbackFraction) * dayLength;
        TSample lowest;
        if (!SearchExtremum(*this, situation, from, false, lowest) || !(lowest.h < 0.0)) return false;
        event = BisectLevel(*this, situation, lowest, top, tolerance, level);
        return true;
    };
    const bool rose = crossing(false, rise);
    const bool sets = crossing(true, set);
    if (rose && sets) return kVisibilityAllFound;
    if (rose) return kVisibilityNoSet;
    if (sets) return kVisibilityNoRise;
    return kVisibilityAlwaysUp;
}
