/*
 * Keeps a catalogue's objects in a cube of cells, finds the cells in view, orders objects for
 * drawing and picks magnitude limits. A text catalogue is sized by the constructor, filled by
 * AddObject and closed by FinishLoading; a compiled one is read by ReadFromStream in the layout
 * WriteToStream produces. CellRecords hides which of the two storage forms is in use. A view query
 * stores its limits in mVisible, spreads from the observer's cell through VisitNeighbours, then
 * sorts what it found. The draw list is separate: reset it, add entries, then ask for the sorted
 * pointers.
 */
#include "layers/universe3d/data_interface.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/object_record.h"
#include "scene/view/projector.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Half the square root of 3: times the cell size, it gives the radius of the sphere through a
// cell's corners.
constexpr double kHalfDiagonal = 0.866025403784;
// Caps of a compiled copy: far above any real catalogue, low enough that nothing overflows.
constexpr int32_t kMostCellsPerAxis = 256;
constexpr int32_t kMostBins = 100000;
// Comes to 114 bytes. With 200 bytes left in the stream, a count of 2 is refused, since 228 bytes
// could not follow.
constexpr int32_t kSmallestAttributeBytes = 4 + 1 + 1 + 9 * 8 + 4 + 3 * 8 + 8;

[[noreturn]] void Damaged() { ThrowLException(-19); }

int32_t BytesLeft(LStream& stream) { return stream.Size() - stream.Tell(); }

// A count read from the stream, refused when it is negative, above the cap or when that many
// items of the given least size cannot follow.
int32_t ReadCount(LStream& stream, int32_t cap, int32_t leastItemBytes) {
    const int32_t count = stream.ReadLong();
    // The product is taken in 64 bits so that a large count cannot wrap round and pass the test.
    if (count < 0 || count > cap || int64_t(count) * leastItemBytes > BytesLeft(stream)) Damaged();
    return count;
}

double ReadFinite(LStream& stream) {
    const double value = stream.ReadDouble();
    if (!std::isfinite(value)) Damaged();
    return value;
}

void ReadAttributes(LStream& stream, TAttributeList& list) {
    const int32_t count = ReadCount(stream, 65536, kSmallestAttributeBytes);
    for (int32_t i = 0; i < count; ++i) list.AddItem(new TNembraAttribute(stream));
}

void WriteAttributes(LStream& stream, TAttributeList& list) {
    stream.WriteULong(list.GetCount());
    for (ArrayIndexT i = 1; i <= ArrayIndexT(list.GetCount()); ++i) list.ItemAt(i)->WriteToStream(stream);
}

// Shell sort with the gaps 1, 4, 13, 40 ...; before(a, b) says a must come before b.
template <typename T, typename Before>
void ShellSort(T* items, int32_t count, Before before) {
    // For 50 items the gap grows to 40, since 121 would be too large; integer division then steps
    // it through 13, 4 and 1 to 0, which ends the loop. Equal items may change their order.
    int32_t gap = 1;
    while (gap * 3 + 1 <= count) gap = gap * 3 + 1;
    for (; gap >= 1; gap /= 3) {
        for (int32_t i = gap; i < count; ++i) {
            T moving = items[i];
            int32_t j = i;
            while (j >= gap && before(moving, items[j - gap])) {
                items[j] = items[j - gap];
                j -= gap;
            }
            items[j] = moving;
        }
    }
}

}  // namespace

// The power is cut to a whole number and its exponent is just under a third: 25,000 objects give q
// = 1000 and 9.9998, so 9 cells, not 10. Up to 3,149 objects the floor of 4 applies.
int32_t CellsPerAxisFor(int32_t objectCount) {
    const int32_t q = objectCount / 25;
    const int32_t n = q == 0 ? 0 : int32_t(std::pow(double(q), 0.33333));
    return std::max(n, 4);
}

T3dDataInterface::T3dDataInterface() = default;

