#pragma once
// TOptionsPanel ('LaPl'): the side panel that lists every layer option set of the window's
// situation in its options browser ('DBRl'), under fixed group rows: a show box, a labels
// box, a description and a settings link per set, and a Go menu per group.
#include "panels/browser/data_browser.h"
#include "panels/tabs/side_panel.h"

inline constexpr uint32_t kOptionsPanelClassID = 0x4C61506C;    // 'LaPl'
inline constexpr uint32_t kOptionsBrowserClassID = 0x4442526C;  // 'DBRl'
inline constexpr PaneIDT kOptionsListPaneID = 0x44617442;       // 'DatB'

// Rows by order number, then by upper-cased name, then by identity: never equal for two
// different rows.
class TOptionItemComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
};

class TOptionsBrowser : public TDataBrowser {
public:
    explicit TOptionsBrowser(LStream* stream);
    TOptionsBrowser(const PaneRecord& pane, const ViewRecord& view);
    ~TOptionsBrowser() override;
    // Narrow panels give up the labels column's width first, down to what its check box
    // needs; widening gives it back first.
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    // The options list keeps no selection.
    void SelectItem(TDataBrowserItem* row) override;
    void DrawRowBackground(const QDRect& rect) override;
};

class TOptionsPanel : public TPanel {
public:
    explicit TOptionsPanel(LStream* stream) : TPanel(stream) {}
    TOptionsPanel(const PaneRecord& pane, const ViewRecord& view) : TPanel(pane, view) {}
    ~TOptionsPanel() override;
    // Builds the browser's columns, groups and the rows of open groups for the scene's
    // situation; a browser built for another scene is emptied first.
    void SetScene(TSceneAssociationHost* scene) override;
    TDataBrowser* GetBrowser() const { return mBrowser; }

private:
    TDataBrowser* mBrowser = nullptr;   // a sub-pane
};

// The group ids of the options list, in the order they are shown.
inline constexpr int32_t kTopLevelOptionsGroup = 500;
inline constexpr int32_t kPanoramaOptionsGroup = 4500;
