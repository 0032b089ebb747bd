// The texture cache: one load per picture, a failed picture never tried again, and two
// names of the same hash kept apart.
#include "render/textures/texture_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Textures stand for themselves by address: the loader hands out numbered dummies.
class CountingLoader : public TTextureLoader {
public:
    // Every call counts, including one that then fails. The counter is raised first, so the first
    // texture is the address of cells[1], and successive loads give distinct pointers up to
    // cells[15].
    TTexture* Load(const FSSpec& spec, int32_t, uint8_t) override {
        ++loads;
        if (failing) return nullptr;
        return reinterpret_cast<TTexture*>(&cells[loads]);
    }
    void Reload(TTexture*, int32_t) override { ++reloads; }
    void Destroy(TTexture*) override { ++destroyed; }
    int loads = 0;
    int reloads = 0;
    int destroyed = 0;
    bool failing = false;
    int cells[16] = {};
};

// Gives the same file for every hash and name, so differences between textures can't come from the
// file found. Only `result` says whether the search succeeded.
class FixedLocator : public TSpecBuider {
public:
    int16_t GetFileSpec(uint32_t, FSSpec& spec, uint8_t, int32_t) override {
        ++calls;
        MakeFileSpecFromPath("picture.png", &spec);
        return result;
    }
    int16_t result = noErr;
    int calls = 0;
};

TEST(TextureCache, LoadsEachPictureOnce) {
    CountingLoader loader;
    {
        // The cache lives in an inner block so that its destructor has run when `destroyed` is
        // read; the loader is declared outside because it must outlive the cache.
        TTextureCache cache(&loader);
        FixedLocator locator;
        cache.SetLocator(&locator);
        TTexture* first = cache.GetTexture(7, "tree.png", 0, 0, 0, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cache.GetTexture(7, "tree.png", 0, 0, 0, 0), first);
        EXPECT_EQ(loader.loads, 1);
        EXPECT_EQ(locator.calls, 1);
        EXPECT_EQ(loader.reloads, 1);
    }
    EXPECT_EQ(loader.destroyed, 1);
}

TEST(TextureCache, FailedPictureStaysFailed) {
    struct Case {
        bool locatorSet;
        int16_t locatorResult;
        bool loadFails;
    };
    // The three ways to fail: no locator at all, a locator that reports fnfErr, and a file that is
    // found but doesn't load.
    for (const Case& c : {Case{false, noErr, false}, Case{true, fnfErr, false}, Case{true, noErr, true}}) {
        CountingLoader loader;
        loader.failing = c.loadFails;
        TTextureCache cache(&loader);
        FixedLocator locator;
        locator.result = c.locatorResult;
        if (c.locatorSet) cache.SetLocator(&locator);
        EXPECT_EQ(cache.GetTexture(9, "gone.png", 0, 0, 0, 0), nullptr);
        // Even with a locator that finds it and a loader that loads it now.
        locator.result = noErr;
        loader.failing = false;
        cache.SetLocator(&locator);
        // Compared with a snapshot, not a fixed number, because not every case need have reached
        // the loader.
        const int loads = loader.loads;
        EXPECT_EQ(cache.GetTexture(9, "gone.png", 0, 0, 0, 0), nullptr);
        EXPECT_EQ(loader.loads, loads);
        // The failure itself takes up an entry, and asking again adds no second one.
        EXPECT_EQ(cache.CountEntries(), 1);
    }
}

TEST(TextureCache, NamesOfOneHashGetATextureEach) {
    CountingLoader loader;
    TTextureCache cache(&loader);
    FixedLocator locator;
    cache.SetLocator(&locator);
    TTexture* a = cache.GetTexture(42, "a.png", 0, 0, 0, 0);
    TTexture* b = cache.GetTexture(42, "b.png", 0, 0, 0, 0);
    EXPECT_NE(a, b);
    // Asked again after "b.png" came in, "a.png" still has its own texture: the second name
    // neither replaced the first nor caused a third load.
    EXPECT_EQ(cache.GetTexture(42, "a.png", 0, 0, 0, 0), a);
    EXPECT_EQ(loader.loads, 2);
}

}  // namespace
