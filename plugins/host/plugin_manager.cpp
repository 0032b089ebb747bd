#include "plugins/host/plugin_manager.h"

#include "foundation/time/flowing_time.h"
#include "framework/commander/commander.h"
#include "framework/windows/window_layering.h"
#include "framework/winproc/plugin_seam.h"
#include "location/location.h"
#include "plugins/bridge/plugin_events.h"
#include "plugins/bridge/telescope_link.h"
#include "plugins/host/plugin_guard.h"
#include "plugins/host/plugin_menus.h"
#include "plugins/host/plugin_records.h"
#include "plugins/host/plugin_window.h"
#include "plugins/plugins_services.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "toolbox/hook_list.h"

namespace {
UPlugins* gManager = nullptr;
TScene* gSceneBeingFinished = nullptr;

constexpr int32_t kAboutFirst = 5601, kAboutLast = 5650;
constexpr int32_t kGoFirst = 5652, kGoLast = 5701;
constexpr int32_t kWindowFirst = 5703, kWindowLast = 5752;

ToolboxEventRecord LocalEvent(short h, short v, unsigned short modifiers) {
    ToolboxEventRecord event{};
    event.where.h = h;
    event.where.v = v;
    event.modifiers = modifiers;
    return event;
}

TPluginEventReceiver ManagerEventReceiver() {
    TPluginEventReceiver receiver;
    receiver.objectUnderMouse = [](TSelection* s, TScene* scene, bool changed) {
        if (gManager != nullptr) gManager->SendObjectUnderMouse(s, scene, changed);
    };
    receiver.findPanelSearch = [] {
        if (gManager != nullptr) gManager->SendFindPanelEvent();
    };
    receiver.sceneClick = [](TScene* scene, short h, short v, unsigned short modifiers) {
        return gManager != nullptr && gManager->OfferSceneClick(scene, LocalEvent(h, v, modifiers));
    };
    receiver.cursor = [](TScene* scene, short h, short v, unsigned short modifiers) {
        return gManager != nullptr && gManager->OfferCursor(scene, LocalEvent(h, v, modifiers));
    };
    receiver.viewChanged = [](TScene* scene) {
        if (gManager != nullptr) gManager->SendViewChanged(scene);
    };
    receiver.timeChanged = [](TScene* scene) {
        if (gManager != nullptr) gManager->SendTimeChanged(scene);
    };
    receiver.locationChanged = [](TScene* scene, bool b) {
        if (gManager != nullptr) gManager->SendLocationChanged(scene, b);
    };
    receiver.selectionChanged = [](TSituation* situation) {
        if (gManager != nullptr) gManager->SendSelectionChanged(situation);
    };
    receiver.frontSceneChanged = [](TScene* scene) {
        if (gManager != nullptr) gManager->SendSceneChanged(scene);
    };
    return receiver;
}
}  // namespace

UPlugins* UPlugins::Get() { return gManager; }
TScene* UPlugins::GetSceneBeingFinished() { return gSceneBeingFinished; }

UPlugins::UPlugins(const std::wstring& folder, BuiltIns builtIns, const std::wstring& offList) {
    gManager = this;
    mOffList = std::make_unique<TPluginOffList>(offList.empty() ? DefaultPluginOffListPath() : offList);
    InstallServicesField(PluginsServices, InstallPluginsServices, &TPluginsServices::pluginFailureListener,
                         [](TExternalPlugin& plugin) {
                             if (gManager != nullptr) gManager->PluginFailed(plugin);
                         });
    const int16_t goCount = PluginMenus::PrepareGoMenu();
    LoadExternalPlugins(folder.empty() ? DefaultPluginFolder() : folder);
    for (auto& [plugin, name] : builtIns) AddPlugin(std::move(plugin), name);
    PluginMenus::TidyMenus(goCount);
    mHooks.CollectHooks(CountPlugins(), [this](int32_t i, PluginHookRegistration& record) {
        mPlugins[size_t(i)]->DoOperation(kSelRegisterHooks, &record);
    });
    GuardHooks();
    TPluginsBridgeServices bridge = PluginsBridgeServices();
    bridge.hookTables = &mHooks;
    bridge.eventReceiver = ManagerEventReceiver();
    InstallPluginsBridgeServices(bridge);
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, this);
    InstallTelescopeLink();
}

