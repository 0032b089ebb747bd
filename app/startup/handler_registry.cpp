/*
 * Gathers in constant tables what the program can build at start-up: the built-in layer handlers,
 * the loaders of data files by kind and the makers of layers from descriptions.
 * ProgramHandlerRegistry joins the tables with the AfterScan hook in one object. Small functions
 * ahead of the tables fit loaders that need a condition or an extra argument to the form the
 * tables expect. A new layer or data kind is added as a row, and the handlers' rows stand in
 * registration order.
 */
#include "app/startup/handler_registry.h"

#include "app/product/product.h"
#include "horizon/panorama/panorama_layer.h"
#include "layers/background/background_layer.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/custom/custom_handler.h"
#include "layers/finder/telrad_handler.h"
#include "layers/guides/guides_layer.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/info/info_layer.h"
#include "layers/overlay_pictures/overlay_picture_layer.h"
#include "layers/rim/rim_layer.h"
#include "layers/universe3d/universe_handler.h"
#include "solarsystem/planet_handler.h"
#include "stars/layer/star_handler.h"

namespace {

constexpr int32_t kConstellationKind = 6000;
constexpr int16_t kArtworkProgressItem = 16;
// Shared by the image data files, the image list descriptions and AfterScan, so all three report
// the same progress item.
constexpr int16_t kImagesProgressItem = 12;
constexpr int16_t kCustomProgressItem = 10;

// Built-in handlers, in registration order (the sky layers add theirs here).
constexpr THandlerMaker kBuiltInHandlers[] = {
    [] { return std::unique_ptr<TLayerHandler>(new TPlanetLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TStarLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TBackgroundLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TNoPersonsLandLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TGuidesLH(kHorizonGuides)); },
    [] { return std::unique_ptr<TLayerHandler>(new TGuidesLH(kEquatorialGuides)); },
    [] { return std::unique_ptr<TLayerHandler>(new TGuidesLH(kGalacticGuides)); },
    [] { return std::unique_ptr<TLayerHandler>(new TGuidesLH(kSupergalacticGuides)); },
    [] { return std::unique_ptr<TLayerHandler>(new TGuidesLH(kEclipticGuides)); },
    [] { return std::unique_ptr<TLayerHandler>(new TConstellationLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TInfoLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TTelradLH); },
    [] { return std::unique_ptr<TLayerHandler>(new TOverlayLH); },
};

// Artwork tells its progress only when there are constellations to draw it on.
void LoadArtwork(TLHList& list, std::unique_ptr<LStream>& stream) {
    // Without that handler the stream is left unread and no progress is shown.
    if (list.FindHandler(kConstellationKind) == nullptr) return;
    // The loader's row in kDataKinds has 0 in the progress column; the message is shown here
    // instead, once the test above has passed.
    GetStartupReporter().ShowProgress(kStartupProgressListID, kArtworkProgressItem);
    LoadConstellationArtworkFile(list, stream);
}

// Adds the product's choice as a third argument, which the table's two-argument form has no place
// for. Without a product the flag is false.
void LoadCustomCatalogue(TLHList& list, std::unique_ptr<LStream>& stream) {
    const TProduct* product = TProduct::Get(false);
    LoadCustomCatalogueFile(list, stream, product != nullptr && product->LoadsAllCustomCatalogues());
}

// Data files by their first byte.
constexpr TDataKindEntry kDataKinds[] = {
    {2, 9, LoadSolarSystemDataFile},
    {7, 8, LoadGuideStarDataFile},
    {9, 0, LoadArtwork},
    {10, 18, LoadHipparcosTychoDataFile},
    {kUniverseDataKind, 20, LoadUniverseDataFile, MakeUniverseFromText},
    {kImageDataFileKind, kImagesProgressItem, LoadImageDataFile},
    {kCustomCatalogueKind, kCustomProgressItem, LoadCustomCatalogue},
};

// Layer descriptions by their list type (items of list 10123).
constexpr TDescriptionEntry kDescriptions[] = {
    {1, kImagesProgressItem, MakeImageListHandler},
    {2, 11, MakePanoramaHandler},
};

// The editions that make images of sky objects keep them in a main list of their own,
// made when the scan found none.
void AfterScan(TLHList& list) {
    const TProduct* edition = TProduct::Get(false);
    // An image list that already exists is left alone. The null test must stay ahead of the call
    // on edition.
    if (GetMainImageListKind() != 0 || edition == nullptr || !edition->HasProfessionalFeatures()) return;
    GetStartupReporter().ShowProgress(kStartupProgressListID, kImagesProgressItem);
    // No handler made means nothing to add; otherwise the list takes ownership through the move.
    if (std::unique_ptr<TImageLH> images = TImageLH::CreateDefaultHandler()) list.AddHandler(std::move(images), false);
}

}  // namespace

const THandlerRegistry& ProgramHandlerRegistry() {
    // Built on the first call and then shared: every caller gets a reference to the same constant
    // object, and C++ guarantees a single initialisation even when threads arrive together.
    static const THandlerRegistry registry{kBuiltInHandlers, kDataKinds, kDescriptions, AfterScan};
    return registry;
}