T3dDataInterface::T3dDataInterface(double cellSize, int32_t cellsPerAxis, int32_t recordSize, int32_t frame,
                                   double lowMagnitude, double highMagnitude, double binWidth)
    : mFrame(frame), mRecordSize(recordSize) {
    // A catalogue whose objects all sit at the origin would give cells of no size.
    if (!(cellSize > 0.0) || !std::isfinite(cellSize)) cellSize = 1.0;
    SizeCells(cellSize, std::clamp(cellsPerAxis, 1, kMostCellsPerAxis));
    // A filled mCellBlocks is also what tells CellRecords that each cell owns its block.
    mCellBlocks.resize(size_t(mCellCount));
    mHistogramLow = lowMagnitude - 1.0;
    mHistogramHigh = highMagnitude + 1.0;
    // Magnitudes from -5 to 3 with a width of 0.5 give a range of -6 to 4 and 20 bins. At least
    // one bin is kept, because MagnitudeBin divides by the number of bins.
    mBins.assign(size_t(std::max(int32_t((mHistogramHigh - mHistogramLow) / binWidth), 1)), 0);
}

T3dDataInterface::~T3dDataInterface() = default;

// Sets all that depends on the grid and zeroes the counts, so it must run before any cell is
// filled. Five cells of 10.5 span 52.5; the half extent is cut from 26.25 to 26, so the cube runs
// from -26 to 26.5.
void T3dDataInterface::SizeCells(double cellSize, int32_t cellsPerAxis) {
    mCellSize = cellSize;
    mInverseCellSize = 1.0 / cellSize;
    mCellsPerAxis = cellsPerAxis;
    mHalfExtent = std::trunc(cellsPerAxis * cellSize / 2.0);
    mCellCount = cellsPerAxis * cellsPerAxis * cellsPerAxis;
    mCellCounts.assign(size_t(mCellCount), 0);
    mVisible.entries.reserve(size_t(mCellCount));
    mVisible.visited.assign(size_t(mCellCount), 0);
}

// Serves both storage forms and returns null for an empty cell. A pointer into a cell's own block
// holds only until AddObject next grows that block.
T3dObject* T3dDataInterface::CellRecords(int32_t index) const {
    if (!mCellBlocks.empty()) {
        auto& block = const_cast<std::vector<T3dObject>&>(mCellBlocks[size_t(index)]);
        return block.empty() ? nullptr : block.data();
    }
    if (mCellCounts[size_t(index)] == 0) return nullptr;
    return const_cast<T3dObject*>(mSharedBlock.data()) + mCellStarts[size_t(index)];
}

// Needs the sizing constructor, since only that makes the blocks indexed here. An object outside
// the cube is not dropped: it goes into the nearest border cell, and its true distance still
// counts towards the greatest one.
void T3dDataInterface::AddObject(const double position[3], const T3dObject& record, double magnitude) {
    bool inside = false;
    const int32_t index = CellIndexOfPoint(position, inside);
    mCellBlocks[size_t(index)].push_back(record);
    ++mCellCounts[size_t(index)];
    ++mObjectCount;
    ++mBins[size_t(MagnitudeBin(magnitude))];
    const double length = std::sqrt(position[0] * position[0] + position[1] * position[1] + position[2] * position[2]);
    mGreatestDistance = std::max(mGreatestDistance, length);
}

void T3dDataInterface::FinishLoading() {
    if (mCellHook == nullptr) return;
    for (int32_t i = 0; i < mCellCount; ++i)
        if (mCellCounts[size_t(i)] > 0) mCellHook(CellRecords(i), mCellCounts[size_t(i)]);
}

