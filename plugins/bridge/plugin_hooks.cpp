#include "plugins/bridge/plugin_hooks.h"

#include <cstring>
#include "toolbox/hook_list.h"

namespace {
TPluginHookTables* gTables = nullptr;
const THookName kHookTablesHook("plugins/bridge: plug-in hook tables", [] { return gTables != nullptr; });

// The initial record; the layer's own flag is left as it is.
void ResetHookRecord(PluginHookRecord& record, unsigned char* text) {
    const uint8_t layerFlag = record.layerFlag;
    std::memset(&record, 0, sizeof record);
    record.direction[2] = 1.0;
    record.magnitude = 999;
    record.layerFlag = layerFlag;
    record.text = text;
}
}  // namespace

void TPluginHookTables::CollectHooks(int32_t pluginCount, const AskPlugin& ask) {
    mHooks.clear();
    mActiveHooks.clear();
    mActive = false;
    int32_t counted = 0;
    for (int32_t i = 0; i < pluginCount; ++i) {
        PluginHookRegistration record{};
        ask(i, record);
        if (record.hook != nullptr) ++counted;
    }
    if (counted == 0) return;
    mHooks.reserve(size_t(counted));
    mActiveHooks.reserve(size_t(counted));
    for (int32_t i = 0; i < pluginCount && int32_t(mHooks.size()) < counted; ++i) {
        PluginHookRegistration record{};
        ask(i, record);
        if (record.hook != nullptr) mHooks.push_back({record.hook, record.predicate, record.flagged != 0});
    }
}

void TPluginHookTables::SelectActiveHooks(CxObjectId scene, bool shortcutKeyDown) {
    mKeyDown = shortcutKeyDown;
    mActive = !mHooks.empty();
    mTextRequested = false;
    mActiveHooks.clear();
    PluginFrameRecord frame{};
    frame.scene = scene;
    for (const Registered& entry : mHooks) {
        // A hook registered without a predicate is never asked and never active.
        if (entry.predicate == nullptr || entry.predicate(&frame) == 0) continue;
        mActiveHooks.push_back({entry.hook, entry.flagged});
        if (frame.textRequested != 0) mTextRequested = true;
    }
    if (mActiveHooks.empty()) mActive = false;
}

void TPluginHookTables::InitHookRecord(PluginHookRecord& record) {
    // Each record starts with an empty line: a layer that formats none must not pass on
    // the line of the object drawn before it.
    if (mTextRequested) mText[0] = 0;
    ResetHookRecord(record, mTextRequested ? mText : nullptr);
}

void TPluginHookTables::CallHooks(PluginHookRecord& record, bool flaggedOnly) {
    if (!mActive) return;
    int32_t handled = 0;
    for (const Active& entry : mActiveHooks) {
        record.previouslyHandled = handled;
        if (!flaggedOnly || entry.flagged) entry.hook(&record);
        if (record.previouslyHandled != 0) handled = 1;
    }
}

TPluginHookTables* GetPluginHookTables() { return gTables; }
void SetPluginHookTables(TPluginHookTables* tables) { gTables = tables; }

void InitHookRecord(PluginHookRecord& record) {
    if (gTables != nullptr) gTables->InitHookRecord(record);
    else ResetHookRecord(record, nullptr);
}

void CallHooks(PluginHookRecord& record, bool flaggedOnly) {
    if (gTables != nullptr) gTables->CallHooks(record, flaggedOnly);
}

bool PluginHooksActive() { return gTables != nullptr && gTables->HooksActive(); }
bool PluginTextRequested() { return gTables != nullptr && gTables->TextRequested(); }
