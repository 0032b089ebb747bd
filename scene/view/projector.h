#pragma once
// The scene's projector: the view direction (the gaze) and the stereographic projection of
// the sky around it. Sky directions in any of the seven frames become pane points and back;
// the combined gaze-and-frame rotation is cached for the last frame asked for, so that a
// layer projecting thousands of directions pays for one matrix product per direction.
// The flat projector shows the sky as seen from inside; the flipped kinds mirror it.
#include <cstdint>
#include <memory>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "location/stationary_location.h"
#include "scene/scene_messages.h"
#include "scene/view/grid_projection.h"

class TLocalizer;
class TScene;
struct TFloatColour;

// Projection kinds, which are also the scene's projection commands.
constexpr int32_t kProjectionFlat = 4802;
constexpr int32_t kProjectionMirrorLeftRight = 4813;
constexpr int32_t kProjectionMirrorTopBottom = 4814;
constexpr int32_t kProjectionMirrorBoth = 4815;

constexpr double kProjectorLargestScale = 71582788.0;   // pixels per radian
constexpr double kRimFactor = 2.2222222222222223;        // 20/9: the sky circle, about 96 degrees out

// Settings the scene reads from the application's preferences.
struct TScenePreferences {
    double frameRate = 30.0;                      // ticks per second
    double backgroundFactor = 0.25;               // while the program is not on duty
    double zoomSpeed = 0.12;                      // the preferences' zoom step
    double standardField = 1.7453292519943295;    // the preferred field of view, radians (100 degrees)
    bool wholeSkyZoom = false;                    // zoom out until the sky circle fits the pane
    bool horizonHold = true;                      // keep the view above the minimum altitude
    double framingHoldAzimuth = 180.0;            // degrees, the framed view of the lowered horizon
    double framingHoldAltitude = 80.0;
    bool liveDrag = false;                        // a held grab follows flowing time
    bool animate = true;                          // view changes glide and zoom in frames
    double glideSpeed = 3000.0;                   // pixels per second
    double homeAltitude = 20.0;                   // degrees, the home view
    double homeAzimuth = 180.0;                   // degrees, in the gaze's convention
    bool feetNearSurfaceOnly = true;              // the feet command only on a surface, below 120 km
};
TScenePreferences& GetScenePreferences();

// What the framed view of a lowered horizon needs of the situation: whether the observer
// stands on a body of at least 100 km radius whose horizon is shown, and at what elevation.
class THorizonGround {
public:
    virtual ~THorizonGround() = default;
    virtual bool StandsOnShownGround(double& elevationMetres) = 0;
};

// The view direction in the base frame and its rotation matrix, rebuilt lazily.
class TGaze : public LBroadcaster {
public:
    // The latitude is clamped to [-pi/2, pi/2]; 10005 and 10010 are sent.
    TGaze(double latitude, double longitude);
    ~TGaze() override = default;

    // The latitude and longitude the matrix is built from.
    virtual void GetMatrixAngles(double& latitude, double& longitude) = 0;
    virtual void AdjustMatrixAngles(double&, double&) {}

    // Normalises the vector; straight up or down keeps the longitude. Always announced.
    void SetDirection(const TCartesian& direction, bool settled);
    const TSpherical& GetGaze() const { return mGaze; }
    const TMatrix3x3& GetMatrix();
    // The rotation that takes the direction at these angles to the view's axis.
    static TMatrix3x3 MatrixOfAngles(double latitude, double longitude);
    bool IsMatrixStale() const { return mMatrixStale; }

    // Marks the matrix stale and sends 10005, then 10010 when settled.
    void BroadcastGazeChanged(bool settled);
    void BroadcastGazeSettled();

protected:
    void Send(int32_t number);

    TSpherical mGaze;
    bool mMatrixStale = true;
    TMatrix3x3 mMatrix;
};

class TProjector : public LListener, public TGaze, public TGridProjection, public TLocationGaze {
public:
    // paneSize holds (height, width).
    TProjector(VPoint paneSize, double latitude, double longitude, double scale, TLocalizer* localizer,
               double minimumScaleFactor);
    ~TProjector() override;

    void ReceiveMessage(TMessage* message) override;
    void GetMatrixAngles(double& latitude, double& longitude) override;
    void AdjustMatrixAngles(double& latitude, double& longitude) override;

