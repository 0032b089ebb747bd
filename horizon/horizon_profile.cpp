#include "horizon/horizon_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/core/lstring.h"
#include "foundation/geometry/polynomial_interpolation.h"
#include "horizon/horizon_drawer.h"
#include "location/location_string_lists.h"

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

double WholeNumber(double value) { return std::round(value) + 0.0; }   // + 0.0: never a negative zero

std::string WholeNumberText(double value) {
    char text[320];   // room for the largest double's 309 digits: a cut number would read back changed
    std::snprintf(text, sizeof text, "%.0f", WholeNumber(value));
    return text;
}

// Azimuths from a file may lie outside a turn, and nodes a fraction of a degree apart must
// still come in order: both would give the cubic two equal abscissae. Near nodes merge
// before the level nodes are added, each against the last node kept and across north, so
// that a finished profile never changes when it is finished again.
void FinishProfileNodes(std::vector<TProfilePoint>& nodes) {
    if (nodes.empty()) return;
    for (TProfilePoint& node : nodes) node.azimuth = NormalisedDegrees(node.azimuth);
    auto byAzimuth = [](const TProfilePoint& a, const TProfilePoint& b) { return a.azimuth < b.azimuth; };
    std::stable_sort(nodes.begin(), nodes.end(), byAzimuth);
    std::vector<TProfilePoint> kept;
    for (const TProfilePoint& node : nodes)
        if (kept.empty() || node.azimuth - kept.back().azimuth >= kNearDuplicate) kept.push_back(node);
    while (kept.size() > 1 && kept.front().azimuth + 360.0 - kept.back().azimuth < kNearDuplicate) kept.pop_back();
    if (kept.size() <= 3) {
        for (double azimuth : {0.0, 90.0, 180.0, 270.0}) {
            const bool near = std::any_of(kept.begin(), kept.end(), [&](const TProfilePoint& node) {
                const double apart = std::fabs(node.azimuth - azimuth);
                return std::min(apart, 360.0 - apart) < kNearDuplicate;
            });
            if (!near) kept.push_back({azimuth, 0.0});
        }
        std::stable_sort(kept.begin(), kept.end(), byAzimuth);
    }
    nodes = std::move(kept);
}

TProfilePoint WrittenNode(const TProfilePoint& node) {
    return {NormalisedDegrees(WholeNumber(node.azimuth)), WholeNumber(node.height)};
}

std::string NodeLine(const TProfilePoint& node) {
    const TProfilePoint written = WrittenNode(node);
    return SceneryWord(kNodeKeyItem) + " : " + WholeNumberText(written.azimuth) + ", " + WholeNumberText(written.height) +
           kLineEnd;
}

bool IsFartherElement(const THorizonElement* a, const THorizonElement* b) {
    return a->GetStoredDistance() > b->GetStoredDistance();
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

void THorizonProfile::FinishNodes() { FinishProfileNodes(mNodes); }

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
    // Nodes before the first and past the last come round from the other end, a turn
    // away; a profile of fewer than four nodes comes round more than once.
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t j = idx - 3 + k - 1;   // 0-based, may lie outside 0 .. n-1
        const int32_t turns = j >= 0 ? j / n : -((-j + n - 1) / n);
        const TProfilePoint& node = mNodes[size_t(j - turns * n)];
        xa[k] = node.azimuth + 360.0 * turns;
        ya[k] = node.height;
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
    // The nodes as the file holds them, finished as reading will finish them.
    std::vector<TProfilePoint> written;
    for (const TProfilePoint& node : mNodes) written.push_back(WrittenNode(node));
    FinishProfileNodes(written);
    for (const TProfilePoint& node : written) out += NodeLine(node);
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
