// The Messier pictures and a small fixture list in a real sky window at J2000.0, through GDI
// and OpenGL: M42's picture lights its middle and leaves the sky around it dark at 60 degrees,
// M31's fills a 2-degree view and gives way to its filled outline when pictures are off; an
// image without a picture shows its outline, one too small shows the shared placeholder; a
// click on M42 picks it, the find text "M31" centres it; and the options dialog's opacity
// slider dims the pictures at once, Cancel putting the opacity back.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

#include "app/program/program_classes.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "layers/background/background_layer.h"
#include "layers/images/image_drawing.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_layer.h"
#include "layers/images/image_options.h"
#include "layers/images/image_selection.h"
#include "panels/neo_slider.h"
#include "render/pictures/image_codecs.h"
#include "scene/find/search_query.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "support/test_environment.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace planet_layer_test;

// In pixels. Dividing by the field gives the scale the thresholds below depend on: about 4 pixels
// per degree at 60 degrees, 120 at 2 degrees.
constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
using caelix_test::kDegree;
// Must differ from the Messier kind, since layers are looked up by kind.
constexpr int32_t kFixtureKind = 7654;

TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree, d = decDegrees * kDegree;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

struct Rgb {
    int r, g, b;
    // The strongest channel, so a limit on it bounds all three.
    int Most() const { return std::max({r, g, b}); }
};

// A picture of one colour, as a JPEG file.
void WritePicture(const std::string& path, uint32_t colour) {
    PictPixels image;
    image.width = 32;
    image.height = 32;
    image.pixels.assign(size_t(32 * 32), colour);
    std::vector<uint8_t> bytes;
    // A failed ASSERT leaves this helper alone; the caller goes on.
    ASSERT_TRUE(EncodeImageBytes(image, kImageJPEG, 90, bytes));
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read at once.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Returns null for a file that can't be read or doesn't start with the kind byte. The byte is cast
// to char before comparing, as a plain char may be signed.
std::unique_ptr<TImageLH> ReadImageList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 2 || bytes[0] != char(kImageDataFileKind)) return nullptr;
    LHandleStream stream;
    stream.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    // The handler's constructor starts reading just after the kind byte.
    stream.Seek(1, kStreamFromStart);
    return std::make_unique<TImageLH>(stream, path);
}

// Three images near RA 0, Dec 0, where the Messier list has none: "Green" (5 degrees) with a
// green picture, "Outline" (4 degrees) without one, "Tiny" (0.3 degree) without one; and the
// placeholder picture, white, beside them.
std::unique_ptr<TImageLH> MakeFixtureList(const std::string& folder) {
    const LStr255 listName("Window Fixture");
    const std::string pictures = folder + "/" + PictureFolderNameFor(listName);
    std::filesystem::create_directories(pictures);
    WritePicture(pictures + "/Green.jpg", 0x00FF00);
    WritePicture(pictures + "/placeholder.jpg", 0xFFFFFF);
    const LStr255 none("");
    TImageObject green(Equatorial(0, 0), 5 * kDegree, 13, 100, 1, 500, -1, LStr255("Green"), none, none);
    // Right ascension 352 is 8 degrees to one side of 0 and the tiny image 8 degrees to the other,
    // so the three don't overlap and a pixel at one centre shows one image.
    TImageObject outline(Equatorial(352, 0), 4 * kDegree, 13, 100, 2, 500, -1, LStr255("Outline"), none, none);
    TImageObject tiny(Equatorial(8, 0), 0.3 * kDegree, 13, 100, 3, 500, -1, LStr255("Tiny"), none, none);
    // A data file names its list by its own name, which names the picture folder.
    const std::string path = folder + "/Window Fixture.dat";
    // Saved and read back, so the layer gets its handler the way it does for a list on disk.
    if (SaveImageDataFile(path, listName, kFixtureKind, {&green, &outline, &tiny}) != noErr) return nullptr;
    return ReadImageList(path);
}

