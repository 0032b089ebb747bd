/*
 * Reads panorama descriptions, places their pictures on the sphere and works out where the drawn
 * ground ends. TPanoramaList's constructor turns each usable description into a TPanorama through
 * ReadFromValueList; finding the picture file is a separate step, LocatePicture, whose answer is
 * kept until ResetLoadState. Chunk corners, row elevations and skyline lookups start from the same
 * centre, axis, span and height, so a change of direction or sign in one has to be matched in the
 * others. SkylineElevation needs a skyline set beforehand.
 */
#include "horizon/panorama/panorama.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string_view>

#include "foundation/io/device_names.h"
#include "foundation/io/file_stream.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "render/pixels/pixel_block.h"
#include "toolbox/result_codes.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr uint8_t kLongestPictureName = 63;   // what a file specification holds
constexpr int32_t kDefaultPreset = 5;
constexpr int32_t kDefaultFrame = 1;

}  // namespace

TCartesian UnitAtDegrees(double longitude, double latitude) {
    const double lon = longitude * kDegree, lat = latitude * kDegree;
    return TCartesian(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
}

// v turned by the angle about the unit axis, counter-clockwise seen from the axis's tip.
TCartesian TurnedAbout(const TCartesian& v, const TCartesian& k, double angle) {
    // Rodrigues' rotation formula: v * cos + (k x v) * sin + k * (k . v) * (1 - cos). It holds
    // only for a k of length 1; a longer one would stretch the result.
    const double c = std::cos(angle), s = std::sin(angle);
    TCartesian kv;
    kv.SetCross(k, v);
    const double kd = TCartesian::Dot(k, v) * (1.0 - c);
    return TCartesian(v.x * c + kv.x * s + k.x * kd, v.y * c + kv.y * s + k.y * kd, v.z * c + kv.z * s + k.z * kd);
}

namespace {

std::string_view View(const LString& s) { return {reinterpret_cast<const char*>(s.TextPtr()), s.Length()}; }

}  // namespace

bool IsBarePictureName(const LString& name) {
    const std::string_view text = View(name);
    if (text.empty() || text.size() > kLongestPictureName) return false;
    if (text.find_first_of("/\\:") != std::string_view::npos) return false;
    // Two dots in a row are refused anywhere in the name, so "a..b.pct" fails as well.
    if (text == "." || text.find("..") != std::string_view::npos) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 32) return false;
    return !IsDeviceFileName(text);
}

// ---- a panorama's description ----

TPanoramaChunk::TPanoramaChunk(float top, float left, float bottom, float right) {
    const float v[4] = {top, top, bottom, bottom};
    const float h[4] = {left, right, left, right};
    for (int i = 0; i < 4; ++i) {
        corners[i].textureV = v[i];
        corners[i].textureH = h[i];
    }
}

TPanorama::TPanorama() { pictureName = LStr255("noPicture.pct"); }

TPanorama::~TPanorama() { DeleteChunks(); }

void TPanorama::ResetLoadState() {
    DeleteChunks();
    mSkyline.clear();
    mLookupResult = kNotLookedUp;
    mLoaded = false;
    mTried = false;
    mPicturePath.clear();
}

int16_t TPanorama::LocatePicture(const std::string& folder) {
    // A failure is remembered like a success: a picture added to the folder later is not seen
    // until ResetLoadState sets kNotLookedUp again.
    if (mLookupResult != kNotLookedUp) return mLookupResult;
    // Set before the tests, so a refused name and a missing file both answer fnfErr.
    mLookupResult = fnfErr;
    if (!IsBarePictureName(pictureName)) return mLookupResult;
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path.append(reinterpret_cast<const char*>(pictureName.TextPtr()), pictureName.Length());
    std::error_code ec;
    // With the error code passed in, a path the system cannot examine counts as not found instead
    // of throwing.
    if (std::filesystem::is_regular_file(std::filesystem::path(path), ec)) {
        mPicturePath = path;
        mLookupResult = noErr;
    }
    return mLookupResult;
}

void TPanorama::SetUpGeometry(std::vector<TPanoramaChunk>& chunks) {
    SetUpChunkGeometry(chunks);
    mAxis = UnitAtDegrees(axisLongitude, axisLatitude);
}

