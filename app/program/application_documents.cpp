// The application's documents: new, opened by type, chosen in the open dialog and printed
// for the shell; a file that is open already is brought forward, not read twice.
#include "app/program/run_program.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <windows.h>

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "app/product/product.h"
#include "foundation/core/exceptions.h"
#include "foundation/os/file_types.h"
#include "toolbox/file_spec.h"
#include "framework/files/file_dialog.h"
#include "foundation/os/memory_margin.h"
#include "framework/app/application.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int32_t kBytesPerDocument = 300000;
constexpr int32_t kDocumentsOfSpareMemory = 5;

// A document that could not be built: the reason, with the class or file it names.
void TellDocumentNotMade(const LException& e) {
    LStr255 message = DocumentAlertText(kDocumentUnreadableItem, nullptr);
    LStr255 second;
    const char* what = e.what();
    if (what != nullptr) second.AssignRaw(what, std::min<size_t>(std::strlen(what), 255));
    ShowAlertDialog(0, kProgramMessagesListID, message, second, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

template <typename Make>
TCaelixDoc* MakeDocument(Make make) {
    try {
        return make();
    } catch (const LException& e) {
        TellDocumentNotMade(e);
    } catch (...) {
        TellDocumentNotOpened(nullptr, 0);
    }
    return nullptr;
}

// A file refused: told at once while the program runs; before it runs the start tells it,
// after its own window is up, so the refusal is kept in `untold` for it.
void NoteOpenRefusal(const FSSpec& spec, std::optional<int32_t>& untold, std::optional<int32_t> refusal) {
    if (gApplication == nullptr || !gApplication->IsRunning()) untold = refusal.value_or(0);
    else if (refusal) TellDocumentNotOpened(&spec, *refusal);
}

// A document made for a file; null when it could not be made or the file was refused. A
// refused document is never shown and goes at once; why is told once it is gone, so that
// nothing of it shows behind the alert.
template <typename Make>
TCaelixDoc* MakeDocumentForFile(const FSSpec& spec, std::optional<int32_t>& untold, Make make) {
    TCaelixDoc* doc = MakeDocument(make);
    if (doc != nullptr && !doc->HasFile()) {
        const std::optional<int32_t> refusal = doc->TakeOpenRefusal();
        delete doc;
        NoteOpenRefusal(spec, untold, refusal);
        return nullptr;
    }
    return doc;
}

}  // namespace

bool TXApplication::CanOpenAnotherDocument() {
    if (GetMemoryBudgetAdjustment() / kBytesPerDocument >= kDocumentsOfSpareMemory) return true;
    if (TCaelixDoc::GetDocuments().size() <= 2) return true;
    ShowAlertDialog(0, kDocumentQuestionsListID, LStr255(kDocumentQuestionsListID, kNoMemoryItem),
                    LStr255(kDocumentQuestionsListID, kNoMemoryMoreItem), kAlertKeepTitle, kAlertHideButton,
                    kAlertHideButton);
    return false;
}

TCaelixDoc* TXApplication::NewDocument() {
    if (!CanOpenAnotherDocument()) return nullptr;
    return MakeDocument([this] { return new TCaelixDoc(this); });
}

TCaelixDoc* TXApplication::OpenDocumentFile(const FSSpec& spec, bool mayAskToRevert) {
    if (!CanOpenAnotherDocument()) return nullptr;
    for (TCaelixDoc* doc : TCaelixDoc::GetDocuments()) {
        if (!doc->UsesFileSpec(spec)) continue;
        if (LWindow* window = doc->GetWindow()) window->BringToFront();
        // Unsaved changes are thrown away only when the user says so.
        if (mayAskToRevert && doc->IsModified()) {
            LStr255 name;
            doc->GetName(name);
            LStr255 message(kDocumentQuestionsListID, kRevertOpenDocumentItem);
            ReplaceFirstStar(message, name);
            const uint32_t answer = ShowAlertDialog(0, kDocumentQuestionsListID, message,
                                                    LStr255(kDocumentQuestionsListID, kRevertOpenDocumentMoreItem),
                                                    kRevertButtonItem, kAlertKeepTitle, kAlertHideButton);
            if (answer == kAlertAnswerOK) doc->HandleCommand(cmd_Revert, nullptr);
        }
        return doc;
    }
    return MakeDocumentForFile(spec, mUntoldOpenRefusal, [this, &spec] { return new TCaelixDoc(this, spec); });
}

TCaelixDoc* TXApplication::OpenFileByType(const FSSpec& spec) {
    switch (GetFileTypeFromName(spec, nullptr)) {
    case FourCC("xDOC"):
    case FourCC("TEXT"):
        return OpenDocumentFile(spec);
    case FourCC("xSND"):
        mPreferences.mSoundSetOpen = true;
        [[fallthrough]];
    default:
        // View options, data and scenery files are not opened here; a program without a
        // document gets one. A file that is not there is refused whatever its kind: it
        // opened Untitled without a word.
        if (!FileSpecExists(spec)) NoteOpenRefusal(spec, mUntoldOpenRefusal, int32_t(fnfErr));
        return TCaelixDoc::GetDocuments().empty() ? NewDocument() : nullptr;
    }
}

TCaelixDoc* TXApplication::ChooseAndOpenDocument() {
    FileDialogRecord dialog;
    dialog.SetFilterForType(kDocumentFileType);
    FSSpec spec;
    LStr255 name;
    if (!dialog.AskOpen(spec, name)) return nullptr;
    return OpenFileByType(spec);
}

TCaelixDoc* TXApplication::PrintDocumentFile(const FSSpec& spec) {
    TCaelixDoc* doc = MakeDocumentForFile(spec, mUntoldOpenRefusal, [this, &spec] { return new TCaelixDoc(this, spec); });
    if (doc != nullptr) doc->HandleCommand(cmd_PrintOne, nullptr);
    return doc;
}

void TXApplication::PrintAndCloseDocumentFile(const FSSpec& spec) {
    TCaelixDoc* doc = PrintDocumentFile(spec);
    const auto& open = TCaelixDoc::GetDocuments();
    if (doc == nullptr || std::find(open.begin(), open.end(), doc) == open.end()) return;
    // The print style may have marked it changed; nothing of the user's is in it.
    doc->SetModified(false);
    doc->DisposeIfAllowed();
}

void TXApplication::OpenFileByType(const FSSpec& spec, bool print) {
    if (print) PrintAndCloseDocumentFile(spec);
    else OpenFileByType(spec);
}
