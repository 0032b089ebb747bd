#pragma once
// TIndicatorPanel ('FOVp'): the side panel that lists every finder indicator of the program,
// one TIndicatorItem row each: shown or not, name, colour, size, place and type. Its button
// 'AddF' opens the add dialog. Every open panel follows the finder list: a newly listed
// indicator gets a row in each, and a destroyed indicator's rows remove themselves.
#include "foundation/messaging/broadcaster.h"
#include "panels/browser/data_browser.h"
#include "panels/tabs/side_panel.h"
#include "toolbox/result_codes.h"

class TIndicator;
class TScene;

inline constexpr uint32_t kIndicatorPanelClassID = FourCC("FOVp");
inline constexpr uint32_t kIndicatorBrowserClassID = FourCC("FOVb");
inline constexpr PaneIDT kAddIndicatorButtonID = FourCC("AddF");
inline constexpr PaneIDT kIndicatorListID = FourCC("DatB");

// The columns of the list.
inline constexpr ColumnID kIndicatorShownColumn = FourCC("OnOf");
inline constexpr ColumnID kIndicatorNameColumn = FourCC("Name");
inline constexpr ColumnID kIndicatorColourColumn = FourCC("Colo");
inline constexpr ColumnID kIndicatorSizeColumn = FourCC("Fiel");
inline constexpr ColumnID kIndicatorPlaceColumn = FourCC("Wher");
inline constexpr ColumnID kIndicatorTypeColumn = FourCC("Type");

// Orders indicator rows by the browser's sort column.
class TIndicatorItemComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
};

class TIndicatorPanel : public TPanel, public LListener {
public:
    explicit TIndicatorPanel(LStream* stream) : TPanel(stream) {}
    ~TIndicatorPanel() override;

    // Keeps the add button centred.
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    // Fills the list from the finder list; a panel without a scene lists nothing.
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    TScene* GetScene() const;
    TDataBrowser* GetBrowser();
    // The row of the indicator, or null.
    class TIndicatorItem* FindRow(const TIndicator* indicator);

private:
    void SetUpColumns(TDataBrowser& browser);
    void AddRow(TIndicator* indicator);
};
