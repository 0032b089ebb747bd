// Undo and Redo against the saved file: whenever a step takes the view away from what was
// last saved, the document counts as changed, so Revert is offered and Close asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/time/flowing_time.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

class ProgramDocumentUndo : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();   // its first window keeps the program open when a case's window closes
    }
    // A new saved document, its clock still so that nothing else moves on.
    TCaelixDoc* SavedDocument(const char* name) {
        application->HandleCommand(cmd_New, nullptr);
        TCaelixDoc* doc = Docs().back();
        doc->GetSituation()->GetTime()->SetRunning(kStopped);
        doc->SaveAs(Spec(DocPath(name)), FourCC("****"));
        return doc;
    }
    static bool Enabled(LCommander* target, CommandT command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {};
        target->QueryCommandStatus(command, enabled, usesMark, mark, text);
        return enabled;
    }
    static double Field(TCaelixDoc* doc) { return doc->GetScene()->GetFieldOfViewExtents(false).horizontal; }
};

TEST_F(ProgramDocumentUndo, AStepAwayFromTheSavedViewLeavesTheDocumentChanged) {
    // Steps: z zoom in (the + key), s save, u undo, r redo.
    struct Case {
        const char* steps;
        const char* why;
    };
    const Case cases[] = {
        {"zsu", "undone past the save: the view is the one before the saved zoom"},
        {"zsur", "redone past the save, after an undo that left it changed"},
        {"zu", "never saved since the zoom"},
        {"szu", "zoomed and undone after the save"},
        {"zszu", "a zoom joining the run after the save, undone with it"},
    };
    int n = 0;
    for (const Case& c : cases) {
        TCaelixDoc* doc = SavedDocument(("undo" + std::to_string(n++) + ".cxf").c_str());
        ASSERT_NE(doc->GetScene(), nullptr);
        for (const char* step = c.steps; *step != '\0'; ++step) {
            switch (*step) {
                case 'z': doc->GetScene()->DispatchCommand(cmd_ZoomIn, nullptr); break;
                case 's': doc->HandleCommand(cmd_Save, nullptr); break;
                case 'u': doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr); break;
                case 'r': doc->GetSituation()->DispatchCommand(cmd_Redo, nullptr); break;
            }
        }
        EXPECT_TRUE(doc->IsModified()) << c.steps << ": " << c.why;
        EXPECT_TRUE(Enabled(doc, cmd_Revert)) << c.steps;
        EXPECT_TRUE(Enabled(doc, cmd_Save)) << c.steps;
        gSeams.answers = {kAlertAnswerCancel};
        doc->HandleCommand(cmd_Close, nullptr);
        const bool open = std::find(Docs().begin(), Docs().end(), doc) != Docs().end();
        EXPECT_TRUE(open) << c.steps << ": closed unasked";
        if (!open) continue;
        EXPECT_TRUE(gSeams.answers.empty()) << c.steps << ": no question";
        gSeams.answers = {kAlertAnswerOther};   // Don't Save
        doc->HandleCommand(cmd_Close, nullptr);
    }
}

TEST_F(ProgramDocumentUndo, RevertAfterUndoingPastTheSaveBringsBackTheSavedField) {
    TCaelixDoc* doc = SavedDocument("field.cxf");
    const double wide = Field(doc);
    doc->GetScene()->DispatchCommand(cmd_ZoomIn, nullptr);
    const double saved = Field(doc);
    ASSERT_LT(saved, wide);
    doc->HandleCommand(cmd_Save, nullptr);
    EXPECT_FALSE(doc->IsModified());
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_NEAR(Field(doc), wide, 1e-9);
    ASSERT_TRUE(Enabled(doc, cmd_Revert));
    doc->HandleCommand(cmd_Revert, nullptr);
    EXPECT_NEAR(Field(doc), saved, 1e-6);
    EXPECT_FALSE(doc->IsModified());
    // Undoing the revert takes the view away from the file again.
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_NEAR(Field(doc), wide, 1e-6);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ProgramDocumentUndo, UndoWithNothingToUndoLeavesASavedDocumentUnchanged) {
    TCaelixDoc* doc = SavedDocument("still.cxf");
    EXPECT_FALSE(doc->IsModified());
    doc->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    doc->GetSituation()->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(Enabled(doc, cmd_Revert));
}

}  // namespace
