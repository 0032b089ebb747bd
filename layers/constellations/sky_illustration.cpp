/*
 * Holds the placement of one constellation picture on the sky and decides whether, where and at
 * what resolution it is drawn. The placement comes from a stream or from SetPlacement, and
 * HasPicture looks for the image file once and remembers the result. Plan projects the corners and
 * fills in a quad, a size measure and a resolution level. After a picture is loaded,
 * NoteLoadedSize records its full size, which later calls of Plan use in place of their assumed
 * size.
 */
#include "layers/constellations/sky_illustration.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/lstring.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/stream.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "layers/layer_string_lists.h"
#include "scene/view/grid_projection.h"

namespace {

constexpr double kLargestPicture = 3000.0;
constexpr double kSmallestPicture = 15.0;
constexpr double kMostMagnification = 20.0;

// The same packing as the boundary resources: the exact inverse of the reading, so that an
// exported file reads back unchanged.
TCartesian ReadPacked(LStream& stream) {
    uint8_t bytes[12];
    stream.ReadOrThrow(bytes, 12);
    return constellation_geometry::UnpackDirection(bytes);
}

void WritePacked(LStream& stream, const TCartesian& v) {
    uint8_t bytes[12];
    constellation_geometry::PackDirection(v, bytes);
    stream.WriteOrThrow(bytes, 12);
}

// Clamps before the cast because converting an out-of-range double to int32_t is undefined. NaN
// and infinity become 0.
int32_t Truncated(double value) {
    const double t = std::trunc(value);
    return std::isfinite(t) ? int32_t(std::clamp(t, -2147483648.0, 2147483647.0)) : 0;
}

bool Overlaps(const FRect& a, const FRect& b) {
    // The strict comparison means that rectangles which only touch, or one with no area, do not
    // overlap.
    return std::max(a.top, b.top) < std::min(a.bottom, b.bottom) &&
           std::max(a.left, b.left) < std::min(a.right, b.right);
}

}  // namespace

TSkyIllustration::TSkyIllustration() = default;

TSkyIllustration::~TSkyIllustration() = default;

void TSkyIllustration::ReadFromStream(LStream& stream) {
    mCentre = ReadPacked(stream);
    for (TCartesian& corner : mCorners) corner = ReadPacked(stream);
    // Stored as 16.16 fixed point: 98304 reads as 1.5. A double holds such values exactly, so
    // writing them back gives the same integer.
    mValueA = stream.ReadLong() / 65536.0;
    mValueB = stream.ReadShort();
    mCornerScale = stream.ReadLong();
    mValueC = stream.ReadLong();
    // Marks the size as unknown, so Plan assumes 300 pixels until NoteLoadedSize is called.
    mFullWidth = -1;
    mFullHeight = -1;
}

// Field order and widths must match ReadFromStream, as the data carries no tags or lengths.
void TSkyIllustration::WriteToStream(LStream& stream) const {
    WritePacked(stream, mCentre);
    for (const TCartesian& corner : mCorners) WritePacked(stream, corner);
    stream.WriteLong(Truncated(mValueA * 65536.0));
    stream.WriteShort(mValueB);
    stream.WriteLong(Truncated(mCornerScale));
    stream.WriteLong(Truncated(mValueC));
}

void TSkyIllustration::SetPlacement(const TCartesian& centre, const std::array<TCartesian, 4>& corners) {
    mCentre = centre;
    mCorners = corners;
}

void TSkyIllustration::ResolveImageFile(const LString& name) {
    const LStr255 folder(kDataFileNamesListID, kArtworkFolderItem);
    LStr255 fileName(name);
    fileName.Append(LStr255(kDataFileNamesListID, kArtworkSuffixItem));
    std::string path;
    // Leaves mLookup at -1, which HasPicture takes as its sign that the folder was not found.
    if (!ResolveFolderKind(kDataFolderKind, folder, true, path)) return;
    FSSpec spec{};
    mLookup = FindDataFile(kDataFolderKind, folder, fileName, spec, true);
    mFile = spec;
}

