// A new picture's proportions given to an image's outline, its width kept.
#include "app/media/image_outline_fit.h"

#include <cmath>
#include <gtest/gtest.h>

#include "layers/images/image_object.h"

// The ratio is height over width: at 0.5 the outline ends half as high as it is wide. Centre,
// width and rotation must come through unchanged within the tolerances.
TEST(ImageOutlineFit, KeepsTheWidthAndTakesThePicturesRatio) {
    for (double ratio : {0.5, 0.75, 2.0}) {
        TImageObject image(TCartesian(0.6, 0.8, 0.0), 0.02, kImageTypeNone, kImageConstellationNone, 1,
                           kImageMagnitudeUnknown, -1.0, LStr255("A"), LStr255(), LStr255());
        // The outline is turned first, so a fit that works only on upright outlines would show in
        // the checks below.
        image.Rotate(true, 0.3);
        const double width = image.Width(), rotation = image.Rotation();
        TCartesian centre = image.Centre();
        FitOutlineToPicture(image, ratio);
        // On the sphere the fit holds to a part in a thousand.
        EXPECT_NEAR(image.Width(), width, width * 1e-3) << ratio;
        EXPECT_NEAR(image.Height() / image.Width(), ratio, ratio * 1e-3) << ratio;
        EXPECT_NEAR(image.Rotation(), rotation, 1e-6) << ratio;
        TCartesian shift;
        EXPECT_LT(TCartesian::Subtract(shift, image.Centre(), centre).Length(), 1e-9) << ratio;
    }
}

// Zero and NaN must both be turned away. NaN needs its own care, because it fails every ordered
// comparison and slips past a test such as "ratio <= 0". The height is compared exactly, as
// nothing may have been recalculated.
TEST(ImageOutlineFit, AnUnusableRatioChangesNothing) {
    TImageObject image(TCartesian(0.0, 0.0, 1.0), 0.01, kImageTypeNone, kImageConstellationNone, 1,
                       kImageMagnitudeUnknown, -1.0, LStr255("A"), LStr255(), LStr255());
    const double height = image.Height();
    FitOutlineToPicture(image, 0.0);
    FitOutlineToPicture(image, std::nan(""));
    EXPECT_EQ(image.Height(), height);
}
