// A custom catalogue's object images and type pictures in a real sky window, through GDI and
// OpenGL, with a fixture image folder and type picture in a scratch data folder: a galaxy 20
// pixels across becomes a 12-pixel grey disc, at 200 pixels its image (upright, east on the
// left), past 12,000 pixels its outline alone; a nebula without extent shows its type's
// picture at the picture's own size.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>

#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "layers/background/background_layer.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "render/pictures/image_codecs.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "support/test_environment.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace planet_layer_test;

// Side of the square sky view in pixels; Look() derives the field of view from it.
constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
using caelix_test::kDegree;
constexpr double kArcMinute = kDegree / 60;

// Unit vector for a right ascension and declination in degrees, x pointing to 0h on the equator
// and z to the north pole.
TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree, d = decDegrees * kDegree;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

// A square picture of one colour; its top-right quarter takes the corner colour.
void WritePicture(const std::string& path, OSType format, int side, uint32_t colour, uint32_t corner) {
    // Row 0 is the top row, so the loop recolours rows 0 to side / 2 - 1 in the right half. With a
    // side of 64 that is rows 0 to 31 and columns 32 to 63.
    PictPixels image;
    image.width = side;
    image.height = side;
    image.pixels.assign(size_t(side * side), colour);
    for (int v = 0; v < side / 2; ++v)
        for (int h = side - side / 2; h < side; ++h) image.pixels[size_t(v * side + h)] = corner;
    std::vector<uint8_t> bytes;
    // A fatal assertion in a helper leaves only the helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(EncodeImageBytes(image, format, 90, bytes));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Signed channels, so that the differences taken in the grey check can go below zero.
struct Rgb {
    int r, g, b;
};

// Runs each test twice, the parameter being true for OpenGL and false for GDI. SetUp changes
// process-wide state (command counter, data folder, handler list), which TearDown puts back so
// that later tests are not affected.
class CustomImagesWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal failure in the base SetUp returns only from the base, so it has to be asked for
        // here before going on without a window.
        if (HasFatalFailure()) return;
        mCommands = GetHandlerCommandCounter();
        SetHandlerCommandCounter(kFirstHandlerCommand);
        // Remembers the real data folder before the scratch folder takes its place; the pictures
        // written below are looked up under the scratch one.
        FolderKindLocation(kDataFolderKind, mDataPath, mDataStatus);
        folder = caelix_test::MakeScratchFolder("custom-images-window");
        SetFolderKindLocation(kDataFolderKind, folder, 0);
        // A 10' galaxy with a magenta image whose top-right quarter is yellow, and a nebula
        // without extent whose type has a 9-pixel cyan picture.
        std::filesystem::create_directories(folder + "Test NGC Objects Images/0");
        ASSERT_NO_FATAL_FAILURE(
            WritePicture(folder + "Test NGC Objects Images/0/NGC 224.png", kImagePNG, 64, 0xFF00FF, 0xFFFF00));
        std::filesystem::create_directories(folder + "Test NGC Objects");
        // The bytes are BMP although the name ends in .pct. The cyan pixel in the nebula test
        // therefore also shows that the ending does not decide how the picture is decoded.
        ASSERT_NO_FATAL_FAILURE(WritePicture(folder + "Test NGC Objects/Type 6.pct", kImageBMP, 9, 0x00FFFF, 0x00FFFF));
        // The galaxy's line carries both axes of 10 arc minutes and an angle of 0, while the
        // nebula's stops after its name and so has no extent.
        const std::string path = custom_layer_test::Build(
            folder, custom_layer_test::SourceWith("224\t1\t4.36\t5\t10.68\t41.27\tBig\t\t10\t10\t0\n"
                                                 "7000\t1\t5.0\t6\t10.30\t41.27\tNeb\n"));
        ASSERT_FALSE(path.empty());
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        FSSpec spec;
        ASSERT_EQ(PathToFileSpec(path.c_str(), spec), noErr);
        auto file = std::make_unique<LFileStream>(spec);
        file->OpenData(1);
        std::unique_ptr<LStream> stream = std::move(file);
        LoadCustomCatalogueFile(handlers.list, stream, true);
        // The loader's result is not used here, so the handler is found by its type in the list,
        // which holds one custom catalogue.
        for (int32_t i = 0; i < handlers.list.CountHandlers(); ++i)
            if (auto* h = dynamic_cast<TCustomLH*>(handlers.list.GetHandler(i))) handler = h;
        ASSERT_NE(handler, nullptr);
        situation = handlers.MakeSituation(kJ2000);
        mPreviousList = GetHandlerList();
        PutSceneHandlerList(&handlers.list);
        // With the clock stopped, redraws within a test show the same moment.
        situation->GetTime()->SetRunning(kStopped);
        // Solar system objects and daylight are switched off because the tests read single pixels:
        // a bright sky would break the checks that expect nearly black ones.
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        // The OpenGL path reads its pixels through this box, which must cover the whole view for
        // any sampled point to be found.
        readBack.box = VRect(0, 0, kSide, kSide);
        Options().ResetToDefaults();
        Options().SetEnabled(true);
        // Markers start off so that the galaxy test sees only the disc, image and outline; the
        // nebula test turns them on itself.
        Options().SetMarkersShown(false);
    }
    // The scene goes before the situation it was given a pointer to. The handler list, counter and
    // data folder are restored after both.
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        PutSceneHandlerList(mPreviousList);
        SetHandlerCommandCounter(mCommands);
        SetDesignatedCustomCatalogue(nullptr);
        SetFolderKindLocation(kDataFolderKind, mDataPath, mDataStatus);
        // The error_code form does not throw, so a file still held open cannot turn cleanup into a
        // test failure.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Looks the layer up by the catalogue's kind on every call, so it needs both the handler and
    // the situation to be in place.
    TCustomOptions& Options() {
        return static_cast<TCustomLayer*>(situation->FindLayer(handler->GetKindId()))->Options();
    }
    // Looks at the point with the galaxy's 10' spanning `pixels`.
    void Look(double raDegrees, double pixels) {
        scene->GetProjector().SetGazeDirection(4, Equatorial(raDegrees, 41.27), true);
        // The view is kSide pixels wide and 10 arc minutes are to cover the given number of them.
        // For 20 pixels the field is 240 * 10 / 20 = 120 arc minutes, for 200 pixels it is 12.
        scene->SetFieldOfView(kSide * 10 * kArcMinute / pixels, false);
        scene->ForceFullRedraw();
        scene->DrawNow();
    }
    // Measures the scale the projector really uses, letting the tests confirm that Look() had the
    // intended effect.
    double GalaxyPixels() { return 10 * kArcMinute * scene->GetProjector().GetPixelsPerRadian(); }
    Rgb Pixel(int h, int v) {
        // Both sources give a colour packed as 0xRRGGBB, so one unpacking serves either path.
        const uint32_t p = GetParam() ? readBack.At(h, v) : RgbAt(h, v);
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    // Uses the same frame number, 4, as Look(); a different one would place the sample away from
    // the object.
    FPoint Project(const TCartesian& d) {
        FPoint p;
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, d, p));
        return p;
    }
    Rgb At(FPoint p, float dh = 0) { return Pixel(int(std::lround(p.h + dh)), int(std::lround(p.v))); }

    // Declared before the situation, so it is destroyed after it even when TearDown is not what
    // releases the situation.
    SolarSystemHandlers handlers;
    scene_test::FrameBoxReadBack readBack;
    std::unique_ptr<TSituation> situation;
    // A plain owning pointer: TearDown deletes it, and deleting null is harmless if SetUp stopped
    // early.
    TScene* scene = nullptr;
    TCustomLH* handler = nullptr;
    gl_test::TestGLServices services;
    std::string folder;
    int32_t mCommands = 0;
    TLHList* mPreviousList = nullptr;
    std::string mDataPath;
    int16_t mDataStatus = 0;
};

