/*
 * Ties each layout class ID to the function that makes its object, and hands a scene to the
 * controls once they exist. Registration must come before a layout that names one of these IDs is
 * read; AssociateTimeControls works on a view whose panes are already built.
 */
#include "panels/time/time_registrations.h"

#include "framework/layout/class_registry.h"
#include "framework/views/view.h"
#include "panels/time/edit_time_view.h"
#include "panels/time/time_controller.h"
#include "panels/time/julian_dialog.h"
#include "panels/time/time_step_control.h"
#include "panels/time/time_unit_dialog.h"
#include "panels/time/time_window.h"
#include "panels/widgets/choice_button.h"
#include "panels/widgets/drawn_buttons.h"
#include "panels/widgets/unit_list.h"
#include "panels/widgets/validated_fields.h"

namespace {

}  // namespace

void RegisterTimeControlClasses() {
    RegisterLayoutClass(kEditTimeViewClassID, MakeLayoutObject<TEditTimeView>);
    RegisterLayoutClass(kTimeStepControlClassID, MakeLayoutObject<TTimeStepControl>);
    RegisterLayoutClass(kTimeControllerClassID, MakeLayoutObject<TTimeController>);
    RegisterLayoutClass(kChoiceButtonClassID, MakeLayoutObject<TChoiceButton>);
    RegisterLayoutClass(kBasicTextButtonClassID, MakeLayoutObject<ZBasicTextButton>);
    RegisterLayoutClass(kJulianDialogClassID, MakeLayoutObject<TJulianDialog>);
    RegisterLayoutClass(kTimeWindowClassID, MakeLayoutObject<TTimeWindow>);
    RegisterLayoutClass(kIntegerFieldClassID, MakeLayoutObject<TIntegerField>);
    RegisterLayoutClass(kFloatFieldClassID, MakeLayoutObject<TFloatField>);
    RegisterLayoutClass(kLiveFieldClassID, MakeLayoutObject<TLiveField>);
    InstallNumberFieldRefusals();
    RegisterLayoutClass(kUnitListClassID, MakeLayoutObject<TUnitList>);
    RegisterLayoutClass(kTimeUnitDialogClassID, MakeLayoutObject<TTimeUnitDialog>);
}

// The walk goes through the view's own sub-panes and does not descend further; a pane nested
// deeper gets the scene only if its parent passes it on.
void AssociateTimeControls(LView* controls, TSceneAssociationHost* scene, LCommander* keyboardHome) {
    if (controls == nullptr) return;
    TArrayIterator<LPane*> it(const_cast<TArray<LPane*>&>(controls->GetSubPanes()));
    for (LPane* pane = nullptr; it.Advance(pane);) {
        // Field views are tested first because they need the commander as well as the scene. With
        // no keyboardHome they keep the commander they have.
        if (auto* view = dynamic_cast<TFieldView*>(pane)) {
            if (keyboardHome != nullptr) view->AttachToSuperCommander(keyboardHome);
            view->SetScene(scene);
        } else if (auto* associate = dynamic_cast<TSceneAssociationMixin*>(pane)) {
            associate->SetScene(scene);
        }
    }
}
