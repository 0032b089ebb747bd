#pragma once
// TChooserItem: one row of the tracking panel's list, a check box and the title of one
// information field the heads-up box can show. The atom is shared with the display's list,
// so a tick reaches the next box drawn at once.
#include <memory>

#include "foundation/values/info_atoms.h"
#include "panels/browser/browser_item.h"

inline constexpr ColumnID kChooserCheckColumn = 0x634F6E4F;   // 'cOnO'
inline constexpr ColumnID kChooserNameColumn = 0x634E616D;    // 'cNam'

class TChooserItem : public TDataBrowserItem {
public:
    explicit TChooserItem(std::shared_ptr<TChooserAtom> atom);
    ~TChooserItem() override;

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    bool GetCellBoolean(ColumnID column) override;
    void SetCellBoolean(ColumnID column, bool value) override;

    const TChooserAtom& GetAtom() const { return *mAtom; }

private:
    std::shared_ptr<TChooserAtom> mAtom;
};
