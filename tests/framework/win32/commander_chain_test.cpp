// The commander chain: target changes and duty states, commands, keys and status queries
// climbing with attachments, undoable actions, destruction.
#include "foundation/messaging/action.h"
#include "foundation/messaging/attachment.h"
#include "framework/commander/commander.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small tree of commanders, moves the target about in it and checks the duty states, the
// return values and the exact order of calls. Commanders and attachments append what happens to
// them to the shared gLog, and tests compare the whole log, so a call too many or out of order
// fails as well as a missing one. The target and the default commander are static in LCommander
// and outlive a test, which is why the fixture resets them before and after.
std::vector<std::string> gLog;

class TestCommander : public LCommander {
public:
    TestCommander(const char* name, LCommander* super) : LCommander(super), mName(name) {}
    // Runs before the base destructor, so the logged target is the one from before LCommander
    // reacts to the deletion. Deleting winA with the target on fieldA therefore logs "target
    // fieldA".
    ~TestCommander() override {
        const LCommander* target = LCommander::GetTarget();
        gLog.push_back(mName + " deleted, target " + (target == nullptr ? "none" : NameOf(target)));
    }
    // A null pointer and a commander of another class both give "?", since the cast yields null
    // for either. The destructor tests for null itself in order to log "none" instead.
    static std::string NameOf(const LCommander* c) {
        auto* t = dynamic_cast<const TestCommander*>(c);
        return t != nullptr ? t->mName : "?";
    }
    // A match ends the climb by returning true. Otherwise the base call carries the command on
    // towards the super commander. mCommand starts at 0, so command 0 would match every commander
    // left at its default.
    bool HandleCommand(CommandT command, void* parameter) override {
        if (command == mCommand) {
            gLog.push_back(mName + " handles " + std::to_string(command));
            return true;
        }
        return LCommander::HandleCommand(command, parameter);
    }
    // Compares the whole message field with mKey. The default 0xFFFFFFFF keeps character codes
    // such as 'y' from matching a commander that has no key set.
    bool HandleKey(const ToolboxEventRecord& event) override {
        if (event.message == mKey) {
            gLog.push_back(mName + " takes key");
            return true;
        }
        return LCommander::HandleKey(event);
    }
    // Fills in the flags and the mark for its own command and leaves text as the caller passed it.
    // Other commands go to the base, which asks further up.
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* text) override {
        if (command == mCommand) {
            enabled = true;
            usesMark = true;
            mark = 18;
            return;
        }
        LCommander::GetCommandStatus(command, enabled, usesMark, mark, text);
    }
    // With the flag false the base is not consulted at all, so a refusal here is final.
    bool MayResignTarget(LCommander* newTarget) override { return mMayResign && LCommander::MayResignTarget(newTarget); }
    bool MayQuitSelf(OSType) override { return mMayQuit; }

    std::string mName;
    CommandT mCommand = 0;
    uint32_t mKey = 0xFFFFFFFF;
    bool mMayResign = true;
    bool mMayQuit = true;
};

class LoggingAttachment : public LAttachment {
public:
    LoggingAttachment(int32_t message, bool continueToHost) : LAttachment(message, continueToHost) {}
    // Perform only records the message. Whether the host still gets it is decided by the
    // continueToHost value handed to the base constructor.
    void Perform(int32_t message, void*) override { gLog.push_back("attachment sees " + std::to_string(message)); }
};

