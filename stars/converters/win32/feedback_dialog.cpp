/*
 * Shows a conversion's progress in a dialog and lets the user cancel it. The converters talk to
 * TDialogFeedback, which passes their calls to the TFeedbackDialog inside its handler. SetStatus
 * counts steps and now and then lets UpdateDisplay do the costly part: run the event handler for a
 * few passes, throw on Cancel, then repaint. DrawContent computes the bar from the same total and
 * remaining counts.
 */
#include "stars/converters/win32/feedback_dialog.h"

#include <algorithm>
#include <string>

#include "foundation/core/exceptions.h"
#include "framework/app/application.h"
#include "framework/commander/commander.h"
#include "framework/framework_messages.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "render/port/tavrin_gdi.h"
#include "stars/converters/converter_feedback.h"
#include "toolbox/clock.h"

namespace {

constexpr PaneIDT kActivityPane = 0x41637469;   // 'Acti'
constexpr PaneIDT kCounterPane = 0x426F7820;    // 'Box '
constexpr PaneIDT kBarPane = 0x42617220;        // 'Bar '
constexpr PaneIDT kCancelButton = 901;
constexpr uint32_t kTicksBetweenUpdates = 60;
constexpr int32_t kMaxPumpPasses = 20;
constexpr int32_t kCancelled = 520;

// One value for all dialogs, so a new dialog opened soon after another's update waits out the rest
// of the interval.
uint32_t gLastUpdateTicks = 0;

// The dialog as the converters' progress display; it owns the handler that owns the dialog.
class TDialogFeedback : public TConverterFeedback {
public:
    // The pump's passes do not sleep: the conversion goes on between them.
    explicit TDialogFeedback(std::unique_ptr<StDialogHandler> handler)
        : mHandler(std::move(handler)), mDialog(dynamic_cast<TFeedbackDialog*>(mHandler->GetDialog())) {
        mHandler->SetSleepTicks(0);
    }
    ~TDialogFeedback() override {
        // The handler, and the dialog with it, is destroyed only after this body, so the pointer
        // is still good here.
        if (mDialog != nullptr) mDialog->LeaveIdlers();
    }
    // False when the layout's dialog is of another class. The calls below use the pointer
    // unchecked, so this must be asked first.
    bool IsUsable() const { return mDialog != nullptr; }
    void SetUp(int32_t total) override {
        mDialog->SetUp(total, mHandler.get());
        mDialog->JoinIdlers();
    }
    void SetTitle(const LString& title) override { mDialog->SetCaption(title); }
    void SetStatus(const char* text, int32_t steps) override { mDialog->SetStatus(text, steps); }
    void UpdateDisplay(const char* text, int32_t done) override { mDialog->UpdateDisplay(text, done); }

private:
    // Must stay declared before mDialog, whose initializer reads it. The handler owns the dialog,
    // so mDialog is never deleted here.
    std::unique_ptr<StDialogHandler> mHandler;
    TFeedbackDialog* mDialog;
};

}  // namespace

TFeedbackDialog::TFeedbackDialog(LStream* stream) : LDialogBox(stream) {}

TFeedbackDialog::~TFeedbackDialog() { LeaveIdlers(); }

void TFeedbackDialog::SetLastUpdateTicks(uint32_t ticks) { gLastUpdateTicks = ticks; }

void TFeedbackDialog::SetUp(int32_t total, StDialogHandler* handler) {
    mTotal = mRemaining = total;
    mHandler = handler;
    ShowPane();
    if (LPane* cancel = FindPaneWithId(kCancelButton)) cancel->ShowPane();
    ShowText(kCounterPane, std::to_string(total).c_str());
}

void TFeedbackDialog::ShowText(PaneIDT pane, const char* text) {
    if (LPane* found = FindPaneWithId(pane)) found->SetCaption(LStr255(text));
}

void TFeedbackDialog::SetStatus(const char* text, int32_t steps) {
    mRemaining -= steps;
    const uint32_t now = TickCount();
    // The unsigned difference survives a wrap of the tick count: 0x30 after 0xFFFFFFF0 gives 64,
    // which is past the 60.
    if (now - gLastUpdateTicks > kTicksBetweenUpdates) {
        UpdateDisplay(text, mTotal - mRemaining);
        gLastUpdateTicks = now;
    } else if (text != nullptr) {
        // Between full updates just the step's text changes; the counter, the bar and the event
        // passes wait.
        ShowText(kActivityPane, text);
    }
}

void TFeedbackDialog::UpdateDisplay(const char* text, int32_t done) {
    mRemaining = mTotal - done;
    if (text != nullptr) ShowText(kActivityPane, text);
    ShowText(kCounterPane, std::to_string(done).c_str());
    int32_t message = 0;
    mStopPumping = false;
    // Ends at the first message, when Tick sets the flag, or after pass 20, so a busy event queue
    // cannot hold up the conversion. Without a handler no pass runs and the dialog is only
    // repainted. Messages other than Cancel end the passes and are dropped.
    for (int32_t pass = 1; mHandler != nullptr && message == 0 && !mStopPumping; ++pass) {
        message = mHandler->RunOnce();
        if (pass % kMaxPumpPasses == 0) mStopPumping = true;
    }
    // The exception unwinds through the converter's own call, which is how Cancel stops a
    // conversion.
    if (message == msg_Cancel) ThrowLException(kCancelled);
    InvalidateFrame();
    PaintNow();
}

void TFeedbackDialog::DrawContent() {
    LDialogBox::DrawContent();
    LPane* bar = FindPaneWithId(kBarPane);
    QDRect frame;
    if (bar == nullptr || !bar->GetFrameRectInWindow(frame)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor black(0, 0, 0), white(0xFFFF, 0xFFFF, 0xFFFF);
    gdi.SetDrawColor(&black);
    gdi.OutlineRect(FRect(frame.top, frame.left, frame.bottom, frame.right));
    // A task of no steps shows an empty bar.
    const double fraction = mTotal > 0 ? double(mTotal - mRemaining) / mTotal : 0.0;
    // With the frame from 10 to 210 and 25 of 100 steps done, x is 10 + 50 = 60: black fills 10 to
    // 60 and white 61 to 209. The clamp keeps the bar inside its frame when more steps are
    // reported than the total.
    int32_t x = frame.left + int32_t((frame.right - frame.left) * std::clamp(fraction, 0.0, 1.0));
    if (x < frame.right) {
        gdi.SetDrawColor(&white);
        gdi.FillRectNoOutline(FRect(frame.top + 1, x + 1, frame.bottom - 1, frame.right - 1));
    } else {
        x = frame.right;
    }
    gdi.SetDrawColor(&black);
    gdi.FillRectNoOutline(FRect(frame.top, frame.left, frame.bottom, x));
}

void TFeedbackDialog::Tick(ToolboxEventRecord*) { mStopPumping = true; }

void RegisterFeedbackDialogClass() {
    RegisterLayoutClass(kFeedbackDialogClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> {
                            return std::make_unique<TFeedbackDialog>(&stream);
                        });
}

std::unique_ptr<TConverterFeedback> MakePlatformConverterFeedback() {
    // The static makes the registration happen once, ahead of the first handler, whose layout
    // needs the class to build its dialog.
    static const bool registered = (RegisterFeedbackDialogClass(), true);
    (void)registered;
    try {
        auto feedback = std::make_unique<TDialogFeedback>(
            std::make_unique<StDialogHandler>(kFeedbackDialogLayout, gApplication));
        if (feedback->IsUsable()) return feedback;
    } catch (const LException&) {
        // Without its layout the conversion runs without a dialog.
    }
    return nullptr;
}
