/*
 * Builds the graph pane's context menu and carries out the command chosen from it. BuildMenu reads
 * the pane's present quantity and span for the check marks and adds the saved setups from the
 * shared graph file list. ChoiceMade tries the fixed commands first and hands an unmatched one to
 * ApplyGraphFile, which looks it up in that same list. Changes go to the pane's engine or
 * appearance, and the pane is then invalidated.
 */
#include "planner/graphs/win32/graph_popup.h"

#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/core/text_fields.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "planner/graphs/win32/graph_files.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/win32/graph_dialog.h"
#include "planner/graphs/win32/graph_view.h"
#include "toolbox/result_codes.h"

namespace {

// Spans in days. The order must match kSpanCommands, since one index serves both arrays and the
// menu texts.
constexpr double kSpans[4] = {1.0, 2.0, 7.0, 31.0};
constexpr int32_t kSpanCommands[4] = {cmd_GraphSpanDay, cmd_GraphSpanTwoDays, cmd_GraphSpanWeek, cmd_GraphSpanMonth};
// Headings are greyed out and cannot be chosen; their numbers only have to differ from the real
// commands.
constexpr int32_t kQuantityHeading = 1000, kSpanHeading = 1001, kObjectsHeading = 1120;

// The text is taken by value because padding changes it. The menu call wants a terminated string,
// so the counted characters are copied into a std::string first.
void AddText(HMENU menu, LStr255 text, int32_t command, UINT flags, bool padded) {
    if (padded) PadWithBlanks(text);
    const std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    AppendMenuA(menu, MF_STRING | flags, UINT_PTR(uint32_t(command)), s.c_str());
}

void AddItem(HMENU menu, int16_t item, int32_t command, UINT flags, bool padded) {
    AddText(menu, LStr255(kGraphTextsListID, item), command, flags, padded);
}

// The saved graph setups, each under its title; "-" is a separator.
void AddGraphFiles(HMENU menu) {
    const TGraphFileList* files = GetGraphFileList();
    if (files == nullptr) return;
    for (const TGoMenuOrderingItem& entry : files->GetEntries()) {
        // The string counts its characters from 1, so text[1] is the first one.
        if (entry.text.Length() == 1 && entry.text[1] == '-')
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        else
            AddText(menu, entry.text, entry.command, 0, true);
    }
}

}  // namespace

void TGraphPopupHelper::BuildMenu(HMENU menu) {
    AddItem(menu, kGraphObjectsHeading, kObjectsHeading, MF_GRAYED, false);
    AddItem(menu, kGraphRemoveAllItem, cmd_GraphRemoveAll, 0, true);
    AddGraphFiles(menu);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, kGraphQuantityHeading, kQuantityHeading, MF_GRAYED, false);
    const int32_t quantity = mPane.GetAppearance().quantity;
    // Quantities count from 1 while the command array counts from 0, hence the q - 1.
    for (int32_t q = 1; q <= 6; ++q)
        AddItem(menu, int16_t(kGraphFirstQuantity + q - 1), kGraphQuantityCommands[q - 1],
                q == quantity ? MF_CHECKED : 0, true);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, kGraphSpanHeading, kSpanHeading, MF_GRAYED, false);
    const double span = mPane.GetEngine().GetSpan();
    // The comparison is exact: after one zoom step from 7 days the span is about 6.36 or 7.7, and
    // no span is checked.
    for (int i = 0; i < 4; ++i)
        AddItem(menu, int16_t(kGraphFirstSpan + i), kSpanCommands[i], span == kSpans[i] ? MF_CHECKED : 0, true);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, kGraphWindowItem, cmd_GraphWindow, 0, false);
}

bool TGraphPopupHelper::ChoiceMade(int32_t command) {
    TGraphingEngine& engine = mPane.GetEngine();
    for (int32_t q = 1; q <= 6; ++q) {
        if (command != kGraphQuantityCommands[q - 1]) continue;
        mPane.GetAppearance().quantity = q;
        // The samples depend on the quantity, so they are recomputed before the pane is redrawn
        // and before the listeners hear of the choice.
        engine.Recompute();
        mPane.InvalidateFrame();
        TMessage message(msg_GraphQuantityChosen);
        mPane.SendToListeners(&message);
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        if (command != kSpanCommands[i]) continue;
        engine.SetTimeSpan(kSpans[i]);
        mPane.InvalidateFrame();
        return true;
    }
    if (command == cmd_GraphWindow) {
        OpenGraphWindow(mPane.GetScene());
        return true;
    }
    if (command == cmd_GraphRemoveAll) {
        engine.RemoveAllSelections();
        mPane.InvalidateFrame();
        return true;
    }
    return ApplyGraphFile(command);
}

bool TGraphPopupHelper::ApplyGraphFile(int32_t command) {
    const TGraphFileList* files = GetGraphFileList();
    const TTranslationItem* record = files != nullptr ? files->FindRecord(command) : nullptr;
    // False tells the caller that the command belongs to no listed file; a listed file counts as
    // handled whatever it holds.
    if (record == nullptr) return false;
    // A view-option file has no graph settings to give.
    if (record->fileType != FourCC("TEXT") && record->fileType != FourCC("xDOC")) return true;
    try {
        std::unique_ptr<TValueList> list = TValueListText::CreateFromFile(&record->file, false);
        if (list != nullptr) mPane.ReadFromValueList(*list);
    } catch (const LException&) {
        // A file gone or unreadable since it was listed changes nothing.
    }
    return true;
}