// Two windows under one application, a pane in each, a field under the first pane.
class CommanderChain : public testing::Test {
protected:
    // Each commander names its super explicitly, so the tree does not depend on the default
    // commander. Only app is owned by the fixture; the rest are raw pointers deleted along with
    // their super.
    void SetUp() override {
        gLog.clear();
        LCommander::SetDefaultCommander(nullptr);
        app = std::make_unique<TestCommander>("app", nullptr);
        winA = new TestCommander("winA", app.get());
        paneA = new TestCommander("paneA", winA);
        fieldA = new TestCommander("fieldA", paneA);
        winB = new TestCommander("winB", app.get());
        paneB = new TestCommander("paneB", winB);
    }
    // The target is dropped first, while the whole tree is still alive, so that no destructor has
    // to move it. app.reset() then deletes the remaining subcommanders too.
    void TearDown() override {
        LCommander::ChangeTarget(nullptr);
        app.reset();
        LCommander::SetDefaultCommander(nullptr);
    }
    // One digit for each commander in the order app, winA, paneA, fieldA, winB, paneB: 0 is off, 1
    // latent, 2 on duty. "201122" reads as app on, winA off, paneA and fieldA latent, winB and
    // paneB on.
    std::string Duties() const {
        std::string s;
        for (const TestCommander* c : {app.get(), winA, paneA, fieldA, winB, paneB}) s += char('0' + c->GetDutyState());
        return s;
    }

    std::unique_ptr<TestCommander> app;
    TestCommander* winA;
    TestCommander* paneA;
    TestCommander* fieldA;
    TestCommander* winB;
    TestCommander* paneB;
};

// Latent states are the memory of the old path. RestoreLatentTarget on winA follows them down
// through paneA to fieldA and makes that the target. The states then mirror the first switch:
// winB, the child of the shared app, is off and paneB is latent, hence "222201".
TEST_F(CommanderChain, SwitchingWindowsLeavesTheOldPathLatentAndRestoresIt) {
    ASSERT_TRUE(LCommander::ChangeTarget(fieldA));
    EXPECT_EQ(Duties(), "222200");   // app winA paneA fieldA on duty
    ASSERT_TRUE(LCommander::ChangeTarget(paneB));
    // fieldA and paneA latent; winA, the child of the shared on-duty app, off.
    EXPECT_EQ(Duties(), "201122");
    EXPECT_EQ(LCommander::GetTarget(), paneB);
    winA->RestoreLatentTarget();
    EXPECT_EQ(LCommander::GetTarget(), fieldA);
    EXPECT_EQ(Duties(), "222201");
}

// Only the old path turns latent; winB and paneB were off and stay so. The root itself goes off,
// yet restoring from it still finds fieldA through its latent children.
TEST_F(CommanderChain, NoTargetLeavesEveryCommanderLatentButTheRoot) {
    LCommander::ChangeTarget(fieldA);
    EXPECT_TRUE(LCommander::ChangeTarget(nullptr));
    EXPECT_EQ(LCommander::GetTarget(), nullptr);
    EXPECT_EQ(Duties(), "011100");
    app->RestoreLatentTarget();
    EXPECT_EQ(LCommander::GetTarget(), fieldA);
}

TEST_F(CommanderChain, MovingUpToAnOnDutyAncestorTurnsTheBranchBelowLatent) {
    LCommander::ChangeTarget(fieldA);
    LCommander::ChangeTarget(winA);
    // fieldA latent; paneA, the child of the new target, off.
    EXPECT_EQ(Duties(), "220100");
    LCommander::ChangeTarget(fieldA);
    EXPECT_EQ(Duties(), "222200");
}

// The refusal comes from the current target, and ChangeTarget returns false with the duty states
// as they were.
TEST_F(CommanderChain, ARefusedResignationChangesNothing) {
    LCommander::ChangeTarget(fieldA);
    fieldA->mMayResign = false;
    EXPECT_FALSE(LCommander::ChangeTarget(paneB));
    EXPECT_EQ(LCommander::GetTarget(), fieldA);
    EXPECT_EQ(Duties(), "222200");
    // Lets fieldA resign again, since TearDown has to take the target away from it.
    fieldA->mMayResign = true;
}

// fieldA and paneA have no command 500 of their own, so the dispatch passes them and ends at winA.
// It starts at the commander it is called on.
TEST_F(CommanderChain, CommandsClimbToTheCommanderThatHandlesThem) {
    winA->mCommand = 500;
    LCommander::ChangeTarget(fieldA);
    int32_t parameter = 0;
    EXPECT_TRUE(fieldA->DispatchCommand(500, &parameter));
    EXPECT_EQ(gLog, std::vector<std::string>{"winA handles 500"});
    EXPECT_FALSE(fieldA->DispatchCommand(501, &parameter));   // nobody: false at the root
}

