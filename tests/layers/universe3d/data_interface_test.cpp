// The cube of cells: sizing, the magnitude histogram and its limit, the draw list, the walk
// over the cells in view, and the compiled form with every damaged copy refused.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/data_interface.h"
#include "layers/universe3d/object_record.h"
#include "scene/view/projector.h"

namespace {

// The byte-order step handed to SetRecordConverter: direction 0 turns file order into memory
// order, 1 does the reverse, and another value leaves the records alone.
void ConvertRecords(T3dObject* records, int32_t count, int32_t direction) {
    for (int32_t i = 0; i < count; ++i) {
        if (direction == 0) records[i].SwapFromFile();
        if (direction == 1) records[i].SwapToFile();
    }
}

T3dObject Record(double x, double y, double z, float magnitude, uint32_t tag) {
    T3dObject o;
    o.x = float(x);
    o.y = float(y);
    o.z = float(z);
    o.absoluteMagnitude = magnitude;
    o.infoOffset = tag;
    return o;
}

// A catalogue as the handler sizes it: objects spread through a sphere of 1000 light years.
std::unique_ptr<T3dDataInterface> Catalogue(int32_t count, double greatest = 1000.0) {
    std::vector<T3dObject> records;
    uint32_t seed = 11;
    for (int32_t i = 0; i < count; ++i) {
        // The first object takes the full radius, so the greatest distance is known in advance;
        // the others get random radii from a fixed seed.
        const double r = greatest * (i == 0 ? 1.0 : RandomUnit(seed));
        const double lon = RandomUnit(seed) * 6.283185307179586, lat = (RandomUnit(seed) - 0.5) * 3.14159;
        records.push_back(Record(r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat),
                                 float(-22.0 + 10.0 * RandomUnit(seed)), uint32_t(i)));
    }
    const int32_t n = CellsPerAxisFor(count);
    // n cells of 2 * greatest / n span -greatest to +greatest on each axis: 3000 objects give n =
    // 4 and cells 500 wide. 52 is the size of one record in bytes.
    auto data = std::make_unique<T3dDataInterface>(greatest * 2.0 / n, n, 52, 7, -30.0, -5.0, 0.1);
    data->SetRecordConverter(ConvertRecords);
    data->SetCellHook(SortObjectsByMagnitude);
    for (const T3dObject& o : records) {
        // The position is taken back from the record's floats, so the cell is chosen from the same
        // rounded coordinates that are stored.
        const double p[3] = {o.x, o.y, o.z};
        data->AddObject(p, o, o.absoluteMagnitude);
    }
    data->FinishLoading();
    return data;
}

TEST(SpatialIndex, CellsPerAxisKeepAboutTwentyFiveObjectsToACell) {
    // The expected values follow the cube root of count / 25, cut to a whole number and at least
    // 4: 67000 / 25 = 2680 has the root 13.9 and gives 13. Exact cubes stay one lower: 3125 / 25 =
    // 125 gives 4, not 5.
    const std::pair<int32_t, int32_t> cases[] = {{0, 4}, {1599, 4}, {3125, 4}, {5400, 5}, {25000, 9}, {67000, 13}};
    for (const auto& [count, n] : cases) EXPECT_EQ(CellsPerAxisFor(count), n) << count;
}

