#pragma once
// A find request as every searchable layer receives it: the text as typed and normalised,
// how a name must match it, the category of objects wanted and how many hits are enough.
// The layers below the panels search through it, so it lives with them.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"

class TLayer;
class TSelection;

// The find field's side of a long search: it redraws to show the search is alive.
class TSearchProgress {
public:
    virtual ~TSearchProgress() = default;
    virtual void NoteProgress() = 0;
};

enum : uint8_t { kMatchEqual = 1, kMatchBeginsWith = 2, kMatchContains = 3 };
constexpr int32_t kAllCategories = 1000;

// An empty query matches everything; otherwise the candidate (already upper-cased) equals,
// begins with or contains the query text as the mode says; any other mode matches nothing.
bool MatchQueryText(const LString& query, const LString& candidate, uint8_t mode, StringCompareProc compare);

class TSearchQuery {
public:
    TSearchQuery();
    TSearchQuery(const LString& text, uint8_t mode, int32_t category, uint32_t hitLimit);
    virtual ~TSearchQuery() = default;
    TSearchQuery(const TSearchQuery&) = delete;
    TSearchQuery& operator=(const TSearchQuery&) = delete;

    // Keeps the first 255 characters; the normalised text is trimmed and upper-cased.
    virtual void SetText(const LString& text);
    virtual void SetCategory(int32_t category) { mCategory = category; }
    virtual void SetMatchMode(uint8_t mode) { mMatchMode = mode; }

    bool Matches(const LString& candidate, StringCompareProc compare = CompareByteRuns) const {
        return MatchQueryText(mNormalised, candidate, mMatchMode, compare);
    }
    // Opens a web search for the normalised text in the user's browser; nothing without a
    // browser connector.
    void SearchWeb() const;
    void RefreshField() const {
        if (mProgress != nullptr) mProgress->NoteProgress();
    }

    const LStr255& GetText() const { return mNormalised; }
    const LStr255& GetRawText() const { return mRaw; }
    int32_t GetCategory() const { return mCategory; }
    uint8_t GetMatchMode() const { return mMatchMode; }
    uint32_t GetHitLimit() const { return mHitLimit; }
    void SetHitLimit(uint32_t limit) { mHitLimit = limit; }
    bool GetHorizonFilter() const { return mHorizonFilter; }
    void SetHorizonFilter(bool on) { mHorizonFilter = on; }
    void SetProgressField(TSearchProgress* field) { mProgress = field; }

private:
    TSearchProgress* mProgress = nullptr;   // not owned
    LStr255 mNormalised;
    LStr255 mRaw;
    int32_t mCategory = kAllCategories;
    uint8_t mMatchMode = kMatchContains;
    uint32_t mHitLimit = 40;
    bool mHorizonFilter = false;
};

// The web search address of the template (an http or https address) with its first "_n_"
// replaced by the text, escaped as one value; the template's own placeholders are expanded
// before, so nothing typed can be taken for one. Empty for any other template.
std::string MakeWebSearchAddress(const LString& templateText, const LString& text);
constexpr int16_t kWebSearchTemplateItem = 3;

// A new selection of the first object of the layer named exactly so, owned by the caller;
// null when none.
TSelection* FindObjectByName(const LString& name, TLayer& layer);
