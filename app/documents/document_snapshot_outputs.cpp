// A document's snapshot outputs write files and send the sky elsewhere every period: one
// read from a file runs them only once the user said so.
#include "app/documents/caelix_doc.h"

#include "app/documents/document_texts.h"
#include "app/product/product.h"
#include "framework/windows/alert.h"
#include "scene/options/situation_options.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/view/snapshot_outputs.h"

void TCaelixDoc::ConfirmSnapshotOutputs() {
    TSituationOptions& options = mSituation->GetOptions();
    if (!options.HasSnapshotOutputs()) return;
    LStr255 name;
    GetName(name);
    LStr255 message(kDocumentQuestionsListID, kSnapshotOutputsItem);
    ReplaceFirstStar(message, name);
    LStr255 second(kDocumentQuestionsListID, kSnapshotOutputsMoreItem);
    if (TProduct* edition = TProduct::Get(false)) {
        edition->ExpandTextMacros(message);
        edition->ExpandTextMacros(second);
    }
    const uint32_t answer = ShowAlertDialog(0, kDocumentQuestionsListID, message, second, kWriteSnapshotsButtonItem,
                                            kDontWriteSnapshotsButtonItem, kAlertHideButton);
    if (answer != kAlertAnswerOK) {
        options.imageToFile = options.imageUpload = options.secondToFile = options.secondUpload = false;
        return;
    }
    // Agreed: what the uploads need is asked now, not by the snapshots' timer.
    if (options.imageUpload) PrepareSnapshotUpload(options.imageUploadAddress);
    if (options.secondUpload) PrepareSnapshotUpload(options.secondUploadAddress);
}
