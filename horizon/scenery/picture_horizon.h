#pragma once
// A picture horizon: a photograph from the scenery folder standing in the landscape at an
// azimuth and a horizontal distance, its bottom edge at a height above the ground and its
// real height given. It keeps its picture's aspect ratio on the screen and, when its mode
// asks for it, dims in twilight.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"
#include "horizon/horizon_profile.h"
#include "render/textures/texture_cache.h"
#include "toolbox/file_spec.h"

class TTexture;

constexpr int16_t kHorizonPictureHit = 5;
constexpr int32_t kLargestPictureHeight = 3000;   // pixels
constexpr double kPictureNightSine = -0.173648177667;   // the Sun 10 degrees down
constexpr double kPictureFullLightSine = 0.0697564737441;   // 4 degrees up

class THorizonPict : public THorizonElement, public TSpecBuider {
public:
    static constexpr double kNearest = 4.0;
    static constexpr double kFarthest = 10000.0;

    // The picture is looked up by name in the scenery folders; only a bare file name is.
    THorizonPict(const LString& name, double azimuth, double distance, double size, double height, int32_t mode);

    void WriteText(std::string& out) const override;
    void SetDistance(double distance) override;
    void DrawPicture(T3DHorizonDrawer& drawer) override;
    void DrawEditMarks(T3DHorizonDrawer& drawer, const TSelection* selection) override;
    int16_t HitTest(T3DHorizonDrawer& drawer, float v, float h) override;
    // The cache's locator: this picture's file, whatever the key.
    int16_t GetFileSpec(uint32_t key, FSSpec& spec, uint8_t flag, int32_t argument) override;

    void GetName(LString& out) const { out.Assign(mName); }
    const FSSpec& GetPictureFile() const { return mFile; }
    int16_t GetFileResult() const { return mFileResult; }
    int32_t GetMode() const { return mMode; }
    double GetAzimuth() const { return mAzimuth; }
    void SetAzimuth(double azimuth) { mAzimuth = azimuth; }
    double GetSize() const { return mSize; }
    void SetSize(double size) { mSize = size; }
    double GetHeight() const { return mHeight; }
    void SetHeight(double height) { mHeight = height < 0.0 ? 0.0 : height; }
    bool IsRaised() const { return mHeight > 0.0; }
    // Mode 2 draws with the blending transfer mode and dims in twilight.
    bool Dims() const { return (mMode & 2) != 0; }

    // Screen pixels of the picture's height: truncated, negated in a view upside down.
    int32_t GetPixelHeight(const T3DHorizonDrawer& drawer) const;
    // The middle of the bottom edge (a) and of the top edge (b); false when the point is
    // behind the viewer or the picture lies wholly outside the frame.
    bool ComputeAnchorPoints(const T3DHorizonDrawer& drawer, FPoint& a, FPoint& b) const;
    // The rectangle for a picture of the pixel size (width, height).
    bool ComputeScreenRect(const T3DHorizonDrawer& drawer, int32_t width, int32_t height, VRect& out) const;
    // The texture (through the drawer's cache) or null.
    TTexture* GetTexture(T3DHorizonDrawer& drawer);

private:
    LStr255 mName;
    FSSpec mFile;
    int16_t mFileResult;
    int32_t mMode;
    double mAzimuth;
    double mSize;
    double mHeight;
};

// Brightness of a dimming raised picture for the Sun's altitude sine: 0 ten degrees
// below the horizon, 1 from four degrees above.
double PictureBrightness(double sunSine);
// Whether daylight rules hide a raised picture: the Sun more than 10 degrees down, or no
// daylight sky shown.
bool IsPictureHiddenByNight(double sunSine, bool daylightShown);

// The picture a horizon selection holds (null for other selections or an outdated one).
const THorizonPict* SelectedPicture(const TSelection* selection);