void T3dDataInterface::ReadFromStream(LStream& stream) {
    ReadAttributes(stream, gFilamentList);
    // The named list holds the same attribute pointers as the filament list, limited to those with
    // a second name. It is filled first and then switched to sorting by name.
    for (ArrayIndexT i = 1; i <= ArrayIndexT(gFilamentList.GetCount()); ++i)
        if (gFilamentList.ItemAt(i)->GetSecondName() != nullptr) gNamedFilamentList.AddItem(gFilamentList.ItemAt(i));
    gNamedFilamentList.ReplaceComparator(&gAttributeComparatorByName, false);
    gNamedFilamentList.SetSortedFlag(true);
    ReadAttributes(stream, gGroupList);
    ReadAttributes(stream, gTypeList);

    const double cellSize = ReadFinite(stream);
    const int32_t n = stream.ReadLong();
    if (!(cellSize > 0.0) || n < 1 || n > kMostCellsPerAxis) Damaged();
    const int32_t frame = stream.ReadLong();
    const int32_t recordBytes = stream.ReadLong();
    const int32_t recordSize = stream.ReadLong();
    // At the cap of 256 per axis this is 16,777,216, which fits 32 bits.
    const int32_t cells = n * n * n;
    // Each cell also brings a 4-byte count: 10 records in 64 cells need 520 + 256 = 776 bytes
    // still in the stream. This is checked before the blocks are allocated.
    if (recordSize != kRecordSize || recordBytes < 0 || recordBytes % kRecordSize != 0 ||
        int64_t(recordBytes) + int64_t(cells) * 4 > BytesLeft(stream))
        Damaged();
    SizeCells(cellSize, n);
    mFrame = frame;
    mRecordSize = recordSize;
    // Emptying the blocks switches CellRecords over to the shared block.
    mCellBlocks.clear();
    const int32_t total = recordBytes / kRecordSize;
    mSharedBlock.assign(size_t(total), T3dObject{});
    mCellStarts.assign(size_t(cells), 0);
    int32_t at = 0;
    for (int32_t i = 0; i < cells; ++i) {
        const int32_t count = stream.ReadLong();
        // Comparing with what remains of the total keeps the read below inside the shared block.
        if (count < 0 || count > total - at) Damaged();
        mCellStarts[size_t(i)] = at;
        mCellCounts[size_t(i)] = count;
        stream.ReadOrThrow(mSharedBlock.data() + at, count * kRecordSize);
        // Direction 0 converts after reading; WriteToStream passes 1 before writing.
        if (mConverter != nullptr && count > 0) mConverter(mSharedBlock.data() + at, count, 0);
        at += count;
    }
    if (at != total) Damaged();

    mObjectCount = stream.ReadLong();
    mHistogramLow = ReadFinite(stream);
    mHistogramHigh = ReadFinite(stream);
    // The range must be positive because MagnitudeBin divides by the bin width derived from it.
    if (mObjectCount != total || !(mHistogramHigh > mHistogramLow)) Damaged();
    const int32_t bins = stream.ReadLong();
    if (bins < 1 || bins > kMostBins) Damaged();
    mGreatestDistance = ReadFinite(stream);
    if (int64_t(bins) * 4 > BytesLeft(stream)) Damaged();
    mBins.assign(size_t(bins), 0);
    for (int32_t& count : mBins) count = stream.ReadLong();
}

// The field order must match ReadFromStream exactly. The total size goes ahead of the cells
// because the reader allocates its shared block from it.
void T3dDataInterface::WriteToStream(LStream& stream) const {
    WriteAttributes(stream, gFilamentList);
    WriteAttributes(stream, gGroupList);
    WriteAttributes(stream, gTypeList);
    stream.WriteDouble(mCellSize);
    stream.WriteLong(mCellsPerAxis);
    stream.WriteLong(mFrame);
    int64_t total = 0;
    for (int32_t count : mCellCounts) total += count;
    stream.WriteLong(int32_t(total * kRecordSize));
    stream.WriteLong(kRecordSize);
    std::vector<T3dObject> copy;
    for (int32_t i = 0; i < mCellCount; ++i) {
        const int32_t count = mCellCounts[size_t(i)];
        stream.WriteLong(count);
        if (count == 0) continue;
        const T3dObject* records = CellRecords(i);
        // The converter works on a copy, so the records in memory stay usable after writing.
        copy.assign(records, records + count);
        if (mConverter != nullptr) mConverter(copy.data(), count, 1);
        stream.WriteOrThrow(copy.data(), count * kRecordSize);
    }
    stream.WriteLong(mObjectCount);
    stream.WriteDouble(mHistogramLow);
    stream.WriteDouble(mHistogramHigh);
    stream.WriteLong(int32_t(mBins.size()));
    stream.WriteDouble(mGreatestDistance);
    for (int32_t count : mBins) stream.WriteLong(count);
}

