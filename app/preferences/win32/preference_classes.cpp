/*
 * Ties each class ID a layout can name to a factory for the matching object, so this registration
 * has to run before the preferences layout is loaded, or its panes could not be built.
 */
#include "app/preferences/win32/preference_classes.h"
#include "app/preferences/win32/preference_dialog.h"
#include "app/preferences/win32/preference_panel.h"
#include "app/preferences/win32/sound_popup.h"
#include "app/preferences/win32/star_brightness_display.h"
#include "framework/layout/class_registry.h"

void RegisterPreferenceWindowClasses() {
    RegisterLayoutClass(kPreferenceDialogClassID, MakeLayoutObject<TPreferenceDialog>);
    RegisterLayoutClass(kPrefPanelClassID, MakeLayoutObject<TPrefPanel>);
    RegisterLayoutClass(kStarBrightnessDisplayClassID, MakeLayoutObject<TStarBrightnessDisplay>);
    RegisterLayoutClass(kSoundPopupClassID, MakeLayoutObject<TSoundPopup>);
}
