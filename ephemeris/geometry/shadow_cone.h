#pragma once
// The shadow one body casts on another. The Sun (radius 0.0046524 AU) lights the caster;
// the umbra narrows and the penumbra widens with the distance behind it. Here: the cone's
// radii where it meets the receiver, whether it reaches the receiver, and the caster's
// terminator ring with the edge rays of both cones from every ring point (from which the
// outlines on the receiver are made).
#include <cstdint>
#include <vector>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"

namespace shadow_cone {

constexpr double kSunRadius = 0.0046524;                 // AU
constexpr double kSmallestCaster = 3.342293562027895e-07;   // 50 km: smaller bodies cast none

// Everything in AU; positions relative to the Sun.
struct TShadowInputs {
    TCartesian receiverPosition;
    TCartesian casterPosition;
    double separation = 0.0;       // the moon's distance from its planet
    double receiverRadius = 0.0;   // scaled
    double casterRadius = 0.0;     // times the receiver's size factor
    double sunRadius = kSunRadius; // times the receiver's size factor
};

struct TShadowCone {
    double axisDistance = 0.0;   // the receiver's centre from the line Sun–caster
    double length = 0.0;         // from the caster along the axis to the receiving surface
    double umbra = 0.0;          // umbra radius there; 0 past the umbra's tip
    double penumbra = 0.0;       // penumbra radius there, its slope widened by the receiver's radius
    bool hasUmbra = true;        // false once the antumbra is wider than 1 % of the caster
    bool total = false;          // the receiver lies wholly inside the umbra
    double depth = 0.0;          // 0..1: how deep inside; 0 when the umbra is not wider than it
};

TShadowCone ComputeShadowCone(const TShadowInputs& in);

// Whether the cone comes near enough the receiver to matter: its penumbra (when
// penumbraCounts) or its umbra, plus the receiver's radius, reaches 0.9 of the axis distance.
bool ShadowReaches(const TShadowCone& cone, double receiverRadius, bool penumbraCounts);

// Points of a shadow outline for umbra and penumbra radii in pixels: 4√(the larger), from
// 8 to 100; negative or not-a-number sizes give 8.
int32_t ShadowOutlinePointCount(double umbraPixels, double penumbraPixels);

// count points of the caster's terminator, the circle across sunToBody (sky frame) at
// radius + extra, flattened in the body frame; relative to the centre, in the sky frame.
std::vector<TCartesian> MakeTerminatorRing(const TCartesian& sunToBody, const TMatrix3x3& orientation, double radius,
                                           double flattening, int32_t count, double extra);

// For every ring point q of a caster at casterPosition: the unit direction of the umbra's
// converging edge (the shadow axis turned toward −q by the Sun's angular radius) and of the
// penumbra's diverging edge (turned toward +q).
void MakeShadowEdgeDirections(const TCartesian& casterPosition, const std::vector<TCartesian>& ring,
                              std::vector<TCartesian>& umbra, std::vector<TCartesian>& penumbra);

}  // namespace shadow_cone
