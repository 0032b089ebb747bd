// Controls: values clamped to their bounds and announced once per change, bounds pulling the
// value inside, part tracking judged at the release point, and the simulated click.
#include "control_test_support.h"
#include "foundation/core/exceptions.h"
#include "pane_test_support.h"
#include <string>

namespace {

using control_test::Heard;
using control_test::Recorder;
using pane_test::MakePaneRecord;
using pane_test::PaneTest;

// A control that logs its tracking hooks and clicks.
class TrackedControl : public LControl {
public:
    TrackedControl(const PaneRecord& pane, int32_t message, int32_t value, int32_t minimum, int32_t maximum)
        : LControl(pane, message, value, minimum, maximum) {}
    // Each call appends T, the part, then inside and wasInside as digits with nothing between
    // them. "T110" is part 1 now inside and before outside, "T1001" is part 10 now outside and
    // before inside. The expected logs depend on this exact spelling and on the trailing blank.
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override {
        log += "T" + std::to_string(part) + (inside ? "1" : "0") + (wasInside ? "1" : "0") + " ";
    }
    void OnPartClicked(int16_t part) override { log += "C" + std::to_string(part) + " "; }
    // The value 1 in partAnswer stands for the real hit test of LControl. Another value is
    // returned as it is, whatever the point, so a test can force a miss.
    int16_t PartAtPoint(QDPoint point) override { return partAnswer != 1 ? partAnswer : LControl::PartAtPoint(point); }
    bool EstablishFocus(LPane* pane) override {
        log += "F ";
        return LControl::EstablishFocus(pane);
    }
    std::string log;
    int16_t partAnswer = 1;
};

class ControlValueTest : public PaneTest {
protected:
    // The pane takes 20,30 to 100,50 in the host. The recorder is attached after creation has
    // completed, so it hears later announcements and nothing from construction. The caller owns
    // the control and deletes it.
    TrackedControl* Make(int32_t message, int32_t value, int32_t minimum, int32_t maximum) {
        auto* control = new TrackedControl(MakePaneRecord(1, 20, 30, 80, 20), message, value, minimum, maximum);
        control->CompleteCreation();
        control->AttachListener(&recorder);
        return control;
    }
    Recorder recorder;
};

// One row: the sets are applied in order to a new control that starts at start, and announced
// lists the values its listener must hear, in order. A set missing from announced must have been
// silent.
struct ValueCase {
    int32_t minimum, maximum, start;
    std::vector<int32_t> sets;
    int32_t finalValue;
    std::vector<int32_t> announced;
};

TEST_F(ControlValueTest, ValuesClampToTheBoundsAndAnnounceOncePerChange) {
    // In the second row 12 becomes 10 and is announced, then 15 also becomes 10, equals the
    // current value and stays silent. In the fourth row 0 lies under the minimum 5 and gives 5,
    // while 9 passes that test, exceeds the maximum 3 and gives 3.
    const ValueCase cases[] = {
        {0, 10, 5, {5}, 5, {}},                      // the same value: nothing
        {0, 10, 5, {12, 15}, 10, {10}},              // beyond the maximum: the bound, once
        {0, 10, 5, {-3, -9, 4}, 4, {0, 4}},          // below, below again, inside
        {5, 3, 4, {0, 9}, 3, {5, 3}},                // minimum above maximum: minimum tested first
        {INT32_MIN, INT32_MAX, 0, {INT32_MIN, INT32_MAX}, INT32_MAX, {INT32_MIN, INT32_MAX}},
    };
    for (const ValueCase& c : cases) {
        TrackedControl* control = Make(700, c.start, c.minimum, c.maximum);
        // One recorder serves all the rows, so what the row before left in it has to go.
        recorder.heard.clear();
        for (int32_t v : c.sets) control->SetNumericValue(v);
        EXPECT_EQ(control->GetNumericValue(), c.finalValue) << c.minimum << ".." << c.maximum;
        std::vector<Heard> expected;
        // An announcement carries the control's message number, the new value and the control's
        // own address, so the expected entries are built from the pointer of this row's control.
        for (int32_t v : c.announced) expected.push_back({700, v, reinterpret_cast<intptr_t>(control)});
        EXPECT_EQ(recorder.heard, expected) << c.minimum << ".." << c.maximum;
        delete control;
    }
}

// The constructor stores 50 although the bounds are 0 and 10. The set compares after clamping: 50
// becomes 10, which differs from the stored 50, so it counts as a change and is announced once.
TEST_F(ControlValueTest, ConstructionKeepsAnOutOfRangeValueUntilTheFirstSet) {
    TrackedControl* control = Make(700, 50, 0, 10);
    EXPECT_EQ(control->GetNumericValue(), 50);
    EXPECT_TRUE(recorder.heard.empty());
    control->SetNumericValue(50);   // differs once clamped
    EXPECT_EQ(control->GetNumericValue(), 10);
    EXPECT_EQ(recorder.heard.size(), 1u);
    delete control;
}

// A message number of 0 means the control has nothing to announce. The value still moves, from 1
// to 7 and then to 9.
TEST_F(ControlValueTest, ASilentControlChangesItsValueWithoutAnnouncing) {
    TrackedControl* control = Make(0, 1, 0, 10);
    control->SetNumericValue(7);
    control->AddToValue(2);
    EXPECT_EQ(control->GetNumericValue(), 9);
    EXPECT_TRUE(recorder.heard.empty());
    delete control;
}

// Raising the minimum to 10 lifts 4 to 10, and lowering the maximum to 6 pulls 10 down to 6. The
// two calls between them leave the value inside its bounds, so the recorder hears two
// announcements and not four.
TEST_F(ControlValueTest, BoundsPullTheValueInsideAndAnnounceIt) {
    TrackedControl* control = Make(700, 4, 0, 20);
    control->SetLowerBound(10);
    EXPECT_EQ(control->GetNumericValue(), 10);
    control->SetLowerBound(2);
    control->SetUpperBound(30);
    EXPECT_EQ(control->GetMinValue(), 2);
    EXPECT_EQ(control->GetMaxValue(), 30);
    control->SetUpperBound(6);
    EXPECT_EQ(control->GetNumericValue(), 6);
    const auto self = reinterpret_cast<intptr_t>(control);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{700, 10, self}, {700, 6, self}}));
    delete control;
}

