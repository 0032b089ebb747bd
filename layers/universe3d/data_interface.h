#pragma once
// T3dDataInterface: the objects of one three-dimensional catalogue in a cube of N x N x N
// cells around the origin, each cell a contiguous block of records; the walk that finds the
// cells in view from the observer's cell outwards, nearest first; a draw list sorted back to
// front; and a histogram of absolute magnitudes that turns a wanted number of objects in a
// volume into a magnitude limit. Positions are light years in the supergalactic frame.
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include <cstdint>
#include <memory>
#include <vector>

class LStream;
class TProjector;
class TScene;
struct T3dObject;

// One object of a frame's draw list: the layer fills it; the list sorts by the distance.
struct T3dDrawEntry {
    double distance = 0.0;   // light years from the observer
    TCartesian offset;       // position relative to the observer
    TCartesian view;         // unit view vector
    FPoint screen;
    double screenRadius = 0.0;
    bool inFront = false;
    const T3dObject* object = nullptr;
};

// What the walk hands the visible cells to, nearest first.
class T3dCellVisitor {
public:
    virtual ~T3dCellVisitor() = default;
    virtual void VisitCell(T3dObject* records, int32_t count, double distance) = 0;
};

// The cells found by the last walk and what the walk tests them against.
struct T3dVisibleCells {
    struct Entry {
        T3dObject* records = nullptr;
        int32_t count = 0;
        double distance = 0.0;
    };
    std::vector<Entry> entries;   // at most one per cell
    std::vector<uint8_t> visited;
    TProjector* projector = nullptr;
    double depthLimit = 0.0;
    double observer[3] = {0.0, 0.0, 0.0};
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    double meanViewSize = 0.0;
};

using T3dCellHook = void (*)(T3dObject* records, int32_t count);
using T3dRecordConverter = void (*)(T3dObject* records, int32_t count, int32_t direction);

class T3dDataInterface {
public:
    static constexpr int32_t kRecordSize = 52;
    static constexpr int32_t kDrawCapacity = 10000;
    static constexpr int32_t kWalkDepth = 200;

    // Empty, for reading a compiled catalogue.
    T3dDataInterface();
    // Sized for a new catalogue; the histogram runs from low - 1 to high + 1. A cell size
    // that is not a positive number becomes 1 light year.
    T3dDataInterface(double cellSize, int32_t cellsPerAxis, int32_t recordSize, int32_t frame, double lowMagnitude,
                     double highMagnitude, double binWidth);
    T3dDataInterface(const T3dDataInterface&) = delete;
    T3dDataInterface& operator=(const T3dDataInterface&) = delete;
    virtual ~T3dDataInterface();

    void SetRecordConverter(T3dRecordConverter converter) { mConverter = converter; }
    void SetCellHook(T3dCellHook hook) { mCellHook = hook; }

    void AddObject(const double position[3], const T3dObject& record, double magnitude);
    void FinishLoading();

    // The cells and histogram of a compiled catalogue, after the attribute lists. Every
    // count and size is checked against the bytes left and the caps first; a copy that
    // fails a check throws before anything outside the stream is read or allocated.
    void ReadFromStream(LStream& stream);
    void WriteToStream(LStream& stream) const;

    void PointToCell(const double position[3], int32_t& x, int32_t& y, int32_t& z) const;
    bool ClampCell(int32_t& x, int32_t& y, int32_t& z) const;
    int32_t CellIndex(int32_t x, int32_t y, int32_t z, bool& inside) const;
    int32_t CellIndexOfPoint(const double position[3], bool& inside) const;
    void CellCentre(int32_t x, int32_t y, int32_t z, double out[3]) const;
    void GetCell(int32_t index, T3dObject*& records, int32_t& count) const;

    // The cells in view from the observer within the depth limit, nearest first.
    void RunActionOnVisibleCells(TScene* scene, const VRect& viewRect, const double observer[3], double depthLimit,
                                 T3dCellVisitor& visitor);
    // The same with the projector, the view rectangle's edges and the mean pane size given.
    void RunActionOnVisibleCells(TProjector& projector, const FRect& viewRect, double meanViewSize,
                                 const double observer[3], double depthLimit, T3dCellVisitor& visitor);
    bool IsCellVisible(int32_t x, int32_t y, int32_t z, double& distance);

    void ResetDrawList();
    void AddToDrawList(const T3dDrawEntry& entry);
    // Farthest first.
    T3dDrawEntry** GetSortedDrawList(int32_t& count);

    double MagnitudeLimitFor(double volume, double wanted) const;
    int32_t MagnitudeBin(double magnitude) const;
    double BinMagnitude(int32_t bin) const;

    double GetCellSize() const { return mCellSize; }
    int32_t GetCellsPerAxis() const { return mCellsPerAxis; }
    int32_t GetCellCount() const { return mCellCount; }
    int32_t GetFrame() const { return mFrame; }
    int32_t GetObjectCount() const { return mObjectCount; }
    double GetGreatestDistance() const { return mGreatestDistance; }
    int32_t GetBinCount() const { return int32_t(mBins.size()); }
    int32_t GetBinCountAt(int32_t bin) const { return mBins[size_t(bin)]; }

private:
    void SizeCells(double cellSize, int32_t cellsPerAxis);
    void VisitNeighbours(int32_t x, int32_t y, int32_t z);
    T3dObject* CellRecords(int32_t index) const;

    T3dCellHook mCellHook = nullptr;
    T3dRecordConverter mConverter = nullptr;
    double mCellSize = 0.0;
    double mInverseCellSize = 0.0;
    int32_t mCellsPerAxis = 0;
    double mHalfExtent = 0.0;   // whole light years; a 32-bit integer overflows past 2.1e9
    int32_t mCellCount = 0;
    int32_t mFrame = 7;
    int32_t mObjectCount = 0;
    int32_t mRecordSize = kRecordSize;
    // A text catalogue's cells own a block each; a compiled one's point into one block.
    std::vector<std::vector<T3dObject>> mCellBlocks;
    std::vector<T3dObject> mSharedBlock;
    std::vector<int32_t> mCellStarts;
    std::vector<int32_t> mCellCounts;
    T3dVisibleCells mVisible;

    struct WalkEntry {
        int32_t index = 0, x = 0, y = 0, z = 0;
        bool valid = false;
    };
    std::vector<WalkEntry> mWalkFrames;   // kWalkDepth x 27
    int32_t mWalkDepth = 0;

    std::vector<T3dDrawEntry> mDrawEntries;
    std::vector<T3dDrawEntry*> mDrawPointers;
    int32_t mDrawCount = 0;
    bool mDrawSorted = false;

    double mHistogramLow = 0.0;
    double mHistogramHigh = 0.0;
    std::vector<int32_t> mBins;
    double mGreatestDistance = 0.0;
};

// Cells per axis for a catalogue of that many objects: about 25 to a cell, at least 4.
int32_t CellsPerAxisFor(int32_t objectCount);
