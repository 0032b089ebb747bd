// Where an image's corners lie: built from centre, sizes and rotation, measured back from
// the corners, and changed by the editing keys.
#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/matrices.h"
#include "layers/images/image_object.h"

namespace {

constexpr double kRotationStep = 0.004363323129985824;   // a quarter degree

TCartesian Difference(const TCartesian& a, const TCartesian& b) {
    TCartesian d;
    TCartesian::Subtract(d, a, b);
    return d;
}

double Distance(const TCartesian& a, const TCartesian& b) { return Difference(a, b).Length(); }

// The vector is both the operand and the destination, so the product replaces it in place.
void Transform(const TMatrix3x3& m, TCartesian& v) { TMatrix3x3::Times(v, m, v); }

// The axis about which the centre moves north: the pole's own is undefined, so the x axis.
TCartesian HorizontalAxis(const TCartesian& n) {
    // Elsewhere the axis lies in the equatorial plane at right angles to the centre: a centre of
    // (1, 0, 0) gives (0, 1, 0). At a pole that vector would have length zero and could not be
    // normalized.
    if (n.x == 0.0 && n.y == 0.0) return TCartesian(1.0, 0.0, 0.0);
    TCartesian axis(-n.y, n.x, 0.0);
    axis.Normalize();
    return axis;
}

}  // namespace

bool IsUsableImageSize(double width, double height) {
    // Written as negated comparisons so that a NaN is refused too. A size of 1.2 by 1.2 gives 0.36
    // + 0.36 = 0.72 and passes; 1.6 by 1.6 gives 1.28 and fails.
    if (!(width >= kImageMinimumSize) || !(height >= kImageMinimumSize)) return false;
    const double a = width / 2.0;
    const double b = height / 2.0;
    return a * a + b * b <= kImageSizeLimit;
}

// Depends on the order of the first two corners as seen from the centre, so exchanging them
// changes the answer.
int TImageObject::GetHandedness() const { return TriangleOrientation(mCentre, mCorners[0], mCorners[1]); }

void TImageObject::RecomputeCorners(int mode) {
    // Mode 0 reads the handedness from the old corners, so this must come before they are
    // overwritten.
    const int wanted = mode == 0 ? GetHandedness() : mode;
    const double a = mWidth / 2.0;
    const double b = mHeight / 2.0;
    // The outward part that gives each corner unit length, because s² + a² + b² = 1. For 0.6 by
    // 0.8, a is 0.3, b is 0.4 and s is the root of 0.75, about 0.866. Width and height are thus
    // straight chords between corners, not angles.
    const double s = std::sqrt(std::fmax(0.0, 1.0 - a * a - b * b));

    // The local axes at the centre: outwards, towards growing longitude, towards north. At
    // a pole the longitude is 0, which fixes them.
    TCartesian n = mCentre;
    n.Normalize();
    TSpherical sph;
    sph.SetFromCartesian(n);
    const double cl = std::cos(sph.longitude), sl = std::sin(sph.longitude);
    const double cp = std::cos(sph.latitude), sp = std::sin(sph.latitude);
    const TCartesian radial(cp * cl, cp * sl, sp);
    const TCartesian east(-sl, cl, 0.0);
    const TCartesian north(-sp * cl, -sp * sl, cp);
    auto local = [&](double u, double e, double up) {
        return TCartesian(u * radial.x + e * east.x + up * north.x, u * radial.y + e * east.y + up * north.y,
                          u * radial.z + e * east.z + up * north.z);
    };
    // Built unturned in the order top, top, bottom, bottom, with the first and third on the side
    // of growing longitude. The first and last are therefore diagonal, which UpdateRadius relies
    // on.
    TCartesian corners[4] = {local(s, a, b), local(s, -a, b), local(s, a, -b), local(s, -a, -b)};
    if (mRotation != 0.0) {
        TMatrix3x3 turn;
        turn.SetRotationAbout(n, mRotation);
        for (TCartesian& c : corners) Transform(turn, c);
    }
    for (int i = 0; i < 4; ++i) mCorners[i] = corners[i];
    // Swapping within the top pair and within the bottom pair mirrors the picture while the
    // outline and its top edge stay in place, so size and rotation still hold.
    if (GetHandedness() != wanted) {
        std::swap(mCorners[0], mCorners[1]);
        std::swap(mCorners[2], mCorners[3]);
    }
    UpdateRadius();
}

