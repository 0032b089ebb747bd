/*
 * Runs the heads-up box: it follows the object under the mouse, decides when a box is due and has
 * the selection draw it. There are two drawing paths. In GDI a cursor tick draws straight to the
 * window and keeps the covered pixels in mSaveUnder, whereas under OpenGL the tick only
 * invalidates the frame and DrawInPluginLayer paints the box as part of it. Settings, style and
 * delay are published through the service records, so the destructor has to withdraw the pointers
 * to its members.
 */
#include "plugins/hud/hud_plugin.h"

#include <windows.h>

#include "foundation/os/event_record.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/timers.h"
#include "foundation/values/value_list.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/host/plugin_records.h"
#include "plugins/host/plugin_window.h"
#include "plugins/plugins_services.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/selection/selection.h"
#include "toolbox/clock.h"
#include "toolbox/hook_list.h"

THUDPlugin* gHUDPlugin = nullptr;

namespace {

constexpr int32_t kHUDLayerOrder = 60400;
constexpr float kPointerGap = 16.0f;

// The program is the one the user works in.
bool ProgramIsActive() {
    HWND front = GetForegroundWindow();
    // With no foreground window this stays 0, which does not match the program's own process id,
    // so the program counts as inactive.
    DWORD process = 0;
    if (front != nullptr) GetWindowThreadProcessId(front, &process);
    return process == GetCurrentProcessId();
}

// A scene that still lives: ids and the remembered pointer may outlive theirs.
bool IsLivingScene(const TScene* scene) {
    if (scene == nullptr) return false;
    // The argument is only compared, never dereferenced, which is what lets a stale pointer be
    // passed in.
    for (int32_t i = 0; i < CountClockScenes(); ++i)
        if (dynamic_cast<TScene*>(GetClockScene(i)) == scene) return true;
    return false;
}

TScene* SceneOf(CxObjectId id) {
    auto* scene = static_cast<TScene*>(GetPluginIds().Find(id, TPluginIdKind::kScene));
    return IsLivingScene(scene) ? scene : nullptr;
}
TSelection* SelectionOf(CxObjectId id) {
    return static_cast<TSelection*>(GetPluginIds().Find(id, TPluginIdKind::kSelection));
}

// The pointer in the scene's own coordinates (the window may hold bars beside the scene);
// false when it lies outside the scene.
// Whether the window under the pointer is the scene's own: a dialog or another window
// over the sky hides what lies under it.
bool PointerOverSceneWindow(TScene* scene) {
    POINT screen{};
    if (!GetCursorPos(&screen)) return false;
    HWND own = scene->GetParentNativeWindow();
    if (own == nullptr) return true;   // nothing to tell it by
    HWND under = WindowFromPoint(screen);
    // The scene may sit in a child window, so the top-level ancestors are compared. A dialog is a
    // top-level window of its own and therefore differs.
    return under != nullptr && GetAncestor(under, GA_ROOT) == GetAncestor(own, GA_ROOT);
}

bool PointerInScene(TScene* scene, FPoint& point) {
    QDPoint local;
    GetGlobalMousePoint(local);
    const bool inside = scene->ScreenPointHits(local) && PointerOverSceneWindow(scene);
    // The vertical coordinate comes first. The point is filled in even when the result is false.
    point = FPoint{float(local.v), float(local.h)};
    return inside;
}

}  // namespace

THUDPlugin::THUDPlugin(const TValueList* prefs, THUDEdition edition) : mEdition(edition) {
    gHUDPlugin = this;
    // Others now hold the address of mSettings, so later changes must assign into this member, as
    // RestoreDefaults does.
    InstallServicesField(PluginsServices, InstallPluginsServices, &TPluginsServices::runningHUDSettings, &mSettings);
    // Has to precede the reading: keys missing from the preferences keep these defaults, and
    // ReadChooserFlags needs the list built here.
    RestoreDefaults();
    if (prefs != nullptr) {
        LStr255 name(mStyle.font.GetName());
        int32_t size = mStyle.font.GetSize();
        ReadHUDSettings(*prefs, mSettings, name, size);
        mStyle.font.SetName(name);
        mStyle.font.SetSize(size);
        ReadChooserFlags(*prefs, mChoosers);
    }
    // RestoreDefaults applied the factory values, so the ones just read have to be applied again.
    ApplySettings();
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::hoverBoxStyle, &mStyle);
}

THUDPlugin::~THUDPlugin() {
    mSaveUnder.Release();
    // The pointers are withdrawn only while they are still this object's, so a display installed
    // later keeps its own.
    if (SceneServices().hoverBoxStyle == &mStyle)
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::hoverBoxStyle, nullptr);
    DoOperation(kSelUnload, nullptr);
    if (gHUDPlugin == this) gHUDPlugin = nullptr;
    if (GetRunningHUDSettings() == &mSettings)
        InstallServicesField(PluginsServices, InstallPluginsServices, &TPluginsServices::runningHUDSettings, nullptr);
}

// Copies the settings to where the drawing code looks for them. A change to mSettings alone does
// not reach the style or the shared delay.
void THUDPlugin::ApplySettings() {
    mStyle.corner = mSettings.corner;
    mStyle.titleColour = mSettings.titleColour;
    mStyle.valueColour = mSettings.valueColour;
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::hoverBoxDelay, mSettings.delay);
}

void THUDPlugin::RestoreDefaults() {
    mSettings = THUDSettings{};
    mStyle.font.SetSize(12);
    mStyle.font.SetDefaultFamily();
    mStyle.font.SetName(LStr255("Verdana"));
    mChoosers = BuildChooserList(mEdition.professional, mEdition.letter);
    // Comes after the reset, which would otherwise turn the box on again for an edition that does
    // not show it.
    if (!mEdition.showsBox) mSettings.show = false;
    ApplySettings();
}