TEST(SpatialIndex, TheFarthestObjectLandsInABorderCellAndEveryCellIsSortedBrightestFirst) {
    auto data = Catalogue(3000);
    EXPECT_EQ(data->GetCellsPerAxis(), 4);
    EXPECT_EQ(data->GetObjectCount(), 3000);
    EXPECT_NEAR(data->GetGreatestDistance(), 1000.0, 1e-3);
    int32_t total = 0;
    for (int32_t i = 0; i < data->GetCellCount(); ++i) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        data->GetCell(i, records, count);
        total += count;
        for (int32_t k = 1; k < count; ++k) EXPECT_LE(records[k - 1].absoluteMagnitude, records[k].absoluteMagnitude);
    }
    EXPECT_EQ(total, 3000);
    // Outside the cube: the nearest border cell; an index outside gives no cell.
    bool inside = true;
    const double far[3] = {1e7, -1e7, 0.0};
    const int32_t index = data->CellIndexOfPoint(far, inside);
    EXPECT_FALSE(inside);
    // The x cell weighs most in the index and z least. Here x clamps to 3 and y to 0, while z =
    // 0.0 lies on the border between cells 1 and 2 and belongs to 2, so the index is 50.
    EXPECT_EQ(index, (3 * 4 + 0) * 4 + 2);
    int32_t x = 9, y = -1, z = 2;
    EXPECT_FALSE(data->ClampCell(x, y, z));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 0);
    T3dObject* records = nullptr;
    // Starts at 5 so that the zero below shows GetCell resetting its outputs; 64 is the first
    // index past the 4 * 4 * 4 cells.
    int32_t count = 5;
    data->GetCell(64, records, count);
    EXPECT_EQ(records, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(SpatialIndex, AllObjectsAtTheOriginStillGetCellsOfSomeSize) {
    // With all objects at the origin the greatest distance is 0, and so is the cell size that
    // reaches the constructor. A size above 0 has to replace it, or the cube would have no width
    // to hold the object.
    T3dDataInterface data(0.0, 4, 52, 7, -30.0, -5.0, 0.1);
    EXPECT_GT(data.GetCellSize(), 0.0);
    const double origin[3] = {0.0, 0.0, 0.0};
    data.AddObject(origin, Record(0, 0, 0, -20.0f, 1), -20.0);
    EXPECT_EQ(data.GetObjectCount(), 1);
}

// The real catalogue reaches eight billion light years: a cube that wide is centred on the
// origin all the same (its half width no longer fits 32 bits).
TEST(SpatialIndex, ACubeBillionsOfLightYearsWideIsCentredOnTheOrigin) {
    T3dDataInterface data(1.23e9, 13, 52, 7, -30.0, -5.0, 0.1);
    const double nearSun[3] = {1.2e6, -0.9e6, 3.0e5};
    int32_t x = 0, y = 0, z = 0;
    data.PointToCell(nearSun, x, y, z);
    // Of the cells 0 to 12 the middle one is 6; it reaches 6.15e8 to either side of the origin,
    // far more than the 1.2e6 of this point.
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(z, 6);
    double centre[3];
    data.CellCentre(6, 6, 6, centre);
    for (const double c : centre) EXPECT_NEAR(c, 0.0, 1.0);
    const double far[3] = {7.9e9, -7.9e9, 0.0};
    data.PointToCell(far, x, y, z);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 0);
}

TEST(SpatialIndex, TheHistogramBinsAndTheMagnitudeLimit) {
    T3dDataInterface data(100.0, 4, 52, 7, -30.0, -5.0, 0.1);
    // The histogram runs one magnitude past the given -30 and -5 at either end: -31 to -4 in steps
    // of 0.1 makes 270 bins. Values beyond that land in the first or last bin, and a NaN in bin 0.
    ASSERT_EQ(data.GetBinCount(), 270);
    EXPECT_EQ(data.MagnitudeBin(-31.0), 0);
    EXPECT_EQ(data.MagnitudeBin(-40.0), 0);
    EXPECT_EQ(data.MagnitudeBin(-4.0), 269);
    EXPECT_EQ(data.MagnitudeBin(5.0), 269);
    EXPECT_EQ(data.MagnitudeBin(std::nan("")), 0);
    EXPECT_NEAR(data.BinMagnitude(10), -30.0, 1e-9);

    // The magnitudes sit in the middle of their bins, so rounding cannot move them to a neighbour:
    // -22.05 falls in bin 89, which begins at -22.1.
    const double magnitudes[] = {-22.05, -21.05, -21.05, -20.05};
    uint32_t tag = 0;
    for (double m : magnitudes) {
        const double p[3] = {150.0, 0.0, 0.0};
        data.AddObject(p, Record(150, 0, 0, float(m), tag++), m);
    }
    // The first argument is measured against the cube of 1.4 times the greatest distance, 210
    // here; the second is the number of objects allowed. With 4 allowed all four fit and the limit
    // is the faint end, -4. With 1 allowed the object at -22.05 fits but the two at -21.05 do not,
    // so the limit stops where their bin begins, at -21.1.
    const double whole = std::pow(150.0 * 1.4, 3);
    EXPECT_EQ(data.MagnitudeLimitFor(0.0, 2.0), -4.0);
    EXPECT_EQ(data.MagnitudeLimitFor(whole, 4.0), -4.0);
    EXPECT_NEAR(data.MagnitudeLimitFor(whole, 0.0), -22.1, 1e-9);
    EXPECT_NEAR(data.MagnitudeLimitFor(whole, 1.0), -21.1, 1e-9);
    EXPECT_NEAR(data.MagnitudeLimitFor(whole * 4.0, 1.0), -21.1, 1e-9) << "the fraction stays at most 1";
}

