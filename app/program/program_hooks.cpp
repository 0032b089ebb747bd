/*
 * Replaces what a scene's graph pane plots with the given bodies and records the change for undo.
 * The document is written to a memory stream before the graph is touched, and the action submitted
 * at the end takes that stream; a snapshot made any later would already hold the new graph.
 */
#include "app/program/program_hooks.h"

#include <memory>
#include <vector>

#include "app/documents/caelix_doc.h"
#include "app/documents/snapshot_action.h"
#include "foundation/io/memory_streams.h"
#include "planner/graphs/graph_appearance.h"
#include "planner/graphs/win32/graph_view.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/selection/planet_selection_graph.h"

namespace {

constexpr double kBodyGraphSpanDays = 31.0;
constexpr int16_t kBodyGraphUndoText = 70;
constexpr int32_t kSnapshotBlockSize = 2000;

}  // namespace

// The body and its chosen moons over a month, the pane opened when collapsed, as one
// undoable step of the document.
void ShowBodyGraph(TScene* scene, const std::vector<int32_t>& bodyCodes) {
    auto* pane = scene != nullptr ? dynamic_cast<TGraphView*>(scene->GetGraphPane()) : nullptr;
    // A scene without a graph pane or an empty list of bodies changes nothing.
    if (pane == nullptr || bodyCodes.empty()) return;
    TCaelixDoc* document = TCaelixDoc::FindForSituation(scene->GetSituation());
    std::unique_ptr<TFastHandleStream> snapshot;
    if (document != nullptr) {
        snapshot = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
        document->WriteSnapshot(*snapshot, kSnapshotVersion);
        // Writing leaves the position at the end, so it is set back for reading.
        snapshot->Seek(0, kStreamFromStart);
    }
    TGraphingEngine& engine = pane->GetEngine();
    engine.RemoveAllSelections();
    for (int32_t code : bodyCodes) engine.AddSelection(TPlanetSelection(code));
    pane->GetAppearance().quantity = kGraphLongitudeOffset;
    engine.SetTimeSpan(kBodyGraphSpanDays);
    engine.Recompute();
    pane->InvalidateFrame();
    // The quantity was set directly in the appearance, so the pane's listeners are told of it
    // here.
    TMessage chosen(msg_GraphQuantityChosen);
    pane->SendToListeners(&chosen);
    if (pane->IsGraphCollapsed()) scene->HandleCommand(cmd_ShowGraph, nullptr);
    // The action takes over the stream. Without a document there is no snapshot, and the graph
    // changes without an undo step.
    if (snapshot != nullptr && scene->GetSituation() != nullptr)
        scene->GetSituation()->SubmitUndoableAction(new TUberAction(std::move(snapshot), document, kBodyGraphUndoText));
}
