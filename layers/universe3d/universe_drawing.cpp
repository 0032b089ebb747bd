// One object of the universe layer: where it lies from the observer, how bright it looks
// from there, whether it is a dot or a picture, and its label.
#include <algorithm>
#include <cmath>

#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "scene/labels/name_list.h"
#include "scene/view/projector.h"
#include "render/pixels/star_colors.h"
#include "stars/layer/star_disc.h"
#include "stars/layer/star_layer.h"

namespace {

constexpr int32_t kDotReference = 500;
constexpr int32_t kDotKnee = 460;
constexpr double kDotLimit = 2.5;
constexpr double kPictureLimit = 10.0;
constexpr double kLabelDistanceStep = 1000000.0;
constexpr double kLabelDistanceOffset = 6.0;
constexpr int32_t kSmallestLabel = 9;

// The left and top edges belong to the rectangle, the right and bottom ones do not, and a
// coordinate that is not a number fails.
bool InRect(FPoint p, const FRect& r) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

}  // namespace

// Fills mCurrent for one record and tells whether it can touch mDrawRect. After false, mCurrent
// may still hold the previous object, so DrawAction and PickAction skip the record.
bool T3dLayer::PrepareObject(const T3dObject& record) {
    if (mProjector == nullptr) return false;
    const TCartesian rel(record.x - mObserver.x, record.y - mObserver.y, record.z - mObserver.z);
    TCartesian v;
    TMatrix3x3::Times(v, mFrameMatrix, rel);
    const double d = v.Length();
    // An observer at the very centre has no direction to it.
    if (!(d > 0.0)) return false;
    const double sizeScale = mOptions->sizeScale;
    // An observer within one scaled diameter counts as inside: the object is kept even with its
    // centre behind the view, and wherever that centre is projected.
    const bool inside = record.diameter * sizeScale > d;
    if (!inside && v.z < 0.0) return false;
    if (d > mViewDepth) return false;
    mCurrent.view = TCartesian(v.x / d, v.y / d, v.z / d);
    mCurrent.offset = rel;
    mCurrent.inFront = mProjector->ProjectViewToFPoint(mCurrent.view, mCurrent.screen);
    mCurrent.distance = d;
    mCurrent.object = &record;
    // A diameter of 100000 at distance 10000000, with size scale 1 and projector scale 1000, gives
    // 0.01 * 1000 * 0.5 = 5.
    mCurrent.screenRadius = (record.diameter / d * sizeScale) * mProjector->GetScale() * 0.5;
    if (inside) return true;
    if (InRect(mCurrent.screen, mDrawRect)) return true;
    const float grow = float(mCurrent.screenRadius);
    // The sides go in as top, left, bottom, right. Growing them by the radius keeps an object
    // whose centre lies outside but whose edge reaches in.
    const FRect grown(mDrawRect.top - grow, mDrawRect.left - grow, mDrawRect.bottom + grow, mDrawRect.right + grow);
    return InRect(mCurrent.screen, grown);
}

// x tells how deep the object lies behind the near side of the catalogue. With x = 0.5 and an
// absolute magnitude of -21 the result is -0.5 and the rank -50. A rank that is not a number
// becomes the largest integer, which cannot pass the label limit.
double T3dLayer::ComputeVisualMagnitude(double absoluteMagnitude, double distance, int32_t& rank) const {
    const double k = absoluteMagnitude > mMagnitudeLimit ? mNearInverse : mFarInverse;
    const double x = (distance - mCatalogueNear) * k;
    const double r = std::trunc((7.0 * x - 4.0) * 100.0);
    rank = std::isnan(r) ? 2147483647 : int32_t(std::clamp(r, -2147483648.0, 2147483647.0));
    return 0.5 * (absoluteMagnitude + 21.0) - 4.0 + 7.0 * x;
}

int32_t T3dLayer::SizeClassOf(double screenRadius) {
    if (screenRadius >= kPictureLimit) return 2;
    if (screenRadius >= kDotLimit) return 1;
    return 0;   // also a radius that is not a number
}

void T3dLayer::DrawCurrentObject() {
    ++mObjectsDrawn;
    if (GetSizeClass() == 0) DrawObjectAsDot();
    else DrawObjectAsPicture();
}

// Past six million the size drops by one per million: at 9000000 a size of 12 is reduced by 3. At
// 12000000 the reduction of 6 would go below the smallest label, so it is cut back to 3. At
// 2000000 the result is -4 and the label grows.
int32_t T3dLayer::LabelReduction(double distance, bool distanceFont, int32_t fontSize) {
    int32_t reduction = 0;
    if (distanceFont) {
        const double steps = std::clamp(distance / kLabelDistanceStep - kLabelDistanceOffset, -1000.0, 1000.0);
        reduction = std::isnan(steps) ? 0 : int32_t(std::trunc(steps));
    }
    if (fontSize - reduction < kSmallestLabel) reduction = fontSize - kSmallestLabel;
    return reduction;
}

int16_t T3dLayer::ComputeDotSize(int32_t& size) {
    int32_t rank = 2147483647;
    const T3dObject& record = *mCurrent.object;
    const double m = ComputeVisualMagnitude(record.absoluteMagnitude, mCurrent.distance, rank) - mMagnitudeZero;
    const double hundredths = std::trunc(m * 100.0);
    const int16_t h = std::isnan(hundredths) ? int16_t(32767) : int16_t(std::clamp(hundredths, -32768.0, 32767.0));
    size = 0;
    if (mPrinting) {
        const StarBrightnessContext view{true, mBusy, mStarBrightness};
        const double factor = std::trunc(GetProgramStarColors().GetBrightnessFactor(view, h, kDotReference));
        // Sizes count in 256ths; the clamp keeps the product within 32 bits.
        size = int32_t(std::clamp(factor, 0.0, 1.0e6)) * 256;
    } else {
        StarSizeFromMagnitude(h, kDotReference, 0, true, kDotKnee, size);
    }
    if (mCurrent.inFront && mCollectingNames && mNameList != nullptr && rank < mLabelRankLimit) {
        LStr255 text;
        uint8_t style = mOptions->nameStyle;
        record.GetDisplayName(mHandler->GetTextPool(), text, style, false);
        const int32_t reduction = LabelReduction(mCurrent.distance, mOptions->distanceFont, mOptions->GetTextStyle().size);
        // AddName returns the limit that the next object's rank must stay below. The label is
        // offered even when DrawObjectAsDot then paints nothing.
        mLabelRankLimit = mNameList->AddName(mCurrent.screen.v, mCurrent.screen.h, text, rank, false,
                                             float((size / 2) / 256.0), text.Hash(), reduction, false);
    }
    return h;
}

void T3dLayer::DrawObjectAsDot() {
    int32_t size = 0;
    ComputeDotSize(size);
    if (size <= 0 || !InRect(mCurrent.screen, mDrawRect)) return;
    PaintDot(mCurrent.screen, size);
}
