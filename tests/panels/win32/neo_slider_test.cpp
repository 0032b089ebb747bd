// The program's real-valued slider in a real window: the mapping between values and track
// pixels, the setters' ordering and clamping, thumbs dragged with real presses and pointer
// moves (a range's thumbs never crossing, the detent's snap, a click that stays), the
// announcements of each step and of the release, and the thumbs read back from the screen.
#include "slider_window_support.h"
#include "render/port/tavrin_gdi.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace slider_test;

constexpr int16_t kSlidersLayout = 29978;
constexpr int kRangeTop = 10;   // both sliders sit at h = 10
constexpr int kSingleTop = 40;

// What a listener heard: the slider's values and whether it was inside a drag.
struct Heard {
    int32_t number;
    double low;
    double high;
    bool dragging;
};

class HeardList : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_BroadcasterDied) return;
        auto* slider = dynamic_cast<TNeoSlider*>(reinterpret_cast<LPane*>(message->GetSecondValue()));
        ASSERT_NE(slider, nullptr);
        heard.push_back({message->GetNumber(), slider->GetLowValue(), slider->GetHighValue(), slider->IsDragging()});
    }
    int Steps() const {
        int n = 0;
        for (const Heard& h : heard) n += h.dragging ? 1 : 0;
        return n;
    }
    std::vector<Heard> heard;
};

class NeoSliderTest : public SliderWindowTest {
protected:
    void SetUp() override {
        SliderWindowTest::SetUp();
        Open(Make(kSlidersLayout));
        range = dynamic_cast<TNeoSlider*>(window->FindPaneWithId(FourCC("rang")));
        single = dynamic_cast<TNeoSlider*>(window->FindPaneWithId(FourCC("sing")));
        ASSERT_TRUE(range && single);
        range->AttachListener(&heard);
        single->AttachListener(&heard);
    }
    TNeoSlider* range = nullptr;
    TNeoSlider* single = nullptr;
    HeardList heard;
};

TEST_F(NeoSliderTest, TheLayoutGivesTheValuesAndTheTrackMapsThemLinearlyBetweenTheInsets) {
    EXPECT_TRUE(range->HasLowValue() && range->HasHighValue());
    EXPECT_EQ(range->GetLowValue(), 20.0);
    EXPECT_EQ(range->GetHighValue(), 80.0);
    EXPECT_FALSE(single->HasLowValue());
    EXPECT_EQ(single->GetHighValue(), 6.0);
    EXPECT_EQ(single->GetLowValue(), -10.0);   // a single value's low value is its minimum
    // Range: insets 12 and 10 in a frame from 10 to 232; single: 9 and 9 from 10 to 228.
    struct Case {
        TNeoSlider* slider;
        double value;
        int16_t position;
    } cases[] = {{range, -5.0, 22}, {range, 0.0, 22},  {range, 50.0, 122}, {range, 100.0, 222}, {range, 1e9, 222},
                 {range, 20.25, 62}, {single, -10, 19}, {single, 0.0, 119}, {single, 10.0, 219}};
    for (const Case& c : cases) EXPECT_EQ(c.slider->ValueToPosition(c.value), c.position) << c.value;
    EXPECT_EQ(range->PositionToValue(0), 0.0);
    EXPECT_EQ(range->PositionToValue(23), 0.5);
    EXPECT_EQ(range->PositionToValue(500), 100.0);
    EXPECT_EQ(single->PositionToValue(124), 0.5);
}

