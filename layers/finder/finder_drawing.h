#pragma once
// The finder drawings on the drawing port, from plain values: the indicators draw through
// them, and so may anything else that marks a finder field on the sky. A point is a pane
// point already projected; the rectangle projects its own centre (a frame-4 direction).
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "render/colour/float_colour.h"

class TScene;

void DrawTelradFinder(TScene* scene, FPoint point, const LString& name, const TFloatColour& colour);
void DrawRigelQuickfinder(TScene* scene, FPoint point, const LString& name, const TFloatColour& colour);
void DrawCircleFinder(TScene* scene, FPoint point, double diameter, const LString& name, const TFloatColour& colour);
void DrawRectangleFinder(TScene* scene, const TCartesian& direction, double width, double height, bool aligned,
                         double roll, const LString& name, const TFloatColour& colour);
// The small cross that stands in for a finder too small to read.
void DrawFinderCross(TScene* scene, FPoint point, const LString& name, const TFloatColour& colour);
// Lends the scene these shapes for the markers of plug-ins (none where nothing is drawn).
void InstallFinderShapeHooks();
