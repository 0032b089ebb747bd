#pragma once
// The geometry of the constellation boundaries: the boundary frame (equator and equinox of
// B1875.0, in which the official boundaries run along parallels and meridians), the lookup
// grid over it, and the edge test that decides whether a direction lies inside an outline.
// The build-time tool that makes the boundary resources uses the same functions, so that
// the outlines it writes are read back exactly as it checked them.
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/geometry/vectors.h"

namespace constellation_geometry {

constexpr int kColumns = 60;   // 6 degrees of right ascension each, eastward from 0
constexpr int kRows = 45;      // 4 degrees of declination each, row 0 at the north pole
constexpr uint8_t kEntryCount = 89;
constexpr uint8_t kNoConstellation = 100;
constexpr uint8_t kSouthPolarEntry = 57;
constexpr uint8_t kNorthPolarEntry = 84;

// Boundary frame to the catalogue frame (IAU 1976 precession, B1875.0 to J2000.0).
constexpr double kToCatalogueFrame[3][3] = {
    {0.999535887967579, -0.027936484677687515, -0.012147484818542137},
    {0.027936484212026224, 0.9996096855027646, -0.0001697544940606479},
    {0.012147485749864712, -0.00016968185089979407, 0.999926201999153}};

TCartesian ToBoundaryFrame(const TCartesian& catalogue);
TCartesian ToCatalogueFrame(const TCartesian& boundary);

// Packed direction: three big-endian signed 32-bit components, each times 2^31.
void PackDirection(const TCartesian& v, uint8_t out[12]);
TCartesian UnpackDirection(const uint8_t* packed);

// The lookup cell of a boundary-frame direction; false (cell untouched) for a zero or
// not-finite direction, whose column would be undefined.
bool GridCellOf(const TCartesian& boundary, int& column, int& row);

// -1, 0 or +1: how the edge a->b counts for the cross through p (all in the boundary
// frame). Edges along a parallel count where p's meridian meets them on their short arc,
// edges along a meridian where p's parallel meets them.
int EdgeCrossing(const TCartesian& p, const TCartesian& a, const TCartesian& b);
// The sum over the closed outline.
int OutlineSum(const TCartesian& p, std::span<const TCartesian> outline);
// Inside for a sum of +4 or -4; the two polar outlines, whose cross is cut by the pole,
// decide by the sign alone (the north one positive, the south one negative).
bool SumMeansInside(int sum, uint32_t entry);

// The points of an edge along a parallel (both ends at one z, boundary frame), walked
// eastward from its western end the short way round: the start, then the start turned about
// the pole by 5, 10, ... degrees while short of the end, then the other end.
std::vector<TCartesian> ParallelEdgePoints(const TCartesian& a, const TCartesian& b);
// An edge along a meridian in the given number of straight pieces (at least one), the
// points between the ends taken on the great circle.
std::vector<TCartesian> MeridianEdgePoints(const TCartesian& a, const TCartesian& b, int pieces);

}  // namespace constellation_geometry
