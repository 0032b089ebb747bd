#include "foundation/time/localizer.h"

#include "foundation/values/application_settings.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/scenery_switch.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/observer_place.h"
#include "foundation/geometry/refraction.h"

namespace {

struct SupergalacticAxes {
    TMatrix3x3 matrix;
    bool made = false;
};

SupergalacticAxes& Supergalactic() {
    static SupergalacticAxes axes;
    return axes;
}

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
    columns.SetColumns(x, y, pole);
    TQuaternion q;
    q.SetFromMatrix(columns);
    TCartesian axis;
    const double angle = q.ToAxisAngle(axis);
    s.matrix.SetRotationAbout(axis, angle);
    s.made = true;
}

void GetSupergalacticMatrix(TMatrix3x3& out) {
    InitSupergalacticMatrix();
    out = Supergalactic().matrix;
}

TLocalizer::TLocalizer(TClockOwner* situation) : mSituation(situation) {
    mMode = ApplicationSettings().GetDefaultOrientationMode();
    Invalidate();
    if (mSituation != nullptr)
        if (LBroadcaster* b = mSituation->GetBroadcaster()) b->AttachListener(this);
    InitSupergalacticMatrix();
}

TLocalizer::~TLocalizer() = default;

void TLocalizer::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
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
    Broadcast(msg_OrientationChanging);
    mMode = mode;
    Invalidate();
    Broadcast(msg_OrientationChanged);
    if (mode != cmd_OrientLocal) ApplySceneryToLocation(mSituation, false);
}

bool TLocalizer::IsLocalMode() {
    if (mMode < cmd_OrientLocal || mMode > cmd_OrientSupergalactic) mMode = cmd_OrientLocal;
    return mMode == cmd_OrientLocal;
}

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

void TLocalizer::ApplyRefraction(TCartesian& local) {
    if (RefractsSky()) RefractLocal(local);
}

void TLocalizer::RemoveRefraction(TCartesian& local) {
    if (RefractsSky()) UnrefractLocal(local);
}

void TLocalizer::Invalidate() {
    ++mChangeCount;
    mStale = true;
    Broadcast(msg_FramesStale);
}

// O (J2000 → local horizon), P (true equator of date → J2000) and E (mean ecliptic of
// date → true equator of date); the identity for what the situation lacks.
void TLocalizer::FetchInputs(TMatrix3x3& o, TMatrix3x3& p, TMatrix3x3& e) const {
    o = p = e = kIdentityMatrix;
    if (mSituation == nullptr) return;
    if (TObserverPlace* location = mSituation->GetObserverPlace()) location->GetOrientation(o);
    if (TFlowingTime* clock = mSituation->GetCurrentClock()) {
        clock->GetPrecessionNutationMatrix(p, true);
        clock->GetEclipticToEquatorMatrix(e);
    }
}

void TLocalizer::EclipticMatrix(TMatrix3x3& e) const {
    e = kIdentityMatrix;
    if (mSituation == nullptr) return;
    if (TFlowingTime* clock = mSituation->GetCurrentClock()) clock->GetEclipticToEquatorMatrix(e);
}

void TLocalizer::Recompute() {
    if (mMode < cmd_OrientLocal || mMode > cmd_OrientSupergalactic) mMode = cmd_OrientLocal;
    TObserverPlace* place = mSituation != nullptr ? mSituation->GetObserverPlace() : nullptr;
    mRefractsSky = place != nullptr && place->SeesRefractedSky();
    TMatrix3x3 o, p, e, s;
    FetchInputs(o, p, e);
    GetSupergalacticMatrix(s);
    const TMatrix3x3& g = kGalacticToEquatorial;
    switch (mMode) {
        case cmd_OrientLocal:
            mLocal = kIdentityMatrix;
            mJ2000 = o;
            mEquatorOfDate = Product(mJ2000, p);
            mEcliptic = Product(mEquatorOfDate, e);
            mGalactic = Product(mJ2000, g);
            mSupergalactic = Product(mJ2000, s);
            break;
        case cmd_OrientEquatorial:
            mEquatorOfDate = kIdentityMatrix;
            mLocal = Product(Transposed(p), Transposed(o));
            mJ2000 = Product(mEquatorOfDate, Transposed(p));
            mEcliptic = Product(mEquatorOfDate, e);
            mGalactic = Product(mJ2000, g);
            mSupergalactic = Product(mJ2000, s);
            break;
        case cmd_OrientEcliptic:
            mEcliptic = kIdentityMatrix;
            mEquatorOfDate = Transposed(e);
            mJ2000 = Product(mEquatorOfDate, Transposed(p));
            mLocal = Product(mJ2000, Transposed(o));
            mGalactic = Product(mJ2000, g);
            mSupergalactic = Product(mJ2000, s);
            break;
        case cmd_OrientGalactic:
            mGalactic = kIdentityMatrix;
            mJ2000 = Transposed(g);
            mEquatorOfDate = Product(mJ2000, p);
            mLocal = Product(mJ2000, Transposed(o));
            mEcliptic = Product(mEquatorOfDate, e);
            mSupergalactic = Product(mJ2000, s);
            break;
        default:   // supergalactic
            mSupergalactic = kIdentityMatrix;
            mJ2000 = Transposed(s);
            mEquatorOfDate = Product(mJ2000, p);
            mLocal = Product(mJ2000, Transposed(o));
            mEcliptic = Product(mEquatorOfDate, e);
            mGalactic = Product(mJ2000, g);
            break;
    }
    Broadcast(msg_FramesRebuilt);
    mStale = false;
}

const TMatrix3x3* TLocalizer::FrameMatrix(int32_t frame) const {
    switch (frame) {
        case kFrameLocal: return &mLocal;
        case kFrameGalactic: return &mGalactic;
        case kFrameEclipticOfDate: return &mEcliptic;
        case kFrameJ2000: return &mJ2000;
        case kFrameEquatorOfDate: return &mEquatorOfDate;
        case kFrameSupergalactic: return &mSupergalactic;
        default: return nullptr;
    }
}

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

void TLocalizer::FromBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) {
    RebuildIfStale();
    if (frame == kFrameOrientation) {
        out = in;
    } else if (const TMatrix3x3* m = FrameMatrix(frame)) {
        TMatrix3x3::TransposeTimes(out, *m, in);
    }
}

void TLocalizer::Convert(int32_t fromFrame, int32_t toFrame, const TCartesian& in, TCartesian& out) {
    // A frame outside 1..7 on either side leaves out as it was.
    TCartesian base = in;
    if (fromFrame != kFrameOrientation && FrameMatrix(fromFrame) == nullptr) return;
    ToBaseFrame(fromFrame, in, base);
    FromBaseFrame(toFrame, base, out);
}

void TLocalizer::ApplyForward(TCartesian& v) {
    RebuildIfStale();
    TMatrix3x3::Times(v, mJ2000, v);
    TMatrix3x3::TransposeTimes(v, mEquatorOfDate, v);
}

void TLocalizer::ApplyInverse(TCartesian& v) {
    RebuildIfStale();
    TMatrix3x3::Times(v, mEquatorOfDate, v);
    TMatrix3x3::TransposeTimes(v, mJ2000, v);
}

void TLocalizer::EclipticToEquatorOfDate(TCartesian& v) {
    RebuildIfStale();
    TMatrix3x3 e;
    EclipticMatrix(e);
    TMatrix3x3::Times(v, e, v);
}

void TLocalizer::EquatorToEclipticOfDate(TCartesian& v) {
    RebuildIfStale();
    TMatrix3x3 e;
    EclipticMatrix(e);
    TMatrix3x3::TransposeTimes(v, e, v);
}
