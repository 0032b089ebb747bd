#include "plugins/host/plugin.h"

#include "foundation/core/exceptions.h"
#include "framework/winproc/plugin_seam.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/pane/scene.h"
#include "scene/pane/telescope_following.h"
#include "scene/situation/situation.h"
#include "scene/selection/selection_list.h"
#include "plugins/host/plugin_guard.h"
#include "plugins/host/plugin_layer.h"
#include "plugins/host/plugin_window.h"
#include "framework/app/application.h"
#include "framework/menus/menu.h"
#include "framework/menus/window_menu.h"
#include "framework/windows/window_layering.h"
#include "plugins/host/plugin_records.h"
#include "plugins/host/plugin_menus.h"
#include "plugins/plugins_services.h"
#include "foundation/time/timers.h"
#include "scene/layers/handler_list.h"
#include <cstring>

namespace {
TPlugin* gTelescope = nullptr;
constexpr int32_t kTelescopeError = 9993;
constexpr int32_t kWindowCommandBase = 5702;
constexpr uint32_t kRegularAttributes = 0x18500000u;
constexpr uint32_t kFloatingAttributes = 0x40080000u;

constexpr int32_t kOldestInterfaceVersion = 1;

void CopyText(LStr255& out, const CxStr255 text) { out.AssignRaw(text + 1, text[0]); }
}  // namespace

TPlugin* GetTelescopePlugin() { return gTelescope; }

CxObjectId SceneId(TScene* scene) { return GetPluginIds().IdFor(scene, TPluginIdKind::kScene); }

CxObjectId DocumentIdOfScene(TScene* scene) {
    return scene != nullptr ? DocumentIdOfSituation(scene->GetSituation()) : 0;
}

TPlugin::~TPlugin() {
    if (gTelescope == this) gTelescope = nullptr;
    mWindow.reset();
    StopTimer();
}

void TPlugin::Open(int16_t number) {
    mNumber = number;
    PluginInfoRecord info{};
    info.version = CX_PLUGIN_INTERFACE_VERSION;
    info.loadPermission = 1;
    info.windowResourceId = 3004;
    DoOperation(kSelOpen, &info);
    if (HasFailed()) ThrowLException(kPluginFailedError);
    mInterfaceVersion = info.version;
    if (info.version < kOldestInterfaceVersion || info.version > CX_PLUGIN_INTERFACE_VERSION)
        ThrowLException(kUnknownInterfaceVersionError);
    if (info.loadPermission == 0) ThrowLException(int32_t(FourCC("asrt")));
    if (info.windowResourceId == 9000) info.windowResourceId = 3004;
    mWantsWindowMessages = info.wantsWindowMessages != 0;
    if (info.version >= 3 && info.isTelescope != 0) {
        if (gTelescope != nullptr) ThrowLException(kTelescopeError);
        gTelescope = this;
    }
    if (info.wantsWindow != 0) {
        mWishes.window = true;
        mWishes.floating = info.floating != 0;
        mWishes.showWindow = info.showWindow != 0;
        mWishes.windowResourceId = int16_t(info.windowResourceId);
        mWishes.windowAttributes = kRegularAttributes | (mWishes.floating ? kFloatingAttributes : 0u);
        CopyText(mWishes.windowItem, info.windowItemText);
        CreatePluginWindow(info, mWishes.windowAttributes);
        DoOperation(kSelWindowCreated, mWindow->GetOwnerPort());
        DoOperation(kSelWindowHandle, mWindow->GetWindowHandle());
        if (HasFailed()) ThrowLException(kPluginFailedError);
        AddWindowItem(number, mWishes.windowItem);
    }
    if (info.wantsIdle != 0) {
        mWishes.idle = true;
        StartTimer(0.1);
    }
    CopyText(mWishes.aboutItem, info.aboutItemText);
    PluginMenus::AddAboutItem(number, mWishes.aboutItem);
    if (info.wantsGoItem != 0) {
        CopyText(mWishes.goItem, info.goItemText);
        PluginMenus::AddGoItem(number, mWishes.goItem);
    }
    mWishes.layerOrder = info.layerOrder;
    if (info.layerOrder != 0 && GetHandlerList() != nullptr) {
        const auto seed = uint32_t(int64_t(GetPerformanceMicroseconds() / 1000000.0));
        GetHandlerList()->AddHandler(std::make_unique<TPluginLH>(ChoosePluginLayerKind(seed), this, info.layerOrder),
                                     false);
    }
}

void TPlugin::UndoOpen() {
    StopTimer();
    PluginMenus::RemoveItems(mNumber);
    if (gTelescope == this) gTelescope = nullptr;
    if (mWindow != nullptr) {
        if (LMenu* menu = WindowMenu::Find()) menu->DeleteCommandItem(kWindowCommandBase + mNumber);
        mWindow.reset();
    }
}

