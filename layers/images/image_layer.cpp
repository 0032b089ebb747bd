/*
 * Applies the rules of one image list's layer: when it shows, how opaque its pictures are, how
 * clicks score, what a name search finds and what line a plug-in gets. Images come from the
 * handler by number, from 1 to its count, and search hits leave as selections holding that number
 * and the list's kind. The free functions work on plain values, so IsShown only gathers the sky
 * level and distance for its test.
 */
#include "layers/images/image_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/time/localizer.h"
#include "layers/custom/custom_layer.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_options.h"
#include "layers/images/image_selection.h"
#include "location/location.h"
#include "scene/find/find_search.h"
#include "scene/find/search_query.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kFadeField = 3.14159265358979323846 / 6.0;   // 30 degrees
constexpr double kLeastFade = 0.3;
constexpr double kArcminutes = 3437.746770784939;


}  // namespace

bool IsImageLayerShown(bool enabled, int32_t limitingLevel, double observerDistanceAU) {
    return enabled && limitingLevel > kImageLayerDimmestSky && observerDistanceAU <= kImageLayerFarthestAU;
}

int32_t FadedImageAlpha(int32_t alpha, double largerField) {
    // The negated test also lets a NaN field through with alpha unchanged. An alpha of 200 at a
    // 120 degree field would scale by 0.25, is held at 0.3 and gives 60.
    if (!(largerField > kFadeField)) return alpha;
    return int32_t(alpha * std::clamp(kFadeField / largerField, kLeastFade, 1.0));
}

double ImagePickScore(double sine, double angularRadius, double radiansPerPixel) {
    // At 0.001 radians per pixel and a radius of 0.05, a sine of 0.01 scores 0.002 and one of 0.03
    // scores 0.007. Outside the radius, or from 2000 pixels on, the sine itself is the score.
    if (sine > angularRadius) return sine;
    if (sine <= 20.0 * radiansPerPixel) return 2.0 * radiansPerPixel;
    if (sine < 2000.0 * radiansPerPixel) return 7.0 * radiansPerPixel;
    return sine;
}

TImageLayer::TImageLayer(TSituation* situation, TImageLH* handler) : TLayer(situation, handler), mHandler(handler) {
    auto options = std::make_unique<TImageOptions>(handler->GetKindId());
    // The layer gets a TImageOptions with defaults before the handler's options are copied; the
    // unchecked cast in ImageOptions relies on that type.
    options->ResetToDefaults();
    SetOptions(std::move(options));
    CopyOptionsFromHandler();
    SetSearchOrder(3000);
}

TImageLayer::~TImageLayer() = default;

bool TImageLayer::IsDrawnByAnotherLayer(int32_t number, TScene* scene) {
    TSituation* situation = GetSituation();
    const TImageObject* image = mHandler->GetImage(number);
    if (situation == nullptr || image == nullptr) return false;
    // The tab keeps the two texts apart, so "M1" with "10" and "M11" with "0" get different keys.
    const std::string key = ToStdString(image->designation) + '\t' + ToStdString(image->name);
    auto twin = mTwins.find(key);
    if (twin == mTwins.end()) {
        TImageSelection selection(number, GetKindId());
        twin = mTwins.emplace(key, FindCatalogueTwin(selection, situation->GetSearchList())).first;
    }
    // A failed lookup is stored as null too, so it is not repeated. Whether the twin is shown is
    // asked afresh, because that depends on the scene.
    if (twin->second == nullptr) return false;
    const auto* catalogue = dynamic_cast<const TCustomLayer*>(situation->FindLayer(twin->second->GetLayerKind()));
    return catalogue != nullptr && catalogue->ShowsObject(*twin->second, scene);
}

TImageOptions& TImageLayer::ImageOptions() const { return static_cast<TImageOptions&>(*GetOptions()); }

