#pragma once
// The per-situation half of a solar-system body. The fixed data lives in the static body
// (TStaticPlanet), shared by every document; each situation owns one TDynamicPlanet per
// static body, holding what depends on the time, the observer and the scene: positions and
// their caches, the observer-relative vector, screen geometry, orientation, the orbit
// matrix, and the label and trail switches. The bodies of a situation form a tree (the Sun
// at the root) through TFamilyObject; the root owns its descendants and the situation owns
// the root.
//
// Positions are TCartesian vectors in AU referred to the equator and equinox of the date
// (localizer frame 5). Times are T, Julian centuries of dynamical time from J2000.
// Accuracies are angles in radians, smaller finer, 0 the complete theory.
//
// Where the operations live: construction, messages, switches and their persistent form in
// dynamic_planet.cpp / dynamic_switches.cpp; the position pipeline in dynamic_pipeline.cpp;
// positions from elements in dynamic_elements.cpp; orientation in dynamic_orientation.cpp.
// ComputeMagnitude's base form and SolarEclipseFraction belong to the apparent-magnitude and
// eclipse code (dynamic_magnitude.cpp, dynamic_eclipse.cpp). The view geometry, surface points
// and shadow geometry the drawing reads are in dynamic_view_geometry.cpp, dynamic_surface.cpp
// and dynamic_shadow_geometry.cpp, over the pure geometry of ephemeris/geometry.
#include <cstdint>
#include <memory>
#include <vector>

#include "ephemeris/bodies/family_object.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/ephemeris_messages.h"
#include "ephemeris/geometry/shadow_cone.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/rgb_color.h"

class LStream;
class TLocalizer;
class TBodyOrbitCurve;
class TPlanetLayerLinks;
class TPlanetTrailSettings;
class TPlanetOptions;
class TPlanetPath;
class TScene;
class TBodySituation;
class TStaticPlanet;
class TValueList;

// Static body types the dynamic body tests.
enum : int32_t {
    kBodyTypeComet = 2,
    kBodyTypeEarthSatellite = 4,
    kBodyTypeAsteroid = 5,
    kBodyTypeSecondSatellite = 6,
};
// The group argument of the switches that selects every body.
constexpr int32_t kAllBodyGroups = 0x7FFFFFFE;

constexpr int16_t kMagnitudeNotComputed = 0x7FFF;
// The coarse accuracy of the light-time pre-pass and of coarse positions: 3 degrees.
constexpr double kCoarseAccuracy = 0.05235987755982989;
// Five metres in AU: the observer distance that replaces an exact zero.
constexpr double kMinimumViewDistance = 3.342293562027897e-11;
constexpr double kNeverTime = -1e25;

// 10312: the static body is replaced by the one the message names.
class TSwapMessage final : public TMessage {
public:
    explicit TSwapMessage(TStaticPlanet* replacement)
        : TMessage(msg_StaticBodyReplaced), mReplacement(replacement) {}
    TStaticPlanet* GetReplacement() const { return mReplacement; }

private:
    TStaticPlanet* mReplacement;
};

class TDynamicPlanet;

// 9730 and other messages that name a dynamic body.
class TPlanetMessage final : public TMessage {
public:
    TPlanetMessage(int32_t number, TDynamicPlanet* body) : TMessage(number), mBody(body) {}
    TDynamicPlanet* GetBody() const { return mBody; }

private:
    TDynamicPlanet* mBody;
};

class TDynamicPlanet : public TFamilyObject, public LListener, public LBroadcaster {
public:
    TDynamicPlanet(TStaticPlanet* staticBody, int32_t ownCode, int32_t parentCode, TBodySituation* situation);
    // Sends 9730 naming the body, clears the situation's root when it is this body, deletes
    // the trails; the family part then deletes the children.
    ~TDynamicPlanet() override;