TEST_F(NeoSliderTest, SettersKeepTheLowValueBelowTheHighAndClampWithoutAnnouncing) {
    range->SetLowValue(90.0, true);   // above the high value: both become 90
    EXPECT_EQ(range->GetHighValue(), 90.0);
    EXPECT_EQ(range->GetLowValue(), 90.0);
    range->SetHighValue(10.0, true);   // below the low value: both become 10
    EXPECT_EQ(range->GetLowValue(), 10.0);
    EXPECT_EQ(range->GetHighValue(), 10.0);
    range->SetHighValue(500.0, true);
    EXPECT_EQ(range->GetHighValue(), 100.0);
    range->SetLowValue(-3.0, true);
    EXPECT_EQ(range->GetLowValue(), 0.0);
    range->SetLowValue(std::numeric_limits<double>::quiet_NaN(), true);
    range->SetHighValue(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_EQ(range->GetLowValue(), 0.0);
    EXPECT_EQ(range->GetHighValue(), 100.0);
    single->SetMinimum(-4.0);   // a single value's low value follows its minimum
    EXPECT_EQ(single->GetLowValue(), -4.0);
    single->SetUnbounded(true);
    single->SetHighValue(30.0, true);
    EXPECT_EQ(single->GetHighValue(), 30.0);
    EXPECT_EQ(single->ValueToPosition(30.0), 219);   // drawn at the track's end
    EXPECT_TRUE(heard.heard.empty());
}

TEST_F(NeoSliderTest, TheThumbsAndTheGrooveAreDrawnWhereTheValuesAre) {
    const int v = kRangeTop + 4;
    EXPECT_TRUE(Near(Pixel(56, v), kLowThumbColour));    // low thumb: right edge at 62
    EXPECT_TRUE(Near(Pixel(187, v), kHighThumbColour));  // high thumb: left edge at 182
    EXPECT_TRUE(Near(Pixel(179, kSingleTop + 4), kSingleThumbColour));   // centred on 179
    EXPECT_EQ(Pixel(120, kRangeTop + 9), caelix_test::DrawnColour(0x2222, 0x2222, 0x2222));
    EXPECT_EQ(Pixel(120, kRangeTop + 8), caelix_test::DrawnColour(0xAAAA, 0xAAAA, 0xAAAA));
    EXPECT_EQ(Pixel(120, kRangeTop + 14), caelix_test::DrawnColour(0xFFFF, 0xFFFF, 0xFFFF));
}

// The sliders draw in colours of their own and leave the port's as they found them: a static
// text of the system traits drawn after one takes the port's colour.
TEST_F(NeoSliderTest, DrawingLeavesThePortsColoursAsTheyWere) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    for (TNeoSlider* slider : {range, single}) {
        slider->FocusOwnerPort();
        const TRGBColor mark{0x1234, 0x5678, 0x9ABC};
        gdi.SetDrawColor(&mark);
        slider->DrawPane(nullptr, false, true);
        TRGBColor after{};
        gdi.GetDrawColor(after);
        EXPECT_EQ(after, mark);
    }
}

TEST_F(NeoSliderTest, DraggingTheLowThumbPastTheHighOneStopsItThereAndCommitsOnce) {
    Drag(56, kRangeTop + 5, {{100, kRangeTop + 5}, {215, kRangeTop + 5}, {215, kRangeTop + 5}});
    EXPECT_EQ(range->GetLowValue(), 80.0);
    EXPECT_EQ(range->GetHighValue(), 80.0);
    ASSERT_GE(heard.heard.size(), 2u);
    EXPECT_EQ(heard.heard.front().number, 7001);
    EXPECT_TRUE(heard.heard.front().dragging);
    EXPECT_EQ(heard.heard.front().low, 42.0);   // 100 - 56 = 44 pixels on from 62
    EXPECT_FALSE(heard.heard.back().dragging);
    EXPECT_EQ(heard.heard.back().low, 80.0);
    EXPECT_EQ(int(heard.heard.size()) - heard.Steps(), 1);
    // The low thumb now ends where the high one starts; its old place is background.
    EXPECT_TRUE(Near(Pixel(176, kRangeTop + 4), kLowThumbColour));
    EXPECT_FALSE(Near(Pixel(56, kRangeTop + 4), kLowThumbColour));
}

