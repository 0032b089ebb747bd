/*
 * Converts directions between the sky's reference frames and the base frame, which is the one the
 * current orientation mode selects. Messages about time, place or mode only mark the frames stale;
 * conversions that need the frame matrices rebuild them first. The work is split by how often it
 * changes: one set of matrices leaves out the place's turn and survives as long as its inputs stay
 * equal, while the turn is multiplied in for each frame when that frame is first asked for. The
 * matrix of a frame takes its vectors to the base frame, and its transpose takes them back.
 */
#include "foundation/time/localizer.h"

#include <cmath>

#include "foundation/values/application_settings.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/observer_place.h"
#include "foundation/geometry/refraction.h"

namespace {

// The rotation from supergalactic to J2000 axes, usable once made is set.
struct SupergalacticAxes {
    TMatrix3x3 matrix;
    bool made = false;
};

// A static inside the function is constructed at first use, so callers do not depend on the
// initialization order of other globals.
SupergalacticAxes& Supergalactic() {
    static SupergalacticAxes axes;
    return axes;
}

// The matrices here are rotations, so this is also the inverse.
TMatrix3x3 Transposed(const TMatrix3x3& m) {
    TMatrix3x3 t;
    t.SetTranspose(m);
    return t;
}

TMatrix3x3 Product(const TMatrix3x3& a, const TMatrix3x3& b) {
    TMatrix3x3 p;
    p.SetProduct(a, b);
    return p;
}

// Element by element (a NaN never matches), so that a kept matrix is one the inputs would
// make again.
bool SameMatrix(const TMatrix3x3& a, const TMatrix3x3& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(a.m[i][j] == b.m[i][j])) return false;
    return true;
}

}  // namespace

void InitSupergalacticMatrix() {
    SupergalacticAxes& s = Supergalactic();
    if (s.made) return;
    // The stored axes are orthogonal only to about 1e-6: going through a quaternion and an
    // axis and angle makes the rotation exact.
    TCartesian x, y, pole;
    x.SetFromSpherical(TSpherical(0.7384490576716802, 1.038964412316058, 1.0));
    y.SetFromSpherical(TSpherical(3.247754158707481, 0.44314832306631924, 1.0));
    pole.SetFromSpherical(TSpherical(4.952444821092111, 0.27417277282025954, 1.0));
    TMatrix3x3 columns;
    // Each column is one supergalactic axis in J2000 coordinates, so the matrix takes
    // supergalactic vectors to J2000.
    columns.SetColumns(x, y, pole);
    TQuaternion q;
    q.SetFromMatrix(columns);
    TCartesian axis;
    const double angle = q.ToAxisAngle(axis);
    s.matrix.SetRotationAbout(axis, angle);
    s.made = true;
}

// Builds the matrix on the first call, so it works before a localizer exists.
void GetSupergalacticMatrix(TMatrix3x3& out) {
    InitSupergalacticMatrix();
    out = Supergalactic().matrix;
}

TLocalizer::TLocalizer(TClockOwner* situation) : mSituation(situation) {
    // The mode from the settings is not checked here; Recompute, CurrentFrame and IsLocalMode
    // replace a value out of range by the local mode.
    mMode = ApplicationSettings().GetDefaultOrientationMode();
    Invalidate();
    // A null situation is accepted: no messages arrive from it and the frames are built from
    // identity matrices.
    if (mSituation != nullptr)
        if (LBroadcaster* b = mSituation->GetBroadcaster()) b->AttachListener(this);
    InitSupergalacticMatrix();
}

TLocalizer::~TLocalizer() = default;

void TLocalizer::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // The command numbers double as mode values, so the orientation commands have to stay one
    // contiguous range with local first and supergalactic last.
    if (number >= cmd_OrientLocal && number <= cmd_OrientSupergalactic)
        SetMode(number);
    else if (number == msg_LocationChanged || number == msg_TimeChanged)
        Invalidate();
}

void TLocalizer::Broadcast(int32_t number) {
    TMessage message(number, 0, 0);
    SendToListeners(&message);
}

void TLocalizer::SetMode(int32_t mode) {
    if (mode == mMode) return;
    // Sent while mMode still holds the old mode. The second message follows Invalidate, so that a
    // listener converting in response gets frames of the new mode.
    Broadcast(msg_OrientationChanging);
    mMode = mode;
    Invalidate();
    Broadcast(msg_OrientationChanged);
    if (mode != cmd_OrientLocal) ApplySceneryToLocation(mSituation, false);
}

