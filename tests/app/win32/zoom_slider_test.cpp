// The toolbar's zoom slider on a document's sky window in the running program: the thumb
// follows zooms of the scene (past the end below the smallest field, still for changes it
// would not show), moving it zooms the scene on the logarithmic track, and a press posted
// to the window drags it while its groove is read back from the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "app/windows/sky_window.h"
#include "foundation/foundation_commands.h"
#include "foundation/geometry/zoom_scale.h"
#include "foundation/values/product_identity.h"
#include "panels/panels_services.h"
#include "panels/toolbar/zoom_slider.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/panels/win32/slider_window_support.h"
#include "support/angle_units.h"
#include "toolbox/hook_list.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;
constexpr double kWidest = 100 * kDegree;

class ZoomSliderRun : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        scene = window->GetScene();
        slider = dynamic_cast<TZoomSlider*>(window->FindPaneWithId(FourCC("slFO")));
        ASSERT_NE(slider, nullptr);
        ASSERT_EQ(slider->GetScene(), scene);
        panels.emplace(PanelsServices, InstallPanelsServices);
        (*panels)->widestField = [] { return kWidest; };
        (*panels)->fieldPreferences = nullptr;
        panels->Install();
        smallest = GetProductIdentity(false)->GetSmallestFieldOfView(true);
    }
    void TearDown() override {
        panels.reset();
        ProgramRun::TearDown();
    }
    double Width() const { return scene->GetFieldOfViewExtents(true).horizontal; }
    // Zooms the scene so that its horizontal field is the given one, as any zoom does.
    void ZoomTo(double width) {
        double field = width;
        for (int i = 0; i < 6; ++i) {
            scene->SetFieldOfView(field, false);
            field *= width / Width();
        }
    }

    // A press posted on the thumb, dragged by the given pixels along the track and released.
    void DragThumb(int16_t pixels) {
        using namespace slider_test;
        QDRect frame;
        ASSERT_TRUE(slider->GetFrameRectLocal(frame));
        const int16_t thumb = slider->ValueToPosition(slider->GetHighValue());
        QDPoint press{int16_t(frame.top + 5), thumb}, release{int16_t(frame.top + 5), int16_t(thumb + pixels)};
        slider->LocalPointToWindow(press);
        slider->LocalPointToWindow(release);
        HWND native = window->GetWindowHandle();
        POINT pointerBefore{};
        GetCursorPos(&pointerBefore);
        auto screen = [&](QDPoint p) {
            POINT s{p.h, p.v};
            ClientToScreen(native, &s);
            return s;
        };
        gPath = {screen(press), screen(QDPoint{press.v, int16_t(press.h + pixels / 3)}), screen(release)};
        gStep = 0;
        SetKeyDownSource(ButtonAlongPath);
        SettlePointer(gPath.front());
        PostMessageA(native, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.h, press.v));
        caelix_test::PumpPending();
        SetKeyDownSource(nullptr);
        PostMessageA(native, WM_LBUTTONUP, 0, MAKELPARAM(release.h, release.v));
        caelix_test::PumpPending();
        SettlePointer(pointerBefore);
        EXPECT_EQ(gStep, gPath.size()) << "the drag followed the whole path";
    }

    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
    TZoomSlider* slider = nullptr;
    std::optional<TScopedServices<TPanelsServices>> panels;
    double smallest = 0;
};

TEST_F(ZoomSliderRun, TheThumbFollowsTheScenesField) {
    ZoomTo(10 * smallest);
    EXPECT_NEAR(slider->Fraction(), ZoomFractionFromField(Width(), kWidest, smallest), 0.0051);
    // Below the smallest field the thumb goes past the end of the track.
    ZoomTo(smallest / 2);
    ASSERT_LT(Width(), smallest);
    EXPECT_EQ(slider->GetHighValue(), slider->GetMaximum() + 10);
}

TEST_F(ZoomSliderRun, SmallChangesLeaveTheThumbWhereItIs) {
    ZoomTo(ZoomFieldFromFraction(0.4, kWidest, smallest));
    const double value = slider->GetHighValue();
    const double fraction = ZoomFractionFromField(Width(), kWidest, smallest);
    ZoomTo(ZoomFieldFromFraction(fraction + 0.004, kWidest, smallest));
    EXPECT_EQ(slider->GetHighValue(), value);
    ZoomTo(ZoomFieldFromFraction(fraction + 0.006, kWidest, smallest));
    EXPECT_NEAR(slider->Fraction(), fraction + 0.006, 1e-6);
}

TEST_F(ZoomSliderRun, MovingTheThumbZoomsTheScene) {
    slider->SetHighValue(0.5 * slider->GetMaximum(), false);
    slider->AnnounceValue();
    EXPECT_NEAR(Width() / kDegree, ZoomFieldFromFraction(0.5, kWidest, smallest) / kDegree,
                1e-3 * ZoomFieldFromFraction(0.5, kWidest, smallest) / kDegree);
}

TEST_F(ZoomSliderRun, APressPostedOnTheThumbDragsItAndTheGrooveShows) {
    ZoomTo(ZoomFieldFromFraction(0.2, kWidest, smallest));
    QDRect frame;
    ASSERT_TRUE(slider->GetFrameRectLocal(frame));
    const int16_t thumb = slider->ValueToPosition(slider->GetHighValue());
    const double expected = slider->PositionToValue(int16_t(thumb + 30)) / slider->GetMaximum();
    QDPoint leftEnd{frame.top, frame.left};
    slider->LocalPointToWindow(leftEnd);
    HWND native = window->GetWindowHandle();
    DragThumb(30);
    EXPECT_NEAR(slider->Fraction(), expected, 0.0051);
    EXPECT_NEAR(Width() / kDegree, ZoomFieldFromFraction(expected, kWidest, smallest) / kDegree,
                0.02 * ZoomFieldFromFraction(expected, kWidest, smallest) / kDegree);
    // The groove left of the thumb, as the screen shows it: light grey above, the dark line
    // (grey while the window is inactive), the white shadow below.
    UpdateWindow(native);
    const int x = leftEnd.h + 4, t = leftEnd.v;
    EXPECT_EQ(caelix_test::ScreenPixelOfWindow(native, x, t + 8), caelix_test::DrawnColour(0xAAAA, 0xAAAA, 0xAAAA));
    const COLORREF groove = caelix_test::ScreenPixelOfWindow(native, x, t + 9);
    EXPECT_TRUE(groove == caelix_test::DrawnColour(0x2222, 0x2222, 0x2222) ||
                groove == caelix_test::DrawnColour(0x7777, 0x7777, 0x7777))
        << std::hex << groove;
    EXPECT_EQ(caelix_test::ScreenPixelOfWindow(native, x, t + 14), caelix_test::DrawnColour(0xFFFF, 0xFFFF, 0xFFFF));
    EXPECT_EQ(caelix_test::ScreenPixelOfWindow(native, leftEnd.h, t + 11), caelix_test::DrawnColour(0xAAAA, 0xAAAA, 0xAAAA));
}

// A drag of the thumb is one zoom that Undo takes back, as a press of a zoom button is.
TEST_F(ZoomSliderRun, UndoTakesBackADragOfTheThumb) {
    ZoomTo(ZoomFieldFromFraction(0.2, kWidest, smallest));
    const double before = Width();
    DragThumb(30);
    ASSERT_LT(Width(), 0.9 * before);
    window->GetScene()->GetSituation()->DispatchCommand(cmd_Undo, nullptr);
    caelix_test::PumpPending();
    EXPECT_NEAR(Width() / kDegree, before / kDegree, 1e-6 * before / kDegree);
}

}  // namespace
