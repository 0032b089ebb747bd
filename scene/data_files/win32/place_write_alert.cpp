#include <string>

#include "framework/windows/alert.h"
#include "scene/data_files/user_places.h"

void NativePlaceWriteAlert(OSErr error) {
    const std::string explanation = "The user's places file could not be written (error " + std::to_string(error) +
                                    "). It keeps its former places.";
    ShowAlertDialog(0, kAlertGivenTexts, LStr255("The place was not added."), LStr255(explanation.c_str()),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}
