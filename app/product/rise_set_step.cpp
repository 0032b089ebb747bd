/*
 * Finds a body's nearest rising or setting by solving a few neighbouring days on a scratch
 * situation and keeping the best event, then optionally moves the real clock there. NaN stands for
 * a missing event throughout.
 */
#include "app/product/rise_set_step.h"

#include <cmath>
#include <limits>

#include "foundation/time/flowing_time.h"
#include "scene/selection/selection.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kTenMinutes = 1.0 / 144.0;

struct RiseAndSet {
    double rise;
    double set;
};

// The body's rising and setting on the scratch situation's day of the instant, seen from a
// view at that instant; NaN for an event that day lacks.
RiseAndSet SolveAt(TSituation& scratch, const TSelection& body, JulianDay day) {
    const TInstantView at(scratch, day);
    // A time the solver leaves unset stays NaN, and since every comparison with NaN is false, the
    // searches below pass over it without a test.
    const double none = std::numeric_limits<double>::quiet_NaN();
    double rise = none, transit = none, set = none;
    body.SolveVisibilityTimes(&scratch, rise, transit, set);
    return {rise, set};
}

}  // namespace

JulianDay FindRiseOrSet(TSituation& situation, const TSelection& body, bool backwards, JulianDay first,
                        JulianDay last) {
    if (situation.GetTime() == nullptr) return std::numeric_limits<double>::quiet_NaN();
    const JulianDay t = situation.GetTime()->GetJulianDay();
    TScratchSituation scratch(situation);
    TSituation& work = *scratch.Get();
    // The range limit doubles as the "nothing found" mark, so an event exactly on the limit does
    // not count.
    JulianDay candidate = backwards ? first : last;
    if (backwards) {
        // With t = 100.0, before is about 99.993: an event at 99.995 is passed over, and 99.98
        // wins over 99.4.
        const JulianDay before = t - kTenMinutes;
        for (const JulianDay day : {t, before - 1.0, before - 2.0}) {
            const RiseAndSet events = SolveAt(work, body, day);
            for (const double event : {events.rise, events.set})
                if (event < before && event > candidate) candidate = event;
        }
    } else {
        // The first day may hold only events already past: with t = 100.0, 99.7 is rejected and
        // the next day supplies the answer.
        for (const JulianDay day : {t, t + 1.0}) {
            const RiseAndSet events = SolveAt(work, body, day);
            for (const double event : {events.rise, events.set})
                if (event > t && event < candidate) candidate = event;
        }
    }
    return candidate == (backwards ? first : last) ? std::numeric_limits<double>::quiet_NaN() : candidate;
}

bool StepClockToRiseOrSet(TSituation& situation, const TSelection* body, bool backwards, JulianDay first,
                          JulianDay last) {
    if (body == nullptr) return false;
    const JulianDay event = FindRiseOrSet(situation, *body, backwards, first, last);
    if (std::isnan(event)) return false;
    // GetTime cannot be null here, because FindRiseOrSet returns NaN for a situation without a
    // clock.
    situation.GetTime()->SetJulianDay(event, false);
    return true;
}
