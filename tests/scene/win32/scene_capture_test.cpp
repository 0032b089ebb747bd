// Pictures of the sky view: a frame drawn at once and read back from OpenGL or taken from
// the offscreen surface, the stamp logo inside the bottom-right corner at its margins, the
// JPEG form, and requests replaced before a frame fulfils them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/io/find_data_file.h"
#include "render/opengl/gl_services.h"
#include "render/pictures/picture_utilities.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/stamp_logo_margins.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/scene_fields.h"
#include "toolbox/win32/bitmap_info.h"

namespace {

using namespace scene_test;

// Draws a sky with one red square, captures it as a picture handle, a bitmap or a JPEG, and
// compares sample pixels with the square, the black sky and a green logo. The fixture writes the
// logo file, then builds handler, situation and scene in that order, since the situation makes its
// layers from the handler list and the scene draws the situation. The test parameter picks GDI or
// OpenGL and the frame's size. The second fixture reuses this set-up for tests written for a
// single frame size. Scene and situation are rebuilt for each test, while the logo lookup and the
// data folder are shared by the process and are put back afterwards.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr int kLogoWidth = 32;
constexpr int kLogoHeight = 16;

// Red in the top-left 100 x 100 pixels, the rest of the sky black.
class CornerLayer : public OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    // Notes the scene's capturing state from inside the frame. The test cannot read it later,
    // because the state is expected to be false again once the capture returns.
    void Draw(TScene* scene, intptr_t, bool) override {
        static const TRGBColor red{0xFFFF, 0, 0};
        capturing = scene->IsCapturing();
        TTavrinGDI::Get().SetDrawColor(&red);
        // The square starts at the corner and has equal sides, so the sample at (50, 50) falls
        // inside it and the one at (150, 120) outside it, even in the smallest frame of 300 x 200.
        TTavrinGDI::Get().FillRectNoOutline(FRect{0.0f, 0.0f, 100.0f, 100.0f});
    }
    bool capturing = false;
};
using CornerLH = MadeLayerLH<CornerLayer, 9000>;

struct CaptureCase {
    bool openGL;
    int16_t width;
    int16_t height;
};

// Works on the window of the base fixture and owns the scene through a raw pointer, so that
// TearDown can choose the moment of deletion.
class SceneCapture : public SceneWindowTest, public ::testing::WithParamInterface<CaptureCase> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it has to be
        // looked for here before the window is used.
        if (HasFatalFailure()) return;
        // A green logo of 32 x 16 in the data folder's factory settings.
        FolderKindLocation(kDataFolderKind, mSavedData, mSavedDataStatus);
        // File names are made by plain joining, so the folder's name has to end in a separator for
        // the settings folder to land inside it.
        mData = caelix_test::MakeScratchFolder("capture") ;
        std::filesystem::create_directories(mData + "Factory Settings");
        gl_test::WriteSolidImage(mData + "Factory Settings/Stamp Logo.png", kLogoWidth, kLogoHeight, kGreen);
        SetFolderKindLocation(kDataFolderKind, mData);
        // The lookup of the logo is remembered between captures. It is forgotten after the data
        // folder has been switched, so that the first capture here looks in the scratch folder and
        // not at an earlier result.
        ForgetStampLogo();
        ForgetOpenGLFailure();
        services.openGL = GetParam().openGL;
        UseOpenGLServices(services);
        auto handler = std::make_unique<CornerLH>();
        // The pointer is taken before the handler moves into the list, which owns it from then on.
        // It stays good as long as handlerList does.
        layers = handler.get();
        handlerList.AddHandler(std::move(handler), false);
        // The list is in force just while the situation is constructed, which is when the layers
        // are made. It is withdrawn at once so that nothing built later picks it up.
        PutSceneHandlerList(&handlerList);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, GetParam().width, GetParam().height), ViewRecord{},
                           situation.get(), -1.0, true);
        scene->CompleteCreation();
        // With the timer stopped, a frame comes from the test's own calls or from window messages,
        // not from the passing of time.
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        if (GetParam().openGL) {
            ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        }
    }
    void TearDown() override {
        // The scene goes first: it was built on the situation and sits in the host window, so both
        // must still exist. The base class then takes the window down, and the situation follows.
        delete scene;
        ForgetOpenGLFailure();
        ForgetStampLogo();
        SetFolderKindLocation(kDataFolderKind, mSavedData, mSavedDataStatus);
        SceneWindowTest::TearDown();
        situation.reset();
        // The overload with an error code does not throw, so a file still in use leaves a scratch
        // folder behind instead of failing the test.
        std::error_code ignored;
        std::filesystem::remove_all(mData, ignored);
    }

    // The picture's pixels; the picture is released.
    static PictPixels PixelsOf(Handle picture) {
        PictPixels image;
        EXPECT_TRUE(PixelsOfPicture(picture, image));
        DisposeMemoryHandle(picture);
        return image;
    }
    static ::testing::AssertionResult Near(uint32_t actual, uint32_t wanted) { return gl_test::ColourNear(actual, wanted, 8); }

    gl_test::TestGLServices services;
    TLHList handlerList;
    CornerLH* layers = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    std::string mData;
    std::string mSavedData;
    int16_t mSavedDataStatus = 0;
};

