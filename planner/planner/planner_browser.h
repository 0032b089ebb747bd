#pragma once
// The planner list ('PBrw', pane 'DatB' of the planner panel): for the panel's planner day,
// the Sun's, darkness and Moon rows, the day's interesting events, the objects the user
// added and the observable candidates, ordered by time.
#include <cstdint>
#include <memory>
#include <vector>

#include "panels/browser/data_browser.h"
#include "panels/browser/navigable_browser.h"
#include "planner/planner/planner_rows.h"
#include "scene/options/scene_association.h"
#include "scene/pane/scene_planner.h"

class TPlannerPanel;
class TPlannerSelectionItem;
class TScene;
class TSelection;

inline constexpr uint32_t kPlannerBrowserClassID = 0x50427277;   // 'PBrw'

class TPlannerBrowser : public TDataBrowser, public TNavigableBrowser, public TSceneAssociationMixin, public TScenePlanner {
public:
    explicit TPlannerBrowser(LStream* stream);
    ~TPlannerBrowser() override;

    void OnCreationComplete() override;

    void SetPlannerPanel(TPlannerPanel* panel) { mPanel = panel; }
    TPlannerPanel* GetPlannerPanel() const { return mPanel; }
    TScene* GetScene() const;
    // Every row removed, scrolled to the top.
    void ClearRows();
    // The rows of the panel's planner day, sorted by time.
    void Rebuild();

    // A copy of the object joins the planner list; its row (a new one, or the one that
    // already shows it) is marked as added.
    void AddSelectionToPlanner(const TSelection& selection);
    // The first entry of the object leaves the planner list, and the first row showing it
    // leaves the browser.
    void RemoveSelectionFromPlanner(const TSelection& selection);
    // Every entry leaves the planner list, with its row; the other rows stay.
    void ClearPlannerList();
    TPlannerSelectionItem* FindRowForSelection(const TSelection& selection) const;

    // The scene's contextual commands.
    bool IsInPlanner(const TSelection& object, TSituation* situation) const override;
    void AddToPlanner(const TSelection& object) override { AddSelectionToPlanner(object); }
    void RemoveFromPlanner(const TSelection& object) override { RemoveSelectionFromPlanner(object); }
    // The planner list of the scene's window, or null; the program installs it as the
    // scenes' planner finder.
    static TScenePlanner* FindForScene(const TScene& scene);

    // Fills the program's candidate lists from the layers, once per run.
    void LoadCandidateLists();
    void CollectSolarSystemCandidates();

private:
    void AddCandidateRows(const std::vector<std::unique_ptr<TSelection>>& list, int32_t limit, bool darkOnly);
    TPlannerSelectionItem* FindAddedRow(const TSelection& selection) const;
    void AddTimeRow(TSelection* object, double time, int16_t titleItem, const LString* description,
                    double orderNudge = 0.0);

    TPlannerPanel* mPanel = nullptr;   // not owned
};
