// The documents as plug-ins see them: their ids, the list, closing, redrawing, and the
// functions that are not offered to plug-ins.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/pane/scene.h"

using namespace PluginExports;

namespace {
// The kind stored with the id is the one FindDocument asks for when the plug-in hands the id back.
CxObjectId IdOf(TCaelixDoc* document) { return GetPluginIds().IdFor(document, TPluginIdKind::kDocument); }
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_GetTopDocumentRef(CxObjectId* document) {
    if (document == nullptr) return kCxNullPointer;
    return Boundary([&] {
        *document = IdOf(FindDocument(0));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GetWindowList(CxObjectId* documents, int32_t capacity, int32_t* count) {
    // A null array is accepted with a capacity of 0, so a plug-in can ask for the count alone
    // before it makes room for the ids.
    if (count == nullptr || (documents == nullptr && capacity > 0)) return kCxNullPointer;
    return Boundary([&] {
        // Slots beyond the last open document then read 0 instead of whatever the caller had
        // there.
        for (int32_t i = 0; i < capacity; ++i) documents[i] = 0;
        int32_t stored = 0;
        // With a capacity of 2 and three open documents, two ids are stored while the count
        // becomes 3, which tells the caller its array was too small.
        for (TCaelixDoc* document : TCaelixDoc::GetDocuments())
            if (stored < capacity) documents[stored++] = IdOf(document);
        *count = int32_t(TCaelixDoc::GetDocuments().size());
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_CloseWindow(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxFailed;
        // kCxOK means the document was found and asked to close, not that it did. The pointer is
        // not used after this call, since the document may be gone.
        document->DisposeIfAllowed();
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_ImmediateUpdateWindow(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        // An unknown id, a document without a situation and a situation without a scene all give
        // null here, so they share one result code.
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        scene->UpdateNow();
        return kCxOK;
    });
}

// The program is never quit from a plug-in; the palettes these name do not exist.
CX_EXPORT int32_t cx_QuitCX(void) { return kCxNotSupported; }
CX_EXPORT int32_t cx_AddImageToImageLayer(void) { return kCxFailed; }
CX_EXPORT int32_t cx_ShowHideTimePalette(void) { return kCxNotSupported; }
CX_EXPORT int32_t cx_ShowHidePlanetPalette(void) { return kCxOK; }
CX_EXPORT int32_t cx_ShowHideTogglerPalette(void) { return kCxNotSupported; }

}  // extern "C"