// This query can write: a mode out of range becomes the local one, without a message.
bool TLocalizer::IsLocalMode() {
    if (mMode < cmd_OrientLocal || mMode > cmd_OrientSupergalactic) mMode = cmd_OrientLocal;
    return mMode == cmd_OrientLocal;
}

// The frame returned is the one whose matrix is the identity in the current mode.
int32_t TLocalizer::CurrentFrame() {
    switch (mMode) {
        case cmd_OrientEquatorial: return kFrameEquatorOfDate;
        case cmd_OrientEcliptic: return kFrameEclipticOfDate;
        case cmd_OrientGalactic: return kFrameGalactic;
        case cmd_OrientSupergalactic: return kFrameSupergalactic;
        case cmd_OrientLocal: return kFrameLocal;
        default: mMode = cmd_OrientLocal; return kFrameLocal;
    }
}

// The vector has to be in the local horizon frame already; it is changed in place, or left alone
// when the sky is not refracted.
void TLocalizer::ApplyRefraction(TCartesian& local) {
    if (RefractsSky()) RefractLocal(local);
}

void TLocalizer::RemoveRefraction(TCartesian& local) {
    if (RefractsSky()) UnrefractLocal(local);
}

void TLocalizer::Invalidate() {
    // Counts each call, even when the frames are stale already.
    ++mChangeCount;
    mStale = true;
    Broadcast(msg_FramesStale);
}

// O (J2000 → local horizon) as place · Rz(turn) · rest, P (true equator of date → J2000) and
// E (mean ecliptic of date → true equator of date); the identity for what the situation lacks.
void TLocalizer::FetchInputs(TMatrix3x3& place, double& turn, TMatrix3x3& rest, TMatrix3x3& p,
                             TMatrix3x3& e) {
    place = rest = p = e = kIdentityMatrix;
    turn = 0.0;
    mTurns = false;
    if (mSituation == nullptr) return;
    if (TObserverPlace* location = mSituation->GetObserverPlace()) {
        mTurns = location->GetTurningOrientation(place, turn, rest);
        // Without a separable turn the whole orientation goes into rest. Place is set back to the
        // identity because the refused call may have written to it.
        if (!mTurns) {
            place = kIdentityMatrix;
            location->GetOrientation(rest);
        }
    }
    if (TFlowingTime* clock = mSituation->GetCurrentClock()) {
        clock->GetPrecessionNutationMatrix(p, true);
        clock->GetEclipticToEquatorMatrix(e);
    }
}

// Without a situation or a clock this gives the identity, so the ecliptic conversions then leave
// their vector unchanged.
void TLocalizer::EclipticMatrix(TMatrix3x3& e) const {
    e = kIdentityMatrix;
    if (mSituation == nullptr) return;
    if (TFlowingTime* clock = mSituation->GetCurrentClock()) clock->GetEclipticToEquatorMatrix(e);
}

