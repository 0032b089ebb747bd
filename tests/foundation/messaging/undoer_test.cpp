/*
 * Drives an undoer through the commander it is attached to: a test submits logging actions,
 * dispatches `cmd_Undo`, and compares the log with the exact order of redo, undo, settle and
 * delete. The undoer keeps one action and flips it between done and undone; a new action takes its
 * place unless it refuses posting or fails. The chain tests submit at a child commander and watch
 * the action climb to its superior, with and without an undoer there. The last tests call an
 * action directly, for its menu texts and its done flag.
 */
#include "foundation/messaging/undoer.h"
#include "tests/foundation/messaging/undo_support.h"
#include <gtest/gtest.h>

namespace {

using namespace undo_test;

class UndoerTest : public testing::Test {
protected:
    // The window owns the undoer, so deleting the window's owned attachments also ends the undoer
    // and the action it holds.
    void SetUp() override { window.Attach(new LUndoer, nullptr, true); }
    // Attachments count from 1, and the cast is unchecked: the undoer has to stay the first one
    // attached.
    LUndoer* Undoer() { return static_cast<LUndoer*>(window.GetAttachments()->ItemAt(1)); }

    // Declared before the window, so it is destroyed after it: an action still held by the undoer
    // logs its settling and deletion here.
    Log log;
    TestCommander application;
    TestCommander window{&application};
};

TEST_F(UndoerTest, NothingToUndo) {
    TestCommander::Status status = window.QueryCommandStatus(cmd_Undo);
    EXPECT_FALSE(status.enabled);
    EXPECT_EQ(status.Text(), ListItem(151, 1));
    // An empty list item would let the comparison above pass without proving anything.
    EXPECT_FALSE(status.Text().empty());
    EXPECT_TRUE(window.DispatchCommand(cmd_Undo));   // handled all the same
    EXPECT_EQ(window.ownCommands, 0);
}

// Redo is not the undoer's command, since `cmd_Undo` works in both directions; it passes on to the
// host, which counts it.
TEST_F(UndoerTest, OtherCommandsAndStatusQueriesGoToTheHost) {
    EXPECT_FALSE(window.DispatchCommand(cmd_Redo));
    EXPECT_EQ(window.ownCommands, 1);
    EXPECT_EQ(window.QueryCommandStatus(cmd_Redo).Text(), "own");
}

TEST_F(UndoerTest, OneActionTogglesBetweenUndoAndRedo) {
    // The flag is global, so it is cleared first to show that submitting is what sets it.
    gCommandStatusRefreshFlagged = false;
    window.SubmitUndoableAction(new TestAction("A", log, 4));
    EXPECT_TRUE(gCommandStatusRefreshFlagged);
    EXPECT_EQ(log, (Log{"redo:A"}));
    TestCommander::Status status = window.QueryCommandStatus(cmd_Undo);
    EXPECT_TRUE(status.enabled);
    EXPECT_EQ(status.Text(), ListItem(kUndoList, 4));
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(window.QueryCommandStatus(cmd_Undo).Text(), ListItem(kRedoList, 4));
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log, (Log{"redo:A", "undo:A", "redo:A"}));
}

// The old action is settled before the new one runs but deleted after it, so it is still there if
// the new one fails.
TEST_F(UndoerTest, ANewActionSettlesAndReplacesTheOld) {
    window.SubmitUndoableAction(new TestAction("A", log));
    window.SubmitUndoableAction(new TestAction("B", log));
    EXPECT_EQ(log, (Log{"redo:A", "settle:A", "redo:B", "~A"}));
}

// An action that is not posted leaves A unsettled and undoable; it is itself performed, settled
// and deleted at once.
TEST_F(UndoerTest, ActionThatRefusesPostingIsPerformedOnceAndTheOldOneStays) {
    window.SubmitUndoableAction(new TestAction("A", log));
    auto* once = new TestAction("once", log);
    once->acceptsPosting = false;
    window.SubmitUndoableAction(once);
    EXPECT_EQ(log, (Log{"redo:A", "redo:once", "settle:once", "~once"}));
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log.back(), "undo:A");
}

// Submitting hands over ownership even when it throws: the log ends in "~once" though the test
// deletes nothing.
TEST_F(UndoerTest, FailingActionThatRefusesPostingIsStillReleased) {
    auto* once = new TestAction("once", log);
    once->acceptsPosting = false;
    once->failRedo = true;
    once->failSettle = true;   // dropped
    try {
        window.SubmitUndoableAction(once);
        FAIL() << "the failure must reach the submitter";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), -39);
    }
    EXPECT_EQ(log, (Log{"redo:once", "settle:once", "~once"}));
}