// The rotation is dropped, so the image stands upright towards north, but a mirrored image stays
// mirrored.
void TImageObject::SetSize(double width, double height) {
    mWidth = width;
    mHeight = height;
    mRotation = 0.0;
    RecomputeCorners(0);
}

void TImageObject::DeriveFromCorners(double& width, double& height, double& rotation) const {
    const TCartesian* c = mCorners;
    // Opposite sides are averaged, since corners given from outside need not form an exact
    // rectangle. The rotation is the angle at the centre to the middle of the top edge.
    width = (Distance(c[1], c[0]) + Distance(c[3], c[2])) / 2.0;
    height = (Distance(c[0], c[2]) + Distance(c[1], c[3])) / 2.0;
    TCartesian top;
    top.SetMidDirection(c[0], c[1]);
    rotation = SignedAngleBetween(mCentre, top);
}

void TImageObject::SetFromCorners() {
    // The directions are brought to unit length first, because chord lengths measured on longer or
    // shorter vectors would be scaled. The centre is kept as given, not worked out from the
    // corners.
    mCentre.Normalize();
    for (TCartesian& corner : mCorners) corner.Normalize();
    DeriveFromCorners(mWidth, mHeight, mRotation);
    UpdateRadius();
}

// Half the angle across the diagonal, so the corners must be current. Sides of 0.06 and 0.08 have
// a diagonal of 0.1 and give a radius of about 0.05.
void TImageObject::UpdateRadius() { mAngularRadius = AngleBetween(mCorners[0], mCorners[3], false) / 2.0; }

void TImageObject::GetDirection(TCartesian& out, bool messierList) const {
    // The catalogue's own picture of this object is centred off the object itself.
    if (messierList && number == 43)
        out.Set(0.10618836949867586, 0.9900428564241356, -0.09240761589836684);
    else
        out = mCentre;
}

double TImageObject::GetPickRadius() const {
    if (preferredFieldOfView != kImageNoFieldOfView) return preferredFieldOfView;
    return 1.3 * AngleBetween(mCorners[0], mCorners[3], false);
}

// ---- editing ----

double TImageObject::EditStep(double pixelsPerRadian, bool control) const {
    // The product is the image's radius in pixels, so large images on screen are edited in finer
    // steps: 150 pixels give a step of 1, 300 give 0.5, and 0.1 with control. The minimum size
    // keeps a radius of zero from dividing by zero.
    double step = 150.0 / (pixelsPerRadian * std::fmax(mAngularRadius, kImageMinimumSize));
    if (control) step /= 5.0;
    return step;
}

void TImageObject::Move(bool aboutPolarAxis, bool positive, double step) {
    // Proportional to the top edge, so an image 0.2 wide moves by 0.002 radians for a step of 1.
    const double angle = (positive ? 0.01 : -0.01) * step * Distance(mCorners[0], mCorners[1]);
    TMatrix3x3 turn;
    if (aboutPolarAxis)
        turn.SetRotationAboutAxis(angle, 0);
    else
        turn.SetRotationAbout(HorizontalAxis(mCentre), angle);
    for (TCartesian& corner : mCorners) Transform(turn, corner);
    Transform(turn, mCentre);
    // Measuring again is needed because the direction of north at the new centre differs, so the
    // rotation may change although the picture was moved rigidly. It also removes the small length
    // errors that repeated turns build up.
    SetFromCorners();
}

