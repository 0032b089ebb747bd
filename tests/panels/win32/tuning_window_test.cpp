// The developer's tuning window made from its layout: its sliders and check boxes set from
// the program-wide record on each opening, a real drag and a real check-box click stored
// back with a redraw of the scene, and messages from other panes changing nothing.
#include "render/debug/gizmo_floater.h"
#include "render/render_services.h"
#include "slider_window_support.h"
#include "toolbox/hook_list.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace slider_test;

int gRefreshes = 0;
void CountRefresh() { ++gRefreshes; }

class TuningWindowTest : public SliderWindowTest {
protected:
    void SetUp() override {
        SliderWindowTest::SetUp();
        TGizmoFloater::RegisterClass();
        render.emplace(RenderServices, InstallRenderServices);
        (*render)->refreshScene = CountRefresh;
        render->Install();
        TuningRecord() = TTuningRecord::Initial();
        gRefreshes = 0;
    }
    void TearDown() override {
        render.reset();
        SliderWindowTest::TearDown();
        TuningRecord() = TTuningRecord::Initial();
    }
    std::optional<TScopedServices<TRenderServices>> render;
    TGizmoFloater* OpenTuning() {
        Open(Make(TGizmoFloater::kLayoutID));
        return dynamic_cast<TGizmoFloater*>(window);
    }
    TNeoSlider* Slider(int index) {
        return dynamic_cast<TNeoSlider*>(window->FindPaneWithId(TGizmoFloater::SliderID(index)));
    }
    LPane* Box(int index) { return window->FindPaneWithId(TGizmoFloater::CheckBoxID(index)); }
};

TEST_F(TuningWindowTest, OpeningShowsTheRecordsValuesAndReopeningTheLastStored) {
    EXPECT_EQ(TGizmoFloater::Current(), nullptr);
    TGizmoFloater* tuning = OpenTuning();
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(TGizmoFloater::Current(), tuning);
    for (int i = 1; i <= 9; ++i) {
        TNeoSlider* slider = Slider(i);
        ASSERT_NE(slider, nullptr) << i;
        const bool range = i <= 2;
        EXPECT_EQ(slider->GetMinimum(), range ? -20.0 : 0.0) << i;
        EXPECT_EQ(slider->GetMaximum(), 20.0) << i;
        if (range) {
            EXPECT_EQ(slider->GetLowValue(), -10.0) << i;
        }
        EXPECT_EQ(slider->GetHighValue(), 10.0) << i;
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Box(i)->GetNumericValue(), 0) << i;
    delete tuning;
    EXPECT_EQ(TGizmoFloater::Current(), nullptr);

    TTuningRecord& record = TuningRecord();
    record.sliders[0].low = -15.0;
    record.sliders[0].high = 5.0;
    record.sliders[2].high = 20.0;
    record.checks[3] = true;
    OpenTuning();
    EXPECT_EQ(Slider(1)->GetLowValue(), -15.0);
    EXPECT_EQ(Slider(1)->GetHighValue(), 5.0);
    EXPECT_EQ(Slider(3)->GetHighValue(), 20.0);
    EXPECT_EQ(Box(4)->GetNumericValue(), 1);
    // Each value shows as a number beside its track.
    for (const auto& [id, text] : {std::pair{Slider(1)->GetLowFieldID(), "-15"}, std::pair{Slider(1)->GetHighFieldID(), "5"},
                                   std::pair{Slider(3)->GetHighFieldID(), "20"}}) {
        LPane* field = window->FindPaneWithId(id);
        ASSERT_NE(field, nullptr) << text;
        LStr255 caption;
        field->GetCaption(caption);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(caption.TextPtr()), caption.Length()), text);
    }
    EXPECT_EQ(gRefreshes, 0);   // setting up stores nothing
    // Slider 3 (from 10 to 222 at v 58, track 19 to 213) shows its thumb at its right end.
    EXPECT_TRUE(Near(Pixel(213, 58 + 4), kSingleThumbColour));
    EXPECT_FALSE(Near(Pixel(130, 58 + 4), kSingleThumbColour));
}

TEST_F(TuningWindowTest, DraggingSliderOnesLowerThumbStoresBothItsValuesAndRedraws) {
    OpenTuning();
    TNeoSlider* slider = Slider(1);
    // Low thumb: track 52 to 210 for -20..20, so -10 ends at 91.
    ASSERT_EQ(slider->ValueToPosition(-10.0), 91);
    TuningRecord().sliders[0].high = 99.0;   // not what the slider shows
    Drag(85, 15, {{65, 15}, {55, 15}, {55, 15}});
    const TTuningSlider& stored = TuningRecord().sliders[0];
    EXPECT_LT(slider->GetLowValue(), -10.0);
    EXPECT_EQ(stored.low, slider->GetLowValue());
    EXPECT_EQ(stored.high, 10.0);
    EXPECT_GE(gRefreshes, 2);   // each step and the release
    EXPECT_EQ(TuningRecord().sliders[1].low, -10.0);   // the other range is untouched
}

TEST_F(TuningWindowTest, ACheckBoxClickIsStoredAndOtherSendersChangeNothing) {
    TGizmoFloater* tuning = OpenTuning();
    HWND box = Box(2)->GetNativeWindow();
    ASSERT_NE(box, nullptr);
    SendMessageA(box, BM_CLICK, 0, 0);
    caelix_test::PumpPending();
    EXPECT_TRUE(TuningRecord().checks[1]);
    EXPECT_EQ(gRefreshes, 1);

    // Slider 4's own message number from a pane that is not one of the controls, from
    // nobody, and from the window itself.
    const TTuningRecord before = TuningRecord();
    LPane stranger;
    for (intptr_t sender : {reinterpret_cast<intptr_t>(&stranger), intptr_t(0), reinterpret_cast<intptr_t>(window)}) {
        TMessage message(1534, 0, sender);
        tuning->ListenToMessage(&message);
    }
    EXPECT_EQ(gRefreshes, 1);
    EXPECT_EQ(TuningRecord().sliders[3].high, before.sliders[3].high);
    EXPECT_EQ(TuningRecord().checks, before.checks);
}

}  // namespace
