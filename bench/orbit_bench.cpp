// One frame's orbits: every body of the built-in "Planets" file that orbits another gets its
// orbit sampled, refined on a 1280 x 1024 view and shaded, seen from the Earth looking along
// the ecliptic; then the same with both parts drawn into a canvas that only counts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/built_in_sky.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"
#include "solarsystem/orbits/body_orbits.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/orbits/orbit_drawer.h"

namespace {

// Frame gathers the bodies, their view vectors, the orbit shapes and the view once. RunFrame then
// builds a fresh TOrbitDrawer for each shape in every iteration. Both benchmarks share one static
// Frame, so its setup stays outside the timed loop and both see the same shapes. Their runs differ
// only in the two DrawPart calls, so the gap between their times is the cost of drawing into the
// counting canvas.
constexpr int32_t kEarth = 4;

class CountingCanvas final : public TOrbitCanvas {
public:
    void SetColour(const TRGBColor&) override {}
    void DrawSegment(FPoint, const TRGBColor&, FPoint, const TRGBColor&) override { ++segments; }
    void FillTriangle(FPoint, FPoint, FPoint) override {}
    void FrameTriangle(FPoint, FPoint, FPoint) override {}
    void DrawStroke(FPoint, FPoint) override {}
    void DrawTrailLine(FPoint, FPoint, const TRGBColor&) override {}
    void DrawTrailDot(FPoint, const TRGBColor&, int32_t) override {}
    bool Contains(FPoint) const override { return true; }
    int64_t segments = 0;
};

// Appends depth first, a parent before its own children, and leaves out the body it is called
// with. A node that is not a TDynamicPlanet is skipped together with everything below it.
void Collect(TDynamicPlanet& body, std::vector<TDynamicPlanet*>& out) {
    for (TFamilyObject* node : body.GetChildren())
        if (auto* child = dynamic_cast<TDynamicPlanet*>(node)) {
            out.push_back(child);
            Collect(*child, out);
        }
}

// The bodies with their positions seen from the Earth and their elements at the clock.
struct Frame {
    Frame() {
        built_in_sky::Sky& sky = built_in_sky::TheSky();
        TDynamicPlanet* root = sky.situation.GetRoot();
        // Leaves shapes empty, so RunFrame's loop builds no drawer on a view that has no
        // projector.
        if (!sky.ready || root == nullptr) return;
        Collect(*root, bodies);
        // The root needs a view vector too but gets no orbit shape. It goes in last so that the
        // pop_back below removes exactly it.
        bodies.push_back(root);
        const double T = sky.situation.GetTime()->GetJulianCenturiesTT();
        for (TDynamicPlanet* body : bodies) {
            TCartesian v;
            if (!sky.system.GetApparentVector(body->GetOwnCode(), kEarth, 0.0, v)) continue;
            body->viewVector = v;
            // The floor gives a zero-length vector a usable distance.
            body->viewDistance = std::max(v.Length(), kMinimumViewDistance);
            if (body->GetStaticBody() != nullptr) body->UpdateOrbitElements(T, body->GetStaticBody()->mOrbitRefreshInterval);
        }
        bodies.pop_back();
        // The vertical size comes first: 1024 high, 1280 wide.
        projector = MakeProjector(kProjectionFlat, VPoint{1024, 1280}, 0.0, 0.0, 1000.0, nullptr);
        projector->SetGazeDirection(kFrameEquatorOfDate, TCartesian(0.3, 0.9, 0.35), true);
        view.projector = projector.get();
        view.frameRect = VRect(0, 0, 1024, 1280);
        // The view points at members of this Frame, so a Frame must stay where it was built.
        view.canvas = &canvas;
        for (TDynamicPlanet* body : bodies) shapes.push_back(MakeOrbitShape(*body, false));
    }
    std::vector<TDynamicPlanet*> bodies;
    std::vector<TOrbitShape> shapes;
    std::unique_ptr<TProjector> projector;
    CountingCanvas canvas;
    TOrbitView view;
};

void RunFrame(benchmark::State& state, bool draw) {
    if (!built_in_sky::Ready(state)) return;
    static Frame frame;
    int64_t points = 0;
    for (auto _ : state) {
        for (const TOrbitShape& shape : frame.shapes) {
            TOrbitDrawer drawer(shape, frame.view, true, 7, false);
            points += drawer.CountPoints();
            if (draw) {
                drawer.DrawPart(kOrbitFarPart);
                drawer.DrawPart(kOrbitNearPart);
            }
        }
    }
    benchmark::DoNotOptimize(points);
    state.counters["orbits"] = double(frame.shapes.size());
    // The sum covers all iterations, and kAvgIterations divides it by their number: 10 orbits of
    // 100 points over 5 iterations give 5000 / 10 / 5 = 100.
    state.counters["points_per_orbit"] =
        benchmark::Counter(double(points) / double(frame.shapes.size()), benchmark::Counter::kAvgIterations);
}

void BM_OrbitSamplingOneFrame(benchmark::State& state) { RunFrame(state, false); }
BENCHMARK(BM_OrbitSamplingOneFrame)->Unit(benchmark::kMicrosecond);

void BM_OrbitSamplingAndDrawingOneFrame(benchmark::State& state) { RunFrame(state, true); }
BENCHMARK(BM_OrbitSamplingAndDrawingOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
