// The sky view's hot path: a million directions to pane points through each projection
// kind, beside the frame rotation alone; and laying out and placing 2,000 labels without
// overlap. Each iteration handles the whole batch.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/localizer.h"
#include "foundation/time/observer_place.h"
#include "scene/labels/name_list.h"
#include "scene/view/projector.h"

namespace {

// Each benchmark prepares its input from a fixed seed before the timed loop, so only the work on
// the batch is measured. The projection benchmarks take the same directions and the same pane from
// MakeDirections and MakeView, and vary only the projection kind, the localizer's observer or the
// type of the resulting point. Their results are summed and handed to DoNotOptimize, which keeps
// the compiler from removing the work. The label benchmark stands apart: it runs name lists
// through layout, sorting and placing, with MeasuringPort supplying the text sizes.
constexpr int kDirections = 1000000;
constexpr int kLabels = 2000;

// The second angle is spread evenly in angle, not in area, so the directions crowd towards the
// poles. A draw of 0.75 gives (0.75 - 0.5) * pi, or 45 degrees.
std::vector<TCartesian> MakeDirections() {
    std::vector<TCartesian> directions(kDirections);
    uint32_t seed = 7;
    for (TCartesian& d : directions)
        d.SetFromSpherical(TSpherical(RandomUnit(seed) * 6.283185307179586, (RandomUnit(seed) - 0.5) * 3.141592653589793, 1.0));
    return directions;
}

// The projector receives the localizer by address. Callers declare the localizer first, so it is
// destroyed after the projector.
std::unique_ptr<TProjector> MakeView(TLocalizer& localizer, int32_t kind) {
    return MakeProjector(kind, VPoint{540, 745}, 0.3, 1.0, -1.0, &localizer);
}

void BM_RotationOnly(benchmark::State& state) {
    const std::vector<TCartesian> directions = MakeDirections();
    TLocalizer localizer(nullptr);
    auto projector = MakeView(localizer, kProjectionFlat);
    TMatrix3x3 rotation;
    // Fetched once before the timing, which leaves one matrix product a direction in the loop.
    projector->GetFrameMatrix(kFrameJ2000, rotation);
    for (auto _ : state) {
        double sum = 0.0;
        for (const TCartesian& d : directions) {
            TCartesian view;
            TMatrix3x3::Times(view, rotation, d);
            sum += view.z;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RotationOnly)->Unit(benchmark::kMillisecond);

// Each iteration projects the whole batch from J2000.
void ProjectAll(benchmark::State& state, TProjector& projector, const std::vector<TCartesian>& directions) {
    for (auto _ : state) {
        int visible = 0;
        float sum = 0.0f;
        for (const TCartesian& d : directions) {
            FPoint p;
            // The result is added as a number, so visible counts the directions the projector
            // accepted.
            visible += projector.ProjectFromFrame(kFrameJ2000, d, p);
            sum += p.h;
        }
        benchmark::DoNotOptimize(visible);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ProjectFromFrame(benchmark::State& state) {
    const std::vector<TCartesian> directions = MakeDirections();
    TLocalizer localizer(nullptr);
    auto projector = MakeView(localizer, int32_t(state.range(0)));
    ProjectAll(state, *projector, directions);
}
BENCHMARK(BM_ProjectFromFrame)
    ->Arg(kProjectionFlat)
    ->Arg(kProjectionMirrorLeftRight)
    ->Arg(kProjectionMirrorTopBottom)
    ->Arg(kProjectionMirrorBoth)
    ->Unit(benchmark::kMillisecond);

// An observer on the ground at latitude 50 degrees, who sees the sky through the air.
class AiryPlace : public TObserverPlace, public TClockOwner {
public:
    // The tilt is 90 degrees less the latitude: 90 - 50 = 40, turned into radians.
    void GetOrientation(TMatrix3x3& out) override { out.SetRotationAboutAxis(40.0 * 0.017453292519943295, 2); }
    void GetLocalDate(DateTimeRecord&) override {}
    bool SetLocalDate(const DateTimeRecord&, bool) override { return false; }
    bool SeesRefractedSky() const override { return true; }
    TFlowingTime* GetCurrentClock() override { return nullptr; }
    TLocation* GetLocation() override { return nullptr; }
    // Both interfaces are this one object, so a caller holding the clock owner reaches the same
    // orientation and refraction answer.
    TObserverPlace* GetObserverPlace() override { return this; }
    LBroadcaster* GetBroadcaster() override { return nullptr; }
    void UseSharedClock(bool) override {}
};

// The same million directions seen through the air (half of them above the horizon, lifted).
void BM_ProjectFromFrameThroughTheAir(benchmark::State& state) {
    const std::vector<TCartesian> directions = MakeDirections();
    AiryPlace place;
    TLocalizer localizer(&place);
    auto projector = MakeView(localizer, kProjectionFlat);
    ProjectAll(state, *projector, directions);
}
BENCHMARK(BM_ProjectFromFrameThroughTheAir)->Unit(benchmark::kMillisecond);

void BM_ProjectToVPoint(benchmark::State& state) {
    const std::vector<TCartesian> directions = MakeDirections();
    TLocalizer localizer(nullptr);
    auto projector = MakeView(localizer, kProjectionFlat);
    for (auto _ : state) {
        // 64 bits wide because a million coordinates averaging above 2147 would overflow a 32-bit
        // sum.
        int64_t sum = 0;
        for (const TCartesian& d : directions) {
            VPoint p;
            projector->ProjectToVPoint(kFrameJ2000, d, p);
            sum += p.h;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ProjectToVPoint)->Unit(benchmark::kMillisecond);

// Metrics of a plain 9-point face: 6 pixels a character.
class MeasuringPort : public TLabelPort {
public:
    // The size is cut to whole pixels: 9 at a scale of 1.5 becomes 13. The metrics and widths
    // below follow the size set last, so a font must be applied before measuring.
    void ApplyFont(const TLabelFont& font, double scale) override { mSize = int32_t(font.size * scale); }
    void ApplySymbolFont(const TLabelFont& font, double scale) override { ApplyFont(font, scale); }
    void SetTextSize(int16_t size) override { mSize = size; }
    void GetFontMetrics(int16_t& ascent, int16_t& descent) override {
        ascent = int16_t(mSize);
        descent = int16_t(mSize / 4);
    }
    // Multiplying before dividing keeps the integer result from collapsing to zero: 14 characters
    // at size 9 give 14 * 9 * 2 / 3 = 84.
    int32_t MeasureText(const LString& text) override { return text.Length() * mSize * 2 / 3; }
    bool UsesOpenGL() const override { return false; }
    void DrawTextRun(int32_t, int32_t, const LString&, const TFloatColour&) override {}
    void DrawTextureText(const TLabelFont&, bool, int16_t, int16_t, const LString&, int32_t, float, float,
                         const TFloatColour&) override {}
    void DrawTriangle(FPoint, FPoint, FPoint, const TFloatColour&, bool, double) override {}
    void AddBlendRect(const FRect&) override {}
    void OutlineRect(const FRect&, const TRGBColor&) override {}

private:
    int32_t mSize = 9;
};

// 2,000 names over a 1600 x 1200 view in four lists: added, laid out, sorted and placed.
void BM_PlaceLabels(benchmark::State& state) {
    struct Candidate {
        float v, h;
        int32_t rank;
        LStr255 text;
    };
    std::vector<Candidate> candidates(kLabels);
    uint32_t seed = 11;
    for (Candidate& c : candidates) {
        c.v = float(RandomUnit(seed) * 1200.0);
        c.h = float(RandomUnit(seed) * 1600.0);
        c.rank = int32_t(RandomUnit(seed) * 10000.0);
        // Lengths run from 3 to 12 for draws below 1, within the 14 characters of the literal that
        // AssignRaw reads from. A draw of 0.75 gives 3 + 7 = 10, "Alpha Cent".
        const int length = 3 + int(RandomUnit(seed) * 10.0);
        c.text.AssignRaw("Alpha Centauri", size_t(length));
    }
    MeasuringPort port;
    TLabelView view;
    view.port = &port;
    view.viewRect = FRect(0, 0, 1200, 1600);
    int64_t placed = 0;
    for (auto _ : state) {
        // Built anew in each iteration, so the time includes creating and freeing the lists and
        // their names.
        std::vector<std::unique_ptr<TNameList>> lists;
        for (int i = 0; i < 4; ++i)
            lists.push_back(std::make_unique<TNameList>(kLabels, TLabelFont{}, TRGBColor(65535, 65535, 65535), true, i, 0));
        for (int i = 0; i < kLabels; ++i) {
            const Candidate& c = candidates[size_t(i)];
            // Names are dealt out in turn, 500 to a list. The index i also goes in as a number
            // that differs for each name.
            lists[size_t(i % 4)]->AddName(c.v, c.h, c.text, c.rank, false, 2.0f, uint32_t(i), 0, true);
        }
        std::vector<TNameDrawer*> names;
        for (auto& list : lists) {
            list->LayoutNames(view);
            // The lists own the names through their next pointers. The vector only borrows them
            // and must not outlive the lists.
            for (TNameDrawer* n = list->GetFirst(); n != nullptr; n = n->next.get()) names.push_back(n);
        }
        // All four lists are merged first so that ranks compare across them, and sorted before
        // PlaceNames receives the order.
        SortNamesByRank(names);
        // A fresh registry each time, so labels placed in the last iteration take no room in this
        // one.
        TRealEstateRegistry registry;
        PlaceNames(registry, names, 1.0);
        placed = registry.GetCount();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["placed"] = double(placed);
}
BENCHMARK(BM_PlaceLabels)->Unit(benchmark::kMillisecond);

}  // namespace