void THUDPlugin::SaveSettings(TValueList& prefs) const {
    THUDSettings settings = mSettings;
    // The delay in use is the shared one, which can differ from mSettings.delay, so that one is
    // saved.
    settings.delay = GetHoverBoxDelay();
    WriteHUDSettings(prefs, settings, mStyle.font.GetName(), mStyle.font.GetSize());
    WriteChooserFlags(prefs, mChoosers);
}

// Puts the covered pixels back if the remembered scene still lives. They are released in either
// case, since without their scene they have nowhere to go.
void THUDPlugin::RedrawOverlay() {
    if (!IsLivingScene(mScene)) mScene = nullptr;
    if (mScene != nullptr && !mSaveUnder.IsEmpty()) {
        TTavrinGDI::Get().SelectPaneDC(mScene);
        mSaveUnder.BlitToWindow();
    }
    mSaveUnder.Release();
}

bool THUDPlugin::KeysDown() const { return AreActivationKeysDown(mSettings, IsShiftKeyDown(), IsControlKeyDown()); }

int32_t THUDPlugin::DoOperation(int32_t selector, void* param) {
    switch (selector) {
        case kSelOpen:
            FillBuiltInOpenRecord(param, kHUDLayerOrder);
            break;
        case kSelObjectUnderMouse:
            OnObjectUnderMouse(static_cast<const PluginMouseObjectRecord*>(param));
            break;
        case kSelLayerDraw:
            DrawInPluginLayer(static_cast<const PluginLayerDrawRecord*>(param));
            break;
        default:
            break;
    }
    return 0;
}

void THUDPlugin::OnObjectUnderMouse(const PluginMouseObjectRecord* record) {
    TScene* scene = record != nullptr ? SceneOf(record->object.scene) : nullptr;
    // Without a usable scene in the record the last one serves, so that a box still on screen can
    // be erased.
    if (scene == nullptr && IsLivingScene(mScene)) scene = mScene;
    if (scene == nullptr) return;
    TSelection* object = record != nullptr ? SelectionOf(record->object.selection) : nullptr;
    // Kept as an id and looked up again when the layer is drawn, because the object may be gone by
    // then.
    mObject = object != nullptr ? record->object.selection : 0;
    mObjectIsReal = object != nullptr && record->object.isSkyObject != 0;
    THUDSettings settings = mSettings;
    settings.delay = GetHoverBoxDelay();   // the horizon editor may have set it
    if (scene->IsOpenGLActive()) {
        if (record != nullptr && record->changed != 0) mDeadline.Restart(TickCount(), settings.delay);
        // Asked for on each tick with an object, changed or not, because the box appears only in a
        // frame drawn after the deadline.
        if (object != nullptr) scene->InvalidateFrame();
        return;
    }
    THoverTick tick;
    tick.active = ProgramIsActive() && record != nullptr && object != nullptr;
    tick.keysDown = KeysDown();
    tick.changed = record != nullptr && record->changed != 0;
    tick.realObject = mObjectIsReal;
    tick.boxShown = !mSaveUnder.IsEmpty();
    const THoverAction action = DecideHoverBox(settings, mDeadline, TickCount(), tick);
    // The old pixels must go back before the new box saves what lies beneath it, or the old box
    // would be saved as background.
    if (action.erase) RedrawOverlay();
    if (!action.draw) return;
    mScene = scene;
    FPoint pointer;
    if (!PointerOverSceneWindow(scene)) return;
    PointerInScene(scene, pointer);
    // The object is not null here: a draw is decided only for an active tick, and that requires
    // one.
    if (!object->WantsHoverInfo(scene)) return;
    std::vector<TChooserAtom*> atoms = ChosenAtoms(mChoosers);
    object->DrawHoverInfo(scene, atoms, pointer.v, pointer.h + kPointerGap, &mSaveUnder);
}

void THUDPlugin::DrawInPluginLayer(const PluginLayerDrawRecord* record) {
    TScene* scene = record != nullptr ? SceneOf(record->scene) : nullptr;
    if (scene == nullptr) return;
    TSelection* object = SelectionOf(mObject);
    FPoint pointer;
    if (scene->IsOpenGLActive()) {
        if (!mSettings.show || object == nullptr) return;
        const bool keys = KeysDown();
        // Held keys skip the delay and the test for real objects, as in DecideHoverBox, but not
        // the show setting tested above.
        if (!keys) {
            if (!mSettings.showAfterDelay || !mDeadline.HasPassed(TickCount())) return;
            if (mSettings.realObjectsOnly && !mObjectIsReal) return;
        }
        if (!PointerInScene(scene, pointer)) return;
        mScene = scene;
        if (!object->WantsHoverInfo(scene)) return;
        std::vector<TChooserAtom*> atoms = ChosenAtoms(mChoosers);
        // No save-under is passed, since the box is part of the frame and vanishes with the next
        // one.
        object->DrawHoverInfo(scene, atoms, pointer.v, pointer.h + kPointerGap, nullptr);
        return;
    }
    // GDI: a shown box is drawn again over the new frame, its pixels taken anew.
    if (mSaveUnder.IsEmpty() || scene != mScene || object == nullptr) return;
    if (!PointerInScene(scene, pointer) || !object->WantsHoverInfo(scene)) return;
    std::vector<TChooserAtom*> atoms = ChosenAtoms(mChoosers);
    // The saved pixels belong to the previous frame, so they are dropped and not blitted, which
    // would put old sky over the new picture.
    mSaveUnder.Release();
    object->DrawHoverInfo(scene, atoms, pointer.v, pointer.h + kPointerGap, &mSaveUnder);
}
