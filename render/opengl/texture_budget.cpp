/*
 * Keeps a list of texture pointers with the megabytes each was counted at, and a running total
 * that registering, unregistering and releasing adjust. A registration that pushes the total over
 * the budget sorts the list by last use and releases images from the old end. The list owns no
 * texture but reads their times while sorting, so a texture must unregister before it is
 * destroyed.
 */
#include "render/opengl/texture_budget.h"
#include "render/opengl/texture.h"
#include <algorithm>

namespace {
constexpr double kBytesToMB = 1.0 / 1048576.0;
}

// Never destroyed: textures held by other statics are released at exit, in any order, and
// still take themselves off the list.
TTextureBudgetList& TTextureBudgetList::Get() {
    static TTextureBudgetList* const list = new TTextureBudgetList;
    return *list;
}

bool TTextureBudgetList::Contains(const TTexture* texture) const {
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.texture == texture; });
}

void TTextureBudgetList::Register(TTexture* texture) {
    if (texture == nullptr) return;
    const double mb = texture->GetByteSize() * kBytesToMB;
    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.texture == texture; });
    if (found != mEntries.end()) {
        // A texture counted before adds only the difference: going from 4 MB to 6 MB raises the
        // total by 2.
        mUsedMB += mb - found->megabytes;
        found->megabytes = mb;
    } else {
        mEntries.push_back(Entry{texture, mb});
        mUsedMB += mb;
    }
    if (mUsedMB > mBudgetMB) EvictFor(texture);
}

// Least recently used first; frees 2 MB more than the overrun.
void TTextureBudgetList::EvictFor(const TTexture* keep) {
    // The most recent use comes first, so the reverse walk below meets the oldest first.
    std::stable_sort(mEntries.begin(), mEntries.end(),
                     [](const Entry& a, const Entry& b) { return a.texture->GetLastUsed() > b.texture->GetLastUsed(); });
    // With 33 MB used of 30, excess starts at 5, and textures are picked until their sizes add up
    // to at least that.
    double excess = mUsedMB + 2.0 - mBudgetMB;
    std::vector<TTexture*> released;
    for (auto it = mEntries.rbegin(); it != mEntries.rend() && excess > 0.0; ++it) {
        // Skipping the newcomer can leave the total over budget when the others are too small.
        if (it->texture == keep) continue;
        excess -= it->megabytes;
        released.push_back(it->texture);
    }
    std::erase_if(mEntries, [&](const Entry& e) {
        return std::find(released.begin(), released.end(), e.texture) != released.end();
    });
    mUsedMB = 0.0;
    for (const Entry& e : mEntries) mUsedMB += e.megabytes;
    // Released after leaving the list, so their release does not count them off twice.
    for (TTexture* texture : released) texture->ReleaseImage();
}

void TTextureBudgetList::Unregister(TTexture* texture) {
    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.texture == texture; });
    if (found == mEntries.end()) return;
    mUsedMB -= found->megabytes;
    mEntries.erase(found);
}

// The entry stays listed at 0 MB, so a later Register finds it and adds the full new size.
void TTextureBudgetList::Unaccount(TTexture* texture) {
    for (Entry& e : mEntries)
        if (e.texture == texture) {
            mUsedMB -= e.megabytes;
            e.megabytes = 0.0;
        }
}

void TTextureBudgetList::SetBudget(double mb) { mBudgetMB = std::max(mb, 8.0); }

void TTextureBudgetList::SetBudgetFromMemory(double physicalMB) {
    // 512 MB gives 0.8 * 384 = 307.2; 160 MB would give 25.6, so the floor of 42 applies.
    mBudgetMB = std::max(42.0, 0.8 * std::max(physicalMB - 128.0, 0.0));
}

void TTextureBudgetList::ResetForTesting() {
    mEntries.clear();
    mUsedMB = 0.0;
    mBudgetMB = 30.0;
}
