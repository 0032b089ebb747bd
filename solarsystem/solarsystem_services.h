#pragma once
// What the solar-system layer and its selections ask of the floors above them (the graphs
// and the orbital-elements windows), in one record that the program's start fills. An empty
// field leaves out what it serves; the portable build has neither.
#include <cstdint>
#include <vector>

class LString;
class TScene;
class TSituation;

struct TSolarSystemServices {
    // Shows the codes' bodies in the scene's graph pane over 31 days.
    void (*showBodyGraph)(TScene* scene, const std::vector<int32_t>& bodyCodes) = nullptr;
    // Brings the body's open elements window to the front, or opens one; false when no body
    // has the code.
    bool (*showElementsWindow)(int32_t bodyCode) = nullptr;
    // A new user body of that type and name under the parent, shown in a new elements window.
    void (*addInElementsWindow)(int32_t parentCode, int32_t bodyType, const LString& name) = nullptr;
    // Whether the situation is the preview of an elements window.
    bool (*isElementsPreview)(const TSituation* situation) = nullptr;
};

void InstallSolarSystemServices(const TSolarSystemServices& services);
const TSolarSystemServices& SolarSystemServices();