    // ---- Virtual operations, in slot order ----------------------------------------------
    // The static body's messages go to HandleBodyMessage; any other message is ignored.
    void ReceiveMessage(TMessage* message) override;
    virtual void HandleBodyMessage(TMessage* message);
    // Apparent magnitude in hundredths, cached in cachedMagnitude; writes the eclipse flag.
    virtual int16_t ComputeMagnitude(bool* eclipsed);
    // Illuminated fraction of the disc, 0..100.
    virtual double GetIlluminatedPercent();
    // Rotation angle in [0, 2π) at T plus the extra angle.
    virtual double GetRotationAngle(double T, double extraAngle);
    // Equatorial vectors of the date into the local frame at a surface point (longitude,
    // latitude): z toward the zenith.
    virtual void GetBodyFixedMatrix(double T, const TSpherical& surfacePoint, TMatrix3x3& out);
    // Where the body-fixed matrix above is SurfacePlaceMatrix(latitude) · Rz(angle), with only
    // the angle turning with T: that angle (the longitude in it). False where the body's pole
    // moves too, so that the matrix has to be made whole.
    virtual bool GetBodyFixedTurn(double /*T*/, const TSpherical& /*surfacePoint*/, double& /*angle*/) {
        return false;
    }
    // Position relative to the root, the parent's first.
    virtual void GetSystemPosition(TCartesian& out, double T, int32_t stamp, double accuracy);
    virtual bool IsObserverBody();
    virtual void GetPositionVector(TCartesian& out) const { out = relativePosition; }
    // The theory: fills theoryPosition (and achievedAccuracy) for T. The base form solves
    // Kepler's problem with the static body's element set.
    virtual void ComputePosition(double T);
    // relativePosition from theoryPosition; the base form applies orbitMatrix.
    virtual void StorePosition();
    virtual void UpdateOrientation(double T);
    virtual void UpdatePosition(double accuracy, double T);
    virtual bool HasRings() const { return false; }
    // Series truncation; only the series bodies do anything.
    virtual void ClearTermCounts() {}
    virtual void MarkTermsSummed() {}
    virtual void ChooseTermCounts(double /*accuracy*/) {}

    // ---- Static body, situation, tree ---------------------------------------------------
    void SetStaticBody(TStaticPlanet* body);
    TStaticPlanet* GetStaticBody() const { return staticBody; }
    TBodySituation* GetSituation() const { return situation; }
    // Copies the situation's localizer, planet layer, handler and options into this body
    // and every descendant.
    void CacheSituationLinks();
    TDynamicPlanet* FindBodyByCode(int32_t code);
    TDynamicPlanet* GetParentBody() const { return mParentBody; }
    bool HasChildOfType3() const;

    // ---- Switches -----------------------------------------------------------------------
    void SetShowLabel(bool on, bool recurse, int32_t group);
    // As SetShowLabel, for the orbit switch.
    void SetShowOrbit(bool on, bool recurse, int32_t group);
    void SetShowPath(bool on, bool recurse, int32_t group);
    void SetShowLocalPath(bool on, bool recurse, int32_t group);
    void ClearPaths();
    TPlanetPath* GetPath() const { return path.get(); }
    TPlanetPath* GetLocalPath() const { return localPath.get(); }
    // White, the static body's orbit colour, or the tint; each channel inverted on request.
    TRGBColor& GetOrbitColour(TRGBColor& out, bool invert) const;

    bool AnyShowSwitchOn() const;
    void WriteShowFlagsToValueList(TValueList& list);
    void ReadShowFlagsFromValueList(const TValueList& list);
    // Writes the switched bodies of the subtree (the caller ends the list with code 0).
    void WriteShowFlagsToStream(LStream& stream, int32_t version);
    // Reads entries up to and including the code 0; this body is the root the codes are
    // looked up in.
    void ReadShowFlagsFromStream(LStream& stream, int32_t version);

    // ---- Sizes ----------------------------------------------------------------------------
    double GetRadius() const;
    double GetSizeFactor() const { return sizeFactor; }
    double GetScaledRadius() const { return GetRadius() * sizeFactor; }
    // The sine of the altitude at which things rise and set for an observer that high above
    // this body (metres): near the ground 34' of refraction below the horizon on the Earth
    // and the geometric horizon elsewhere; higher up the horizon's dip, never below -1.
    double GetHorizonSine(double elevationMetres) const;
    // Whether the sky seen from that high above this body is lifted by the air: on the Earth,
    // near the ground (where the rise and set level holds the standard refraction).
    bool SeesRefractedSky(double elevationMetres) const;
    // Stores viewDistance and answers whether viewStamp equals the change count.
    bool GetDistanceAndTest(int32_t changeCount, double& distance) const;

    // ---- Position pipeline ----------------------------------------------------------------
    // Observer position o relative to the body's parent.
    void UpdateApparentPosition(double accuracy, const TCartesian& observer, double T, int32_t stamp);
    // Observer position relative to the Sun; the stamp is the situation's change count.
    void GetApparentVector(double accuracy, const TCartesian& observer, double T, TCartesian& out);
    // Light time in Julian centuries for a distance in AU (0 in the edition without it).
    static double LightTimeCenturies(double distance);
    void ResetPositionTime(double T);
    void InvalidatePositionCaches();
    double GetSunElevationMeasure(const TCartesian& point) const;
    double GetExtent() const;
    double EstimateTailLength() const;

