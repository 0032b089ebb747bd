/*
 * Keeps a one-column table whose cells hold pointers to units, which the list owns and deletes.
 * Adding and removing go through a confirmation dialog where a unit would be lost, and a change of
 * selection is sent to the listeners so that the dialog can set its Remove button. Each row is
 * painted as a name part and a size part, and the size text comes from the owning dialog. Names
 * are compared without regard to case.
 */
#include "panels/widgets/unit_list.h"
#include "framework/panes/keyboard_mark.h"

#include <algorithm>

#include "foundation/io/stream.h"
#include "foundation/os/text_compare.h"
#include "framework/app/application.h"
#include "framework/commander/key_codes.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "framework/framework_messages.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "panels/widgets/unit_dialog.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/sound.h"

namespace {

constexpr uint16_t kRowHeight = 18;
constexpr int16_t kNameColumnEnd = 120;
constexpr int16_t kNameLeft = 10;
// A name ends at 110 at the latest, 10 pixels before the name part of the row does.
constexpr int16_t kNameWidth = 100;
constexpr int16_t kSizeLeft = 130;
constexpr int16_t kBaselineRaise = 5;
constexpr uint8_t kBackspace = 8;

// An optional hook; while it is null, DriveUnitDialog does nothing.
UnitDialogDriver gDriver = nullptr;

TRGBColor Grey(uint16_t level) { return TRGBColor{level, level, level}; }

void FillRect(const QDRect& rect, const TRGBColor& colour) {
    // Empty parts are skipped, as when a row is too narrow to have a size part.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    TTavrinGDI::Get().SetDrawColor(&colour);
    TTavrinGDI::Get().FillRectNoOutline(FRect(rect));
}

}  // namespace

void SetUnitDialogDriver(UnitDialogDriver driver) { gDriver = driver; }

void DriveUnitDialog(int16_t layout, LWindow& dialog) {
    if (gDriver != nullptr) gDriver(layout, dialog);
}

int32_t CompareUnitNames(const LString& a, const LString& b) {
    // Works on copies, so the units keep their spelling. "CM" equals "cm", and "m" comes before
    // "mm" because the shorter of two names with the same start is lower.
    LStr255 upperA(a), upperB(b);
    UpperCaseBytes(upperA.TextPtr(), upperA.Length());
    UpperCaseBytes(upperB.TextPtr(), upperB.Length());
    const uint8_t shorter = std::min(upperA.Length(), upperB.Length());
    for (uint8_t i = 0; i < shorter; ++i) {
        const uint8_t x = upperA.TextPtr()[i], y = upperB.TextPtr()[i];
        if (x != y) return x < y ? -1 : 1;
    }
    return int32_t(upperA.Length()) - int32_t(upperB.Length());
}

TUnitList::TUnitList(LStream* stream) : LTableView(stream), LNavigableTable(static_cast<LTableView*>(this)) {
    SetTextStyleID(stream->ReadShort());
    SetSelector(new LTableSingleSelector(this));
    // A cell is as large as a pointer: the table stores the address of a unit, not the unit.
    SetStorage(new LTableArrayStorage(this, uint32_t(sizeof(TUnit*))));
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    // The width is kept at 1 or more, since a negative one would turn into a huge unsigned number.
    SetGeometry(new LTableMonoGeometry(this, uint16_t(std::max<int16_t>(width, 1)), kRowHeight));
    SetHiliteByCell(true);
    SetDragSelect(true);
}

TUnitList::~TUnitList() {
    // The units go first, while the table that holds their addresses still exists.
    for (uint32_t row = 1; row <= mRows; ++row) delete UnitAt(row);
}

TUnit* TUnitList::UnitAt(uint32_t row) const {
    if (!IsValidRow(row) || mCols == 0) return nullptr;
    TUnit* unit = nullptr;
    uint32_t size = sizeof unit;
    // The size goes in as the room available and is checked afterwards, so a cell without a full
    // pointer reads as null.
    GetCellData(SCellPos{row, 1}, &unit, size);
    return size == sizeof unit ? unit : nullptr;
}

void TUnitList::SetUnits(std::span<const TUnit* const> units) {
    if (mCols == 0) InsertCols(1, 0, nullptr, 0, false);
    for (const TUnit* unit : units) {
        if (unit == nullptr) continue;
        // The list gets copies, so the caller keeps its units. They are appended in the order
        // given, with no question about equal names.
        auto* copy = new TUnit;
        copy->SetName(unit->GetName());
        copy->SetUnitLength(unit->GetUnitLength());
        InsertUnit(copy, mRows);
    }
}

