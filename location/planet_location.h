#pragma once
// An observer on a body's surface: a longitude, a latitude and an elevation on the body
// with the location's body code, turned into a position and a local frame through the
// body's rotation at the body time (the situation's time less the light time from the
// observer to the body's centre). Civil time applies on the Earth only.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "foundation/geometry/vectors.h"
#include "location/location.h"
#include "location/location_messages.h"

class TDynamicPlanet;
class TStaticPlanet;

// The nearest named place a surface location last found, and how far it was then.
struct TNearestPlaceCache {
    int32_t stamp = 0;               // the situation's change count at the last search
    LStr255 place;
    LStr255 country;
    double distance = 0.0;           // km, now
    double distanceAtSearch = 0.0;   // km, when found
    double bearing = 0.0;            // of the observer's point seen from the place
    double elevationAtSearch = 0.0;
    double placeZone = 0.0;
    TCartesian placeDirection;
    bool found = false;
};

// Great-circle distance between two unit directions on a body of that radius, km.
double PlaceDistanceKm(const TCartesian& a, const TCartesian& b, double radiusAU);
// The distance template for a distance: up to 10 km, up to 50 km, beyond (string list
// 10005 items 1-3, or 4-6 for the second set).
void DescribeDistance(double km, LString& out, bool firstSet);
// Fills a distance template's place, country, distance and compass word.
void ExpandLocationTemplate(const LString& place, const LString& country, double km, double bearing,
                            const LString& templ, LString& out);

enum : int32_t {
    kEarthBodyCode = 4,
    kDaylightSkyBodyCode = 6,
};

class TScenery3File;
class T3DHorizonDrawer;

class TPlanetLocation : public TLocation {
public:
    explicit TPlanetLocation(int32_t bodyCode);
    ~TPlanetLocation() override;
    TPlanetLocation& operator=(const TPlanetLocation&) = delete;

    std::unique_ptr<TPlanetLocation> Clone() const;
    uint32_t GetClassId() const override { return 'PlLo'; }
    bool IsSameAs(const TLocation& other) const override;

    int32_t GetBodyCode() const override { return mBodyCode; }
    int32_t GetSurfaceBodyCode() const override { return mBodyCode; }
    // On a body whose pole stays put (the Earth) while it follows the body's turn.
    bool GetTurningOrientation(TMatrix3x3& place, double& turn, TMatrix3x3& rest) override;
    double GetSurfaceElevation() const override { return mElevation; }
    bool SeesRefractedSky() const override;
    bool IsOnEarth() const override { return mBodyCode == kEarthBodyCode; }
    bool HasDaylightSky() const override { return IsOnEarth() || mBodyCode == kDaylightSkyBodyCode; }
    TDynamicPlanet* GetBody() const { return mBody; }

    double GetLongitude() const { return mLongitude; }
    double GetLatitude() const { return mLatitude; }
    // Normalises to [-π, π); with setTimeZone and civil time, first takes the longitude's zone.
    void SetLongitude(double longitude, bool setTimeZone, bool clearName);
    // Stored as given.
    void SetLatitude(double latitude, bool clearName);
    uint8_t GetAnchorMode() const { return mAnchorMode; }
    const TCartesian& GetAnchorVector() const { return mAnchorVector; }
    bool FollowsRotation() const { return mFollowsRotation; }
    void SetFollowsRotation(bool on) { mFollowsRotation = on; }

    // ---- anchoring (planet_anchor.cpp): the observer stays on a line fixed in frame 5
    // (mode 1) or in the body's orbit frame (mode 2) while the body turns below ----
    // Stores the mode; above 2 it becomes 0 and keeps the name, else the name is cleared.
    void StoreAnchorMode(uint8_t mode);
    // Stores the mode, captures the vector (raising a low observer to twice the anchor
    // minimum) and broadcasts.
    void SetAnchorMode(uint8_t mode);
    void SetAnchorVector(const TCartesian& v);
    // v in frame 5 for either mode; mode 0 leaves the vector alone. Then the elevation.
    void SetAnchorVectorAndRange(const TCartesian& v, double elevation, uint8_t mode);
    void CaptureAnchorVector();
    // Moves the angles under the anchor at the current time (9601).
    void ApplyAnchor();
    // The body-fixed longitude and latitude under the anchor direction.
    void ComputeAnchorSubPoint(TSpherical& out);
    // The anchor direction in frame 5; unchanged when not anchored.
    void GetAnchorDirection(TCartesian& out);
    // Columns: the body's direction from its parent, the orbit's normal, and z × x.
    void GetOrbitFrame(TMatrix3x3& out);
    double GetAnchorMinimumElevation() const;

