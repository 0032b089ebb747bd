// LNavigableTable: navigation keys, type-ahead and the table's commands.
#include "framework/tables/navigable_table.h"
#include "framework/commander/key_codes.h"
#include "framework/tables/table_view.h"
#include "framework/windows/window.h"
#include "toolbox/clock.h"
#include <algorithm>
#include <cctype>

namespace {

// Half a second of the tick clock.
constexpr uint32_t kTypingDelay = 30;

// The arrows are tested as one range from kKeyLeft to kKeyDown, so their codes must stay
// contiguous. Left and right count as navigation too, which keeps them from going on to
// LCommander.
bool IsTableNavigationKey(uint8_t c) {
    return c == kKeyHome || c == kKeyEnd || c == kKeyPageUp || c == kKeyPageDown || (c >= kKeyLeft && c <= kKeyDown);
}

// Scrolls to a cell and selects it.
void GoToCell(LTableView* table, const SCellPos& cell) {
    table->ScrollCellIntoView(cell);
    table->SelectCell(cell);
}

}  // namespace

// ---- LNavTableTypingTimeout ---------------------------------------------------------------

LNavTableTypingTimeout::LNavTableTypingTimeout(LNavigableTable* owner, uint32_t delay) : mOwner(owner), mDelay(delay) {}

// 255 characters is the most an LStr255 can hold. Further ones are dropped, but they still put off
// the deadline.
void LNavTableTypingTimeout::AddTypedChar(unsigned char c) {
    if (mTyped.Length() < 255) mTyped.AppendChar(c);
    RestartTypingDelay();
}

// Each character moves the deadline: typed at tick 100 with a delay of 30, the match is due at
// 130, and another at 120 moves it to 150. Joining the repeaters is what gets Tick called.
void LNavTableTypingTimeout::RestartTypingDelay() {
    mDeadline = TickCount() + mDelay;
    JoinRepeaters();
}

// A deadline of 0 marks that no typing is pending, and Tick returns at once on it.
void LNavTableTypingTimeout::ResetTyping() {
    mDeadline = 0;
    LeaveRepeaters();
    mTyped.AssignRaw("", 0);
}

void LNavTableTypingTimeout::Tick(ToolboxEventRecord*) {
    // The signed difference keeps working when the tick counter wraps. With a deadline of 5 and a
    // count of 0xFFFFFFF0, it is -21, so the wait goes on.
    if (mDeadline == 0 || int32_t(TickCount() - mDeadline) < 0) return;
    SCellPos cell;
    bool found = false;
    mOwner->FindCellForTypedText(cell, mTyped, found);
    // The owner is known here as an LNavigableTable; the cast goes sideways to the LTableView that
    // the concrete class also inherits.
    if (auto* table = dynamic_cast<LTableView*>(mOwner)) GoToCell(table, cell);
    ResetTyping();
}

// ---- LNavigableTable --------------------------------------------------------------------------

LNavigableTable::LNavigableTable(LTableView* table) : mTable(table) {}

LNavigableTable::~LNavigableTable() = default;

bool LNavigableTable::HandleKey(const ToolboxEventRecord& event) {
    mTable->EstablishFocus(nullptr);
    const uint8_t c = KeyCharacterOf(event.message);
    if (IsTableNavigationKey(c)) {
        NavigateByKey(event);
        return true;
    }
    // Codes below 32 are control characters. These, delete and characters typed with the command
    // key go to LCommander instead of the typed text.
    if (c >= 32 && c != kKeyDelete && (event.modifiers & kCommandModifier) == 0) {
        // Made on the first typed character, so GetTypingTimeout returns null until then.
        if (mTypingTimeout == nullptr) mTypingTimeout = std::make_unique<LNavTableTypingTimeout>(this, kTypingDelay);
        mTypingTimeout->AddTypedChar(c);
        return true;
    }
    return LCommander::HandleKey(event);
}

