// Opening the location dialog: on a document's location (command 4002), on the home
// location (command 4017), and modally at the first start; and the layout classes.
#include <windows.h>

#include "framework/app/application.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "location/dialog/win32/field_groups.h"
#include "location/dialog/win32/location_dialog.h"
#include "location/dialog/win32/map_views.h"
#include "location/dialog/win32/surface_view.h"
#include "location/dialog/win32/location_list.h"
#include "location/dialog/win32/planet_popup.h"
#include "location/home_location.h"
#include "location/planet_location.h"

namespace {

HomeDialogDriver gDriver = nullptr;

TLocationDialog* MakeDialog(int16_t layout) {
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(layout, gApplication);
    } catch (...) {
        return nullptr;
    }
    auto* dialog = dynamic_cast<TLocationDialog*>(window);
    if (dialog == nullptr) {
        delete window;
        return nullptr;
    }
    try {
        ConnectListenerToPanes(dialog, dialog, layout);
    } catch (...) {
        // Without its listener list the dialog still hears its own buttons and popups.
    }
    return dialog;
}

// The place table took the keys while the window was hidden: the keyboard focus follows
// it once the window shows, so that typing finds a place.
void ShowWithKeyboard(TLocationDialog& dialog) {
    dialog.ShowPane();
    if (LCommander* target = LCommander::GetTarget()) target->FocusNativeWindow();
}

}  // namespace

void RegisterLocationDialogClasses() {
    RegisterLayoutClass(kLocationDialogClassID, MakeLayoutObject<TLocationDialog>);
    RegisterLayoutClass(kPlanetPopupClassID, MakeLayoutObject<TPlanetPopup>);
    RegisterLayoutClass(kPlanetFieldsClassID, MakeLayoutObject<TLDPlanetFields>);
    RegisterLayoutClass(kStationaryFieldsClassID, MakeLayoutObject<TLDStationaryFields>);
    RegisterLayoutClass(kLocationListClassID, MakeLayoutObject<TLocationListView>);
    RegisterLayoutClass(kLocationBrowserClassID, MakeLayoutObject<TLocationBrowser>);
    RegisterLayoutClass(kLocationMapClassID, MakeLayoutObject<TLocationMapView>);
    RegisterLayoutClass(kSurfaceViewClassID, MakeLayoutObject<TSurfaceView>);
}

TLocationDialog* OpenLocationDialog(TSituation* situation, LWindow* skyWindow) {
    if (situation == nullptr) return nullptr;
    TLocationDialog* dialog = MakeDialog(kLocationDialogLayout);
    if (dialog == nullptr) return nullptr;
    dialog->SetOwnerWindow(skyWindow);
    dialog->SetupFromSituation(situation);
    ShowWithKeyboard(*dialog);
    return dialog;
}

TLocationDialog* OpenHomeLocationDialog() {
    TLocationDialog* dialog = MakeDialog(kHomeLocationDialogLayout);
    if (dialog == nullptr) return nullptr;
    std::unique_ptr<TPlanetLocation> home = CopyHomeLocation();
    dialog->SetupFromLocation(*home);
    ShowWithKeyboard(*dialog);
    return dialog;
}

bool AskHomeLocation() {
    const bool before = IsHomeChanged();
    StDialogHandler handler(kHomeLocationDialogLayout, gApplication);
    auto* dialog = dynamic_cast<TLocationDialog*>(handler.GetDialog());
    if (dialog == nullptr) return false;
    ConnectListenerToPanes(dialog, dialog, kHomeLocationDialogLayout);
    std::unique_ptr<TPlanetLocation> home = CopyHomeLocation();
    dialog->SetupFromLocation(*home);
    ShowWithKeyboard(*dialog);
    SetWindowPos(dialog->GetWindowHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (gDriver != nullptr) gDriver(*dialog);
    // The question stands until the dialog goes: a refused field or another body chosen in
    // the popup leaves it open.
    while (dialog->IsVisible()) handler.RunOnce();
    return IsHomeChanged() && (!before || handler.GetLastMessage() != 0);
}

void SetHomeDialogDriver(HomeDialogDriver driver) { gDriver = driver; }
