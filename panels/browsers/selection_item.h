#pragma once
// TSelectionItem: the row of one sky object in a selection browser: its name, altitude,
// distance and kind, its check box of the situation's selection list and its popup menu.
// The row follows its object and removes itself when the object goes.
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "panels/browser/browser_item.h"

class TSelection;
class TSituation;

class TSelectionItem : public TDataBrowserItem, public LListener {
public:
    TSelectionItem(TSelection* object, TSituation* situation, bool ownsObject, bool selfOwned);
    ~TSelectionItem() override;

    // ---- own virtual operations ----
    virtual bool HasInfo(TSituation* situation) const;
    virtual bool HasDistance() const { return false; }
    virtual double GetAltitude();
    virtual bool IsSpecial() const { return false; }
    void ReceiveMessage(TMessage* message) override;

    // ---- TDataBrowserItem ----
    void PrepareCellStyle(ColumnID column) override;
    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    bool IsCellEnabled(ColumnID column) override;
    void Click(QDPoint point, uint16_t modifiers) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    void ReceiveNotification(int32_t message) override;
    bool GetCellBoolean(ColumnID column) override;
    void SetCellBoolean(ColumnID column, bool value) override;
    bool HasCellChanged(ColumnID column) override;

    TSelection* GetObject() const { return mObject; }
    TSituation* GetSituation() const { return mSituation; }
    // The row's name as the browser shows it.
    void GetRowName(LString& name) const;
    // The name upper-cased and the body rank the row sorts by, kept from its making so
    // that the row can still be found while its object is going.
    const LStr255& GetSortName() const { return mSortName; }
    const LStr255& GetSortKind() const { return mSortKind; }
    int32_t GetBodyRank() const { return mBodyRank; }
    double GetMeanDistance() const;

private:
    void UpdatePosition();

    TSituation* mSituation;
    TSelection* mObject;
    bool mOwnsObject;
    LStr255 mSortName;
    LStr255 mSortKind;
    int32_t mBodyRank = 2;
    int32_t mPositionStamp = -1;
    TSpherical mPosition;
    bool mAboveHorizon = true;
    bool mNameDrawnAbove = true;
    LStr255 mAltitudeText;
    LStr255 mAltitudeDrawn;
};