// The parameter picks the drawing path: false for GDI, true for OpenGL. SetUp builds handlers,
// situation and scene in that order, each from the one before; the tests then aim with Look, find
// places with Project and judge the pixels.
class ImageLayerWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here.
        if (HasFatalFailure()) return;
        // The placeholder is a global setting; it is remembered now and restored in TearDown.
        mPlaceholder = ImagePlaceholderPicture();
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        std::unique_ptr<TImageLH> messier = ReadImageList(caelix_test::ProgramFolder() + "messier/Messier.dat");
        ASSERT_NE(messier, nullptr);
        AddImageHandler(handlers.list, std::move(messier));
        folder = caelix_test::MakeScratchFolder("image-layer-window");
        std::unique_ptr<TImageLH> fixture = MakeFixtureList(folder);
        ASSERT_NE(fixture, nullptr);
        AddImageHandler(handlers.list, std::move(fixture));
        SetImagePlaceholderPicture(folder + "/" + PictureFolderNameFor(LStr255("Window Fixture")) + "/placeholder.jpg");
        // Comes after the handlers are added: Layer finds its layers in this situation by the
        // kinds of those handlers.
        situation = handlers.MakeSituation(kJ2000);
        mPreviousList = GetHandlerList();
        PutSceneHandlerList(&handlers.list);   // selections find their list there
        // With the clock stopped and planets and daylight off, the brightness measured later comes
        // from the images and not from a changing sky.
        situation->GetTime()->SetRunning(kStopped);
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        readBack.box = VRect(0, 0, kSide, kSide);
        // The casts give both elements one type, which a braced list in a range loop needs.
        for (int32_t kind : {int32_t(kMessierImageKind), kFixtureKind}) {
            Layer(kind).ImageOptions().SetEnabled(true);
            // Label text would add bright pixels near the centres.
            Layer(kind).ImageOptions().SetLabelsShown(false);
        }
    }
    void TearDown() override {
        // The scene goes before the situation it was given, and the handler list is taken out of
        // the global place before the member itself is destroyed.
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        PutSceneHandlerList(mPreviousList);
        SetImagePlaceholderPicture(mPlaceholder);
        std::error_code ec;
        // The error_code form doesn't throw, so a file still in use can't fail the test.
        std::filesystem::remove_all(folder, ec);
    }
    // The cast is unchecked and the result is dereferenced, so the kind must be one that SetUp
    // added.
    TImageLayer& Layer(int32_t kind) { return *static_cast<TImageLayer*>(situation->FindLayer(kind)); }
    void Look(double raDegrees, double decDegrees, double fieldDegrees) {
        scene->SetFieldOfView(fieldDegrees * kDegree, false);
        // Project uses the same frame number, 4, so a direction looked at lands in the middle of
        // the view.
        scene->GetProjector().SetGazeDirection(4, Equatorial(raDegrees, decDegrees), true);
        Draw();
    }
    void Draw() {
        // The tests change option fields directly, so the whole scene is marked for drawing
        // instead of relying on a notification.
        scene->ForceFullRedraw();
        scene->DrawNow();
    }
    Rgb Pixel(int h, int v) {
        // Both sources pack a pixel as red, green, blue from the high byte down.
        const uint32_t p = GetParam() ? readBack.At(h, v) : RgbAt(h, v);
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    // The brightest pixel of the box of half-side d about the point.
    Rgb Brightest(FPoint at, int d) {
        // Compares the sums of the channels over a square of 2d + 1 pixels a side, so d = 2 covers
        // 25 pixels. This absorbs rounding of the projected point and single dark pixels.
        Rgb best{0, 0, 0};
        for (int v = int(std::lround(at.v)) - d; v <= int(std::lround(at.v)) + d; ++v)
            for (int h = int(std::lround(at.h)) - d; h <= int(std::lround(at.h)) + d; ++h) {
                const Rgb p = Pixel(h, v);
                if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
            }
        return best;
    }
    // A direction that can't be projected fails the test without stopping it.
    FPoint Project(const TCartesian& d) {
        FPoint p;
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, d, p));
        return p;
    }
    // The point `pixels` beyond the middle of an image's edge between two corners, away
    // from its centre.
    FPoint BeyondEdge(const TImageObject& image, int a, int b, float pixels) {
        const FPoint c = Project(image.Centre()), pa = Project(image.Corner(a)), pb = Project(image.Corner(b));
        // FPoint takes the vertical coordinate first, here and in the result.
        const FPoint mid{(pa.v + pb.v) / 2, (pa.h + pb.h) / 2};
        const float dv = mid.v - c.v, dh = mid.h - c.h, length = std::hypot(dv, dh);
        // Steps outward along the line from the centre through the edge's middle. With the centre
        // at h 100, the middle at h 110 and the same v, 4 pixels lead to h 114. The two points
        // must not coincide on screen, as the length is a divisor.
        return FPoint{mid.v + dv / length * pixels, mid.h + dh / length * pixels};
    }
    TImageObject& Image(int32_t kind, int32_t number) { return *Layer(kind).GetImageHandler()->GetImage(number); }

    // Declared before the situation, so it is destroyed after it.
    SolarSystemHandlers handlers;
    scene_test::FrameBoxReadBack readBack;
    std::unique_ptr<TSituation> situation;
    // Owned here as a plain pointer and deleted in TearDown.
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
    std::string folder;
    TLHList* mPreviousList = nullptr;
    std::string mPlaceholder;
};

