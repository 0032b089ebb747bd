// Night vision: the application's switch of the red screen.
#include "app/program/run_program.h"

#include "app/app_commands.h"
#include "framework/commander/commander.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "render/surface/red_mode.h"

namespace {
constexpr int16_t kLeaveMessageItem = 40, kLeaveExplanationItem = 41, kLeaveButtonItem = 42;
}  // namespace

void TXApplication::EnterNightVision() {
    // A second switch-on is ignored, so the fade is not applied twice.
    if (mNightVisionOn) return;
    // The switch takes the fade's own answer: if the fade reports false, night vision counts as
    // off and the next command tries again.
    mNightVisionOn = FadeGammaToRedMode(mPreferences.mNightVisionFactor);
}

void TXApplication::LeaveNightVision(bool ask) {
    if (!mNightVisionOn) return;
    // Without ask the question is skipped. With it, any answer but OK keeps the red screen and the
    // switch on.
    if (ask && ShowAlertDialog(0, kProgramMessagesListID, LStr255(kProgramMessagesListID, kLeaveMessageItem),
                               LStr255(kProgramMessagesListID, kLeaveExplanationItem), kLeaveButtonItem,
                               kAlertKeepTitle, kAlertHideButton) != kAlertAnswerOK)
        return;
    FadeGammaFromRedMode(mPreferences.mNightVisionFactor);
    mNightVisionOn = false;
}

bool TXApplication::HandleNightVisionCommand(CommandT command) {
    if (command != cmd_NightVision) return false;
    // Turning it off by command asks first; the command counts as handled even if the user then
    // declines.
    if (mNightVisionOn) LeaveNightVision(true);
    else EnterNightVision();
    return true;
}

bool TXApplication::GetNightVisionCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                                uint16_t& mark) const {
    if (command != cmd_NightVision) return false;
    enabled = true;
    usesMark = true;
    // The check mark follows the switch, so it stays when leaving was declined.
    mark = mNightVisionOn ? kCheckMark : 0;
    return true;
}
