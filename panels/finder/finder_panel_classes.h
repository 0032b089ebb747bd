#pragma once
#include <vector>

// The layout classes of the finder indicators' panel and dialogs.
void RegisterFinderPanelClasses();
// What the finder panel offers the floors below it: an object menu's new indicator and the
// field menu's list of indicators.
void RegisterFinderPanelHooks();
struct TFieldIndicator;
std::vector<TFieldIndicator> ListIndicatorFields();