// With O = T · R (T the turned place, R the rest), every frame but the local one is T times a
// matrix of R, P and E in the local mode; in the others only M(1) = M(4) · Oᵀ holds T.
void TLocalizer::RebuildUnturned() {
    const TMatrix3x3& r = mInputs.rest;
    const TMatrix3x3& p = mInputs.p;
    const TMatrix3x3& e = mInputs.e;
    TMatrix3x3 s;
    GetSupergalacticMatrix(s);
    const TMatrix3x3& g = kGalacticToEquatorial;
    TMatrix3x3* u = mUnturned;
    // Each case begins with the identity for its base frame, and later lines reuse matrices set by
    // earlier ones, so their order matters.
    switch (mInputs.mode) {
        case cmd_OrientLocal:
            u[kFrameLocal] = kIdentityMatrix;
            u[kFrameJ2000] = r;
            // Products read from right to left: P takes the equator of date to J2000, then R takes
            // J2000 to the horizon before its turn.
            u[kFrameEquatorOfDate] = Product(r, p);
            u[kFrameEclipticOfDate] = Product(u[kFrameEquatorOfDate], e);
            u[kFrameGalactic] = Product(r, g);
            u[kFrameSupergalactic] = Product(r, s);
            break;
        case cmd_OrientEquatorial:
            u[kFrameEquatorOfDate] = kIdentityMatrix;
            // In the sky modes the local matrix still lacks the turn: with O = T · R, Oᵀ is Rᵀ ·
            // Tᵀ, and FrameMatrix appends the Tᵀ.
            u[kFrameLocal] = Product(Transposed(p), Transposed(r));
            u[kFrameJ2000] = Transposed(p);
            u[kFrameEclipticOfDate] = e;
            u[kFrameGalactic] = Product(u[kFrameJ2000], g);
            u[kFrameSupergalactic] = Product(u[kFrameJ2000], s);
            break;
        case cmd_OrientEcliptic:
            u[kFrameEclipticOfDate] = kIdentityMatrix;
            u[kFrameEquatorOfDate] = Transposed(e);
            u[kFrameJ2000] = Product(u[kFrameEquatorOfDate], Transposed(p));
            u[kFrameLocal] = Product(u[kFrameJ2000], Transposed(r));
            u[kFrameGalactic] = Product(u[kFrameJ2000], g);
            u[kFrameSupergalactic] = Product(u[kFrameJ2000], s);
            break;
        case cmd_OrientGalactic:
            u[kFrameGalactic] = kIdentityMatrix;
            u[kFrameJ2000] = Transposed(g);
            u[kFrameEquatorOfDate] = Product(u[kFrameJ2000], p);
            u[kFrameLocal] = Product(u[kFrameJ2000], Transposed(r));
            u[kFrameEclipticOfDate] = Product(u[kFrameEquatorOfDate], e);
            u[kFrameSupergalactic] = Product(u[kFrameJ2000], s);
            break;
        // Recompute has already forced the mode into range, so only supergalactic arrives here.
        default:   // supergalactic
            u[kFrameSupergalactic] = kIdentityMatrix;
            u[kFrameJ2000] = Transposed(s);
            u[kFrameEquatorOfDate] = Product(u[kFrameJ2000], p);
            u[kFrameLocal] = Product(u[kFrameJ2000], Transposed(r));
            u[kFrameEclipticOfDate] = Product(u[kFrameEquatorOfDate], e);
            u[kFrameGalactic] = Product(u[kFrameJ2000], g);
            break;
    }
    mUnturnedValid = true;
}

// While the place and the clock's slow matrices stay, a new instant costs the turn alone; the
// frames' matrices are made as they are asked.
void TLocalizer::Recompute() {
    if (mMode < cmd_OrientLocal || mMode > cmd_OrientSupergalactic) mMode = cmd_OrientLocal;
    TObserverPlace* location = mSituation != nullptr ? mSituation->GetObserverPlace() : nullptr;
    mRefractsSky = location != nullptr && location->SeesRefractedSky();
    Inputs now;
    double turn = 0.0;
    FetchInputs(now.place, turn, now.rest, now.p, now.e);
    now.mode = mMode;
    // The turn is left out of the comparison on purpose: it changes with the instant, and
    // including it would force a full rebuild at each clock step. The valid flag keeps the first
    // call from matching inputs that were never used.
    const bool same = mUnturnedValid && now.mode == mInputs.mode && SameMatrix(now.place, mInputs.place) &&
                      SameMatrix(now.rest, mInputs.rest) && SameMatrix(now.p, mInputs.p) &&
                      SameMatrix(now.e, mInputs.e);
    if (!same) {
        mInputs = now;
        RebuildUnturned();
    }
    if (mTurns) {
        const double c = std::cos(turn), s = std::sin(turn);
        // With turn 0 the second factor is the identity and mTurned equals place.
        mTurned = Product(mInputs.place, TMatrix3x3(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0));
    }
    // Matrices made earlier may contain the old turn or old inputs, so all of them are dropped;
    // each is made again at its next request.
    mMade = 0;
    Broadcast(msg_FramesRebuilt);
    mStale = false;
}

bool TLocalizer::IsMatrixFrame(int32_t frame) {
    return frame >= kFrameLocal && frame <= kFrameSupergalactic && frame != kFrameOrientation;
}

