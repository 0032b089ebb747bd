/*
 * Works out the night at the scene's place and time: the planner day from local noon to noon, the
 * rise and set of the Sun and Moon, the dark window, and from these the best moment to observe a
 * given object. Recompute runs the steps in a fixed order, because the dark window needs the Sun's
 * times and the object searches need the dark window. The solving is done on mComputing, which is
 * brought into line with the scene's situation first when the two differ. kNoTime marks a time
 * that was not found, and the status fields tell why a rise or set is missing.
 */
#include "planner/planner/planner_calculations.h"
#include "planner/planner_services.h"

#include <cmath>

#include "ephemeris/dynamic/dynamic_moon.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "planner/planner/planner_settings.h"
#include "scene/selection/selection.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kSunBody = 1;
constexpr int32_t kMoonBody = 5;
constexpr double kFarObserverRadii = 1.05;
constexpr double kSmallestBodyRadius = 6.68458712405579e-07;   // 100 km, AU
// The polar-night search: from 11 h to 14 h after the day's start, in 5-minute steps.
constexpr double kPolarSearchFrom = 0.458333;
// As the planner day starts at local noon, the search covers about 23:00 to 02:00, some 36 steps.
constexpr double kPolarSearchTo = 0.583333;
constexpr double kPolarSearchStep = 0.003472222;

// Coarse directions on the planner's own situation while it computes, whatever way the
// computation ends; the scene's situation keeps its accuracy.
class TCoarseDirections {
public:
    explicit TCoarseDirections(TSituation& situation)
        : mSituation(situation), mWas(situation.WantsCoarsePositions()) {
        mSituation.SetCoarsePositions(true);
    }
    ~TCoarseDirections() { mSituation.SetCoarsePositions(mWas); }
    TCoarseDirections(const TCoarseDirections&) = delete;
    TCoarseDirections& operator=(const TCoarseDirections&) = delete;

private:
    TSituation& mSituation;
    bool mWas;
};

// Null for a missing situation or location, and for a location that is not on a surface.
TPlanetLocation* SurfacePlace(TSituation* situation) {
    if (situation == nullptr) return nullptr;
    TLocation* location = situation->GetLocation();
    if (location == nullptr || location->GetKind() != kLocationKindSurface) return nullptr;
    return dynamic_cast<TPlanetLocation*>(location);
}

}  // namespace


// A missing service and a throwing one both give null; Recompute then clears the list instead of
// solving.
std::unique_ptr<TSelection> MakePlannerBody(int32_t code) {
    const auto& make = PlannerServices().makeBody;
    if (!make) return nullptr;
    try {
        return make(code);
    } catch (...) {
        return nullptr;
    }
}

TPlannerCalculations::TPlannerCalculations() : TPlannerCalculations(MakePlannerBody(kSunBody), MakePlannerBody(kMoonBody)) {}

TPlannerCalculations::TPlannerCalculations(std::unique_ptr<TSelection> sun, std::unique_ptr<TSelection> moon)
    : mSun(std::move(sun)), mMoon(std::move(moon)) {}

TPlannerCalculations::~TPlannerCalculations() = default;

// A null computing situation is allowed: Recompute then takes the background situation. The
// caller's choice is kept apart in mGivenComputing because Recompute assigns mComputing anew.
void TPlannerCalculations::SetPlannerSituations(TSituation* scene, TSituation* computing) {
    mSceneSituation = scene;
    mGivenComputing = computing;
    mComputing = computing;
}

// Needs a scene situation; callers check for one first.
double TPlannerCalculations::SceneJulianDay() const { return mSceneSituation->GetTime()->GetJulianDay(); }

void TPlannerCalculations::SyncScratchClock() {
    if (mSceneSituation == nullptr || mComputing == nullptr) return;
    // The searches compute through views and leave the clock where it was: most often there
    // is nothing to do.
    if (mComputing->GetTime()->GetJulianDay() != SceneJulianDay()) mComputing->GetTime()->SetJulianDay(SceneJulianDay(), false);
}