TEST_F(ControlValueTest, AddToValueNearTheEdgeOfThirtyTwoBitsStaysDefined) {
    // The bounds span the whole 32-bit range so that the wrapped sum INT32_MIN shows up as it is.
    // Narrower bounds would clamp it and hide the wrap.
    TrackedControl* control = Make(700, INT32_MAX, INT32_MIN, INT32_MAX);
    control->AddToValue(1);   // wraps as a 32-bit sum, then clamps nothing
    EXPECT_EQ(control->GetNumericValue(), INT32_MIN);
    delete control;
}

TEST_F(ControlValueTest, PartDataIsRefusedWithItsCode) {
    TrackedControl* control = Make(700, 0, 0, 1);
    int32_t actual = 0;
    char buffer[4];
    try {
        control->GetPartData(1, FourCC("data"), 4, buffer, actual);
        // Reached when GetPartData returns normally, so a silent refusal fails the test too.
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kErrControlPartData);
    }
    delete control;
}

TEST_F(ControlValueTest, ListenersHearThatTheControlDies) {
    struct DeathWatch : LListener {
        // Once set, died stays set: the test on its old value comes first, so a later message
        // can't clear it.
        void ReceiveMessage(TMessage* m) override { died = died || DyingBroadcaster(m) != nullptr; }
        bool died = false;
    } watch;
    TrackedControl* control = Make(700, 0, 0, 1);
    control->AttachListener(&watch);
    delete control;
    EXPECT_TRUE(watch.died);
}

