#pragma once
// TInfoBrowser ('DBin'): the two-column list of the information panel: titles and values
// of information atoms under one group row per group, bands of ids set apart by spacers.
#include <memory>
#include <vector>

#include "foundation/values/info_atoms.h"
#include "panels/browser/data_browser.h"
#include "scene/options/scene_association.h"

class TInfoPanel;
class TScene;

inline constexpr uint32_t kInfoBrowserClassID = 0x4442696E;   // 'DBin'
inline constexpr int16_t kInfoGroupTitlesListID = 10080;

using TInfoAtomList = std::vector<std::unique_ptr<TInfoAtom>>;

class TInfoBrowser : public TDataBrowser, public TSceneAssociationMixin {
public:
    explicit TInfoBrowser(LStream* stream);
    ~TInfoBrowser() override;

    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void DrawRowBackground(const QDRect& rect) override;
    // The image, then the panes of the pane rows at their rows.
    void AdjustImageSize(bool refresh) override;

    // Takes the atoms (sorted by id here) and makes every row anew: the groups of an object
    // (selection) or of the view.
    void SetAtoms(TInfoAtomList atoms, bool selection);
    // The rows of one group: its group row on the first atom of the group, spacers between
    // bands of ids (id / 100) and at both ends.
    void AddGroup(const LString& title, int32_t group);
    // A group row holding one pane row.
    void AddPaneGroup(const LString& title, int32_t group, class TPaneItem* row);
    void MakeColumns();
    // The width the title column gives its titles whole (0 before any row has one).
    int16_t GetTitleRoom() const { return mTitleRoom; }

    void SetPanel(TInfoPanel* panel) { mPanel = panel; }
    TInfoPanel* GetPanel() const { return mPanel; }
    TScene* GetScene() const;
    const TInfoAtomList& GetAtoms() const { return mAtoms; }

private:
    // The title column as wide as its titles need, at most half the list; the values the rest.
    void PlaceColumns();

    TInfoPanel* mPanel = nullptr;   // not owned
    int16_t mTitleRoom = 0;
    TInfoAtomList mAtoms;           // the rows point into it
};
