/*
 * Places a galaxy shape in the world, projects its points and supplies the star sprites and the
 * facing test for surface triangles. The constructor builds one rotation, mToGalaxy, and the later
 * conversions use it or its transpose. A vertex passes through two stages: ComputeVertex fills the
 * galaxy-frame point and the world offset, then ProjectVertex turns the offset into an eye vector
 * and a screen point. Star points skip the first stage and set the offset themselves.
 * SurfaceNeedsRefinement reads the results of both stages.
 */
#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "scene/view/projector.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = double[3][3];

// out must be a different array from a and b, because it is written while they are still being
// read.
void Multiply(const Matrix& a, const Matrix& b, Matrix& out) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// Turns the axes rather than the vector: at 90 degrees, (1, 0, 0) comes out as (0, -1, 0).
void RotationZ(double t, Matrix& m) {
    const double c = std::cos(t), s = std::sin(t);
    const Matrix r = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    std::copy(&r[0][0], &r[0][0] + 9, &m[0][0]);
}

void RotationX(double t, Matrix& m) {
    const double c = std::cos(t), s = std::sin(t);
    const Matrix r = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    std::copy(&r[0][0], &r[0][0] + 9, &m[0][0]);
}

TCartesian Apply(const Matrix& m, const TCartesian& v) {
    return TCartesian(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                      m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z);
}

// The transpose of a rotation is its inverse, so this undoes Apply.
TCartesian ApplyTransposed(const Matrix& m, const TCartesian& v) {
    return TCartesian(m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                      m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
}

}  // namespace

TGalaxyView::TGalaxyView(TProjector* projector, int32_t frame, const TCartesian& eye, const TCartesian& centre,
                         const TCartesian& axis, double positionAngle, const TGalacticMorphology* shape)
    : mShape(shape), mEye(eye), mCentre(centre), mProjector(projector), mFrame(frame) {
    mCentreOffset = TCartesian(centre.x - eye.x, centre.y - eye.y, centre.z - eye.z);
    mDistance = mCentreOffset.Length();
    const double lambda = std::atan2(axis.y, axis.x);
    const double phi = std::atan2(axis.z, std::hypot(axis.x, axis.y));
    Matrix z1, x, z2, partial;
    // Applied to a vector, z1 acts first and brings the spin axis into the y-z plane, x then tips
    // it onto +z, and z2 turns the galaxy about that axis by the position angle. Changing the
    // order of the products would no longer send the axis to +z.
    RotationZ(positionAngle, z2);
    RotationX(std::numbers::pi / 2.0 - phi, x);
    RotationZ(lambda + std::numbers::pi / 2.0, z1);
    Multiply(z2, x, partial);
    Multiply(partial, z1, mToGalaxy);
    const TCartesian fromCentre(eye.x - centre.x, eye.y - centre.y, eye.z - centre.z);
    // A null shape is accepted here and counts as observer outside, but ComputeVertex,
    // ApparentSize and GetShape dereference it.
    mObserverInside = shape != nullptr && shape->Contains(Apply(mToGalaxy, fromCentre));
}

void TGalaxyView::ToWorld(TCartesian& v) const { v = ApplyTransposed(mToGalaxy, v); }

void TGalaxyView::ToGalaxy(TCartesian& v) const { v = Apply(mToGalaxy, v); }

void TGalaxyView::ComputeVertex(SGalaxyVertex& vertex, bool upper) const {
    mShape->SurfacePoint(vertex.grid, upper, vertex.local);
    vertex.offset = ApplyTransposed(mToGalaxy, vertex.local);
    vertex.computed = true;
}

// Needs vertex.offset to be set already; the local point is not read.
bool TGalaxyView::ProjectVertex(SGalaxyVertex& vertex) const {
    vertex.eye = TCartesian(mCentreOffset.x + vertex.offset.x, mCentreOffset.y + vertex.offset.y,
                            mCentreOffset.z + vertex.offset.z);
    vertex.eyeDistance = vertex.eye.Length();
    vertex.visible = false;
    // At distance zero there is no direction to project, so the vertex stays invisible.
    if (vertex.eyeDistance > 0.0 && mProjector != nullptr) {
        const TCartesian unit(vertex.eye.x / vertex.eyeDistance, vertex.eye.y / vertex.eyeDistance,
                              vertex.eye.z / vertex.eyeDistance);
        vertex.visible = mProjector->ProjectFromFrame(mFrame, unit, vertex.screen);
    }
    // Set for invisible points too: it means the attempt was made, which keeps the surface code
    // from resolving the corner again.
    vertex.projected = true;
    return vertex.visible;
}

