/*
 * Runs a layer's chunk grids through each frame and gathers the figures for its statistics.
 * AddChunker keeps the grids sorted by first level, and DrawPasses walks them in that order. The
 * first pass finds the wanted cells and draws them, while the chunk counts and the pending byte
 * sum can grow through the public Count and Add methods. That sum sets the purge budget before the
 * second pass begins. Counts and times stay until the next DrawPasses, so a report describes the
 * last frame drawn.
 */
#include "stars/chunks/chunked_layer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "scene/pane/scene_frame_parts.h"
#include "stars/chunks/chunked_di.h"

namespace {

class TSteadyClock : public TPassClock {
public:
    double NowMilliseconds() override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};
TSteadyClock gSteadyClock;
// Not null at any time: SetPassClock puts the steady clock back for a null argument. The clock is
// borrowed, so one passed in must outlive its use here.
TPassClock* gPassClock = &gSteadyClock;

// Adds the time the work took to the total.
template <typename Work>
void Timed(double& total, Work work) {
    const double start = gPassClock->NowMilliseconds();
    work();
    total += gPassClock->NowMilliseconds() - start;
}

}  // namespace

TPassClock& GetPassClock() { return *gPassClock; }
void SetPassClock(TPassClock* clock) { gPassClock = clock != nullptr ? clock : &gSteadyClock; }

TChunkedLayer::TChunkedLayer(TSituation* situation, TLayerHandler* handler, int32_t frame, bool pickable)
    : TLayer(situation, handler), mFrame(frame), mPickable(pickable) {}

TChunkedLayer::~TChunkedLayer() = default;

// The cast is unchecked: a chunker given to this layer must be owned by a TChunkedDI or have a
// null owner, which the callers test for.
TChunkedDI* TChunkedLayer::InterfaceOf(const TChunkerBase* chunker) {
    return static_cast<TChunkedDI*>(chunker->GetOwner());
}

void TChunkedLayer::AddChunker(std::unique_ptr<TChunker> chunker) {
    const TChunkedDI* di = InterfaceOf(chunker.get());
    // A chunker without an interface goes to the end; one with an interface goes before the first
    // that has none or has an equal or higher level. With levels 3, 7 and none, a new 7 gives 3,
    // new 7, old 7, none.
    auto at = mChunkers.end();
    if (di != nullptr) {
        at = std::find_if(mChunkers.begin(), mChunkers.end(), [&](const std::unique_ptr<TChunker>& c) {
            const TChunkedDI* other = InterfaceOf(c.get());
            return other == nullptr || other->GetFirstLevel() >= di->GetFirstLevel();
        });
    }
    mChunkers.insert(at, std::move(chunker));
}

bool TChunkedLayer::TakesPart(const TChunker* chunker) const {
    const TChunkedDI* di = InterfaceOf(chunker);
    return di == nullptr || di->GetFirstLevel() <= LevelLimit();
}

void TChunkedLayer::DrawPasses(TGridProjection* projection, const VRect& view, bool flag) {
    mMemoryUsed = mChunksLoaded = mChunksReused = 0;
    mPickerTime = mDrawTime = mTotalTime = 0;
    const double start = gPassClock->NowMilliseconds();
    mPendingBytes = 0;
    for (auto& chunker : mChunkers) {
        if (!TakesPart(chunker.get())) continue;
        TChunkedDI* di = InterfaceOf(chunker.get());
        // A fresh copy for each chunker, so a change made to the rectangle for one interface
        // cannot reach the next.
        VRect grown = view;
        if (di != nullptr) {
            di->BeginPass();
            di->PrepareView(projection, grown);
        }
        Timed(mPickerTime, [&] { chunker->UpdateWantedCells(projection, grown, mResetCornerCache); });
        Timed(mDrawTime, [&] { DrawChunker(chunker.get(), projection); });
        if (di != nullptr) di->EndPass();
    }
    // Pending bytes of 20000 give a budget of 1020000, while 4999 leave it at 0. The sum is made
    // in 64 bits, so a large pending count cannot wrap.
    int64_t budget = 0;
    // The budget of a frame that read chunks: what went missing, and a little more.
    if (!AllCataloguesMapped() && mPendingBytes >= 5000) budget = int64_t(mPendingBytes) + 1000000;
    // Interfaces above the level limit are purged too, although they sit out both drawing passes;
    // without the flag their purge is forced.
    for (auto& chunker : mChunkers) {
        TChunkedDI* di = InterfaceOf(chunker.get());
        if (di == nullptr) continue;
        const bool force = di->GetFirstLevel() > LevelLimit() && !flag;
        Timed(mDrawTime, [&] { di->PurgeChunks(budget, force); });
    }
    // Comes after the purge, so chunks read here are not dropped by it in the same frame.
    for (auto& chunker : mChunkers) {
        if (!TakesPart(chunker.get())) continue;
        TChunkedDI* di = InterfaceOf(chunker.get());
        if (di != nullptr) di->BeginPass();
        Timed(mDrawTime, [&] { SecondPass(chunker.get(), projection); });
        if (di != nullptr) di->EndPass();
    }
    for (auto& chunker : mChunkers) chunker->FreeCornerCache();
    // Includes work outside the two timers, such as PrepareView, so it can exceed their sum.
    mTotalTime = gPassClock->NowMilliseconds() - start;
}

// ---- statistics ----

void TChunkedLayer::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr || GetOptions() == nullptr || !GetOptions()->IsEnabled()) return;
    ReportTitle(*statistics);
    ReportPassStatistics(*statistics);
}

void TChunkedLayer::ReportTitle(TFrameStatistics& statistics) const {
    LStr255 name;
    if (GetHandler() != nullptr) GetHandler()->GetName(name);
    const std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    statistics.AddTextLine(text.c_str());
}

void TChunkedLayer::ReportPassStatistics(TFrameStatistics& statistics) const {
    const TRGBColor black{0, 0, 0};
    const TRGBColor red{0xFFFF, 0, 0};
    auto line = [&](const char* title, const char* format, auto value, bool boxed, const TRGBColor& colour) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        statistics.AddValueText(title, text, boxed, colour);
    };
    line("Picker", "%.1f", mPickerTime, false, black);
    line("Draw", "%.1f", mDrawTime, false, black);
    line("Memory used", "%dK", int(mMemoryUsed / 1000), false, black);
    line("\rMeta (loaded)", "%d", int(mChunksLoaded), false, mChunksLoaded != 0 ? red : black);
    line("\rMeta (reused)", "%d", int(mChunksReused), false, black);
    line("Total ->", "%.1f", mTotalTime, true, black);
}