bool TSkyIllustration::HasPicture() {
    // The value -1 stands for not looked up yet. Any other result is kept, so a missing file costs
    // one search and not one for each call.
    if (mLookup == -1) {
        ResolveImageFile(LStr255(kConstellationNamesListID, int16_t(mNameItem)));
        // A folder that cannot be had counts as a failed look-up, never tried again.
        if (mLookup == -1) mLookup = -43;
    }
    return mLookup == 0;
}

// The plan is written only at the very end, so a false result leaves the caller's plan as it was.
bool TSkyIllustration::Plan(TGridProjection& projection, const FRect& view, int32_t detail, bool crowded,
                            TIllustrationPlan& plan) const {
    double maxSize = 300.0, halfSize = 150.0;
    if (mFullWidth > 0 && mFullHeight > 0) {
        maxSize = std::max(mFullWidth, mFullHeight);
        halfSize = maxSize / 2.0;
    }
    FPoint first, last;
    if (!projection.ProjectFromFrame(kFrameJ2000, mCorners[0], first) ||
        !projection.ProjectFromFrame(kFrameJ2000, mCorners[3], last))
        return false;
    // Adds the horizontal and vertical distances between two opposite corners: 200 and 150 at
    // scale 1 give 350. A square of that side about their midpoint allows an early rejection
    // before the other points are projected.
    const double size = (std::fabs(first.h - last.h) + std::fabs(first.v - last.v)) * mCornerScale;
    // Written as a negation so that a NaN size is rejected too.
    if (!(size <= kLargestPicture)) return false;
    const double midV = (first.v + last.v) / 2.0, midH = (first.h + last.h) / 2.0;
    const FRect square{float(midV - size / 2), float(midH - size / 2), float(midV + size / 2), float(midH + size / 2)};
    if (!Overlaps(square, view)) return false;
    FPoint centre;
    if (!projection.ProjectFromFrame(kFrameJ2000, mCentre, centre)) return false;
    std::array<FPoint, 4> corner;
    for (size_t k = 0; k < 4; ++k) {
        if (!projection.ProjectFromFrame(kFrameJ2000, mCorners[k], corner[k])) return false;
        if (mCornerScale > 1.0)
            corner[k] = FPoint{float(centre.v + (corner[k].v - centre.v) * mCornerScale),
                               float(centre.h + (corner[k].h - centre.h) * mCornerScale)};
    }
    const double eh = std::fabs(corner[0].h - corner[3].h), ev = std::fabs(corner[0].v - corner[3].v);
    // Estimates the diagonal without a square root, at most about 12 percent too long: 200 and 150
    // give 275 where the true length is 250.
    const double measure = std::max(eh, ev) + std::min(eh, ev) / 2.0;
    if (measure < kSmallestPicture) return false;
    const double divisor = detail == 1 ? 3.0 : detail == 2 ? 2.0 : 1.0;
    const double r = measure / divisor;
    // Levels 0, 1 and 2 stand for quarter, half and full size, as in NoteLoadedSize. With the
    // assumed size of 300, a measure of 275 gives level 1 at detail 3, but at detail 1 it is
    // divided by 3 to about 92 and gives level 0.
    uint8_t level = r < halfSize ? 0 : r < maxSize ? 1 : 2;
    if (crowded && level > 0) --level;
    // Corners 0 and 3 are opposite, so this order runs round the outline; the stored order would
    // make the quad cross itself.
    plan.quad = {corner[0], corner[2], corner[3], corner[1]};
    plan.measure = measure;
    plan.level = level;
    return true;
}

// Works back to the full size from the level loaded: 128 by 64 at level 0 means 512 by 256. The
// level passed must be the one actually loaded, or the choice in Plan shifts.
void TSkyIllustration::NoteLoadedSize(uint8_t level, int32_t width, int32_t height) {
    const int32_t factor = level == 0 ? 4 : level == 1 ? 2 : 1;
    mFullWidth = width * factor;
    mFullHeight = height * factor;
}

bool TSkyIllustration::IsOverMagnified(double measure, int32_t loadedWidth, int32_t loadedHeight) {
    const int32_t sum = loadedWidth + loadedHeight;
    // A picture loaded at 100 by 100 may be drawn up to a measure of 4000. An empty size counts as
    // over-magnified, which also avoids dividing by zero.
    return sum <= 0 || measure / sum > kMostMagnification;
}
