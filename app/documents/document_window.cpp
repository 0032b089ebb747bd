// A document's situation and window: the window built from the edition's layout, the
// commander chain from the scene up to the document, and the window's first place.
#include "app/documents/caelix_doc.h"

#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/layout_check.h"
#include "app/windows/sky_divider.h"
#include "app/windows/sky_window.h"
#include "foundation/core/exceptions.h"
#include "framework/app/application.h"
#include "framework/controls/divider_control.h"
#include "framework/menus/window_menu.h"
#include "panels/tabs/panel_views.h"
#include "panels/time/time_registrations.h"
#include "panels/toolbar/win32/scene_toolbar.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/side_panel.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_scroller.h"
#include "scene/situation/situation.h"

#include <algorithm>
#include <vector>

namespace {

constexpr PaneIDT kSpaceWindowID = PaneIDT(0x53706163);   // 'Spac'
constexpr PaneIDT kSkyWindowID = PaneIDT(0x536B795F);     // 'Sky_'
constexpr PaneIDT kPanelRowID = PaneIDT(0x506E5277);      // 'PnRw': the second window's panels
// The second window's dividers after the find, options and information panels, and the
// panel widths they take (the preferences' panel sizes).
struct PanelDivider {
    PaneIDT id;
    int widthPreference;
};
constexpr PanelDivider kPanelDividers[] = {{0x6446696E, 1}, {0x644F7074, 2}, {0x64496E66, 3}};   // 'dFin' 'dOpt' 'dInf'

// The window of the edition's second layout, beside the sky: the time controls and the
// side panels, each given the scene. Its super-commander is the scene, which it goes with.
LWindow* MakePanelWindow(int16_t layout, TScene& scene) {
    CheckLayoutClasses(layout);
    LWindow* panels = LWindow::CreateFromLayout(layout, &scene);
    if (panels == nullptr) ThrowLException(kNilPointerCode);
    // The window's own panes, and the panels of its row.
    for (LPane* holder : {static_cast<LPane*>(panels), panels->FindPaneWithId(kPanelRowID)}) {
        auto* view = dynamic_cast<LView*>(holder);
        if (view == nullptr) continue;
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (ArrayIndexT i = 1; i <= ArrayIndexT(panes.GetCount()); ++i) {
            auto* associate = dynamic_cast<TSceneAssociationMixin*>(panes.ItemAt(i));
            if (associate != nullptr && associate->GetAssociatedScene() == nullptr) associate->SetScene(&scene);
        }
    }
    const TPreferences& preferences = ApplicationPreferences();
    for (const PanelDivider& divider : kPanelDividers)
        if (auto* control = dynamic_cast<TDividerControl*>(panels->FindPaneWithId(divider.id)))
            control->SetPosition(preferences.mPanelLayout[divider.widthPreference], false);
    return panels;
}

// The second window's place. With a second display the sky goes there and the controls fill
// this one; on one display the controls stand along its bottom (half its height, a little
// more on a short screen) and the sky above them, so that neither hides the other.
void PlaceControlsWindow(LWindow& sky, LWindow& controls) {
    if (GetSystemMetrics(SM_CMONITORS) > 1) {
        controls.SetZoomState(true);
        return;
    }
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const QDRect skyFrame = sky.GetFrameRectGlobal(), skyContent = sky.GetContentRectGlobal();
    const QDRect frame = controls.GetFrameRectGlobal(), content = controls.GetContentRectGlobal();
    const int above = content.top - frame.top, below = frame.bottom - content.bottom;
    const int sides = content.left - frame.left, rightSide = frame.right - content.right;
    const int height =
        ControlsWindowFrameHeight(int(work.bottom - work.top), frame.bottom - frame.top, above + below) - above - below;
    const int top = int(work.bottom) - below - height;
    controls.ApplyNativeBounds(QDRect{int16_t(top), int16_t(work.left + sides), int16_t(work.bottom - below),
                                      int16_t(work.right - rightSide)});
    const int skyBottom = top - above;   // the controls' frame top
    if (skyFrame.bottom <= skyBottom) return;
    const int skyTop = std::max<int>(work.top, std::min<int>(skyFrame.top, skyBottom - (skyFrame.bottom - skyFrame.top)));
    sky.ApplyNativeBounds(QDRect{int16_t(skyTop + (skyContent.top - skyFrame.top)), skyContent.left,
                                 int16_t(skyBottom - (skyFrame.bottom - skyContent.bottom)), skyContent.right});
}

}  // namespace

