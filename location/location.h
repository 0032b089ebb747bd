#pragma once
// The observer's place, whatever its kind: where the observer stands (cached in the fixed
// J2000 equatorial frame, in AU), how the local frame is turned, its name and time-zone
// offset, and its binding to a situation. Answers are cached and recomputed only after a
// staleness message, so the many questions of one frame cost a copy each.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/calendar.h"
#include "foundation/time/observer_place.h"
#include "foundation/values/rgb_color.h"
#include "foundation/geometry/unit_factors.h"
#include "location/location_messages.h"

class LStream;
class TValueList;
class TClockOwner;
class TLocation;
class TInfoLineDrawer;
class TInfoAtom;

// Kind codes.
enum : uint8_t {
    kLocationKindBase = 0,
    kLocationKindSurface = 1,
    kLocationKindStationary = 2,
    kLocationKindSpaceship = 3,
};

// The greatest range any location accepts, metres.
constexpr double kMaximumRangeMetres = 1.3244741554361888e26;
// Stream files before this version keep names in a fixed 32-byte field.
constexpr int32_t kLengthPrefixedNameVersion = 21;

class TLocationMessage final : public TMessage {
public:
    TLocationMessage(int32_t number, TLocation* location) : TMessage(number), mLocation(location) {}
    TLocation* GetLocation() const { return mLocation; }

private:
    TLocation* mLocation;
};

// An object that shows or edits a location; the location tells it when it dies.
class TLocationAssociationMixin {
public:
    virtual ~TLocationAssociationMixin();
    // Stops holding the previous location, holds the new one (null: none).
    virtual void SetLocation(TLocation* location);
    TLocation* GetLocation() const { return mLocation; }

protected:
    TLocation* mLocation = nullptr;
};

class TLocation : public LBroadcaster, public LListener, public TObserverPlace {
public:
    TLocation();
    ~TLocation() override;
    TLocation& operator=(const TLocation&) = delete;

    // ---- cached answers ----
    // The position in the frame asked for (frame 4 when unbound), AU.
    void GetPosition(int32_t frame, TCartesian& out);
    // The distance from the frame's origin, AU; a stale cache is refreshed but stays stale.
    double GetDistance();
    void GetOrientation(TMatrix3x3& out) override;
    bool IsPositionStale() const { return mPositionStale; }

    // ---- time ----
    void AddUTCOffset(double& julianDay) { julianDay += GetUTCOffsetDays(); }
    int32_t GetTimeZoneOffset() const { return mTimeZoneOffset; }
    // Stores the offset (seconds east of Greenwich) and always sends 9710.
    void SetTimeZoneOffset(int32_t seconds);

    const LStr255& GetName() const { return mName; }
    void SetName(const LString& name) { mName = name; }
    uint8_t GetKind() const { return mKind; }

    void AddHolder(TLocationAssociationMixin* holder) { mHolders.push_back(holder); }
    void RemoveHolder(TLocationAssociationMixin* holder);
    int32_t CountHolders() const { return int32_t(mHolders.size()); }

