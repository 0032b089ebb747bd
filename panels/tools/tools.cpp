#include "panels/tools/tools.h"

#include <memory>
#include <windows.h>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/values/product_identity.h"
#include "framework/controls/appearance_theme.h"
#include "framework/winproc/window_procs.h"
#include "location/planet_location.h"
#include "plugins/bridge/plugin_events.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/tracking/scene_tools.h"
#include "scene/view/projector.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr double kObjectNearPixels = 2.0;
constexpr double kLargeDiscPixels = 100.0;
constexpr double kBrightStarMargin = 1.5;   // magnitudes brighter than the limit
constexpr int32_t kStarLayerKind = 9000;
constexpr uint32_t kHipparcosStarClass = 'HipS';
constexpr uint32_t kGuideStarClass = 'HSel';
constexpr uint32_t kHorizonNodeClass = 'PrSe';
constexpr uint32_t kHorizonPictureClass = 'ElSe';
constexpr int32_t kBodyTypeRing = 4;       // kinds of body the observer cannot scroll over
constexpr int32_t kBodyTypeSpacecraft = 6;
constexpr char kOrlinEditionLetter = 'd';
constexpr int16_t kEditionCursor = 400;
std::unique_ptr<TTools> gTools;

// The scene whose own window lies under a screen point.
TScene* SceneAtGlobalPoint(QDPoint global) {
    HWND window = WindowFromPoint(POINT{global.h, global.v});
    if (window == nullptr) return nullptr;
    auto* pane = reinterpret_cast<LPane*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return dynamic_cast<TScene*>(pane);
}

QDPoint GlobalToSceneLocal(TScene& scene, QDPoint global) {
    POINT p{global.h, global.v};
    if (HWND window = scene.GetParentNativeWindow()) ScreenToClient(window, &p);
    QDPoint local{int16_t(p.y), int16_t(p.x)};
    scene.WindowPointToLocal(local);
    return local;
}

// Whether a Hipparcos-Tycho or guide star is bright enough, against the scene's limit, to be
// picked rather than dragged.
bool IsBrightStar(const TSelection& star, TSituation* situation) {
    TLayer* stars = situation != nullptr ? situation->FindLayer(kStarLayerKind) : nullptr;
    if (stars == nullptr) return false;
    const double limit = stars->GetMagnitudeLimit() / 100.0 - kBrightStarMargin;
    return star.GetVisualMagnitude(situation) < limit;
}

// Whether the object is the body the observer stands on, seen as a large disc.
bool IsObserverGround(const TSelection& object, TScene& scene) {
    TSituation* situation = scene.GetSituation();
    if (situation == nullptr || !object.IsSolarSystemBody()) return false;
    auto* surface = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    TStaticPlanet* body = object.GetObjectSlot(situation);
    if (surface == nullptr || body == nullptr || body != surface->GetStaticRecord()) return false;
    const double radius = object.GetAngularDiameter(situation) / 2.0 * scene.GetProjector().GetScale();
    return radius > kLargeDiscPixels && body->mBodyType != kBodyTypeRing && body->mBodyType != kBodyTypeSpacecraft;
}

// The scene's palette: presses, drags and cursors follow the tools.
class TToolsPalette : public TSceneToolPalette {
public:
    int32_t ClickInScene(const ToolboxEventRecord& event, TScene& scene) override {
        return TTools::Get()->GetToolAt(event, &scene);
    }
    int32_t DragInScene(const ToolboxEventRecord& event, TScene& scene) override {
        const int32_t tool = TTools::Get()->GetToolAt(event, &scene);
        return tool == kToolSelect || tool == kToolSelectConstellation ? kToolGrab : tool;
    }
    bool SetCursor(const ToolboxEventRecord& event, TScene& scene) override {
        TTools::Get()->SetToolCursor(event, &scene);
        return true;
    }
    void ToolSelected(int32_t tool) override;
};

TToolsPalette gPalette;

// The Orlin edition shows its colour cursor over the sky whatever the tool, when the
// resource file has it; nothing is announced then.
bool SetEditionCursor() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr && edition->GetEditionLetter() == kOrlinEditionLetter && SetColourCursor(kEditionCursor);
}

void AnnounceTool(uint8_t tool) {
    TToolMessage message(tool);
    TTools::Get()->SendToListeners(&message);
}

