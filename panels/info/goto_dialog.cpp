#include "panels/info/goto_dialog.h"
#include "panels/panels_services.h"

#include <memory>

#include "foundation/messaging/undoer.h"
#include "foundation/time/localizer.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/framework_messages.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "panels/info/goto_panels.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/selection/selection.h"
#include "scene/selection/spot_selection.h"
#include "toolbox/sound.h"

namespace {

// Where the dialog keeps its last tab and placement while the program gives it no place.
TWindowPlacement gOwnPlacement;
int32_t gOwnLastTab = 1;

int32_t& LastTab() {
    int32_t* kept = PanelsServices().gotoLastTab;
    return kept != nullptr ? *kept : gOwnLastTab;
}

TGotoPanelBase* GotoPanelIn(LPane* panel) {
    auto* view = dynamic_cast<LView*>(panel);
    return view != nullptr ? dynamic_cast<TGotoPanelBase*>(view->FindPaneWithId(kGotoPanelPaneID)) : nullptr;
}

// The view's centre in the J2000 frame; false without a current scene.
bool ViewCentre(TCartesian& centre) {
    TScene* scene = TScene::GetCurrentScene();
    if (scene == nullptr) return false;
    scene->GetProjector().GetGazeInFrame(kFrameJ2000, centre);
    return true;
}

}  // namespace

TWindowPlacement& TGotoDialog::Placement() {
    TWindowPlacement* kept = PanelsServices().gotoPlacement;
    return kept != nullptr ? *kept : gOwnPlacement;
}

// ---- the panels view ----

TGotoPanelBase* TGotoMultipane::CurrentGotoPanel() const { return GotoPanelIn(PanelAt(GetCurrentIndex())); }

void TGotoMultipane::BringPanelForward(uint16_t index, bool deleteOld) {
    TCartesian direction(0.0, 0.0, 0.0);
    bool carried = false;
    if (TGotoPanelBase* old = CurrentGotoPanel()) {
        old->GetDirection(direction);   // whatever it wrote is carried, read or not
        carried = true;
    }
    LMultiPanelView::BringPanelForward(index, deleteOld);
    if (TGotoPanelBase* shown = CurrentGotoPanel(); shown != nullptr && carried) shown->SetFromDirection(direction);
}

// ---- the dialog ----

TGotoDialog::TGotoDialog(LStream* stream) : LDialogBox(stream) {
    // Edits in the fields can be undone while the dialog is in front.
    Attach(new LUndoer, nullptr, true);
}

TGotoMultipane* TGotoDialog::GetPanels() const {
    return dynamic_cast<TGotoMultipane*>(const_cast<TGotoDialog*>(this)->FindPaneWithId(kGotoPanelsPaneID));
}

void TGotoDialog::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    if (auto* animate = dynamic_cast<LControl*>(FindPaneWithId(kGotoAnimatePaneID)))
        animate->SetNumericValue(GetPanToObjects() ? 1 : 0);
    if (auto* tabs = dynamic_cast<LBroadcaster*>(FindPaneWithId(kGotoTabsPaneID))) tabs->AttachListener(this);
    try {
        ConnectListenerToPanes(this, this, kGotoDialogLayout);
    } catch (...) {
        // Without its listener list the dialog still hears its default and cancel buttons.
    }
}

// Once the whole pane tree stands: the last tab's panel, showing the view's centre.
void TGotoDialog::ShowLastTab() {
    const int32_t tab = LastTab();
    if (LPane* tabs = FindPaneWithId(kGotoTabsPaneID)) tabs->SetNumericValue(tab);
    if (TGotoMultipane* panels = GetPanels(); panels != nullptr && tab >= 1 && tab <= panels->GetPanelCount())
        panels->BringPanelForward(uint16_t(tab), false);
    FillFromView();
}

void TGotoDialog::FillFromView() {
    TGotoMultipane* panels = GetPanels();
    TGotoPanelBase* panel = panels != nullptr ? panels->CurrentGotoPanel() : nullptr;
    TCartesian centre;
    if (panel != nullptr && ViewCentre(centre)) panel->SetFromDirection(centre);
}

void TGotoDialog::StoreLastTab() {
    if (LPane* tabs = FindPaneWithId(kGotoTabsPaneID)) LastTab() = tabs->GetNumericValue();
}

void TGotoDialog::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_OK:
        PlaySoundResource(kGotoSound);
        StoreLastTab();
        if (Go() != msg_Cancel) Close();
        return;
    case msg_Cancel:
        PlaySoundResource(kGotoCancelSound);
        StoreLastTab();
        Close();
        return;
    case kGotoAnimatePaneID:
        if (bool* pan = SceneServices().panToObjects) *pan = message->GetFirstValue() == 1;
        return;
    default: LDialogBox::ReceiveMessage(message); return;
    }
}

int32_t TGotoDialog::Go() {
    TScene* scene = TScene::GetCurrentScene();
    if (scene == nullptr) return msg_OK;
    TGotoMultipane* panels = GetPanels();
    TGotoPanelBase* panel = panels != nullptr ? panels->CurrentGotoPanel() : nullptr;
    TCartesian direction;
    if (panel == nullptr || !panel->GetDirection(direction)) {
        // The user was told what could not be read; the typed text stays to be mended.
        if (panel != nullptr && panel->GetLastRead() == GotoFieldsRead::kUnreadable) return msg_Cancel;
        if (panel != nullptr && panel->RefuseOneEmptyField()) return msg_Cancel;
        ViewCentre(direction);
    }
    TSpotSelection spot(direction);
    HidePane();   // the hide hook keeps the placement
    scene->ForceFullRedraw();
    const bool follow = panel != nullptr && panel->GetFollowFlag();
    scene->ShowTimedNotice(&spot, kGotoUndoTextItem, true, false, GetPanToObjects(), false, follow, true, true);
    return msg_OK;
}

// Hidden first, so that the hide hook keeps the placement; the dialog then goes.
void TGotoDialog::Close() {
    HidePane();
    PerformClose();
}

void TGotoDialog::OnHide() {
    if (!mPlacementStored && GetWindowHandle() != nullptr) {
        Placement().Keep(GetClientScreenRect());
        mPlacementStored = true;
    }
    LDialogBox::OnHide();
}

TGotoDialog* TGotoDialog::Open() {
    TGotoDialog* dialog = nullptr;
    try {
        dialog = MakeLayoutWindow<TGotoDialog>(kGotoDialogLayout, gApplication);
    } catch (...) {
        return nullptr;
    }
    if (dialog == nullptr) return nullptr;
    dialog->ShowLastTab();
    const TWindowPlacement& placement = Placement();
    if (placement.IsSet()) dialog->MoveToGlobal(QDPoint{placement.top, placement.left});
    dialog->ShowPane();
    return dialog;
}

void OpenGotoDialog() { TGotoDialog::Open(); }

void RegisterGotoDialogClasses() {
    RegisterLayoutClass(kGotoDialogClassID, MakeLayoutObject<TGotoDialog>);
    RegisterLayoutClass(kGotoMultipaneClassID, MakeLayoutObject<TGotoMultipane>);
    RegisterLayoutClass(kGotoPanelClassID, MakeLayoutObject<TGotoPanelBase>);
    RegisterLayoutClass(kEquatorialPanelClassID, MakeLayoutObject<TEquatorialPanel>);
    RegisterLayoutClass(kLocalPanelClassID, MakeLayoutObject<TLocalPanel>);
}
