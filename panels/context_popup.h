#pragma once
// The contextual menu of the sky view and of an object's row in a browser list: a select
// entry for the clicked object, one for the constellation at the click, the object's own
// entries sorted and grouped, and what plug-ins add. A chosen command goes to the
// plug-ins first, then to the clicked object. Texts come from string list 10044.
#include "panels/panels_services.h"
#include "panels/popup_helper.h"
#include "scene/selection/selection.h"
#include <memory>

class TScene;
class TSelectionList;
class TSituation;
struct TCartesian;

// Orders entries by their order, then by their texts upper-cased in the C locale, byte by
// byte (a text that begins another sorts first).
class TContextualMenuItemComparator {
public:
    int32_t Compare(const TContextualMenuItem& a, const TContextualMenuItem& b) const;
    bool operator()(const TContextualMenuItem& a, const TContextualMenuItem& b) const { return Compare(a, b) < 0; }
};

class TContextPopupHelper : public TPopupHelper {
public:
    // Nothing given is owned: the caller deletes the object and the nearby list after the
    // menu has been tracked. The click point is local to the scene.
    TContextPopupHelper(int16_t menuID, bool trackingFlag, QDPoint click, TScene* scene, bool listRow,
                        TSelection* clicked, const std::vector<TSelection*>* nearby);
    ~TContextPopupHelper() override;

    bool ChoiceMade(int32_t command) override;
    void BuildMenu(HMENU menu) override;

private:
    TSituation* Situation() const;
    void AddSelectEntries(HMENU menu);
    void AddObjectEntries(HMENU menu);
    void AddDisplaySubmenu(HMENU menu);

    const std::vector<TSelection*>* mNearby;
    TScene* mScene;
    TSelection* mClicked;
    QDPoint mClick;
    bool mListRow;
};

// Opens this menu for an object right-clicked in a sky view (for the scene services).
void ShowSceneContextMenu(TScene* scene, QDPoint point, const TSelection& object, const TSelectionList* list);
