#pragma once
// Opening a body's orbital-elements window and adding a new user body that opens in one.
// The window installs its two entry points when the program starts; until then (and in
// the portable build, which has no windows) neither exists and both calls do nothing.
#include <cstdint>

class LString;
class TSituation;

struct TElementsWindowAccess {
    // Brings the body's open window to the front, or opens one; false when no body has the code.
    bool (*show)(int32_t bodyCode) = nullptr;
    // A new user body of that type and name under the parent, shown in a new window.
    void (*add)(int32_t parentCode, int32_t bodyType, const LString& name) = nullptr;
    // Whether the situation is the preview of an elements window.
    bool (*isPreview)(const TSituation* situation) = nullptr;
};
// Answers the access it replaces, so that a caller can put it back.
TElementsWindowAccess SetElementsWindowAccess(const TElementsWindowAccess& access);

bool ElementsWindowAvailable();
// New bodies are not added from an elements window's own preview.
bool IsElementsWindowSituation(const TSituation* situation);
bool ShowElementsWindowFor(int32_t bodyCode);
void AddObjectFromElementsWindow(int32_t parentCode, int32_t bodyType, const LString& name);
