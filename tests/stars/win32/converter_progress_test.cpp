// The converter's progress dialog as a user sees it: within a second of a full update only
// the step's text changes, after it the count catches up with every step reported; the bar is
// black up to the part done and white after it; a click on Cancel ends the task with 520.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/exceptions.h"
#include "framework/windows/dialog_handler.h"
#include "stars/converters/win32/feedback_dialog.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "toolbox/clock.h"

namespace {

// Drives the feedback dialog through the calls a converter makes and checks its panes, or the
// error thrown at it. Each test builds the dialog from its layout with a StDialogHandler under a
// bare commander, hands SetUp the number of steps, then reports work with SetStatus or
// UpdateDisplay. The tick count of the last update is static, so tests set it directly instead of
// waiting, and TearDown clears it.
class Top : public LCommander {
public:
    // The cast gives the null a type, so the constructor taking a commander pointer is chosen.
    Top() : LCommander(static_cast<LCommander*>(nullptr)) {}
};

std::string Caption(LPane* pane) {
    LStr255 text;
    pane->GetCaption(text);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

class ConverterProgress : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Must come before a test builds the layout, which has to yield a TFeedbackDialog for the
        // dynamic_cast to succeed.
        RegisterFeedbackDialogClass();
    }
    void TearDown() override {
        TFeedbackDialog::SetLastUpdateTicks(0);
        WindowFixture::TearDown();
    }
    // The array reference takes literals of exactly four characters, so a shorter id needs its
    // padding, as in "Box ".
    static LPane* Pane(TFeedbackDialog& dialog, const char (&id)[5]) { return dialog.FindPaneWithId(PaneIDT(FourCC(id))); }
    Top top;
};

TEST_F(ConverterProgress, WithinASecondOnlyTheStepChangesThenTheCountCatchesUp) {
    StDialogHandler handler(kFeedbackDialogLayout, &top);
    handler.SetSleepTicks(0);
    auto* dialog = dynamic_cast<TFeedbackDialog*>(handler.GetDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->SetUp(200, &handler);
    EXPECT_EQ(Caption(Pane(*dialog, "Box ")), "200");
    TFeedbackDialog::SetLastUpdateTicks(TickCount());
    dialog->SetStatus("Reading", 50);
    EXPECT_EQ(Caption(Pane(*dialog, "Acti")), "Reading");
    EXPECT_EQ(Caption(Pane(*dialog, "Box ")), "200");
    // A tick is a sixtieth of a second, so 61 ticks is just over the one second limit.
    TFeedbackDialog::SetLastUpdateTicks(TickCount() - 61);
    // A null text leaves the step's caption alone. The 50 steps reported earlier were counted
    // though not shown: 50 + 10 = 60 done, 200 - 60 = 140 remaining.
    dialog->SetStatus(nullptr, 10);
    EXPECT_EQ(Caption(Pane(*dialog, "Box ")), "60");
    EXPECT_EQ(Caption(Pane(*dialog, "Acti")), "Reading");
    EXPECT_EQ(dialog->GetRemaining(), 140);
}

TEST_F(ConverterProgress, TheBarIsBlackUpToThePartDoneAndWhiteAfterIt) {
    StDialogHandler handler(kFeedbackDialogLayout, &top);
    handler.SetSleepTicks(0);
    auto* dialog = dynamic_cast<TFeedbackDialog*>(handler.GetDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->SetUp(200, &handler);
    dialog->UpdateDisplay("Chunking", 50);
    QDRect bar;
    ASSERT_TRUE(Pane(*dialog, "Bar ")->GetFrameRectInWindow(bar));
    HWND window = dialog->GetWindowHandle();
    HDC dc = GetDC(window);
    const int v = (bar.top + bar.bottom) / 2, width = bar.right - bar.left;
    // 50 of 200 steps fill a quarter of the bar, so one eighth lies inside the done part and three
    // quarters well beyond it.
    const COLORREF done = GetPixel(dc, bar.left + width / 8, v);
    const COLORREF left = GetPixel(dc, bar.left + width * 3 / 4, v);
    ReleaseDC(window, dc);
    EXPECT_EQ(done, RGB(0, 0, 0));
    EXPECT_EQ(left, RGB(255, 255, 255));
}

TEST_F(ConverterProgress, AClickOnCancelEndsTheTaskWith520) {
    StDialogHandler handler(kFeedbackDialogLayout, &top);
    handler.SetSleepTicks(0);
    auto* dialog = dynamic_cast<TFeedbackDialog*>(handler.GetDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->SetUp(10, &handler);
    dialog->UpdateDisplay("Reading", 1);   // nothing clicked: goes on
    LPane* cancel = dialog->FindPaneWithId(901);
    ASSERT_NE(cancel, nullptr);
    // Posted rather than sent, so the click waits in the queue until the next UpdateDisplay.
    PostMessageA(cancel->GetNativeWindow(), BM_CLICK, 0, 0);
    int32_t code = 0;
    try {
        dialog->UpdateDisplay("Reading", 2);
    } catch (const LException& e) {
        code = e.GetErrorCode();
    }
    EXPECT_EQ(code, 520);
}

}  // namespace
