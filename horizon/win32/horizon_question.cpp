/*
 * Puts the horizon editor's questions to the user and turns the alerts' answers into results the
 * caller can act on. Texts come from the document questions' string list, where message and
 * explanation are loaded first and button titles are passed on as item numbers. Choosing where to
 * save goes through the file dialog, and a failed save is reported with the documents' own note.
 */
#include "framework/files/file_dialog.h"
#include "framework/files/file_error_alerts.h"
#include "framework/windows/alert.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_options.h"
#include "scene/scene_string_lists.h"

#include <string>

namespace {

constexpr int16_t kMessageItem = 30;
constexpr int16_t kExplanationItem = 31;
constexpr int16_t kTurnButtonItem = 32;
constexpr int16_t kSaveMessageItem = 23;
constexpr int16_t kSaveExplanationItem = 24;
constexpr int16_t kSaveButtonItem = 4;
constexpr int16_t kDiscardButtonItem = 5;

}  // namespace

// True only for the turn button; every other answer counts as no. The third button is hidden.
bool AskToTurnToLocalHorizon() {
    LStr255 message;
    LStr255 explanation;
    message.AssignStringListItem(kDocumentQuestionsListID, kMessageItem);
    explanation.AssignStringListItem(kDocumentQuestionsListID, kExplanationItem);
    return ShowAlertDialog(1, kDocumentQuestionsListID, message, explanation, kTurnButtonItem, kAlertKeepTitle,
                           kAlertHideButton) == kAlertAnswerOK;
}

// The file's name in place of the message's '*'; Save, Don't Save and the cancel button.
THorizonSaveAnswer AskToSaveHorizon(const std::string& fileName) {
    LStr255 message(kDocumentQuestionsListID, kSaveMessageItem);
    // Built from pointer and length, since the string is a counted one.
    const std::string text(reinterpret_cast<const char*>(message.TextPtr()), message.Length());
    std::string filled = text;
    // Only the first '*' is replaced: "Save *?" with "Hills" gives "Save Hills?". A message
    // without one is shown unchanged.
    if (const size_t star = text.find('*'); star != std::string::npos) filled = text.substr(0, star) + fileName + text.substr(star + 1);
    // The string holds at most 255 bytes, so a very long name costs the end of the message.
    message = LStr255(filled.substr(0, 255).c_str());
    const LStr255 explanation(kDocumentQuestionsListID, kSaveExplanationItem);
    const uint32_t answer = ShowAlertDialog(1, kDocumentQuestionsListID, message, explanation, kSaveButtonItem,
                                            kAlertKeepTitle, kDiscardButtonItem);
    if (answer == kAlertAnswerOK) return THorizonSaveAnswer::kSave;
    // Anything other than Save or Don't Save is taken as cancel, so an unexpected answer discards
    // nothing.
    return answer == kAlertAnswerOther ? THorizonSaveAnswer::kDiscard : THorizonSaveAnswer::kCancel;
}

// The save dialog opened in the folder given, proposing the horizon file's own name.
bool ChooseHorizonFileToSave(const std::string& folder, const std::string& suggestedName, FSSpec& chosen) {
    FileDialogRecord dialog;
    dialog.SetFilterForType(FourCC("TEXT"));
    // With an empty folder no starting place is set, and the dialog picks its own.
    if (!folder.empty()) dialog.SetInitialFolder(0, 0, LStr255(folder.c_str()));
    // Filled in by the dialog but not passed on; the caller gets the choice through chosen.
    LStr255 name;
    return dialog.AskSave(chosen, name, LStr255(suggestedName.substr(0, 255).c_str()), nullptr);
}

// The same note as a document whose save failed.
void TellHorizonSaveFailed(OSErr err) { TellFileNotSaved(err); }
