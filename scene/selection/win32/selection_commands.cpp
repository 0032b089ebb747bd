// The object's part of the sky view's contextual menu and the commands that come back from
// it. Entries whose window the program has not installed (the image window, the
// finder-indicator dialog) are not offered.
#include <cmath>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/values/product_identity.h"
#include "scene/scene_commands.h"
#include "scene/scene_string_lists.h"
#include "toolbox/win32/system_events.h"
#include "location/stationary_location.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_graph.h"
#include "scene/pane/scene_planner.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_windows.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "scene/tracking/view_actions.h"

namespace {

enum : int16_t {
    kObjectEntryText = 2,
    kZoomToObjectText = 5,
    kShowInfoText = 6,
    kImageWindowText = 19,
    kBackToSunText = 34,
    kFinderIndicatorText = 56,
    kGraphAddText = 40,
    kGraphRemoveText = 64,
    kPlannerAddText = 53,
    kPlannerRemoveText = 54,
};
constexpr int16_t kSelectUndoText = 69;
constexpr int16_t kDeselectUndoText = 26;
constexpr int16_t kZoomToUndoText = 6;
constexpr int32_t kConstellationLayer = 6000;
constexpr double kConstellationPickLimit = 0.1;   // radians

// An item whose text is the list's item with its first '*' replaced by the object's name.
TContextualMenuItem NamedItem(const TSelection& object, TSituation* situation, int16_t textItem, int32_t command,
                              int32_t order) {
    TContextualMenuItem item;
    item.text.AssignStringListItem(kContextMenuListID, textItem);
    LStr255 name;
    object.GetDisplayName(name, situation, true);
    const uint8_t star = item.text.FindBytes("*", 1, 1);
    if (star != 0) item.text.ReplaceRange(star, 1, name.TextPtr(), name.Length());
    item.command = command;
    item.order = order;
    return item;
}

bool IsScenesOwnSelection(const TSelection& object, TScene* scene) {
    const TSelection* own = scene != nullptr ? scene->GetTrackedObject() : nullptr;
    return own != nullptr && own->IsSameObject(object);
}

// Selects the object (or with none, nothing) as a click would, as one undoable step; the
// object is deleted, the situation keeps its own copies.
void RunSelection(TScene* scene, TSituation* situation, std::unique_ptr<TSelection> object) {
    if (scene == nullptr || situation == nullptr) return;
    std::unique_ptr<TScrollSelectAction> action =
        TScrollSelectAction::OfView(*scene, object ? kSelectUndoText : kDeselectUndoText);
    if (object && situation->IsSelected(object.get())) {
        situation->Deselect(object.get(), false);
        object.reset();
    } else if (object && WasKeyDownAtMessage(VK_SHIFT)) {
        situation->AddToSelection(object.get(), false, false);
    } else {
        situation->SetSelection(object.get());
    }
    situation->SubmitUndoableAction(action.release());
}

std::unique_ptr<TSelection> ConstellationOf(const TSelection& object, TScene* scene, TSituation* situation) {
    TLayer* layer = situation->FindLayer(kConstellationLayer);
    FPoint point;
    if (layer == nullptr || !object.GetScreenPoint(scene, point)) return nullptr;
    return std::unique_ptr<TSelection>(
        layer->FindObjectAt(scene, int32_t(point.v), int32_t(point.h), true, kConstellationPickLimit));
}

// Sets the clock to the object's rising, transit or setting, solved on a scratch copy of
// the place and time; one undoable step, nothing when the solver finds no full answer.
void GoToEvent(const TSelection& object, TSituation& situation, int32_t command) {
    TFlowingTime* time = situation.GetTime();
    if (time == nullptr) return;
    double days[3] = {0.0, 0.0, 0.0};
    {
        TScratchSituation scratch(situation);
        if (object.SolveVisibilityTimes(scratch.Get(), days[0], days[1], days[2]) != kVisibilityAllFound) return;
    }
    std::unique_ptr<TTimeAction> action = TimeActionOfSituation(situation);
    time->SetJulianDay(days[command - kContextRiseTime], false);
    situation.SubmitUndoableAction(action.release());
}

// Adds the object to the scene's graph, showing a collapsed graph pane, or takes it off;
// false without a graph pane.
bool GraphCommand(const TSelection& object, TScene* scene, int32_t command) {
    TSceneGraph* graph = scene != nullptr ? GraphOf(*scene) : nullptr;
    if (graph == nullptr) return false;
    if (command == kContextGraphRemove) {
        graph->RemoveFromGraph(object);
        return true;
    }
    graph->AddToGraph(object);
    if (graph->IsGraphCollapsed()) scene->HandleCommand(cmd_ShowGraph, nullptr);
    return true;
}

void GoTo(const TSelection& object, TScene* scene, bool pan) {
    if (scene != nullptr) scene->SelectObject(&object, kSelectUndoText, false, false, pan, true, false, true);
}

TContextualMenuItem PlainItem(int16_t textItem, int32_t command, int32_t order) {
    TContextualMenuItem item;
    item.text.AssignStringListItem(kContextMenuListID, textItem);
    item.command = command;
    item.order = order;
    return item;
}

// An observer fixed in space somewhere other than the Sun's centre.
TStationaryLocation* FixedObserverAwayFromSun(TSituation* situation) {
    auto* fixed = situation != nullptr ? dynamic_cast<TStationaryLocation*>(situation->GetLocation()) : nullptr;
    if (fixed == nullptr) return nullptr;
    const TCartesian& at = fixed->GetStoredPosition();
    return at.x != 0.0 || at.y != 0.0 || at.z != 0.0 ? fixed : nullptr;
}

// The fixed observer goes to the Sun's centre, the view kept as it is, and the view then
// turns to the Sun.
void BackToSun(TScene* scene, TSituation* situation, bool pan) {
    auto* fixed = situation != nullptr ? dynamic_cast<TStationaryLocation*>(situation->GetLocation()) : nullptr;
    if (fixed == nullptr) return;
    fixed->SetPositionFrom(scene != nullptr ? &scene->GetProjector() : nullptr, kFrameJ2000, TCartesian(0.0, 0.0, 0.0));
    if (TSelection* sun = situation->GetRootSelection()) {
        const std::unique_ptr<TSelection> target = sun->Clone();
        GoTo(*target, scene, pan);
    }
}

// The add-indicator dialog, its new indicator fixed at the object, and placed at the
// object's point when that is in view.
void AddIndicatorAt(const TSelection& object, TScene* scene, TSituation* situation) {
    const AddIndicatorOpener open = GetAddIndicatorOpener();
    if (open == nullptr || scene == nullptr) return;
    TCartesian direction;
    object.GetDirection(situation, direction, 0.0);
    int16_t dv = 0, dh = 0;
    FPoint point;
    if (object.GetScreenPoint(scene, point)) {
        const FRect frame = scene->GetViewRectF();
        dv = int16_t(std::trunc(point.v - (frame.top + frame.bottom) / 2.0f));
        dh = int16_t(std::trunc(point.h - (frame.left + frame.right) / 2.0f));
    }
    open(scene, direction, dv, dh);
}

}  // namespace