int ControlsWindowFrameHeight(int workHeight, int layoutFrameHeight, int chromeHeight) {
    return std::min(layoutFrameHeight, std::max(workHeight / 2, kLeastControlsContentHeight + chromeHeight));
}

LWindow* FindControlsWindow(TScene* scene) {
    if (scene == nullptr) return nullptr;
    const TArray<LCommander*>& subs = scene->GetSubCommanders();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(subs.GetCount()); ++i)
        if (auto* window = dynamic_cast<LWindow*>(subs.ItemAt(i)); window != nullptr && window->FindPaneWithId(kToolbarPaneID))
            return window;
    return nullptr;
}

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
    // The chain: scene, its scroller, situation, window, document, application.
    mSituation->AttachToSuperCommander(base);
    TScene* scene = GetScene();
    auto* scroller = dynamic_cast<TSceneScroller*>(base->FindPaneWithId(kSceneScrollerPaneID));
    LCommander* sceneSuper = mSituation;
    if (scroller != nullptr) {
        scroller->AttachToSuperCommander(mSituation);
        sceneSuper = scroller;
    }
    if (scene != nullptr && scene->GetSuperCommander() != sceneSuper) scene->AttachToSuperCommander(sceneSuper);
    if (scroller != nullptr) scroller->AttachScene();
    if (!spaceStart) {
        const TPreferences& preferences = ApplicationPreferences();
        if (preferences.mHasDefaultWindowPlacement && preferences.mDefaultWindowPlacement.IsSet())
            base->ApplyNativeBounds(preferences.mDefaultWindowPlacement.Rect());
        else if (base->HasAttribute(windAttr_Zoomable))
            base->SetZoomState(true);
        if (scene != nullptr) scene->GetProjector().SetScale(-1.0, false);
    }
    WireSidePanels(base, scene);
    // The graph band opens as high as the user left it in the last window closed.
    ApplyKeptSkyDividerPosition(base);
    // An edition may put the controls into a second window, which the sky window leaves
    // free for a second display.
    const WindowLayoutIDs layouts = edition != nullptr ? edition->GetWindowLayoutIDs() : WindowLayoutIDs{};
    LWindow* panels = layouts.makesSecond && scene != nullptr ? MakePanelWindow(layouts.second, *scene) : base;
    auto* toolbar = dynamic_cast<TCXToolbarView*>(panels->FindPaneWithId(kToolbarPaneID));
    if (toolbar != nullptr) {
        // Under the scene, as the side panels are: the view's commands stay in reach of the
        // toolbar's fields.
        toolbar->AttachToSuperCommander(scene != nullptr ? static_cast<LCommander*>(scene) : mSituation);
        toolbar->SetScene(scene);
    }
    AssociateTimeControls(toolbar, scene, scene);
    // The scene becomes the target whenever the window is activated.
    if (scene != nullptr) MarkLatentChain(scene);
    // The sky window shows in front of it once the document is read.
    if (panels != base) {
        PlaceControlsWindow(*base, *panels);
        panels->ShowPane();
        WindowMenu::AddWindow(panels);
        base->ApplyWindowMode(cmd_WindowModeSecondDisplay);
    }
}

