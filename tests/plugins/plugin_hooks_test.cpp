// The draw hooks: which plug-ins' hooks are kept, which are active in a frame, what a hook
// sees of the hooks before it, and the initial record the drawing loops start from.
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "toolbox/hook_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <optional>

namespace {

std::string gCalls;
uint8_t gAnswerA = 1, gAnswerB = 1, gTextA = 0, gTextB = 0;
int32_t gSeenByB = -1;

void HookA(PluginHookRecord* record) {
    gCalls += 'A';
    record->previouslyHandled = 7;   // says it handled the object
}
void HookB(PluginHookRecord* record) {
    gCalls += 'B';
    gSeenByB = record->previouslyHandled;
}
void HookC(PluginHookRecord*) { gCalls += 'C'; }
uint8_t PredicateA(PluginFrameRecord* frame) {
    if (gTextA) frame->textRequested = 1;
    return gAnswerA;
}
uint8_t PredicateB(PluginFrameRecord* frame) {
    if (gTextB) frame->textRequested = 1;
    return gAnswerB;
}
uint8_t Always(PluginFrameRecord*) { return 1; }

struct Registration {
    PluginHookFunction hook;
    PluginHookPredicate predicate;
    uint8_t flagged;
};

TPluginHookTables MakeTables(const std::vector<Registration>& plugins) {
    TPluginHookTables tables;
    tables.CollectHooks(int32_t(plugins.size()), [&](int32_t i, PluginHookRegistration& record) {
        EXPECT_EQ(record.hook, nullptr);
        record.hook = plugins[size_t(i)].hook;
        record.predicate = plugins[size_t(i)].predicate;
        record.flagged = plugins[size_t(i)].flagged;
    });
    return tables;
}

void Reset() {
    gCalls.clear();
    gAnswerA = gAnswerB = 1;
    gTextA = gTextB = 0;
    gSeenByB = -1;
}

TEST(PluginHooks, WithoutHooksNothingIsEverActive) {
    Reset();
    TPluginHookTables tables = MakeTables({{nullptr, nullptr, 0}, {nullptr, nullptr, 1}});
    tables.SelectActiveHooks(1, false);
    EXPECT_EQ(tables.CountHooks(), 0);
    EXPECT_FALSE(tables.HooksActive());
    PluginHookRecord record{};
    tables.InitHookRecord(record);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "");
}

TEST(PluginHooks, ASecondAnswerWithMoreHooksKeepsTheFirstCount) {
    Reset();
    TPluginHookTables tables;
    int32_t asked = 0;
    // Round one: one plug-in of three has a hook; round two: all three claim one.
    tables.CollectHooks(3, [&](int32_t i, PluginHookRegistration& record) {
        const bool secondRound = asked++ >= 3;
        if (secondRound || i == 1) {
            record.hook = HookC;
            record.predicate = Always;
        }
    });
    EXPECT_EQ(tables.CountHooks(), 1);
    tables.SelectActiveHooks(1, false);
    PluginHookRecord record{};
    tables.InitHookRecord(record);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "C");
}

TEST(PluginHooks, PredicatesChooseTheFrameAndLaterHooksSeeAnEarlierClaim) {
    Reset();
    TPluginHookTables tables = MakeTables({{HookA, PredicateA, 1}, {HookB, PredicateB, 0}});
    PluginHookRecord record{};
    tables.SelectActiveHooks(1, false);
    tables.InitHookRecord(record);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "AB");
    EXPECT_EQ(gSeenByB, 1);   // A's 7 reaches B as 1

    // A pass that asks for flagged hooks only skips B.
    gCalls.clear();
    tables.CallHooks(record, true);
    EXPECT_EQ(gCalls, "A");

    // A predicate's no leaves its hook out of this frame only.
    gCalls.clear();
    gAnswerA = 0;
    tables.SelectActiveHooks(2, false);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "B");
    EXPECT_EQ(gSeenByB, 0);
    gCalls.clear();
    gAnswerA = 1;
    tables.SelectActiveHooks(3, false);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "AB");
}

TEST(PluginHooks, TheTextBufferIsHandedOutOnlyWhenAnActiveHookFollowsTheRequest) {
    struct Case {
        uint8_t textA, answerA, textB, answerB;
        bool requested;
    };
    const Case cases[] = {
        {0, 1, 0, 1, false},
        {1, 1, 0, 0, true},    // asked and answered yes
        {1, 0, 0, 1, true},    // the byte stays set for the next predicate, which answers yes
        {0, 1, 1, 0, false},   // asked by the last predicate, which answers no
        {1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Reset();
        gTextA = c.textA;
        gAnswerA = c.answerA;
        gTextB = c.textB;
        gAnswerB = c.answerB;
        TPluginHookTables tables = MakeTables({{HookA, PredicateA, 0}, {HookB, PredicateB, 0}});
        tables.SelectActiveHooks(1, false);
        PluginHookRecord record{};
        record.layerFlag = 9;
        tables.InitHookRecord(record);
        EXPECT_EQ(tables.TextRequested(), c.requested);
        EXPECT_EQ(record.text != nullptr, c.requested);
        EXPECT_EQ(record.layerFlag, 9);   // the layer's own flag survives the reset
        EXPECT_EQ(record.direction[2], 1.0);
        EXPECT_EQ(record.magnitude, 999);
    }
}

TEST(PluginHooks, TheFreeFunctionsFollowTheInstalledTables) {
    Reset();
    PluginHookRecord record{};
    record.magnitude = 5;
    InitHookRecord(record);   // no manager: still the initial record
    EXPECT_EQ(record.magnitude, 999);
    EXPECT_FALSE(PluginHooksActive());
    TPluginHookTables tables = MakeTables({{HookC, Always, 0}});
    std::optional<TScopedField<TPluginsBridgeServices, TPluginHookTables*>> installed;
    installed.emplace(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::hookTables,
                      &tables);
    tables.SelectActiveHooks(1, true);
    EXPECT_TRUE(tables.KeyDown());
    CallHooks(record, false);
    installed.reset();
    CallHooks(record, false);
    EXPECT_EQ(gCalls, "C");
}

TEST(PluginHooks, AHookWithoutAPredicateIsCalledInEveryFrame) {
    Reset();
    TPluginHookTables tables = MakeTables({{HookA, nullptr, 0}, {HookB, PredicateB, 0}});
    gAnswerB = 0;
    tables.SelectActiveHooks(1, false);
    PluginHookRecord record;
    tables.InitHookRecord(record);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "A");
}

TEST(PluginHooks, AGuardThatFailsAHookDropsEveryHookOfItsOwner) {
    Reset();
    TPluginHookTables tables = MakeTables({{HookA, Always, 0}, {HookB, PredicateB, 0}, {HookC, Always, 0}});
    std::vector<int32_t> guarded;
    tables.SetCallGuard([&](int32_t owner, void (*body)(void*), void* context) {
        guarded.push_back(owner);
        if (owner == 1) {
            tables.DropHooksOf(owner);   // as the manager does for a module that faulted
            return false;
        }
        body(context);
        return true;
    });
    tables.SelectActiveHooks(1, false);
    // B's predicate failed: B is out of this frame and of every later one.
    EXPECT_EQ(guarded, (std::vector<int32_t>{0, 1, 2}));
    PluginHookRecord record;
    tables.InitHookRecord(record);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "AC");
    gCalls.clear();
    guarded.clear();
    tables.SelectActiveHooks(1, false);
    tables.CallHooks(record, false);
    EXPECT_EQ(gCalls, "AC");
    EXPECT_EQ(std::count(guarded.begin(), guarded.end(), 1), 0);
}

}  // namespace