UPlugins::~UPlugins() {
    mFailureReporter.LeaveIdlers();
    RemoveTelescopeLink();
    if (SceneServices().pluginHooks == this)
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, nullptr);
    TPluginsBridgeServices bridge = PluginsBridgeServices();
    bridge.eventReceiver = TPluginEventReceiver{};
    if (bridge.hookTables == &mHooks) bridge.hookTables = nullptr;
    InstallPluginsBridgeServices(bridge);
    for (auto& plugin : mPlugins) plugin.reset();
    mPlugins.clear();
    if (gManager == this) {
        InstallServicesField(PluginsServices, InstallPluginsServices, &TPluginsServices::pluginFailureListener, nullptr);
        gManager = nullptr;
    }
}

// The hooks of modules run under the fault guard; the program's own are called directly.
void UPlugins::GuardHooks() {
    std::vector<TExternalPlugin*> modules;
    for (const auto& plugin : mPlugins) modules.push_back(dynamic_cast<TExternalPlugin*>(plugin.get()));
    mHooks.SetCallGuard([modules](int32_t owner, void (*body)(void*), void* context) {
        TExternalPlugin* module = owner >= 0 && size_t(owner) < modules.size() ? modules[size_t(owner)] : nullptr;
        if (module == nullptr) {
            body(context);
            return true;
        }
        if (module->HasFailed()) return false;
        if (RunPluginGuarded(body, context) == TPluginFault::kNone) return true;
        module->Fail(kSelRegisterHooks);
        return false;
    });
}

TPlugin* UPlugins::FindPlugin(int16_t number) const {
    for (const auto& plugin : mPlugins)
        if (plugin->GetNumber() == number) return plugin.get();
    return nullptr;
}

void UPlugins::SendToAll(int32_t selector, void* param) {
    for (const auto& plugin : mPlugins) plugin->DoOperation(selector, param);
}

bool UPlugins::HandleCommand(int32_t command, void* param) {
    int32_t selector = -1;
    int16_t number = 0;
    if (command >= kAboutFirst && command <= kAboutLast) {
        selector = kSelAbout;
        number = int16_t(command - 5600);
    } else if (command >= kGoFirst && command <= kGoLast) {
        selector = kSelGoItem;
        number = int16_t(command - 5651);
    } else if (command >= kWindowFirst && command <= kWindowLast) {
        TPlugin* plugin = FindPlugin(int16_t(command - 5702));
        if (plugin == nullptr) return false;
        plugin->ToggleWindow();
        return true;
    }
    if (selector >= 0) {
        TPlugin* plugin = FindPlugin(number);
        if (plugin == nullptr) return false;
        SuspendWindowsForModal(nullptr);
        plugin->DoOperation(selector, nullptr);
        ResumeWindowsAfterModal();
        return true;
    }
    if (HandleTelescopeCommand(command)) return true;
    for (const auto& plugin : mPlugins)
        if (plugin->HandleCommand(command, param)) return true;
    return false;
}

void UPlugins::GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, unsigned char* name) {
    enabled = false;
    usesMark = false;
    if ((command >= kAboutFirst && command <= kAboutLast) || (command >= kGoFirst && command <= kGoLast)) {
        enabled = true;
        return;
    }
    if (command >= kWindowFirst && command <= kWindowLast) {
        // The check mark follows the window, however it was shown or hidden.
        TPlugin* plugin = FindPlugin(int16_t(command - 5702));
        if (plugin == nullptr || plugin->GetWindow() == nullptr) return;
        enabled = true;
        usesMark = true;
        mark = plugin->GetWindow()->IsVisible() ? kCheckMark : 0;
        return;
    }
    if (GetTelescopeCommandStatus(command, enabled, usesMark, mark, name)) return;
    for (const auto& plugin : mPlugins) {
        plugin->GetCommandStatus(command, enabled, usesMark, mark, name);
        if (enabled) return;
    }
}

void UPlugins::SendBeforeSceneDraw(TScene& scene) {
    const ToolboxEventRecord zero{};
    for (const auto& plugin : mPlugins) plugin->SendEvent(kSelBeforeDraw, zero, &scene);
}

void UPlugins::SelectActiveHooks(TScene& scene) {
    const SHORT key = VkKeyScanA('i');
    const bool down = (GetAsyncKeyState(key & 0xFF) & 0x8000) != 0;
    mHooks.SelectActiveHooks(SceneId(&scene), down);
}

void UPlugins::SendAfterSceneDraw(TScene& scene) {
    const ToolboxEventRecord zero{};
    gSceneBeingFinished = &scene;
    struct Clear {
        ~Clear() { gSceneBeingFinished = nullptr; }
    } clear;
    for (const auto& plugin : mPlugins) plugin->SendEvent(kSelAfterDraw, zero, &scene);
}

