#pragma once
// The layout classes of the finder indicators' panel and dialogs.
void RegisterFinderPanelClasses();
