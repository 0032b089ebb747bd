// The picture view's zoom and centre.
#include "horizon/picture_view_geometry.h"

#include <gtest/gtest.h>

TEST(PictureViewGeometry, ZoomStaysWithinOneToTwenty) {
    TPictureViewGeometry view;
    // Zoom 0.5 is raised to 1, where the whole picture shows, so the requested centre of 0.1 and
    // 0.9 gives way to the middle.
    view.SetZoom(0.5, 0.1, 0.9);
    EXPECT_EQ(view.Zoom(), 1.0);
    EXPECT_FLOAT_EQ(view.CentreV(), 0.5f);
    EXPECT_FLOAT_EQ(view.CentreH(), 0.5f);
    view.SetZoom(100.0, 0.5, 0.5);
    EXPECT_EQ(view.Zoom(), 20.0);
}

TEST(PictureViewGeometry, CentreKeepsTheShownPartInsideThePicture) {
    TPictureViewGeometry view;
    view.SetZoom(2.0, 0.5, 0.5);
    // At zoom 2 half the picture shows, so the centre can move from 0.25 to 0.75; the scroll
    // position maps that range to 0 to 1.
    view.SetCentreH(1.0);
    EXPECT_FLOAT_EQ(view.CentreH(), 0.75f);
    EXPECT_FLOAT_EQ(view.ScrollPosition().h, 1.0f);
    view.SetCentreV(-3.0);
    EXPECT_FLOAT_EQ(view.CentreV(), 0.25f);
    // The shown part is 200 by 300: centre 0.25 of 400 gives 0 to 200, centre 0.75 of 600 gives
    // 300 to 600.
    const FRect source = view.VisibleSourceRect(FRect(0, 0, 400, 600));
    EXPECT_FLOAT_EQ(source.top, 0.0f);
    EXPECT_FLOAT_EQ(source.bottom, 200.0f);
    EXPECT_FLOAT_EQ(source.left, 300.0f);
    EXPECT_FLOAT_EQ(source.right, 600.0f);
}

TEST(PictureViewGeometry, ZoomingAboutTheMiddleKeepsItsPicturePoint) {
    TPictureViewGeometry view;
    const FRect frame(10, 20, 210, 420);
    view.SetZoom(4.0, 0.3, 0.6);
    // (110, 220) is the middle of the frame, not of the picture.
    const FPoint before = view.ViewToImage(110, 220, frame);
    view.ZoomAboutViewCentre(1.5, frame);
    const FPoint after = view.ViewToImage(110, 220, frame);
    EXPECT_NEAR(after.v, before.v, 1e-6);
    EXPECT_NEAR(after.h, before.h, 1e-6);
    const FPoint back = view.ImageToView(after.v, after.h, frame);
    EXPECT_NEAR(back.v, 110, 1e-3);
    EXPECT_NEAR(back.h, 220, 1e-3);
    view.Reset();
    EXPECT_EQ(view.Zoom(), 1.0);
    EXPECT_FLOAT_EQ(view.CentreH(), 0.5f);
}