bool TPlannerCalculations::IsPlannerApplicable() const {
    TPlanetLocation* place = SurfacePlace(mSceneSituation);
    if (place == nullptr || !place->IsOnEarth() || place->GetAnchorMode() != 0 || place->GetBody() == nullptr)
        return false;
    const double radius = place->GetBody()->GetScaledRadius();
    TCartesian offset;
    place->GetSurfaceOffset(offset);
    // An observer whose offset exceeds 1.05 body radii is too far out: for a radius of 6378 km
    // that is about 319 km above the surface. Bodies under the smallest radius are ruled out as
    // well.
    return !(radius * kFarObserverRadii < offset.Length()) && !(radius < kSmallestBodyRadius);
}

double TPlannerCalculations::GetLocalNoon() const {
    const double t = SceneJulianDay();
    double local = t;
    if (TLocation* location = mSceneSituation->GetLocation()) location->AddUTCOffset(local);
    // The way back from local to scene time. In a zone two hours ahead, local is t + 2/24, the
    // offset is -2/24, and local 12:00 comes out as 10:00.
    const double offset = t - local;
    DateTimeRecord date;
    JulianDayToDate(local, &date);
    date.hour = 12;
    date.minute = 0;
    date.second = 0;
    return DateToJulianDay(date) + offset;
}

void TPlannerCalculations::SetPlannerDay() {
    const double t = SceneJulianDay();
    const double noon = GetLocalNoon();
    // At 01:00 on the 5th the day runs from noon on the 4th to noon on the 5th. At noon exactly
    // the new day begins.
    if (t < noon) {
        mDayEnd = noon;
        mDayStart = noon - 1.0;
    } else {
        mDayStart = noon;
        mDayEnd = noon + 1.0;
    }
    OnPlannerDaySet();
}

// Both ends are excluded, and a missing time is never inside.
bool TPlannerCalculations::IsInInterval(double time) const {
    if (time == kNoTime) return false;
    return mDayStart < time && time < mDayEnd;
}

// Solves the object's times from both ends of the planner day and merges the two answers by their
// result codes. Only times strictly inside the day are reported. rise and set are written only
// when a time is found, so callers must set them to kNoTime beforehand; transit is always written.
void TPlannerCalculations::ComputeObjectEvents(const TSelection& selection, int32_t& riseStatus, int32_t& setStatus,
                                               double& rise, double& transit, double& set) {
    riseStatus = setStatus = kPlannerTimed;
    double r1 = kNoTime, t1 = kNoTime, s1 = kNoTime, r2 = kNoTime, t2 = kNoTime, s2 = kNoTime;
    // Solved from either end of the day, seen at that end.
    TInstantView at(*mComputing, mDayStart);
    const int a = selection.SolveVisibilityTimes(mComputing, r1, t1, s1);
    at.MoveTo(mDayEnd);
    const int b = selection.SolveVisibilityTimes(mComputing, r2, t2, s2);
    // The answer from the start of the day wins when both fall inside it.
    transit = IsInInterval(t1) ? t1 : IsInInterval(t2) ? t2 : kNoTime;

    auto fromDay = [&](double first, double second, double& out, int32_t& status) {
        if (IsInInterval(first)) out = first;
        else if (IsInInterval(second)) out = second;
        else status = kPlannerOutsideDay;
    };
    auto pair = [&](int x, int y) { return a == x && b == y; };
    // As the branches treat them, code 0 gives both times, 4 only a rise, 5 only a set, 2 means up
    // throughout and 3 down throughout. A rise-only end paired with a set-only end still supplies
    // both times.
    if ((a == 0 && b != 1) || (b == 0 && a != 1) || pair(4, 5) || pair(5, 4)) {
        fromDay(r1, r2, rise, riseStatus);
        fromDay(s1, s2, set, setStatus);
    } else if ((a == 4 && (b == 2 || b == 3 || b == 4)) || (b == 4 && (a == 2 || a == 3))) {
        fromDay(r1, r2, rise, riseStatus);
        setStatus = kPlannerDoesNotHappen;
    } else if ((a == 5 && (b == 2 || b == 3 || b == 5)) || (b == 5 && (a == 2 || a == 3))) {
        fromDay(s1, s2, set, setStatus);
        riseStatus = kPlannerDoesNotHappen;
    } else if (pair(2, 2)) {
        riseStatus = setStatus = kPlannerStaysUp;
    } else if (pair(3, 3)) {
        riseStatus = setStatus = kPlannerDoesNotHappen;
    } else if (pair(2, 3) || pair(3, 2)) {
        // Up at one end of the day and down at the other: it crosses the horizon in between.
        const double crossing = selection.BisectHorizonCrossing(mComputing, mDayStart, mDayEnd, ObjectTolerance(selection),
                                                                selection.GetRiseSetAltitude(mComputing));
        // Up at the start means the one crossing is a set; down at the start means it is a rise.
        // The other event is marked as not happening.
        const bool sets = a == 2;
        int32_t& timedStatus = sets ? setStatus : riseStatus;
        (sets ? riseStatus : setStatus) = kPlannerDoesNotHappen;
        // A result equal to the starting point means that no crossing was found.
        if (crossing != mDayStart && IsInInterval(crossing)) (sets ? set : rise) = crossing;
        else timedStatus = kPlannerDoesNotHappen;
    } else {
        riseStatus = setStatus = kPlannerNotApplicable;
    }
}

