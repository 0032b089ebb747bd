#pragma once
// The undoable choice of light pollution ('LPOL'): performing it puts the chosen preset in
// force and keeps the one it replaced, so undo and redo swap the two. An action whose
// situation or option set has gone does nothing.
#include <cstdint>

#include "foundation/messaging/toggler.h"
#include "foundation/messaging/watched_pointer.h"
#include "toolbox/result_codes.h"

class TBackgroundOptions;
class TSituation;

class TToggleLightPollutionAction : public TToggler {
public:
    static constexpr uint32_t kKind = FourCC("LPOL");

    // command: 5015 none, 5016 mild, 5017 strong. Performed when the situation records it.
    TToggleLightPollutionAction(TSituation* situation, TBackgroundOptions* options, int32_t command,
                                int16_t textList, int16_t textItem);

    uint32_t GetKind() const override { return kKind; }
    void Toggle() override;

private:
    TWatchedPointer<TSituation> mSituation;
    TWatchedPointer<TBackgroundOptions> mOptions;
    int32_t mCommand;
};