TEST(SpatialIndex, TheDrawListKeepsTenThousandAndSortsFarthestFirst) {
    T3dDataInterface data(100.0, 4, 52, 7, -30.0, -5.0, 0.1);
    data.ResetDrawList();
    // Runs one entry past the capacity, so the last add meets a full list.
    for (int32_t i = 0; i <= T3dDataInterface::kDrawCapacity; ++i) {
        T3dDrawEntry entry;
        entry.distance = double((i * 7919) % 10007);
        data.AddToDrawList(entry);
    }
    int32_t count = 0;
    T3dDrawEntry** list = data.GetSortedDrawList(count);
    ASSERT_EQ(count, T3dDataInterface::kDrawCapacity);
    for (int32_t i = 1; i < count; ++i) EXPECT_GE(list[i - 1]->distance, list[i]->distance);
    data.ResetDrawList();
    data.GetSortedDrawList(count);
    EXPECT_EQ(count, 0);
}

// Keeps what the walk hands over, in order of arrival. The pointer to a cell's first record serves
// as the cell's identity and is usable only while the data interface lives.
class Collect : public T3dCellVisitor {
public:
    void VisitCell(T3dObject* records, int32_t count, double distance) override {
        cells.push_back(records);
        counts += count;
        distances.push_back(distance);
    }
    std::vector<T3dObject*> cells;
    std::vector<double> distances;
    int32_t counts = 0;
};

class CellWalk : public ::testing::Test {
protected:
    void SetUp() override {
        projector = MakeProjector(kProjectionFlat, VPoint{600, 800}, 0.0, 0.0, -1.0, &localizer);
        // The observer looks along +x, so cells at negative x lie behind; the walks below rest on
        // this.
        projector->SetGazeDirection(kFrameSupergalactic, TCartesian(1.0, 0.0, 0.0), true);
    }
    Collect Walk(T3dDataInterface& data, const double observer[3], double depth) {
        Collect collect;
        const FRect view(0.0f, 0.0f, 600.0f, 800.0f);
        data.RunActionOnVisibleCells(*projector, view, 700.0, observer, depth, collect);
        return collect;
    }
    // Declared ahead of the projector, which is given its address: members are destroyed in
    // reverse order, so the projector goes first.
    TLocalizer localizer{nullptr};
    std::unique_ptr<TProjector> projector;
};

TEST_F(CellWalk, CellsInViewComeNearestFirstEachOnce) {
    auto data = Catalogue(25000);
    const double origin[3] = {0.0, 0.0, 0.0};
    const Collect all = Walk(*data, origin, 1e9);
    ASSERT_FALSE(all.cells.empty());
    for (size_t i = 1; i < all.distances.size(); ++i) EXPECT_LE(all.distances[i - 1], all.distances[i]);
    EXPECT_EQ(std::set<T3dObject*>(all.cells.begin(), all.cells.end()).size(), all.cells.size());
    EXPECT_LT(all.counts, 25000) << "cells behind the observer are left out";
    // Every cell handed over lies ahead or holds the observer within its sphere.
    for (T3dObject* cell : all.cells) EXPECT_GT(cell->x, -data->GetCellSize() * 1.8);

    // The depth limit: only cells whose nearest point lies within it.
    const Collect near = Walk(*data, origin, 200.0);
    EXPECT_LT(near.cells.size(), all.cells.size());
    // d runs to the centre of a cell, and 0.866 cell sizes (half the root of 3) reach from there
    // to a corner. With 25000 objects a cell is 2000 / 9 = 222 wide, so a centre up to 392 away
    // still counts at a depth of 200.
    for (double d : near.distances) EXPECT_LE(d - data->GetCellSize() * 0.866025403784, 200.0);
}

