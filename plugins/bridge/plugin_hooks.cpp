/*
 * Gathers the draw hooks of the plug-ins and calls them for objects being drawn. CollectHooks
 * fills the list of registered hooks, SelectActiveHooks picks from it for a frame, and each object
 * then goes through InitHookRecord and CallHooks. The free functions at the end pass on to the
 * tables in the bridge's services and cope with there being none.
 */
#include "plugins/bridge/plugin_hooks.h"

#include <cstring>

#include "plugins/bridge/plugins_bridge_services.h"

namespace {
TPluginHookTables* Tables() { return PluginsBridgeServices().hookTables; }

// The initial record; the layer's own flag is left as it is.
void ResetHookRecord(PluginHookRecord& record, unsigned char* text) {
    // The flag is saved first because the memset clears the whole record; fields with a start
    // value other than zero must be set after it.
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
        // The record is zeroed afresh for each plug-in, so one that leaves it alone has a null
        // hook and does not inherit the answer of the one before.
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
        if (record.hook != nullptr) mHooks.push_back({record.hook, record.predicate, record.flagged != 0, i});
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
        if (!AskPredicate(entry, frame)) continue;
        mActiveHooks.push_back({entry.hook, entry.flagged, entry.owner});
        if (frame.textRequested != 0) mTextRequested = true;
    }
    if (mActiveHooks.empty()) mActive = false;
}

void TPluginHookTables::InitHookRecord(PluginHookRecord& record) {
    // Each record starts with an empty line: a layer that formats none must not pass on
    // the line of the object drawn before it.
    if (mTextRequested) mText[0] = 0;
    // All records share the one mText buffer, so a line lasts only until the next call; when no
    // text is requested the pointer is null.
    ResetHookRecord(record, mTextRequested ? mText : nullptr);
}

void TPluginHookTables::CallHooks(PluginHookRecord& record, bool flaggedOnly) {
    if (!mActive) return;
    int32_t handled = 0;
    for (const Active& entry : mActiveHooks) {
        // Once a hook reports the object handled, later ones see 1: if the second of three sets
        // the field, the first two start with 0 and the third with 1. A later hook that clears the
        // field does not undo this.
        record.previouslyHandled = handled;
        if (!flaggedOnly || entry.flagged) CallHook(entry, record);
        if (record.previouslyHandled != 0) handled = 1;
    }
}

// A hook registered without a predicate wants every frame.
bool TPluginHookTables::AskPredicate(const Registered& entry, PluginFrameRecord& frame) {
    if (entry.hook == nullptr) return false;
    if (entry.predicate == nullptr) return true;
    if (!mGuard) return entry.predicate(&frame) != 0;
    // The guard takes a plain function pointer, so the lambda can capture nothing and its
    // arguments travel in this struct. The answer starts at 0, and a call that fails counts as a
    // no.
    struct Ask {
        PluginHookPredicate predicate;
        PluginFrameRecord* frame;
        uint8_t answer;
    } ask{entry.predicate, &frame, 0};
    const bool ran = mGuard(entry.owner, [](void* c) {
        auto* a = static_cast<Ask*>(c);
        a->answer = a->predicate(a->frame);
    }, &ask);
    return ran && ask.answer != 0;
}

void TPluginHookTables::CallHook(const Active& entry, PluginHookRecord& record) {
    if (entry.hook == nullptr) return;
    if (!mGuard) {
        entry.hook(&record);
        return;
    }
    struct Call {
        PluginHookFunction hook;
        PluginHookRecord* record;
    } call{entry.hook, &record};
    mGuard(entry.owner, [](void* c) {
        auto* k = static_cast<Call*>(c);
        k->hook(k->record);
    }, &call);
}

// Entries are blanked, not erased, so a loop over either list stays valid if a failed call leads
// here in the middle of it. AskPredicate and CallHook skip a null hook, but CountHooks still
// counts it.
void TPluginHookTables::DropHooksOf(int32_t owner) {
    for (Registered& entry : mHooks)
        if (entry.owner == owner) entry.hook = nullptr;
    for (Active& entry : mActiveHooks)
        if (entry.owner == owner) entry.hook = nullptr;
}

TPluginHookTables* GetPluginHookTables() { return Tables(); }

void InitHookRecord(PluginHookRecord& record) {
    if (TPluginHookTables* tables = Tables()) tables->InitHookRecord(record);
    else ResetHookRecord(record, nullptr);
}

void CallHooks(PluginHookRecord& record, bool flaggedOnly) {
    if (TPluginHookTables* tables = Tables()) tables->CallHooks(record, flaggedOnly);
}

bool PluginHooksActive() {
    TPluginHookTables* tables = Tables();
    return tables != nullptr && tables->HooksActive();
}
bool PluginTextRequested() {
    TPluginHookTables* tables = Tables();
    return tables != nullptr && tables->TextRequested();
}