    // ---- Positions from orbital elements --------------------------------------------------
    void UpdateOrbitElements(double T, double tolerance);
    void GetOrbitMatrix(TMatrix3x3& out, double T);
    void SolveElliptic(double meanAnomaly, double eccentricity);
    void SolveNearParabolic(double meanAnomaly);
    // The body's motion relative to its parent at T on its element orbit, AU per Julian
    // century in the frame of relativePosition; zero without an elliptic element set.
    void GetElementVelocity(double T, TCartesian& out);

    // ---- Orientation ----------------------------------------------------------------------
    // M: equatorial vectors of the date into the body-fixed frame.
    void ComputeOrientationMatrix(double T, TMatrix3x3& out);
    void GetOrientationMatrix(TMatrix3x3& out, double T);
    // Direction (longitude, latitude, radius 1) in the parent's body-fixed frame of the point
    // under the body, and the height in metres over the parent's scaled surface.
    void ComputeRelativeDirection(TSpherical& direction, double& height);

    // ---- View geometry (dynamic_view_geometry.cpp) ----------------------------------------
    // The scene keys these by its frame count and fills the screen fields (screenV, screenH,
    // screenDiameter, screenRadius, projected) through its projector first.
    // The view-geometry fields for the current positions: the horizon, the phase cosine and
    // the light (from the observer when the night side is not shown), the far offset from
    // the projection centre, and the orientation at the position's time.
    void ComputeViewGeometry(FPoint projectionCentre, bool noDarkSide);
    // Metres above the (flattened, scaled) surface.
    double GetObserverAltitude();
    // Distance to the horizon in AU from an altitude in metres.
    double TangentDistance(double altitudeMetres) const;
    bool IsViewerNearSurface();
    // Whether the observer stands higher above this body than its surface yet low enough to
    // see it as the ground below the dipped horizon rather than as a globe.
    bool IsViewerOverGroundBelowHorizon();
    void GetPosition(TCartesian& out) const { out = systemPosition; }
    // The disc's screen square with a margin, from the caches as last filled.
    void GetBodyBounds(FRect& out) const;
    // The line of sight in body coordinates; sets ringSunDirection and ringLitSideVisible.
    void UpdateRingGeometry(TCartesian& out);
    // The night side's outline on the screen (state 0), or state 1 (all dark) or 2 (nothing
    // dark) with no points. sunward is the screen direction from the disc's centre to its
    // bright limb.
    std::vector<FPoint> GetPhaseOutline(uint8_t& state, FPoint sunward) const;
    // The apparent angular radius at distance d for the radius times scale; sets tooClose.
    double ComputeAngularDiameterHalf(double distance, double scale);
    // A length (AU) at this body's distance measures 4 pixels at the scale (pixels/radian).
    bool IsLargeEnough(double scale, double length) const;

    // ---- Surface points and line of sight (dynamic_surface.cpp) ---------------------------
    double GetFlattening() const;
    void ApplyFlattening(TCartesian& v) const;
    // A body-fixed point moved onto the limb seen from the observer.
    void MoveToLimb(TCartesian& p) const;
    // Origin and unit direction relative to the root; out relative to the centre (sky frame).
    // Reads systemPosition and orientation as last updated.
    bool IntersectRay(const TCartesian& origin, const TCartesian& direction, TCartesian& out, bool snapToLimb,
                      bool farSide, bool unscaled) const;
    // Body-fixed limb points for the screen diameter: n + 1, the last equal to the first.
    void MakeLimbPoints(double extra, std::vector<TCartesian>& out) const;

    // ---- Shadow geometry (dynamic_shadow_geometry.cpp) ------------------------------------
    // Appends count points of the terminator at the unscaled radius + extra (sky frame, from
    // the centre).
    void MakeTerminatorRing(std::vector<TCartesian>& out, int32_t count, double extra) const;
    // The north pole faces away from the light (from the view geometry as last filled).
    bool IsNorthPoleDark() const;
    // On the caster: the edge directions of its umbra and penumbra from each ring point.
    void MakeShadowEdgeDirections(const std::vector<TCartesian>& ring, std::vector<TCartesian>& umbra,
                                  std::vector<TCartesian>& penumbra) const;
    // This body as the receiver of the caster's shadow: false when the caster is too small,
    // too far, beyond this body from the Sun, or its shadow does not come near enough.
    bool MeasureShadow(TDynamicPlanet& caster, bool casterIsParent, bool outlineMode,
                       shadow_cone::TShadowCone& out);

