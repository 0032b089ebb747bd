#pragma once
// The one process-wide list of loaded textures and the megabytes they hold. When a
// registration overruns the budget, the textures used longest ago release their images
// (they reload from their files at their next use) until 2 MB more than the overrun are free.
#include <cstddef>
#include <vector>

class TTexture;

class TTextureBudgetList {
public:
    static TTextureBudgetList& Get();

    // Counts the texture's bytes (again, when it was counted before) and evicts when the
    // budget is overrun; the texture being registered is never evicted.
    void Register(TTexture* texture);
    void Unregister(TTexture* texture);
    // A texture released its image: its megabytes no longer count.
    void Unaccount(TTexture* texture);
    void SetBudget(double mb);
    void SetBudgetFromMemory(double physicalMB);

    double BudgetMB() const { return mBudgetMB; }
    double UsedMB() const { return mUsedMB; }
    size_t Count() const { return mEntries.size(); }
    bool Contains(const TTexture* texture) const;
    // Back to an empty list and the budget of a new process (tests).
    void ResetForTesting();

private:
    struct Entry {
        TTexture* texture = nullptr;
        double megabytes = 0.0;
    };
    void EvictFor(const TTexture* keep);

    std::vector<Entry> mEntries;
    double mUsedMB = 0.0;
    double mBudgetMB = 30.0;
};
