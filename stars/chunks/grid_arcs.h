#pragma once
// Coordinate grids drawn over a sparse chunk grid whose cells are one grid spacing wide and
// high: every wanted cell gives the meridian along its west edge and the parallel along its
// north edge, each drawn as a curve of straight screen pieces whose number follows the
// edge's length on the screen. Each grid line gets at most one label, where it leaves the
// view, claimed in the scene's label registry.
#include <cstdint>

#include "stars/chunks/chunk_grid.h"
#include "stars/chunks/grid_canvas.h"

// A corner of the grid as longitude and latitude (radians).
struct TGridCorner {
    double longitude = 0.0;
    double latitude = 0.0;
};

// The most straight pieces one edge is cut into: a far projection can put an edge's ends
// millions of pixels apart.
constexpr int32_t kMaxArcPieces = 256;

// Which view edges a label style allows: 0 top, 1 bottom, 2 left, 3 right.
bool LabelStyleAllowsEdge(int32_t style, int edge);
// The view edge nearest the point (ties: bottom, left, top, right).
int NearestViewEdge(const FRect& frame, FPoint point);
// The pieces of a meridian edge and of a parallel edge, from the projected ends.
int32_t MeridianPieceCount(FPoint p1, bool ok1, FPoint p2, bool ok2);
int32_t ParallelPieceCount(FPoint p1, bool ok1, FPoint p2, bool ok2, double longitudeSpan);

// Where an upright label (drawn left to right, the top of its box at the anchor's height and
// its left side the ascent left of the anchor) stands once kept 2 pixels inside the view: the
// box its text covers, which the label registry is offered (with 2 pixels around it), so
// that labels of lines that leave the view close together (meridians near a pole) stay apart.
FRect UprightLabelBox(FPoint anchor, float width, float ascent, float descent, const FRect& view);

void DrawGridArcs(TChunkerBase& chunker, TGridArcContext& context, bool hourValues, int32_t meridianStyle,
                  int32_t parallelStyle, int32_t mainMeridianStyle, int32_t equatorStyle, bool equatorSeparate,
                  bool mainMeridianSeparate);
void DrawMainMeridianArcs(TChunkerBase& chunker, TGridArcContext& context, int32_t style);
void DrawEquatorArcs(TChunkerBase& chunker, TGridArcContext& context, int32_t style);
void DrawMeridianArc(TChunkerBase& chunker, TGridArcContext& context, int32_t style, bool hourValues,
                     const TGridCorner& from, const TGridCorner& to);
void DrawParallelArc(TChunkerBase& chunker, TGridArcContext& context, int32_t style, const TGridCorner& from,
                     const TGridCorner& to);
void DrawArcSegment(TGridArcContext& context, FPoint p1, bool ok1, FPoint p2, bool ok2, double value, int32_t style);
void PlaceArcLabel(TGridArcContext& context, FPoint p1, FPoint p2, FPoint q, double value, int32_t style);
