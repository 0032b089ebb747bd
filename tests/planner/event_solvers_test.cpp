// The event search's numerical steps on functions whose answers are known: they reach the
// tolerance, they do so in few evaluations where a plain method crawls, and the angle walk
// misses no multiple, whichever way the angle runs and however it is wrapped.
#include "planner/events/event_solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTolerance = 1e-6;

// A function that counts its evaluations.
struct Counted {
    TimeFunction f;
    int calls = 0;
    TimeFunction Use() {
        return [this](double t) {
            ++calls;
            return f(t);
        };
    }
};

TEST(EventSolvers, CrossingsInFewEvaluations) {
    struct Case {
        const char* what;
        TimeFunction f;
        double a, b, root;
        int most;   // evaluations
    };
    const Case cases[] = {
        {"a straight line", [](double t) { return 2.0 * (t - 3.25); }, 0.0, 10.0, 3.25, 2},
        // One end of a convex function stays put under plain false position.
        {"an exponential", [](double t) { return std::exp(t) - 2.0; }, 0.0, 5.0, std::log(2.0), 14},
        {"a falling sine", [](double t) { return std::sin(-t); }, 2.0, 4.5, kPi, 8},
        {"a flat cubic", [](double t) { return std::pow(t - 1.0, 3.0) + 1e-3 * (t - 1.0); }, -2.0, 3.0, 1.0, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counted counted{c.f};
        const double at = SolveCrossing(counted.Use(), c.a, c.f(c.a), c.b, c.f(c.b), kTolerance);
        EXPECT_NEAR(at, c.root, kTolerance);
        EXPECT_LE(counted.calls, c.most);
    }
    // An end that is already the root is answered without an evaluation.
    Counted line{[](double t) { return t - 1.0; }};
    EXPECT_EQ(SolveCrossing(line.Use(), 1.0, 0.0, 4.0, 3.0, kTolerance), 1.0);
    EXPECT_EQ(line.calls, 0);
}

TEST(EventSolvers, MinimaInFewEvaluations) {
    // A golden section alone takes 30 or more evaluations for each of these brackets.
    struct Case {
        const char* what;
        TimeFunction f;
        double a, b, best;
        int most;
    };
    const Case cases[] = {
        {"a parabola", [](double t) { return (t - 0.3) * (t - 0.3); }, -1.0, 1.0, 0.3, 8},
        {"a smooth well", [](double t) { return std::cosh(t - 0.45); }, -1.0, 1.0, 0.45, 12},
        {"a lopsided well", [](double t) { return std::exp(t) - 3.0 * t; }, 0.0, 3.0, std::log(3.0), 14},
        // Where no parabola helps, no worse than the golden section.
        {"a kink", [](double t) { return std::fabs(t - 0.71); }, 0.0, 2.0, 0.71, 32},
        {"a slope: the lower end", [](double t) { return t; }, 5.0, 6.0, 5.0, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counted counted{c.f};
        EXPECT_NEAR(FindMinimum(counted.Use(), c.a, c.b, kTolerance), c.best, kTolerance);
        EXPECT_LE(counted.calls, c.most);
    }
}

// An angle that turns unevenly, one way or the other, reported wrapped into [0, 2π) as the
// longitudes are; its instants at each multiple of the period come from its inverse.
struct Turning {
    int direction;
    double Unwrapped(double t) const { return direction * (t + 0.5 * std::sin(t)); }
    double Wrapped(double t) const {
        const double v = std::fmod(Unwrapped(t), 2.0 * kPi);
        return v < 0.0 ? v + 2.0 * kPi : v;
    }
    // The instant the unwrapped angle is v (the angle is strictly monotonic).
    double When(double v) const {
        double lo = -100.0, hi = 100.0;
        for (int i = 0; i < 200; ++i) {
            const double m = 0.5 * (lo + hi);
            ((direction * Unwrapped(m) < direction * v) ? lo : hi) = m;
        }
        return 0.5 * (lo + hi);
    }
};

TEST(EventSolvers, TheWalkFindsEveryMultipleInOrder) {
    struct Case {
        const char* what;
        int direction, multiples;
        double maxRate;
    };
    const Case cases[] = {
        {"growing, quarter turns", +1, 4, 1.5},
        {"falling, whole turns", -1, 1, 1.5},
        // A rate bound below the truth widens brackets but loses nothing.
        {"growing, the rate underestimated", +1, 4, 0.7},
    };
    const double from = 0.3, to = 40.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Turning angle{c.direction};
        const double period = 2.0 * kPi / c.multiples;
        std::vector<double> expected;
        std::vector<int> kinds;
        for (int n = -100; n <= 100; ++n) {
            const double t = angle.When(c.direction * n * period);
            if (t < from || t >= to) continue;
            expected.push_back(t);
            kinds.push_back(((c.direction * n) % c.multiples + c.multiples) % c.multiples);
        }
        ASSERT_GE(expected.size(), 6u);
        std::vector<double> found;
        std::vector<int> foundKinds;
        WalkCrossings([&](double t) { return angle.Wrapped(t); }, TAngleWalk{period, c.direction, c.maxRate, 0.4},
                      from, to, kTolerance, [&](double t, int k) {
                          found.push_back(t);
                          foundKinds.push_back(k);
                      });
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i], expected[i], kTolerance) << i;
            EXPECT_EQ(foundKinds[i], kinds[i]) << i;
        }
    }
}

}  // namespace
