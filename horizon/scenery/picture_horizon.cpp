/*
 * Holds a scenery picture's place and works out where it falls on the screen. ComputeScreenRect
 * first rules out a failed file or a raised picture at night, then has ComputeAnchorPoints project
 * the anchor and add the pixel height. Only a picture roughly within the frame goes on to get its
 * exact width from the texture's proportions.
 */
#include "horizon/scenery/picture_horizon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "horizon/horizon_drawer.h"
#include "horizon/scenery/scenery_manager.h"
#include "horizon/scenery/scenery_text.h"
#include "scene/view/projector.h"

namespace {

constexpr int16_t kPictureKeyItem = 13;
constexpr int32_t kRoughMargin = 20;   // pixels
constexpr double kDaylightSpan = kPictureFullLightSine - kPictureNightSine;

}  // namespace

double PictureBrightness(double sunSine) {
    if (sunSine >= kPictureFullLightSine) return 1.0;
    // Rises in a straight line between the two sines, so a value halfway between them gives 0.5.
    return std::clamp((sunSine - kPictureNightSine) / kDaylightSpan, 0.0, 1.0);
}

bool IsPictureHiddenByNight(double sunSine, bool daylightShown) { return sunSine < kPictureNightSine || !daylightShown; }

THorizonPict::THorizonPict(const LString& name, double azimuth, double distance, double size, double height,
                           int32_t mode)
    : THorizonElement(distance), mName(name), mMode(mode), mAzimuth(azimuth), mSize(size), mHeight(height) {
    // A failure is kept, not reported here; ComputeScreenRect later refuses a picture whose result
    // is not zero.
    mFileResult = MakeSceneryFileSpec(mName, mFile);
}

int16_t THorizonPict::GetFileSpec(uint32_t, FSSpec& spec, uint8_t, int32_t) {
    spec = mFile;
    return mFileResult;
}

void THorizonPict::SetDistance(double distance) { mDistance = std::clamp(distance, kNearest, kFarthest); }

void THorizonPict::WriteText(std::string& out) const {
    out += SceneryWord(kPictureKeyItem) + " : " + std::string(reinterpret_cast<const char*>(mName.TextPtr()), mName.Length());
    out += ", " + WholeNumberText(mAzimuth) + ", " + WholeNumberText(mDistance) + ", " + WholeNumberText(mSize) + ", " +
           WholeNumberText(mHeight) + ", " + std::to_string(mMode) + "\r\n";
}

int32_t THorizonPict::GetPixelHeight(const T3DHorizonDrawer& drawer) const {
    const TProjector* projector = drawer.Pass().projector;
    if (projector == nullptr) return 0;
    const double dz = mHeight - drawer.Pass().elevation;
    // Uses the slanted distance from the observer: 40 away and 30 higher gives 50, so a size of 10
    // at scale 1000 gives 200 pixels.
    const double r = std::sqrt(dz * dz + mDistance * mDistance);
    double pixels = mSize / r * projector->GetScale();
    // A negative height puts b on the other side of a in a view mirrored top to bottom.
    if (projector->IsMirroredTopBottom()) pixels = -pixels;
    return int32_t(pixels);
}

bool THorizonPict::ComputeAnchorPoints(const T3DHorizonDrawer& drawer, FPoint& a, FPoint& b) const {
    bool ok = drawer.ProjectHorizonPoint(mAzimuth, mHeight, GetDistance(drawer), a);
    b = a;
    b.v -= float(GetPixelHeight(drawer));
    if (!ok) return false;
    const int32_t av = int32_t(a.v);
    const int32_t bv = int32_t(b.v);
    // The picture's width is not known here, so the rough box reaches one picture height to each
    // side of the anchor.
    const int32_t span = std::abs(int32_t(b.v - a.v));
    const FRect& frame = drawer.Pass().frame;
    const double top = std::min(av, bv) - kRoughMargin;
    const double bottom = std::max(av, bv) + kRoughMargin;
    const double left = int32_t(a.h - span) - kRoughMargin;
    const double right = int32_t(a.h + span) + kRoughMargin;
    // Two spans overlap when the later start lies before the earlier end; merely touching the
    // frame does not count.
    return std::max(top, double(frame.top)) < std::min(bottom, double(frame.bottom)) &&
           std::max(left, double(frame.left)) < std::min(right, double(frame.right));
}

bool THorizonPict::ComputeScreenRect(const T3DHorizonDrawer& drawer, int32_t width, int32_t height, VRect& out) const {
    if (mFileResult != 0) return false;
    const THorizonPass& pass = drawer.Pass();
    if (IsRaised() && !pass.picturesIgnoreDaylight && IsPictureHiddenByNight(pass.sunSine, pass.daylightShown)) return false;
    FPoint a;
    FPoint b;
    if (!ComputeAnchorPoints(drawer, a, b)) return false;
    if (width <= 0 || height <= 0) return false;
    const int32_t span = std::abs(int32_t(a.v - b.v));
    if (span > kLargestPictureHeight) return false;
    // The product is formed in 64 bits so that it cannot overflow. A span of 100 with a 300 by 200
    // texture gives a width of 150.
    const int32_t w = int32_t(int64_t(span) * width / height);
    // Either anchor can be the upper one, depending on mirroring.
    out.top = std::min(int32_t(a.v), int32_t(b.v));
    out.bottom = std::max(int32_t(a.v), int32_t(b.v));
    out.left = int32_t(a.h - float(w / 2));
    // Added to the left edge so that an odd width is kept whole: 151 puts 75 to the left and 76 to
    // the right.
    out.right = out.left + w;
    return true;
}
