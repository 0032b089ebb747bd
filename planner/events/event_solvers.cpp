#include "planner/events/event_solvers.h"

#include <algorithm>
#include <cmath>

#include "planner/events/event_search.h"

namespace {

constexpr double kTurn = 6.283185307179586;
constexpr int kIterationLimit = 100;   // every step shrinks the bracket; this only bounds a bad f

}  // namespace

double SolveCrossing(const TimeFunction& f, double a, double fa, double b, double fb, double tolerance) {
    if (fa == 0.0) return a;
    if (fb == 0.0) return b;
    int kept = 0;   // the end the last step kept: -1 for a, +1 for b
    for (int i = 0; i < kIterationLimit && b - a > tolerance; ++i) {
        // Never nearer an end than half the tolerance: once the estimate is good, the next
        // step lands on the root's other side and closes the bracket.
        const double c = std::clamp((a * fb - b * fa) / (fb - fa), a + 0.5 * tolerance, b - 0.5 * tolerance);
        const double fc = f(c);
        if (fc == 0.0) return c;
        if ((fc < 0.0) == (fa < 0.0)) {
            a = c;
            fa = fc;
            if (kept == 1) fb *= 0.5;   // an end kept twice pulls the next estimate its way
            kept = 1;
        } else {
            b = c;
            fb = fc;
            if (kept == -1) fa *= 0.5;
            kept = -1;
        }
    }
    return 0.5 * (a + b);
}

double FindMinimum(const TimeFunction& f, double a, double b, double tolerance) {
    constexpr double kGolden = 0.3819660112501051;
    const double tol1 = 0.25 * tolerance, tol2 = 2.0 * tol1;
    // x the best point so far, w the second best, v the one before w.
    double x = a + kGolden * (b - a), w = x, v = x;
    double fx = f(x), fw = fx, fv = fx;
    double d = 0.0, e = 0.0;   // the last step and the one before it
    for (int i = 0; i < kIterationLimit; ++i) {
        const double m = 0.5 * (a + b);
        if (std::fabs(x - m) <= tol2 - 0.5 * (b - a)) break;
        bool golden = true;
        if (std::fabs(e) > tol1) {
            // The parabola through x, w and v; its vertex when it lies inside and the step
            // is under half the step before last.
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) p = -p;
            else q = -q;
            const double before = e;
            e = d;
            if (std::fabs(p) < std::fabs(0.5 * q * before) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                if (x + d - a < tol2 || b - (x + d) < tol2) d = m >= x ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = x >= m ? a - x : b - x;
            d = kGolden * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + (d >= 0.0 ? tol1 : -tol1);
        const double fu = f(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return x;
}

void WalkCrossings(const TimeFunction& angle, const TAngleWalk& walk, double from, double to, double tolerance,
                   const std::function<void(double, int)>& found) {
    const int multiples = int(std::lround(kTurn / walk.period));
    // Radians from the angle to the next multiple in the walk's direction, in (0, period].
    auto ahead = [&](double value) {
        double past = std::fmod(walk.direction * value, walk.period);
        if (past < 0.0) past += walk.period;
        return walk.period - past;
    };
    double t = from, value = angle(t);
    while (t < to) {
        const double remaining = ahead(value);
        const double next = t + std::max(remaining / walk.maxRate, walk.minStep);
        const double nextValue = angle(next);
        double moved = std::fmod(walk.direction * (nextValue - value), kTurn);
        if (moved < 0.0) moved += kTurn;
        if (moved >= remaining) {
            const double target = value + walk.direction * remaining;
            auto offset = [&](double x) { return WrapAngle(angle(x) - target); };
            const double at =
                SolveCrossing(offset, t, WrapAngle(value - target), next, WrapAngle(nextValue - target), tolerance);
            const int k = int(((std::lround(target / walk.period) % multiples) + multiples) % multiples);
            if (at >= from && at < to) found(at, k);
        }
        t = next;
        value = nextValue;
    }
}