void TSelection::AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint, std::vector<TContextualMenuItem>& items,
                                     bool) const {
    TContextualMenuItem own = NamedItem(*this, situation, kObjectEntryText, kContextObjectEntry, 3000);
    const bool isOwn = IsScenesOwnSelection(*this, scene);
    own.enabled = !isOwn;
    own.mark = isOwn ? kContextCheckMark : 0;
    items.push_back(own);
    const TProductIdentity* edition = GetProductIdentity(false);
    if (edition != nullptr && edition->HasProfessionalFeatures() && GetAddIndicatorOpener() != nullptr)
        items.push_back(PlainItem(kFinderIndicatorText, kContextFinderIndicator, 11200));
    if (FixedObserverAwayFromSun(situation) != nullptr) items.push_back(PlainItem(kBackToSunText, kContextBackToSun, 13000));
    if (edition == nullptr || edition->OffersZoomToObjectItem())
        items.push_back(NamedItem(*this, situation, kZoomToObjectText, kContextZoomToObject, 3100));
    if (edition != nullptr && edition->OffersImageWindowItem() && HasImage(situation)) {
        TContextualMenuItem item = NamedItem(*this, situation, kImageWindowText, kContextImageWindow, 11100);
        const TImageWindowHooks& window = GetImageWindowHooks();
        item.enabled = !(window.isOpen != nullptr && window.isOpen());
        items.push_back(item);
    }
    if (IsSelectable() && !IsHorizonEditing())
        items.push_back(NamedItem(*this, situation, kShowInfoText, kContextShowInfo, 26000));
    if (const TSceneGraph* graph = scene != nullptr ? GraphOf(*scene) : nullptr) {
        const bool graphed = graph->IsGraphed(*this);
        items.push_back(PlainItem(graphed ? kGraphRemoveText : kGraphAddText,
                                  graphed ? kContextGraphRemove : kContextGraphAdd, 10000));
    }
    if (const TScenePlanner* planner = scene != nullptr && IsSelectable() ? PlannerOf(*scene) : nullptr) {
        const bool planned = planner->IsInPlanner(*this, situation);
        items.push_back(PlainItem(planned ? kPlannerRemoveText : kPlannerAddText, kContextPlannerToggle, 10200));
    }
}

