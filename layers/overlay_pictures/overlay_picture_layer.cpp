/*
 * Loads the overlay pictures into the handler and gives each situation a layer that tracks how far
 * away the observer is and in which direction that changes. The handler owns the pictures, and its
 * layers reach them through a plain pointer, so it must outlive their drawing. MeasureLocation
 * supplies the distance that NoteDistance compares with the previous one. The trend is therefore
 * kept per layer, while the pictures and their loaded textures are shared.
 */
#include "layers/overlay_pictures/overlay_picture_layer.h"

#include <cmath>

#include "foundation/core/exceptions.h"
#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kFolderItem = 2;
constexpr int16_t kListFileItem = 3;
constexpr int16_t kOptionsNameItem = 24;

}  // namespace

// ---- handler ----

TOverlayLH::TOverlayLH() : TLayerHandler(kOverlayPictureLayerKind, kOverlayPictureLayerKind) { LoadImages(); }

TOverlayLH::~TOverlayLH() = default;

std::unique_ptr<TLayer> TOverlayLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TOverlayLayer>(situation, this);
}

void TOverlayLH::LoadImages() {
    // Cleared before the file is sought, so every early return leaves no pictures.
    mImages.clear();
    FSSpec spec;
    if (FindDataFile(kDataFolderKind, LStr255(kOverlayPictureTextsListID, kFolderItem),
                     LStr255(kOverlayPictureTextsListID, kListFileItem), spec, false) != 0)
        return;
    std::unique_ptr<TValueList> list;
    try {
        list = TValueListText::CreateFromFile(&spec, false);
    } catch (const LException&) {
        return;
    }
    if (list == nullptr) return;
    const LStr255 prefix(kOverlayPictureKeysListID, 1);
    // Keys are the prefix followed by 0, 1, 2 and so on, and the first gap ends the reading: with
    // entries 0, 1 and 3, only two pictures load.
    for (int32_t n = 0;; ++n) {
        LStr255 key(prefix);
        key.AppendLong(n);
        LStr255 description;
        if (!list->GetString(key, description)) break;   // an empty entry ends the list too
        mImages.push_back(std::make_unique<TOverlayImage>(description, *list));
    }
}

// ---- layer ----

TOverlayLayer::TOverlayLayer(TSituation* situation, TOverlayLH* handler) : TLayer(situation, handler), mHandler(handler) {
    auto options = std::make_unique<TOptions>(0);
    options->SetIdentity(kOverlayPictureLayerKind, LStr255(kOptionNamesListID, kOptionsNameItem));
    options->SetEnabled(false);   // off until a document, a copy or a reset says otherwise
    SetOptions(std::move(options));
}

bool TOverlayLayer::NoteDistance(double lightYears) {
    const double change = lightYears - mLastDistance;
    if (std::abs(change) > 1e-8) mMovingAway = change > 0;
    // Remembered even after a change too small to count, so the next call compares with this
    // distance. The first call compares with 0, which makes any distance above 1e-8 count as
    // moving away.
    mLastDistance = lightYears;
    return mMovingAway;
}

bool TOverlayLayer::MeasureLocation(TSituation* situation, double& lightYears, double& targetAU) {
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // Both results are left untouched when this returns false.
    if (location == nullptr || dynamic_cast<TSpaceShipLocation*>(location) != nullptr) return false;
    TCartesian target;
    if (auto* stationary = dynamic_cast<TStationaryLocation*>(location)) {
        int32_t frame = 4;
        stationary->GetCentrePosition(target, frame);
    } else {
        location->GetPosition(4, target);   // the body the observer stands on, as near as matters
    }
    // The range is in metres: 1e25 becomes about 1.057e9 light-years, inside the default full-size
    // stretch.
    lightYears = location->GetRange() * kLightYearsPerMetre;
    targetAU = target.Length();
    return true;
}