void UPlugins::SendViewChanged(TScene* scene) {
    PluginViewRecord record;
    FillViewRecord(scene, record);
    SendToAll(kSelViewChanged, &record);
}

void UPlugins::SendSceneChanged(TScene* scene) {
    if (scene == nullptr) {
        SendToAll(kSelFrontViewChanged, nullptr);
        return;
    }
    PluginViewRecord record;
    FillViewRecord(scene, record);
    SendToAll(kSelFrontViewChanged, &record);
    SendSelectionChanged(scene->GetSituation());
}

void UPlugins::SendTimeChanged(TScene* scene) {
    if (scene == nullptr) return;
    PluginTimeRecord record{};
    record.julianDay = scene->GetSituation()->GetTime()->GetJulianDay();
    record.scene = SceneId(scene);
    SendToAll(kSelTimeChanged, &record);
}

void UPlugins::SendLocationChanged(TScene* scene, bool broadcastB) {
    if (scene == nullptr) return;
    TLocation* location = scene->GetSituation()->GetLocation();
    if (broadcastB && (location == nullptr || !location->IsOnEarth())) return;
    PluginLocationRecord record;
    FillLocationRecord(scene, location, record);
    SendToAll(broadcastB ? kSelLocationChangedB : kSelLocationChanged, &record);
}

void UPlugins::SendSelectionChanged(TSituation* situation) {
    for (const auto& plugin : mPlugins) plugin->SelectionChanged(situation);
}

void UPlugins::SendObjectUnderMouse(TSelection* selection, TScene* scene, bool changed) {
    if (selection == nullptr || scene == nullptr) {
        SendToAll(kSelObjectUnderMouse, nullptr);
        return;
    }
    PluginMouseObjectRecord record{};
    FillPluginObjectRecord(selection, record.object, scene);
    record.changed = changed ? 1 : 0;
    SendToAll(kSelObjectUnderMouse, &record);
}

void UPlugins::SendFindPanelEvent() { SendToAll(kSelFindPanelSearch, nullptr); }

void UPlugins::SendDefaultsRestored() { SendToAll(kSelDefaultsRestored, nullptr); }

void UPlugins::AddContextMenuItems(TSelection* selection, TScene* scene, bool fromList, HMENU menu) {
    if (selection == nullptr) return;
    PluginContextMenuRecord record{};
    FillPluginObjectRecord(selection, record.object, scene);
    record.fromList = fromList ? 1 : 0;
    record.nativeMenu = menu;
    SendToAll(kSelContextMenu, &record);
}

bool UPlugins::OfferContextMenuChoice(TSelection* selection, TScene* scene, bool isSelected, int32_t command) {
    if (selection == nullptr) return false;
    PluginMenuChoiceRecord record{};
    FillPluginObjectRecord(selection, record.object, scene);
    record.isSelected = isSelected ? 1 : 0;
    record.command = command;
    for (const auto& plugin : mPlugins) {
        plugin->DoOperation(kSelContextChoice, &record);
        if (record.handled != 0) return true;
    }
    return false;
}

bool UPlugins::OfferSceneClick(TScene* scene, const ToolboxEventRecord& click) {
    for (const auto& plugin : mPlugins)
        if (plugin->SendEvent(kSelSceneClick, click, scene) == kPluginActionHandled) return true;
    return false;
}

bool UPlugins::OfferCursor(TScene* scene, const ToolboxEventRecord& event) {
    for (const auto& plugin : mPlugins)
        if (plugin->SendEvent(kSelCursor, event, scene) == kPluginActionHandled) return true;
    return false;
}

bool UPlugins::OfferWindowMessage(void*, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const auto& plugin : mPlugins) {
        if (!plugin->WantsWindowMessages()) continue;
        PluginWindowMessageRecord record{};
        record.window = window;
        record.message = message;
        record.wParam = wParam;
        record.lParam = lParam;
        const int32_t result = plugin->DoOperation(kSelWindowMessage, &record);
        if ((result & 0xFFFF) == 0 && record.handled != 0) return true;
    }
    return false;
}

void InstallPluginMessageFilter() {
    SetPluginMessageFilter([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        UPlugins* plugins = UPlugins::Get();
        return plugins != nullptr && plugins->OfferWindowMessage(nullptr, window, message, wParam, lParam);
    });
}