void TToolsPalette::ToolSelected(int32_t) {
    // The scene under the pointer shows the new cursor without waiting for a move.
    QDPoint mouse;
    GetGlobalMousePoint(mouse);
    if (TScene* scene = SceneAtGlobalPoint(mouse))
        if (HWND window = scene->GetNativeWindow()) SendMessageA(window, WM_SETCURSOR, 0, 1);
    AnnounceTool(uint8_t(GetCurrentSceneTool()));
}

}  // namespace

// The keys held now: the cursor and the tool of a click follow them, and a key let go while
// another window had the keys leaves the thread's own key state behind.
TToolKeys ReadToolKeys() {
    return TToolKeys{IsKeyHeldDown(VK_SPACE), IsKeyHeldDown(VK_SHIFT), IsKeyHeldDown(VK_CONTROL)};
}

// ---- TTools ----

TTools::TTools() = default;
TTools::~TTools() = default;

TTools* TTools::Get() {
    if (!gTools) {
        gTools.reset(new TTools());
        gTools->RestoreTool();
    }
    return gTools.get();
}

uint8_t TTools::GetCurrentTool() const { return uint8_t(GetCurrentSceneTool()); }

void TTools::SetCurrentTool(uint8_t tool) {
    if (tool == kToolNone) return;
    if (&GetSceneToolPalette() == &gPalette) {
        SetCurrentSceneTool(tool);   // the palette then sets the cursor and announces
        return;
    }
    SetCurrentSceneTool(tool);
    gPalette.ToolSelected(tool);
}

void TTools::RestoreTool() { SetCurrentTool(RestoredTool(uint8_t(GetDefaultSceneTool()))); }

void TTools::PreviousTool() { SetCurrentTool(PreviousToolInCycle(GetCurrentTool())); }
void TTools::NextTool() { SetCurrentTool(NextToolInCycle(GetCurrentTool())); }

uint8_t TTools::ResolveAutomaticTool(TScene& scene, QDPoint local) {
    uint8_t candidate = kToolGrab;
    double distance = 0.0;
    std::unique_ptr<TSelection> object = scene.FindObjectAt(float(local.h), float(local.v), distance, false);
    if (!object) return candidate;
    const uint32_t kind = object->GetClassId();
    if (IsHorizonEditing())
        return kind == kHorizonNodeClass || kind == kHorizonPictureClass ? uint8_t(kToolSelect) : candidate;
    if (distance <= kObjectNearPixels) {
        const bool star = kind == kHipparcosStarClass || kind == kGuideStarClass;
        if (!star || IsBrightStar(*object, scene.GetSituation())) candidate = kToolSelect;
    }
    if (IsObserverGround(*object, scene)) candidate = kToolMoveLocation;
    return candidate;
}

uint8_t TTools::GetToolAt(const ToolboxEventRecord& event, TScene* scene) {
    uint8_t tool = GetCurrentTool();
    if (scene != nullptr && tool == kToolAutomatic)
        tool = ResolveAutomaticTool(*scene, GlobalToSceneLocal(*scene, event.where));
    return ApplyModifierKeys(event, tool);
}

uint8_t TTools::ApplyModifierKeys(const ToolboxEventRecord&, uint8_t tool) {
    return ApplyToolKeys(tool, ReadToolKeys(), GetCurrentTool());
}

void TTools::SetToolCursor(const ToolboxEventRecord& event, TScene* scene) {
    if (scene != nullptr) {
        const QDPoint local = GlobalToSceneLocal(*scene, event.where);
        if (OfferCursor(scene, local.h, local.v, event.modifiers)) return;
    }
    if (SetEditionCursor()) return;
    const uint8_t tool = GetToolAt(event, scene);
    const double scale = scene != nullptr ? scene->GetProjector().GetScale() : 0.0;
    const double zoomScale = scene != nullptr ? scene->GetProjector().GetZoomScale() : 0.0;
    const int32_t cursor = CursorOfTool(tool, GetCurrentTool(), ReadToolKeys().control, scale, zoomScale);
    if (cursor == 0) ThemeSetCursor(3);
    else if (cursor > 0) SetResourceCursor(int16_t(cursor));
    AnnounceTool(tool);
}

void SelectToolOfWindowCommand(int16_t offset) {
    uint8_t tool = kToolNone;
    if (ToolOfWindowCommand(offset, tool)) TTools::Get()->SetCurrentTool(tool);
}

TSceneToolPalette& ToolsPalette() {
    TTools::Get();
    return gPalette;
}
