#pragma once
// The rows of the planner list: a row with a time and texts (the darkness rows), a row of
// one sky object (every object, and the Sun's and Moon's rise and set), and a row of one
// interesting event, which the events dialog's list also uses.
#include <cstdint>
#include <memory>
#include <string>

#include "panels/browser/data_browser.h"
#include "panels/popup_helper.h"

class TInterestingEvent;
class TScene;
class TSelection;

inline constexpr ColumnID kPlannerTimeColumn = 0x4954696D;          // 'ITim'
inline constexpr ColumnID kPlannerDateColumn = 0x49446174;          // 'IDat'
inline constexpr ColumnID kPlannerNameColumn = 0x4E616D65;          // 'Name'
inline constexpr ColumnID kPlannerDescriptionColumn = 0x70446573;   // 'pDes'
inline constexpr ColumnID kPlannerPopupColumn = 0x43706F70;         // 'Cpop'
inline constexpr ColumnID kPlannerInfoColumn = 0x496E666F;          // 'Info'
inline constexpr ColumnID kPlannerConstellationColumn = 0x70436F6E;   // 'pCon'
inline constexpr ColumnID kPlannerTypeColumn = 0x54797065;          // 'Type'
// Texts of the rows: 1 no time, 2 an event's description, 3 and 4 its menu.
inline constexpr int16_t kPlannerRowTextsListID = 10169;
// The text colour of an object the user added to the planner.
inline constexpr TRGBColor kPlannerAddedColour{50000, 0, 0};

// The date and time texts of a row time in the civil time of the scene's place; both are
// the no-time text for a negative time.
void FormatPlannerDateTime(TScene* scene, double time, LString& date, LString& timeText);

class TPlannerItem : public TDataBrowserItem {
public:
    TPlannerItem(TScene* scene, double time, bool popup, bool eventRow);
    ~TPlannerItem() override;

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    bool DrawRowHilite(const QDRect& rect, bool active, bool& done) override;
    bool IsCellEnabled(ColumnID column) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    void ReceiveNotification(int32_t message) override;

    // ---- own virtual operations, in slot order ----
    virtual TPopupHelper* CreatePopupHelper() { return nullptr; }
    virtual double GetTime() const { return mTime; }
    // The time the list orders the row by: its own, or a nudge off it that puts an event row
    // before (or after) an object at the same instant while the row still shows and goes to
    // the event's own instant.
    double GetOrderTime() const { return GetTime() + mOrderNudge; }
    void SetOrderNudge(double days) { mOrderNudge = days; }
    virtual bool HasDescription() const { return mDescription.Length() > 0; }
    virtual void SetDescription(const LString& text) { mDescription = text; }
    virtual void SetTitle(const LString& text) { mTitle = text; }

    const LStr255& GetTitle() const { return mTitle; }
    const LStr255& GetDescription() const { return mDescription; }
    const LStr255& GetConstellation() const { return mConstellation; }
    bool IsEventRow() const { return mEventRow; }
    bool HasPopup() const { return mPopup; }
    bool IsAdded() const { return mAdded; }
    void SetAdded(bool added) { mAdded = added; }
    TScene* GetScene() const { return mScene; }
    // The colour the row's texts are drawn in.
    const TRGBColor& GetTextColour() const;

protected:
    // The box of a mark in a cell: the cell's width, the row height less the margins.
    QDRect MarkBox(const QDRect& cell, int16_t width, int16_t height) const;

    TScene* mScene;   // not owned
    LStr255 mTitle, mDescription, mConstellation;

private:
    bool mPopup;
    double mTime;
    double mOrderNudge = 0.0;
    bool mAdded = false;
    bool mEventRow;
};

class TPlannerSelectionItem : public TPlannerItem {
public:
    // object: of the planner's lists or the panel's Sun or Moon; keep: an entry of the
    // planner list, kept alive while the row shows it.
    TPlannerSelectionItem(TScene* scene, double time, bool popup, bool eventRow, TSelection* object,
                          std::shared_ptr<TSelection> keep = nullptr);
    ~TPlannerSelectionItem() override;

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    void ReceiveNotification(int32_t message) override;
    int16_t GetRowHeight() const override;
    TPopupHelper* CreatePopupHelper() override;

    virtual bool HasInfo() const;
    TSelection* GetObject() const { return mObject; }
    bool IsDescriptionShown() const { return mDescriptionShown; }

private:
    TSelection* mObject;                  // not owned
    std::shared_ptr<TSelection> mKeep;    // a planner-list entry
    bool mWasGraphed = false;
    bool mDescriptionShown = false;
    std::string mDescriptionText;
    mutable int16_t mWrapWidth = -1;
    mutable int16_t mTextHeight = 0;
};

class TEventItem : public TPlannerItem {
public:
    TEventItem(TScene* scene, TInterestingEvent* event, bool popup);

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    void ReceiveNotification(int32_t message) override;
    TPopupHelper* CreatePopupHelper() override;
    TInterestingEvent* GetEvent() const { return mEvent; }

private:
    TInterestingEvent* mEvent;   // of the program's list
};

// The menu of an interesting-event row: show the event here, or where it happens.
class TPlannerPopupHelper : public TPopupHelper {
public:
    explicit TPlannerPopupHelper(TEventItem* row);
    bool ChoiceMade(int32_t command) override;
    void BuildMenu(HMENU menu) override;

private:
    TEventItem* mRow;
};

// Orders planner and event rows by their order time under the time and date columns (equal times never
// compare equal), else by the column's text ignoring case, then by identity.
class TPlannerItemComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
};
