/*
 * Runs a document's life from registration in the shared list to deletion, with the save questions
 * in between. Close and quit both come down to the same save helper, which writes to the
 * document's own file or goes through the Save As dialog. A cancelled dialog or a failed save
 * yields false, and that false keeps the document alive. Several of these methods may delete the
 * object, so a caller must not touch it afterwards.
 */
#include "framework/documents/document.h"
#include "foundation/core/exceptions.h"
#include "framework/app/application.h"
#include "framework/files/file_dialog.h"
#include "framework/files/file_error_alerts.h"
#include "framework/windows/alert.h"
#include "framework/windows/window_layering.h"

namespace {
// A function-local static is built at first use, so the list exists before the first document
// registers, whatever the order of static initialisation.
TArray<LDocument*>& DocumentList() {
    static TArray<LDocument*> documents;
    return documents;
}
}  // namespace

// This is the live list: deleting a document removes its entry, so a loop that closes documents
// must allow for the list shrinking under it.
const TArray<LDocument*>& LDocument::GetDocumentList() { return DocumentList(); }

LDocument::LDocument(LCommander* super) : LCommander(super) { DocumentList().AddItem(this); }

LDocument::~LDocument() { DocumentList().Remove(this); }

void LDocument::DisposeIfAllowed() {
    LCommander* super = GetSuperCommander();
    // Without a super commander nobody can object. Otherwise the super may refuse, and the
    // document stays.
    if (super == nullptr || super->AllowSubCommanderRemoval(this)) delete this;
}

void LDocument::SetModified(bool modified) {
    const uint8_t value = modified ? 1 : 0;
    if (value == mModified) return;
    mModified = value;
    FlagCommandStatusRefresh(true);
}

void LDocument::TellSaveFailed(std::exception_ptr failure) { TellFileNotSaved(FailureCode(failure)); }

bool LDocument::SaveReportingFailure(void (LDocument::*step)()) {
    try {
        (this->*step)();
        return true;
    } catch (...) {
        // Must be called inside the handler: the default argument picks up the exception being
        // handled at this point.
        TellSaveFailed();
        return false;
    }
}

bool LDocument::SaveOrAskSaveAs() {
    if (HasFile()) return SaveReportingFailure(&LDocument::SaveFile);
    FSSpec spec;
    return AskSaveAs(spec, false);
}

bool LDocument::AskSaveAs(FSSpec& spec, bool) {
    FileDialogRecord dialog;
    LStr255 name;
    LStr255 descriptor;
    GetDescriptor(descriptor.PStringPtr());
    if (!dialog.AskSave(spec, name, descriptor, nullptr)) return false;
    const FSSpec chosen = spec;
    try {
        SaveAs(chosen, FourCC("****"));
    } catch (...) {
        TellSaveFailed();
        return false;
    }
    return true;
}

// Answers cancel, so a modified document stays open on a close request unless a subclass overrides
// this with a real question.
int16_t LDocument::AskSaveChanges(bool) { return kSaveChangesCancel; }

void LDocument::RequestClose(bool) {
    bool mayClose = true;
    if (IsModified()) {
        switch (AskSaveChanges(false)) {
        case kSaveChangesSave:
            mayClose = SaveOrAskSaveAs();
            break;
        case kSaveChangesCancel:
            mayClose = false;
            break;
        // Discard lands here and leaves mayClose true, so the changes are dropped.
        default:
            break;
        }
    }
    if (mayClose) DisposeIfAllowed();
}

// An unmodified document goes at once. A modified one is saved without a question for "yes ", and
// the user is asked for "ask "; any other option drops the changes. Unlike DisposeIfAllowed, the
// deletion does not consult the super commander.
bool LDocument::MayQuitSelf(OSType saveOption) {
    bool result = true;
    if (IsModified()) {
        if (saveOption == FourCC("yes ")) {
            result = SaveOrAskSaveAs();
        } else if (saveOption == FourCC("ask ")) {
            LStr255 message;
            message.AssignStringListItem(kSaveChangesTexts, 1);
            unsigned char descriptor[256] = {0};
            GetDescriptor(descriptor);
            // The first byte of the descriptor is its length, so the text starts at +1. A
            // descriptor of 5 and Notes adds a space and "Notes"? to the message.
            message.AppendChar(' ').AppendChar('"').Append(descriptor + 1, descriptor[0]).AppendChar('"').AppendChar('?');
            LStr255 explanation;
            explanation.AssignStringListItem(kSaveChangesTexts, 5);
            const uint32_t answer = ShowAlertDialog(0, kSaveChangesTexts, message, explanation, 2, 3, 4);
            if (answer == kAlertAnswerOK)
                result = SaveOrAskSaveAs();
            else if (answer == kAlertAnswerCancel)
                result = false;
        }
    }
    if (result) delete this;
    return result;
}

bool LDocument::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
    case cmd_Close:
        RequestClose(true);
        // The document may be gone by now, so no member is used after the request.
        return true;
    case cmd_Save:
        SaveOrAskSaveAs();
        return true;
    case cmd_SaveAs: {
        FSSpec spec;
        AskSaveAs(spec, true);
        return true;
    }
    case cmd_Print:
        // A document that prints handles this itself.
        SuspendWindowsForModal(nullptr);
        ResumeWindowsAfterModal();
        return true;
    case cmd_PrintOne:
        return true;
    default:
        return LCommander::HandleCommand(command, parameter);
    }
}

void LDocument::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                 unsigned char* itemText) {
    switch (command) {
    case cmd_Close:
    case cmd_SaveAs:
    case 108:
    case cmd_Print:
    case cmd_PrintOne:
        enabled = true;
        return;
    case cmd_Save:
        // A new, untouched document can be saved because it has no file yet, while Revert needs
        // both a change and a file to return to.
        enabled = IsModified() || !HasFile();
        return;
    case cmd_Revert:
        enabled = IsModified() && HasFile();
        return;
    default:
        LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
    }
}