    // ---- Solar eclipse darkening ----------------------------------------------------------
    // This body may hide the Sun from the observer; fills the darkening.
    bool SolarEclipseFraction(double& darkening, const TCartesian& observer, double T, int32_t changeCount);

    // ---- Fields (read by the drawing and the planet layer) ----------------------------------
    bool orbitTinted = false;
    bool labelShown = false;
    bool orbitShown = false;
    // The orbit curve of the frame being drawn; null between frames.
    std::unique_ptr<TBodyOrbitCurve> orbitDrawer;
    int32_t reservedValue = 0;   // stored by the construction, read by nothing
    uint8_t labelMode = 3;       // 1 always, 2 never, 3 as the category's options say
    std::unique_ptr<TPlanetPath> path;
    std::unique_ptr<TPlanetPath> localPath;
    uint8_t reservedByte = 1;    // stored by the construction, read by nothing
    TScene* lastScene = nullptr;
    double tailLength = 0.0;
    TStaticPlanet* staticBody = nullptr;   // not owned; this body listens to it
    int32_t positionStamp = -1;
    TCartesian relativePosition;
    TSpherical theoryPosition;
    double positionTime = kNeverTime;
    double achievedAccuracy = 999999999999.9;
    double requestedAccuracy = 999999999999.9;
    TCartesian systemPosition;
    double systemDistance = 0.0;
    int32_t viewStamp = -1;
    // As seen, aberration in; astrometricVector is the same without it, which is what says
    // where the observer is (a body's place less it).
    TCartesian viewVector{0.0, 0.0, kMinimumViewDistance};
    TCartesian astrometricVector{0.0, 0.0, kMinimumViewDistance};
    double viewDistance = kMinimumViewDistance;
    TCartesian viewDirection;
    TCartesian viewDirectionBase;
    bool observerInsideExtent = false;
    int16_t cachedMagnitude = kMagnitudeNotComputed;
    bool eclipsed = false;
    bool tooClose = false;
    int32_t screenStamp = -1;
    double screenDiameter = 0.0;
    double screenRadius = 0.0;
    float screenV = 0.0f;
    float screenH = 0.0f;
    bool projected = false;
    double sizeFactor = 1.0;
    double angularDiameter = 0.0;
    int32_t geometryStamp = -1;
    bool groundDrawn = false;
    double horizonDistance = 0.0;
    double horizonRadius = 0.0;
    double horizonTerm = 0.0;
    double phaseCosine = 0.0;
    TCartesian lightDirection;
    TCartesian ringSunDirection;
    bool ringLitSideVisible = false;
    float farOffsetV = 0.0f;
    float farOffsetH = 0.0f;
    TBodySituation* situation = nullptr;   // not owned
    TLocalizer* localizer = nullptr;
    TPlanetLayerLinks* planetLayer = nullptr;
    TPlanetTrailSettings* planetHandler = nullptr;
    TPlanetOptions* planetOptions = nullptr;
    double orbitTime = kNeverTime;
    OrbitElementRecord orbitElements;
    TMatrix3x3 orbitMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The last velocity from the elements, with its instant and the refresh of the elements it
    // used: aberration asks for it once for each body seen at an instant.
    double velocityTime = kNeverTime, velocityOrbitTime = kNeverTime;
    TCartesian elementVelocity;
    double orientationTime = kNeverTime;
    TMatrix3x3 orientation{1, 0, 0, 0, 1, 0, 0, 0, 1};

protected:
    // The element form of UpdatePosition whatever the class: the series bodies call it beyond
    // the span of their theory.
    void UpdatePositionFromElements(double accuracy, double T);
    // Adds 1 to the situation's change count.
    void BumpChangeCount();
    void BroadcastRefresh(bool full);
    void ParentLinkChanged() override;

private:
    TDynamicPlanet* mParentBody = nullptr;   // the parent node when it is a body
    void UpdateWithElements(double accuracy, double T, bool ownTheory);
    bool GroupMatches(int32_t group) const;
    // Sets the switch (message 10300); with recurse, switches on the direct children (up to
    // 21) that are not hidden, or switches off the whole subtree.
    void SetShowSwitch(bool TDynamicPlanet::*flag, bool on, bool recurse, int32_t group);
    void SwitchPath(std::unique_ptr<TPlanetPath>& trail, bool on, bool local);
    void ReadShowFlagEntry(const TValueList& list);
};
