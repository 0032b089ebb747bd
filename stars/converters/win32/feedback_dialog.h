#pragma once
// The converter's progress dialog ('Feed', layout 3071): the step being done, the count of
// steps done and a bar, shown at most once a second. Each full update pumps the dialog's
// events for a few passes so that its Cancel button is heard.
#include <cstdint>

#include "foundation/messaging/periodical.h"
#include "framework/windows/dialog_box.h"

class StDialogHandler;

constexpr uint32_t kFeedbackDialogClassID = 0x46656564;   // 'Feed'
constexpr int16_t kFeedbackDialogLayout = 3071;

class TFeedbackDialog : public LDialogBox, public LPeriodical {
public:
    explicit TFeedbackDialog(LStream* stream);
    ~TFeedbackDialog() override;

    void SetUp(int32_t total, StDialogHandler* handler);
    void SetStatus(const char* text, int32_t steps);
    // Throws 520 when Cancel was clicked.
    void UpdateDisplay(const char* text, int32_t done);
    void DrawContent() override;
    void Tick(ToolboxEventRecord* event) override;

    int32_t GetTotal() const { return mTotal; }
    int32_t GetRemaining() const { return mRemaining; }
    // The tick count of the last full update, shared by every progress dialog (tests).
    static void SetLastUpdateTicks(uint32_t ticks);

private:
    void ShowText(PaneIDT pane, const char* text);

    int32_t mTotal = 0;
    int32_t mRemaining = 0;
    StDialogHandler* mHandler = nullptr;
    bool mStopPumping = false;
};

void RegisterFeedbackDialogClass();
