#include "app/program/program_hooks.h"

#include <memory>
#include <vector>

#include "app/documents/caelix_doc.h"
#include "app/documents/snapshot_action.h"
#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/memory_streams.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_options.h"
#include "layers/constellations/constellation_selection.h"
#include "layers/images/image_texts.h"
#include "panels/context_popup.h"
#include "panels/status/status_pane.h"
#include "planner/graphs/graph_appearance.h"
#include "planner/graphs/win32/graph_view.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/bridge/telescope_link.h"
#include "plugins/host/plugin_manager.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/data_files/user_places.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/selection/planet_selection_graph.h"

namespace {

constexpr uint8_t kNoConstellation = 100;
constexpr double kBodyGraphSpanDays = 31.0;
constexpr int16_t kBodyGraphUndoText = 70;
constexpr int32_t kSnapshotBlockSize = 2000;

std::unique_ptr<TSelection> ConstellationOfSituationAt(TSituation* situation, const TCartesian& direction) {
    auto* layer = situation != nullptr ? dynamic_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind))
                                       : nullptr;
    if (layer == nullptr) return nullptr;
    return layer->IdentifyConstellationAt(direction);
}

// Only while the constellations are among the layers: without them an image keeps the
// number it had.
uint8_t ImageConstellationAt(const TCartesian& direction) {
    TLHList* handlers = GetHandlerList();
    TConstellationDI* di = GetConstellationDI();
    if (handlers == nullptr || handlers->FindHandler(kConstellationLayerKind) == nullptr || di == nullptr)
        return kNoConstellation;
    return di->FindConstellationAt(direction);
}

// The body and its chosen moons over a month, the pane opened when collapsed, as one
// undoable step of the document.
void ShowBodyGraph(TScene* scene, const std::vector<int32_t>& bodyCodes) {
    auto* pane = scene != nullptr ? dynamic_cast<TGraphView*>(scene->GetGraphPane()) : nullptr;
    if (pane == nullptr || bodyCodes.empty()) return;
    TCaelixDoc* document = TCaelixDoc::FindForSituation(scene->GetSituation());
    std::unique_ptr<TFastHandleStream> snapshot;
    if (document != nullptr) {
        snapshot = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
        document->WriteSnapshot(*snapshot, kSnapshotVersion);
        snapshot->Seek(0, kStreamFromStart);
    }
    TGraphingEngine& engine = pane->GetEngine();
    engine.RemoveAllSelections();
    for (int32_t code : bodyCodes) engine.AddSelection(TPlanetSelection(code));
    pane->GetAppearance().quantity = kGraphLongitudeOffset;
    engine.SetTimeSpan(kBodyGraphSpanDays);
    engine.Recompute();
    pane->InvalidateFrame();
    TMessage chosen(msg_GraphQuantityChosen);
    pane->SendToListeners(&chosen);
    if (pane->IsGraphCollapsed()) scene->HandleCommand(cmd_ShowGraph, nullptr);
    if (snapshot != nullptr && scene->GetSituation() != nullptr)
        scene->GetSituation()->SubmitUndoableAction(new TUberAction(std::move(snapshot), document, kBodyGraphUndoText));
}

// The plug-ins' items in an object's menu, while there are plug-ins.
TContextMenuPluginHooks PluginMenuHooks() {
    TContextMenuPluginHooks hooks;
    hooks.addItems = [](TSelection* clicked, TScene* scene, HMENU menu, bool listRow) {
        if (UPlugins* plugins = UPlugins::Get()) plugins->AddContextMenuItems(clicked, scene, listRow, menu);
    };
    hooks.offerChoice = [](TSelection* clicked, TScene* scene, bool selected, int32_t command) {
        UPlugins* plugins = UPlugins::Get();
        return plugins != nullptr && plugins->OfferContextMenuChoice(clicked, scene, selected, command);
    };
    return hooks;
}

bool FindPlacesFile(const LString& body, bool user, FSSpec& spec) {
    const std::string name(reinterpret_cast<const char*>(body.TextPtr()), body.Length());
    return LocatePlacesFile(name, spec, user) == noErr;
}

}  // namespace

void InstallProgramHooks() {
    SetPlacesFileFinder(FindPlacesFile);
    SetPluginDocumentFinder([](const TSituation* situation) -> void* { return TCaelixDoc::FindForSituation(situation); });
    SetTelescopeLoadedQuery([] { return GetTelescopeLink() != nullptr; });
    SetContextMenuPluginHooks(PluginMenuHooks());
    SetConstellationFinder(ConstellationOfSituationAt);
    SetImageConstellationFinder(ImageConstellationAt);
    SetBodyGraphShower(ShowBodyGraph);
}

// The finders of places files, of the documents of plug-ins and of the telescope stay: they
// answer as well without the application.
void RemoveProgramHooks() {
    SetContextMenuPluginHooks(TContextMenuPluginHooks{});
    SetConstellationFinder(nullptr);
    SetImageConstellationFinder(nullptr);
    SetBodyGraphShower(nullptr);
}
