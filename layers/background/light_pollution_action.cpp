#include "layers/background/light_pollution_action.h"

#include "layers/background/background_options.h"
#include "scene/situation/situation.h"

TToggleLightPollutionAction::TToggleLightPollutionAction(TSituation* situation, TBackgroundOptions* options,
                                                         int32_t command, int16_t textList, int16_t textItem)
    : LAction(textList, textItem, false), mSituation(situation), mOptions(options), mCommand(command) {}

void TToggleLightPollutionAction::Swap() {
    const int32_t before = mOptions->GetPollutionCommand();
    mOptions->SetPollutionCommand(mCommand);
    mCommand = before;
    if (mSituation != nullptr) mSituation->BroadcastRefresh(false);
}
