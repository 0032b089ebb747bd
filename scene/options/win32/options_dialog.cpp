/*
 * Ties a situation's option sets to the panes of a layout and lets their changes be kept or taken
 * back. Run brings the sets up to date and publishes the scene while the layout is built, because
 * views made from a stream get no scene as an argument. Each options view picks up that scene in
 * its constructor and connects the sets once its panes exist. Run then stores a snapshot of the
 * sets, which OK hands to an undoable action and which Cancel or the loss of the scene reads back.
 * The mClosing flag keeps the closing from running twice.
 */
#include "scene/options/win32/options_dialog.h"

#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "scene/options/options_action.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"
#include "toolbox/sound.h"

namespace {

constexpr int16_t kOptionsUndoText = 49;

TScene* gPublishedScene = nullptr;

}  // namespace

TScene* GetPublishedOptionsScene() { return gPublishedScene; }

// The former scene is kept, so scopes can nest: publishing B inside A's scope gives A back when
// B's ends. They must end in the reverse order of their making.
StPublishedOptionsScene::StPublishedOptionsScene(TScene* scene) : mPrevious(gPublishedScene) { gPublishedScene = scene; }
StPublishedOptionsScene::~StPublishedOptionsScene() { gPublishedScene = mPrevious; }

bool ShowOptionsDialog(int16_t layoutID, TSituation* situation) {
    TOptionsDialog* dialog = TOptionsDialog::Run(layoutID, situation);
    if (dialog == nullptr) return false;
    dialog->ShowPane();
    return true;
}

// Has to run before a layout holding either class is built, as the registry makes the objects from
// these ids.
void RegisterOptionsDialogClasses() {
    RegisterLayoutClass(kOptionsDialogClassID, MakeLayoutObject<TOptionsDialog>);
    RegisterLayoutClass(kOptionsViewClassID, MakeLayoutObject<TOptionsView>);
}

// ---- TOptionsDialog ---------------------------------------------------------------------

TOptionsDialog::TOptionsDialog(LStream* stream) : LDialogBox(stream) {}

TOptionsDialog::~TOptionsDialog() {
    // Set first, so that a Close reached while the scene is being let go returns at once and does
    // not close a window already in destruction.
    mClosing = true;
    TSceneAssociationMixin::SetScene(nullptr);
}

TOptionsDialog* TOptionsDialog::Run(int16_t layoutID, TSituation* situation) {
    UOptions* options = UOptions::Get();
    if (options == nullptr) return nullptr;
    if (situation != nullptr)
        options->CaptureFromSituation(*situation);
    else
        options->RefreshAll();
    TScene* scene = situation != nullptr ? TScene::FindSceneOf(situation) : nullptr;
    TOptionsDialog* dialog = nullptr;
    {
        // The views read the published scene in their constructors, so this must stand before
        // CreateFromLayout. It ends with the block.
        StPublishedOptionsScene published(scene);
        LWindow* window = LWindow::CreateFromLayout(layoutID, gApplication);
        dialog = dynamic_cast<TOptionsDialog*>(window);
        // Covers both a layout that made no window and one that made another kind of window;
        // deleting null does nothing.
        if (dialog == nullptr) {
            delete window;
            return nullptr;
        }
        TWindowPlacement* placement = SceneServices().optionsPlacement;
        if (placement != nullptr && placement->IsSet()) dialog->MoveToGlobal(QDPoint{placement->top, placement->left});
        dialog->mSituation = situation;
        if (situation != nullptr) {
            // Captured again after the views were built, so that the snapshot below starts from
            // the situation's present state.
            options->CaptureFromSituation(*situation);
            const auto whiteSky = SceneServices().whiteSky;
            dialog->mWhiteSky = whiteSky != nullptr && whiteSky(*situation);
        }
        dialog->mSnapshot = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
        options->WriteOptionSets(*dialog->mSnapshot, kOptionsFileVersion);
        dialog->mSnapshot->Seek(0, kStreamFromStart);
        ConnectListenerToPanes(dialog, dialog, layoutID);
    }
    // Bound to the scene so that a document that closes under the dialog closes it too.
    if (scene != nullptr) dialog->TSceneAssociationMixin::SetScene(scene);
    return dialog;
}

void TOptionsDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_OK || number == msg_Cancel) {
        HandleDialogMessage(number);
        return;
    }
    LDialogBox::ReceiveMessage(message);
}

void TOptionsDialog::HandleDialogMessage(int32_t message) {
    if (mClosing) return;
    UOptions* options = UOptions::Get();
    if (message == msg_OK) {
        // A refused value is told while the dialog still shows it, and the dialog stays.
        if (RefuseFieldsBeforeOK(*this)) return;
        PlaySoundResource(kOptionsOKSound);
        HidePane();
        // The snapshot holds the state from before the edits, and moving it leaves mSnapshot null.
        // Without a situation there is no action to submit, and the changed sets simply stay.
        if (mSnapshot != nullptr && mSituation != nullptr)
            mSituation->SubmitUndoableAction(new TOptionsAction(std::move(mSnapshot), mSituation, kOptionsUndoText));
    } else if (message == msg_Cancel) {
        PlaySoundResource(kOptionsCancelSound);
        HidePane();
        // The order matters: rewind, read the old values into the sets, then apply the sets to the
        // situation. Without a situation only the sets are restored.
        if (mSnapshot != nullptr && options != nullptr) {
            mSnapshot->Seek(0, kStreamFromStart);
            options->ReadOptionSets(*mSnapshot, kOptionsFileVersion);
            if (mSituation != nullptr) options->ApplyToSituation(*mSituation, true);
        }
    } else {
        return;
    }
    Close();
}

void TOptionsDialog::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    // A host that is not null only binds the dialog. Null during closing comes from the dialog's
    // own teardown and needs no further work.
    if (host != nullptr || mClosing) return;
    // The scene goes with its document: its situation must not be touched after this.
    UOptions* options = UOptions::Get();
    if (mSnapshot != nullptr && options != nullptr) {
        mSnapshot->Seek(0, kStreamFromStart);
        options->ReadOptionSets(*mSnapshot, kOptionsFileVersion);
    }
    // Cleared before Close. Unlike Cancel, this path restores the sets but does not apply them to
    // the situation.
    mSituation = nullptr;
    Close();
}

void TOptionsDialog::Close() {
    if (mClosing) return;
    // The flag goes up before anything that could lead back here. The window's place is read while
    // the window still exists, and PerformClose comes last because the dialog may be gone after
    // it.
    mClosing = true;
    if (TWindowPlacement* placement = SceneServices().optionsPlacement) placement->Keep(GetClientScreenRect());
    PerformClose();
}

// ---- TOptionsView -----------------------------------------------------------------------

TOptionsView::TOptionsView(LStream* stream) : LView(stream) {
    // With no scene published, mOptionSets stays null and the other methods skip the binding.
    mScene = gPublishedScene;
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    if (situation != nullptr) mOptionSets = &situation->GetOptionsList();
}

TOptionsView::~TOptionsView() = default;

void TOptionsView::OnCreationComplete() {
    LView::OnCreationComplete();
    if (mOptionSets == nullptr) return;
    for (TOptions* set : *mOptionSets) {
        // The scene is set before the panes are filled, since a set may show values taken from it.
        // The view itself starts listening last, so the first filling does not reach
        // ReceiveMessage.
        set->SetScene(mScene);
        set->AttachListener(mScene);
        // Each set finds its own panes; missing ones are skipped.
        set->AttachPanes(*this);
        set->UpdatePanes(*this);
        set->AttachListener(this);
    }
}

void TOptionsView::ReceiveMessage(TMessage* message) {
    // One set's switch refreshes all listening sets. A set that has stopped listening, as sets do
    // while writing their panes, is passed over, which keeps refreshes from nesting in it.
    if (message->GetNumber() != msg_OptionsEnabledChanged || mOptionSets == nullptr) return;
    // The panes of sets that depend on others' switches follow them.
    for (TOptions* set : *mOptionSets)
        if (set->IsListening()) set->UpdatePanes(*this);
}