// Expects rebuilt frames, so callers run RebuildIfStale first. The pointer refers to a member
// whose content changes with later rebuilds; null means the frame has no matrix, as with
// kFrameOrientation.
const TMatrix3x3* TLocalizer::FrameMatrix(int32_t frame) {
    if (!IsMatrixFrame(frame)) return nullptr;
    // One bit per frame number: frame 1 uses 2, and frame 7 uses 128, the highest bit a uint8_t
    // holds.
    const uint8_t bit = uint8_t(1u << frame);
    if ((mMade & bit) == 0) {
        const TMatrix3x3& u = mUnturned[frame];
        // In the local mode a sky vector is taken to the unturned horizon first and turned last,
        // hence T · U. In the other modes a local vector has its turn undone first, hence U · Tᵀ.
        if (!IsTurned(frame))
            mFrames[frame] = u;
        else if (frame != kFrameLocal)
            mFrames[frame].SetProduct(mTurned, u);
        else
            mFrames[frame].SetProduct(u, Transposed(mTurned));
        mMade |= bit;
    }
    return &mFrames[frame];
}

// An unknown frame leaves out untouched.
void TLocalizer::GetFrameMatrix(int32_t frame, TMatrix3x3& out) {
    RebuildIfStale();
    if (frame == kFrameOrientation) {
        out = kIdentityMatrix;
    } else if (const TMatrix3x3* m = FrameMatrix(frame)) {
        out = *m;
    }
}

void TLocalizer::ToBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) {
    RebuildIfStale();
    if (frame == kFrameOrientation) {
        out = in;
    } else if (const TMatrix3x3* m = FrameMatrix(frame)) {
        TMatrix3x3::Times(out, *m, in);
    }
}

// Multiplying by the transpose applies the inverse rotation, so no inverse matrices are stored.
void TLocalizer::FromBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) {
    RebuildIfStale();
    if (frame == kFrameOrientation) {
        out = in;
    } else if (const TMatrix3x3* m = FrameMatrix(frame)) {
        TMatrix3x3::TransposeTimes(out, *m, in);
    }
}

bool TLocalizer::IsTurned(int32_t frame) const {
    if (!mTurns) return false;
    // Tests the mode the matrices were built for, not mMode, which may have changed since.
    return mInputs.mode == cmd_OrientLocal ? frame != kFrameLocal : frame == kFrameLocal;
}

void TLocalizer::Convert(int32_t fromFrame, int32_t toFrame, const TCartesian& in, TCartesian& out) {
    // A frame outside 1..7 on either side leaves out as it was.
    TCartesian base = in;
    if (fromFrame != kFrameOrientation && !IsMatrixFrame(fromFrame)) return;
    RebuildIfStale();
    // Between two sky frames of the local mode the place's turn cancels out.
    if (mInputs.mode == cmd_OrientLocal && IsMatrixFrame(toFrame) && IsTurned(fromFrame) && IsTurned(toFrame)) {
        // (T · A)ᵀ · (T · B) is Aᵀ · B, so this path needs no turned matrix for either frame and
        // saves two products after each clock step.
        TMatrix3x3::Times(base, mUnturned[fromFrame], in);
        TMatrix3x3::TransposeTimes(out, mUnturned[toFrame], base);
        return;
    }
    // Going through base keeps the source intact until it has been read, so in and out may be the
    // same vector.
    ToBaseFrame(fromFrame, in, base);
    FromBaseFrame(toFrame, base, out);
}

// Takes a J2000 vector to the true equator of date by way of the base frame. In the local mode
// this is (R · P)ᵀ · R = Pᵀ, free of the place.
void TLocalizer::ApplyForward(TCartesian& v) {
    RebuildIfStale();
    // Input and output are the same vector, so Times and TransposeTimes have to read all
    // components before writing.
    TMatrix3x3::Times(v, *FrameMatrix(kFrameJ2000), v);
    TMatrix3x3::TransposeTimes(v, *FrameMatrix(kFrameEquatorOfDate), v);
}

// The reverse of ApplyForward, from the equator of date to J2000; both frames have matrices, so
// the pointers are never null.
void TLocalizer::ApplyInverse(TCartesian& v) {
    RebuildIfStale();
    TMatrix3x3::Times(v, *FrameMatrix(kFrameEquatorOfDate), v);
    TMatrix3x3::TransposeTimes(v, *FrameMatrix(kFrameJ2000), v);
}

// The ecliptic conversions read the clock alone: they leave stale frames as they are.
void TLocalizer::EclipticToEquatorOfDate(TCartesian& v) {
    TMatrix3x3 e;
    EclipticMatrix(e);
    TMatrix3x3::Times(v, e, v);
}

void TLocalizer::EquatorToEclipticOfDate(TCartesian& v) {
    TMatrix3x3 e;
    EclipticMatrix(e);
    // The transpose of E leads from the equator back to the ecliptic.
    TMatrix3x3::TransposeTimes(v, e, v);
}