bool TImageLayer::IsShown() const {
    TSituation* situation = GetSituation();
    TSkyBackground* background = situation != nullptr ? situation->GetSkyBackground() : nullptr;
    // Absent parts count in favour of showing: no background gives the highest 16-bit level, no
    // location a distance of 0.
    const int32_t level = background != nullptr ? background->GetSkyMagnitude() : 32767;
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    const double distance = location != nullptr ? location->GetDistance() : 0.0;
    return IsImageLayerShown(TLayer::IsShown(), level, distance);
}

void TImageLayer::SearchByName(const TSearchQuery& query, TSelectionList& results) {
    if (query.GetCategory() != kAllCategories && query.GetCategory() != mHandler->GetMenuCommand()) return;
    const bool messier = mHandler->GetKindId() == kMessierImageKind;
    TSituation* situation = GetSituation();
    for (int32_t i = 1; i <= mHandler->GetImageCount(); ++i) {
        // The hit limit counts what is already in results and holds only for a search of all
        // categories; a search of this list alone has no limit here.
        if (query.GetCategory() == kAllCategories && uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
        const TImageObject& image = *mHandler->GetImage(i);
        LStr255 text;
        image.GetLabelText(text, true, false, false);
        text.ToUpper();
        bool byCommonName = false;
        bool found = query.Matches(text);
        // Only Messier images are also tried by common name, and one found that way gets its
        // common name first in the label.
        if (!found && messier) {
            text.Assign(image.commonName);
            text.ToUpper();
            found = byCommonName = query.Matches(text);
        }
        if (!found) continue;
        auto selection = std::make_unique<TImageSelection>(i, mHandler->GetKindId());
        if (query.GetHorizonFilter() && situation != nullptr) {
            TSpherical local;
            selection->GetPositionInSystem(local, situation);
            if (local.latitude < 0.0) continue;
        }
        LStr255 name;
        image.GetLabelText(name, true, true, byCommonName);
        selection->SetName(name);
        results.Append(std::move(selection));
    }
}

void TImageLayer::FormatPluginDescription(const TImageObject& image, int32_t kind, LString& out) {
    const LStr255 separator(10081, 8);
    TSpherical place;
    TCartesian direction;
    image.GetDirection(direction, kind == kMessierImageKind);
    place.SetFromCartesian(direction);
    TImageSelection selection(image.number, kind);
    LStr255 name, type;
    selection.GetName(name, nullptr);
    GetImageTypeName(image.type, type, false);
    char text[1024];
    const std::string sep = ToStdString(separator);
    // Number, name, longitude and latitude in degrees, type, magnitude, diameter in arcminutes,
    // common name and designation, each followed by the separator. A diameter of 0.01 radians
    // prints as 34.377.
    std::snprintf(text, sizeof text, "%d%s%s%s%.6f%s%.6f%s%s%s%.2f%s%.3f%s%s%s%s%s", int(image.number), sep.c_str(),
                  ToStdString(name).c_str(), sep.c_str(), place.longitude * 57.29577951308232, sep.c_str(),
                  place.latitude * 57.29577951308232, sep.c_str(), ToStdString(type).c_str(), sep.c_str(), image.GetMagnitude(),
                  sep.c_str(), image.AngularDiameter() * kArcminutes, sep.c_str(), ToStdString(image.commonName).c_str(),
                  sep.c_str(), ToStdString(image.designation).c_str(), sep.c_str());
    // The line is cut at 255 characters, the most a length byte can count.
    out.AssignRaw(text, std::min<size_t>(std::strlen(text), 255));
}

void TImageLayer::DebugReportTitle() {
    if (TFrameStatistics* statistics = GetFrameStatistics()) {
        const LStr255 title(kLayerNamesListID, 11);
        statistics->AddTextLine(ToStdString(title).c_str());
    }
}

void TImageLayer::DebugReportStatistics() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr || !ImageOptions().IsEnabled()) return;
    DebugReportTitle();
    statistics->AddValueLine("Total ->", double(mLastDrawTime), true);
}