// Slow-turning bodies get a wider tolerance, growing with the square root of the apparent day: a
// day length of 4 doubles it, and anything up to 1 leaves it alone.
double TPlannerCalculations::ObjectTolerance(const TSelection& selection) {
    const double dayLength = selection.GetApparentDayLength(mComputing);
    double tolerance = kVisibilityTolerance;
    if (dayLength > 1.0) tolerance *= std::sqrt(dayLength);
    return tolerance;
}

// Finds where the Sun passes kTwilightDepth below its rise and set altitude, searching from the
// first time towards the second. The bisection hands back its starting point when there is no
// crossing, which becomes kNoTime here.
double TPlannerCalculations::FindTwilightTime(TSituation* situation, double from, double towards) {
    const double tolerance = ObjectTolerance(*mSun);
    const double target = mSun->GetRiseSetAltitude(situation) - kTwilightDepth;
    const double r = mSun->BisectHorizonCrossing(situation, from, towards, tolerance, target);
    return r == from ? kNoTime : r;
}

// Relies on the Sun's times and statuses being set already. It returns true if at least one edge
// of darkness was found or the whole day is dark, so a single edge may still be kNoTime.
bool TPlannerCalculations::ComputeDarkWindow(TSituation* situation, double& start, double& end) {
    start = end = kNoTime;
    SyncScratchClock();
    if (mSunriseStatus == kPlannerTimed && mSunsetStatus == kPlannerTimed) {
        // The middle between sunset and sunrise serves as the deep point of the night, and both
        // edges are searched towards it.
        const double mid = (mSunrise + mSunset) / 2.0;
        start = FindTwilightTime(situation, mSunset, mid);
        end = FindTwilightTime(situation, mSunrise, mid);
        mNightKind = start == kNoTime && end == kNoTime ? kNightNoDarkness : kNightDark;
        return mNightKind == kNightDark;
    }
    if (mSunriseStatus == kPlannerDoesNotHappen && mSunsetStatus == kPlannerDoesNotHappen) {
        for (double t = mDayStart + kPolarSearchFrom;
             t < mDayStart + kPolarSearchTo && start == kNoTime && end == kNoTime; t += kPolarSearchStep) {
            // Each step aims both searches at another moment near midnight and the loop stops at
            // the first edge found, since the Sun may be deep enough only briefly.
            start = FindTwilightTime(situation, mDayStart, t);
            end = FindTwilightTime(situation, mDayEnd, t);
        }
        if (start != kNoTime || end != kNoTime) {
            mNightKind = kNightDark;
            return true;
        }
        const double twilight = mSun->GetRiseSetAltitude(situation) - kTwilightDepth;
        // No twilight crossing was found, so one altitude decides: if the Sun is already below the
        // twilight level at the start of the day, the whole day counts as dark.
        if (mSun->ComputeVisibility(situation, mDayStart) < twilight) {
            start = mDayStart;
            end = mDayEnd;
            mNightKind = kNightDark;
            return true;
        }
        // Never up, yet never deep enough: a night without darkness.
        mNightKind = kNightNoDarkness;
        return false;
    }
    // What remains are nights with a Sun that stays up, for which FindBestObservingTime offers
    // nothing, and those where only one of the Sun's two events could be timed.
    mNightKind = mSunriseStatus == kPlannerStaysUp || mSunsetStatus == kPlannerStaysUp ? kNightSunUp : kNightNoDarkness;
    return false;
}