void TUnitList::InsertUnit(TUnit* unit, uint32_t afterRow) {
    if (mCols == 0) InsertCols(1, 0, nullptr, 0, false);
    // Row 0 as afterRow puts the unit at the top. What is passed is the address of the pointer, as
    // the cell's data.
    InsertRows(1, afterRow, &unit, uint32_t(sizeof unit), false);
}

void TUnitList::RemoveRow(uint32_t row) {
    // The pointer must be fetched before its row goes; the unit is deleted once no cell refers to
    // it.
    TUnit* unit = UnitAt(row);
    RemoveRows(1, row, false);
    delete unit;
}

void TUnitList::FindCellForName(const LString& name, SCellPos& cell, bool& exact) const {
    // This start value also stands for an empty list, where row 1 does not exist.
    cell = SCellPos{1, 1};
    exact = false;
    for (uint32_t row = 1; row <= mRows; ++row) {
        const TUnit* unit = UnitAt(row);
        if (unit == nullptr) continue;
        const int32_t order = CompareUnitNames(unit->GetName(), name);
        // Expects names in ascending order and stops at the first later one. With cm, km, m the
        // text "in" ends on row 1, after which it would belong, while "k" moves on to row 2
        // because km begins with it.
        if (order > 0) {
            // A later name that begins with the searched text wins over the one before,
            // but not over an equal one: the replacement question must not be passed by.
            if (!exact && unit->GetName().Length() >= name.Length() &&
                CompareUnitNames(unit->GetName().Substring(1, name.Length()), name) == 0) {
                cell = SCellPos{row, 1};
                exact = false;
            }
            return;
        }
        cell = SCellPos{row, 1};
        exact = order == 0;
    }
}

void TUnitList::FindCellForTypedText(SCellPos& cell, const LString& typed, bool& found) {
    FindCellForName(typed, cell, found);
    // An empty list has no cell to offer, so the result is reset.
    if (mRows == 0) cell = SCellPos{};
}

bool TUnitList::Confirm(int16_t layout, const LString& name) {
    StDialogHandler handler(layout, gApplication);
    LWindow* dialog = handler.GetDialog();
    // Without a dialog the answer is no, so nothing is replaced or removed unasked.
    if (dialog == nullptr) return false;
    if (LPane* text = dialog->FindPaneWithId(kConfirmTextPaneID)) {
        LStr255 message;
        text->GetCaption(message);
        // The first star is replaced by the unit's name. Stopping there leaves a star inside the
        // name alone.
        for (int i = 1; i <= message.Length(); ++i)
            if (message[i] == '*') {
                message.ReplaceRange(i, 1, name.TextPtr(), name.Length());
                break;
            }
        text->SetCaption(message);
    }
    dialog->ShowPane();
    DriveUnitDialog(layout, *dialog);
    // Runs until OK or Cancel; other answers keep the dialog open.
    for (;;) {
        const int32_t answer = handler.RunOnce();
        if (answer == msg_Cancel) return false;
        if (answer == msg_OK) break;
    }
    PlaySoundResource(kUnitConfirmSound);
    EstablishFocus(this);
    dialog->HidePane();
    return true;
}

bool TUnitList::AddUnit(TUnit* unit) {
    // On false the caller still owns the unit; on true the list does.
    if (unit == nullptr) return false;
    SCellPos cell;
    bool exact = false;
    FindCellForName(unit->GetName(), cell, exact);
    // The rows follow their sizes, not their names, so the search can stop before a row of
    // the same name: every row is looked at, or the question would be passed by.
    for (uint32_t row = 1; row <= mRows && !exact; ++row)
        if (const TUnit* other = UnitAt(row); other != nullptr && CompareUnitNames(other->GetName(), unit->GetName()) == 0) {
            cell = SCellPos{row, 1};
            exact = true;
        }
    if (exact) {
        // Asked before anything changes, so a refusal leaves the list as it was.
        if (!Confirm(kReplaceUnitLayout, unit->GetName())) return false;
        RemoveRow(cell.row);
    }
    // After the row found, taken again: a replaced unit goes after the row that moved up
    // into its place; in an empty list it becomes row 1.
    const uint32_t after = std::min(cell.row, mRows);
    // If row 2 of 3 was replaced, 2 rows remain and the new unit becomes row 3. In an empty list
    // the smaller of 1 and 0 is 0, which gives row 1.
    InsertUnit(unit, after);
    const SCellPos added{after + 1, 1};
    ScrollCellIntoView(added);
    SelectCell(added);
    return true;
}

