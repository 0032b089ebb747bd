/*
 * Works out eclipse shadows on a body in two forms. ComputeShadow, called by CollectShadows for
 * the planet and each moon, gives a centre and two radii in pixels; MakeShadowOutlines traces rays
 * from the caster's terminator to the receiver and projects where they land. Both work from
 * systemPosition, whose direction serves as the shadow's axis. A receiver drawn larger than life
 * needs extra steps, since the rays meet it at its true size.
 */
#include "ephemeris/drawing/screen/body_shadows.h"

#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/shadow_cone.h"
#include "foundation/geometry/sky_frames.h"
#include "scene/view/projector.h"

namespace {


// The receiver's point where the ray from origin along direction meets it, body-fixed, at
// its true size; hit says whether the ray met it.
TCartesian ReceiverPoint(const TDynamicPlanet& receiver, const TCartesian& origin, const TCartesian& direction,
                         bool clip, bool& hit) {
    TCartesian point, bodyFixed;
    hit = receiver.IntersectRay(origin, direction, point, clip, false, true);
    // The projection functions take body-fixed points; the transpose undoes the orientation
    // because that is a pure rotation.
    TMatrix3x3::TransposeTimes(bodyFixed, receiver.orientation, point);
    return bodyFixed;
}

// The outline of one cone edge on the receiver; empty when no point of it shows.
std::vector<FPoint> ProjectShadowOutline(TDynamicPlanet& receiver, const TBodyScreenView& view,
                                         const std::vector<TCartesian>& ring, const TCartesian& casterPosition,
                                         const std::vector<TCartesian>& directions, bool clip, double margin) {
    const double sf = receiver.sizeFactor;
    TCartesian axis = casterPosition;
    axis.Normalize();
    bool hit = false;
    FPoint c;
    ProjectSurfacePoint(receiver, view, ReceiverPoint(receiver, casterPosition, axis, clip, hit), c);
    FPoint cShown = c;
    const FPoint centre{receiver.screenV, receiver.screenH};
    // Moves the shadow's centre outwards with the enlarged disc, but only as far as needed. With
    // radius 100, margin 20 and factor 3, a centre 30 pixels out goes to 90. One at 60 would go to
    // 180 and is held at 2 * 20 + 100 = 140, and from 140 on it stays where it is, so a shadow
    // approaching the disc moves without a jump.
    if (sf > 1.01 && receiver.screenDiameter > 10.0) {
        const double d = std::hypot(double(c.v) - centre.v, double(c.h) - centre.h);
        const double h = receiver.screenRadius;
        const double a = d - (margin + h), b = sf * d - (margin + h);
        if (a < margin && d > 0.0) {
            const double k = b < margin ? sf : (2.0 * margin + h) / d;
            cShown = FPoint{float(centre.v + k * (c.v - centre.v)), float(centre.h + k * (c.h - centre.h))};
        }
    }
    std::vector<FPoint> outline;
    bool visible = false;
    for (size_t i = 0; i < ring.size() && i < directions.size(); ++i) {
        TCartesian origin;
        TCartesian::Add(origin, casterPosition, ring[i]);
        TCartesian q = ReceiverPoint(receiver, origin, directions[i], clip, hit);
        FPoint p;
        if (hit || clip) {
            // The ray met the body at its true size, so the point is stretched to the surface as
            // drawn.
            q.Scale(sf);
            bool hidden = false;
            ProjectSurfacePointOrLimb(receiver, view, q, p, hidden);
            if (!hidden) visible = true;
        } else {
            ProjectSurfacePoint(receiver, view, q, p);
            // A ray that missed has no surface point to stretch; its offset from the true centre c
            // is enlarged and set off from the moved centre instead.
            if (sf > 1.001)
                p = FPoint{float(cShown.v + sf * (p.v - c.v)), float(cShown.h + sf * (p.h - c.h))};
            visible = true;
        }
        outline.push_back(p);
    }
    // One visible point keeps the whole outline, hidden points included, so that the polygon stays
    // closed.
    if (!visible) outline.clear();
    return outline;
}

}  // namespace

// The caster's position is lengthened by cone.length to reach the axis point at the receiver, and
// the cone's radii there are turned into pixels by scale over distance: 0.00003 at a scale of 1000
// and a distance of 0.0025 gives 12 pixels. On failure out is left as it was.
bool ComputeShadow(TDynamicPlanet& receiver, TDynamicPlanet& caster, bool casterIsParent,
                   const TBodyScreenView& view, bool outlineMode, TBodyShadow& out) {
    shadow_cone::TShadowCone cone;
    if (!receiver.MeasureShadow(caster, casterIsParent, outlineMode, cone)) return false;
    if (view.projector == nullptr) return false;
    // Seen from where the receiver's disc is drawn, so that the centre lies on the drawn shadow.
    const TCartesian observer = SeenObserverOf(receiver);
    TCartesian s = caster.systemPosition;
    s.SetLength(s.Length() + cone.length);
    TCartesian w;
    TCartesian::Subtract(w, s, observer);
    const double ds = w.Length();
    w.Scale(1.0 / ds);
    const double k = view.projector->GetScale();
    FPoint centre;
    if (!view.projector->ProjectFromFrame(kFrameEquatorOfDate, w, centre)) return false;
    out = TBodyShadow{};
    out.caster = &caster;
    out.receiver = &receiver;
    out.centre = centre;
    out.umbraRadius = cone.umbra * k / ds;
    out.penumbraRadius = cone.penumbra * k / ds;
    out.hasUmbra = cone.hasUmbra;
    out.visible = true;
    out.total = cone.total;
    out.depth = cone.depth;
    return true;
}

