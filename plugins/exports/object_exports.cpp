// Objects for plug-ins: found by name in one layer or in all, centred or selected; and the
// view centred on the single selected object.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/core/lstring.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/host/plugin_records.h"
#include "plugins/online/netscape.h"
#include "plugins/online/object_links.h"
#include "scene/find/search_query.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_links.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include <cstring>
#include <memory>

using namespace PluginExports;

namespace {

// A found object the scene keeps as its find result goes when the scene lets it go; its id
// then names nothing.
class TKeptResultWatch : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_SelectionDying)
            GetPluginIds().Forget(static_cast<TSelectionMessage*>(message)->GetSelection());
    }
};
TKeptResultWatch& KeptResultWatch() {
    static TKeptResultWatch watch;
    return watch;
}

// Hands the object to the scene as its find result; true when the scene kept it.
bool HandToScene(TScene& scene, std::unique_ptr<TSelection> object, bool zoom, bool animate) {
    const TSelection* handed = object.get();
    const std::weak_ptr<int> life = scene.GetLifeToken();
    scene.CentreOnFindResult(std::move(object), zoom, animate, false);
    // A glide runs the event loop: the scene may be gone by now.
    return !life.expired() && scene.GetTrackedObject() == handed;
}

// Searches every searchable layer in order, for the layer name "All" exactly.
std::unique_ptr<TSelection> FindInAllLayers(TSituation& situation, const LString& name) {
    for (int32_t i = 0; i < situation.CountLayers(); ++i) {
        TLayer* layer = situation.GetLayer(i);
        if (layer == nullptr || !layer->IsSearchable()) continue;
        if (TSelection* found = FindObjectByName(name, *layer)) return std::unique_ptr<TSelection>(found);
    }
    return nullptr;
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_FindObject(CxObjectId id, const unsigned char* name, const unsigned char* layerName,
                                PluginObjectRecord* record, CxBoolean centre, CxBoolean zoom, CxBoolean animate,
                                CxBoolean select) {
    if (name == nullptr || layerName == nullptr || record == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        TScene* scene = SceneOfDocument(document);
        if (scene == nullptr) return kCxNoDocument;
        TSituation& situation = *document->GetSituation();
        const LStr255 wanted(name);
        std::unique_ptr<TSelection> found;
        if (layerName[0] == 3 && std::memcmp(layerName + 1, "All", 3) == 0) {
            found = FindInAllLayers(situation, wanted);
        } else {
            TLayer* layer = situation.FindLayerByName(LStr255(layerName));
            if (layer == nullptr) return kCxNoLayer;
            if (!layer->IsSearchable()) return kCxNotSearchable;
            found.reset(FindObjectByName(wanted, *layer));
        }
        if (found == nullptr) return kCxNoObject;
        FillPluginObjectRecord(found.get(), *record, scene);
        if (centre != 0) {
            // The record names the object while the scene keeps it.
            TSelection* handed = found.get();
            handed->AttachListener(&KeptResultWatch());
            if (HandToScene(*scene, std::move(found), zoom != 0, animate != 0)) return kCxOK;
            GetPluginIds().Forget(handed);
            record->selection = 0;
            return kCxOK;
        }
        if (select != 0) situation.SetSelection(found.get());
        // The found object goes with this call: its id names nothing afterwards.
        GetPluginIds().Forget(found.get());
        record->selection = 0;
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_CentreSelection(CxObjectId id, CxBoolean animate, CxBoolean zoom, CxBoolean asFindResult) {
    return WithOneSelected(id, [&](TScene& scene, TSelection& selected) {
        // A find result is a copy: the selection list keeps its own object.
        if (asFindResult != 0) HandToScene(scene, selected.Clone(), zoom != 0, animate != 0);
        else scene.CentreOnObject(&selected, true, zoom != 0, animate != 0, true);
        return kCxOK;
    });
}

// The record's object as the online service knows it; the place and type only when the
// record still names a living object and a front view sees it.
CX_EXPORT int32_t cx_OpenOrbicastLink(const PluginObjectRecord* record) {
    if (record == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        const auto* object = static_cast<const TSelection*>(GetPluginIds().Find(record->selection, TPluginIdKind::kSelection));
        TScene* front = TScene::GetCurrentScene();
        std::string address;
        if (object != nullptr) {
            address = MakeSelectionLinkURL(*object, front != nullptr ? front->GetSituation() : nullptr);
        } else {
            TObjectLinkValues values;
            values.lookupKey = record->lookupKey;
            values.name.assign(reinterpret_cast<const char*>(record->listName + 1), record->listName[0]);
            values.layerKind = record->layerKind;
            address = MakeObjectLinkURL(values);
        }
        UNetscape::OpenURL(address);   // whether a browser took it is not the caller's concern
        return kCxOK;
    });
}

}  // extern "C"
