#pragma once
// What every exported call-back function shares: the guard that lets plug-ins call back
// only from within a plug-in call, the documents named by ids, and the boundary that keeps
// an exception from unwinding into a module.
#include "plugins/sdk/caelix_plugin.h"

// On the definitions: the program exports them by name.
#define CX_EXPORT __declspec(dllexport)

#include <cstdint>

class TCaelixDoc;
class TScene;
class TSelection;
class TSituation;

namespace PluginExports {

bool InPluginCall();
// The document an id names (0: the front document), or null: unknown, closed or made up.
TCaelixDoc* FindDocument(CxObjectId id);
TScene* SceneOfDocument(TCaelixDoc* document);
TSituation* SituationOfDocument(TCaelixDoc* document);
// The document's one selected object, or null when it has none or several.
TSelection* OnlySelectedObject(TCaelixDoc& document);
// Every export runs its body through this: any exception becomes -1 at the boundary.
template <class Body>
int32_t Boundary(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return kCxFailed;
    }
}

// The guarded start of the functions that act on a document's situation: -2 outside a
// plug-in call, -6 without the document, -7 without its situation; else the body's result.
template <class Body>
int32_t WithSituation(CxObjectId id, Body&& body) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxNoDocument;
        TSituation* situation = SituationOfDocument(document);
        if (situation == nullptr) return kCxNoSituation;
        return body(*situation);
    });
}

// The guarded start of the functions that act on a document's one selected object: -2
// outside a plug-in call, -6 without the document's scene, -9 unless exactly one object is
// selected; else the body's result.
template <class Body>
int32_t WithOneSelected(CxObjectId id, Body&& body) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        TScene* scene = SceneOfDocument(document);
        if (scene == nullptr) return kCxNoDocument;
        TSelection* selected = OnlySelectedObject(*document);
        if (selected == nullptr) return kCxNotOneSelected;
        return body(*scene, *selected);
    });
}

}  // namespace PluginExports

// Pulls every export into the program that links it (a static library's unreferenced
// objects would be left out, and their exports with them).
void LinkPluginExports();