// Must run before the solving, because ComputeObjectEvents leaves a rise or set it cannot find
// untouched; otherwise last night's time would remain.
void TPlannerCalculations::ResetNight() {
    mSunrise = mSunset = mSolarMidnight = mDarkStart = mDarkEnd = mMoonrise = mMoonset = kNoTime;
    mSunriseStatus = mSunsetStatus = mMoonriseStatus = mMoonsetStatus = kPlannerNotApplicable;
    mNightKind = kNightNoDarkness;
    mHasDarkWindow = false;
}

void TPlannerCalculations::Recompute() {
    if (!mApplicable || mSceneSituation == nullptr || !mSun || !mMoon) {
        ClearPlannerList();
        return;
    }
    // The program's background situation may have been made anew since the last time.
    mComputing = mGivenComputing != nullptr ? mGivenComputing : &GetBackgroundSituation();
    // Lives until the end of Recompute, so directions stay coarse while RebuildPlannerList runs
    // too.
    TCoarseDirections coarse(*mComputing);
    // Copied anew each time so that the place and clock match the scene; a situation is not copied
    // onto itself.
    if (mComputing != mSceneSituation) mComputing->CopyFrom(*mSceneSituation);
    ResetNight();
    SetPlannerDay();
    double transit = kNoTime;
    SyncScratchClock();
    ComputeObjectEvents(*mSun, mSunriseStatus, mSunsetStatus, mSunrise, transit, mSunset);
    mHasDarkWindow = ComputeDarkWindow(mComputing, mDarkStart, mDarkEnd);
    SyncScratchClock();
    // From the day's middle: from its end the search runs on into the next night whenever
    // the Sun is already past its noon there.
    mSun->FindAltitudeExtremum(mComputing, (mDayStart + mDayEnd) / 2.0, mSolarMidnight, false);
    SyncScratchClock();
    ComputeObjectEvents(*mMoon, mMoonriseStatus, mMoonsetStatus, mMoonrise, transit, mMoonset);
    if (auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(mSceneSituation->GetFamilyChild(kMoonBody)))
        moon->GetPhaseName(false, mMoonPhaseName);
    RebuildPlannerList();
}

// Writes kNoTime first, so time is defined on failure too. The choice of search depends on
// mNightKind and the dark window, which Recompute must have set.
bool TPlannerCalculations::FindBestObservingTime(const TSelection& selection, double& time) {
    time = kNoTime;
    if (mNightKind == kNightSunUp || mComputing == nullptr) return false;
    if (mDarkStart == kNoTime && mDarkEnd == kNoTime) return BestTimeWithoutDarkness(selection, time);
    return BestTimeInDarkWindow(selection, time);
}

// For nights with no dark edge at all. Solar midnight is preferred if the object is above the
// minimum altitude then; failing that, the object must clear the minimum at its transit.
bool TPlannerCalculations::BestTimeWithoutDarkness(const TSelection& selection, double& time) {
    const double minAlt = TPlannerSettingsValues::sMinimumAltitude;
    if (mSolarMidnight != kNoTime && selection.ComputeVisibility(mComputing, mSolarMidnight) > minAlt) {
        time = mSolarMidnight;
        return true;
    }
    int32_t riseStatus, setStatus;
    double rise = kNoTime, transit = kNoTime, set = kNoTime;
    ComputeObjectEvents(selection, riseStatus, setStatus, rise, transit, set);
    if (transit == kNoTime || !(selection.ComputeVisibility(mComputing, transit) > minAlt)) return false;
    // The object is high enough at transit but not at solar midnight, so this is the point on the
    // way where it passes the minimum, as close to midnight as it stays visible. With known Sun
    // times it must also lie between sunset and sunrise.
    const double c =
        selection.BisectHorizonCrossing(mComputing, transit, mSolarMidnight, ObjectTolerance(selection), minAlt);
    if (mSunrise == kNoTime || mSunset == kNoTime || (mSunset < c && c < mSunrise)) {
        time = c;
        return true;
    }
    return false;
}

