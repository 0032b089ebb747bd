#include "horizon/horizon_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/core/lstring.h"
#include "foundation/geometry/polynomial_interpolation.h"
#include "horizon/horizon_drawer.h"

namespace {

constexpr int16_t kProfileKeyItem = 11;
constexpr int16_t kNodeKeyItem = 12;
constexpr int16_t kFarHorizonKeyItem = 14;
constexpr int16_t kStepsItem = 15;
constexpr int16_t kSmoothItem = 16;
constexpr double kNearDuplicate = 0.33;   // degrees
constexpr double kEarthRadiusAU = 4.2635232519425197e-05;
constexpr const char* kLineEnd = "\r\n";

std::string Colour(const TRGBColor& c) {
    return std::to_string(c.Red()) + ", " + std::to_string(c.Green()) + ", " + std::to_string(c.Blue());
}

double NormalisedDegrees(double azimuth) {
    double a = std::fmod(azimuth, 360.0);
    if (a < 0.0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

}  // namespace

std::string SceneryWord(int16_t item) {
    const LStr255 text(kSceneryTextsListID, item);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

std::string WholeNumberText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

bool IsFartherElement(const THorizonElement* a, const THorizonElement* b) {
    const double da = a->GetStoredDistance();
    const double db = b->GetStoredDistance();
    if (da != db) return da > db;
    return std::less<const THorizonElement*>()(a, b);
}

// ---- profile ----

THorizonProfile::THorizonProfile(double distance, const TRGBColor& day, const TRGBColor& night, bool smooth)
    : THorizonElement(distance), mDay(day), mNight(night), mSmooth(smooth) {}

void THorizonProfile::SetColours(const TRGBColor& day, const TRGBColor& night) {
    mDay = day;
    mNight = night;
}

void THorizonProfile::SetDistance(double distance) { mDistance = std::clamp(distance, kNearest, kFarthest); }

void THorizonProfile::AddNode(double azimuth, double height) { mNodes.push_back({azimuth, height}); }

// Azimuths from a file may lie outside a turn, and nodes a fraction of a degree apart must
// still come in order: both would give the cubic two equal abscissae.
void THorizonProfile::FinishNodes() {
    if (mNodes.empty()) return;
    for (TProfilePoint& node : mNodes) node.azimuth = NormalisedDegrees(node.azimuth);
    if (mNodes.size() <= 3)
        for (double azimuth : {0.0, 90.0, 180.0, 270.0}) mNodes.push_back({azimuth, 0.0});
    auto byAzimuth = [](const TProfilePoint& a, const TProfilePoint& b) { return a.azimuth < b.azimuth; };
    std::stable_sort(mNodes.begin(), mNodes.end(), byAzimuth);
    // One pass: after a removal the node that moves up is not compared again.
    for (size_t i = 0; i + 1 < mNodes.size(); ++i)
        if (std::fabs(mNodes[i + 1].azimuth - mNodes[i].azimuth) < kNearDuplicate)
            mNodes.erase(mNodes.begin() + std::ptrdiff_t(i + 1));
}

int32_t THorizonProfile::FindNextNode(double a) const {
    const int32_t n = int32_t(mNodes.size());
    if (n == 0) return 0;
    if (a >= mNodes[size_t(n - 1)].azimuth) return n + 1;
    if (a < mNodes[0].azimuth) return 1;
    int32_t lo = 1;
    int32_t hi = n;
    while (hi - lo > 1) {
        const int32_t mid = (lo + hi) / 2;
        if (a < mNodes[size_t(mid - 1)].azimuth)
            hi = mid;
        else
            lo = mid;
    }
    return lo + 1;
}

double THorizonProfile::GetHeightAt(double a) const {
    const int32_t n = int32_t(mNodes.size());
    if (n == 0) return 0.0;
    const int32_t idx = FindNextNode(a);
    if (!mSmooth) return mNodes[size_t((idx > n ? idx - n : idx) - 1)].height;
    double xa[5];
    double ya[5];
    for (int32_t k = 1; k <= 4; ++k) {
        int32_t j = idx - 3 + k;
        double shift = 0.0;
        if (j < 1) {
            j += n;
            shift = -360.0;
        } else if (j > n) {
            j -= n;
            shift = 360.0;
        }
        xa[k] = mNodes[size_t(j - 1)].azimuth + shift;
        ya[k] = mNodes[size_t(j - 1)].height;
    }
    double y = 0.0;
    double dy = 0.0;
    InterpolatePolynomial(xa, ya, 4, a, y, dy);
    return y;
}

bool THorizonProfile::ProjectPoint(double azimuth, const T3DHorizonDrawer& drawer, FPoint& out) const {
    return drawer.ProjectHorizonPoint(azimuth, GetHeightAt(azimuth), GetDistance(drawer), out);
}

void THorizonProfile::AppendColours(std::string& out) const {
    out += " : " + Colour(mDay) + " : " + Colour(mNight);
}

void THorizonProfile::WriteText(std::string& out) const {
    out += kLineEnd;
    out += kLineEnd;
    out += SceneryWord(kProfileKeyItem);
    AppendColours(out);
    out += " : " + WholeNumberText(mDistance) + " : " + SceneryWord(mSmooth ? kSmoothItem : kStepsItem) + kLineEnd;
    for (const TProfilePoint& node : mNodes)
        out += SceneryWord(kNodeKeyItem) + " : " + WholeNumberText(node.azimuth) + ", " + WholeNumberText(node.height) + kLineEnd;
    out += kLineEnd;
    out += kLineEnd;
}

// ---- far horizon ----

TFarHorizonProfile::TFarHorizonProfile(const TRGBColor& day, const TRGBColor& night)
    : THorizonProfile(kEarthDistance, day, night, false) {}

void TFarHorizonProfile::WriteText(std::string& out) const {
    out += SceneryWord(kFarHorizonKeyItem);
    AppendColours(out);
    out += std::string(" : ") + kLineEnd + kLineEnd + kLineEnd;
}

double TFarHorizonProfile::GetDistance(const T3DHorizonDrawer& drawer) const {
    return FarHorizonDistance(drawer.bodyScaledRadius, drawer.bodySizeFactor);
}

double FarHorizonDistance(double scaledRadius, double sizeFactor) {
    if (!(sizeFactor > 0.0)) return TFarHorizonProfile::kEarthDistance;
    return scaledRadius * TFarHorizonProfile::kEarthDistance / (sizeFactor * kEarthRadiusAU);
}