bool TGalaxyView::ComputeAndProject(SGalaxyVertex& vertex, bool upper) const {
    ComputeVertex(vertex, upper);
    return ProjectVertex(vertex);
}

double TGalaxyView::ApparentSize() const {
    if (mProjector == nullptr || !(mDistance > 0.0)) return 0.0;
    // The angle is taken as diameter over distance and capped at half a turn. A diameter of 100000
    // seen from 2000000 gives 0.05, which at a scale of 800 is 40 pixels.
    return std::min(mShape->GetDiameter() / mDistance, std::numbers::pi) * mProjector->GetScale();
}

void BuildGalaxyStarSprites(const TGalaxyView& view, TGalacticParameterSet& set, double apparentSize, bool cull,
                            double brightness, std::vector<SGalaxyStarSprite>& sprites) {
    sprites.clear();
    const TGalaxyStarField field = set.GetStarField(apparentSize);
    if (field.points == nullptr || field.count < 2) return;
    sprites.reserve(size_t(field.count));
    // Keeps the upper bound at 0.3 or more, as std::clamp requires bounds in order.
    const double largest = std::max(field.largestStarSize, 0.3);
    const double first = std::clamp(apparentSize / 300.0, 0.3, largest) * brightness;
    const double step = (first - 0.3) / field.count;
    double size = first;
    const TGalacticMorphology& shape = view.GetShape();
    const double kxy = shape.GetDiameter() / 2.0;
    // A field point with z = 0.2 lands at half the thickness, and one at radius 1 lands on the
    // rim.
    const double kz = shape.GetThickness() * 0.5 / 0.2;
    TCartesian eyeLocal(view.GetEye().x - view.GetCentre().x, view.GetEye().y - view.GetCentre().y,
                        view.GetEye().z - view.GetCentre().z);
    view.ToGalaxy(eyeLocal);
    for (int32_t i = 0; i < field.count; ++i) {
        const TCartesian& g = field.points[i];
        const TCartesian p(g.x * kxy, g.y * kxy, g.z * kz);
        // Taken off before the tests below, so a star's size depends on its place in the field and
        // not on how many were skipped. From 2.0 with 17 stars the step is 0.1: the first star
        // gets 1.9, the last 0.3.
        size -= step;
        if (cull && shape.IsOccluded(p, TCartesian(eyeLocal.x - p.x, eyeLocal.y - p.y, eyeLocal.z - p.z))) continue;
        SGalaxyVertex vertex;
        vertex.offset = p;
        view.ToWorld(vertex.offset);
        vertex.computed = true;
        if (!view.ProjectVertex(vertex)) continue;
        sprites.push_back({vertex.screen, float(size), true});
    }
}

bool SurfaceNeedsRefinement(const TGalaxyView& view, const SGalaxyVertex& a, const SGalaxyVertex& b,
                            const SGalaxyVertex& c, int32_t n, bool upper) {
    if (!a.computed || !b.computed || !c.computed) return true;
    // The exact comparison works because HeightAt returns a literal 0 beyond the rim.
    if (n > 4 && a.local.z == 0.0 && b.local.z == 0.0 && c.local.z == 0.0) return false;
    const TCartesian ab(b.local.x - a.local.x, b.local.y - a.local.y, b.local.z - a.local.z);
    const TCartesian ac(c.local.x - a.local.x, c.local.y - a.local.y, c.local.z - a.local.z);
    TCartesian normal(ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x);
    // Away from the mid-plane on either side.
    if ((upper && normal.z < 0.0) || (!upper && normal.z > 0.0)) normal = TCartesian(-normal.x, -normal.y, -normal.z);
    TCartesian e = a.eye;
    view.ToGalaxy(e);
    // Negative when the face looks towards the observer. Squaring with the sign kept compares the
    // cosine with 1/n without a square root: at n = 4 a face may turn about 14 degrees past
    // edge-on and still pass, at n = 8 about 7. From inside the galaxy the faces are seen from
    // behind, so the test is mirrored.
    const double d = e.x * normal.x + e.y * normal.y + e.z * normal.z;
    const double s = d * std::abs(d);
    const double n2 = double(n) * double(n);
    const double eye2 = e.x * e.x + e.y * e.y + e.z * e.z;
    const double normal2 = normal.x * normal.x + normal.y * normal.y + normal.z * normal.z;
    const double q = eye2 * normal2 / n2;
    return view.IsObserverInside() ? s > -q : s < q;
}
