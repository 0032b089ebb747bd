#pragma once
#include <cstdint>
#include <vector>

// The layout classes of the finder indicators' panel and dialogs.
void RegisterFinderPanelClasses();
// What the finder panel offers the floors below it: an object menu's new indicator aimed at
// the object and the field menu's list of indicators.
class TCartesian;
class TScene;
void OpenAimedIndicatorDialog(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh);
struct TFieldIndicator;
std::vector<TFieldIndicator> ListIndicatorFields();
