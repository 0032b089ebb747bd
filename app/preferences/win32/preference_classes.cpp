#include "app/preferences/win32/preference_classes.h"
#include "app/preferences/win32/preference_dialog.h"
#include "app/preferences/win32/preference_panel.h"
#include "app/preferences/win32/sound_popup.h"
#include "app/preferences/win32/star_brightness_display.h"
#include "framework/layout/class_registry.h"

namespace {
template <typename T>
std::unique_ptr<LayoutObject> Make(LStream& stream) {
    return std::make_unique<T>(&stream);
}
}  // namespace

void RegisterPreferenceWindowClasses() {
    RegisterLayoutClass(kPreferenceDialogClassID, Make<TPreferenceDialog>);
    RegisterLayoutClass(kPrefPanelClassID, Make<TPrefPanel>);
    RegisterLayoutClass(kStarBrightnessDisplayClassID, Make<TStarBrightnessDisplay>);
    RegisterLayoutClass(kSoundPopupClassID, Make<TSoundPopup>);
}