// Tries the choices from best to worst: high in darkness, transit in darkness, then a dark edge or
// a moment in twilight above the minimum altitude. The order matters, since the first match
// returns.
bool TPlannerCalculations::BestTimeInDarkWindow(const TSelection& selection, double& time) {
    const double minAlt = TPlannerSettingsValues::sMinimumAltitude;
    const double high = kPlannerHighAltitude;
    const double tolerance = ObjectTolerance(selection);
    auto altitude = [&](double t) { return selection.ComputeVisibility(mComputing, t); };
    auto crossing = [&](double a, double b, double level) {
        return selection.BisectHorizonCrossing(mComputing, a, b, tolerance, level);
    };
    // A single missing edge is taken as the matching end of the planner day. This is stored in the
    // members, so later searches and IsInObservingWindow see the completed window.
    if (mDarkStart == kNoTime) mDarkStart = mDayStart;
    else if (mDarkEnd == kNoTime) mDarkEnd = mDayEnd;
    const double aS = altitude(mDarkStart), aE = altitude(mDarkEnd);
    if (aS > high) {
        time = mDarkStart;
        return true;
    }
    if (aE > high) {
        // Low at the start but high at the end: the time is when it climbs through the high level.
        time = crossing(mDarkEnd, mDarkStart, high);
        return true;
    }
    int32_t riseStatus, setStatus;
    double rise = kNoTime, T = kNoTime, set = kNoTime;
    ComputeObjectEvents(selection, riseStatus, setStatus, rise, T, set);
    if (T == kNoTime) return false;
    const double aT = altitude(T);
    if (!(aT > minAlt)) return false;
    if (mDarkStart < T && T < mDarkEnd) {
        if (aT == high) return false;
        // A transit below the high level is itself the best moment. Above it, the search goes back
        // from the transit to where the object first reached that level.
        time = aT < high ? T : crossing(T, mDarkStart, high);
        return true;
    }
    if (mSunrise == kNoTime || mSunset == kNoTime) return false;
    if (mSunset < T && T < mDarkStart) {
        // Culminating in dusk, the object is already sinking: the start of darkness serves if it
        // is still above the minimum, otherwise the last moment before it drops below.
        time = altitude(mDarkStart) > minAlt ? mDarkStart : crossing(T, mDarkStart, minAlt);
        return true;
    }
    if (mDarkEnd < T && T < mSunrise) {
        // The mirror case in dawn: the end of darkness, or else the moment it rises through the
        // minimum afterwards.
        time = altitude(mDarkEnd) > minAlt ? mDarkEnd : crossing(T, mDarkEnd, minAlt);
        return true;
    }
    // The transit lies outside the night, so the edges of darkness are tried at a middling
    // altitude, the start first.
    if (minAlt < aS && aS < high) {
        time = mDarkStart;
        return true;
    }
    if (minAlt < aE && aE < high) {
        time = mDarkEnd;
        return true;
    }
    if (altitude(mSunrise) > minAlt) {
        // Too low during darkness but up by sunrise: the moment in dawn when it passes the
        // minimum.
        time = crossing(mSunrise, mDarkEnd, minAlt);
        return true;
    }
    if (altitude(mSunset) > minAlt) {
        // The same for dusk: the moment after sunset when it sinks to the minimum.
        time = crossing(mSunset, mDarkStart, minAlt);
        return true;
    }
    return false;
}

// True for a time in the dark window, edges included, when known Moon times also leave the sky
// free of the Moon.
bool TPlannerCalculations::IsInObservingWindow(double time) const {
    if (!mHasDarkWindow || time < mDarkStart || time > mDarkEnd) return false;
    if (mMoonriseStatus != kPlannerTimed || mMoonsetStatus != kPlannerTimed) return true;
    // With moonrise at 20:00 and moonset at 04:00 the Moon is up in between, so times up to 20:00
    // or from 04:00 pass. With moonset at 22:00 and moonrise at 03:00 the span between them passes
    // instead.
    if (mMoonrise < mMoonset) return time <= mMoonrise || time >= mMoonset;
    return mMoonset <= time && time <= mMoonrise;
}