void TImageObject::Resize(bool widthNotHeight, bool grow, double step) {
    // A step of 1 changes the side by 0.4 percent of its present value, so 0.5 grows to 0.502.
    // Shrinking again gives 0.499992, not exactly 0.5.
    const double factor = grow ? 0.004 * step : -0.004 * step;
    const double width = widthNotHeight ? mWidth + mWidth * factor : mWidth;
    const double height = widthNotHeight ? mHeight : mHeight + mHeight * factor;
    // Beyond the limits the corners have no meaning: the size stays where it was.
    if (!IsUsableImageSize(width, height)) return;
    mWidth = width;
    mHeight = height;
    RecomputeCorners(0);
}

void TImageObject::Rotate(bool positive, double step) {
    double rotation = mRotation + (positive ? kRotationStep : -kRotationStep) * step;
    // fmod keeps the sign of its operand, so a negative remainder is lifted by a full turn: one
    // step back from 0 gives about 6.2788.
    rotation = std::fmod(rotation, kAngleTwoPi);
    if (rotation < 0.0) rotation += kAngleTwoPi;
    mRotation = rotation;
    RecomputeCorners(0);
}

// The handedness flips while the middle of the top edge stays, so the rotation is unchanged. Later
// recomputations in mode 0 keep the mirrored state.
void TImageObject::MirrorLeftRight() {
    std::swap(mCorners[0], mCorners[1]);
    std::swap(mCorners[2], mCorners[3]);
    SetFromCorners();
}

// This flips the handedness as well, but the top edge is now on the other side of the centre, so
// the measured rotation changes by about half a turn.
void TImageObject::MirrorTopBottom() {
    std::swap(mCorners[0], mCorners[2]);
    std::swap(mCorners[1], mCorners[3]);
    SetFromCorners();
}

TImageEdit TImageObject::ApplyEditKey(unsigned char key, double step, bool& newUndoStep) {
    // Folding the case first also makes 'i' and 'I' count as the same key when undo steps are
    // joined.
    if (key >= 'a' && key <= 'z') key = static_cast<unsigned char>(key - 'a' + 'A');
    TImageEdit edit = TImageEdit::kNone;
    switch (key) {
        case 28: Move(true, false, step), edit = TImageEdit::kMove; break;
        case 29: Move(true, true, step), edit = TImageEdit::kMove; break;
        case 30: Move(false, true, step), edit = TImageEdit::kMove; break;
        case 31: Move(false, false, step), edit = TImageEdit::kMove; break;
        // Width and height are resized one after the other, each with its own limit test, so near
        // a limit one may change while the other stays.
        case 'I': Resize(true, true, step), Resize(false, true, step), edit = TImageEdit::kGrow; break;
        case 'U': Resize(true, false, step), Resize(false, false, step), edit = TImageEdit::kGrow; break;
        case 'S': Resize(true, true, step), edit = TImageEdit::kGrow; break;
        case 'D': Resize(true, false, step), edit = TImageEdit::kShrink; break;
        case 'X': Resize(false, true, step), edit = TImageEdit::kGrow; break;
        case 'C': Resize(false, false, step), edit = TImageEdit::kShrink; break;
        case 'T': Rotate(true, step), edit = TImageEdit::kRotate; break;
        case 'R': Rotate(false, step), edit = TImageEdit::kRotate; break;
        case 'H': MirrorLeftRight(), edit = TImageEdit::kMirror; break;
        case 'V': MirrorTopBottom(), edit = TImageEdit::kMirror; break;
        case 'P': edit = TImageEdit::kFieldOfView; break;
        default: break;
    }
    const bool undoable = edit != TImageEdit::kNone && edit != TImageEdit::kFieldOfView;
    // Pressing S twice starts one undo step and then extends it. The key is remembered even when
    // it changes nothing, so S, P, S starts a new step at the second S.
    newUndoStep = undoable && key != lastEditKey;
    lastEditKey = key;
    return edit;
}
