#pragma once
// TPlanetItem: the find list's row of a solar-system body. It can be opened to list the
// body's satellites (those of kinds 2, 4 and 5 gathered under one group row each), keeps
// the body's open state for the next time the tree is made, leaves empty the cells that
// make no sense for it, and follows the body's messages: a rename, new data, a new set of
// satellites, its removal.
#include <functional>
#include <memory>

#include "panels/browsers/selection_item.h"

class TDynamicPlanet;

inline constexpr int32_t kAnyBodyKind = 0x7FFFFFFE;

class TPlanetItem : public TSelectionItem {
public:
    // A row deletes itself when its browser removes it; it deletes the selection only when
    // it owns it.
    TPlanetItem(TSelection* selection, TSituation* situation, bool container, bool bodyRow, int32_t kindFilter,
                bool ownsSelection);
    ~TPlanetItem() override;

    bool IsContainer() const override { return mContainer; }
    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    bool IsCellEnabled(ColumnID column) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    bool GetCellBoolean(ColumnID column) override;
    void SetCellBoolean(ColumnID column, bool value) override;
    void ReceiveNotification(int32_t message) override;
    bool HasCellChanged(ColumnID column) override;
    bool HasInfo(TSituation* situation) const override;
    bool HasDistance() const override { return mBodyRow; }
    double GetAltitude() override;
    bool IsSpecial() const override { return !mBodyRow; }
    void ReceiveMessage(TMessage* message) override;

    // Adds the rows of the body's satellites to the browser under the parent row (null: at
    // the top level).
    void FillChildren(TDataBrowserItem* parent);

    TDynamicPlanet* GetBody() const { return mBody; }
    bool IsBodyRow() const { return mBodyRow; }
    int32_t GetKindFilter() const { return mKindFilter; }

private:
    bool AltitudeApplies() const;
    // A body row of any body but the Sun shows the body's label switch in 'Orbi'.
    bool HasOrbitBox() const;
    bool IsLabelShown() const;
    void ShowLabel(bool on);
    void AddGroupRow(int32_t kind, int16_t nameItem, TDataBrowserItem* parent);
    void AddBodyRow(TDynamicPlanet* satellite, TDataBrowserItem* parent);
    void RemakeChildren();
    // Re-sorts the list when it is sorted by one of the columns, else redraws the cell.
    void ColumnChanged(ColumnID cell, ColumnID sortA, ColumnID sortB);

    bool mBodyRow;
    int32_t mKindFilter;
    TDynamicPlanet* mBody = nullptr;   // not owned
    bool mContainer;
};
