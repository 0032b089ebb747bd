// Clusters in a real window: the check box's group follows the box from the moment the
// layout is read (its panes' own records notwithstanding), a click relays the box's message,
// the popup cluster relays without touching its group, and the etched box is drawn with a
// gap for the title, read back from the window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/controls/buttons.h"
#include "framework/layout/class_registry.h"
#include "panels/widgets/clusters.h"
#include "support/win32/window_pixels.h"
#include "tests/framework/win32/window_test_fixture.h"

namespace {

constexpr int16_t kClustersLayout = 29979;

class Heard : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() != msg_BroadcasterDied) heard.push_back({message->GetNumber(), message->GetFirstValue()});
    }
    std::vector<std::pair<int32_t, intptr_t>> heard;
};

class Clusters : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        RegisterClusterClasses();
        window = Make(kClustersLayout);
        ASSERT_NE(window, nullptr);
        window->ShowPane();
        caelix_test::PumpPending();
        UpdateWindow(window->GetWindowHandle());
        box = dynamic_cast<TClusteredCheckBox*>(window->FindPaneWithId(FourCC("Clus")));
        popup = dynamic_cast<TClusteredPopup*>(window->FindPaneWithId(FourCC("Popu")));
        ASSERT_TRUE(box && popup);
    }
    LPane* Pane(const char (&id)[5]) { return window->FindPaneWithId(FourCC(id)); }
    COLORREF Pixel(int x, int y) { return caelix_test::WindowPixel(window->GetWindowHandle(), x, y); }

    LWindow* window = nullptr;
    TClusteredCheckBox* box = nullptr;
    TClusteredPopup* popup = nullptr;
};

TEST_F(Clusters, TheGroupFollowsTheBoxFromTheStartAndAClickIsRelayed) {
    // Read unchecked: its panes are off although their records have them on.
    EXPECT_EQ(box->GetNumericValue(), 0);
    EXPECT_FALSE(Pane("in1 ")->IsEnabled());
    EXPECT_FALSE(Pane("in2 ")->IsEnabled());
    EXPECT_TRUE(box->GetTitleControl()->IsEnabled());
    Heard heard;
    box->AttachListener(&heard);
    // The title check box turned on, as a click does.
    box->GetTitleControl()->SetNumericValue(1);
    caelix_test::PumpPending();
    EXPECT_EQ(box->GetNumericValue(), 1);
    EXPECT_TRUE(Pane("in1 ")->IsEnabled());
    EXPECT_TRUE(Pane("in2 ")->IsEnabled());
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().first, int32_t(FourCC("Clus")));
    EXPECT_EQ(heard.heard.back().second, 1);
    // Unchecking through the cluster switches the group off in one step.
    box->SetNumericValue(0);
    EXPECT_FALSE(Pane("in1 ")->IsEnabled());
    EXPECT_EQ(box->GetTitleControl()->GetNumericValue(), 0);
    box->DetachListener(&heard);
}

TEST_F(Clusters, ThePopupRelaysItsChoicesAndLeavesItsGroupAlone) {
    Heard heard;
    popup->AttachListener(&heard);
    TMessage choice(int32_t(FourCC("Popu")), 2);
    popup->ReceiveMessage(&choice);
    TMessage other(4242, 1);
    popup->ReceiveMessage(&other);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].second, 2);
    EXPECT_TRUE(Pane("in3 ")->IsEnabled());
    popup->DetachListener(&heard);
}

// Read back from the screen, as a user sees it (the window's own device context does not show
// what is drawn under its child controls here). The box is drawn clipped to the cluster's
// frame, so its outer white lines, one pixel outside the frame, never show; the dark outline
// and the inner white lines do.
TEST_F(Clusters, TheEtchedBoxLeavesAGapForTheTitle) {
    QDRect frame, title;
    ASSERT_TRUE(box->GetFrameRectInWindow(frame));
    ASSERT_TRUE(box->GetTitleControl()->GetFrameRectInWindow(title));
    auto seen = [&](int x, int y) { return caelix_test::ScreenPixelOfWindow(window->GetWindowHandle(), x, y); };
    const COLORREF dark = caelix_test::DrawnColour(0x9088, 0x9088, 0x9088);
    const COLORREF white = RGB(0xFF, 0xFF, 0xFF);
    const int left = frame.left, right = frame.right - 1, bottom = frame.bottom - 1;
    const int middle = (frame.left + frame.right) / 2;
    // The top edge lies at the title font's ascent: the first dark row of the right edge.
    int top = -1;
    for (int v = frame.top; v < frame.top + 20 && top < 0; ++v)
        if (seen(right - 3, v) == dark) top = v;
    ASSERT_GT(top, frame.top);
    EXPECT_EQ(seen(middle, bottom), dark) << std::hex << seen(middle, bottom);
    EXPECT_EQ(seen(right, (top + bottom) / 2), dark);
    EXPECT_EQ(seen(left, (top + bottom) / 2), dark);
    EXPECT_EQ(seen(left + 1, (top + bottom) / 2), white) << "the inner light line of the left edge";
    EXPECT_EQ(seen(right - 3, top + 1), white) << "the inner light line of the top edge";
    EXPECT_NE(seen(middle, bottom + 1), white) << "outside the frame: clipped";
    // The top edge runs from the left corner to left + 9 and again from past the title; under
    // the title (a native check box as wide as its text and 20 pixels more) there is no line.
    EXPECT_EQ(seen(left + 5, top), dark);
    const int titleWidth = title.right - title.left;
    EXPECT_GT(titleWidth, 20);
    EXPECT_NE(seen(left + 9 + titleWidth / 2, top), dark);
    EXPECT_EQ(seen(left + 9 + titleWidth + 4, top), dark);
}

}  // namespace