double TPanorama::StepOf(const std::vector<TPanoramaChunk>& chunks) const {
    // In radians and with the sign of the span: 360 degrees over 8 chunks give pi/4, an empty list
    // gives 0.
    return chunks.empty() ? 0.0 : span * kDegree / double(chunks.size());
}

bool TPanorama::ReadFromValueList(const TValueList& d) {
    // The old textures and lookup go first, since they belong to the picture name about to be
    // replaced.
    ResetLoadState();
    const auto key = [](int16_t item) { return LStr255(kPanoramaKeysListID, item); };
    LStr255 picture;
    // Without a picture the descriptive fields stay as they were; only the load state has been
    // reset by then.
    if (!d.GetString(key(1), picture) || picture.Length() == 0) return false;
    d.GetString(key(10), displayName);
    pictureName = picture;
    d.GetDouble(key(2), centreLongitude);
    d.GetDouble(key(3), centreLatitude);
    d.GetDouble(key(4), axisLongitude);
    d.GetDouble(key(5), axisLatitude);
    d.GetDouble(key(6), span);
    d.GetDouble(key(7), height);
    d.GetDouble(key(11), opacity);
    d.GetDouble(key(12), bottomDistance);
    d.GetDouble(key(13), topDistance);
    d.GetBoolean(key(14), keepPictureAlpha);
    d.GetRGBColor(key(15), colour);
    // A frame or preset outside the known ones keeps the default.
    int32_t value = 0;
    if (d.GetLong(key(8), value)) frame = value >= 1 && value <= 7 ? value : kDefaultFrame;
    if (d.GetLong(key(9), value)) renderPreset = value >= 1 && value <= 16 ? value : kDefaultPreset;
    d.GetBoolean(key(16), preload);
    // The name is judged last, so a false answer here comes with the fields already read. The
    // list's constructor throws such a panorama away.
    return IsBarePictureName(pictureName);
}

void TPanorama::GetName(LString& out) const { out.Assign(displayName.Length() > 1 ? displayName : pictureName); }

int32_t TPanorama::TextureChunkCount(int32_t width, int32_t height) {
    const int32_t shorter = std::max(1, std::min(width, height));
    const int32_t longer = std::max(1, std::max(width, height));
    // Adding 0.9 rounds up unless the excess is under about a tenth: 4000 by 1000 gives 4.9, so 4
    // chunks; 1200 by 1000 gives 2.1, so 2; 1050 by 1000 gives 1.95, so 1.
    const int32_t n = int32_t(double(longer) / shorter + 0.9);
    return std::clamp(n, 1, kMostPanoramaChunks);
}

int32_t TPanorama::SoftwareChunkCount(int32_t width, int32_t height) {
    const int32_t w = std::max(1, width), h = std::max(1, height);
    // The integer division drops the remainder: 4000 by 900 gives 4 chunks, and 2000 by 1000 gives
    // 2, raised to 3.
    return std::clamp(w / h, 3, kMostPanoramaChunks);
}

void TPanorama::SetUpChunkGeometry(std::vector<TPanoramaChunk>& chunks) const {
    if (chunks.empty()) return;
    const double step = span * kDegree / double(chunks.size());
    const TCartesian c = UnitAtDegrees(centreLongitude, centreLatitude);
    const TCartesian axis = UnitAtDegrees(axisLongitude, axisLatitude);
    TCartesian side;
    // The side vector is square to both axis and centre, so turning about it tilts the centre
    // toward or away from the axis. This needs a centre off the axis, where the cross product does
    // not vanish.
    side.SetCross(axis, c);
    side.Normalize();
    // The top edge lies half the height toward the axis, the bottom half away from it; the
    // picture's left side half the span round, its columns running clockwise about the axis.
    TCartesian top = TurnedAbout(TurnedAbout(c, side, -height * kDegree / 2.0), axis, span * kDegree / 2.0);
    TCartesian bottom = TurnedAbout(TurnedAbout(c, side, height * kDegree / 2.0), axis, span * kDegree / 2.0);
    for (TPanoramaChunk& chunk : chunks) {
        // One chunk's far edge becomes the next one's near edge, so neighbours share exactly the
        // same corner directions and no seam opens between them.
        const TCartesian nextTop = TurnedAbout(top, axis, -step);
        const TCartesian nextBottom = TurnedAbout(bottom, axis, -step);
        chunk.corners[0].direction = top;
        chunk.corners[1].direction = nextTop;
        chunk.corners[2].direction = bottom;
        chunk.corners[3].direction = nextBottom;
        top = nextTop;
        bottom = nextBottom;
    }
}