TEST_P(ImageLayerWindow, M42AtSixtyDegreesLightsItsPictureAndLeavesTheSkyAroundDark) {
    SetImagePlaceholderPicture("");   // M43 beside it is too small for its outline here
    Look(83.82, -5.39, 60);
    const TImageObject& m42 = Image(kMessierImageKind, 42);
    const Rgb middle = Brightest(Project(Equatorial(83.82, -5.39)), 2);
    EXPECT_GT(middle.Most(), 60) << "the nebula's bright middle, at half the opacity or less past 30 degrees";
    // The pairs walk round the outline 1-2-4-3, as corner 4 lies opposite corner 1. Four pixels
    // are about one degree here, enough to keep the sampled box off the picture's edge.
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 4}, std::pair{4, 3}, std::pair{3, 1}}) {
        const FPoint outside = BeyondEdge(m42, a, b, 4);
        EXPECT_LT(Brightest(outside, 1).Most(), 50) << "beyond edge " << a << "-" << b << " at " << outside.h << ","
                                                     << outside.v;
    }
}

TEST_P(ImageLayerWindow, M31FillsATwoDegreeViewAndGivesWayToItsOutlineWithoutPictures) {
    Look(10.6848, 41.2691, 2);
    const FPoint middle = Project(Equatorial(10.6848, 41.2691));
    const Rgb nucleus = Brightest(middle, 2);
    EXPECT_GT(nucleus.Most(), 120) << "the galaxy's nucleus";
    EXPECT_GT(nucleus.g, 60) << "a picture, not the dark red fill";
    // The view stays, so Draw is enough and the same point can be sampled again.
    Layer(kMessierImageKind).ImageOptions().pictures = false;
    Draw();
    const Rgb fill = Brightest(middle, 2);
    EXPECT_LT(fill.Most(), 80) << "the fill's dark red";
    // Red must clearly lead green, which shows that the outline is drawn and the pixel is not just
    // dark.
    EXPECT_GT(fill.r, fill.g + 20);
}

TEST_P(ImageLayerWindow, AnImageWithoutPictureShowsItsOutlineAndATinyOneThePlaceholder) {
    TImageOptions& options = Layer(kFixtureKind).ImageOptions();
    // Blue occurs in neither picture colour nor alone in white, so it identifies the fill.
    // Channels run to 65535 here, but to 255 in Rgb.
    options.fillColour = TRGBColor(0, 0, 65535);
    // At about 4 pixels per degree the images are roughly 20, 16 and 1.2 pixels wide, which makes
    // the last one too small for its outline.
    Look(0, 0, 60);
    const Rgb green = Brightest(Project(Image(kFixtureKind, 1).Centre()), 1);
    EXPECT_GT(green.g, 60) << "the picture";
    // Opacity and JPEG change the exact value, so the test asks for a dominant green, not for
    // 0x00FF00.
    EXPECT_LT(green.r + green.b, green.g);
    const Rgb outline = Brightest(Project(Image(kFixtureKind, 2).Centre()), 1);
    EXPECT_GT(outline.b, 100) << "the filled outline";
    EXPECT_LT(outline.r + outline.g, 60);
    const Rgb tiny = Brightest(Project(Image(kFixtureKind, 3).Centre()), 1);
    // A low limit, because the placeholder covers little more than a pixel and blends with the
    // dark sky. The next check asks for nearly equal channels, as white or grey has.
    EXPECT_GT(tiny.Most(), 35) << "the white placeholder";
    EXPECT_LT(std::abs(tiny.r - tiny.b) + std::abs(tiny.g - tiny.b), 40);

    SetImagePlaceholderPicture("");
    Draw();
    // The same spot goes dark, so the light measured above did come from the placeholder.
    EXPECT_LT(Brightest(Project(Image(kFixtureKind, 3).Centre()), 1).Most(), 30) << "no placeholder, nothing";
}

