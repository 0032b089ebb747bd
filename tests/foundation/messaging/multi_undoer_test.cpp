/*
 * Drives a TMultiUndoer through the commander it is attached to: a submitted action is posted to
 * the undoer, which performs and keeps it, and cmd_Undo and cmd_Redo then move a position through
 * the kept actions. The position equals the number of actions before it that are done; the ones
 * after it can be redone. The actions write each redo, undo, settle and destruction to a log, so
 * the tests check the order of steps as well as the counts. The limit on the history comes from a
 * program-wide setting, which the tests that change it reset.
 */
#include "app/preferences/undo_levels.h"
#include "foundation/messaging/multi_undoer.h"
#include "tests/foundation/messaging/undo_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <cstring>

namespace {

using namespace undo_test;

// The first byte holds the length and the text follows it, so no terminating zero is needed.
std::string PText(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

class MultiUndoerTest : public testing::Test {
protected:
    void SetUp() override {
        // This has to come before the undoer is made, because its limit is read once, at
        // construction.
        ResetUndoLevels();
        undoer = new TMultiUndoer;
        // The window owns the undoer from here on, so the tests never delete it, and this pointer
        // is stale once the window deletes its attachments.
        window.Attach(undoer, nullptr, true);
    }
    void TearDown() override { ResetUndoLevels(); }

    // Records actions named by the letters, each with the text item of its position.
    void Record(const char* names) {
        for (const char* n = names; *n != '\0'; ++n)
            window.SubmitUndoableAction(new TestAction(std::string(1, *n), log, int16_t(1 + (*n - 'A') % 8)));
    }

    // Declared before window so that it still exists when the window and the actions held through
    // it are destroyed.
    Log log;
    TestCommander window;
    TMultiUndoer* undoer = nullptr;
};

TEST_F(MultiUndoerTest, UndoRedoOverManyLevels) {
    Record("ABC");
    EXPECT_EQ(undoer->GetPosition(), 3u);
    window.DispatchCommand(cmd_Undo);
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(undoer->GetPosition(), 1u);
    window.DispatchCommand(cmd_Redo);
    EXPECT_EQ(log, (Log{"redo:A", "redo:B", "redo:C", "undo:C", "undo:B", "redo:B"}));
    EXPECT_EQ(undoer->GetPosition(), 2u);
}

TEST_F(MultiUndoerTest, RecordingDropsTheUndoneActions) {
    Record("ABC");
    window.DispatchCommand(cmd_Undo);
    window.DispatchCommand(cmd_Undo);
    log.clear();
    Record("D");
    // The undone actions go last first, each settled just before its destruction, and only then is
    // D performed.
    EXPECT_EQ(log, (Log{"settle:C", "~C", "settle:B", "~B", "redo:D"}));
    EXPECT_EQ(undoer->GetCount(), 2u);
    EXPECT_EQ(undoer->GetPosition(), 2u);
}

TEST_F(MultiUndoerTest, RecordingWithEverythingUndoneLeavesOnlyTheNewAction) {
    Record("AB");
    window.DispatchCommand(cmd_Undo);
    window.DispatchCommand(cmd_Undo);
    Record("C");
    EXPECT_EQ(undoer->GetCount(), 1u);
    EXPECT_EQ(undoer->GetPosition(), 1u);
}

TEST_F(MultiUndoerTest, UndoAtTheStartAndRedoAtTheEndAreHandledButDoNothing) {
    EXPECT_TRUE(window.DispatchCommand(cmd_Undo));
    Record("A");
    EXPECT_TRUE(window.DispatchCommand(cmd_Redo));
    // Undo or redo with nowhere to go still counts as handled, so the command does not fall
    // through to the commander's own handling.
    EXPECT_EQ(window.ownCommands, 0);
    EXPECT_EQ(undoer->GetPosition(), 1u);
    EXPECT_EQ(log, (Log{"redo:A"}));
    EXPECT_FALSE(window.DispatchCommand(4805));   // not ours
    EXPECT_EQ(window.ownCommands, 1);
}

TEST_F(MultiUndoerTest, MenuTextsFollowThePosition) {
    Record("AB");   // B has text item 2
    TestCommander::Status undo = window.QueryCommandStatus(cmd_Undo);
    EXPECT_TRUE(undo.enabled);
    EXPECT_EQ(undo.Text(), "&" + ListItem(kUndoList, 2) + "\tCtrl+Z");
    EXPECT_EQ(PText(GetCurrentUndoText()), ListItem(kUndoList, 2));
    TestCommander::Status redo = window.QueryCommandStatus(cmd_Redo);
    EXPECT_FALSE(redo.enabled);
    // With nothing to redo, the text comes from list 11001, item 2; the matching undo text is item
    // 1.
    EXPECT_EQ(redo.Text(), "&" + ListItem(11001, 2) + "\tCtrl+Shift+Z");
    EXPECT_EQ(PText(GetCurrentRedoText()), ListItem(11001, 2));

    window.DispatchCommand(cmd_Undo);
    redo = window.QueryCommandStatus(cmd_Redo);
    EXPECT_TRUE(redo.enabled);
    EXPECT_EQ(redo.Text(), "&" + ListItem(kRedoList, 2) + "\tCtrl+Shift+Z");
    // The position is now between A and B, so undo names A with item 1 while redo names B with
    // item 2.
    undo = window.QueryCommandStatus(cmd_Undo);
    EXPECT_EQ(undo.Text(), "&" + ListItem(kUndoList, 1) + "\tCtrl+Z");

    window.DispatchCommand(cmd_Undo);
    undo = window.QueryCommandStatus(cmd_Undo);
    EXPECT_FALSE(undo.enabled);
    EXPECT_EQ(undo.Text(), "&" + ListItem(11001, 1) + "\tCtrl+Z");
    // If the item were empty, the comparison above could pass without showing that a real text was
    // found.
    EXPECT_FALSE(ListItem(11001, 1).empty());
    // Other commands' status is the host's.
    EXPECT_EQ(window.QueryCommandStatus(4805).Text(), "own");
}

// An action whose text is the whole string resource 30001 (an index below 1).
class WholeResourceAction : public TestAction {
public:
    using TestAction::TestAction;
    void GetMenuTextIds(int16_t& listId, int16_t& index) const override {
        listId = 30001;
        index = 0;
    }
};

TEST_F(MultiUndoerTest, ShortcutIsCutAtTheTextLimit) {
    std::string folder = caelix_test::MakeScratchFolder("undo-texts");
    FSSpec spec;
    MakeFileSpecFromPath((folder + "texts.qtr").c_str(), &spec);   // -43: not made yet
    ASSERT_EQ(CreateResourceFile(spec, FourCC("vIZE"), FourCC("rsrc")), noErr);
    ResFileRefNum file = OpenResourceFile(spec, kReadWritePermission);
    ASSERT_GE(file, 0);
    // The resource is a length byte of 250 followed by 250 characters.
    std::string text = char(250) + std::string(250, 'x');
    ASSERT_EQ(AddResource(FourCC("STR "), 30001, nullptr, text.data(), int32_t(text.size())), noErr);

    window.SubmitUndoableAction(new WholeResourceAction("L", log));
    // The status must be asked for while the file is open, because the action's text is read from
    // it. The program's own file is made current again afterwards for later lookups.
    TestCommander::Status undo = window.QueryCommandStatus(cmd_Undo);
    CloseResourceFile(file);
    UseResourceFile(ProgramResourceFile());
    EXPECT_TRUE(undo.enabled);
    // The text holds at most 255 characters: 1 for the ampersand, 250 for the name, and the
    // remaining 4 for the tab and "Ctr". The plain undo text below has neither addition and stays
    // whole.
    EXPECT_EQ(undo.Text(), "&" + std::string(250, 'x') + "\tCtr");
    EXPECT_EQ(PText(GetCurrentUndoText()), std::string(250, 'x'));
}

TEST_F(MultiUndoerTest, DocumentOpenedClearsTheHistory) {
    Record("AB");
    window.DispatchCommand(cmd_Undo);
    log.clear();
    window.RunAttachments(msg_DocumentOpened, nullptr);
    // B goes too although it was already undone: clearing covers both sides of the position.
    EXPECT_EQ(log, (Log{"settle:B", "~B", "settle:A", "~A"}));
    EXPECT_EQ(undoer->GetCount(), 0u);
    EXPECT_FALSE(window.QueryCommandStatus(cmd_Undo).enabled);
    EXPECT_FALSE(window.QueryCommandStatus(cmd_Redo).enabled);
}

TEST_F(MultiUndoerTest, NoActionClearsTheHistory) {
    Record("A");
    // A null action is accepted as a request to clear the history, not treated as an error.
    undoer->RecordAction(nullptr);
    EXPECT_EQ(undoer->GetCount(), 0u);
    EXPECT_EQ(undoer->GetPosition(), 0u);
}

TEST_F(MultiUndoerTest, EveryActionIsKeptWhetherOrNotItAcceptsPosting) {
    auto* action = new TestAction("A", log);
    // The undoer keeps the action despite this answer, and it can be undone as usual.
    action->acceptsPosting = false;
    window.SubmitUndoableAction(action);
    EXPECT_EQ(undoer->GetCount(), 1u);
    window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log, (Log{"redo:A", "undo:A"}));
}

TEST_F(MultiUndoerTest, FailedRecordingStaysAfterThePositionForRedo) {
    Record("A");
    auto* bad = new TestAction("B", log);
    bad->failRedo = true;
    // The action is stored before it is performed, and the position moves only on success, hence
    // count 2 and position 1. The undoer still owns it after the throw, which is why bad can be
    // used below.
    EXPECT_THROW(window.SubmitUndoableAction(bad), LException);
    EXPECT_EQ(undoer->GetCount(), 2u);
    EXPECT_EQ(undoer->GetPosition(), 1u);
    bad->failRedo = false;
    window.DispatchCommand(cmd_Redo);
    EXPECT_EQ(undoer->GetPosition(), 2u);
    EXPECT_TRUE(bad->IsDone());
}

TEST_F(MultiUndoerTest, FailedUndoKeepsThePosition) {
    Record("A");
    // Actions are counted from 1, so this is the only one recorded.
    auto* action = static_cast<TestAction*>(undoer->GetActionAt(1));
    action->failUndo = true;
    // The position moves only after the undo succeeds, so a failed one can be tried again.
    EXPECT_THROW(window.DispatchCommand(cmd_Undo), LException);
    EXPECT_EQ(undoer->GetPosition(), 1u);
    EXPECT_TRUE(action->IsDone());
}

TEST_F(MultiUndoerTest, DestructionSettlesEveryActionLastFirst) {
    Record("AB");
    log.clear();
    window.DeleteOwnedAttachments();
    EXPECT_EQ(log, (Log{"settle:B", "~B", "settle:A", "~A"}));
}

TEST(MultiUndoerBoundTest, HistoryKeepsAtMostTheUndoLevels) {
    Log log;
    SetUndoLevels(3);
    TestCommander window;
    auto* undoer = new TMultiUndoer;
    window.Attach(undoer, nullptr, true);
    SetUndoLevels(100);   // read once, when the undoer was made
    for (const char* n : {"A", "B", "C", "D", "E"}) window.SubmitUndoableAction(new TestAction(n, log));
    EXPECT_EQ(undoer->GetLimit(), 3u);
    EXPECT_EQ(undoer->GetCount(), 3u);
    EXPECT_EQ(undoer->GetPosition(), 3u);
    // With a limit of 3, D pushes out A and E pushes out B, which leaves C, D and E.
    EXPECT_EQ(std::count(log.begin(), log.end(), "~A"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "settle:B"), 1);
    log.clear();
    // Five undos meet three actions; the last two find the position at 0 and change nothing.
    for (int i = 0; i < 5; ++i) window.DispatchCommand(cmd_Undo);
    EXPECT_EQ(log, (Log{"undo:E", "undo:D", "undo:C"}));
    EXPECT_EQ(undoer->GetPosition(), 0u);
    ResetUndoLevels();
}

TEST(MultiUndoerBoundTest, BoundAppliesAfterDroppingTheUndoneEnd) {
    Log log;
    SetUndoLevels(2);
    TestCommander window;
    auto* undoer = new TMultiUndoer;
    window.Attach(undoer, nullptr, true);
    for (const char* n : {"A", "B"}) window.SubmitUndoableAction(new TestAction(n, log));
    window.DispatchCommand(cmd_Undo);
    log.clear();
    // Applying the limit of 2 before the undone end is dropped would see a full history and lose A
    // as well.
    window.SubmitUndoableAction(new TestAction("C", log));   // B goes as undone; A stays
    EXPECT_EQ(log, (Log{"settle:B", "~B", "redo:C"}));
    EXPECT_EQ(undoer->GetCount(), 2u);
    ResetUndoLevels();
}

TEST(UndoLevelsTest, DefaultFloorAndReset) {
    ResetUndoLevels();
    EXPECT_EQ(GetUndoLevels(), 50);
    SetUndoLevels(1);
    // Values below 2, negative ones included, are raised to 2.
    EXPECT_EQ(GetUndoLevels(), 2);
    SetUndoLevels(-7);
    EXPECT_EQ(GetUndoLevels(), 2);
    SetUndoLevels(80);
    EXPECT_EQ(GetUndoLevels(), 80);
    ResetUndoLevels();
    EXPECT_EQ(GetUndoLevels(), 50);
}

TEST(UndoLevelsTest, HugePreferenceStillMakesAnUndoer) {
    SetUndoLevels(0x7FFFFFFF);
    // The limit must stay a mere number: reserving room for that many actions at construction
    // could not succeed.
    TMultiUndoer undoer;
    EXPECT_EQ(undoer.GetLimit(), 0x7FFFFFFFu);
    ResetUndoLevels();
}

}  // namespace
