#pragma once
// TUnitList ('UnLi'): a one-column table of named units with their sizes, the list a unit
// editor shows. The rows own copies of the units; typing finds a row by its name, Backspace
// removes the selected one, and every selection change is broadcast as 10016. Replacing a
// unit of the same name and removing one are confirmed by the user first.
#include <span>

#include "foundation/messaging/broadcaster.h"
#include "foundation/values/unit.h"
#include "framework/framework_messages.h"
#include "framework/tables/navigable_table.h"
#include "framework/tables/table_view.h"

class LWindow;

inline constexpr uint32_t kUnitListClassID = 0x556E4C69;   // 'UnLi'
// Confirmation dialogs: removing a unit, replacing one of the same name.
inline constexpr int16_t kRemoveUnitLayout = 3404;
inline constexpr int16_t kReplaceUnitLayout = 3405;
inline constexpr PaneIDT kConfirmTextPaneID = 0x4D534720;   // 'MSG '
inline constexpr int16_t kUnitConfirmSound = 9090;

// Called once each modal dialog of the unit editors is on screen (layout id, window); tests
// answer the dialog with real messages from here. Null: nothing is called.
using UnitDialogDriver = void (*)(int16_t layout, LWindow& dialog);
void SetUnitDialogDriver(UnitDialogDriver driver);
void DriveUnitDialog(int16_t layout, LWindow& dialog);

// Whether a name sorts before (< 0), equal to (0) or after (> 0) another, letters compared
// without case; a shorter name with an equal beginning sorts first.
int32_t CompareUnitNames(const LString& a, const LString& b);

class TUnitList : public LTableView, public LBroadcaster, public LNavigableTable {
public:
    explicit TUnitList(LStream* stream);
    ~TUnitList() override;

    // Appends one row per unit, each a copy; the one column is added first.
    void SetUnits(std::span<const TUnit* const> units);
    // Takes the unit when the answer is true; false when the user declined to replace a
    // unit of the same name (the caller keeps it).
    bool AddUnit(TUnit* unit);
    void RemoveSelectedUnit();
    void FindCellForName(const LString& name, SCellPos& cell, bool& exact) const;

    TUnit* UnitAt(uint32_t row) const;
    uint32_t CountUnits() const { return mRows; }

    bool HandleKey(const ToolboxEventRecord& event) override;
    void FindCellForTypedText(SCellPos& cell, const LString& typed, bool& found) override;
    void OnSelectionChanged() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void DrawCell(const SCellPos& cell, const QDRect& rect) override;
    void HiliteCell(const SCellPos& cell, bool hilite) override;
    void DrawActiveHilite(const SCellPos& cell, bool hilite) override { HiliteCell(cell, hilite); }
    void DrawInactiveHilite(const SCellPos& cell, bool hilite) override { HiliteCell(cell, hilite); }
    void DrawRowBackground(const QDRect& rect, bool selected);
    void DrawCellContents(const SCellPos& cell, const QDRect& rect);

private:
    void InsertUnit(TUnit* unit, uint32_t afterRow);
    void RemoveRow(uint32_t row);
    bool Confirm(int16_t layout, const LString& name);
};
