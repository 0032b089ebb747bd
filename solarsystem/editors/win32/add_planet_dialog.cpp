// The add-body dialog.
#include "solarsystem/editors/win32/add_planet_dialog.h"

#include "ephemeris/bodies/static_planet.h"
#include "foundation/core/lstring.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_messages.h"
#include "framework/windows/dialog_handler.h"
#include "location/dialog/win32/planet_popup.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "solarsystem/editors/win32/window_making.h"

namespace {

// Pane ids double as message numbers: ReceiveMessage switches on the same codes that find the
// panes.
constexpr uint32_t kKindID = FourCC("Kind"), kNameID = FourCC("Name"), kSunParentID = FourCC("SunP");
constexpr uint32_t kParentPopupID = FourCC("PlPo");


// Kinds 3 and 4 take their parent from the popup; every other kind goes under the Sun.
bool NeedsParent(int32_t kind) { return kind == 3 || kind == 4; }

}  // namespace

TAddPlanetDialog::~TAddPlanetDialog() = default;

void TAddPlanetDialog::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    if (auto* popup = dynamic_cast<TPlanetPopup*>(FindPaneWithId(PaneIDT(kParentPopupID)))) {
        // The list goes in before the dialog listens and before ShowParentForKind selects a body
        // in it.
        popup->SetBodies(&BodyPopupList());
        popup->AttachListener(this);
    }
    if (auto* kind = dynamic_cast<LControl*>(FindPaneWithId(PaneIDT(kKindID)))) kind->AttachListener(this);
    // Run once by hand, because no message has come yet for the kind the layout starts with.
    ShowParentForKind();
}

int32_t TAddPlanetDialog::GetKind() {
    auto* kind = dynamic_cast<LControl*>(FindPaneWithId(PaneIDT(kKindID)));
    // Without the kind control the answer is 2, a kind that needs no parent.
    return kind != nullptr ? kind->GetNumericValue() : 2;
}

// Shows either the fixed Sun pane or the parent popup, never both, then settles the OK button for
// the new choice.
void TAddPlanetDialog::ShowParentForKind() {
    LPane* sun = FindPaneWithId(PaneIDT(kSunParentID));
    auto* popup = dynamic_cast<TPlanetPopup*>(FindPaneWithId(PaneIDT(kParentPopupID)));
    if (NeedsParent(GetKind())) {
        if (sun != nullptr) sun->HidePane();
        if (popup != nullptr) {
            // Earth is selected again each time such a kind is picked, so going from kind 3 to
            // kind 4 drops a parent chosen before.
            popup->SelectBodyByCode(kEarthCode);
            popup->ShowPane();
        }
    } else {
        if (popup != nullptr) popup->HidePane();
        if (sun != nullptr) sun->ShowPane();
    }
    UpdateOK();
}

void TAddPlanetDialog::UpdateOK() {
    LPane* ok = FindPaneWithId(PaneIDT(msg_OK));
    if (ok == nullptr) return;
    auto* popup = dynamic_cast<TPlanetPopup*>(FindPaneWithId(PaneIDT(kParentPopupID)));
    // A kind under the Sun is settled at once; kinds 3 and 4 also need the popup to exist and to
    // have a body selected.
    const bool settled = !NeedsParent(GetKind()) || (popup != nullptr && popup->GetSelectedBody() != nullptr);
    if (settled)
        ok->EnablePane();
    else
        ok->DisablePane();
}

// Reads the kind, parent and name into locals, closes the dialog, and then adds the body. Leaving
// early for want of a parent keeps the dialog open.
void TAddPlanetDialog::AddAndClose() {
    const int32_t kind = GetKind();
    int32_t parent = kSunCode;
    if (NeedsParent(kind)) {
        auto* popup = dynamic_cast<TPlanetPopup*>(FindPaneWithId(PaneIDT(kParentPopupID)));
        TStaticPlanet* chosen = popup != nullptr ? popup->GetSelectedBody() : nullptr;
        // No parent chosen: nothing to add under.
        if (chosen == nullptr) return;
        parent = chosen->GetOwnCode();
    }
    LStr255 name;
    if (LPane* field = FindPaneWithId(PaneIDT(kNameID))) field->GetCaption(name);
    // From here on only the locals are used, so nothing depends on the dialog's panes after the
    // close.
    PerformClose();
    AddBodyInElementsWindow(parent, kind, name);
}

// A new kind can change which parent pane shows; a new parent only affects OK. Other messages go
// to the base dialog.
void TAddPlanetDialog::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case int32_t(kKindID): ShowParentForKind(); break;
        case int32_t(kParentPopupID): UpdateOK(); break;
        case msg_OK: AddAndClose(); break;
        case msg_Cancel: PerformClose(); break;
        default: LDialogBox::ReceiveMessage(message); break;
    }
}

TAddPlanetDialog* OpenAddPlanetDialog() {
    auto* dialog = MakeEditorWindow<TAddPlanetDialog>(kAddPlanetDialogLayout);
    if (dialog == nullptr) return nullptr;
    dialog->ShowPane();
    // The name is selected and made the typing target, so the first key typed replaces the
    // layout's text.
    if (auto* name = dynamic_cast<LEditText*>(dialog->FindPaneWithId(PaneIDT(kNameID)))) {
        name->SelectAllText();
        LCommander::ChangeTarget(name);
    }
    return dialog;
}
