#pragma once
// UPlugins: the one plug-in manager. It loads the modules of the plug-ins folder, numbers
// and opens every plug-in, routes the plug-in commands, and turns the program's events into
// selectors sent to every plug-in in number order. It owns the draw-hook tables.
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/host/plugin.h"
#include "plugins/host/plugin_off_list.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "scene/pane/scene_frame_parts.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

class TScene;
class TSelection;
class TTelescopeLink;
class TSituation;

class UPlugins : public TScenePluginHooks {
public:
    // The program's own plug-ins, numbered after the modules, with their names for alerts.
    using BuiltIns = std::vector<std::pair<std::unique_ptr<TPlugin>, std::wstring>>;
    // Loads the modules of the folder (empty: the plug-ins folder beside the program), then
    // adds the built-in plug-ins, and collects the hooks; the program's seams reach this
    // manager while it lives. The modules turned off after a failure are listed in the file
    // offList names (empty: the one in the user's folder).
    explicit UPlugins(const std::wstring& folder = {}, BuiltIns builtIns = {}, const std::wstring& offList = {});
    ~UPlugins() override;
    UPlugins(const UPlugins&) = delete;
    UPlugins& operator=(const UPlugins&) = delete;

    // The program-wide manager, or null before start-up has loaded the plug-ins.
    static UPlugins* Get();

    // Opens and numbers the plug-in; a refused one is undone, unloaded and named in an
    // alert, and its number stays unused. False when refused.
    bool AddPlugin(std::unique_ptr<TPlugin> plugin, const std::wstring& name);
    int32_t CountPlugins() const { return int32_t(mPlugins.size()); }
    TPlugin* FindPlugin(int16_t number) const;
    TPlugin* GetPlugin(int32_t index) const { return mPlugins[size_t(index)].get(); }

    bool HandleCommand(int32_t command, void* param);
    void GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, unsigned char* name);

    // ---- fan-outs ----
    void SendBeforeSceneDraw(TScene& scene) override;
    void SelectActiveHooks(TScene& scene) override;
    void SendAfterSceneDraw(TScene& scene) override;
    // Selector 5 (null without a front view), then the new front view's selection.
    void SendSceneChanged(TScene* scene);
    void SendViewChanged(TScene* scene);
    void SendTimeChanged(TScene* scene);
    void SendLocationChanged(TScene* scene, bool broadcastB);
    void SendSelectionChanged(TSituation* situation);
    void SendObjectUnderMouse(TSelection* selection, TScene* scene, bool changed);
    void SendFindPanelEvent();
    // Selector 35: the factory defaults were restored.
    void SendDefaultsRestored();
    // Selector 14: plug-ins add their own items to the native menu being built.
    void AddContextMenuItems(TSelection* selection, TScene* scene, bool fromList, HMENU menu);
    // Selector 15, until a plug-in says it handled the choice; false: the object handles it.
    bool OfferContextMenuChoice(TSelection* selection, TScene* scene, bool isSelected, int32_t command);
    bool OfferSceneClick(TScene* scene, const ToolboxEventRecord& click);
    bool OfferCursor(TScene* scene, const ToolboxEventRecord& event);
    // Selector 16 while a drag moves over the sky at the scene's local point: asked only on
    // the projected sky and, unless the view is wide, over an object; stops at the first
    // plug-in that accepts or asks to track objects. Both answers are no when none is asked.
    void SendDropPoint(void* drag, uint32_t item, TScene& scene, QDPoint local, bool& accept, bool& track);
    // Selector 17 to every plug-in: the drop, with the object under it (may be null).
    void SendDropObject(void* drag, uint32_t item, TScene* scene, TSelection* object);
    // True when a plug-in handled the message (it answered 0 with the handled byte set).
    bool OfferWindowMessage(void* record, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    TPluginHookTables& GetHookTables() { return mHooks; }
    // Shows the alerts of the plug-ins that failed since the last time (the main loop's idle
    // pass calls it while one is waiting).
    void ReportFailures();
    // The scene whose after-drawing message is being sent, else null.
    static TScene* GetSceneBeingFinished();

    // The indicator colour the preferences show and set.
    const TRGBColor& GetIndicatorColour() const { return mIndicatorColour; }
    void SetIndicatorColour(const TRGBColor& colour) { mIndicatorColour = colour; }

private:
    // Commands 8200 to 8207 (telescope_commands.cpp); false: not one of them.
    bool HandleTelescopeCommand(int32_t command);
    bool GetTelescopeCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                                   unsigned char* name);
    void InstallTelescopeLink();
    void RemoveTelescopeLink();
    void LoadExternalPlugins(const std::wstring& folder);
    void LoadModule(const std::wstring& folder, const std::wstring& name);
    bool MayLoad(const std::wstring& path, const std::wstring& name);
    void PluginFailed(TExternalPlugin& plugin);
    void GuardHooks();
    void SendToAll(int32_t selector, void* param);

    int16_t mNextNumber = 1;
    std::vector<std::unique_ptr<TPlugin>> mPlugins;
    TPluginHookTables mHooks;
    std::unique_ptr<TTelescopeLink> mTelescopeLink;
    TRGBColor mIndicatorColour{65535, 0, 0};

    struct TFailure {
        std::wstring name;
        int32_t selector;
        uint32_t code;   // the processor fault, 0 for an exception
    };
    class TFailureReporter : public LPeriodical {
    public:
        void Tick(ToolboxEventRecord*) override;
    };
    std::unique_ptr<TPluginOffList> mOffList;
    std::vector<TFailure> mFailures;
    TFailureReporter mFailureReporter;
};

// Makes the manager the window procedures' message filter; the program's start calls it.
void InstallPluginMessageFilter();
// The plug-ins folder beside the program.
std::wstring DefaultPluginFolder();