TEST_F(UndoerTest, ActionDoneByItsMakerIsNotPerformedAgain) {
    // The last argument marks the action as already done, so submitting it logs no redo.
    window.SubmitUndoableAction(new TestAction("A", log, 1, true));
    EXPECT_TRUE(log.empty());
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log, (Log{"undo:A"}));
}

// A has been settled by the time the new action fails, yet it stays posted and can still be
// undone.
TEST_F(UndoerTest, FailedActionLeavesTheUndoerAsItWas) {
    window.SubmitUndoableAction(new TestAction("A", log));
    auto* bad = new TestAction("bad", log);
    bad->failRedo = true;
    bad->failSettle = true;
    try {
        window.SubmitUndoableAction(bad);
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), -39);
    }
    EXPECT_EQ(log, (Log{"redo:A", "settle:A", "redo:bad", "settle:bad", "~bad"}));
    ASSERT_NE(Undoer()->GetLastAction(), nullptr);
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log.back(), "undo:A");
}

TEST_F(UndoerTest, FailingUndoKeepsTheActionDone) {
    auto* action = new TestAction("A", log);
    window.SubmitUndoableAction(action);
    // The pointer is still good after submission because the undoer keeps the action until another
    // replaces it.
    action->failUndo = true;
    EXPECT_THROW(window.DispatchCommand(cmd_Undo), LException);
    EXPECT_TRUE(action->IsDone());
    EXPECT_EQ(window.QueryCommandStatus(cmd_Undo).Text(), ListItem(kUndoList, 1));
}

TEST_F(UndoerTest, DestructionSettlesAndDeletesTheLastAction) {
    window.SubmitUndoableAction(new TestAction("A", log));
    window.DeleteOwnedAttachments();
    EXPECT_EQ(log, (Log{"redo:A", "settle:A", "~A"}));
}

// With no undoer in the chain nothing can keep the action, so it is settled and deleted right
// after it is performed.
TEST(UndoChainTest, UncaughtActionIsPerformedOnceByTheTopCommander) {
    Log log;
    TestCommander top;
    TestCommander pane(&top);
    pane.SubmitUndoableAction(new TestAction("A", log));
    EXPECT_EQ(log, (Log{"redo:A", "settle:A", "~A"}));
}

TEST(UndoChainTest, UndoerHigherUpTheChainCatchesActions) {
    Log log;
    TestCommander top;
    TestCommander pane(&top);
    top.Attach(new LUndoer, nullptr, true);
    pane.SubmitUndoableAction(new TestAction("A", log));
    EXPECT_EQ(log, (Log{"redo:A"}));
    top.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log.back(), "undo:A");
}

TEST(ActionTest, MenuTextsComeFromTheRedoListAndTheListAfterIt) {
    Log log;
    TestAction action("A", log, 3);
    // Pascal strings: byte 0 holds the length, up to 255, and the text starts at byte 1, hence 256
    // bytes.
    unsigned char redo[256];
    unsigned char undo[256];
    action.GetMenuTexts(redo, undo);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(redo + 1), redo[0]), ListItem(kRedoList, 3));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(undo + 1), undo[0]), ListItem(kUndoList, 3));
    int16_t list = 0, index = 0;
    action.GetMenuTextIds(list, index);
    EXPECT_EQ(list, kRedoList);
    EXPECT_EQ(index, 3);
    // Once done, the action names the undo list; before that it named the redo list.
    action.DoRedo();
    action.GetMenuTextIds(list, index);
    EXPECT_EQ(list, kUndoList);
}

TEST(ActionTest, DoneFlagFollowsTheCallsEvenWhenNotAllowed) {
    Log log;
    TestAction action("A", log);
    action.DoUndo();   // not done: nothing performed, stays undone
    EXPECT_FALSE(action.IsDone());
    action.DoRedo();
    action.DoRedo();   // already done: not performed twice
    EXPECT_TRUE(action.IsDone());
    EXPECT_EQ(log, (Log{"redo:A"}));
    action.failUndo = true;
    EXPECT_THROW(action.DoUndo(), LException);
    EXPECT_TRUE(action.IsDone());
}

}  // namespace