    // ---- virtual operations ----
    virtual uint32_t GetClassId() const { return 'none'; }
    virtual void ReadFromStream(LStream& stream, int32_t fileVersion);
    virtual void WriteToStream(LStream& stream, int32_t fileVersion);
    virtual bool IsSameAs(const TLocation& other) const { return &other == this; }
    // A copy of the place, of its own kind.
    std::unique_ptr<TLocation> Clone() const { return CloneLocation(); }
    // Value lists (location_io.cpp): the kind text (item 2, 3 or 4 of list 10089) and the
    // fields; a fixed point writes item 2.
    virtual int16_t GetKindItem() const { return 2; }
    virtual void WriteToValueList(TValueList& list) const;
    virtual void ReadFromValueList(const TValueList& list);
    // The list holds no kind key, or this location's kind text.
    bool MatchesValueList(const TValueList& list) const;
    virtual void GetDescription(LStr255& out, bool /*full*/) { out = mName; }
    // ---- information rows (location_info_rows.cpp) ----
    // The place's rows: its description, and its position in ecliptic coordinates.
    virtual void BuildInfoAtoms(TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows);
    // Appends the row of that id; an id the place has no row for adds nothing.
    virtual void AddInfoAtom(int32_t id, TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows);
    // The value text of a row (the row's id); other ids leave the text alone.
    virtual void FormatInfoField(int32_t id, LString& text);
    // The location's lines of the information overlay: the position in space.
    virtual void DrawInfoLines(TInfoLineDrawer& layer);
    // A black sky, grey glow and brightness 32767: no daylight.
    virtual void GetSkyColours(TRGBColor& sky, TRGBColor& glow, int16_t& brightness);
    virtual bool IsOnEarth() const { return false; }
    virtual int32_t GetBodyCode() const { return 0; }
    virtual bool HasDaylightSky() const { return false; }
    // The two screen areas in which the scene keeps, each frame, the best-scored object
    // for the location to mark, given the scene's frame; false: the scene keeps none.
    virtual bool GetPickAreas(const QDRect& /*sceneFrame*/, QDRect& /*first*/, QDRect& /*second*/) { return false; }
    virtual double GetHorizonAltitude(bool /*magnify*/);
    void ReceiveMessage(TMessage* message) override;
    virtual void SetRange(double /*metres*/) {}
    // Where the observer would stand to see the whole body: the position in frame 4, and
    // the elevation used for it.
    virtual void GetOverviewPosition(TCartesian& out);
    virtual double GetOverviewElevation() const { return GetRange(); }
    // On a small body: stand over the side that faces its parent (nothing by default).
    virtual void PlaceFacingParent() {}
    virtual double GetMinimumRange() const { return 1.0; }
    virtual double GetRange() const { return 0.0; }
    virtual bool IsBelowSurface() const { return false; }
    virtual void ClampRange(double& /*metres*/) {}
    double GetLocalJulianDay();
    virtual double GetUTCOffsetDays() const { return 0.0; }
    // The situation's date; the base adds no offset. J2000 when unbound.
    void GetLocalDate(DateTimeRecord& out) override;
    // Sets the situation's clock from the date; the clock's answer (true when clamped),
    // true and no change when unbound.
    bool SetLocalDate(const DateTimeRecord& date, bool defer) override;
    virtual bool UsesCivilTime(bool* daylightSaving) const;
    virtual bool IsDaylightSaving() const { return false; }
    virtual void SetDaylightSaving(bool) {}
    virtual void SetSituation(TClockOwner* situation);
    TClockOwner* GetSituation() const { return mSituation; }
    // Marks the orientation stale and sends 9600.
    virtual void BroadcastChanged();
    // What a new instant makes stale, without telling anyone: for a situation that computes
    // at an instant other than its clock's.
    virtual void FollowInstant() { MarkStale(); }

    // The name in either stream form.
    static void WriteName(LStream& stream, const LString& name, int32_t fileVersion);
    static void ReadName(LStream& stream, LStr255& name, int32_t fileVersion);

protected:
    TLocation(const TLocation& other);
    virtual std::unique_ptr<TLocation> CloneLocation() const;
    // Computes the frame-4 position and stores its length as the cached distance.
    virtual void ComputePosition(TCartesian& out);
    // Recomputes the orientation; the base stands at the identity.
    virtual void UpdateOrientation();
    // Fills the orientation (the identity unless a kind turns it).
    virtual void ComputeOrientation(TMatrix3x3& out) { out = kIdentityMatrix; }
    void SetCachedDistance(double distance) { mDistance = distance; }
    void MarkStale() {
        mPositionStale = true;
        mOrientationStale = true;
    }
    // Stores the offset without telling anyone (readers).
    void StoreTimeZoneOffset(int32_t seconds) { mTimeZoneOffset = seconds; }
    void ClearName() { mName = LStr255(); }

    uint8_t mKind = kLocationKindBase;

private:
    std::vector<TLocationAssociationMixin*> mHolders;   // not owned
    LStr255 mName;
    bool mPositionStale = true;
    TCartesian mPosition{0.0, 0.0, 1.0};
    double mDistance = 1.0;
    int32_t mTimeZoneOffset = 0;
    TClockOwner* mSituation = nullptr;   // not owned
    TMatrix3x3 mOrientation = kIdentityMatrix;
    bool mOrientationStale = true;
};

// The signed size of one movement step, metres (outward positive). The flight factor is
// the application's outward factor; the frame time is at least 1/12 s.
double FlightStep(double range, bool belowSurface, bool outward, double flightFactor, double frameSeconds,
                  bool shiftDown, bool controlDown);
