// The horizon editor's share of the scene's clicks and keys: a click picks the nearest
// node or picture of the location's scenery, selects it and drags it while the button is
// held; the arrow keys nudge the single selected element.
#include <windows.h>

#include "foundation/time/scenery_switch.h"
#include "foundation/time/timers.h"
#include "horizon/ground_view.h"
#include "horizon/horizon_drawer.h"
#include "horizon/scenery/horizon_selection.h"
#include "location/planet_location.h"
#include "scene/pane/horizon_edit_hooks.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

constexpr DWORD kDragPollMs = 5;

// Null without a situation, a planet location or a scenery. Whether the scenery is the default one
// does not matter here, so isDefault is ignored.
T3DHorizonDrawer* EditedDrawer(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    auto* location = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
    bool isDefault = false;
    return location != nullptr ? location->GetSceneryDrawer(isDefault) : nullptr;
}

// The drag redraws at once, in the interactive mode.
void RedrawNow(TScene& scene) {
    scene.SetDrawingMode(2);
    scene.ForceFullRedraw();
    scene.DrawNow();
    scene.SetDrawingMode(1);
}

class THorizonEditor : public THorizonEditHooks {
public:
    // False leaves the click to the scene: when editing is off, or when nothing was picked. True
    // means it was used up, even if no drag followed.
    bool Click(TScene& scene, QDPoint start) override {
        if (!IsHorizonEditing()) return false;
        T3DHorizonDrawer* drawer = EditedDrawer(scene);
        if (drawer == nullptr) return false;
        std::unique_ptr<THorizonSelection> picked = PickHorizonElement(*drawer, start.v, start.h);
        if (!picked) return false;
        // The situation needs no test: EditedDrawer found its drawer through it.
        scene.GetSituation()->SetSelection(picked.get());
        FPoint anchor;
        // An element that cannot be projected is still selected, but it has no screen position to
        // drag from.
        if (!drawer->ProjectHorizonPoint(picked->GetAzimuth(), picked->GetHeight(), picked->GetDistance(), anchor))
            return true;
        // Whole pixels, like the mouse, so the dragged position moves in whole steps.
        anchor = FPoint{float(int32_t(anchor.v)), float(int32_t(anchor.h))};
        QDPoint last = start;
        while (IsSceneButtonHeld()) {
            QDPoint mouse;
            scene.GetLocalMousePoint(mouse);
            if (mouse.v != last.v || mouse.h != last.h) {
                last = mouse;
                // The mouse's travel is added to the element's own position, so it does not jump
                // to the pointer. In (v, h), anchor (200, 300), start (203, 305) and mouse (213,
                // 300) give (210, 295).
                const FPoint p{anchor.v + float(mouse.v - start.v), anchor.h + float(mouse.h - start.h)};
                const bool control = IsControlKeyDown();
                if (auto* node = dynamic_cast<TNodeSelection*>(picked.get())) DragNode(*node, p, control);
                if (auto* picture = dynamic_cast<TPictureSelection*>(picked.get())) DragPicture(*picture, anchor, p, control);
                RedrawNow(scene);
            }
            // The loop polls the button, and the pause keeps it from taking up a whole processor.
            Sleep(kDragPollMs);
        }
        // A click without movement has not redrawn anything yet, so this one shows the new
        // selection.
        RedrawNow(scene);
        return true;
    }

    bool Key(TScene& scene, int32_t charCode, bool control) override {
        if (!IsHorizonEditing()) return false;
        TSituation* situation = scene.GetSituation();
        // Keys act on exactly one selected element; with none or several the scene keeps the key.
        if (situation == nullptr || situation->GetSelectionCount() != 1) return false;
        auto* selection = dynamic_cast<THorizonSelection*>(situation->GetSelectionList().GetItem(0));
        // The selection decides which keys it knows. One it refuses is returned to the scene
        // without a redraw.
        if (selection == nullptr || !selection->HandleKey(charCode, control)) return false;
        RedrawNow(scene);
        return true;
    }
};

}  // namespace

THorizonEditHooks& HorizonEditor() {
    static THorizonEditor editor;
    return editor;
}
