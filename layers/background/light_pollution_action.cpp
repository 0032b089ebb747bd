/*
 * One swap of the set's pollution choice with the command held here serves for performing, undoing
 * and redoing.
 */
#include "layers/background/light_pollution_action.h"

#include "layers/background/background_options.h"
#include "scene/situation/situation.h"

TToggleLightPollutionAction::TToggleLightPollutionAction(TSituation* situation, TBackgroundOptions* options,
                                                         int32_t command, int16_t textList, int16_t textItem)
    : TToggler(textList, textItem, false), mSituation(situation), mOptions(options), mCommand(command) {}

void TToggleLightPollutionAction::Toggle() {
    TBackgroundOptions* options = mOptions.Get();
    if (options == nullptr) return;
    const int32_t before = options->GetPollutionCommand();
    options->SetPollutionCommand(mCommand);
    // From none with 5017 held, the first run sets strong and keeps 5015; the second sets none and
    // keeps 5017.
    mCommand = before;
    if (TSituation* situation = mSituation.Get()) situation->BroadcastRefresh(false);
}