void TUnitList::RemoveSelectedUnit() {
    const SCellPos selected = GetFirstSelectedCell();
    const TUnit* unit = UnitAt(selected.row);
    // With no unit selected there is no question.
    if (unit == nullptr) return;
    if (!Confirm(kRemoveUnitLayout, unit->GetName())) return;
    // The selection is cleared first, so it does not point at a row that is about to go.
    UnselectAllCells();
    RemoveRow(selected.row);
    InvalidateFrame();
}

bool TUnitList::HandleKey(const ToolboxEventRecord& event) {
    if (uint8_t(event.message & 0xFF) == kBackspace) {
        RemoveSelectedUnit();
        // Backspace counts as handled even when nothing was removed.
        return true;
    }
    return LNavigableTable::HandleKey(event);
}

void TUnitList::OnSelectionChanged() {
    // The message lives on the stack, so listeners may use it only during the call.
    TMessage message(msg_TableSelectionChanged);
    SendToListeners(&message);
}

void TUnitList::OnActivate() {
    LTableView::OnActivate();
    // The text is grey while the list is inactive, so a change of state needs a redraw.
    InvalidateFrame();
}

void TUnitList::OnDeactivate() {
    LTableView::OnDeactivate();
    InvalidateFrame();
}

// ---- drawing ----

void TUnitList::DrawRowBackground(const QDRect& rect, bool selected) {
    if (selected) {
        FillRect(rect, Grey(0));
        return;
    }
    // Limited to the row's right edge. A row from 0 to 300 and 18 high gets its name part up to
    // 120, the size part from there, and a white line in its last pixel row.
    const int16_t split = int16_t(std::min<int32_t>(rect.left + kNameColumnEnd, rect.right));
    const int16_t bottom = int16_t(rect.bottom - 1);
    FillRect(QDRect{rect.top, rect.left, bottom, split}, Grey(0xDDDD));
    FillRect(QDRect{rect.top, split, bottom, rect.right}, Grey(0xEEEE));
    FillRect(QDRect{bottom, rect.left, rect.bottom, rect.right}, Grey(0xFFFF));
}

void TUnitList::DrawCellContents(const SCellPos& cell, const QDRect& rect) {
    const TUnit* unit = UnitAt(cell.row);
    if (unit == nullptr) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const int16_t baseline = int16_t(rect.bottom - kBaselineRaise);
    LStr255 name(unit->GetName());
    // Shortens the copy, not the unit's name.
    FitStringToWidth(kNameWidth, &name[0]);
    gdi.MovePenTo(int16_t(rect.left + kNameLeft), baseline);
    gdi.DrawPString(&name[0]);
    LStr255 size("...");
    // Outside a unit dialog nobody can format the size, and the dots stay.
    if (auto* dialog = dynamic_cast<TUnitDialog*>(GetOwnerWindow())) dialog->FormatUnitValue(unit->GetUnitLength(), size);
    // The size starts at 130 and keeps 10 pixels free on the right: 160 remain in a row 300 wide,
    // and never less than 0.
    FitStringToWidth(int16_t(std::max(rect.right - rect.left - 140, 0)), &size[0]);
    gdi.MovePenTo(int16_t(rect.left + kSizeLeft), baseline);
    gdi.DrawPString(&size[0]);
}

void TUnitList::DrawCell(const SCellPos& cell, const QDRect& rect) {
    ApplyTextStyleById(GetTextStyleID());
    // Drawn as unselected here; HiliteCell paints the selected look.
    DrawRowBackground(rect, false);
    const TRGBColor text = ActiveAndVisible() && IsVisible() ? Grey(0) : Grey(0x6666);
    TTavrinGDI::Get().SetDrawColor(&text);
    DrawCellContents(cell, rect);
}

void TUnitList::HiliteCell(const SCellPos& cell, bool hilite) {
    QDRect rect;
    // Paints outside DrawCell, so it takes the focus itself and gives up when the cell has no
    // rectangle.
    if (!GetLocalCellRect(cell, rect) || !EstablishFocus(this)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    StClipRegionSaver clip;
    // Keeps the painting of a partly scrolled row inside the list's frame.
    clip.ClipToIntersection(frame);
    // The cell is painted anew in either state, not inverted, so repeating a call gives the same
    // picture.
    DrawRowBackground(rect, hilite);
    ApplyTextStyleById(GetTextStyleID());
    const TRGBColor text = Grey(hilite ? 0xFFFF : 0);
    TTavrinGDI::Get().SetDrawColor(&text);
    DrawCellContents(cell, rect);
    // The new background may have covered the mark, so it is drawn last.
    DrawKeyboardMarkOf(*this);
}
