#include "app/program/startup_reporting.h"

#include <windows.h>

#include "framework/windows/alert.h"
#include "app/program/run_record.h"
#include "layers/background/background_layer.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/custom/custom_handler.h"
#include "layers/finder/telrad_handler.h"
#include "layers/overlay_pictures/overlay_picture_layer.h"
#include "layers/guides/guides_layer.h"
#include "layers/images/image_handler.h"
#include "layers/rim/rim_layer.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/info/info_layer.h"
#include "app/product/product.h"
#include "solarsystem/planet_handler.h"
#include "stars/layer/star_handler.h"

namespace {

void EndProcess(int32_t exitCode) { ::ExitProcess(UINT(exitCode)); }

TProcessEnd gProcessEnd = EndProcess;
LWindow* gSplashWindow = nullptr;
int32_t gRecordedClean = -1;

void RecordCleanShutdown(int32_t flag) {
    gRecordedClean = flag;
    SetShutDownProperly(flag != 0);
}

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

// Data files by their first byte.
constexpr TDataKindEntry kDataKinds[] = {
    {2, 9, LoadSolarSystemDataFile},
    {7, 8, LoadGuideStarDataFile},
    {9, 16, LoadConstellationArtworkFile},
    {10, 18, LoadHipparcosTychoDataFile},
    {kUniverseDataKind, 20, LoadUniverseDataFile, MakeUniverseFromText},
    {kImageDataFileKind, 0, LoadImageDataFile},
    {kCustomCatalogueKind, 0,
     [](TLHList& list, std::unique_ptr<LStream>& stream) {
         const TProduct* product = TProduct::Get(false);
         LoadCustomCatalogueFile(list, stream, product != nullptr && product->LoadsAllCustomCatalogues());
     }},
};

}  // namespace

void TProgramStartupReporter::ShowAlert(int16_t kind, const LString& message, const LString& second,
                                        int16_t buttonItem) {
    (void)kind;   // the alert layout has one look for stops and notes
    ShowAlertDialog(0, kProgramMessagesListID, message, second, buttonItem == 0 ? kAlertKeepTitle : buttonItem,
                    kAlertHideButton, kAlertHideButton);
}

void TProgramStartupReporter::ShowProgress(int16_t listID, int16_t item) {
    ShowStartupProgress(LStr255(listID, item), gSplashWindow);
}

void TProgramStartupReporter::ShowProgressText(const LString& text) { ShowStartupProgress(text, gSplashWindow); }

void SetSplashWindow(LWindow* splash) { gSplashWindow = splash; }
LWindow* GetSplashWindow() { return gSplashWindow; }

void TProgramStartupReporter::ExitProgram(int32_t cleanFlag, int32_t exitCode) { ::ExitProgram(cleanFlag, exitCode); }

void ExitProgram(int32_t cleanFlag, int32_t exitCode) {
    RecordCleanShutdown(cleanFlag);
    gProcessEnd(exitCode);
}

void SetProcessEnd(TProcessEnd end) { gProcessEnd = end != nullptr ? end : EndProcess; }

int32_t GetRecordedCleanShutdown() { return gRecordedClean; }

const THandlerRegistry& ProgramHandlerRegistry() {
    static const THandlerRegistry registry{kBuiltInHandlers, kDataKinds};
    return registry;
}
