#include "framework/windows/alert.h"
#include "horizon/horizon_options.h"

namespace {

constexpr int16_t kQuestionsListID = 10032;
constexpr int16_t kMessageItem = 30;
constexpr int16_t kExplanationItem = 31;
constexpr int16_t kTurnButtonItem = 32;

}  // namespace

bool AskToTurnToLocalHorizon() {
    LStr255 message;
    LStr255 explanation;
    message.AssignStringListItem(kQuestionsListID, kMessageItem);
    explanation.AssignStringListItem(kQuestionsListID, kExplanationItem);
    return ShowAlertDialog(1, kQuestionsListID, message, explanation, kTurnButtonItem, kAlertKeepTitle,
                           kAlertHideButton) == kAlertAnswerOK;
}
