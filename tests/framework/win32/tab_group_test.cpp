// Tab and Shift+Tab moving the target through a tab group's subtree: the walk order with
// nested commanders, candidates that refuse, keys the group leaves alone, and the group
// passing the target on when it becomes the target itself.
#include "framework/commander/tab_group.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gAsked;

// Answers the group's question as told and notes every time it is asked.
class Candidate : public LCommander {
public:
    Candidate(const char* name, LCommander* super) : LCommander(super), name(name) {}
    bool HandleCommand(CommandT command, void* parameter) override {
        if (command != cmd_TabSelect) return LCommander::HandleCommand(command, parameter);
        gAsked.push_back(name + (*static_cast<bool*>(parameter) ? "<" : ">"));
        return accepts;
    }
    std::string name;
    bool accepts = true;
};

// The top of the chain: notes the keys that climb up to it.
class Top : public LCommander {
public:
    Top() : LCommander(nullptr) {}
    bool HandleKey(const ToolboxEventRecord& event) override {
        keys.push_back(event.message);
        return false;
    }
    std::vector<uint32_t> keys;
};

ToolboxEventRecord Tab(uint16_t modifiers = 0) {
    ToolboxEventRecord event;
    event.what = 3;
    event.message = 0x3009;   // tab, key code 0x30
    event.modifiers = modifiers;
    return event;
}

std::string NameOf(const LCommander* c) {
    if (auto* candidate = dynamic_cast<const Candidate*>(c)) return candidate->name;
    if (dynamic_cast<const LTabGroup*>(c) != nullptr) return "group";
    return c == nullptr ? "none" : "top";
}

// top > group > { a, b > { b1, b2 }, c }
class TabGroupTest : public testing::Test {
protected:
    void SetUp() override {
        gAsked.clear();
        top = std::make_unique<Top>();
        group = new LTabGroup(top.get());
        a = new Candidate("a", group);
        b = new Candidate("b", group);
        b1 = new Candidate("b1", b);
        b2 = new Candidate("b2", b);
        c = new Candidate("c", group);
    }
    void TearDown() override {
        top.reset();
        LCommander::SetDefaultCommander(nullptr);
    }
    // A key typed while the target is what it is: it starts at the target.
    static bool Type(const ToolboxEventRecord& event) { return LCommander::GetTarget()->DispatchKey(event); }
    static std::string Target() { return NameOf(LCommander::GetTarget()); }
    std::vector<std::string> TargetsAfterTabs(int count, uint16_t modifiers) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(Type(Tab(modifiers)));
            seen.push_back(Target());
        }
        return seen;
    }

    std::unique_ptr<Top> top;
    LTabGroup* group = nullptr;
    Candidate *a = nullptr, *b = nullptr, *b1 = nullptr, *b2 = nullptr, *c = nullptr;
};

TEST_F(TabGroupTest, TabWalksChildrenBeforeParentsAndWraps) {
    LCommander::ChangeTarget(a);
    EXPECT_EQ(TargetsAfterTabs(6, 0), (std::vector<std::string>{"b1", "b2", "b", "c", "a", "b1"}));
    EXPECT_TRUE(top->keys.empty());
}

TEST_F(TabGroupTest, ShiftTabWalksTheExactReverse) {
    LCommander::ChangeTarget(a);
    EXPECT_EQ(TargetsAfterTabs(6, 0x0200), (std::vector<std::string>{"c", "b", "b2", "b1", "a", "c"}));
    EXPECT_EQ(gAsked, (std::vector<std::string>{"c<", "b<", "b2<", "b1<", "a<", "c<"}));
}

TEST_F(TabGroupTest, DeeperNestingOnBothSidesKeepsTheOrder) {
    auto* a1 = new Candidate("a1", a);
    auto* a2 = new Candidate("a2", a);
    auto* a2x = new Candidate("a2x", a2);
    (void)a1;
    (void)a2x;
    LCommander::ChangeTarget(c);
    EXPECT_EQ(TargetsAfterTabs(7, 0), (std::vector<std::string>{"a1", "a2x", "a2", "a", "b1", "b2", "b"}));
    EXPECT_EQ(TargetsAfterTabs(7, 0x0200), (std::vector<std::string>{"b2", "b1", "a", "a2", "a2x", "a1", "c"}));
}

