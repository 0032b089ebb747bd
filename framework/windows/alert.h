#pragma once
// The program's one alert (layout 3091): a message, an explanation and up to three buttons
// whose titles come from a string list, sized to its texts. It answers which button was
// pressed as a four-character code.
#include "foundation/core/lstring.h"
#include "framework/commander/commander.h"
#include "framework/framework_messages.h"
#include "toolbox/result_codes.h"
#include <cstdint>

class LWindow;
class StDialogHandler;

constexpr int16_t kAlertLayout = 3091;
// Button ids of the alert, which are also their value messages.
constexpr int32_t kAlertOtherButton = int32_t(FourCC("Othe"));

// Title indexes: keep the layout's title, or hide the button (never the OK button).
constexpr int16_t kAlertKeepTitle = 32766;
constexpr int16_t kAlertHideButton = 32767;
// A string list id that shows the layout as it is (its own texts: the message is left out).
constexpr int16_t kAlertLayoutTexts = 32767;
// The string list id of an alert that shows the texts it is given and only kept or hidden
// buttons: there is no list to take titles from.
constexpr int16_t kAlertGivenTexts = 0;

// Answers.
constexpr uint32_t kAlertAnswerOK = FourCC("ok  ");
constexpr uint32_t kAlertAnswerOther = FourCC("othr");
constexpr uint32_t kAlertAnswerCancel = FourCC("not!");

struct AlertRequest {
    int16_t stringListID = kAlertLayoutTexts;
    LStr255 message;
    LStr255 explanation;
    int16_t okIndex = kAlertKeepTitle;
    int16_t cancelIndex = kAlertKeepTitle;
    int16_t otherIndex = kAlertKeepTitle;
};

// Test seam: an answerer takes every alert in place of the dialog.
using AlertAnswerer = uint32_t (*)(const AlertRequest& request);
void SetAlertAnswerer(AlertAnswerer answerer);

// The first argument is not used.
uint32_t ShowAlertDialog(int32_t reserved, int16_t stringListID, const LString& message, const LString& explanation,
                         int16_t okIndex, int16_t cancelIndex, int16_t otherIndex);
// A note with only the OK button: message and explanation are two items of one string list.
void ShowListNoteAlert(int16_t stringListID, int16_t messageIndex, int16_t explanationIndex);
// Shows the alert and, when a commander is given, hands it the answer as a command.
void ShowAlertAndNotify(int16_t stringListID, const LString& message, const LString& explanation, int16_t okIndex,
                        int16_t cancelIndex, int16_t otherIndex, LCommander* commander);

// ---- the alert's steps ----
// Texts and titles of the request put into the alert's dialog, which grows or shrinks to
// the texts; titles wider than their buttons widen them leftwards.
void FitAlertToRequest(LWindow& dialog, const AlertRequest& request);
// Shows the handler's dialog and runs passes until a control answers.
uint32_t RunAlert(StDialogHandler& handler);
uint32_t AlertAnswerForMessage(int32_t message);
