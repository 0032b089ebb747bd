#pragma once
// The graph pane's context menu: remove every object, take a saved graph setup, choose the
// quantity, choose one of four spans, open the graph window.
#include "panels/popup_helper.h"
#include "planner/planner_commands.h"

class TGraphView;

// The commands of quantities 1 to 6.
inline constexpr int32_t kGraphQuantityCommands[6] = {1100, 1101, 1102, 1105, 1106, 1107};

class TGraphPopupHelper : public TPopupHelper {
public:
    TGraphPopupHelper(int16_t menuID, bool trackingFlag, TGraphView& pane)
        : TPopupHelper(menuID, trackingFlag), mPane(pane) {}
    bool ChoiceMade(int32_t command) override;
    void BuildMenu(HMENU menu) override;

private:
    // The saved setup of that command, when there is one.
    bool ApplyGraphFile(int32_t command);

    TGraphView& mPane;
};
