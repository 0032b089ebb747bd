// A document's layers for plug-ins: a layer by name on or off with its labels, and the
// observer's feet.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/core/lstring.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/options/situation_options.h"
#include "scene/situation/situation.h"

using namespace PluginExports;

extern "C" {

CX_EXPORT int32_t cx_TurnLayerOnOff(CxObjectId id, const unsigned char* layerName, CxBoolean on, CxBoolean labels) {
    return WithSituation(id, [&](TSituation& situation) {
        // A Pascal string of length 0: a null name is looked up as an empty one instead of being
        // dereferenced.
        const unsigned char none[1] = {0};
        TLayer* layer = situation.FindLayerByName(LStr255(layerName != nullptr ? layerName : none));
        TOptions* options = layer != nullptr ? layer->GetOptions() : nullptr;
        if (options == nullptr) return kCxNoLayer;
        // Options that are not label options ignore the labels argument, and the call still
        // succeeds for the layer itself.
        if (auto* labelled = dynamic_cast<TLabelOptions*>(options)) labelled->SetLabelsShown(labels != 0);
        options->SetEnabled(on != 0);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_TurnFeetOnOff(CxObjectId id, CxBoolean on) {
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxNoDocument;
        TSituation* situation = document->GetSituation();
        if (situation == nullptr) return kCxNoSituation;
        TSituationOptions& options = situation->GetOptions();
        // The options offer a toggle here, so the wanted state is compared first. With the feet
        // shown, on = 1 changes nothing and on = 0 toggles them away; any nonzero value counts as
        // on.
        if (options.IsFeetShown() != (on != 0)) options.ToggleFeet();
        return kCxOK;
    });
}

}  // extern "C"
