// An overlay picture in a real sky window, through GDI and OpenGL: at placement 5 it covers
// the top left corner while the observer is in its distance band, in copy mode and in the
// transparent mode, and is gone outside the band.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "layers/overlay_pictures/overlay_picture_layer.h"
#include "location/stationary_location.h"
#include "render/pictures/image_codecs.h"
#include "scene/situation/situation.h"
#include "tests/layers/win32/black_sky_layer.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int kSide = 200;
constexpr int kPictureWidth = 40, kPictureHeight = 30;

// The bool parameter picks the drawing path: false draws through GDI, true through OpenGL. It
// decides how the scene is made, how pixels are read back and what TearDown resets, so one set of
// expectations serves both paths.
class OverlayPictureWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this test must
        // ask for the failure itself before going on.
        if (HasFatalFailure()) return;
        // The old location has to be read before it is replaced below, because TearDown puts back
        // exactly this folder and status.
        FolderKindLocation(kDataFolderKind, mSavedFolder, mSavedStatus);
        mFolder = caelix_test::MakeScratchFolder("overlay-pictures");
        std::filesystem::create_directories(mFolder + "Overlay Pictures");
        SetFolderKindLocation(kDataFolderKind, mFolder);
        WritePicture();
        WriteList("green.png, 5, , , 0, 2");
        list.AddHandler(std::make_unique<planet_layer_test::QuietStarsLH>(), false);   // every situation needs stars
        list.AddHandler(std::make_unique<scene_test::BlackSkyLH>(), false);
        auto overlay = std::make_unique<TOverlayLH>();
        // The raw pointer is taken before the move, since the list owns the handler afterwards.
        // The same is done for the probe and the location.
        handler = overlay.get();
        list.AddHandler(std::move(overlay), false);
        auto probe = std::make_unique<scene_test::ReadBackProbeLH>(VRect(0, 0, kSide, kSide));
        probeHandler = probe.get();
        list.AddHandler(std::move(probe), false);
        // The TSituation constructor takes no arguments, so the handler list must be in place
        // before it runs. It is taken out again right after, so that no pointer to this fixture's
        // member stays installed.
        PutSceneHandlerList(&list);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        auto place = std::make_unique<TStationaryLocation>();
        location = place.get();
        situation->SetLocation(std::move(place));
        situation->FindLayer(kOverlayPictureLayerKind)->GetOptions()->SetEnabled(true);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
    }
    void TearDown() override {
        // The scene goes before the situation it was made from. If SetUp stopped early the pointer
        // is still null, and deleting null does nothing.
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        SetFolderKindLocation(kDataFolderKind, mSavedFolder, mSavedStatus);
    }
    void WritePicture() {
        PictPixels green;
        green.width = kPictureWidth;
        green.height = kPictureHeight;
        // The green byte is 0xC0, or 192, which clears the tests' threshold of 150. Red and blue
        // are 0.
        green.pixels.assign(size_t(kPictureWidth * kPictureHeight), 0xFF00C000u);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(EncodeImageBytes(green, kImagePNG, 100, bytes));
        // The stream is a temporary, so it is closed at the end of the statement and the file is
        // complete before anything loads it.
        std::ofstream(mFolder + "Overlay Pictures/green.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Writes the list anew with a single entry, replacing the previous file. The handler takes up
    // a changed list when LoadImages is called.
    void WriteList(const std::string& description) {
        std::ofstream(mFolder + "Overlay Pictures/Overlay Pictures.txt", std::ios::binary)
            << "<!-- Caelix value list -->\r\n<values>\r\n<entry key=\"OverlayPicture0\" value=\"" << description
            << "\">\r\n</values>\r\n";
    }
    void ObserverAt(double lightYears) {
        // Dividing light years by light years per metre gives the metres used for the range. The
        // draw follows at once, so the next GreenAt sees the new distance.
        location->SetRange(lightYears / kLightYearsPerMetre);
        scene->DrawNow();
    }
    int GreenAt(int x, int y) {
        if (GetParam()) {
            const auto& pixels = probeHandler->last->pixels;
            // The read-back pixels are stored row by row, kSide to a row: the point (2, 2) is at 2
            // * 200 + 2 = 402.
            const size_t at = size_t(y) * kSide + size_t(x);
            // The shift is done before the mask, so 0xFF00C000 gives 0xC0. An index past the
            // pixels gives -1, which is no possible green value and fails a check for more than
            // 150.
            return at < pixels.size() ? int(pixels[at] >> 8 & 0xFF) : -1;
        }
        return GetGValue(PixelAt(x, y));
    }

    TLHList list;
    TOverlayLH* handler = nullptr;
    scene_test::ReadBackProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TStationaryLocation* location = nullptr;
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
    std::string mFolder, mSavedFolder;
    int16_t mSavedStatus = 0;
};

TEST_P(OverlayPictureWindow, PictureCoversTheTopLeftCornerInsideItsBandOnly) {
    for (const char* mode : {"0", "36"}) {
        SCOPED_TRACE(mode);
        WriteList(std::string("green.png, 5, , , ") + mode + ", 2");
        handler->LoadImages();
        // One image in the second round as well shows that loading replaces the earlier images and
        // does not add to them.
        ASSERT_EQ(handler->GetImages().size(), 1u);
        ObserverAt(1.2e9);   // full size
        EXPECT_GT(GreenAt(2, 2), 150);
        // The samples bracket the far corner of the 40 by 30 picture: (37, 27) is just inside it
        // and (45, 35) just outside.
        EXPECT_GT(GreenAt(kPictureWidth - 3, kPictureHeight - 3), 150);
        EXPECT_LT(GreenAt(kPictureWidth + 5, kPictureHeight + 5), 40);
        EXPECT_LT(GreenAt(kSide / 2, kSide / 2), 40);
        ObserverAt(1.9e9);   // past its disappear distance
        EXPECT_LT(GreenAt(2, 2), 40);
        ObserverAt(7.0e8);   // before it appears
        EXPECT_LT(GreenAt(2, 2), 40);
    }
}

TEST_P(OverlayPictureWindow, PictureGrowsInWithTheDistance) {
    ObserverAt(9.0e8);   // half way between appearing and full size: half the picture
    EXPECT_GT(GreenAt(2, 2), 150);
    // Half the picture is 20 by 15, so (17, 12) is still covered while (24, 2) is already sky.
    EXPECT_GT(GreenAt(kPictureWidth / 2 - 3, kPictureHeight / 2 - 3), 150);
    EXPECT_LT(GreenAt(kPictureWidth / 2 + 4, 2), 40);
}

INSTANTIATE_TEST_SUITE_P(Paths, OverlayPictureWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
