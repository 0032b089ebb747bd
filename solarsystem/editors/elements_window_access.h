#pragma once
// Opening a body's orbital-elements window and adding a new user body that opens in one.
// The solar system's services reach the windows; until the program's start fills them (and
// in the portable build, which has no windows) both calls do nothing.
#include <cstdint>

class LString;
class TSituation;

bool ElementsWindowAvailable();
// New bodies are not added from an elements window's own preview.
bool IsElementsWindowSituation(const TSituation* situation);
bool ShowElementsWindowFor(int32_t bodyCode);
void AddObjectFromElementsWindow(int32_t parentCode, int32_t bodyType, const LString& name);