TEST_F(TabGroupTest, RefusingCandidatesAreSkipped) {
    b1->accepts = false;
    b->accepts = false;
    LCommander::ChangeTarget(a);
    EXPECT_EQ(TargetsAfterTabs(3, 0), (std::vector<std::string>{"b2", "c", "a"}));
    EXPECT_EQ(gAsked, (std::vector<std::string>{"b1>", "b2>", "b>", "c>", "a>"}));
}

TEST_F(TabGroupTest, WhenAllRefuseEachIsAskedOnceAndTheTargetStays) {
    for (Candidate* each : {a, b, b1, b2, c}) each->accepts = false;
    LCommander::ChangeTarget(b1);
    EXPECT_TRUE(Type(Tab()));   // the key is the group's even so
    EXPECT_EQ(Target(), "b1");
    EXPECT_EQ(gAsked, (std::vector<std::string>{"b2>", "b>", "c>", "a>", "b1>"}));

    // From outside the group the walk starts and ends at the group itself.
    gAsked.clear();
    LCommander::ChangeTarget(top.get());
    group->RotateTarget(true);
    EXPECT_EQ(Target(), "top");
    EXPECT_EQ(gAsked, (std::vector<std::string>{"c<", "b<", "b2<", "b1<", "a<"}));
}

TEST_F(TabGroupTest, TabWithCtrlOrAltIsNotTheGroups) {
    LCommander::ChangeTarget(a);
    for (uint16_t modifiers : {uint16_t(0x0100), uint16_t(0x1800), uint16_t(0x0800), uint16_t(0x1000), uint16_t(0x0300)}) {
        EXPECT_FALSE(Type(Tab(modifiers))) << modifiers;
        EXPECT_EQ(Target(), "a") << modifiers;
    }
    EXPECT_EQ(top->keys.size(), 5u);
    EXPECT_TRUE(gAsked.empty());

    ToolboxEventRecord notTab = Tab();
    notTab.message = 0x0D;
    EXPECT_FALSE(Type(notTab));
    ASSERT_EQ(top->keys.size(), 6u);
    EXPECT_EQ(top->keys.back(), 0x0Du);
}

TEST_F(TabGroupTest, TheGroupMadeTargetPassesItOnAtOnce) {
    a->accepts = false;
    LCommander::ChangeTarget(group);
    EXPECT_EQ(Target(), "b1");
    EXPECT_TRUE(b1->IsOnDuty());
    EXPECT_TRUE(group->IsOnDuty());
    EXPECT_EQ(b1->GetDutyState(), kDutyOn);
    EXPECT_EQ(a->GetDutyState(), kDutyOff);
}

TEST_F(TabGroupTest, RestoringTheTopsLatentTargetLeadsIntoTheGroup) {
    // The group marked itself latent under the top when it was made.
    EXPECT_EQ(group->GetDutyState(), kDutyLatent);
    top->RestoreLatentTarget();
    EXPECT_EQ(Target(), "a");
}

TEST_F(TabGroupTest, AnEmptyGroupAsksNobody) {
    auto* lonely = new LTabGroup(top.get());
    LCommander::ChangeTarget(top.get());
    lonely->RotateTarget(false);
    lonely->RotateTarget(true);
    EXPECT_EQ(Target(), "top");
    EXPECT_TRUE(gAsked.empty());
}

TEST_F(TabGroupTest, ItsSupercommanderOwnsIt) {
    EXPECT_NE(group->LayoutOwner(), nullptr);
    LTabGroup loose(static_cast<LCommander*>(nullptr));
    EXPECT_EQ(loose.LayoutOwner(), nullptr);
}

}  // namespace