TEST_P(ImageLayerWindow, AClickOnM42PicksItAndFindingM31CentresIt) {
    // Images are picked at their own direction: M42's is its picture's middle, M43's
    // (without a picture) the catalogue's place, 8 arc minutes from the nebula's core.
    Look(83.82, -5.39, 20);
    const FPoint at = Project(Image(kMessierImageKind, 42).Centre());
    double distance = 0;
    // Takes the horizontal coordinate first, the reverse of FPoint's order.
    std::unique_ptr<TSelection> hit = scene->FindObjectAt(at.h, at.v, distance, false);
    ASSERT_NE(hit, nullptr);
    auto* picked = dynamic_cast<TImageSelection*>(hit.get());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetImageNumber(), 42);
    // Image numbers repeat between lists, so the kind is needed to tell which list's 42 was hit.
    EXPECT_EQ(picked->GetImageHandler()->GetKindId(), kMessierImageKind);

    TSelectionList results;
    Layer(kMessierImageKind).SearchByName(TSearchQuery{LStr255("M31"), kMatchEqual, kAllCategories, 10}, results);
    ASSERT_EQ(results.GetCount(), 1);
    scene->SetFieldOfView(2 * kDegree, false);
    EXPECT_FALSE(scene->CentreOnObject(results.GetItem(0), true, false, false, true))
        << "true only when a key stops the centring";
    Draw();
    const FPoint m31 = Project(Image(kMessierImageKind, 31).Centre());
    // At 120 pixels per degree, 1.5 pixels are 0.0125 degree, or 45 arc seconds.
    EXPECT_LT(std::hypot(m31.h - kSide / 2.0f, m31.v - kSide / 2.0f), 1.5f);
    EXPECT_GT(Brightest(FPoint{kSide / 2.0f, kSide / 2.0f}, 4).Most(), 100) << "its bulge in the middle";
}

TEST_P(ImageLayerWindow, TheOptionsDialogsOpacitySliderDimsThePicturesAndCancelPutsItBack) {
    // The classes have to be registered before RunDialog builds the dialog and its slider.
    RegisterProgramClasses();
    UOptions manager(&handlers.list);
    Look(10.6848, 41.2691, 2);
    const FPoint middle = Project(Equatorial(10.6848, 41.2691));
    // Measured at the default opacity, as the reference for the dimmed picture.
    const int before = Brightest(middle, 2).Most();
    TImageOptions& options = Layer(kMessierImageKind).ImageOptions();
    // Returns while the dialog is still open, so the test can look it up in the window list and
    // work it.
    options.RunDialog(situation.get(), options.GetDialogId());
    TOptionsDialog* dialog = nullptr;
    for (LWindow* window : LWindow::GetWindowList())
        if (auto* d = dynamic_cast<TOptionsDialog*>(window)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    auto* slider = dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(21025));
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->GetHighValue(), double(options.pictureOpacity));
    // The fraction is cut when the option takes the value: 16384.7 becomes 16384. That is a
    // quarter of the full 65535, against nine tenths before, so the brightness should fall well
    // below two thirds.
    slider->SetHighValue(16384.7, true);
    slider->AnnounceValue();
    EXPECT_EQ(options.pictureOpacity, 16384);
    // Without ForceFullRedraw: the slider's change itself must have marked the scene for drawing.
    scene->DrawNow();
    const int dimmed = Brightest(middle, 2).Most();
    EXPECT_LT(dimmed, before * 2 / 3) << "before " << before;

    TMessage cancel(msg_Cancel);
    // Sent straight to the dialog, in place of a click on the button.
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(Layer(kMessierImageKind).ImageOptions().pictureOpacity, 58982);
}

// Runs each test once per drawing path and names the runs, so a failure shows which path it
// belongs to.
INSTANTIATE_TEST_SUITE_P(Paths, ImageLayerWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
