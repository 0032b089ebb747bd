// Quitting with modified documents: one question for several, then each document asked
// in turn; a cancel anywhere keeps everything open and the program running.
#include <gtest/gtest.h>

#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// Sends the quit command with documents marked modified, then checks the recorded alerts, the
// documents left and the run state. Each alert takes the next answer from the queue in gSeams, so
// the queue must follow the order of the questions; once it is empty, alerts are answered OK. The
// tests of a quit during a close install their own answerer, which sends the command from inside
// the question and then falls back on the same queue.
class QuitSequence : public ProgramRun {
protected:
    // Three documents, the first two modified.
    void StartWithTwoModified() {
        // Start brings up the first document and the two New commands add the others. The third
        // stays unmodified, so it must be neither counted nor asked about.
        Start();
        application->HandleCommand(cmd_New, nullptr);
        application->HandleCommand(cmd_New, nullptr);
        for (int i = 0; i < 2; ++i) Docs()[size_t(i)]->GetSituation()->SetModified(true);
    }
    void Quit() { application->HandleCommand(cmd_Quit, nullptr); }
    bool Quitting() const { return application->GetRunState() == kRunQuitting; }
};

TEST_F(QuitSequence, CancelInTheSeveralDocumentsQuestionKeepsEverything) {
    StartWithTwoModified();
    gSeams.answers = {kAlertAnswerCancel};
    Quit();
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], "2 documents have changes that are not saved. Do you want to review them before you quit?");
    EXPECT_EQ(Docs().size(), 3u);
    // A cancelled quit must leave no trace: the run state and IsQuitting are both checked, and the
    // command must be enabled for another try.
    EXPECT_FALSE(Quitting());
    EXPECT_FALSE(application->IsQuitting());
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    application->GetCommandStatus(cmd_Quit, enabled, usesMark, mark, nullptr);
    EXPECT_TRUE(enabled);
}

TEST_F(QuitSequence, DiscardingAllQuitsWithoutAskingEach) {
    StartWithTwoModified();
    gSeams.answers = {kAlertAnswerOther};
    Quit();
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_TRUE(Docs().empty());
    EXPECT_TRUE(Quitting());
}

TEST_F(QuitSequence, ReviewingAsksEachModifiedDocumentInOrder) {
    StartWithTwoModified();
    // Review; the first is saved under a chosen name, the second is not saved.
    gSeams.answers = {kAlertAnswerOK, kAlertAnswerOK, kAlertAnswerOther};
    gSeams.chosenPaths.push_back(DocPath("first.cxf"));
    Quit();
    EXPECT_EQ(gSeams.alerts.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(DocPath("first.cxf")));
    EXPECT_TRUE(Docs().empty());
    EXPECT_TRUE(Quitting());
}

TEST_F(QuitSequence, CancelAtOneDocumentStopsTheQuitThere) {
    StartWithTwoModified();
    TCaelixDoc* second = Docs()[1];
    // OK starts the review, Other lets the first document go unsaved, and Cancel stops at the
    // second. The third is never reached, hence two documents left.
    gSeams.answers = {kAlertAnswerOK, kAlertAnswerOther, kAlertAnswerCancel};
    Quit();
    EXPECT_EQ(gSeams.alerts.size(), 3u);
    ASSERT_EQ(Docs().size(), 2u);   // the first went without saving
    EXPECT_EQ(Docs()[0], second);
    EXPECT_TRUE(second->IsModified());
    EXPECT_FALSE(Quitting());
    EXPECT_FALSE(application->IsQuitting());
}

TEST_F(QuitSequence, OneModifiedDocumentIsAskedAlone) {
    Start();
    Docs()[0]->GetSituation()->SetModified(true);
    gSeams.answers = {kAlertAnswerOther};
    Quit();
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], "Do you want to save your changes before Caelix quits?");
    EXPECT_TRUE(Quitting());
}

// A close of the document's window and a quit posted together (as an outside "close the
// program" sends to every window): the quit arrives while the close asks.
TXApplication* gQuitDuringQuestion = nullptr;
// Sends the quit once, from inside the first alert and before that alert has its answer. The
// pointer is cleared before the command goes out, so an alert raised by the quit itself would not
// send another.
uint32_t QuitWhileAsked(const AlertRequest& request) {
    if (gQuitDuringQuestion != nullptr && gSeams.alerts.empty()) {
        TXApplication* application = gQuitDuringQuestion;
        gQuitDuringQuestion = nullptr;
        application->HandleCommand(cmd_Quit, nullptr);
    }
    return AnswerAlert(request);
}

TEST_F(QuitSequence, AQuitWhileACloseAsksLeavesTheAnswerToThatQuestion) {
    const struct {
        uint32_t answer;
        size_t documentsLeft;
        bool quitting;
    } cases[] = {{kAlertAnswerOther, 0, true}, {kAlertAnswerCancel, 1, false}};
    for (const auto& c : cases) {
        Start();
        Docs()[0]->GetSituation()->SetModified(true);
        // QuitWhileAsked acts only while the alerts list is empty. The first round leaves one
        // entry, which would keep the second round's quit from being sent.
        gSeams = {};
        gSeams.answers = {c.answer};
        gQuitDuringQuestion = application.get();
        SetAlertAnswerer(QuitWhileAsked);
        Docs()[0]->RequestClose(false);
        SetAlertAnswerer(AnswerAlert);
        EXPECT_EQ(gSeams.alerts.size(), 1u) << c.answer;
        EXPECT_EQ(Docs().size(), c.documentsLeft) << c.answer;
        EXPECT_EQ(Quitting(), c.quitting) << c.answer;
        application.reset();
    }
}

// With another window open, the quit waits for the answer and then goes on through the other
// documents, unless the answer was Cancel.
TEST_F(QuitSequence, AQuitWhileACloseAsksGoesOnThroughTheOtherWindows) {
    const struct {
        uint32_t answer;
        size_t documentsLeft;
        bool quitting;
        size_t asked;
    } cases[] = {{kAlertAnswerOther, 0, true, 2}, {kAlertAnswerCancel, 2, false, 1}};
    for (const auto& c : cases) {
        Start();
        application->HandleCommand(cmd_New, nullptr);
        for (TCaelixDoc* doc : Docs()) doc->GetSituation()->SetModified(true);
        gSeams = {};
        // After Other the second document is asked too and takes the queued Other, two alerts in
        // all; after Cancel the second answer stays unused.
        gSeams.answers = {c.answer, kAlertAnswerOther};
        gQuitDuringQuestion = application.get();
        SetAlertAnswerer(QuitWhileAsked);
        Docs()[0]->RequestClose(false);
        SetAlertAnswerer(AnswerAlert);
        // The rest of the quit waits as main loop work, so the close alone does not set the
        // quitting state. No main loop runs here, so the test runs that work itself.
        EXPECT_FALSE(Quitting()) << c.answer;
        RunMainLoopWork();
        EXPECT_EQ(gSeams.alerts.size(), c.asked) << c.answer;
        EXPECT_EQ(Docs().size(), c.documentsLeft) << c.answer;
        EXPECT_EQ(Quitting(), c.quitting) << c.answer;
        application.reset();
    }
}

TEST_F(QuitSequence, WithoutTheAskPreferenceChangesAreDropped) {
    StartWithTwoModified();
    ApplicationPreferences().mAskToSaveChanges = false;
    // With no answer queued, a question would be answered OK but still be recorded, so the empty
    // list shows that none was asked.
    Quit();
    EXPECT_TRUE(gSeams.alerts.empty());
    EXPECT_TRUE(Docs().empty());
    EXPECT_TRUE(Quitting());
}

}  // namespace
