/*
 * Sets up a situation for previewing images by changing its sky mode, its clock and the options of
 * several layers. Each layer is looked up by kind or by name and its options are cast to the
 * expected type; whatever is not found is skipped, so the remaining settings still apply.
 */
#include "app/media/image_preview_sky.h"

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "layers/background/background_layer.h"
#include "layers/info/info_options.h"
#include "scene/options/magnitude_options.h"
#include "scene/situation/situation.h"
#include "stars/options/star_options.h"

namespace {

constexpr TRGBColor kCyan{0, 65535, 65535};
constexpr int32_t kPreviewFontSize = 9;

template <class T>
T* OptionsOf(TLayer* layer) {
    // Null comes back both for an absent layer and for options of another type, so callers need
    // only one test.
    return layer != nullptr ? dynamic_cast<T*>(layer->GetOptions()) : nullptr;
}

// Only the field of view and the direction arrows, small and cyan, in the top left corner.
void PrepareInfoOverlay(TInfoOptions& info) {
    // Flags named in neither list below keep the state they had.
    info.SetEnabled(true);
    for (TInfoOptions::Flag flag : {TInfoOptions::kShowLocalTime, TInfoOptions::kShowUniversalTime,
                                    TInfoOptions::kShowJulianDay, TInfoOptions::kShowDirection,
                                    TInfoOptions::kShowLocation, TInfoOptions::kShowCompass})
        info.Set(flag, false);
    info.SetCorner(TInfoOptions::kTopLeft);
    for (TInfoOptions::Flag flag : {TInfoOptions::kStoredFlag8, TInfoOptions::kShowFieldOfView,
                                    TInfoOptions::kShowDirectionArrows})
        info.Set(flag, true);
    // The reset comes before the colour and the size, so that the preview's own values are the
    // last ones set.
    info.GetTextStyle().Reset();
    info.SetLabelColour(kCyan);
    info.GetTextStyle().size = kPreviewFontSize;
}

// These layers are found by their name in the string list, so the item number must match the name
// the layer carries.
void DeepenUserCatalogue(TSituation& situation, int16_t item) {
    if (auto* options = OptionsOf<TMagnitudeOptions>(situation.FindLayerByName(LStr255(10124, item)))) {
        options->SetEnabled(true);
        // The offset is assigned, not added to the old one, so preparing the same situation twice
        // does not deepen the catalogue twice. 850 hundredths are 8.5 magnitudes.
        options->magnitudeOffset = kPreviewCatalogueMagnitudeOffset;
    }
}

}  // namespace

// The situation must have a time, which is used without a test; the localizer and the layers may
// be absent.
void PrepareImagePreviewSky(TSituation& situation, int32_t imageKind) {
    situation.GetOptions().whiteSky = false;
    if (TLocalizer* localizer = situation.GetLocalizer()) localizer->SetMode(cmd_OrientEquatorial);
    situation.GetTime()->SetRunning(kStopped);
    if (auto* background = dynamic_cast<TBackgroundLayer*>(situation.FindLayer(kBackgroundLayerKind)))
        background->Options().SetDaylight(false);
    if (auto* info = OptionsOf<TInfoOptions>(situation.FindLayer(kInfoLayerKind))) PrepareInfoOverlay(*info);
    if (auto* stars = OptionsOf<TStarOptions>(situation.FindLayer(kStarLayerKind))) stars->blackStars = true;
    DeepenUserCatalogue(situation, kPreviewUserObjectsItem);
    DeepenUserCatalogue(situation, kPreviewUserStarsItem);
    // The plain options type is enough here, because only the enabled state is changed. This lets
    // the image kind be chosen by the caller.
    if (auto* images = OptionsOf<TOptions>(situation.FindLayer(imageKind))) images->SetEnabled(true);
}
