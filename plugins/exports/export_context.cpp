/*
 * Leads from the id a plug-in passes to the document, and from there to its situation, its scene
 * or its one selected object. FindDocument and SceneOfDocument answer null when there is nothing
 * to give, and SceneOfDocument also accepts null. The other two lookups dereference their document
 * unchecked, so callers test it first.
 */
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "framework/winproc/plugin_seam.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include <algorithm>

namespace PluginExports {

bool InPluginCall() { return gPluginCallDepth > 0; }

TCaelixDoc* FindDocument(CxObjectId id) {
    if (id == 0) return TCaelixDoc::GetCurrentDocument();
    auto* document = static_cast<TCaelixDoc*>(GetPluginIds().Find(id, TPluginIdKind::kDocument));
    const auto& open = TCaelixDoc::GetDocuments();
    // Only an open document is ever touched.
    if (document == nullptr || std::find(open.begin(), open.end(), document) == open.end()) return nullptr;
    return document;
}

TSituation* SituationOfDocument(TCaelixDoc* document) { return document->GetSituation(); }

// The situation must exist: WithOneSelected makes sure of that by getting the scene first, which
// is null without a situation.
TSelection* OnlySelectedObject(TCaelixDoc& document) {
    TSelectionList& selected = document.GetSituation()->GetSelectionList();
    return selected.GetCount() == 1 ? selected.GetItem(0) : nullptr;
}

TScene* SceneOfDocument(TCaelixDoc* document) {
    return document != nullptr && document->GetSituation() != nullptr ? TScene::FindSceneOf(document->GetSituation())
                                                                       : nullptr;
}

}  // namespace PluginExports
