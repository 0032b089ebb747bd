// The bottom strip of a scene scroller built from a layout: below 415 pixels of width the
// location and time displays give their room to the horizontal bar, at 415 they take it
// back, and further resizes on the same side move nothing.
#include <gtest/gtest.h>

#include "framework/controls/scroll_bar.h"
#include "scene/pane/scene_scroller.h"
#include "tests/framework/win32/control_test_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

// Builds a scroller from its layout, resizes it or sends it the bar command, and compares where
// the panes of the strip then stand. SetUp finds the panes once, and PlaceOf reads a pane's left
// edge and width afresh for each check. Left edges are expected relative to OriginLeft, so the
// scroller's own position does not matter. Each resize goes on from the width the last one left,
// so the order of the steps counts.
constexpr int16_t kSceneScrollerLayout = 29984;

struct Place {
    int32_t left;
    int16_t width;
    bool operator==(const Place&) const = default;
};

// Lets a failed EXPECT_EQ print both places in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) { return out << "left " << p.left << " width " << p.width; }

Place PlaceOf(const LPane* pane) {
    Place p{};
    int32_t top = 0;
    int16_t height = 0;
    pane->CopyFrameLocation(p.left, top);
    pane->CopyFrameSize(p.width, height);
    return p;
}

class SceneScrollerStrip : public control_test::ControlLayoutTest {
protected:
    SceneScrollerStrip() : ControlLayoutTest(kSceneScrollerLayout) {}
    void SetUp() override {
        // Registered before the base SetUp, so that the class ID is known when the layout is
        // built.
        registry.Register(kSceneScrollerClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
            return std::make_unique<TSceneScroller>(&stream);
        });
        ControlLayoutTest::SetUp();
        scroller = Find<TSceneScroller>("ScSc");
        // Stops here on a null scroller, because GetHorizontalBar is called on it just below.
        ASSERT_NE(scroller, nullptr);
        location = Find<LPane>("LocD");
        time = Find<LPane>("TimD");
        bar = scroller->GetHorizontalBar();
        ASSERT_NE(location, nullptr);
        ASSERT_NE(time, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    int16_t Width() const {
        int16_t width = 0, height = 0;
        scroller->CopyFrameSize(width, height);
        return width;
    }
    // GrowFrameBy takes a change, not a size: going from 500 to 415 passes -85.
    void ResizeTo(int16_t width) { scroller->GrowFrameBy(int16_t(width - Width()), 0, false); }
    int32_t OriginLeft() const { return PlaceOf(scroller).left; }

    TSceneScroller* scroller = nullptr;
    LPane* location = nullptr;
    LPane* time = nullptr;
    LScrollBar* bar = nullptr;
};

TEST_F(SceneScrollerStrip, AtFourHundredFourteenPixelsTheDisplaysCollapseAndAtFifteenTheyComeBack) {
    const int32_t x = OriginLeft();
    const Place openLocation{x + 0, 140}, openTime{x + 140, 155};
    EXPECT_EQ(PlaceOf(location), openLocation);
    EXPECT_EQ(PlaceOf(time), openTime);
    // The layout is 500 wide: the displays take 140 + 155 = 295 and the corner 15, which leaves
    // 190 for the bar.
    EXPECT_EQ(PlaceOf(bar), (Place{x + 295, 500 - 295 - 15}));

    ResizeTo(415);
    EXPECT_EQ(PlaceOf(location), openLocation);
    EXPECT_EQ(PlaceOf(time), openTime);
    EXPECT_EQ(PlaceOf(bar), (Place{x + 295, 415 - 295 - 15}));

    // One pixel less moves 275 pixels over: the location display keeps 20 of its 140, the time
    // display none of its 155, and the bar grows from 105 to 379.
    ResizeTo(414);
    EXPECT_EQ(PlaceOf(location), (Place{x + 0, 20}));
    EXPECT_EQ(PlaceOf(time), (Place{x + 20, 0}));
    // The bar starts where the location display now ends and reaches the corner.
    EXPECT_EQ(PlaceOf(bar), (Place{x + 20, 414 - 20 - 15}));

    // Narrower again: nothing collapses twice.
    ResizeTo(300);
    EXPECT_EQ(PlaceOf(location), (Place{x + 0, 20}));
    EXPECT_EQ(PlaceOf(time), (Place{x + 20, 0}));
    EXPECT_EQ(PlaceOf(bar), (Place{x + 20, 300 - 20 - 15}));

    ResizeTo(415);
    EXPECT_EQ(PlaceOf(location), openLocation);
    EXPECT_EQ(PlaceOf(time), openTime);
    EXPECT_EQ(PlaceOf(bar), (Place{x + 295, 415 - 295 - 15}));

    ResizeTo(900);
    EXPECT_EQ(PlaceOf(location), openLocation);
    EXPECT_EQ(PlaceOf(time), openTime);
    EXPECT_EQ(PlaceOf(bar), (Place{x + 295, 900 - 295 - 15}));
}

TEST_F(SceneScrollerStrip, Command7003HidesTheDisplaysWithTheBarsAndBringsThemBack) {
    bool preference = false;
    // Points the services at the local flag until the test ends; declared after the flag, it is
    // undone before the flag goes.
    const TScopedField slot(SceneServices, InstallSceneServices, &TSceneServices::scrollBarPreference, &preference);
    // Never attached to a scene, the scroller counts its bars as hidden: 7003 shows them.
    const int16_t width = Width();
    ASSERT_TRUE(scroller->HandleCommand(cmd_ShowScrollBars, nullptr));
    EXPECT_TRUE(preference);
    EXPECT_TRUE(scroller->AreBarsShown());
    // The shown vertical bar takes 15 pixels from the scroller's own frame; hiding it gives them
    // back.
    EXPECT_EQ(Width(), width - 15);
    for (LPane* pane : {location, time, static_cast<LPane*>(bar), static_cast<LPane*>(scroller->GetVerticalBar())})
        EXPECT_TRUE(pane->IsVisible());

    ASSERT_TRUE(scroller->HandleCommand(cmd_ShowScrollBars, nullptr));
    EXPECT_FALSE(preference);
    EXPECT_FALSE(scroller->AreBarsShown());
    EXPECT_EQ(Width(), width);
    for (LPane* pane : {location, time, static_cast<LPane*>(bar), static_cast<LPane*>(scroller->GetVerticalBar())})
        EXPECT_FALSE(pane->IsVisible());
}

}  // namespace
