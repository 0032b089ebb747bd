/*
 * Sets up an OpenGL drawer on a test view and gives the tests ways to feed it pictures and read
 * back what it drew. SetUp installs the test services and then attaches a drawer, which consults
 * them; TearDown takes the pieces down again, the drawer before the services. The image helpers
 * write generated pictures to a scratch folder, where the services find them by path. The reading
 * helpers go through the drawer's ReadBackPixels and so need a frame in progress.
 */
#include "opengl_fixture.h"
#include "../../framework/win32/window_test_support.h"
#include "render/pictures/image_codecs.h"
#include "render/port/tavrin_gdi.h"
#include "support/test_environment.h"
#include "toolbox/file_spec.h"
#include <cmath>
#include <fstream>

namespace gl_test {

namespace {

bool SpecOf(const std::string& path, FSSpec& spec) { return MakeFileSpecFromPath(path.c_str(), &spec) == noErr; }

}  // namespace

// Writes PNG data whatever the extension of the path, including the sprite's .pct. It returns
// nothing because ASSERT_TRUE can only be used in a void function.
void WriteImage(const std::string& path, const PictPixels& image) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeImageBytes(image, kImagePNG, 0, bytes));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Answers for the star sprite alone, and only once a test has set spritePath; until then the
// drawer runs without a sprite.
bool TestGLServices::FindDataFile(const char* name, FSSpec& spec) {
    return std::string(name) == "StarImageFULL.pct" && !spritePath.empty() && SpecOf(spritePath, spec);
}

// The folder name is appended directly, so dataFolder must end with a separator.
bool TestGLServices::FindDataFileIn(const char* folderName, const char* name, FSSpec& spec) {
    return !dataFolder.empty() && SpecOf(dataFolder + folderName + "\\" + name, spec);
}

PictPixels DiscPicture(int side, uint32_t rgb) {
    PictPixels image;
    image.width = image.height = side;
    image.pixels.resize(size_t(side) * size_t(side));
    for (int v = 0; v < side; ++v)
        for (int h = 0; h < side; ++h) {
            // Measures from pixel centres. With side 8 the limit is 3: the pixel at (4, 4) is 0.7
            // from the middle and coloured, the one at (0, 4) is 3.5 away and stays 0.
            const double dx = h + 0.5 - side / 2.0, dy = v + 0.5 - side / 2.0;
            image.pixels[size_t(v) * size_t(side) + size_t(h)] = std::hypot(dx, dy) < side / 2.0 - 1.0 ? rgb : 0;
        }
    return image;
}

std::string WriteStarSprite(const std::string& folder, int size) {
    PictPixels image;
    image.width = image.height = size;
    image.pixels.resize(size_t(size) * size);
    const double c = (size - 1) / 2.0;
    for (int v = 0; v < size; ++v)
        for (int h = 0; h < size; ++h) {
            const double d = std::hypot(h - c, v - c) / (size / 2.0);
            // Brightness falls with the square of the distance. The test for d >= 1 keeps the
            // corners, where the formula goes negative, out of the unsigned conversion.
            const uint32_t level = d >= 1.0 ? 0 : uint32_t(255 * (1.0 - d * d));
            image.pixels[size_t(v) * size + h] = level << 16 | level << 8 | level;
        }
    const std::string path = folder + "StarImageFULL.pct";
    WriteImage(path, image);
    return path;
}

std::string WriteSolidImage(const std::string& path, int width, int height, uint32_t rgb) {
    PictPixels image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * height, rgb);
    WriteImage(path, image);
    return path;
}

// Adds red, green and blue, so a white pixel counts 765; the top byte is ignored. An empty read
// gives 0, the same as black.
int SumOfLevels(TOpenGLDrawer& drawer, const VRect& rect) {
    int sum = 0;
    for (uint32_t pixel : drawer.ReadBackPixels(rect)) sum += int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
    return sum;
}

// VRect takes top, left, bottom, right with the far edges excluded, so this is the 3 by 3 block
// centred on the point.
int SumAround(TOpenGLDrawer& drawer, int h, int v) { return SumOfLevels(drawer, VRect(v - 1, h - 1, v + 2, h + 2)); }

::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

void OpenGLTest::SetUp() {
    caelix_test::EnsureFrameworkClasses();
    PaneTest::SetUp();
    // A failure remembered from an earlier test would make the drawer below refuse to start, so it
    // is cleared before the attach.
    ForgetOpenGLFailure();
    ForgetStarSprite();
    openGL.emplace(&services);
    folder = caelix_test::MakeScratchFolder("opengl");
    drawer = MakeDrawer(&view);
    ASSERT_TRUE(drawer->IsActive()) << "OpenGL is needed (llvmpipe under Xvfb)";
}

void OpenGLTest::TearDown() {
    // A test that stopped at a failed assertion may still be inside a frame, which is ended before
    // the drawer goes.
    if (drawer && drawer->InFrame()) drawer->EndFrame();
    drawer.reset();
    ForgetStarSprite();
    TTavrinGDI::Get().UseGLContext(nullptr);
    openGL.reset();
    ForgetOpenGLFailure();
    PaneTest::TearDown();
}

// The drawer may come back inactive; tests of the fallback rely on that, so the caller checks
// IsActive.
std::unique_ptr<TOpenGLDrawer> OpenGLTest::MakeDrawer(LView** viewOut, int16_t left, int16_t top) {
    LView* made = AddView("gl", left, top, 200, 100, ViewRecord{});
    auto result = std::make_unique<TOpenGLDrawer>();
    result->AttachToView(made);
    if (viewOut != nullptr) *viewOut = made;
    return result;
}

void OpenGLTest::ForgetStarSprite() {
    DeleteGLTexture(gStarSpriteTexture);
    gStarSpriteLoaded = false;
}

void OpenGLTest::UseStarSprite() { services.spritePath = WriteStarSprite(folder, 64); }

void OpenGLTest::BeginBlackFrame() {
    drawer->BeginFrame();
    drawer->Clear(TFloatColour(0, 0, 0, 1));
}

// Takes a point counted from the view's top-left corner and reads a one-pixel rectangle there. All
// bits set means that nothing could be read.
uint32_t OpenGLTest::Pixel(int h, int v) {
    QDRect frame;
    view->GetFrameRectLocal(frame);
    const std::vector<uint32_t> one =
        drawer->ReadBackPixels(VRect(frame.top + v, frame.left + h, frame.top + v + 1, frame.left + h + 1));
    return one.empty() ? 0xFFFFFFFFu : one.front();
}

VRect OpenGLTest::FrameVRect() {
    QDRect frame;
    view->GetFrameRectLocal(frame);
    return VRect(frame);
}

// Sums a square of 2 * radius + 1 pixels a side, 9 pixels for radius 1, with a separate read for
// each. Outside a frame each pixel counts as white.
int OpenGLTest::Brightness(int h, int v, int radius) {
    int sum = 0;
    for (int dv = -radius; dv <= radius; ++dv)
        for (int dh = -radius; dh <= radius; ++dh) {
            const uint32_t p = Pixel(h + dh, v + dv);
            sum += int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF);
        }
    return sum;
}

}  // namespace gl_test