TEST_F(ControlValueTest, FakeClickActsOnlyOnAnEnabledActiveVisibleControl) {
    TrackedControl* control = Make(700, 0, 0, 1);
    control->FakeClickOnPart(kControlPartForKeys);
    // The simulated click enters part 10, leaves it, then reports the click, in that order. No F
    // appears, so focus isn't asked for on this path.
    EXPECT_EQ(control->log, "T1010 T1001 C10 ");
    control->log.clear();
    control->DisablePane();
    control->FakeClickOnPart(kControlPartForKeys);
    // The pane is enabled again before it is hidden, so the second refusal can come from its being
    // hidden alone.
    control->EnablePane();
    control->HidePane();
    control->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(control->log, "");
    delete control;
}

// Tracking with the button up polls nothing; the queued release decides.
class ControlTrackingTest : public ControlValueTest {
protected:
    void SetUp() override {
        ControlValueTest::SetUp();
        control = Make(700, 0, 0, 1);
        // A release left in the queue by earlier input would decide the next tracking, so the
        // queue is emptied before the test body and again in TearDown.
        DropQueuedReleases();
    }
    void TearDown() override {
        DropQueuedReleases();
        delete control;
        ControlValueTest::TearDown();
    }
    // Posts a left-button release with the cursor at client point (h, v) of the host. The
    // display moves the cursor late, and a stale motion can even move it back after a
    // message already carried the new point: post until the queued release carries it.
    void QueueReleaseAt(int h, int v) {
        // SetCursorPos and the pt field of a message use screen coordinates, while the tests name
        // points in the host's client area.
        POINT p{h, v};
        ClientToScreen(host->Window(), &p);
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Each attempt starts from an empty queue. Otherwise the peek below would find the
            // release of an earlier attempt, with its old cursor position.
            DropQueuedReleases();
            ASSERT_TRUE(SetCursorPos(p.x, p.y));
            Sleep(attempt == 0 ? 0 : 5);
            PostMessageA(host->Window(), WM_LBUTTONUP, 0, MAKELPARAM(h, v));
            MSG up{};
            // The release is looked at and left in the queue, because the tracking under test has
            // to find it there.
            ASSERT_TRUE(PeekMessageA(&up, host->Window(), WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE));
            if (up.pt.x == p.x && up.pt.y == p.y) return;
        }
        // FAIL and ASSERT leave this helper alone, so the calling test goes on after the failure
        // is recorded.
        FAIL() << "the cursor never reached the release point";
    }
    static void DropQueuedReleases() {
        MSG m;
        // With a null window the peek covers the windows of this thread, and the equal first and
        // last numbers keep other messages in the queue.
        while (PeekMessageA(&m, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {}
    }
    TrackedControl* control = nullptr;
};

TEST_F(ControlTrackingTest, AReleaseInsideClicksThePart) {
    QueueReleaseAt(40, 35);   // inside the frame 20,30 .. 100,50
    SMouseDownEvent click = pane_test::MakeClick(25, 35, GetTickCount());
    control->OnClick(click);
    // Focus comes first, then part 1 is entered, found still inside at the release point, left at
    // the end of tracking, and clicked.
    EXPECT_EQ(control->log, "F T110 T111 T101 C1 ");
    MSG m;
    EXPECT_TRUE(PeekMessageA(&m, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE)) << "left for the main loop";
}

TEST_F(ControlTrackingTest, AReleaseOutsideIsJudgedWhereItHappened) {
    QueueReleaseAt(300, 200);
    SMouseDownEvent click = pane_test::MakeClick(25, 35, GetTickCount());
    control->OnClick(click);
    // The first T101 is the move out, seen at the release point 300,200. The second is the closing
    // call, which looks the same as after a release inside. Only the missing C1 tells that nothing
    // was clicked.
    EXPECT_EQ(control->log, "F T110 T101 T101 ");
}

TEST_F(ControlTrackingTest, NoPartHitMeansNoFocusAndNoTracking) {
    // Zero and a negative part both count as a miss. No release is queued here, so OnClick has to
    // return before it starts tracking.
    for (int16_t part : {int16_t(0), int16_t(-3)}) {
        control->partAnswer = part;
        SMouseDownEvent click = pane_test::MakeClick(25, 35, GetTickCount());
        control->OnClick(click);
        EXPECT_EQ(control->log, "") << part;
    }
}

}  // namespace