void TCaelixDoc::WireSidePanels(TBaseWindow* window, TScene* scene) {
    if (auto* panels = dynamic_cast<TMultiPanelViewAssociatedWithScene*>(window->FindPaneWithId(kMultiPanelPaneID)))
        panels->SetScene(scene);
    auto* strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
    if (strip == nullptr) return;
    // The chain: panels, strip, scene (the window has no toolbar yet): a panel that has the
    // keyboard leaves the view's commands and keys in reach.
    strip->AttachToSuperCommander(scene != nullptr ? static_cast<LCommander*>(scene) : mSituation);
    strip->TSceneAssociationMixin::SetScene(scene);
    // Without a toolbar the keyboard goes back to the scene, not to nothing, while no
    // panel shows.
    strip->SetFallbackCommander(scene);
    strip->SetMinimumValue(1);
    strip->SetMaximumValue(1);
    TProduct* edition = TProduct::Get(false);
    if (edition != nullptr) edition->AddSidePanels(scene, strip, strip);
    if (scene != nullptr) strip->AttachListener(scene);
    // The graph band, its divider and the scroller keep their left edges on the strip's
    // right edge from the start, so the strip covers none of them.
    std::vector<LPane*> followers;
    for (PaneIDT id : {kGraphBandPaneID, kSkyDividerPaneID, kSceneScrollerPaneID}) {
        LPane* pane = window->FindPaneWithId(id);
        auto* listener = dynamic_cast<LListener*>(pane);
        if (listener == nullptr) continue;
        strip->AttachListener(listener);
        followers.push_back(pane);
    }
    // An edition without side panels shows no strip: an empty tab column would stand
    // beside the sky as a bare strip, and the sky takes its place.
    if (strip->CountTabs() == 0)
        strip->HidePane();
    else if (edition == nullptr || edition->GetEditionLetter() != 't')
        strip->Close(false);
    TMessage placed(msg_SidePanelsChanged, 0, reinterpret_cast<intptr_t>(strip));
    for (LPane* pane : followers) FollowSidePanels(*pane, &placed);
}

namespace {

// The edition's second window, when it has one: a window under the scene.
LWindow* FindPanelWindow(TScene* scene) {
    if (scene == nullptr) return nullptr;
    const TArray<LCommander*>& subs = scene->GetSubCommanders();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(subs.GetCount()); ++i)
        if (auto* window = dynamic_cast<LWindow*>(subs.ItemAt(i))) return window;
    return nullptr;
}

// The second window's panels are measured by their widths, which its dividers take again.
void KeepPanelWindowWidths(LWindow& panels) {
    struct Kept {
        PaneIDT panel;
        int preference;
    };
    static constexpr Kept kKept[] = {{0x46696E64, 1}, {0x4F707469, 2}, {0x4D6F7669, 4}, {0x496E6650, 3}};   // 'Find' 'Opti' 'Movi' 'InfP'
    TPreferences& preferences = ApplicationPreferences();
    for (const Kept& kept : kKept) {
        if (LPane* pane = panels.FindPaneWithId(kept.panel)) {
            int16_t width = 0, height = 0;
            pane->CopyFrameSize(width, height);
            preferences.mPanelLayout[kept.preference] = width;
        }
    }
}

}  // namespace

void TCaelixDoc::SavePanelLayout() {
    // Each panel's width goes back to its preference, for the next window.
    auto* base = dynamic_cast<TBaseWindow*>(GetWindow());
    KeepSkyDividerPosition(base);
    const TProduct* edition = TProduct::Get(false);
    if (edition != nullptr && edition->GetEditionLetter() == 'd') {
        if (LWindow* panels = FindPanelWindow(GetScene())) KeepPanelWindowWidths(*panels);
        return;
    }
    auto* strip = base != nullptr ? dynamic_cast<TSceneTabs*>(base->FindPaneWithId(kSceneTabsPaneID)) : nullptr;
    if (strip == nullptr) return;
    struct Kept {
        PaneIDT panel;
        int preference;
    };
    static constexpr Kept kKept[] = {{0x46696E64, 1}, {0x4F707469, 2}, {0x496E6650, 3},
                                     {0x4D6F7669, 4}, {0x506C616E, 5}, {0x496E6437, 6}};
    TPreferences& preferences = ApplicationPreferences();
    for (const Kept& kept : kKept) {
        auto* panel = dynamic_cast<TPanel*>(strip->FindPaneWithId(kept.panel));
        if (panel != nullptr && panel->GetTab() != nullptr)
            preferences.mPanelLayout[kept.preference] = int16_t(panel->GetTab()->GetPanelWidth());
    }
}
