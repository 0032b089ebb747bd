#pragma once
// TOptionBrowserRow: how one option row lives in the options browser. It draws the row's
// show and labels check boxes and its title, paints top-level rows like group bars, turns
// a hovered title with a settings dialog into a link button, expands the row's description
// below it, fills a container with its option sets' rows when first opened and remembers
// in the preferences whether it was left open.
#include <memory>

#include "panels/browser/browser_item.h"
#include "panels/rows/option_rows.h"

class TOptions;
class TValueList;

inline constexpr ColumnID kOptionNameColumn = 0x4E616D65;    // 'Name'
inline constexpr ColumnID kOptionLabelsColumn = 0x4C616265;  // 'Labe'
inline constexpr ColumnID kOptionInfoColumn = 0x496E666F;    // 'Info'

// Where the rows keep their open states: the program's preferences while it runs; null
// keeps none.
void SetOptionRowStateList(TValueList* list);
TValueList* GetOptionRowStateList();
// The key of a row's open state: list 10167 item 32 followed by the row's name.
void MakeOptionRowKey(const LString& name, LString& key);

// The group bar painted behind top-level rows, active or inactive; null while its picture
// is missing.
class TTexture;
TTexture* GetGroupRowTexture(bool active);

class TOptionBrowserRow : public TDataBrowserItem {
public:
    explicit TOptionBrowserRow(std::unique_ptr<TOptionItem> item);
    ~TOptionBrowserRow() override;

    bool IsContainer() const override { return mItem->IsContainer(); }
    bool DrawRowHilite(const QDRect& rect, bool active, bool& done) override;
    bool IsCellEnabled(ColumnID column) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    void ReceiveNotification(int32_t message) override;
    bool GetCellBoolean(ColumnID column) override;
    void SetCellBoolean(ColumnID column, bool value) override;
    void Activate(QDPoint point) override { TrackPointer(point); }
    void TrackPointer(QDPoint point) override;
    void Deactivate() override;
    int16_t GetRowHeight() const override;
    bool IsCheckboxColumn(ColumnID column) const override;
    bool RedrawOnActivate() const override { return mItem->HasGoEntry(); }

    TOptionItem& GetItem() const { return *mItem; }
    bool IsHot() const { return mHot; }
    bool IsExpanded() const { return mExpanded; }
    // The available width and the description's height it was last measured for.
    int16_t GetMeasuredWidth() const { return mMeasuredWidth; }

private:
    bool Available() const;
    QDRect FirstLine(const QDRect& content) const;
    void DrawGoLink(bool pressed, const QDRect& box);
    int32_t TrackGoLink(const QDRect& content, QDPoint point);
    void DrawDescription(const QDRect& rowRect);
    void ClickGroupArrow(const QDRect& content);

    std::unique_ptr<TOptionItem> mItem;
    bool mHot = false;
    bool mExpanded = false;
    mutable int16_t mMeasuredWidth = -1;
    mutable int16_t mDescriptionHeight = 0;
};

// Asks every option set of the situation, in its order, for its rows of the group and
// adds them under the parent (at the top level without one).
class TDataBrowser;
void AddOptionRows(TSituation* situation, TDataBrowser& browser, int32_t group, TDataBrowserItem* parent);
