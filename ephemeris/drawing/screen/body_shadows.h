#pragma once
// Eclipse shadows falling on a body: which casters (its planet, its moons) throw one on it
// this frame, where the shadow's axis meets it on the screen and how wide its umbra and
// penumbra are there, and the outlines of both as screen polygons, built from rays along
// the cone edges off the caster's terminator.
#include <vector>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;

struct TBodyShadow {
    TDynamicPlanet* caster = nullptr;     // not owned
    TDynamicPlanet* receiver = nullptr;   // not owned
    FPoint centre;                        // the shadow axis on the receiver
    double umbraRadius = 0.0;             // pixels; 0 when the umbra ends before the receiver
    double penumbraRadius = 0.0;          // pixels
    bool hasUmbra = false;
    bool visible = false;
    bool total = false;                   // the receiver lies wholly inside the umbra
    double depth = 0.0;                   // 0..1: how deep inside the umbra
};

// The shadows on the receiver: its planet's first (when it is a moon), then its moons'.
std::vector<TBodyShadow> CollectShadows(TDynamicPlanet& receiver, const TBodyScreenView& view, bool outlineMode);
// The caster's shadow on the receiver, or false.
bool ComputeShadow(TDynamicPlanet& receiver, TDynamicPlanet& caster, bool casterIsParent,
                   const TBodyScreenView& view, bool outlineMode, TBodyShadow& out);
// A Moon drawn larger than life carries its shadows with it.
void ScaleForEnlargedMoon(TBodyShadow& shadow);

struct TShadowOutline {
    std::vector<FPoint> points;
    FPoint anchor;   // the shadow's centre on the receiver
};
// The umbra and penumbra outlines (each left empty when not asked for or not visible);
// clip: points beyond the receiver's limb are drawn on the limb.
void MakeShadowOutlines(TDynamicPlanet& receiver, TDynamicPlanet& caster, const TBodyScreenView& view,
                        bool wantUmbra, bool wantPenumbra, bool clip, double umbraRadius, double penumbraRadius,
                        TShadowOutline& umbra, TShadowOutline& penumbra);
