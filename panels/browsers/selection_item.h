#pragma once
// TSelectionItem: the row of one sky object in a selection browser: its name, altitude,
// distance and kind, its check box of the situation's selection list and its popup menu.
// The row follows its object and removes itself when the object goes.
#include <string>

#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "panels/browser/browser_item.h"

class TSelection;
class TSituation;
class TTexture;

// A list row's mark (popup arrow, information item): the texture at its natural size,
// centred in the box, black on white.
void DrawCentredMark(TTexture& texture, const QDRect& box);

class TSelectionItem : public TDataBrowserItem, public LListener {
public:
    TSelectionItem(TSelection* object, TSituation* situation, bool ownsObject, bool selfOwned);
    ~TSelectionItem() override;

    // ---- own virtual operations ----
    virtual bool HasInfo(TSituation* situation) const;
    // The horizontal extent of the unfolded description, in the browser's local pixels.
    virtual void GetInfoRect(QDRect& rect) const;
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
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    void ReceiveNotification(int32_t message) override;
    bool GetCellBoolean(ColumnID column) override;
    void SetCellBoolean(ColumnID column, bool value) override;
    bool HasCellChanged(ColumnID column) override;
    // Taller by the description while it is unfolded.
    int16_t GetRowHeight() const override;

    TSelection* GetObject() const { return mObject; }
    TSituation* GetSituation() const { return mSituation; }
    // The row's name as the browser shows it.
    void GetRowName(LString& name) const;
    // The Type column's text: the object's kind name, or its type name when it has none of
    // its own (stars, deep-sky objects and most bodies leave the kind name empty).
    void GetRowKind(LString& kind) const;
    // The name upper-cased and the body rank the row sorts by, kept from its making so
    // that the row can still be found while its object is going.
    const LStr255& GetSortName() const { return mSortName; }
    const LStr255& GetSortKind() const { return mSortKind; }
    int32_t GetBodyRank() const { return mBodyRank; }
    double GetMeanDistance() const;
    bool IsDescriptionShown() const { return mDescriptionShown; }

protected:
    // The first line of a cell (the row without its description), less the cell margins.
    QDRect FirstLineOf(const QDRect& cell) const;
    // A theme check box in the square the row metrics give, at the cell's top left.
    void DrawCheckSquare(const QDRect& cell, bool value) const;

private:
    void UpdatePosition();
    void ToggleDescription();
    void DrawDescription(const QDRect& row) const;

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
    bool mDescriptionShown = false;
    mutable int16_t mDescriptionHeight = 0;
    mutable int16_t mDescriptionWidth = -1;   // the width the height was measured for
    std::string mDescriptionText;             // fetched on the first unfolding
};
