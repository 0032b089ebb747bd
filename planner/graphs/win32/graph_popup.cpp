#include "planner/graphs/win32/graph_popup.h"

#include <string>

#include "foundation/core/text_fields.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/win32/graph_dialog.h"
#include "planner/graphs/win32/graph_view.h"

namespace {

constexpr double kSpans[4] = {1.0, 2.0, 7.0, 31.0};
constexpr int32_t kSpanCommands[4] = {cmd_GraphSpanDay, cmd_GraphSpanTwoDays, cmd_GraphSpanWeek, cmd_GraphSpanMonth};
constexpr int32_t kQuantityHeading = 1000, kSpanHeading = 1001, kObjectsHeading = 1120;

void AddItem(HMENU menu, int16_t item, int32_t command, UINT flags, bool padded) {
    LStr255 text(kGraphTextsListID, item);
    if (padded) PadWithBlanks(text);
    const std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    AppendMenuA(menu, MF_STRING | flags, UINT_PTR(uint32_t(command)), s.c_str());
}

}  // namespace

void TGraphPopupHelper::BuildMenu(HMENU menu) {
    AddItem(menu, kGraphObjectsHeading, kObjectsHeading, MF_GRAYED, false);
    AddItem(menu, kGraphRemoveAllItem, cmd_GraphRemoveAll, 0, true);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, kGraphQuantityHeading, kQuantityHeading, MF_GRAYED, false);
    const int32_t quantity = mPane.GetAppearance().quantity;
    for (int32_t q = 1; q <= 6; ++q)
        AddItem(menu, int16_t(kGraphFirstQuantity + q - 1), kGraphQuantityCommands[q - 1],
                q == quantity ? MF_CHECKED : 0, true);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(menu, kGraphSpanHeading, kSpanHeading, MF_GRAYED, false);
    const double span = mPane.GetEngine().GetSpan();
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
    return false;
}