// The climb from fieldA reaches paneA, whose attachment runs before paneA and does not let the
// command continue. The true result thus means that the command was consumed, not that a commander
// acted on it.
TEST_F(CommanderChain, AnAttachmentThatStopsACommandReportsItHandled) {
    winA->mCommand = 500;
    paneA->Attach(new LoggingAttachment(500, false));
    int32_t parameter = 0;
    EXPECT_TRUE(fieldA->DispatchCommand(500, &parameter));
    EXPECT_EQ(gLog, std::vector<std::string>{"attachment sees 500"});   // winA never asked
}

TEST_F(CommanderChain, AnAttachmentThatLetsACommandGoOnSeesItFirst) {
    winA->mCommand = 500;
    paneA->Attach(new LoggingAttachment(500, true));
    int32_t parameter = 0;
    EXPECT_TRUE(fieldA->DispatchCommand(500, &parameter));
    EXPECT_EQ(gLog, (std::vector<std::string>{"attachment sees 500", "winA handles 500"}));
}

// The attachment is registered for msg_KeyPress, whose value 814 is what it logs, while the
// commanders compare the character in the event. With 'y' no mKey matches, so the climb ends in
// false at the root.
TEST_F(CommanderChain, KeysClimbAndKeyAttachmentsSeeThemAsMessage814) {
    winA->mKey = 'x';
    paneA->Attach(new LoggingAttachment(msg_KeyPress, true));
    ToolboxEventRecord event;
    event.message = 'x';
    EXPECT_TRUE(fieldA->DispatchKey(event));
    EXPECT_EQ(gLog, (std::vector<std::string>{"attachment sees 814", "winA takes key"}));
    event.message = 'y';
    EXPECT_FALSE(fieldA->DispatchKey(event));
}