    virtual int32_t GetKind() const = 0;
    virtual bool IsMirroredLeftRight() const { return false; }
    virtual bool IsMirroredTopBottom() const { return false; }
    virtual bool IsFlat() const { return false; }

    // ---- gaze ----
    virtual void GetGazeInFrame(int32_t frame, TCartesian& out);
    virtual void SetGazeDirection(int32_t frame, const TCartesian& direction, bool settled);
    virtual void SetGazeLatitude(int32_t frame, double latitude, bool settled);
    virtual void SetGazeLongitude(int32_t frame, double longitude, bool settled);
    virtual void SetGazeSpherical(int32_t frame, const TSpherical& direction, bool settled);
    void GetGazeInMainFrame(TSpherical& out);
    // The frame the gaze is held in (the localizer's frame in force) and conversions into it.
    int32_t GetGazeFrame() const { return CurrentFrame(); }
    // A sky direction goes where it is drawn, lifted by the air.
    void FrameToGazeFrame(int32_t frame, const TCartesian& in, TCartesian& out) const { ToApparentBase(frame, in, out); }
    void GetGazeInFrame5(TSpherical& out);
    // The direction under the middle of the view rectangle; straight up or down takes the
    // matrix longitude.
    void GetCentreSkyPosition(const FRect& viewRect, int32_t frame, TSpherical& out);
    const TSpherical& GetMatrixAnglesUsed() const { return mMatrixAngles; }

    // ---- a fixed observer moved keeping the view ----
    // The gaze's own rotation, without the offset that places the projection axis below the
    // middle: that offset changes with the gaze's height, and folding it in would turn the
    // view when the gaze is moved to look forward.
    void GetGazeMatrix(TMatrix3x3& out) override { out = MatrixOfAngles(GetGaze().latitude, GetGaze().longitude); }
    void LookForward() override;

    // ---- projection ----
    // The direction in the frame as a pane point, written in every case; true when it lies
    // no further behind the projection centre than the rim.
    bool ProjectFromFrame(int32_t frame, const TCartesian& direction, FPoint& point) final;
    // As ProjectFromFrame, truncated toward zero; far outside points keep their side of the
    // pane (16-bit: clamped to -32767..32767; 32-bit: saturated).
    bool ProjectToPoint(int32_t frame, const TCartesian& direction, QDPoint& point);
    bool ProjectToVPoint(int32_t frame, const TCartesian& direction, VPoint& point);
    // In 1/256 pixel.
    bool ProjectToFixedPoint(int32_t frame, const TCartesian& direction, VPoint& point);
    // Visible and inside the half-open rectangle.
    virtual bool ProjectFromFrameIntoRect(int32_t frame, const TCartesian& direction, const FRect& rect, FPoint& point);
    bool ProjectBaseVectorToVPoint(const TCartesian& direction, VPoint& point);
    bool ProjectBaseVectorToFPoint(const TCartesian& direction, FPoint& point);

    // False outside the sky circle (out untouched), else the unit vector in the frame.
    bool UnprojectToFrame(int32_t frame, FPoint point, TCartesian& out);
    void UnprojectFPointToFrame(int32_t frame, FPoint point, TCartesian& out);
    bool UnprojectToBaseFrame(FPoint point, TCartesian& out);

    // The frame's rotation to the view; without the air's lift, which no matrix can hold.
    void GetFrameMatrix(int32_t frame, TMatrix3x3& out);
    // Directions, as ProjectFromFrame sees them: a sky frame's lifted by the air.
    void TransformToView(int32_t frame, TCartesian& vector);
    void ViewToFrame(int32_t frame, TCartesian& vector);
    // View axes to the eye axes of light directions: (x, y, z) becomes (-y, x, -z).
    static void ViewToEyeAxes(TCartesian& vector);

    // The projection of a view vector, and its inverse, for this kind.
    virtual bool ProjectViewToFPoint(const TCartesian& view, FPoint& point) const = 0;
    virtual void UnprojectToView(FPoint point, TCartesian& view) const = 0;
    virtual bool UnprojectInsideRim(FPoint point, TCartesian& view) const = 0;
    virtual bool IsInsideRim(FPoint point) const = 0;
    virtual double GetRimRadius() const = 0;
    // Pixels of the radius of a disc of angular radius angle around the view vector.
    virtual double GetScreenRadius(const TCartesian& view, double angle) const { return angle * mScale; }
    // A point inside the sky circle moves to the same distance outside it.
    void MirrorAcrossRim(FPoint& point) const;

