// A document's situation and window: the window built from the edition's layout, the
// commander chain from the scene up to the document, and the window's first place.
#include "app/documents/caelix_doc.h"

#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/layout_check.h"
#include "app/windows/sky_window.h"
#include "foundation/core/exceptions.h"
#include "framework/app/application.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr PaneIDT kSpaceWindowID = PaneIDT(0x53706163);   // 'Spac'
constexpr PaneIDT kSkyWindowID = PaneIDT(0x536B795F);     // 'Sky_'

}  // namespace

void TCaelixDoc::CreateSituationAndWindow(bool spaceStart) {
    // Until the window takes it over, the situation is the document's sub-commander and
    // goes with the document when the window cannot be built.
    mSituation = new TSituation(this);
    MakeWindow(spaceStart);
    EnterDocumentList();
    mSituation->SetModified(false);
}

void TCaelixDoc::MakeWindow(bool spaceStart) {
    TProduct* edition = TProduct::Get(false);
    const int16_t layout = edition != nullptr ? edition->GetWindowLayoutIDs().first : 1060;
    LWindow* window = nullptr;
    CheckLayoutClasses(layout);
    TCaelixDoc*& building = BuildingSlot();
    TCaelixDoc* const previous = building;
    building = this;
    try {
        window = LWindow::CreateFromLayout(layout, this);
    } catch (...) {
        building = previous;
        throw;
    }
    building = previous;
    auto* base = dynamic_cast<TBaseWindow*>(window);
    if (base == nullptr) {
        delete window;
        ThrowLException(kNilPointerCode);
    }
    SetWindow(base);
    base->SetPaneID(spaceStart ? kSpaceWindowID : kSkyWindowID);
    base->AssignUniqueTitle();
    // The chain: scene, situation, window, document, application.
    mSituation->AttachToSuperCommander(base);
    TScene* scene = GetScene();
    if (scene != nullptr && scene->GetSuperCommander() != mSituation) scene->AttachToSuperCommander(mSituation);
    if (!spaceStart) {
        const TPreferences& preferences = ApplicationPreferences();
        if (preferences.mHasDefaultWindowPlacement && preferences.mDefaultWindowPlacement.IsSet())
            base->ApplyNativeBounds(preferences.mDefaultWindowPlacement.Rect());
        else if (base->HasAttribute(windAttr_Zoomable))
            base->SetZoomState(true);
        if (scene != nullptr) scene->GetProjector().SetScale(-1.0, false);
    }
    // The scene becomes the target whenever the window is activated.
    if (scene != nullptr) MarkLatentChain(scene);
}

void TCaelixDoc::SavePanelLayout() {
    // The sky window has no side panels yet: no divider or panel sizes to keep.
}
