#pragma once
// TFindPanel ('Find'): the side panel that finds objects by name in every layer of the
// scene's situation. Typing arms a trigger; 15 ticks after the last key the panel searches,
// or narrows its last search when the new text contains the old; Return in the field goes
// to the first row listed.
#include <memory>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "foundation/messaging/periodical.h"
#include "panels/browser/browser_item.h"
#include "panels/tabs/side_panel.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"

class TFindEditText;
class TFindPanel;
class TSelectionBrowser;
class TScene;
class TDataBrowserItem;
class TLayer;
class TSituation;

inline constexpr uint32_t kFindPanelClassID = 0x46696E64;   // 'Find'
inline constexpr PaneIDT kFindFieldPaneID = 0x45646974;      // 'Edit'
inline constexpr PaneIDT kFindListPaneID = 0x44617442;       // 'DatB'
inline constexpr PaneIDT kFindStatusPaneID = 0x53746174;     // 'Stat'
inline constexpr PaneIDT kFindSetPaneID = 0x53655374;        // 'SeSt'
inline constexpr PaneIDT kFindAnimatePaneID = 0x50616E46;    // 'PanF'
inline constexpr PaneIDT kFindZoomPaneID = 0x5A6F6F6D;       // 'Zoom'
inline constexpr PaneIDT kFindWebPaneID = 0x57656246;        // 'WebF'

inline constexpr int32_t kSolarSystemCategory = 1009;
inline constexpr int32_t kStarCategory = 1008;
inline constexpr uint32_t kFindHitLimit = 40;
inline constexpr int32_t kFindDelayTicks = 15;
inline constexpr int32_t kSunBodyCode = 1;

// The timer that starts a search once typing pauses.
class TTrigger : public LPeriodical {
public:
    TTrigger(TFindPanel* target, int32_t delay) : mTarget(target), mDelay(delay) {}
    // Fires delay ticks from now; arming again while armed only moves that moment.
    void Arm();
    void Disarm();
    void Tick(ToolboxEventRecord* event) override;
    bool IsArmed() const { return mFireTick != 0; }
    uint32_t GetFireTick() const { return mFireTick; }

private:
    TFindPanel* mTarget;   // not owned
    int32_t mDelay;
    uint32_t mFireTick = 0;
};

class TFindPanel : public TPanel, public LListener {
public:
    explicit TFindPanel(LStream* stream);
    ~TFindPanel() override;

    void OnCreationComplete() override;
    void OnShow() override;
    void SetScene(TSceneAssociationHost* scene) override;
    LCommander* AsCommander() override;
    void ReceiveMessage(TMessage* message) override;

    // Searches at once when the field's text differs from the last search's.
    void SearchNow();
    void DoFullSearch();
    void RefineSearch(const LString& text);
    void UpdateStatus();

    TSearchQuery& GetQuery() { return mQuery; }
    TTrigger& GetTrigger() { return *mTrigger; }
    TSelectionBrowser* GetBrowser() const;
    TFindEditText* GetField() const { return mField; }
    TScene* GetScene() const;
    // The field's text with the blanks at both ends removed.
    LStr255 GetFieldText() const;

private:
    void ClearHits();
    // Objects known by a common name that begins with the text: searched by the name's
    // identifier and listed under the name.
    void LookUpCommonName(const std::vector<TLayer*>& layers);
    void AddRowFor(TSelection* hit);
    // The tree of the situation's solar-system bodies, the Sun's row first.
    void ShowBodyTree(TSelectionBrowser& browser, TSituation* situation);
    void SetPaneText(PaneIDT id, const LString& text);

    TSearchQuery mQuery;
    std::unique_ptr<TTrigger> mTrigger;
    TSelectionList mNameHits;         // owned with their selections
    TSelectionList mIdentifierHits;   // owned with their selections
    TFindEditText* mField = nullptr;  // not owned
    LStr255 mShownText;               // the normalised text the list shows
    // Each mode keeps its own sort column, shared by the find panels of every window.
    static inline ColumnID sTreeSortColumn = 0x44697374;   // 'Dist'
    static inline ColumnID sFlatSortColumn = 0x4E616D65;   // 'Name'
};

// The status line's item of string list 10004 for the row count, the field's text and the
// category.
int16_t FindStatusItem(uint32_t rows, const LString& text, int32_t category, uint32_t hitLimit);