TEST_F(CellWalk, AnObserverOutsideTheCubeStartsInTheNearestBorderCell) {
    auto data = Catalogue(3000);
    const double outside[3] = {-5000.0, 0.0, 0.0};
    const Collect seen = Walk(*data, outside, 1e9);
    EXPECT_FALSE(seen.cells.empty());
    const double beyond[3] = {5000.0, 0.0, 0.0};   // looking away from the cube
    const Collect away = Walk(*data, beyond, 1e9);
    EXPECT_LT(away.counts, seen.counts);
}

// ---- The compiled form ---------------------------------------------------------------------

class CompiledCells : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAttributeLists();
        // The attribute lists are globals shared by the tests, so each test here starts by
        // emptying them and does the same in TearDown.
        PrepareAttributeLists();
        auto* filament = new TNembraAttribute(0, LStr255("F1"));
        filament->SetSecondName(LStr255("Chain"));
        const double p[3] = {1.0, 2.0, 3.0};
        filament->AddMember(p, -20.0);
        gFilamentList.AddItem(filament);
        gFilamentList.AddItem(new TNembraAttribute(1, LStr255("F2")));
        gGroupList.AddItem(new TNembraAttribute(0, LStr255("H7")));
        MakeMorphologicalTypes();
        data = Catalogue(600);
        // Written last, as the copy also carries the attribute lists filled above.
        data->WriteToStream(copy);
    }
    void TearDown() override { ClearAttributeLists(); }

    std::string Bytes() {
        const Handle h = copy.GetHandle();
        return std::string(*h, size_t(copy.Size()));
    }
    // Reads bytes into a fresh interface; the lists start empty.
    bool Reads(const std::string& bytes, T3dDataInterface& into) {
        ClearAttributeLists();
        PrepareAttributeLists();
        LDataStream stream(const_cast<char*>(bytes.data()), int32_t(bytes.size()));
        // The copy holds big-endian records, so the converter has to be in place before the read;
        // without it a little-endian machine would get records that differ from the originals.
        into.SetRecordConverter(ConvertRecords);
        // Only an LException counts as a refusal; another exception escapes and fails the test.
        try {
            into.ReadFromStream(stream);
            return true;
        } catch (const LException&) {
            return false;
        }
    }

    std::unique_ptr<T3dDataInterface> data;
    LHandleStream copy;
};

TEST_F(CompiledCells, TheCopyReadsBackToTheSameCellsRecordsListsAndHistogram) {
    const std::string bytes = Bytes();
    T3dDataInterface back;
    ASSERT_TRUE(Reads(bytes, back));
    EXPECT_EQ(back.GetCellsPerAxis(), data->GetCellsPerAxis());
    EXPECT_EQ(back.GetCellSize(), data->GetCellSize());
    EXPECT_EQ(back.GetObjectCount(), 600);
    EXPECT_EQ(back.GetGreatestDistance(), data->GetGreatestDistance());
    for (int32_t i = 0; i < data->GetCellCount(); ++i) {
        T3dObject *a = nullptr, *b = nullptr;
        int32_t na = 0, nb = 0;
        // data was already written out in SetUp, so this comparison also shows that WriteToStream
        // leaves its records in memory order.
        data->GetCell(i, a, na);
        back.GetCell(i, b, nb);
        ASSERT_EQ(na, nb) << i;
        // An empty cell may hand back a null pointer, which memcmp must not be given even for 0
        // bytes.
        if (na > 0) {
            EXPECT_EQ(std::memcmp(a, b, size_t(na) * 52), 0) << i;
        }
    }
    for (int32_t bin = 0; bin < 270; ++bin) EXPECT_EQ(back.GetBinCountAt(bin), data->GetBinCountAt(bin));
    ASSERT_EQ(gFilamentList.GetCount(), 2u);
    EXPECT_EQ(gFilamentList.ItemAt(2)->GetId(), 1);
    ASSERT_EQ(gNamedFilamentList.GetCount(), 1u);
    EXPECT_EQ(gGroupList.GetCount(), 1u);
    EXPECT_EQ(gTypeList.GetCount(), 19u);
    // Written again, the same bytes.
    LHandleStream again;
    back.WriteToStream(again);
    EXPECT_EQ(std::string(*again.GetHandle(), size_t(again.Size())), bytes);
}