bool TSelection::DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) {
    const bool pan = GetPanToObjects();
    switch (command) {
        case kContextSelectObject: RunSelection(scene, situation, Clone()); return true;
        case kContextDeselectAll: RunSelection(scene, situation, nullptr); return true;
        case kContextSelectConstellation:
            if (situation != nullptr) RunSelection(scene, situation, ConstellationOf(*this, scene, situation));
            return true;
        case kContextCentreObject: PassToSceneCode50(scene, pan); return true;
        case kContextObjectEntry: PassToScene(scene, pan); return true;
        case kContextZoomToObject: PassToSceneCode6(scene, true); return true;
        case kContextShowInfo:
            if (scene != nullptr && scene->GetInfoPanel() != nullptr) scene->GetInfoPanel()->ShowSelection(this, true);
            return true;
        case kContextMoveObserver: MoveObserverTo(situation); return true;
        case kContextImageWindow: OpenImageWindow(scene); return true;
        case kContextRiseTime:
        case kContextTransitTime:
        case kContextSetTime:
            if (situation != nullptr) GoToEvent(*this, *situation, command);
            return true;
        case cmd_ToggleHorizon: case cmd_Daylight: case cmd_NoLightPollution: case cmd_MildLightPollution:
        case cmd_StrongLightPollution: case cmd_Ecliptic: case cmd_ToggleStars: case cmd_TogglePlanets:
            if (situation != nullptr) situation->HandleCommand(command, nullptr);
            return true;
        case kContextGraphAdd:
        case kContextGraphRemove: return GraphCommand(*this, scene, command);
        case kContextBackToSun: BackToSun(scene, situation, pan); return false;
        case kContextFinderIndicator: AddIndicatorAt(*this, scene, situation); return false;
        case kContextPlannerToggle: {
            TScenePlanner* planner = scene != nullptr ? PlannerOf(*scene) : nullptr;
            if (planner == nullptr) return false;
            if (planner->IsInPlanner(*this, situation)) planner->RemoveFromPlanner(*this);
            else planner->AddToPlanner(*this);
            return true;
        }
        default: return false;
    }
}

void TSelection::PassToScene(TScene* scene, bool pan) const { GoTo(*this, scene, pan); }
void TSelection::PassToSceneCode50(TScene* scene, bool pan) const { GoTo(*this, scene, pan); }
// The view closes in on the object and follows it, so that the flowing time does not carry
// it out of the narrow field; an object below the ground is first the subject of a notice.
void TSelection::PassToSceneCode6(TScene* scene, bool pan) const {
    if (scene != nullptr) scene->ShowTimedNotice(this, kZoomToUndoText, true, true, pan, false, true, true, true);
}
