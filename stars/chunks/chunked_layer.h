#pragma once
// The layer base of catalogues held in chunked data interfaces: one chunk grid per interface,
// ordered by the interfaces' first levels, driven through three passes a frame: the resident
// chunks of the wanted cells, a shared purge, then the chunks that were missing.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "scene/layers/layer.h"
#include "stars/chunks/bitmap_chunker.h"

class TChunkedDI;
class TFrameStatistics;
class TGridProjection;

// The stopwatch of the passes; tests put in their own.
class TPassClock {
public:
    virtual ~TPassClock() = default;
    virtual double NowMilliseconds() = 0;
};
TPassClock& GetPassClock();
void SetPassClock(TPassClock* clock);   // null: the steady clock

class TChunkedLayer : public TLayer {
public:
    TChunkedLayer(TSituation* situation, TLayerHandler* handler, int32_t frame, bool pickable);
    ~TChunkedLayer() override;

    // The three passes of a frame over the view rectangle, seen through the projection.
    void DrawPasses(TGridProjection* projection, const VRect& view, bool flag);

    // Takes the chunk grid and files it by its interface's first level.
    void AddChunker(std::unique_ptr<TChunker> chunker);
    size_t CountChunkers() const { return mChunkers.size(); }
    TChunker* GetChunker(size_t i) const { return mChunkers[i].get(); }
    static TChunkedDI* InterfaceOf(const TChunkerBase* chunker);

    // The title and the pass times, chunk counts and memory of the last frame, when the
    // statistics window exists and the layer is enabled.
    void DebugReportStatistics() override;

    virtual int16_t LevelLimit() const { return 32767; }
    virtual void DrawChunker(TChunker* chunker, TGridProjection* projection) = 0;
    virtual void SecondPass(TChunker* chunker, TGridProjection* projection) {}

    void CountChunkLoaded() { ++mChunksLoaded; }
    void CountChunkReused() { ++mChunksReused; }
    void AddPendingBytes(uint32_t bytes) { mPendingBytes += bytes; }
    uint32_t GetPendingBytes() const { return mPendingBytes; }
    int32_t GetChunksLoaded() const { return mChunksLoaded; }
    int32_t GetChunksReused() const { return mChunksReused; }
    double GetPickerTime() const { return mPickerTime; }
    double GetDrawTime() const { return mDrawTime; }
    double GetTotalTime() const { return mTotalTime; }
    bool IsPickable() const { return mPickable; }
    int32_t GetFrame() const { return mFrame; }

protected:
    void SetResetCornerCache(bool on) { mResetCornerCache = on; }
    // The handler's name as a text line.
    void ReportTitle(TFrameStatistics& statistics) const;
    void ReportPassStatistics(TFrameStatistics& statistics) const;

private:
    bool TakesPart(const TChunker* chunker) const;

    int32_t mFrame;
    std::vector<std::unique_ptr<TChunker>> mChunkers;
    bool mPickable;
    uint32_t mPendingBytes = 0;
    bool mResetCornerCache = false;
    int32_t mMemoryUsed = 0;
    int32_t mChunksLoaded = 0;
    int32_t mChunksReused = 0;
    double mPickerTime = 0;
    double mDrawTime = 0;
    double mTotalTime = 0;
};