    // ---- scale ----
    // -1.0 gives the pane scale unlimited; with limit the scale stays between the zoom
    // scale and the largest scale. Always announced (10004).
    void SetScale(double scale, bool limit);
    void SetScaleWithMagnitudeScale(double scale, double magnitudeScale, bool limit);
    // True when the scale had to change.
    bool LimitScale(double& scale) const;
    double GetScale() const { return mScale; }
    int32_t GetScaleWhole() const { return mScaleWhole; }
    double GetInverseScale() const { return mInverseScale; }
    double GetRadiansPerPixel() const { return mInverseScale; }
    // The larger pane side over the preferred field of view.
    double GetPaneScale() const;
    // The smallest allowed scale.
    double GetZoomScale() const;
    // Hundredths of a magnitude.
    int16_t GetAutoMagnitudeLimit(bool useMagnitudeScale);

    // ---- pane and centre ----
    void SetPaneSize(VPoint paneSize, double latitude);
    VPoint GetPaneSize() const { return {mPaneHeight, mPaneWidth}; }
    int32_t GetWidth() const { return mPaneWidth; }
    int32_t GetHeight() const { return mPaneHeight; }
    FPoint GetCentre() const { return mCentre; }
    bool IsCentred() const { return mCentred; }
    virtual bool IsHorizonFraming();
    virtual void UpdateCentring();
    double ComputeCentreV(int32_t height, double latitude) const;

    // ---- altitude, roll, rim ----
    // Sends 10017; in local mode with the horizon hold on, keeps the direction at or above
    // the minimum altitude and answers whether it moved.
    bool ConstrainToMinimumAltitude(int32_t frame, TSpherical& direction);
    void SetMinimumAltitude(double altitude);
    double GetMinimumAltitude() const { return mMinimumAltitude; }
    void MarkRollReference();
    double GetRollOffset();
    // False (nothing changed) when a tracked object is followed and the roll is past 90
    // degrees.
    bool LevelRoll(bool tracking);
    // The ring outside the sky circle to paint: false when there is none.
    struct TRing {
        FPoint centre;
        double inner = 0.0;
        double outer = 0.0;
    };
    bool GetOutsideRimRing(const FRect& viewRect, TRing& ring) const;
    // Paints that ring of the scene's view in the colour through the drawing port's ring
    // fill (the native build draws nothing).
    virtual void DrawOutsideRim(TScene* scene, const TFloatColour& colour);
    // While the statistics window is open: the scale as "PPR", and a cross marked "Geo" at
    // the projection centre (the native build reports nothing).
    virtual void DebugReportStatistics();

    void SetHorizonGround(THorizonGround* ground) { mGround = ground; }
    // The sky's frames are drawn lifted by the air (the observer stands on the Earth's ground).
    bool RefractsSky() const;
    TLocalizer* GetLocalizer() const { return mLocalizer; }