TConvergingRows TPanorama::RowsOfBlock(int32_t pieces, int32_t texelsWide, int32_t texelsHigh) const {
    const TCartesian c = UnitAtDegrees(centreLongitude, centreLatitude);
    const TCartesian axis = UnitAtDegrees(axisLongitude, axisLatitude);
    // Rounding can push the dot product of two unit vectors just past 1, where asin gives NaN; the
    // clamp prevents that. With the axis at latitude 90, a centre at latitude 10 and a height of
    // 20, the rows run from 20 down to 0.
    const double centre = std::asin(std::clamp(TCartesian::Dot(axis, c), -1.0, 1.0)) / kDegree;
    const int32_t n = std::max(1, pieces);
    TConvergingRows rows;
    rows.topElevation = centre + height / 2.0;
    rows.bottomElevation = centre - height / 2.0;
    // A span of 360 in 4 pieces of 1024 texels gives about 0.088 degrees per texel.
    rows.rowDegreesPerTexel = std::fabs(span) / n / std::max(1, texelsWide);
    rows.columnDegreesPerTexel = std::fabs(height) / std::max(1, texelsHigh);
    // A block that is one of several never wraps, even in a full circle: its row ends meet other
    // blocks, not each other.
    rows.wraps = n == 1 && std::fabs(std::fabs(span) - 360.0) < 1e-6;
    return rows;
}

// ---- the skyline ----

void AppendSkylineColumns(const TPixelBlock& pixels, std::vector<float>& skyline) {
    const int bits = pixels.BitsPerPixel();
    if (!pixels.IsDrawable() || (bits != 16 && bits != 32)) return;
    const auto opaque = [&](int32_t h, int32_t v) {
        const uint8_t* p = pixels.base + ptrdiff_t(v) * pixels.rowBytes + (ptrdiff_t(h) << pixels.pixelShift);
        // At 32 bits the fourth byte is taken as alpha, and at 16 bits the top bit.
        if (bits == 32) return p[3] >= 0x80;
        uint16_t w;
        // Copied rather than read through a cast pointer, which would break the alignment and
        // aliasing rules.
        std::memcpy(&w, p, 2);
        return (w & 0x8000) != 0;
    };
    for (int32_t h = 0; h < pixels.width; ++h) {
        // v stops at the height when no pixel is opaque, which gives exactly 1. A first opaque
        // pixel in row 50 of 200 gives 0.25.
        int32_t v = 0;
        while (v < pixels.height && !opaque(h, v)) ++v;
        skyline.push_back(float(v) / float(pixels.height));
    }
}

