// The toolbar's zoom slider on a document's sky window in the running program: the thumb
// follows zooms of the scene (past the end below the smallest field, still for changes it
// would not show) and moving it zooms the scene on the logarithmic track.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/windows/sky_window.h"
#include "foundation/geometry/zoom_scale.h"
#include "foundation/values/product_identity.h"
#include "panels/toolbar/zoom_slider.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kWidest = 100 * kDegree;

class ZoomSliderRun : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        TSkyWindow* window = nullptr;
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        scene = window->GetScene();
        slider = dynamic_cast<TZoomSlider*>(window->FindPaneWithId(FourCC("slFO")));
        ASSERT_NE(slider, nullptr);
        ASSERT_EQ(slider->GetScene(), scene);
        SetZoomScaleSource({[] { return kWidest; }, nullptr});
        smallest = GetProductIdentity(false)->GetSmallestFieldOfView(true);
    }
    void TearDown() override {
        SetZoomScaleSource({});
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

    TScene* scene = nullptr;
    TZoomSlider* slider = nullptr;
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

}  // namespace
