#pragma once
// The guides' rows in the options browser. Editions that group their rows give each guide
// family one container row that opens onto its element rows; the others list a few element
// rows directly. The ecliptic's equinox and solstice rows stand outside its group in every
// edition. Each element row switches one part of its family as one undoable step.
#include <memory>
#include <vector>

#include "panels/rows/option_rows.h"

class TGuideOptionsBase;

// The container row of one family: no check boxes, a Go entry for the family's dialog.
class TGuideGroupItem : public TCustomNameItem {
public:
    TGuideGroupItem(int32_t guideGroup, int32_t order, TSituation* situation, TGuideOptionsBase* options,
                    const LString& name);
    bool IsContainer() const override { return true; }
    bool HasShowCheckbox() const override { return false; }
    bool HasGoEntry() const override;
};

// A row bound to one switch of its family (the toggle index of the option set).
class TGuideFlagItem : public TCustomNameItem {
public:
    TGuideFlagItem(int32_t id, int32_t order, TSituation* situation, TGuideOptionsBase* options, const LString& name,
                   int32_t toggle);
    bool IsShown() const override;
    // One undoable step with a situation; without one the switch alone changes.
    void SetShown(bool shown) override;
    int32_t GetToggle() const { return mToggle; }

private:
    int32_t mToggle;
};

#define CAELIX_GUIDE_FLAG_ROW(Name)                                                                      \
    class Name : public TGuideFlagItem {                                                               \
    public:                                                                                            \
        Name(int32_t id, int32_t order, TSituation* situation, TGuideOptionsBase* options, const LString& name); \
    };
CAELIX_GUIDE_FLAG_ROW(TEquatorItem)
CAELIX_GUIDE_FLAG_ROW(TMeridianItem)
CAELIX_GUIDE_FLAG_ROW(TGuidesGridItem)
CAELIX_GUIDE_FLAG_ROW(TPolesItem)
CAELIX_GUIDE_FLAG_ROW(TGuides3dItem)
CAELIX_GUIDE_FLAG_ROW(TEquinoxItem)
CAELIX_GUIDE_FLAG_ROW(TSolsticeItem)
#undef CAELIX_GUIDE_FLAG_ROW

// The rows a guide option set answers for a group: its own options group (1000) gives the
// top-level rows, its family's guide group the element rows, any other group nothing.
void AddGuideOptionItems(TGuideOptionsBase& options, TSituation* situation, int32_t group,
                         std::vector<std::unique_ptr<TOptionItem>>& out);
// The row id of a family's element rows.
int32_t GuideGroupOf(const TGuideOptionsBase& options);