void T3dDataInterface::PointToCell(const double position[3], int32_t& x, int32_t& y, int32_t& z) const {
    int32_t* out[3] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        // With 4 cells of size 10 the half extent is 20, so a coordinate of -3 gives 1.7 and falls
        // in cell 1. Results may lie outside the grid until ClampCell is applied.
        const double cell = (position[i] + mHalfExtent) * mInverseCellSize;
        // Far outside (or not a number) saturates, then clamps to the border.
        *out[i] = std::isnan(cell) ? 0 : int32_t(std::clamp(cell, -1e9, 1e9));
    }
}

bool T3dDataInterface::ClampCell(int32_t& x, int32_t& y, int32_t& z) const {
    bool inside = true;
    for (int32_t* c : {&x, &y, &z}) {
        if (*c < 0) {
            *c = 0;
            inside = false;
        } else if (*c > mCellsPerAxis - 1) {
            *c = mCellsPerAxis - 1;
            inside = false;
        }
    }
    return inside;
}

// The z coordinate runs fastest: with 4 cells per axis, (1, 2, 3) gives (1 * 4 + 2) * 4 + 3 = 27.
// Out-of-range coordinates still give a valid index, so callers must look at the flag to tell a
// real cell from a border one.
int32_t T3dDataInterface::CellIndex(int32_t x, int32_t y, int32_t z, bool& inside) const {
    inside = ClampCell(x, y, z);
    return (x * mCellsPerAxis + y) * mCellsPerAxis + z;
}

int32_t T3dDataInterface::CellIndexOfPoint(const double position[3], bool& inside) const {
    int32_t x = 0, y = 0, z = 0;
    PointToCell(position, x, y, z);
    return CellIndex(x, y, z, inside);
}

void T3dDataInterface::CellCentre(int32_t x, int32_t y, int32_t z, double out[3]) const {
    const int32_t c[3] = {x, y, z};
    // With 4 cells of size 10, cell 1 spans -10 to 0 and its centre comes out at -5.
    for (int i = 0; i < 3; ++i) out[i] = c[i] * mCellSize - mHalfExtent + mCellSize * 0.5;
}

void T3dDataInterface::GetCell(int32_t index, T3dObject*& records, int32_t& count) const {
    if (index < 0 || index >= mCellCount) {
        records = nullptr;
        count = 0;
        return;
    }
    records = CellRecords(index);
    count = mCellCounts[size_t(index)];
}

void T3dDataInterface::RunActionOnVisibleCells(TProjector& projector, const FRect& viewRect, double meanViewSize,
                                               const double observer[3], double depthLimit,
                                               T3dCellVisitor& visitor) {
    if (mCellCount == 0) return;
    int32_t x = 0, y = 0, z = 0;
    PointToCell(observer, x, y, z);
    // An observer outside the cube starts the walk from the nearest border cell.
    ClampCell(x, y, z);
    mVisible.projector = &projector;
    for (int i = 0; i < 3; ++i) mVisible.observer[i] = observer[i];
    mVisible.depthLimit = depthLimit;
    mVisible.left = viewRect.left;
    mVisible.top = viewRect.top;
    mVisible.right = viewRect.right;
    mVisible.bottom = viewRect.bottom;
    mVisible.meanViewSize = meanViewSize;
    std::fill(mVisible.visited.begin(), mVisible.visited.end(), 0);
    mVisible.entries.clear();
    // All levels are allocated before the walk, because VisitNeighbours keeps a pointer into this
    // array while it recurses.
    mWalkFrames.assign(size_t(kWalkDepth) * 27, WalkEntry{});
    mWalkDepth = 0;
    VisitNeighbours(x, y, z);
    using Entry = T3dVisibleCells::Entry;
    // The walk finds cells in the order it spreads, not by distance, so they are sorted before the
    // visitor sees them.
    ShellSort(mVisible.entries.data(), int32_t(mVisible.entries.size()),
              [](const Entry& a, const Entry& b) { return b.distance > a.distance; });
    for (const Entry& e : mVisible.entries) visitor.VisitCell(e.records, e.count, e.distance);
}