std::vector<TBodyShadow> CollectShadows(TDynamicPlanet& receiver, const TBodyScreenView& view, bool outlineMode) {
    std::vector<TBodyShadow> shadows;
    TBodyShadow shadow;
    TDynamicPlanet* parent = receiver.GetParentBody();
    // The Sun is the source of light and so is passed over as a casting parent.
    if (parent != nullptr && parent->GetOwnCode() != kSunCode &&
        ComputeShadow(receiver, *parent, true, view, outlineMode, shadow))
        shadows.push_back(shadow);
    for (TFamilyObject* object : receiver.GetChildren())
        if (ComputeShadow(receiver, *static_cast<TDynamicPlanet*>(object), false, view, outlineMode, shadow))
            shadows.push_back(shadow);
    return shadows;
}

// Follows the same rule for moving the centre as ProjectShadowOutline, with the enlarged penumbra
// as margin. It changes the shadow in place, so a second call would enlarge it again.
void ScaleForEnlargedMoon(TBodyShadow& shadow) {
    const TDynamicPlanet* moon = shadow.receiver;
    if (moon == nullptr || moon->GetOwnCode() != kMoonCode) return;
    if (!(moon->sizeFactor > 1.01 && moon->screenDiameter > 10.0)) return;
    double dv = shadow.centre.v - moon->screenV, dh = shadow.centre.h - moon->screenH;
    const double d = std::hypot(dv, dh);
    const double s = moon->sizeFactor;
    // The radii are enlarged first, as the distances below are measured with the new penumbra.
    // With factor 3, a penumbra grown from 5 to 15 and a disc radius of 100, a centre at 60 pixels
    // moves to 15 + 115 = 130.
    shadow.umbraRadius *= s;
    shadow.penumbraRadius *= s;
    const double a = shadow.penumbraRadius + moon->screenRadius;
    if (d - a < shadow.penumbraRadius) {
        const double k = (s * d - a >= shadow.penumbraRadius && d > 0.0) ? (shadow.penumbraRadius + a) / d : s;
        dv *= k;
        dh *= k;
    }
    shadow.centre = FPoint{float(moon->screenV + dv), float(moon->screenH + dh)};
}

void MakeShadowOutlines(TDynamicPlanet& receiver, TDynamicPlanet& caster, const TBodyScreenView& view,
                        bool wantUmbra, bool wantPenumbra, bool clip, double umbraRadius, double penumbraRadius,
                        TShadowOutline& umbra, TShadowOutline& penumbra) {
    // Both updates come first: the outlines read the receiver's screen centre and size factor, and
    // the ring is built from the caster's geometry.
    UpdateViewGeometry(receiver, view);
    UpdateViewGeometry(caster, view);
    const TCartesian c = caster.systemPosition;
    TCartesian axis = c;
    axis.Normalize();
    bool hit = false;
    TCartesian z = ReceiverPoint(receiver, c, axis, clip, hit);
    z.Scale(receiver.sizeFactor);
    FPoint anchor;
    if (hit || clip) {
        bool hidden = false;
        ProjectSurfacePointOrLimb(receiver, view, z, anchor, hidden);
    } else {
        ProjectSurfacePoint(receiver, view, z, anchor);
    }
    std::vector<TCartesian> ring, umbraDirections, penumbraDirections;
    caster.MakeTerminatorRing(ring, shadow_cone::ShadowOutlinePointCount(umbraRadius, penumbraRadius), 0.0);
    // Each direction belongs to the ring point of the same index, so the ring must not be changed
    // between here and the projection.
    caster.MakeShadowEdgeDirections(ring, umbraDirections, penumbraDirections);
    if (wantUmbra) {
        // The umbra too is given the penumbra radius as margin, which moves both outlines by the
        // same amount and keeps them around one centre.
        umbra.points = ProjectShadowOutline(receiver, view, ring, c, umbraDirections, clip, penumbraRadius);
        umbra.anchor = anchor;
    }
    if (wantPenumbra) {
        penumbra.points = ProjectShadowOutline(receiver, view, ring, c, penumbraDirections, clip, penumbraRadius);
        penumbra.anchor = anchor;
    }
}
