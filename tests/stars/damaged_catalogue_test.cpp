// Catalogue files with bad offsets and sizes read as empty (or lose only the damaged part), with
// a message, and never read outside the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/io/byte_order.h"
#include "stars/star_test_support.h"

namespace {

using namespace star_test;

// Builds a small sound catalogue in memory for each test, overwrites chosen fields in a copy,
// writes the copy to disk and reads it back through OpenCatalogue and ReadAllRecords. The reader's
// complaints arrive through the message sink and collect here, so a test can check the star count
// and the message together. The list outlives a single test, so SetUp and the damage loops empty
// it first; otherwise an earlier message would satisfy a later check.
std::vector<std::string> gMessages;
void Record(const std::string& message) { gMessages.push_back(message); }

class DamagedCatalogue : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        gMessages.clear();
        SetCatalogueMessageSink(Record);
        stars = {{10, 0, 100, 500, 0, 0, 1}, {12, 1, 300}, {11, 2, 200}, {200, -45, 50}, {0, 89.5, 400},
                 {0, -89.5, 600}, {355, 5, 700, 100, 1500, 0, 2}};
        bytes = MakeTestCatalogue(stars, &layout);
    }
    void TearDown() override { SetCatalogueMessageSink(nullptr); }
    // Gives 0 both when no catalogue is returned and when one opens without a readable star, so
    // the damage table accepts either outcome.
    size_t CountRead(const std::vector<unsigned char>& file, const char* tag) {
        auto di = OpenCatalogue(WriteTestFile(file, tag), GetParam());
        if (di == nullptr) return 0;
        return ReadAllRecords(*di).size();
    }

    std::vector<TTestStar> stars;
    std::vector<unsigned char> bytes;
    TTestCatalogueLayout layout;
};

TEST_P(DamagedCatalogue, ASoundFileReadsEveryStarWithoutAMessage) {
    auto di = OpenCatalogue(WriteTestFile(bytes, "sound"), GetParam());
    ASSERT_NE(di, nullptr);
    EXPECT_EQ(di->IsMapped(), GetParam());
    const std::vector<HTStarRecord> records = ReadAllRecords(*di);
    EXPECT_EQ(records.size(), stars.size());
    EXPECT_EQ(di->GetFastBlockSize(), 28u);
    EXPECT_TRUE(gMessages.empty());
}

struct Damage {
    const char* name;
    void (*apply)(std::vector<unsigned char>& file, const TTestCatalogueLayout& layout);
    bool wholeFileEmpty;
};

const Damage kDamages[] = {
    {"directory offset past the end",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout&) { StoreBigEndian32(0x7FFFFFF0, &f[96]); }, true},
    {"directory size not the chunk count",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout&) { StoreBigEndian32(16 * 5, &f[100]); }, true},
    {"grid that leaves rows outside every chunk",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout&) { StoreBigEndian16(3, &f[92]); }, true},
    {"chunk offset past the end",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout& l) {
         // A directory entry takes 16 bytes, with the chunk offset at byte 6 and the size at byte
         // 10: entry 2 has its offset at directoryOffset + 38. The value is huge when unsigned and
         // -256 when signed, so it is out of range under both readings.
         for (int k = 0; k < 44; ++k) StoreBigEndian32(0xFFFFFF00u, &f[l.directoryOffset + 16 * k + 6]);
     },
     true},
    {"chunk size past the end",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout& l) {
         for (int k = 0; k < 44; ++k) StoreBigEndian32(0x40000000u, &f[l.directoryOffset + 16 * k + 10]);
     },
     true},
    {"chunk smaller than its cell table",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout& l) {
         // Eight bytes hold a single cell-table entry, while the loops below walk twelve of them,
         // 96 bytes.
         for (int k = 0; k < 44; ++k) StoreBigEndian32(8, &f[l.directoryOffset + 16 * k + 10]);
     },
     true},
    {"cell runs past the chunk",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout& l) {
         for (uint32_t chunk : l.chunkOffsets)
             for (int cell = 0; cell < 12; ++cell) StoreBigEndian32(0x00FFFF00u, &f[chunk + 8 * cell + 4]);
     },
     true},
    {"cell runs not whole records",
     [](std::vector<unsigned char>& f, const TTestCatalogueLayout& l) {
         for (uint32_t chunk : l.chunkOffsets)
             for (int cell = 0; cell < 12; ++cell) {
                 const uint32_t word = LoadBigEndian32(&f[chunk + 8 * cell]);
                 // The low 22 bits hold the run's length. Cells where they are zero are skipped,
                 // since taking 1 from them would borrow from the bits above; a length of 28
                 // becomes 27.
                 if ((word & 0x3FFFFF) != 0) StoreBigEndian32(word - 1, &f[chunk + 8 * cell]);
             }
     },
     true},
};

TEST_P(DamagedCatalogue, EachKindOfBadOffsetOrSizeReadsAsEmptyWithAMessage) {
    for (const Damage& d : kDamages) {
        gMessages.clear();
        std::vector<unsigned char> file = bytes;
        d.apply(file, layout);
        EXPECT_EQ(CountRead(file, "damaged"), 0u) << d.name;
        EXPECT_FALSE(gMessages.empty()) << d.name;
    }
}

TEST_P(DamagedCatalogue, ABadFastBlockIsLeftOutAndTheChunksStillRead) {
    // The last pair ends at -28 + 28 = 0, so a check of the end alone would let it through. The
    // cast gives the three pairs one type, which the braced list needs.
    for (auto [offset, size] : {std::pair{0x7FFFFF00, 28}, std::pair{int32_t(layout.fastOffset), 27},
                                std::pair{-28, 28}}) {
        gMessages.clear();
        std::vector<unsigned char> file = bytes;
        StoreBigEndian32(uint32_t(size), &file[136]);
        StoreBigEndian32(uint32_t(offset), &file[140]);
        auto di = OpenCatalogue(WriteTestFile(file, "fast"), GetParam());
        ASSERT_NE(di, nullptr);
        EXPECT_EQ(di->GetFastBlockSize(), 0u);
        EXPECT_EQ(ReadAllRecords(*di).size(), stars.size());
        EXPECT_FALSE(gMessages.empty());
    }
}

TEST_P(DamagedCatalogue, AFileShorterThanItsHeaderGivesNoCatalogue) {
    // The cut lies beyond the fields altered above, the last of which ends at byte 144, so those
    // are intact and the length alone is at fault.
    std::vector<unsigned char> file(bytes.begin(), bytes.begin() + 200);
    EXPECT_EQ(OpenCatalogue(WriteTestFile(file, "short"), GetParam()), nullptr);
    EXPECT_FALSE(gMessages.empty());
}

INSTANTIATE_TEST_SUITE_P(MappedOrRead, DamagedCatalogue, testing::Bool());

}  // namespace