// Tests the 3 x 3 x 3 block around a cell, the cell itself included, and only then recurses into
// those found visible. Each level has its own 27 slots, so deeper calls leave this level's list
// intact. A cell out of view is not expanded, which keeps the walk near the visible region.
void T3dDataInterface::VisitNeighbours(int32_t x, int32_t y, int32_t z) {
    if (mWalkDepth >= kWalkDepth) return;
    WalkEntry* frame = &mWalkFrames[size_t(mWalkDepth) * 27];
    ++mWalkDepth;
    for (int32_t a = 0; a < 3; ++a)
        for (int32_t b = 0; b < 3; ++b)
            for (int32_t c = 0; c < 3; ++c) {
                WalkEntry& entry = frame[c * 9 + b * 3 + a];
                entry.valid = false;
                const int32_t cx = x - 1 + a, cy = y - 1 + b, cz = z - 1 + c;
                bool inside = false;
                const int32_t index = CellIndex(cx, cy, cz, inside);
                if (!inside || mVisible.visited[size_t(index)] != 0) continue;
                // Marked before the visibility test, so a hidden cell is not tested again from its
                // other neighbours.
                mVisible.visited[size_t(index)] = 1;
                double distance = 0.0;
                if (!IsCellVisible(cx, cy, cz, distance)) continue;
                entry = WalkEntry{index, cx, cy, cz, true};
                // An empty cell is not reported but stays valid for the recursion, so the walk can
                // cross gaps between filled cells.
                const int32_t count = mCellCounts[size_t(index)];
                if (count > 0 && int32_t(mVisible.entries.size()) < mCellCount)
                    mVisible.entries.push_back({CellRecords(index), count, distance});
            }
    // The order of expansion alternates with the depth: the first level runs backwards, the second
    // forwards.
    if (mWalkDepth % 2 == 0) {
        for (int32_t i = 0; i < 27; ++i)
            if (frame[i].valid) VisitNeighbours(frame[i].x, frame[i].y, frame[i].z);
    } else {
        for (int32_t i = 26; i >= 0; --i)
            if (frame[i].valid) VisitNeighbours(frame[i].x, frame[i].y, frame[i].z);
    }
    --mWalkDepth;
}

// Tests the sphere around the cell against the limits that RunActionOnVisibleCells stored. For a
// cell of size 10 the radius is 8.66; with its centre at 108.66 the near side is 100 away, and a
// scale of 1000 gives a margin of 86.6 around the view.
bool T3dDataInterface::IsCellVisible(int32_t x, int32_t y, int32_t z, double& distance) {
    double centre[3];
    CellCentre(x, y, z, centre);
    const TCartesian v(centre[0] - mVisible.observer[0], centre[1] - mVisible.observer[1],
                       centre[2] - mVisible.observer[2]);
    distance = v.Length();
    const double r = mCellSize * kHalfDiagonal;
    const double d = distance - r;
    if (d > mVisible.depthLimit) return false;
    // The observer is inside the sphere; returning here also keeps the division below from meeting
    // zero.
    if (d <= 0.0) return true;
    if (mVisible.projector == nullptr) return false;
    const double apparent = r * mVisible.projector->GetScale() / d;
    // A sphere this large can fill the view while its centre lies far outside, so the centre is
    // not projected.
    if (apparent > mVisible.meanViewSize) return true;
    const TCartesian unit(v.x / distance, v.y / distance, v.z / distance);
    FPoint p;
    if (!mVisible.projector->ProjectFromFrame(mFrame, unit, p)) return false;
    const float grow = float(apparent);
    return mVisible.left - grow <= p.h && p.h < mVisible.right + grow && mVisible.top - grow <= p.v &&
           p.v < mVisible.bottom + grow;
}

