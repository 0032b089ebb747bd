// Quitting: with several modified documents one question first, then each modified
// document is asked in turn; a cancel anywhere ends the quit with everything left open.
#include "app/program/run_program.h"

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "app/product/product.h"
#include "foundation/os/event_record.h"
#include "framework/app/main_loop_work.h"
#include "framework/windows/alert.h"
#include "horizon/scenery/scenery_manager.h"
#include "scene/scene_string_lists.h"
#include "solarsystem/editors/win32/oe_window.h"

namespace {

int32_t CountModified() {
    int32_t count = 0;
    for (TCaelixDoc* doc : TCaelixDoc::GetDocuments())
        if (doc->IsModified()) ++count;
    return count;
}

}  // namespace

uint32_t TXApplication::AskAboutSeveralModified(int32_t count) {
    LStr255 message(kDocumentQuestionsListID, kSeveralModifiedItem);
    if (const uint8_t at = message.FindBytes("@1", 2, 1)) {
        LStr255 number(count);
        message.ReplaceRange(at, 2, number.TextPtr(), number.Length());
    }
    if (TProduct* edition = TProduct::Get(false)) edition->ExpandTextMacros(message);
    return ShowAlertDialog(0, kDocumentQuestionsListID, message,
                           LStr255(kDocumentQuestionsListID, kSeveralModifiedMoreItem), kReviewButtonItem,
                           kAlertKeepTitle, kDiscardAllButtonItem);
}

void TXApplication::RequestQuit(OSType saveOption) {
    // A quit that arrives while a document asks whether to save (its window's close and the
    // frame's, posted together, as the system sends them when it ends the program) waits for
    // that answer, and goes on through the other documents unless it was Cancel.
    if (TCaelixDoc::IsAskingToSave()) {
        const int32_t cancelled = TCaelixDoc::CountCancelledSaveQuestions();
        PostMainLoopWork([this, saveOption, cancelled] {
            if (IsRunning() && TCaelixDoc::CountCancelledSaveQuestions() == cancelled) RequestQuit(saveOption);
        });
        return;
    }
    mQuitting = true;
    FlagCommandStatusRefresh(true);
    // Edited sceneries are asked about first: their edits live in no document.
    if (saveOption == FourCC("ask ") && !AskToSaveEditedSceneries()) {
        mQuitting = false;
        return;
    }
    // Bodies being edited are kept or undone before the documents are asked.
    if (saveOption == FourCC("ask ") && !AskElementsWindowsBeforeQuit()) {
        mQuitting = false;
        FlagCommandStatusRefresh(true);
        return;
    }
    if (!mPreferences.mAskToSaveChanges || saveOption != FourCC("ask ")) {
        FinishQuit();
        return;
    }
    const int32_t modified = CountModified();
    if (modified > 1) {
        const uint32_t answer = AskAboutSeveralModified(modified);
        if (answer == kAlertAnswerCancel) {
            mQuitting = false;
            return;
        }
        if (answer == kAlertAnswerOther) {
            FinishQuit();
            return;
        }
    }
    ContinueQuit();
}

void TXApplication::ContinueQuit() {
    // The questions answer at once, so the documents are asked one after the other here;
    // a document that stays open (cancelled, or its save failed) ends the quit.
    while (mQuitting) {
        TCaelixDoc* next = nullptr;
        for (TCaelixDoc* doc : TCaelixDoc::GetDocuments()) {
            if (doc->IsModified()) {
                next = doc;
                break;
            }
        }
        if (next == nullptr) break;
        if (!next->MayQuitAll(FourCC("ask "))) {
            mQuitting = false;
            FlagCommandStatusRefresh(true);
            return;
        }
    }
    if (mQuitting) FinishQuit();
}

void TXApplication::FinishQuit() {
    if (!MayQuitAll(FourCC("no  "))) return;
    SetRunState(kRunQuitting);
    FlagCommandStatusRefresh(false);
}

bool TXApplication::CountModifiedDocuments() {
    const int32_t modified = CountModified();
    if (!mPreferences.mAskToSaveChanges || modified <= 1) return true;
    const uint32_t answer = AskAboutSeveralModified(modified);
    if (answer == kAlertAnswerCancel) return false;
    if (answer == kAlertAnswerOther) {
        SetRunState(kRunQuitting);
        FlagCommandStatusRefresh(false);
    }
    return true;
}
