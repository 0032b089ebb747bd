#pragma once
// The ground view of the body the observer stands on: drawn in place of its globe when the
// horizon is shown, the view is in the local horizon frame and the observer stands on this
// body. The plain ground in the ground colour, the sky, then what stands around the observer
// by the horizon source, and the compass points.
class TDynamicPlanet;
class TScene;
class TPlanetLocation;
class THorizonOptions;

void DrawGroundView(TDynamicPlanet& body, TScene& scene);
// The plain ground through the flat-ground drawer; answers whether the sky is dark.
bool DrawFlatGround(TDynamicPlanet& body, TScene& scene, bool translucent);
// The location's scenery horizon (the default scenery in the ground colour); true when drawn.
bool DrawSceneryHorizon(TDynamicPlanet& body, TScene& scene, bool translucent);
// The body's ground panorama (OpenGL only); true when drawn.
bool DrawPanoramaGround(TDynamicPlanet& body, TScene& scene, bool translucent);
// The banner shown while the horizon is edited.
void DrawEditingBanner(TScene& scene);
// The eight compass labels on the apparent horizon of the sine.
void DrawCompassLabels(TScene& scene, double horizonSine);

// Registers the horizon's option set and scenery popup classes.
void InstallHorizonDrawing();
// The altitude (radians) of the lower edge of the body's ground panorama, drawn or not; 0
// without one (the scene services' field).
double GroundPanoramaLowestAltitude(TDynamicPlanet& body);
// The ground view, as the body drawing's ground painter.
class TGroundViewPainter;
TGroundViewPainter& GroundViewPainter();

// A scenery read error as the program's alert (the horizon services' field).
class LString;
void ShowSceneryAlert(const LString& main, const LString& message);
// Lets the horizon editor see the scene's clicks and keys first.
// The horizon editor, which looks at the scene's clicks and keys first.
class THorizonEditHooks;
THorizonEditHooks& HorizonEditor();
// Makes the scenery manager after the flat ground (once the program's folders are known)
// and reads the default scenery the factory settings put back.
void StartSceneryManager();