    // ---- descriptions (place_descriptions.cpp) ----
    // The name; else where the observer is: near a named place, above the body, at its centre.
    void GetDescription(LStr255& out, bool throttle) override;
    // The place and its coordinates, the local time and the local sidereal time.
    void DrawInfoLines(TInfoLineDrawer& layer) override;
    // The base rows, then the local time, the body's turn at the longitude, the latitude
    // and the longitude.
    void BuildInfoAtoms(TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int32_t id, TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void FormatInfoField(int32_t id, LString& text) override;
    // True when a place is known; the outputs come from the cache, refreshed as needed
    // (throttled, a full search runs at most every 40th call of all locations).
    bool GetNearestPlace(LStr255& place, LStr255& country, double& distanceKm, double& bearing,
                         double& elevationAtSearch, bool throttle);
    // The nearest place in words, or the body's display name.
    void DescribePlace(LString& out, bool firstSet);
    void ForgetNearestPlace();
    // ---- scenery (scenery_choice.cpp) ----
    // The scenery named after the body, else the default scenery, else none.
    void ChooseDefaultScenery();
    // An empty name, or one no scenery has, falls back as ChooseDefaultScenery does.
    void SetSceneryByName(const LString& name);
    TScenery3File* GetScenery();
    void GetSceneryName(LString& out);
    // The drawer of the location's scenery (null without one); isDefault tells whether it
    // is the default scenery.
    T3DHorizonDrawer* GetSceneryDrawer(bool& isDefault);

    // The static record of the location's body (through the bound body, else the static tree).
    TStaticPlanet* GetStaticRecord() const;

    // ---- range: the elevation above the surface, metres ----
    void SetRange(double metres) override;
    double GetRange() const override { return mElevation; }
    // The dip of the geometric horizon where solid ground hides what lies below it (the
    // elevation taken six times over with magnify); else -pi/2.
    double GetHorizonAltitude(bool magnify) override;
    // The position 5 radii up (at least 500 km), with the elevation put back afterwards.
    void GetOverviewPosition(TCartesian& out) override;
    double GetOverviewElevation() const override;
    // Over the side facing the parent (at the parent's horizon for a moon), 2.3 radii up,
    // not anchored.
    void PlaceFacingParent() override;
    // The anchor minimum while anchored.
    double GetMinimumRange() const override;
    bool IsBelowSurface() const override { return mElevation < 0.0; }
    // Ignores a not-a-number request (the range keeps its setting).
    void ClampRange(double& metres) override;

    // ---- civil time ----
    bool UsesCivilTime(bool* daylightSaving) const override;
    double GetUTCOffsetDays() const override;
    void GetLocalDate(DateTimeRecord& out) override;
    bool SetLocalDate(const DateTimeRecord& date, bool defer) override;
    bool IsDaylightSaving() const override { return mDaylightSaving; }
    void SetDaylightSaving(bool on) override;

    // The daylight sky from the elevation, the Sun's height and, on the Earth, an eclipse.
    void GetSkyColours(TRGBColor& sky, TRGBColor& glow, int16_t& brightness) override;
    // The last sky found the Sun partly covered.
    bool IsSunEclipsed() const { return mEclipsed; }

    // ---- binding ----
    void SetSituation(TClockOwner* situation) override;
    void SetBody(TDynamicPlanet* body);
    void ReceiveMessage(TMessage* message) override;
    void BroadcastChanged() override;
    void FollowInstant() override;

    // The body's dynamical time in centuries, less the light time from the observer.
    double GetBodyTimeCenturies();
    // The observer's offset from the body's centre in frame 5, AU.
    void GetSurfaceOffset(TCartesian& out);

    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) override;
    int16_t GetKindItem() const override { return 4; }
    void WriteToValueList(TValueList& list) const override;
    void ReadFromValueList(const TValueList& list) override;

protected:
    TPlanetLocation(const TPlanetLocation& other);
    void ComputePosition(TCartesian& out) override;
    void ComputeOrientation(TMatrix3x3& out) override;

    std::unique_ptr<TLocation> CloneLocation() const override;

private:
    // The bound body when the location can compute with it (a situation and a body).
    TDynamicPlanet* BoundBody() const;
    bool SearchNearestPlace();
    // Fills the placeholders of the body, elevation and coordinates.
    void FillPlaceTokens(LString& text) const;
    // The bound body's scaled radius, else the static record's, AU.
    double BodyRadius() const;
    // The observer's distance from the body's centre, AU, for the light time.
    double CentreDistance() const;
    double BodyFlattening() const;
    // The offset from the body's centre in the body's own frame, AU; worked out again only
    // when the place, the body's size or its shape changes.
    const TCartesian& FixedSurfaceOffset(double radius) const;
    void ComputeSurfaceOffset();
    void ApplyElevation(double metres);

    int32_t mBodyCode;
    bool mDaylightSaving = false;
    double mLongitude = 0.0;
    double mLatitude = 0.0;
    TCartesian mSurfaceOffset;   // frame 5, AU
    bool mSurfaceOffsetValid = false;
    mutable std::array<double, 5> mFixedOffsetKey{std::numeric_limits<double>::quiet_NaN()};
    mutable TCartesian mFixedOffset;
    double mPlaceMatrixLatitude = std::numeric_limits<double>::quiet_NaN();
    TMatrix3x3 mPlaceMatrix;   // SurfacePlaceMatrix(mPlaceMatrixLatitude)
    TDynamicPlanet* mBody = nullptr;   // not owned; listened to
    double mElevation = 3.0;
    bool mFollowsRotation = true;
    bool mEclipsed = false;
    uint8_t mAnchorMode = 0;     // 0 on the surface, 1 fixed in space, 2 in the orbit frame
    TCartesian mAnchorVector;    // AU
    TNearestPlaceCache mNearest;
    TScenery3File* mScenery = nullptr;   // not owned: sceneries live for the whole run
    bool mSceneryChosen = false;
};