TEST_F(NeoSliderTest, DraggingTheHighThumbBelowTheLowOneStopsItThere) {
    Drag(187, kRangeTop + 5, {{20, kRangeTop + 5}, {20, kRangeTop + 5}});
    EXPECT_EQ(range->GetHighValue(), 20.0);
    EXPECT_EQ(range->GetLowValue(), 20.0);
    EXPECT_FALSE(heard.heard.back().dragging);
}

TEST_F(NeoSliderTest, ASingleThumbSnapsToTheDetentWithinFivePixels) {
    struct Case {
        int to;
        double value;
    } cases[] = {{124, 0.0}, {114, 0.0}, {125, 0.6}, {200, 8.1}};
    for (const Case& c : cases) {
        single->SetHighValue(6.0, false);   // thumb centred on 179
        heard.heard.clear();
        Drag(179, kSingleTop + 5, {{c.to, kSingleTop + 5}, {c.to, kSingleTop + 5}});
        EXPECT_NEAR(single->GetHighValue(), c.value, 1e-9) << c.to;
        EXPECT_FALSE(heard.heard.empty());
    }
}

TEST_F(NeoSliderTest, AClickThatStaysSetsThePixelsValueAndAnnouncesOnlyAChange) {
    range->SetLowValue(20.25, false);   // between pixel steps: drawn at 62, which is 20
    Drag(56, kRangeTop + 5, {{56, kRangeTop + 5}});
    EXPECT_EQ(range->GetLowValue(), 20.0);
    ASSERT_EQ(heard.heard.size(), 2u);
    EXPECT_TRUE(heard.heard[0].dragging);
    EXPECT_FALSE(heard.heard[1].dragging);
    heard.heard.clear();
    Drag(56, kRangeTop + 5, {{56, kRangeTop + 5}});   // already on a pixel step
    EXPECT_EQ(range->GetLowValue(), 20.0);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_FALSE(heard.heard[0].dragging);
}

TEST_F(NeoSliderTest, APressBesideTheThumbsOrOnAHiddenLowThumbDoesNothing) {
    Drag(120, kRangeTop + 5, {{160, kRangeTop + 5}});
    // The single slider's low value sits at its minimum (thumb right edge at 19) unseen.
    Drag(14, kSingleTop + 5, {{100, kSingleTop + 5}});
    EXPECT_EQ(range->GetLowValue(), 20.0);
    EXPECT_EQ(range->GetHighValue(), 80.0);
    EXPECT_EQ(single->GetLowValue(), -10.0);
    EXPECT_EQ(single->GetHighValue(), 6.0);
    EXPECT_TRUE(heard.heard.empty());
}

TEST_F(NeoSliderTest, APressPostedToTheWindowDragsTheThumbThroughTheMessageLoop) {
    // As a user's press arrives: queued, taken by the loop and dispatched to the window; the
    // pointer then walks while the button is held, and the release is queued too.
    gPath = {Screen(179, kSingleTop + 5), Screen(150, kSingleTop + 5), Screen(200, kSingleTop + 5)};
    gStep = 0;
    SetKeyDownSource(ButtonAlongPath);
    SettlePointer(gPath.front());
    PostMessageA(Native(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(179, kSingleTop + 5));
    caelix_test::PumpPending();
    SetKeyDownSource(nullptr);
    PostMessageA(Native(), WM_LBUTTONUP, 0, MAKELPARAM(200, kSingleTop + 5));
    caelix_test::PumpPending();
    UpdateWindow(Native());
    EXPECT_NEAR(single->GetHighValue(), 8.1, 1e-9);   // 200 - 179 pixels on from 6.0
    ASSERT_GE(heard.heard.size(), 2u);
    EXPECT_NEAR(heard.heard.front().high, 3.1, 1e-9);   // the first step, at 150
    EXPECT_FALSE(heard.heard.back().dragging);
    EXPECT_TRUE(Near(Pixel(200, kSingleTop + 4), kSingleThumbColour));
    EXPECT_FALSE(Near(Pixel(179 - 5, kSingleTop + 4), kSingleThumbColour));
}

}  // namespace