TEST_P(CustomImagesWindow, AGalaxyIsAGreyDiscSmallItsImageLargeAndItsOutlineHuge) {
    const TCartesian galaxy = Equatorial(10.68, 41.27);
    Look(10.68, 20);
    ASSERT_NEAR(GalaxyPixels(), 20, 2);
    const Rgb disc = At(Project(galaxy));
    EXPECT_GT(disc.g, 30) << "grey 0x44";
    EXPECT_LT(std::abs(disc.r - disc.g) + std::abs(disc.b - disc.g), 30) << "grey, not the image's magenta";
    // Nine pixels from the centre is outside a 12-pixel disc (radius 6) but inside the galaxy's
    // true 20 pixels (radius 10), so a dark pixel shows that the disc is drawn smaller than the
    // object.
    const Rgb beyond = At(Project(galaxy), 9);
    EXPECT_LT(std::max({beyond.r, beyond.g, beyond.b}), 30) << "the disc is 12 pixels across";

    Look(10.68, 200);
    const Rgb image = At(Project(galaxy));
    EXPECT_GT(image.r, 150) << "the magenta image";
    EXPECT_GT(image.b, 150);
    EXPECT_LT(image.g, 80);
    // Upright and not mirrored: north up, east on the left, the yellow quarter north-west.
    const double eastward = 3 * kArcMinute / std::cos(41.27 * kDegree) / kDegree;
    const double northward = 3 * kArcMinute / kDegree;
    // Samples one point in each quarter, 60 pixels from the centre on both axes. That is about 85
    // pixels along the diagonal, still inside the 100-pixel radius. Only north-west, the picture's
    // top right, may be yellow.
    for (const auto& [east, north, yellow] : {std::tuple{-1, 1, true}, std::tuple{1, 1, false},
                                              std::tuple{-1, -1, false}, std::tuple{1, -1, false}}) {
        const Rgb p = At(Project(Equatorial(10.68 + east * eastward, 41.27 + north * northward)));
        EXPECT_GT(p.r, 150) << east << "," << north;
        // Red is full in both colours, so green and blue tell them apart: yellow has green without
        // blue, magenta blue without green.
        EXPECT_EQ(p.g > 150, yellow) << east << "," << north << ": " << p.g;
        EXPECT_EQ(p.b > 150, !yellow) << east << "," << north << ": " << p.b;
    }

    Look(10.68, 13000);
    ASSERT_GT(GalaxyPixels(), 12000);
    const Rgb middle = At(Project(galaxy));
    // The outline lies more than 6000 pixels from the centre, far outside a 240-pixel view, so the
    // middle must show plain dark sky.
    EXPECT_LT(middle.r + middle.g + middle.b, 90) << "no image, only the far outline";
}

TEST_P(CustomImagesWindow, ANebulaWithoutExtentShowsItsTypePictureAtItsOwnSize) {
    Options().SetMarkersShown(true);
    // The galaxy is 0.38 degrees of right ascension away, about 17 arc minutes on the sky or 34
    // pixels at this scale, so its disc cannot reach the sampled pixels.
    const TCartesian nebula = Equatorial(10.30, 41.27);
    Look(10.30, 20);
    const Rgb picture = At(Project(nebula));
    EXPECT_GT(picture.g, 150) << "the cyan type picture";
    EXPECT_GT(picture.b, 150);
    EXPECT_LT(picture.r, 80);
    // Half of 9 pixels is 4.5, so 7 pixels to the side is already beyond the picture. A picture
    // stretched to a larger size would still be cyan here.
    const Rgb beside = At(Project(nebula), 7);
    EXPECT_LT(beside.g, 80) << "9 pixels wide";
    Options().SetMarkersShown(false);
    // The setting alone is not relied on to repaint; the frame is redrawn before the pixel is read
    // again.
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_LT(At(Project(nebula)).g, 80) << "markers off: nothing for an object without extent";
}

INSTANTIATE_TEST_SUITE_P(Paths, CustomImagesWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
