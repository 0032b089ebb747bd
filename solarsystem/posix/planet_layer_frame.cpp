// The portable build has no scene window: the layer's frame and clicks do nothing there;
// its scene-free halves (PrepareBodies, DrawBodies, FindBodyAt) are what tests drive.
#include "solarsystem/planet_frame_painter.h"
#include "solarsystem/planet_layer.h"

void PaintBodyInScene(TDynamicPlanet&, TScene&) {}
void PaintBodyTargets(TDynamicPlanet&, TScene&) {}
void OfferBodyInSceneToHooks(TDynamicPlanet&, TScene&) {}
void TPlanetFramePainter::BeginFrame(TScene&, TPlanetLayer&) {}
void TPlanetLayer::PrepareForDraw(TScene*, intptr_t, bool) {}
void TPlanetLayer::Draw(TScene*, intptr_t, bool) {}
TSelection* TPlanetLayer::FindObjectAt(TScene*, int32_t, int32_t, bool, double) { return nullptr; }
void TPlanetLayer::ForEachObjectInView(TSelectionList&, TScene*, float, float, double) {}
