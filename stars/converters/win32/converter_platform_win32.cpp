/*
 * Gives the converters their Windows alert and save dialog.
 */
#include "foundation/core/lstring.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "stars/converters/converter_feedback.h"

void PlatformConverterMessage(const LString& message, const LString& explanation) {
    ShowAlertDialog(0, kAlertGivenTexts, message, explanation, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

bool PlatformAskConverterDestination(const std::string& suggestedName, FSSpec& chosen) {
    FileDialogRecord dialog;
    dialog.SetFilterForType(FourCC("xDAT"));
    LStr255 name;
    // The name typed ends in a local that is dropped, so the caller learns the choice through
    // chosen and the result alone.
    return dialog.AskSave(chosen, name, LStr255(suggestedName.c_str()), nullptr);
}
