#pragma once
// The undoable choice of light pollution ('LPOL'): performing it puts the chosen preset in
// force and keeps the one it replaced, so undo and redo swap the two.
#include <cstdint>

#include "foundation/messaging/action.h"
#include "toolbox/result_codes.h"

class TBackgroundOptions;
class TSituation;

class TToggleLightPollutionAction : public LAction {
public:
    static constexpr uint32_t kKind = FourCC("LPOL");

    // command: 5015 none, 5016 mild, 5017 strong. Performed when the situation records it.
    TToggleLightPollutionAction(TSituation* situation, TBackgroundOptions* options, int32_t command,
                                int16_t textList, int16_t textItem);

protected:
    void PerformRedo() override { Swap(); }
    void PerformUndo() override { Swap(); }

private:
    void Swap();

    TSituation* mSituation;
    TBackgroundOptions* mOptions;
    int32_t mCommand;
};
