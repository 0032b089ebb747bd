// The image server's ring of recent pages and their picture files.
#include "app/server/server_cache.h"
#include "foundation/values/value_list.h"
#include "tests/app/preference_test_folders.h"
#include <cstring>
#include <filesystem>

namespace {

// Exercises the ring of recent pages: Store puts a page in the next slot and returns its id, Find
// gives the entry back only when slot and id belong together, and WriteImageFile writes the
// picture to a file named after the id. The tests pass the ticks themselves, which makes the ids
// predictable, and compare files byte for byte.
Handle Picture(const std::string& bytes) {
    Handle h = NewMemoryHandle(int32_t(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

class ServerCacheTest : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
    }
    // The user's folder: the program's own may not be written to.
    std::string FileOf(uint32_t id) const { return UserFolder() + "imagecache/" + std::to_string(id) + ".jpg"; }
    // Store returns the id but not the slot, so the entry is looked for in each slot in turn. The
    // file is a separate step, written from the picture the entry holds. EXPECT_NE does not end
    // the function, hence the null check after it.
    uint32_t StorePage(TServerCache& cache, uint32_t tick, const std::string& bytes) {
        const uint32_t id = cache.Store(std::make_unique<TValueList>(nullptr), Picture(bytes), tick);
        const TServerCache::Entry* entry = nullptr;
        for (int32_t slot = 0; slot < cache.SlotCount() && entry == nullptr; ++slot) entry = cache.Find(slot, id);
        EXPECT_NE(entry, nullptr);
        if (entry != nullptr) TServerCache::WriteImageFile(id, entry->picture);
        return id;
    }
};

// An id is the tick when that is above the last id, otherwise the last id plus one: 500 gives 500,
// a second 500 gives 501, 499 gives 502, and 900 is taken as it is.
TEST_F(ServerCacheTest, PagesOfOneTickGetTheirOwnIdsAndFiles) {
    TServerCache cache(20);
    const uint32_t first = StorePage(cache, 500, "one");
    const uint32_t second = StorePage(cache, 500, "two");
    const uint32_t third = StorePage(cache, 499, "three");   // the ticks never go back for us
    EXPECT_EQ(first, 500u);
    EXPECT_EQ(second, 501u);
    EXPECT_EQ(third, 502u);
    EXPECT_EQ(ReadFile(FileOf(first)), "one");
    EXPECT_EQ(ReadFile(FileOf(second)), "two");
    EXPECT_EQ(StorePage(cache, 900, "four"), 900u);
}

TEST_F(ServerCacheTest, TheValuesCarryTheirSlotAndId) {
    TServerCache cache(3);
    auto values = std::make_unique<TValueList>(nullptr);
    // The list is moved into the cache below; this pointer stays usable because the cache keeps
    // the list in its entry.
    TValueList* kept = values.get();
    // Fills slot 0, so that the page under test lands in slot 1 and its slot number differs from
    // zero.
    cache.Store(std::make_unique<TValueList>(nullptr), nullptr, 10);
    const uint32_t id = cache.Store(std::move(values), nullptr, 77);
    int32_t slot = -1;
    uint32_t storedId = 0;
    EXPECT_TRUE(kept->GetLong(kServerKeysID, kServerSlotKey, slot));
    EXPECT_TRUE(kept->GetLong(LStr255(kServerKeysID, kServerIdKey), storedId));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(storedId, id);
    EXPECT_NE(cache.Find(1, id), nullptr);
    EXPECT_EQ(cache.Find(1, id)->picture, nullptr);
}

// With two slots, a goes to 0, b to 1 and c to 0 again. Id 2 is alive in slot 1, yet asking for it
// in slot 2 or -1 must give null and not read outside the ring.
TEST_F(ServerCacheTest, AReplacedOrOutOfRangeSlotFindsNothing) {
    TServerCache cache(2);
    const uint32_t a = StorePage(cache, 1, "a");
    StorePage(cache, 2, "b");
    EXPECT_NE(cache.Find(0, a), nullptr);
    StorePage(cache, 3, "c");   // takes slot 0 again
    EXPECT_EQ(cache.Find(0, a), nullptr);
    EXPECT_EQ(cache.Find(2, 2), nullptr);
    EXPECT_EQ(cache.Find(-1, 2), nullptr);
    EXPECT_EQ(cache.Find(1, 3), nullptr);   // the id of another slot
}

TEST_F(ServerCacheTest, TheTwentyFirstPageDeletesTheFirstFile) {
    TServerCache cache(20);
    std::vector<uint32_t> ids;
    // Ticks 60 apart give the ids 1000, 1060 and so on up to 2200. The 21st page takes slot 0
    // again, and the file of id 1000 goes with the page it replaces.
    for (uint32_t n = 0; n < 21; ++n) ids.push_back(StorePage(cache, 1000 + n * 60, "page " + std::to_string(n)));
    EXPECT_FALSE(std::filesystem::exists(FileOf(ids[0])));
    for (size_t n = 1; n < ids.size(); ++n) EXPECT_TRUE(std::filesystem::exists(FileOf(ids[n]))) << n;
    EXPECT_EQ(ReadFile(FileOf(ids[20])), "page 20");
}

TEST_F(ServerCacheTest, AFileIsReplacedWhole) {
    TServerCache cache(1);
    Handle big = Picture(std::string(5000, 'x'));
    ASSERT_TRUE(TServerCache::WriteImageFile(42, big));
    // Far shorter than the first picture: if the file were overwritten without being cut, 4998 old
    // bytes would follow the two new ones.
    Handle small = Picture("yy");
    ASSERT_TRUE(TServerCache::WriteImageFile(42, small));
    EXPECT_EQ(ReadFile(FileOf(42)), "yy");
    EXPECT_FALSE(TServerCache::WriteImageFile(43, nullptr));
    EXPECT_FALSE(std::filesystem::exists(FileOf(43)));
    // These handles were never given to a cache, and writing a file does not take them over, so
    // the test frees them.
    DisposeMemoryHandle(big);
    DisposeMemoryHandle(small);
}

}  // namespace