void LNavigableTable::NavigateByKey(const ToolboxEventRecord& event) {
    uint32_t rows, cols;
    mTable->GetTableSize(rows, cols);
    const uint8_t c = KeyCharacterOf(event.message);
    switch (c) {
    case kKeyHome: GoToCell(mTable, SCellPos{1, 1}); return;
    case kKeyEnd: GoToCell(mTable, SCellPos{rows, 1}); return;
    case kKeyUp: {
        SCellPos cell = mTable->GetFirstSelectedCell();
        // GetPreviousCell steps the cell in place. With no selection, or nothing before it, Up
        // goes to the first cell; Down likewise falls back to the last row.
        if (cell.IsNone() || !mTable->GetPreviousCell(cell)) cell = SCellPos{1, 1};
        GoToCell(mTable, cell);
        return;
    }
    case kKeyDown: {
        SCellPos cell = mTable->GetFirstSelectedCell();
        if (cell.IsNone() || !mTable->GetNextCell(cell)) cell = SCellPos{rows, 1};
        GoToCell(mTable, cell);
        return;
    }
    case kKeyPageUp:
    case kKeyPageDown: {
        int32_t frameLeft, frameTop;
        mTable->CopyFrameLocation(frameLeft, frameTop);
        int16_t frameWidth, frameHeight;
        mTable->CopyFrameSize(frameWidth, frameHeight);
        SImagePoint imageSize, units;
        mTable->CopyImageSize(imageSize);
        mTable->CopyScrollUnits(units);
        // How far the image is scrolled: a frame top of 100 and an image top of 40 give 60. With
        // an image 500 high and a frame of 200, 60 remain upwards and 500 - 200 - 60 = 240
        // downwards.
        const int32_t position = frameTop - mTable->GetImageTop();
        const int32_t room = c == kKeyPageUp ? position : imageSize.v - frameHeight - position;
        if (room <= 0) return;
        const int32_t unit = std::max(units.v, 1);
        // A page is a whole number of scroll units, at least one, cut to the room left. Taking 1
        // off the height keeps a row in view: a frame of 90 with units of 18 gives 89 / 18 = 4
        // units, so 72 and not 90.
        const int32_t page = std::min(std::max((frameHeight - 1) / unit, 1) * unit, room);
        mTable->ScrollImageBy(0, c == kKeyPageUp ? -page : page, true);
        return;
    }
    default: return;   // left and right: handled, nothing to do
    }
}

bool LNavigableTable::HandleCommand(CommandT command, void* parameter) {
    if (command == kCommandSelectAll) {
        mTable->SelectAllCells();
        return true;
    }
    // Here the result is the answer to the question, not a sign that the command was handled.
    if (command == kCommandTakesKeyboard) return mTable->EnabledAndVisible();
    return LCommander::HandleCommand(command, parameter);
}

void LNavigableTable::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                       unsigned char* itemText) {
    if (command == kCommandSelectAll) return;
    LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
}

// The table draws itself: its window takes the keys, from whatever child control had them.
void LNavigableTable::FocusNativeWindow() {
    if (LWindow* window = mTable->GetOwnerWindow()) window->FocusNativeWindow();
    if (mFocusPane != nullptr && mTable->IsVisible()) mFocusPane->ShowPane();
    // The keys come to the window, which hands them to its target; a button of the window
    // that kept the focus would take them instead.
    if (LWindow* window = mTable->GetOwnerWindow()) window->FocusNativeWindow();
    mTable->InvalidateFrame();
}

void LNavigableTable::OnResignTarget() {
    if (mFocusPane != nullptr) mFocusPane->HidePane();
    mTable->InvalidateFrame();
}

bool LNavigableTable::TypedTextStartsCell(const LString& typed, const unsigned char* cellText, uint32_t cellLength) {
    const uint32_t length = typed.Length();
    // The length test comes first so that the loop stays inside the cell's text. Typed "ab"
    // matches "Abacus", "abc" does not match "AB", and an empty typed text matches any cell whose
    // text is not null.
    if (cellText == nullptr || cellLength < length) return false;
    for (uint32_t i = 0; i < length; ++i) {
        if (std::toupper(typed.TextPtr()[i]) != std::toupper(cellText[i])) return false;
    }
    return true;
}
