#pragma once
// TLocalizer: the rotations between the seven sky frames of a situation, for its current
// time and place. Each frame f has a matrix M(f) that takes vectors in f to the
// orientation frame (6), which is the frame the orientation mode names: switching the mode
// turns the whole sky. The matrices are rebuilt lazily, on the first use after the time,
// the place or the mode changed.
#include <cstdint>

#include "foundation/geometry/matrices.h"
#include "foundation/foundation_commands.h"
#include "foundation/foundation_messages.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/messaging/broadcaster.h"

class TClockOwner;

class TLocalizer : public LListener, public LBroadcaster {
public:
    // Takes the preferences' default mode and listens to the situation (not owned; its
    // current clock and location give the time and the place).
    explicit TLocalizer(TClockOwner* situation);
    ~TLocalizer() override;

    void ReceiveMessage(TMessage* message) override;

    void SetMode(int32_t mode);
    int32_t GetMode() const { return mMode; }
    bool IsLocalMode();
    int32_t CurrentFrame();

    void Invalidate();
    // Invalidate without the broadcast: the frames of a situation computing at another instant.
    void MarkStale() {
        ++mChangeCount;
        mStale = true;
    }
    void Recompute();
    bool IsStale() const { return mStale; }
    int32_t GetChangeCount() const { return mChangeCount; }

    // Frames outside 1..7 leave out as it was; frame 6 is the identity.
    void GetFrameMatrix(int32_t frame, TMatrix3x3& out);
    void ToBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out);
    void FromBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out);
    void Convert(int32_t fromFrame, int32_t toFrame, const TCartesian& in, TCartesian& out);
    // Whether the place's sky is seen lifted by the air (TObserverPlace::SeesRefractedSky),
    // read with the frames.
    bool RefractsSky() {
        RebuildIfStale();
        return mRefractsSky;
    }
    // A sky direction in the local frame (1) as it is seen from the place: lifted by the air
    // where RefractsSky, else left as it is.
    void ApplyRefraction(TCartesian& local);
    // Its inverse: the true direction of what is seen there.
    void RemoveRefraction(TCartesian& local);

    // J2000 equatorial → true equator of date, and back, whatever the mode.
    void ApplyForward(TCartesian& v);
    void ApplyInverse(TCartesian& v);
    // Mean ecliptic of date ↔ true equator of date.
    void EclipticToEquatorOfDate(TCartesian& v);
    void EquatorToEclipticOfDate(TCartesian& v);

private:
    void RebuildIfStale() {
        if (mStale) Recompute();
    }
    static bool IsMatrixFrame(int32_t frame);
    // Whether M(frame) holds the place's turn.
    bool IsTurned(int32_t frame) const;
    // M(frame) for frames 1..5 and 7, made on first use after a rebuild; else null.
    const TMatrix3x3* FrameMatrix(int32_t frame);
    void FetchInputs(TMatrix3x3& place, double& turn, TMatrix3x3& rest, TMatrix3x3& p, TMatrix3x3& e);
    void EclipticMatrix(TMatrix3x3& e) const;
    // The frames' matrices without the place's turn, from the inputs below.
    void RebuildUnturned();
    void Broadcast(int32_t number);

    // The inputs of the last rebuild: the orientation O = place · Rz(turn) · rest (place the
    // identity, turn 0 and rest O where the place gives it whole), P and E of the clock.
    struct Inputs {
        TMatrix3x3 place;
        TMatrix3x3 rest;
        TMatrix3x3 p;
        TMatrix3x3 e;
        int32_t mode = 0;
    };
    Inputs mInputs;
    bool mUnturnedValid = false;
    bool mTurns = false;   // whether the place has a turn to apply
    // place · Rz(turn): the only part that changes while the time moves and the place and
    // the clock's slow matrices stay.
    TMatrix3x3 mTurned;
    // Indexed by frame: M(f) with the turn taken out (M(f) = mTurned · U(f) in the local
    // mode, M(1) = U(1) · mTurnedᵀ in the others), and M(f) as made since the last rebuild.
    TMatrix3x3 mUnturned[8];
    TMatrix3x3 mFrames[8];
    uint8_t mMade = 0;   // bit f: mFrames[f] is up to date
    int32_t mMode = cmd_OrientLocal;
    bool mStale = true;
    bool mRefractsSky = false;
    int32_t mChangeCount = 0;
    TClockOwner* mSituation;
};

// S: supergalactic → J2000 equatorial, made exactly orthonormal once per run.
void InitSupergalacticMatrix();
void GetSupergalacticMatrix(TMatrix3x3& out);