void TPlugin::CreatePluginWindow(const PluginInfoRecord& info, uint32_t attributes) {
    mWindow = std::make_unique<TPluginWindow>(int16_t(info.windowResourceId & 0xFFFF), attributes, this, gApplication);
    mWindow->CompleteCreation();
    // Titled as its Window-menu item, which is how the user knows it.
    if (mWishes.windowItem.Length() > 0) mWindow->SetCaption(mWishes.windowItem);
    // The record's frame is in screen coordinates: its corner places the window, its size
    // sizes the whole frame.
    const int16_t top = info.windowFrame[0], left = info.windowFrame[1];
    const int16_t height = int16_t(info.windowFrame[2] - top), width = int16_t(info.windowFrame[3] - left);
    mWindow->MoveToGlobal(QDPoint{top, left});
    if (width > 0 && height > 0) {
        const QDRect frame = mWindow->GetFrameRectGlobal();
        SetWindowPos(mWindow->GetWindowHandle(), nullptr, frame.left, frame.top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (info.showWindow != 0) ShowInFront();
}

void TPlugin::ShowInFront() {
    mWindow->ShowPane();
    mWindow->BringToFront();
}

void TPlugin::AddWindowItem(int16_t number, const LStr255& text) {
    LMenu* menu = WindowMenu::Find();
    if (menu == nullptr || text.Length() == 0) return;
    menu->AddCommandItem(text, kWindowCommandBase + number, menu->ItemCount());
}

// A shown window behind others comes forward; only one in front is hidden.
void TPlugin::ToggleWindow() {
    if (mWindow == nullptr) return;
    if (mWindow->IsVisible() && IsWindowInFront()) mWindow->HidePane();
    else ShowInFront();
}

// In front: no other visible window of the program that is neither floating nor modal lies
// above it (a floating plug-in window: the front floating window).
bool TPlugin::IsWindowInFront() const {
    if (mWindow == nullptr) return false;
    if (mWindow->HasAttribute(windAttr_Floating)) return IsFrontWindowOfLayer(*mWindow);
    HWND mine = mWindow->GetWindowHandle();
    for (HWND w = GetTopWindow(nullptr); w != nullptr && w != mine; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (!IsWindowVisible(w) || GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId()) continue;
        LWindow* other = LWindow::FindByNativeHandle(w);
        if (other != nullptr && !other->HasAttribute(windAttr_Floating) && !other->HasAttribute(windAttr_Modal))
            return false;
    }
    return true;
}

void TPlugin::SuspendWindow() {
    mWasShownBeforeSuspend = mWishes.floating && mWindow != nullptr && mWindow->IsVisible();
    if (mWasShownBeforeSuspend) mWindow->HidePane();
}

void TPlugin::ResumeWindow() {
    if (mWasShownBeforeSuspend && mWindow != nullptr) mWindow->ShowPane();
}

void TPlugin::Tick(ToolboxEventRecord* event) {
    ++gPluginCallDepth;
    struct Lower {
        ~Lower() { --gPluginCallDepth; }
    } lower;
    const ToolboxEventRecord none{};
    SendEvent(kSelIdle, event != nullptr ? *event : none, TScene::GetCurrentScene());
}

int32_t TPlugin::SendEvent(int32_t selector, const ToolboxEventRecord& event, TScene* scene) {
    PluginEvent copy{};
    copy.what = event.what;
    copy.message = event.message;
    copy.when = event.when;
    copy.v = event.where.v;
    copy.h = event.where.h;
    copy.modifiers = event.modifiers;
    PluginEventCall call{};
    call.event = &copy;
    call.document = DocumentIdOfScene(scene);
    DoOperation(selector, &call);
    if (scene != nullptr && call.action != kPluginActionNone) CarryOutAction(selector, call, *scene);
    return call.action;
}

void TPlugin::CarryOutAction(int32_t selector, const PluginEventCall& call, TScene& scene) {
    switch (call.action) {
    case kPluginActionCentreHorizon:
    case kPluginActionCentreMapped:
        // The idle answer is the telescope's position: followed only while the scene follows it.
        if (selector == kSelIdle && call.action == kPluginActionCentreMapped && !FollowsTelescope(&scene)) return;
        if (call.actionParam != nullptr)
            CentreOnPluginDirection(scene, *static_cast<const PluginDirectionRecord*>(call.actionParam),
                                    call.action == kPluginActionCentreHorizon);
        return;
    case kPluginActionMoveObserver:
        if (call.actionParam != nullptr)
            MoveObserverForPlugin(scene, *static_cast<const PluginLocationRecord*>(call.actionParam));
        return;
    case kPluginActionRedraw:
        scene.ForceFullRedraw();
        return;
    default:
        return;
    }
}

void TPlugin::SelectionChanged(TSituation* situation) {
    TSelection* single = nullptr;
    if (situation != nullptr && situation->GetSelectionList().GetCount() == 1)
        single = situation->GetSelectionList().GetItem(0);
    TScene* scene = single != nullptr ? TScene::FindSceneOf(situation) : nullptr;
    if (scene == nullptr) {
        DoOperation(kSelSelectionChanged, nullptr);
        return;
    }
    PluginObjectRecord record{};
    FillPluginObjectRecord(single, record, scene);
    DoOperation(kSelSelectionChanged, &record);
}

TExternalPlugin::TExternalPlugin(HMODULE module, std::wstring path) : mModule(module), mPath(std::move(path)) {
    mEntry = reinterpret_cast<PluginEntryPoint>(reinterpret_cast<void*>(GetProcAddress(module, "DoOperation")));
}

TExternalPlugin::~TExternalPlugin() {
    DoOperation(kSelUnload, nullptr);
    StopTimer();
    mEntry = nullptr;
    // A module that faulted stays loaded: its detach code may fault as well.
    if (mModule != nullptr && !HasFailed()) FreeLibrary(mModule);
    mModule = nullptr;
}

int32_t TExternalPlugin::DoOperation(int32_t selector, void* param) {
    if (mEntry == nullptr || HasFailed()) return 0;
    struct Call {
        PluginEntryPoint entry;
        int32_t selector;
        void* param;
        int32_t result;
    } call{mEntry, selector, param, 0};
    const TPluginFault fault = RunPluginGuarded(
        [](void* context) {
            auto* c = static_cast<Call*>(context);
            c->result = c->entry(c->selector, c->param);
        },
        &call);
    if (fault == TPluginFault::kNone) return call.result;
    Fail(selector);
    return 0;
}

void TExternalPlugin::Fail(int32_t selector) {
    if (HasFailed()) return;
    mFailedSelector = selector;
    StopTimer();
    if (const auto listener = PluginsServices().pluginFailureListener) listener(*this);
}
