#include "app/program/program_ties.h"

#include <memory>

#include "app/documents/caelix_doc.h"
#include "app/media/win32/image_editor.h"
#include "app/media/win32/scene_media.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/panel_ties.h"
#include "ephemeris/bodies/static_planet.h"
#include "layers/rim/rim_layer.h"
#include "panels/find/planet_item.h"
#include "panels/info/goto_dialog.h"
#include "panels/time/time_popup.h"
#include "planner/events/interesting_event.h"
#include "planner/planner/planner_calculations.h"
#include "scene/pane/scene_scroller.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/surface/win32/lens_flare.h"
#include "stars/options/star_options.h"

namespace {

std::unique_ptr<TSelection> MakePlanetSelection(int32_t code) { return std::make_unique<TPlanetSelection>(code); }

bool EditionHas(bool (TProduct::*feature)() const) {
    TProduct* edition = TProduct::Get(false);
    return edition != nullptr && (edition->*feature)();
}

void InstallBodyMakers() {
    TPlanetItemServices planetRows;
    planetRows.makeSelection = MakePlanetSelection;
    planetRows.bodyOf = [](const TSelection& selection, TSituation* situation) -> TDynamicPlanet* {
        auto* planet = dynamic_cast<const TPlanetSelection*>(&selection);
        return planet != nullptr ? planet->GetCachedObject(situation) : nullptr;
    };
    SetPlanetItemServices(std::move(planetRows));
    TimePopupServices timeServices;
    timeServices.hasJulianDateDialog = [] { return EditionHas(&TProduct::HasTimePopupItem1113); };
    timeServices.hasSharedClock = [] { return EditionHas(&TProduct::HasTimePopupItem1114); };
    timeServices.makeBody = MakePlanetSelection;
    SetTimePopupServices(timeServices);
    SetPlannerBodyMaker(MakePlanetSelection);
    SetEventBodyFinder([](const LString& name) -> int32_t {
        TStaticPlanet* root = gPlanetHandler != nullptr ? gPlanetHandler->GetPlanetData().GetStaticRoot() : nullptr;
        TStaticPlanet* body = root != nullptr ? root->FindByName(name, true) : nullptr;
        return body != nullptr ? body->GetOwnCode() : 0;
    });
}

}  // namespace

void RegisterProgramTies() {
    InstallPanelTies();
    InstallBodyMakers();
    SetSunFlareDrawing(&DrawSunFlare);
    TCaelixDoc::InstallWhiteSkyHooks();
    TStarOptions::SetStartTabQuery([] { return ApplicationPreferences().mStSlSetting; });
    SetScrollBarPreference(&ApplicationPreferences().mShowScrollBars);
    // The go-to dialog's boxes before an application gives them their place.
    SetGotoPreferences(TGotoPreferences{&ApplicationPreferences().mGotoSetting, nullptr});
    InstallSceneKeys();
    InstallSceneMedia();
    InstallImageEditor();
}