    // ---- TGridProjection ----
    bool UnprojectFPointToFrame(int32_t frame, float x, float y, TCartesian& direction) override;
    bool IsWithinSkyArea(float x, float y) const override { return IsInsideRim(FPoint{y, x}); }
    FPoint GetScreenCentre() const override { return mCentre; }
    double GetPixelsPerRadian() const override { return mScale; }
    double GetPixelAngle() const override { return mInverseScale; }
    FRect GetViewRect() const override { return FRect(0.0f, 0.0f, float(mPaneHeight), float(mPaneWidth)); }

protected:
    // Rebuilds the cache when the frame differs or the gaze matrix is stale.
    const TMatrix3x3& FrameCache(int32_t frame) {
        if (mCachedFrame != frame || mMatrixStale) RebuildFrameCache(frame);
        return mFrameCache;
    }
    void RebuildFrameCache(int32_t frame);
    // A sky direction in the cached frame to the view and back, through the local frame,
    // lifted by the air on the way (only while mRefracting).
    void RefractedToView(const TCartesian& direction, TCartesian& view) const;
    void ViewToUnrefracted(const TCartesian& view, TCartesian& direction) const;
    // In any frame: what the view sees of a sky direction in the base frame, and back.
    void ToApparentBase(int32_t frame, const TCartesian& in, TCartesian& out) const;
    void FromApparentBase(int32_t frame, const TCartesian& in, TCartesian& out) const;
    bool RefractsFrame(int32_t frame) const;
    bool IsLocalMode() const;
    int32_t CurrentFrame() const;
    void ToBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) const;
    void FromBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) const;
    // After a gaze change in the current frame.
    void GazeStored(bool settled);
    void SetGazeAngleInFrame(int32_t frame, double TSpherical::*angle, double value, bool settled);
    void ApplyHorizonFraming(double& latitude, double& longitude);

    double mMinimumAltitude = 0.0;
    TSpherical mMatrixAngles;
    bool mMagnitudeDirty = true;
    int16_t mCachedMagnitudeLimit = 0;
    int32_t mScaleWhole = 0;
    double mScale = 1.0;
    double mInverseScale = 1.0;
    double mInverseMagnitudeScale = 1.0;
    double mMinimumScaleFactor;
    bool mHorizonFramingAllowed = true;
    bool mCentred = false;
    TCartesian mSavedGaze;
    FPoint mCentre;
    int32_t mPaneHeight = 0;
    int32_t mPaneWidth = 0;
    TLocalizer* mLocalizer;
    TMatrix3x3 mFrameCache;
    int32_t mCachedFrame = 0;
    // The cached frame is of the sky and the observer sees it through the air near the
    // ground: its directions go to the local frame, are lifted there, and go on to the view.
    // The local frame itself (its grid, the ground, the compass) is the apparent one.
    bool mRefracting = false;
    TMatrix3x3 mSkyToLocal;
    TMatrix3x3 mLocalToView;
    TCartesian mRollPointA;
    TCartesian mRollPointB;
    double mRollReference = 0.0;
    THorizonGround* mGround = nullptr;
};

// The stereographic projection of the sky as seen from inside.
class TFlatProjector : public TProjector {
public:
    TFlatProjector(VPoint paneSize, double latitude, double longitude, double scale, TLocalizer* localizer);

    int32_t GetKind() const override { return kProjectionFlat; }
    bool IsFlat() const override { return true; }
    bool ProjectFromFrameIntoRect(int32_t frame, const TCartesian& direction, const FRect& rect, FPoint& point) override;
    bool ProjectViewToFPoint(const TCartesian& view, FPoint& point) const override;
    void UnprojectToView(FPoint point, TCartesian& view) const override;
    bool UnprojectInsideRim(FPoint point, TCartesian& view) const override;
    bool IsInsideRim(FPoint point) const override;
    double GetRimRadius() const override { return mScale * kRimFactor; }
    double GetScreenRadius(const TCartesian& view, double angle) const override;

protected:
    // The unmirrored projection and its inverse.
    bool ProjectFlat(const TCartesian& view, FPoint& point) const;
    void UnprojectFlat(FPoint point, TCartesian& view) const;
    bool InsideRimFlat(FPoint point) const;
};

// The flat projection mirrored left-right (4813), top-bottom (4814) or both (4815).
class TFlippedFlatProjector : public TFlatProjector {
public:
    TFlippedFlatProjector(VPoint paneSize, double latitude, double longitude, double scale, TLocalizer* localizer,
                          int32_t kind);

    int32_t GetKind() const override { return mKind; }
    bool IsMirroredLeftRight() const override { return mMirrorLeftRight; }
    bool IsMirroredTopBottom() const override { return mMirrorTopBottom; }
    bool ProjectFromFrameIntoRect(int32_t frame, const TCartesian& direction, const FRect& rect, FPoint& point) override;
    bool ProjectViewToFPoint(const TCartesian& view, FPoint& point) const override;
    void UnprojectToView(FPoint point, TCartesian& view) const override;
    bool UnprojectInsideRim(FPoint point, TCartesian& view) const override;
    bool IsInsideRim(FPoint point) const override;

private:
    FPoint Mirrored(FPoint point) const;

    int32_t mKind;
    bool mMirrorLeftRight;
    bool mMirrorTopBottom;
};

// A projector of the kind (4802, 4813, 4814, 4815; any other kind gives the flat one).
std::unique_ptr<TProjector> MakeProjector(int32_t kind, VPoint paneSize, double latitude, double longitude,
                                          double scale, TLocalizer* localizer);

// A point of space (light years, in the frame) as the observer at observerAU (astronomical
// units, same frame) sees it.
bool ProjectPositionInLightYears(TProjector& projector, const TCartesian& observerAU, const TCartesian& position,
                                 int32_t frame, FPoint& point);
