#pragma once
// A view of 200 x 100 pixels inside the pane-test host window, with an OpenGL drawer
// attached under test services (preferences in memory, alerts counted, a generated star
// sprite), and frames read back pixel by pixel.
#include "../../framework/win32/pane_test_support.h"
#include "render/opengl/gl_services.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture_budget.h"
#include "tests/render/win32/scoped_opengl_services.h"
#include "toolbox/pict_record.h"
#include <GL/gl.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gl_test {

class TestGLServices : public TOpenGLServices {
public:
    bool OpenGLPreference() const override { return openGL; }
    bool FastStarsPreference() const override { return fastStars; }
    bool SubPixelTextPreference() const override { return subPixel; }
    void ReadGLPrefs(TGLPrefsRecord& p) override { p = prefs; }
    void WriteGLPrefs(const TGLPrefsRecord& p) override {
        prefs = p;
        attemptMarks.push_back(p.GLAttemptFailed);
    }
    void ShowOpenGLFailure(bool crash) override { ++(crash ? crashAlerts : failureAlerts); }
    bool FindDataFile(const char* name, FSSpec& spec) override;
    bool FindDataFileIn(const char* folder, const char* name, FSSpec& spec) override;
    uint32_t FrameNumber() const override { return frame; }

    bool openGL = true;
    bool fastStars = true;
    bool subPixel = false;
    TGLPrefsRecord prefs;
    std::vector<bool> attemptMarks;
    int crashAlerts = 0;
    int failureAlerts = 0;
    uint32_t frame = 1;
    std::string spritePath;   // empty: no star sprite
    std::string dataFolder;
};

// The pixels (0x00RRGGBB) as an image file (PNG).
void WriteImage(const std::string& path, const PictPixels& image);
// A square picture of the side: a disc of the colour (0x00RRGGBB) on black, reaching to a
// pixel short of the edges.
PictPixels DiscPicture(int side, uint32_t rgb);
// A white disc fading to black at its rim, as an image file (PNG) of the size.
std::string WriteStarSprite(const std::string& folder, int size);
// A file of uniform colour (0x00RRGGBB) of the size, PNG.
std::string WriteSolidImage(const std::string& path, int width, int height, uint32_t rgb);

class OpenGLTest : public pane_test::PaneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new drawer attached to a new view at (left, top) of the host.
    std::unique_ptr<TOpenGLDrawer> MakeDrawer(LView** viewOut = nullptr, int16_t left = 20, int16_t top = 10);
    // Frame pixel (h across, v down from the view's top-left) as 0x00RRGGBB.
    uint32_t Pixel(int h, int v);
    // Sum of the red, green and blue levels over a square of the frame.
    int Brightness(int h, int v, int radius = 0);
    // The view's whole frame as read-back rectangle.
    VRect FrameVRect();
    void BeginBlackFrame();
    // The sprite from the test's folder is uploaded at the next BeginFrame.
    void UseStarSprite();
    static void ForgetStarSprite();

    TestGLServices services;
    std::optional<ScopedOpenGLServices> openGL;
    LView* view = nullptr;
    std::unique_ptr<TOpenGLDrawer> drawer;
    std::string folder;
};

// The summed red, green and blue levels of a rectangle of the frame being drawn (0 outside a
// frame), read back through the drawer; around a point, the 3 x 3 pixels about it.
int SumOfLevels(TOpenGLDrawer& drawer, const VRect& rect);
int SumAround(TOpenGLDrawer& drawer, int h, int v);

// Each channel within `tolerance` levels.
::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int tolerance = 6);

}  // namespace gl_test
