/*
 * Passes a window's clicks and drawing on to the plug-in that owns it. DrawPane holds the update
 * region just long enough for DrawContent to hand the plug-in a copy.
 */
#include "plugins/host/plugin_window.h"

#include "foundation/os/event_record.h"
#include "plugins/host/plugin.h"
#include "scene/pane/scene.h"
#include "toolbox/win32/regions.h"

TPluginWindow::TPluginWindow(int16_t templateID, uint32_t attributes, TPlugin* plugin, LCommander* superCommander)
    : LWindow(templateID, attributes, superCommander), mPlugin(plugin) {}

TPluginWindow::~TPluginWindow() = default;

void TPluginWindow::OnClick(SMouseDownEvent& event) {
    // A click is dropped when the window cannot take the drawing focus.
    if (!EstablishFocus(nullptr)) return;
    mPlugin->SendEvent(kSelWindowClick, event.event, TScene::GetCurrentScene());
}

void TPluginWindow::DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) {
    mUpdate = updateRegion;
    // Clears mUpdate on every way out, exceptions included, so no later drawing uses the caller's
    // region.
    struct Forget {
        RgnHandle& region;
        ~Forget() { region = nullptr; }
    } forget{mUpdate};
    LWindow::DrawPane(updateRegion, withSubpanes, withSelf);
}

void TPluginWindow::DrawContent() {
    LWindow::DrawContent();
    // The plug-in gets a region of its own, which it may change; the window's stays as it is.
    StRegion update;
    // Without an update region, the whole port counts as needing drawing.
    if (mUpdate != nullptr) CopyRegion(mUpdate, update);
    else SetRegionToRect(update, GetPortRect(GetOwnerPort()));
    mPlugin->DoOperation(kSelDrawWindow, static_cast<RgnHandle>(update));
}

void TPluginWindow::RequestClose() {
    LCommander* super = GetSuperCommander();
    // The super commander may refuse, and the window then stays visible.
    if (super != nullptr && !super->AllowSubCommanderRemoval(this)) return;
    HidePane();
    FlagCommandStatusRefresh(true);
}
