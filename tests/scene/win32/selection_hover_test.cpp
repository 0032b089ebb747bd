// The heads-up box drawn over a real scene window and read back: titles left of the point,
// values right of it, moved into the pane at its edges, nothing for an empty choice or a
// point that is no pixel, and the save-under buffer puts the sky back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/time/scenery_switch.h"
#include "foundation/values/info_atoms.h"
#include "render/surface/blitter.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_atoms.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/scene_fields.h"
#include "toolbox/win32/bitmap_info.h"

using namespace scene_test;

namespace {

constexpr int kWidth = 200, kHeight = 120;
constexpr COLORREF kRed = RGB(255, 0, 0);

class BrightObject : public TestSelection {
public:
    BrightObject() : TestSelection(1, "Vega") {}
    double GetVisualMagnitude(TSituation*) const override { return 1.5; }
};

// The extent of the pixels that are not the red sky.
struct Extent {
    int count = 0, top = kHeight, left = kWidth, bottom = -1, right = -1;
};

class SelectionHover : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        handlers.AddHandler(std::make_unique<FillLH>(), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0,
                           true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        choices.push_back(new TChooserAtom(kInfoMagnitude, 0, LStr255("Magnitude"), true, false, 0, nullptr));
        choices.push_back(new TChooserAtom(kInfoListName, 0, LStr255("Name"), true, false, 0, nullptr));
        choices.push_back(new TChooserAtom(kInfoDesignation, 0, LStr255("Designation"), true, false, 0, nullptr));
        choices.push_back(new TChooserAtom(kInfoAngularDiameter, 0, LStr255("Size"), true, false, 0, nullptr));
    }
    void TearDown() override {
        for (TChooserAtom* choice : choices) delete choice;
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
    }
    void DrawSky() {
        scene->DrawNow();
        ASSERT_EQ(PixelAt(5, 5), kRed);
    }
    // The window's pixels, read back in one piece; the rows of the pane only.
    Extent NonSky(int paneHeight = kHeight) {
        HWND window = host->Window();
        HDC dc = GetDC(window);
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, kWidth, kHeight, dc, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        BITMAPINFO info = TopDownBitmapInfo(kWidth, kHeight);
        std::vector<uint32_t> pixels(size_t(kWidth * kHeight));
        GetDIBits(memory, bitmap, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, dc);
        Extent e;
        for (int y = 0; y < paneHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if ((pixels[size_t(y * kWidth + x)] & 0xFFFFFF) == 0xFF0000) continue;
                ++e.count;
                e.top = std::min(e.top, y);
                e.left = std::min(e.left, x);
                e.bottom = std::max(e.bottom, y);
                e.right = std::max(e.right, x);
            }
        return e;
    }

    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    std::vector<TChooserAtom*> choices;
    BrightObject object;
};

TEST_F(SelectionHover, TitlesEndAtThePointAndValuesFollowBelowIt) {
    DrawSky();
    ASSERT_TRUE(object.DrawHoverInfo(scene, choices, 10.0f, 100.0f, nullptr));
    const Extent e = NonSky();
    ASSERT_GT(e.count, 0);
    EXPECT_GT(e.top, 20);           // a line and 10 below the point
    EXPECT_LT(e.left, 100);         // titles end at the point
    EXPECT_GT(e.right, 105);        // values after the gap
    EXPECT_LT(e.bottom, 20 + 60);   // two rows: name and magnitude (no designation, no size)
}

// Near an edge the whole box is still seen: its text as wide and as tall as in the open.
TEST_F(SelectionHover, TheBoxMovesIntoThePaneAtItsEdges) {
    DrawSky();
    ASSERT_TRUE(object.DrawHoverInfo(scene, choices, 10.0f, 100.0f, nullptr));
    const Extent open = NonSky();
    ASSERT_GT(open.count, 0);
    struct Case {
        const char* what;
        float v, h;
    } cases[] = {{"bottom", 115.0f, 100.0f}, {"right", 10.0f, 195.0f}, {"left", 10.0f, 2.0f}};
    for (const Case& c : cases) {
        DrawSky();
        ASSERT_TRUE(object.DrawHoverInfo(scene, choices, c.v, c.h, nullptr)) << c.what;
        const Extent e = NonSky();
        EXPECT_EQ(e.right - e.left, open.right - open.left) << c.what;
        EXPECT_EQ(e.bottom - e.top, open.bottom - open.top) << c.what;
        EXPECT_GE(e.top, 10) << c.what;
    }
}