double TPanorama::SkylineElevation(const TCartesian& d) const {
    const double s = span * kDegree;
    // Written as a negated comparison so that a NaN span is caught along with a zero one.
    if (mSkyline.empty() || !(std::fabs(s) > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    const TCartesian axis = UnitAtDegrees(axisLongitude, axisLatitude);
    const TCartesian centre = UnitAtDegrees(centreLongitude, centreLatitude);
    const TCartesian left = TurnedAbout(centre, axis, s / 2.0);
    // Column u lies turned by -u * span about the axis from the left edge.
    TCartesian across;
    across.SetCross(left, d);
    // The signed angle from the left edge to d, both seen projected on the plane square to the
    // axis. The subtracted product removes their parts along the axis, so the height of d does not
    // affect the turn.
    const double turn = std::atan2(TCartesian::Dot(axis, across),
                                   TCartesian::Dot(left, d) - TCartesian::Dot(axis, left) * TCartesian::Dot(axis, d));
    const double twoPi = 2.0 * std::numbers::pi;
    // Columns of a positive span run clockwise, against the sense of atan2, hence the minus. The
    // remainder is then brought into 0 to 2 pi, so a direction 10 degrees before the left edge
    // counts as 350 past it.
    double past = std::fmod(s > 0.0 ? -turn : turn, twoPi);
    if (past < 0.0) past += twoPi;
    const double u = past / std::fabs(s);
    if (u > 1.0) return std::numeric_limits<double>::quiet_NaN();
    const size_t n = mSkyline.size();
    // At u = 1 the product equals n, one past the end, so the last column is used. With 1000
    // columns over 360 degrees, 90 degrees past the left edge reads column 250.
    const float down = mSkyline[std::min(n - 1, size_t(u * double(n)))];
    const double top = std::asin(std::clamp(TCartesian::Dot(axis, centre), -1.0, 1.0)) + height * kDegree / 2.0;
    // With the centre square to the axis and a height of 20 degrees the top is at 10, and a
    // skyline value of 0.75 stands at -5 degrees.
    return top - double(down) * height * kDegree;
}

// ---- the list ----

TPanoramaList::TPanoramaList(const std::string& folderPath) : mFolder(folderPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // A folder that cannot be opened gives an end iterator at once, so the list is simply empty.
    for (fs::directory_iterator it(fs::path(folderPath), ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        for (char& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (ext == ".txt" && it->is_regular_file(ec)) files.push_back(it->path());
    }
    // The first panorama is the default one: it must not depend on the file system's order.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        try {
            FSSpec spec;
            if (PathToFileSpec(path.string().c_str(), spec) != noErr) continue;
            std::unique_ptr<TValueList> description = TValueListText::CreateFromFile(&spec, true);
            if (description == nullptr) continue;
            auto panorama = std::make_unique<TPanorama>();
            // A refused description takes no index: the panoramas after it move up, so an index is
            // only good for this list as built.
            if (!panorama->ReadFromValueList(*description)) continue;
            if (panorama->preload) panorama->Preload(mFolder);
            mPanoramas.push_back(std::move(panorama));
        } catch (...) {
            // A description that cannot be read is left out; the others still count.
        }
    }
}

bool TPanoramaList::DrawPanorama(int32_t index, TScene& scene, const FRect& view, double opacityOffset,
                                 const TCartesian* observerOffset, const TRGBColor* tint, bool forcePreset3,
                                 bool fillToNadir) {
    TPanorama* panorama = GetPanorama(index);
    return panorama != nullptr &&
           panorama->Draw(scene, view, opacityOffset, mFolder, observerOffset, tint, forcePreset3, fillToNadir);
}

TPanoramaList::~TPanoramaList() {
    while (!mPanoramas.empty()) mPanoramas.pop_back();   // last first
}

TPanorama* TPanoramaList::GetPanorama(int32_t index) const {
    // FindPanorama answers -1 for a miss, so passing its index straight on falls back to the first
    // panorama. An index of 0 still gives null.
    if (index == -1) index = 1;
    if (index < 1 || index > GetCount()) return nullptr;
    return mPanoramas[size_t(index - 1)].get();
}

bool TPanoramaList::GetPanoramaName(int32_t index, LString& out) const {
    out.AssignRaw(nullptr, 0);
    const TPanorama* panorama = GetPanorama(index);
    if (panorama == nullptr) return false;
    panorama->GetName(out);
    return true;
}

double TPanoramaList::GetPanoramaOpacity(int32_t index) const {
    const TPanorama* panorama = GetPanorama(index);
    // Callers that must tell a missing panorama from a fully transparent one have to ask
    // GetPanorama, as both give 0 here.
    return panorama != nullptr ? panorama->opacity : 0.0;
}

bool TPanoramaList::FindPanorama(const LString& name, int32_t& index) const {
    // The caller's index is itself the loop counter, so on a match it already holds the answer.
    // Names are compared as GetName gives them, so a panorama with a display name is not found by
    // its picture name.
    for (index = 1; index <= GetCount(); ++index) {
        LStr255 candidate;
        mPanoramas[size_t(index - 1)]->GetName(candidate);
        if (View(candidate) == View(name)) return true;
    }
    index = -1;
    return false;
}