TEST_F(CompiledCells, EveryCutCopyIsRefused) {
    const std::string bytes = Bytes();
    // Lengths below 2000 are tried one by one, longer ones in steps of 97. The loop ends before
    // the full size, since the whole copy does read.
    for (size_t length = 0; length < bytes.size(); length += (length < 2000 ? 1 : 97)) {
        T3dDataInterface back;
        EXPECT_FALSE(Reads(bytes.substr(0, length), back)) << length;
    }
}

TEST_F(CompiledCells, DamagedCountsAndSizesAreRefusedBeforeTheyAreUsed) {
    const std::string bytes = Bytes();
    // Find the cell part: the cell size as a big-endian double.
    unsigned char size[8];
    const uint64_t bits = std::bit_cast<uint64_t>(data->GetCellSize());
    for (int i = 0; i < 8; ++i) size[i] = uint8_t(bits >> (56 - 8 * i));
    const size_t at = bytes.find(std::string(reinterpret_cast<char*>(size), 8));
    ASSERT_NE(at, std::string::npos);
    auto patched = [&bytes](size_t offset, uint32_t value) {
        std::string b = bytes;
        for (int i = 0; i < 4; ++i) b[offset + size_t(i)] = char(value >> (24 - 8 * i));
        return b;
    };
    // Offsets from the cell size on: cells per axis at 8, the bytes of all records at 16, the size
    // of one record at 20 and the first cell's count at 24, each 4 bytes wide.
    const size_t n = at + 8, recordBytes = at + 16, recordSize = at + 20, firstCount = at + 24;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case breaks one value in a copy of 600 records of 52 bytes: 52 * 600 + 1 does not
    // divide into whole records, 52 * 10 covers 10 records while the counts add up to 600, and
    // 0xFFFFFFFF reads as -1 in a signed field.
    const Case cases[] = {
        {"cells per axis 0", patched(n, 0)},
        {"cells per axis far too many", patched(n, 100000)},
        {"cells per axis negative", patched(n, 0xFFFFFFFF)},
        {"record size 53", patched(recordSize, 53)},
        {"record bytes not whole records", patched(recordBytes, 52 * 600 + 1)},
        {"record bytes beyond the copy", patched(recordBytes, 52 * 600000)},
        {"record bytes short of the counts", patched(recordBytes, 52 * 10)},
        {"a cell count negative", patched(firstCount, 0xFFFFFFFF)},
        {"a cell count beyond the records", patched(firstCount, 601)},
        {"the first attribute count beyond the copy", patched(0, 5000000)},
        {"a cell size of zero", [&] {
             std::string b = bytes;
             std::memset(&b[at], 0, 8);
             return b;
         }()},
        {"a cell size not a number", [&] {
             std::string b = bytes;
             // Eight bytes of 0xFF make a double whose exponent is all ones and whose fraction is
             // not zero: a NaN, which a comparison such as size <= 0 does not catch.
             std::memset(&b[at], 0xFF, 8);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        T3dDataInterface back;
        EXPECT_FALSE(Reads(c.bytes, back)) << c.what;
    }
}

TEST_F(CompiledCells, ABoundedFuzzOfFlippedBytesNeverReadsOutsideTheCopy) {
    const std::string bytes = Bytes();
    uint32_t seed = 5;
    for (int round = 0; round < 400; ++round) {
        std::string b = bytes;
        for (int flips = 0; flips < 4; ++flips) {
            const size_t at = size_t(RandomUnit(seed) * double(b.size() - 1));
            b[at] = char(uint32_t(RandomUnit(seed) * 255.0));
        }
        T3dDataInterface back;
        // Either outcome is accepted, as a changed coordinate may still read where a changed count
        // may not. Only a copy that reads has to add up.
        if (Reads(b, back)) {
            // A copy that reads has cells whose counts add up to its objects.
            int32_t total = 0;
            for (int32_t i = 0; i < back.GetCellCount(); ++i) {
                T3dObject* records = nullptr;
                int32_t count = 0;
                back.GetCell(i, records, count);
                total += count;
            }
            EXPECT_EQ(total, back.GetObjectCount());
        }
    }
}

}  // namespace
