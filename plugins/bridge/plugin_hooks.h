#pragma once
// The draw hooks: functions that plug-ins register once, asked once per frame whether they
// want it, and then called for every object the sky layers draw. The drawing loops reset a
// record with InitHookRecord, fill it, and hand it to CallHooks; both cost nothing while no
// hook is active in the frame.
#include "plugins/sdk/caelix_plugin.h"
#include <cstdint>
#include <functional>
#include <vector>

class TPluginHookTables {
public:
    // Asks plug-in i (0-based, list order) to fill a registration record with selector 18.
    using AskPlugin = std::function<void(int32_t index, PluginHookRegistration& record)>;
    // Runs body(context), a call of a function that plug-in `owner` handed over; false when
    // the call failed, and the owner's hooks are then never called again.
    using CallGuard = std::function<bool(int32_t owner, void (*body)(void*), void* context)>;

    // Two rounds: the first counts the hooks, the second stores them. A second answer that
    // brings more hooks than the first keeps only the first count.
    void CollectHooks(int32_t pluginCount, const AskPlugin& ask);
    // Once per frame, before the layers prepare: the predicates choose the active hooks.
    void SelectActiveHooks(CxObjectId scene, bool shortcutKeyDown);
    void InitHookRecord(PluginHookRecord& record);
    void CallHooks(PluginHookRecord& record, bool flaggedOnly);
    // Without a guard, hooks and predicates are called directly.
    void SetCallGuard(CallGuard guard) { mGuard = std::move(guard); }
    // The hooks of plug-in `owner` are neither asked nor called from now on.
    void DropHooksOf(int32_t owner);

    int32_t CountHooks() const { return int32_t(mHooks.size()); }
    bool HooksActive() const { return mActive; }
    bool TextRequested() const { return mTextRequested; }
    bool KeyDown() const { return mKeyDown; }
    unsigned char* TextBuffer() { return mText; }

private:
    struct Registered {
        PluginHookFunction hook;
        PluginHookPredicate predicate;
        bool flagged;
        int32_t owner;
    };
    struct Active {
        PluginHookFunction hook;
        bool flagged;
        int32_t owner;
    };
    bool AskPredicate(const Registered& entry, PluginFrameRecord& frame);
    void CallHook(const Active& entry, PluginHookRecord& record);

    CallGuard mGuard;
    std::vector<Registered> mHooks;
    std::vector<Active> mActiveHooks;
    bool mActive = false;
    bool mTextRequested = false;
    bool mKeyDown = false;
    unsigned char mText[256] = {};
};

// The tables of the running manager (the bridge services' field), or null while there is none.
TPluginHookTables* GetPluginHookTables();

// What the drawing loops call. Without a manager nothing happens; InitHookRecord still
// writes the initial record.
void InitHookRecord(PluginHookRecord& record);
void CallHooks(PluginHookRecord& record, bool flaggedOnly);
bool PluginHooksActive();
bool PluginTextRequested();