TEST_P(SceneCapture, TheViewIsCapturedWithTheLogoInsideItsCorner) {
    const CaptureCase c = GetParam();
    // Proves that the case runs on the path it is named for. Without it an OpenGL case that fell
    // back to GDI could still pass on its pixels.
    EXPECT_EQ(scene->IsOpenGLActive(), c.openGL);
    const PictPixels image = PixelsOf(scene->CaptureViewPicture());
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    ASSERT_NE(layers->last, nullptr);
    EXPECT_TRUE(layers->last->capturing);
    EXPECT_FALSE(scene->IsCapturing());
    EXPECT_TRUE(Near(image.At(50, 50), kRed));
    EXPECT_TRUE(Near(image.At(150, 120), 0));
    // The logo's bottom-right corner at the margins from the frame's; half size under 330.
    const QDPoint margin = StampLogoMargins(c.width);
    // Right and bottom lie one past the logo. At a width of 400 the logo keeps its 32 x 16 pixels,
    // so left is right - 32; at 300 the scale is 2, the logo shrinks to 16 x 8 and left is right -
    // 16.
    const int scale = c.width < 330 ? 2 : 1;
    const int right = c.width - margin.h, bottom = c.height - margin.v;
    const int left = right - kLogoWidth / scale, top = bottom - kLogoHeight / scale;
    EXPECT_TRUE(Near(image.At(right - 1, bottom - 1), kGreen)) << "the logo's last pixel";
    EXPECT_TRUE(Near(image.At(left, top), kGreen)) << "the logo's first pixel";
    EXPECT_TRUE(Near(image.At(right, bottom), 0)) << "beyond the logo";
    EXPECT_TRUE(Near(image.At(left - 1, top - 1), 0)) << "before the logo";
}

TEST_P(SceneCapture, ABitmapCaptureHoldsTheSameFrame) {
    const CaptureCase c = GetParam();
    HBITMAP bitmap = scene->CaptureViewBitmap();
    ASSERT_NE(bitmap, nullptr);
    // The rows are read from the top down, so pixel (x, y) is at y * width + x. In a frame 400
    // wide, (50, 50) is element 20050.
    BITMAPINFO format = TopDownBitmapInfo(c.width, c.height);
    std::vector<uint32_t> pixels(size_t(c.width) * c.height);
    HDC dc = GetDC(nullptr);
    // GetDIBits returns the number of rows copied, so anything but the full height means that part
    // of the buffer was not filled.
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, c.height, pixels.data(), &format, DIB_RGB_COLORS), c.height);
    ReleaseDC(nullptr, dc);
    DeleteObject(bitmap);
    // The mask drops the top byte of each 32-bit pixel, which carries no colour.
    EXPECT_TRUE(Near(pixels[50 * size_t(c.width) + 50] & 0xFFFFFF, kRed));
    const QDPoint margin = StampLogoMargins(c.width);
    const size_t last = size_t(c.height - margin.v - 1) * c.width + size_t(c.width - margin.h - 1);
    EXPECT_TRUE(Near(pixels[last] & 0xFFFFFF, kGreen));
}

