/*
 * Decides the sky and horizon colours and the limiting magnitude, and registers the layer with its
 * situation as the sky background. ChooseColours stores its results in members. The handler
 * creates such layers and supplies their option sets.
 */
#include "layers/background/background_layer.h"

#include "foundation/values/rgb_color.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {
}  // namespace

TBackgroundLayer::TBackgroundLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
    auto options = std::make_unique<TBackgroundOptions>();
    // The plain pointer is taken before the move, which empties the unique_ptr; SetOptions
    // receives the ownership.
    mOptions = options.get();
    SetOptions(std::move(options));
    if (situation != nullptr) situation->SetSkyBackground(this);
}

TBackgroundLayer::~TBackgroundLayer() {
    // Another background may have taken the place since, and it must not be unregistered.
    if (GetSituation() != nullptr && GetSituation()->GetSkyBackground() == this)
        GetSituation()->SetSkyBackground(nullptr);
}

void TBackgroundLayer::ChooseColours(bool printing, bool whiteSky, double paneScale, double projectorScale) {
    if (printing || whiteSky) {
        mSkyColour = printing ? kWhiteRGB : TRGBColor(0, 0, 0);
        mHorizonColour = kHorizonGrey;
        mSkyMagnitude = kNoSkyLimit;
        // Leaving here means that neither the options, the location nor the zoom affect these two
        // cases.
        return;
    }
    TSituation* situation = GetSituation();
    const TSkyChoice choice = ChooseSkyColours(*mOptions, situation != nullptr ? situation->GetLocation() : nullptr);
    mSkyColour = choice.sky;
    mHorizonColour = choice.horizon;
    mSkyMagnitude = ZoomCorrectedMagnitude(choice.magnitude, choice.sky, paneScale, projectorScale);
}

void TBackgroundLayer::NoteSunDrawn() {
    mSunDrawn = true;
    // A redraw is requested only if the colour buffer was already marked as cleared when the sun
    // was drawn.
    if (mColourBufferCleared) mSunRedrawRequest = true;
}

bool TBackgroundLayer::FollowsDaylight() const { return mOptions->IsDaylight(); }

TBackgroundLH::TBackgroundLH() : TLayerHandler(kBackgroundLayerKind, kBackgroundLayerKind) {
    LStr255 name;
    name.AssignStringListItem(kLayerNamesListID, 1);
    SetName(name);
    SetOptionSets(std::make_unique<TBackgroundOptions>(), std::make_unique<TBackgroundOptions>());
    // The static initialiser runs once, so further handlers don't register the class again.
    static const bool registered = [] {
        RegisterOptionsClass(FourCC("BaOp"), [] { return std::make_unique<TBackgroundOptions>(); });
        return true;
    }();
    (void)registered;
}

TBackgroundLH::~TBackgroundLH() = default;

std::unique_ptr<TLayer> TBackgroundLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TBackgroundLayer>(situation, this);
}

