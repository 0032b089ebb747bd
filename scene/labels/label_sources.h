#pragma once
// A scene's label state: the name lists its layers hand it (the label sources) and the
// registry of the rectangles their labels claim. Both are kept from frame to frame and
// rebuilt only after the situation changed or a full redraw was asked for: layers add
// sources only in the frame that follows a rebuild, and update them afterwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "scene/labels/name_list.h"
#include "scene/labels/real_estate.h"

class TSelection;
class TSelectionList;
class TSituation;

// The label class of the lists that can be drawn again on their own (after the solar
// system has drawn).
constexpr int32_t kRedrawnLabelClass = 5;

class TLabelSources {
public:
    TLabelSources();
    ~TLabelSources();
    TLabelSources(const TLabelSources&) = delete;
    TLabelSources& operator=(const TLabelSources&) = delete;

    // Before every frame: with a full redraw asked for, or a change count other than the
    // one last seen, every source goes, the registry starts empty and collecting begins.
    // True when it rebuilt.
    bool Refresh(int32_t changeCount, bool fullRedraw);
    bool IsCollecting() const { return mCollecting; }
    // Taken while collecting (true); otherwise the caller keeps the list.
    bool Add(std::unique_ptr<TNameList>& source);
    // The first source of that owner and label class gets the value.
    void Update(int32_t ownerKind, int32_t labelClass, int32_t value);
    // Lays out every source's names, then claims the rectangles of the placing sources'
    // names across all of them in rank order; then the names of the other sources, drawn
    // in any case, hold their rectangles against later claims. Only while collecting.
    void Place(TLabelView& view);
    // Draws the sources not yet marked drawn: those that do not place first, then those
    // that do; with redrawnOnly, only the sources of the redrawn label class.
    void Reset(TLabelView& view, bool redrawnOnly);
    // Draws every source of that owner, marked or not.
    void ResetOf(int32_t ownerKind, TLabelView& view);
    // Hides, in every source, the names of the objects that label themselves: the
    // selection, the nearby objects and the objects of the label areas. Only while collecting.
    void HideSelected(TSituation* situation, const TSelectionList* selection, const TSelectionList* nearby,
                      const TSelectionList* areas);
    // Removes, from every source, the names whose object point the test finds covered (by
    // the drawn ground): a name, or its marker, would stand on what hides the object, and it
    // holds no room against the names beside it. Only while collecting.
    void RemoveNamesAt(const std::function<bool(FPoint anchor)>& covered);
    // An object that left the selection: every source forgets its name.
    void SelectionChanged(const TSelection* selection, TSituation* situation);
    // The end of the frame: no more sources are taken until the next rebuild.
    void EndCollecting() { mCollecting = false; }

    int32_t CountSources() const { return int32_t(mSources.size()); }
    TNameList& GetSource(int32_t index) const { return *mSources[size_t(index)]; }
    TRealEstateRegistry& GetRegistry() { return *mRegistry; }
    int32_t GetChangeCount() const { return mChangeCount; }

private:
    void DeleteSources();

    std::vector<std::unique_ptr<TNameList>> mSources;
    std::unique_ptr<TRealEstateRegistry> mRegistry;
    int32_t mChangeCount = 0;
    bool mCollecting = false;
    bool mEverRefreshed = false;
};
