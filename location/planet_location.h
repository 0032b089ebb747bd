#pragma once
// An observer on a body's surface: a longitude, a latitude and an elevation on the body
// with the location's body code, turned into a position and a local frame through the
// body's rotation at the body time (the situation's time less the light time from the
// observer to the body's centre). Civil time applies on the Earth only.
#include <cstdint>
#include <memory>

#include "foundation/geometry/vectors.h"
#include "location/location.h"

class TDynamicPlanet;

enum : int32_t {
    kEarthBodyCode = 4,
    kDaylightSkyBodyCode = 6,
    msg_SmallBodyTimeChanged = 10021,
    msg_DaylightSavingChanged = 10114,
};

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
    double GetSurfaceElevation() const override { return mElevation; }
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
    bool FollowsRotation() const { return mFollowsRotation; }
    void SetFollowsRotation(bool on) { mFollowsRotation = on; }

    // ---- range: the elevation above the surface, metres ----
    void SetRange(double metres) override;
    double GetRange() const override { return mElevation; }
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
    double BodyFlattening() const;
    void ComputeSurfaceOffset();
    void ApplyElevation(double metres);

    int32_t mBodyCode;
    bool mDaylightSaving = false;
    double mLongitude = 0.0;
    double mLatitude = 0.0;
    TCartesian mSurfaceOffset;   // frame 5, AU
    bool mSurfaceOffsetValid = false;
    TDynamicPlanet* mBody = nullptr;   // not owned; listened to
    double mElevation = 3.0;
    bool mFollowsRotation = true;
    bool mEclipsed = false;
    uint8_t mAnchorMode = 0;     // 0 on the surface, 1 fixed in space, 2 in the orbit frame
    TCartesian mAnchorVector;    // AU
};
