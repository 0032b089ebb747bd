#pragma once
// Painting a profile's screen points: an outline (ground mode 0 or printing), or the ground
// below the skyline filled down to the edge of the view, through OpenGL quads or the drawing
// port's polygon.
#include "foundation/values/rgb_color.h"
#include "horizon/profile_screen_points.h"

struct THorizonPass;

void PaintProfile(const TProfileScreenPoints& points, const TRGBColor& colour, const THorizonPass& pass,
                  bool translucent);