// In a pane too short for the box, its top stays at 10 and the rows the pane would cut are left out.
TEST_F(SelectionHover, ABoxMovedUpStopsTenBelowThePaneTop) {
    scene->GrowFrameBy(0, 30 - kHeight, false);
    DrawSky();
    ASSERT_TRUE(object.DrawHoverInfo(scene, choices, 25.0f, 100.0f, nullptr));
    const Extent e = NonSky(30);
    ASSERT_GT(e.count, 0);
    EXPECT_GE(e.top, 10);
    EXPECT_LT(e.top, 20);
}

TEST_F(SelectionHover, NothingIsDrawnForAnEmptyChoiceOrAPointThatIsNoPixel) {
    DrawSky();
    for (TChooserAtom* choice : choices) choice->SetChosen(false);
    EXPECT_TRUE(object.DrawHoverInfo(scene, choices, 10.0f, 100.0f, nullptr));
    EXPECT_EQ(NonSky().count, 0);
    for (TChooserAtom* choice : choices) choice->SetChosen(true);
    EXPECT_FALSE(object.DrawHoverInfo(scene, choices, std::nanf(""), 100.0f, nullptr));
    EXPECT_FALSE(object.DrawHoverInfo(scene, choices, 10.0f, 3e9f, nullptr));
    EXPECT_EQ(NonSky().count, 0);
    EXPECT_FALSE(object.DrawHoverInfo(nullptr, choices, 10.0f, 100.0f, nullptr));
}

// An object that says it has a description whose text is blank: its row ("Description:"
// and nothing after it) is left out, as the rows of an empty name or designation are.
class BlankDescription : public BrightObject {
public:
    bool HasDescription(TSituation*) override { return true; }
};

TEST_F(SelectionHover, ARowWithNoValueIsLeftOut) {
    BlankDescription described;
    TChooserAtom description(kInfoDescription, 0, LStr255("Description"), true, false, 0, nullptr);
    DrawSky();
    ASSERT_TRUE(described.DrawHoverInfo(scene, choices, 10.0f, 100.0f, nullptr));
    const Extent without = NonSky();
    ASSERT_GT(without.count, 0);
    std::vector<TChooserAtom*> withDescription = choices;
    withDescription.push_back(&description);
    DrawSky();
    ASSERT_TRUE(described.DrawHoverInfo(scene, withDescription, 10.0f, 100.0f, nullptr));
    const Extent with = NonSky();
    EXPECT_EQ(with.count, without.count);
    EXPECT_EQ(with.left, without.left);
    EXPECT_EQ(with.bottom, without.bottom);
}

TEST_F(SelectionHover, WhileTheHorizonIsEditedAnObjectDrawsNoBox) {
    DrawSky();
    ApplySceneryToLocation(situation.get(), true);
    EXPECT_FALSE(object.DrawHoverInfo(scene, choices, 10.0f, 100.0f, nullptr));
    ApplySceneryToLocation(situation.get(), false);
    EXPECT_EQ(NonSky().count, 0);
}

TEST_F(SelectionHover, TheSaveUnderBufferPutsTheSkyBack) {
    DrawSky();
    TBlitter saveUnder;
    ASSERT_TRUE(object.DrawHoverInfo(scene, choices, 10.0f, 100.0f, &saveUnder));
    ASSERT_FALSE(saveUnder.IsEmpty());
    ASSERT_GT(NonSky().count, 0);
    saveUnder.BlitToWindow();
    EXPECT_EQ(NonSky().count, 0);
}

}  // namespace