void T3dDataInterface::ResetDrawList() {
    // The arrays get their full size once and are not resized later, so the pointers into
    // mDrawEntries stay valid. AddToDrawList ignores entries until this has run.
    if (mDrawEntries.empty()) {
        mDrawEntries.resize(kDrawCapacity);
        mDrawPointers.resize(kDrawCapacity);
    }
    mDrawCount = 0;
    mDrawSorted = false;
}

void T3dDataInterface::AddToDrawList(const T3dDrawEntry& entry) {
    // Entries beyond the capacity of 10,000 are dropped in order of arrival, whatever their
    // distance.
    if (mDrawEntries.empty() || mDrawCount >= kDrawCapacity) return;
    mDrawEntries[size_t(mDrawCount)] = entry;
    mDrawPointers[size_t(mDrawCount)] = &mDrawEntries[size_t(mDrawCount)];
    ++mDrawCount;
    mDrawSorted = false;
}

T3dDrawEntry** T3dDataInterface::GetSortedDrawList(int32_t& count) {
    if (!mDrawSorted) {
        // Only the pointers move; the entries stay in place. The sort is skipped when nothing was
        // added since the last call.
        ShellSort(mDrawPointers.data(), mDrawCount,
                  [](const T3dDrawEntry* a, const T3dDrawEntry* b) { return b->distance < a->distance; });
        mDrawSorted = true;
    }
    count = mDrawCount;
    return mDrawPointers.data();
}

// Scales the wanted number up to the whole catalogue. With a greatest distance of 100 the
// reference cube has an edge of 140; a volume of 274,400 is a tenth of it, so 50 wanted objects
// become a target of 500. The limit is the lower edge of the bin where the running count passes
// that target.
double T3dDataInterface::MagnitudeLimitFor(double volume, double wanted) const {
    const double reach = mGreatestDistance * 1.4;
    double fraction = volume / (reach * reach * reach);
    // Zero volume over zero reach, as in a catalogue with nothing away from the origin, is not a
    // number; half is used instead.
    if (std::isnan(fraction)) fraction = 0.5;
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double target = wanted / fraction;
    // Too few objects to reach the target: the limit lets all of them in. A fraction of 0 with a
    // positive wanted number makes the target infinite and ends here too.
    if (mObjectCount < target) return mHistogramHigh;
    double sum = 0.0;
    for (int32_t bin = 0; bin < int32_t(mBins.size()); ++bin) {
        sum += mBins[size_t(bin)];
        if (sum > target) return BinMagnitude(bin);
    }
    return mHistogramHigh;
}

int32_t T3dDataInterface::MagnitudeBin(double magnitude) const {
    const int32_t bins = int32_t(mBins.size());
    const double bin = (magnitude - mHistogramLow) / ((mHistogramHigh - mHistogramLow) / bins);
    // Written as a negation so that a value that is not a number also lands in bin 0. Magnitudes
    // above the range go into the last bin. From -6 to 4 in 20 bins, 1.2 gives 14.4 and so bin 14.
    if (!(bin >= 0.0)) return 0;
    return std::min(int32_t(std::min(bin, 1e9)), bins - 1);
}

// Gives the lower edge of the bin: in that same histogram, bin 14 starts at 1.0.
double T3dDataInterface::BinMagnitude(int32_t bin) const {
    return bin * (mHistogramHigh - mHistogramLow) / double(mBins.size()) + mHistogramLow;
}