TEST_F(CommanderChain, StatusQueriesClimbAndTheRootAnswersDisabled) {
    winA->mCommand = 500;
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    fieldA->QueryCommandStatus(500, enabled, usesMark, mark, text);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(usesMark);
    EXPECT_EQ(mark, 18);
    // Sets both flags to true and the mark to 7, so that the root's clearing of the flags can be
    // told from values merely left alone. A caller has to initialise mark itself, because an
    // unclaimed command does not write it.
    enabled = usesMark = true;
    mark = 7;
    fieldA->QueryCommandStatus(600, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(usesMark);
    EXPECT_EQ(mark, 7);   // untouched at the root
}

// A menu command is the negated pair of menu in the high half and item in the low half. For menu
// 3, item 5 the command is -196613; negated, its high half is 3 and its low half 5. -5 gives menu
// 0 and is refused. INT32_MIN leaves 0x8000 in the high half, which is negative as a 16-bit number
// and is refused as well.
TEST(CommanderMenuCommands, NegativeNumbersStandForMenuItems) {
    struct Case {
        CommandT command;
        bool isMenuItem;
        int16_t menu;
        int16_t item;
    };
    const Case cases[] = {
        {-(3 * 65536 + 5), true, 3, 5},
        {-(7 * 65536), true, 7, 0},
        {-5, false, 0, 0},
        {5, false, 0, 0},
        {INT32_MIN, false, int16_t(0x8000), 0},
    };
    for (const Case& c : cases) {
        int16_t menu = 0, item = 0;
        EXPECT_EQ(LCommander::IsMenuItemCommand(c.command, menu, item), c.isMenuItem) << c.command;
        // The menu output is written for negative commands even when the answer is false, so it is
        // compared there too. The item is compared only for accepted commands.
        if (c.command < 0) {
            EXPECT_EQ(menu, c.menu) << c.command;
        }
        if (c.isMenuItem) {
            EXPECT_EQ(item, c.item) << c.command;
        }
    }
}

// Counts through pointers to the test's own variables, because the action is already deleted when
// the test reads the results.
class CountingAction : public LAction {
public:
    explicit CountingAction(int* redone, int* settled, int* deleted)
        : LAction(0, 0), mRedone(redone), mSettled(settled), mDeleted(deleted) {}
    ~CountingAction() override { ++*mDeleted; }
    void Settle() override { ++*mSettled; }

protected:
    void PerformRedo() override { ++*mRedone; }
    void PerformUndo() override {}

private:
    int* mRedone;
    int* mSettled;
    int* mDeleted;
};

// Nothing in the chain takes the action over, so it is carried out once, settled at once and
// deleted within the call. The caller must not touch it after submitting. The refresh flag is a
// global and is cleared first, so that its being true comes from this call.
TEST_F(CommanderChain, AnUndoableActionWithoutUndoerIsDoneOnceSettledAndDeletedAtTheRoot) {
    int redone = 0, settled = 0, deleted = 0;
    gCommandStatusRefreshFlagged = false;
    fieldA->SubmitUndoableAction(new CountingAction(&redone, &settled, &deleted));
    EXPECT_EQ(redone, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(gCommandStatusRefreshFlagged);
}

// After the delete, winA, paneA and fieldA are dangling, so Duties() may no longer be called here.
// TearDown goes through app alone.
TEST_F(CommanderChain, DeletingTheTargetsWindowMovesTheTargetUpFirst) {
    LCommander::ChangeTarget(fieldA);
    delete winA;
    EXPECT_EQ(LCommander::GetTarget(), app.get());
    // The window's own log line comes before its commander part runs; its subcommanders
    // are deleted after the target moved up.
    EXPECT_EQ(gLog, (std::vector<std::string>{"winA deleted, target fieldA", "paneA deleted, target app",
                                              "fieldA deleted, target app"}));
    // Only winB is left: a deleted commander also leaves its super's list.
    EXPECT_EQ(app->GetSubCommanders().GetCount(), 1u);
}

// The refusal comes from paneA, two levels below app, and still makes the answer at the top false.
TEST_F(CommanderChain, QuittingAsksEverySubcommanderAndStopsAtTheFirstRefusal) {
    EXPECT_TRUE(app->MayQuitAll(FourCC("ask ")));
    paneA->mMayQuit = false;
    EXPECT_FALSE(app->MayQuitAll(FourCC("ask ")));
}

// Marks from fieldA up to, but not including, winA, without moving the target from paneB. winA
// stays off as the child of the on-duty app, and the marks alone lead the later restore to fieldA.
TEST_F(CommanderChain, MarkingALatentChainLeadsRestoreToTheSubcommander) {
    LCommander::ChangeTarget(paneB);
    winA->MarkLatentChain(fieldA);
    EXPECT_EQ(fieldA->GetDutyState(), kDutyLatent);
    EXPECT_EQ(paneA->GetDutyState(), kDutyLatent);
    EXPECT_EQ(winA->GetDutyState(), kDutyOff);
    winA->RestoreLatentTarget();
    EXPECT_EQ(LCommander::GetTarget(), fieldA);
}

// Passing nullptr makes a root, while the constructor without arguments takes the current default
// as its super. Each new commander becomes the default in turn, so child ends up as the default
// and its deletion must not leave a stale pointer there.
TEST(CommanderDefaults, ACommanderWithoutSuperGoesUnderTheMostRecentOne) {
    LCommander::SetDefaultCommander(nullptr);
    auto root = std::make_unique<LCommander>(nullptr);
    auto* child = new LCommander();
    EXPECT_EQ(child->GetSuperCommander(), root.get());
    EXPECT_EQ(LCommander::GetDefaultCommander(), child);
    root.reset();   // deletes the child too
    EXPECT_EQ(LCommander::GetDefaultCommander(), nullptr);
}

}  // namespace
