#pragma once
// TGalaxyView places a galaxy shape in the universe (centre, spin axis, position angle),
// knows the observer and projects points of the shape to the screen; the star sprites of a
// galaxy picture are its generated star field scaled onto the galaxy and projected.
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include <cstdint>
#include <vector>

class TProjector;
class TGalacticMorphology;
class TGalacticParameterSet;

// One point of a galaxy surface or star field.
struct SGalaxyVertex {
    FPoint grid;     // u (h) and v (v), 0..1 over the square that covers the disc
    FPoint screen;
    TCartesian local;    // galaxy frame
    TCartesian offset;   // world frame, from the galaxy centre
    TCartesian eye;      // from the observer
    double eyeDistance = 0.0;
    bool visible = false;
    bool projected = false;
    bool computed = false;
    bool interpolated = false;
};

// One star disc of a galaxy picture.
struct SGalaxyStarSprite {
    FPoint screen;
    float size = 0.0f;
    bool visible = false;
};

class TGalaxyView {
public:
    // axis: the spin axis (any length); positionAngle in radians. Lengths in light years.
    TGalaxyView(TProjector* projector, int32_t frame, const TCartesian& eye, const TCartesian& centre,
                const TCartesian& axis, double positionAngle, const TGalacticMorphology* shape);

    void ComputeVertex(SGalaxyVertex& vertex, bool upper) const;
    // True when the point lies in front of the viewer.
    bool ProjectVertex(SGalaxyVertex& vertex) const;
    bool ComputeAndProject(SGalaxyVertex& vertex, bool upper) const;
    // The diameter on screen in pixels.
    double ApparentSize() const;
    void ToWorld(TCartesian& v) const;
    void ToGalaxy(TCartesian& v) const;

    bool IsObserverInside() const { return mObserverInside; }
    double GetDistance() const { return mDistance; }
    const TGalacticMorphology& GetShape() const { return *mShape; }
    TProjector* GetProjector() const { return mProjector; }
    const TCartesian& GetEye() const { return mEye; }
    const TCartesian& GetCentre() const { return mCentre; }

private:
    const TGalacticMorphology* mShape;
    TCartesian mEye;
    TCartesian mCentre;
    TCartesian mCentreOffset;
    double mToGalaxy[3][3];   // R; the view's orientation is its transpose
    double mDistance = 0.0;
    bool mObserverInside = false;
    TProjector* mProjector;
    int32_t mFrame;
};

// The set's star field scaled onto the galaxy of the view and projected: the sizes run
// down from the apparent size / 300 (within 0.3 .. the set's largest, times brightness) to
// 0.3 at the last star; points behind the viewer are left out.
void BuildGalaxyStarSprites(const TGalaxyView& view, TGalacticParameterSet& set, double apparentSize, bool cull,
                            double brightness, std::vector<SGalaxyStarSprite>& sprites);

// The facing test of one triangle of a surface square at refinement level n (squares per
// grid edge): true while the face turns towards the observer, or away only near the
// silhouette within a tolerance that halves with each level; a flat piece outside the disc
// is left alone from the third level on. A vertex not yet computed always needs it.
bool SurfaceNeedsRefinement(const TGalaxyView& view, const SGalaxyVertex& a, const SGalaxyVertex& b,
                            const SGalaxyVertex& c, int32_t n, bool upper);
