#pragma once
// Containers release their handles only while the media layer runs, as in the program
// between its start and its end; these fixtures run each test that way.
#include "foundation/containers/tarray.h"
#include "foundation/os/program_folder.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

namespace caelix_test {

class MediaLayerRunning : public testing::Test {
protected:
    void SetUp() override {
        mWasRunning = gQuickTimeRunning;
        gQuickTimeRunning = true;
    }
    void TearDown() override { gQuickTimeRunning = mWasRunning; }

private:
    bool mWasRunning = false;
};

template <class T>
std::vector<T> Items(const TArray<T>& array) {
    std::vector<T> out;
    for (ArrayIndexT i = 1; i <= array.GetCount(); ++i) out.push_back(array.ItemAt(i));
    return out;
}

template <class T>
void Fill(TArray<T>& array, std::initializer_list<T> items) {
    for (const T& item : items) array.AddItem(item);
}

// Counts its calls; orders signed 32-bit items.
class CountingComparator : public LLongComparator {
public:
    explicit CountingComparator(int* calls) : mCalls(calls) {}
    int32_t Order(const void* a, const void* b, uint32_t sa, uint32_t sb) const override {
        ++*mCalls;
        return LLongComparator::Order(a, b, sa, sb);
    }
    std::unique_ptr<LComparator> Duplicate() const override { return std::make_unique<CountingComparator>(mCalls); }

private:
    int* mCalls;
};

}  // namespace caelix_test
