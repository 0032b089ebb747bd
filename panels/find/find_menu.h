#pragma once
// The find panel's menu of categories: every category the layer handlers offer, grouped
// under headers, the one searched checked; a choice searches again at once.
#include <vector>

#include "panels/popup_helper.h"
#include "scene/layers/layer.h"

class TFindPanel;

inline constexpr int32_t kFindGroupSolarSystem = 2000;
inline constexpr int32_t kFindGroupSky = 5000;
inline constexpr int32_t kFindGroupCatalogues = 0;
inline constexpr int32_t kFindGroupCustom = 4500;

// The entries, gathered on the first call from the program's handler list, ordered by
// group and then by name (letter case aside), and kept for the run.
const std::vector<TFindMenuEntry>& GetFindMenuItems();
// The entry of the category; null when no handler offers it.
const TFindMenuEntry* FindMenuEntryFor(int32_t category);
// The section of an entry: the handler's own, else the one of its category.
int32_t FindMenuGroupOf(const TFindMenuEntry& entry);

class TFindPopupHelper : public TPopupHelper {
public:
    explicit TFindPopupHelper(TFindPanel* panel) : TPopupHelper(0, true), mPanel(panel) {}
    bool ChoiceMade(int32_t command) override;
    void BuildMenu(HMENU menu) override;

private:
    TFindPanel* mPanel;   // not owned
};