TEST_P(SceneCapture, TheJpegFormOfACaptureIsAJpegFile) {
    Handle jpeg = scene->CaptureViewAsJpeg();
    ASSERT_NE(jpeg, nullptr);
    // The size is checked with a fatal assertion because the next lines read the first bytes
    // through the handle.
    ASSERT_GT(GetMemoryHandleSize(jpeg), 4);
    const auto* bytes = reinterpret_cast<const uint8_t*>(*jpeg);
    // FF D8 is the marker that starts every JPEG stream.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    DisposeMemoryHandle(jpeg);
}

INSTANTIATE_TEST_SUITE_P(Paths, SceneCapture,
                         ::testing::Values(CaptureCase{false, 400, 300}, CaptureCase{true, 400, 300},
                                           CaptureCase{true, 300, 200}, CaptureCase{false, 700, 400}),
                         [](const auto& info) {
                             // The names come out as GDI400, OpenGL400, OpenGL300 and GDI700. They
                             // must differ within the suite, and the width alone would not tell
                             // the two 400s apart. The 300 case is the one that reaches the
                             // half-size logo.
                             return std::string(info.param.openGL ? "OpenGL" : "GDI") +
                                    std::to_string(info.param.width);
                         });

// A suite of its own, so that its tests get their own parameters; the logo test below has 400 and
// 300 written into its sample points.
class SceneCaptureRequests : public SceneCapture {};

// A second request before any frame replaces the first: the frame fulfils only the second,
// and what it kept is released once, when taken or by the scene.
TEST_P(SceneCaptureRequests, ASecondRequestReplacesTheFirst) {
    // True asks for a picture and false for a bitmap. No frame has been drawn yet, so there is
    // nothing to take two lines below.
    scene->RequestCapture(true);
    scene->RequestCapture(false);
    EXPECT_EQ(scene->TakeCapturedPicture(), nullptr);
    scene->RequestCapture(false);
    scene->DrawNow();
    EXPECT_FALSE(scene->IsCaptureRequested());
    EXPECT_EQ(scene->TakeCapturedPicture(), nullptr);
    // Starts as true so that the false expected afterwards shows that the call wrote to it.
    bool flag = true;
    HBITMAP bitmap = scene->TakeCapturedBitmap(flag);
    EXPECT_NE(bitmap, nullptr);
    EXPECT_FALSE(flag);
    if (bitmap != nullptr) DeleteObject(bitmap);
    // A picture left untaken goes with the next request.
    scene->RequestCapture(true);
    scene->DrawNow();
    scene->RequestCapture(true);
    EXPECT_EQ(scene->TakeCapturedPicture(), nullptr);
}

// Without the logo's file the frame is captured without it, and the lookup is not repeated
// once the file appears.
TEST_P(SceneCaptureRequests, AMissingLogoIsLeftOutForTheRun) {
    std::filesystem::remove(mData + "Factory Settings/Stamp Logo.png");
    // The file is removed before the lookup is forgotten, so the next capture looks afresh and
    // finds nothing.
    ForgetStampLogo();
    const QDPoint margin = StampLogoMargins(400);
    PictPixels image = PixelsOf(scene->CaptureViewPicture());
    EXPECT_TRUE(Near(image.At(400 - margin.h - 1, 300 - margin.v - 1), 0));
    gl_test::WriteSolidImage(mData + "Factory Settings/Stamp Logo.png", kLogoWidth, kLogoHeight, kGreen);
    // Nothing forgets the lookup between the two captures, so the failed one still counts and the
    // spot of the logo's last pixel stays black.
    image = PixelsOf(scene->CaptureViewPicture());
    EXPECT_TRUE(Near(image.At(400 - margin.h - 1, 300 - margin.v - 1), 0));
}

// The names leave out the width, which works while each path appears once.
INSTANTIATE_TEST_SUITE_P(Paths, SceneCaptureRequests,
                         ::testing::Values(CaptureCase{false, 400, 300}, CaptureCase{true, 400, 300}),
                         [](const auto& info) { return std::string(info.param.openGL ? "OpenGL" : "GDI"); });

}  // namespace
