#pragma once
// TPlugin: one plug-in, a module or built into the program, spoken to through DoOperation
// with a selector and a record. The opening handshake tells what the plug-in wants (idle
// calls, menu items, a window, a layer); the event call lets it answer with an action that
// the program then carries out on a scene. TExternalPlugin forwards to a loaded module.
#include "foundation/core/lstring.h"
#include "foundation/messaging/periodical.h"
#include "foundation/os/event_record.h"
#include "plugins/sdk/caelix_plugin.h"
#include <cstdint>
#include <memory>
#include <string>
#include <windows.h>

class TPluginWindow;
class TScene;
class TSituation;

// What the opening handshake asked for, as the program keeps it.
struct TPluginWishes {
    bool idle = false;
    bool window = false;
    bool floating = false;
    bool showWindow = false;
    int16_t windowResourceId = 3004;
    uint32_t windowAttributes = 0;
    int32_t layerOrder = 0;
    LStr255 windowItem, aboutItem, goItem;
};

class TPlugin : public LPeriodical {
public:
    TPlugin() = default;
    ~TPlugin() override;

    // Selector 8 with the front scene, while plug-ins may call back.
    void Tick(ToolboxEventRecord* event) override;
    // The handshake; throws when the plug-in refuses to load or is a second telescope.
    virtual void Open(int16_t number);
    virtual int32_t DoOperation(int32_t selector, void* param) = 0;
    // The event call: the answer's action is carried out on the scene; returns the action.
    virtual int32_t SendEvent(int32_t selector, const ToolboxEventRecord& event, TScene* scene);
    virtual void SelectionChanged(TSituation* situation);
    virtual bool HandleCommand(int32_t, void*) { return false; }
    virtual void GetCommandStatus(int32_t, bool& enabled, bool& usesMark, uint16_t&, unsigned char*) {
        enabled = false;
        usesMark = false;
    }
    // Undoes what Open made (timer, telescope claim, window) after a refusal.
    virtual void UndoOpen();
    // Shows the window in front when hidden or behind others, hides it when it is in front;
    // nothing without one.
    virtual void ToggleWindow();
    // Hides a shown floating window, remembering it; ResumeWindow shows it again.
    void SuspendWindow();
    void ResumeWindow();
    TPluginWindow* GetWindow() const { return mWindow.get(); }
    // The window is shown above every other window of the program but floating ones.
    bool IsWindowInFront() const;

    // A module whose call faulted: nothing reaches it any more.
    virtual bool HasFailed() const { return false; }
    // The interface version the plug-in answered in its handshake.
    int32_t GetInterfaceVersion() const { return mInterfaceVersion; }

    int16_t GetNumber() const { return mNumber; }
    bool WantsWindowMessages() const { return mWantsWindowMessages; }
    const TPluginWishes& GetWishes() const { return mWishes; }

protected:
    virtual void CreatePluginWindow(const PluginInfoRecord& info, uint32_t attributes);
    // The Window-menu item that shows and hides the window.
    virtual void AddWindowItem(int16_t number, const LStr255& text);

private:
    void ShowInFront();
    void CarryOutAction(int32_t selector, const PluginEventCall& call, TScene& scene);

    std::unique_ptr<TPluginWindow> mWindow;
    bool mWasShownBeforeSuspend = false;
    bool mWantsWindowMessages = false;
    int16_t mNumber = -1;
    int32_t mInterfaceVersion = CX_PLUGIN_INTERFACE_VERSION;
    TPluginWishes mWishes;
};

// Open refuses a plug-in that answers an interface version this program does not know.
constexpr int32_t kUnknownInterfaceVersionError = 9994;
// Open stops at a plug-in that failed during the handshake.
constexpr int32_t kPluginFailedError = 9995;

class TExternalPlugin : public TPlugin {
public:
    // Takes the loaded module; its entry point is looked up by name.
    TExternalPlugin(HMODULE module, std::wstring path);
    ~TExternalPlugin() override;
    // Every call runs under the fault guard; a call that faults or throws fails the plug-in.
    int32_t DoOperation(int32_t selector, void* param) override;
    bool HasFailed() const override { return mFailedSelector >= 0; }
    bool HasEntryPoint() const { return mEntry != nullptr; }
    // The selector of the call that failed (-1: none), or of a hook's call (18).
    int32_t GetFailedSelector() const { return mFailedSelector; }
    // A fault in a function the module handed over (a draw hook or its predicate).
    void Fail(int32_t selector);
    const std::wstring& GetPath() const { return mPath; }
    HMODULE GetModule() const { return mModule; }

private:
    PluginEntryPoint mEntry = nullptr;
    HMODULE mModule = nullptr;
    std::wstring mPath;
    int32_t mFailedSelector = -1;
};

// The telescope plug-in, once one has claimed it; null before.
TPlugin* GetTelescopePlugin();
// The front scene's document and everything the plug-ins get of a scene are ids.
CxObjectId SceneId(TScene* scene);
CxObjectId DocumentIdOfScene(TScene* scene);
