#pragma once
// The observer at a fixed point in space, free of any body. It keeps a target, the point
// it is centred on (the Sun by default), measures its range from it, and keeps its own
// orientation, which only the user turns. The spaceship builds on it.
#include <cstdint>
#include <memory>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"
#include "location/location.h"

// What a stationary location needs of the view it moves without a jump: the view's gaze.
// The scene's projector provides it; locations sit below the scene.
class TLocationGaze {
public:
    virtual ~TLocationGaze() = default;
    // The rotation the user has given the view, on top of the location's orientation.
    virtual void GetGazeMatrix(TMatrix3x3& out) = 0;
    // Turns the view to look along the local forward axis (1, 0, 0); a view whose frame is
    // not the location's own stays as it is.
    virtual void LookForward() = 0;
};

// The orientation that shows, with the view turned to look forward, what the view shows now
// with the given orientation: transpose(G after) × G now × orientation.
void FoldGazeIntoOrientation(TLocationGaze& gaze, const TMatrix3x3& orientation, TMatrix3x3& out);

// The farthest any point may be from the Sun, metres.
constexpr double kLargestSunDistanceMetres = 1.3244741554361888e26;

class TStationaryLocation : public TLocation {
public:
    TStationaryLocation();
    TStationaryLocation& operator=(const TStationaryLocation&) = delete;

    uint32_t GetClassId() const override { return 'StLo'; }
    int16_t GetKindItem() const override { return 2; }
    // Another fixed point (or a spaceship) with the same target and orientation; the
    // positions are not compared.
    bool IsSameAs(const TLocation& other) const override;

    // ---- persistent forms ----
    void WriteToValueList(TValueList& list) const override;
    // Stores what the list holds without broadcasting; missing keys keep their values.
    void ReadFromValueList(const TValueList& list) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    // The ecliptic form of J2000 kept by some files, turned into frame 4 (or back, transposed).
    static void ConvertEclipticForm(TCartesian& v, bool transposed);

    // The distance and the ecliptic angles of the position, from string list 10142.
    void GetDescription(LStr255& out, bool full) override;

    // While the indicator shows: its box, and the scene's whole frame.
    bool GetPickAreas(const QDRect& sceneFrame, QDRect& first, QDRect& second) override;

    // ---- range: the distance from the target, metres ----
    void SetRange(double metres) override;
    double GetRange() const override;
    double GetMinimumRange() const override;
    // Keeps range + the target's distance from the Sun inside the largest distance, else
    // raises the range to the minimum; a NaN keeps the current range.
    void ClampRange(double& metres) override;

    // ---- place and orientation ----
    const TCartesian& GetTarget() const { return mTarget; }
    const TCartesian& GetStoredPosition() const { return mPosition; }
    // The unit vector from the target to the observer ((0, 0, 0) on the target).
    void GetRadialDirection(TCartesian& out) const;
    // Moves onto that direction from the target at the current range and turns the
    // zenith away from the target.
    void SetRadialDirection(const TCartesian& direction);
    void GetCentrePosition(TCartesian& out, int32_t& frame) const {
        out = mTarget;
        frame = 4;
    }
    // A point given in a frame (frame 4 when unbound): without a gaze it becomes the
    // position; with one the observer moves there keeping the view. Always broadcasts.
    void SetPositionFrom(TLocationGaze* gaze, int32_t frame, const TCartesian& point);
    // Moves the target to the point keeping the view. Always broadcasts.
    void SetCentrePosition(TLocationGaze* gaze, int32_t frame, const TCartesian& point);
    // Stores the orientation (optionally putting the target straight ahead), then 9600, 9604.
    void SetOrientation(const TMatrix3x3& orientation, bool placeTargetAhead);
    // Turns about the forward axis; a plain 9600 follows.
    void RollBy(double radians);
    // The forward axis in frame 4: the orientation's first row.
    void GetForwardDirection(TCartesian& out) const;
    // Keeps the range and puts the observer behind the target along the forward axis.
    void PlaceTargetAhead();
    // Turns the observer so that its zenith points away from the target.
    void OrientRadially();
    // Moves the observer and the target, folding the view's gaze into the orientation so
    // that what is on screen does not jump.
    void MoveKeepingView(TLocationGaze& gaze, const TCartesian& newPosition, const TCartesian& newTarget);

    // Shown while the observer is carried through space on a journey.
    bool IsInFlight() const { return mInFlight; }
    void SetInFlight(bool on) { mInFlight = on; }
    // ---- indicator settings ----
    virtual void ResetToDefaults();
    bool IsIndicatorShown() const { return mIndicatorShown; }
    void SetIndicatorShown(bool on) { mIndicatorShown = on; }
    const TRGBColor& GetIndicatorColour() const { return mIndicatorColour; }

protected:
    TStationaryLocation(const TStationaryLocation& other);
    std::unique_ptr<TLocation> CloneLocation() const override;
    // The stored position is the answer; nothing is computed.
    void ComputePosition(TCartesian& out) override;
    void ComputeOrientation(TMatrix3x3& out) override { out = mOrientation; }
    // For kinds that move on their own: no message is sent.
    void SetIndicatorColour(const TRGBColor& colour) { mIndicatorColour = colour; }
    void PremultiplyOrientation(const TMatrix3x3& turn);
    void MovePosition(const TCartesian& delta);

private:
    // Reads the position, orientation and target of a stream.
    void ReadPlace(LStream& stream, int32_t fileVersion);
    void ToFrame4(int32_t frame, const TCartesian& point, TCartesian& out);

    TCartesian mPosition{0.0, 0.0, 1.0};   // frame 4, AU
    TCartesian mTarget;                    // frame 4, AU; the Sun
    TMatrix3x3 mOrientation = kIdentityMatrix;
    TRGBColor mIndicatorColour;
    int16_t mLabelFontSize = 12;
    bool mIndicatorShown = false;
    bool mInFlight = false;
};

// Makes a location of the stream's class 'StLo'.
std::unique_ptr<TLocation> ReadStationaryLocation(LStream& stream, int32_t fileVersion);
