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
class TSituation;

namespace PluginExports {

bool InPluginCall();
// The document an id names (0: the front document), or null: unknown, closed or made up.
TCaelixDoc* FindDocument(CxObjectId id);
TScene* SceneOfDocument(TCaelixDoc* document);
// Every export runs its body through this: any exception becomes -1 at the boundary.
template <class Body>
int32_t Boundary(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return kCxFailed;
    }
}

}  // namespace PluginExports

// Pulls every export into the program that links it (a static library's unreferenced
// objects would be left out, and their exports with them).
void LinkPluginExports();
