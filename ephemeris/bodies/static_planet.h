#pragma once
// The fixed data of one body of the solar system: names and codes, size and shape,
// rotation and pole, brightness, colours and the orbit's element set. The records form a
// tree (the Sun at the root) and tell the dynamic bodies that listen to them of every
// change through numbered messages.
#include "ephemeris/bodies/family_object.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/ephemeris_messages.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/file_spec.h"
#include <functional>
#include <memory>
#include <vector>

// Body types.
enum : int32_t { kBodyTypePlanet = 1, kBodyTypeMoon = 3, kBodyTypeSun = 7 };
constexpr int32_t kSunCode = 1;
constexpr int32_t kEarthCode = 4;
constexpr int32_t kMoonCode = 5;
constexpr int32_t kAnyBodyType = 2147483646;

constexpr double kOneMetreAU = 6.684587124055793e-12;
constexpr double kSunRadiusAU = 0.0046524;
constexpr double kLightTimePerAU = 1.581250732e-07;   // Julian centuries
// The longest name a record stores (its field is a length byte and 39 characters).
constexpr uint8_t kMaxStoredNameLength = 39;

// Thrown by the stream constructor when the record's element-set class is unknown.
constexpr int32_t kUnknownElementClassCode = int32_t(0x65436C73);   // 'eCls'

class TValueList;
class TLanguageTranslator;

// A named place on a body: its unit direction (longitude east positive, latitude), name,
// country and time-zone offset in seconds east of universal time.
struct TPlaceRecord {
    TCartesian direction;
    LStr255 name;
    LStr255 country;
    float timeZoneOffset = 0.0f;
};

class TStaticVSOP87Planet;

class TStaticPlanet : public TFamilyObject, public LBroadcaster {
public:
    TStaticPlanet(int32_t ownCode, int32_t parentCode);
    // The record body after its tag and length. Throws kUnknownElementClassCode for an
    // element set of an unknown class; bytes the stream does not hold read as zero, so
    // callers read from a stream bounded to the record and check it afterwards.
    explicit TStaticPlanet(LStream& stream);
    ~TStaticPlanet() override;

    // Widens the system radius to the child's aphelion distance.
    void AddChild(TFamilyObject* child) override;
    virtual void CopyDataTo(TStaticPlanet& target) const;
    virtual bool IsUserBody() const { return false; }
    virtual double GetRotationRate(double /*T*/) const { return mRotationRate; }
    // The record body with the given data offset and size; tag and length are the caller's.
    virtual void WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize);
    // The record's tag in the data file.
    virtual uint8_t GetDataFileTag() const { return 0; }
    // The record as a VSOP87 series body, else null: asked at every position of a planet,
    // where a cast through the record classes costs more than the answer.
    virtual TStaticVSOP87Planet* GetVSOP87Planet() { return nullptr; }

    // The static-body counter: the serial number the next record gets.
    static int32_t GetStaticBodyCount();

    // Names.
    void GetName(LString& name) const { name.Assign(mName); }
    const LStr255& Name() const { return mName; }
    void SetName(const LString& name);
    void GetDisplayName(LString& name) const;
    void SetDisplayName(const LString* name);   // null clears it
    bool HasDisplayName() const { return mDisplayName != nullptr; }

    // Setters that broadcast.
    void SetRadius(double radius);
    void SetAbsoluteMagnitude(int16_t magnitude);
    void SetPoleDirection(double declination, double rightAscension);
    void SetRotationRate(double rate);
    void SetRotationOffset(double w0);
    void SetOrbitColour(const TRGBColor* colour);
    void MarkDeleted();
    // Rotation rate := the orbit's mean motion at T (0 for an open orbit), pole := the orbit's
    // normal and rotation angle := the mean longitude at T: a small body turns with its orbit.
    void SetPoleFromOrbit(double T);
    // Recomputes the light-time floor and shadow length from the element set.
    void NotifyChanged();
    void UpdateShadowLength();

    int16_t GetIconKind() const;
    TSpherical GetPoleAt(double T) const;
    double GetRotationPeriodHours(double T) const;
    double GetSolarDayHours(double T) const;

    TStaticPlanet* FindByName(const LString& name, bool exact);
    TStaticPlanet* FindByDisplayName(const LString& name, int32_t bodyType);
    bool HasUnsavedChanges() const;
    void CollectUnsaved(std::vector<TStaticPlanet*>* deletions, std::vector<TStaticPlanet*>* edits);

    // This record and every one below it: while the translator collects, the names of
    // planets, moons and the Sun are added to its list; otherwise a name with a translation
    // gets it as display name.
    void TranslateNames(TLanguageTranslator& translator);

    // The expanded flags of the records with children, keyed by name, in the preferences.
    void WriteViewState(TValueList& list) const;
    void ReadViewState(const TValueList& list);

    // Named places.
    void ReloadPlaces();
    // Reads a places file; one that cannot be read adds nothing.
    void ReadPlacesFile(const FSSpec& spec);
    // Tab-separated lines: name, country, latitude and longitude (degrees), time-zone
    // offset (hours). Lines of 3 bytes or fewer are skipped, and so is a line longer than
    // 255 bytes, whole; the lines after it are read.
    void ReadPlaces(LStream& text);
    // The nearest place less than 90 degrees away, with the distance along the surface
    // (km) and the bearing from the place; false without one.
    bool FindNearestPlace(TSpherical direction, LString& name, LString& country, double& distance,
                          double& bearing, double& timeZoneOffset, TCartesian& placeDirection);
    // The first place of that name and country, else the last of that name.
    bool FindPlaceByName(const LString& name, const LString& country, double& latitude, double& longitude);
    const std::vector<TPlaceRecord>& GetPlaces() const { return mPlaces; }
    bool PlacesLoaded() const { return mPlacesLoaded; }

    // The element set; the record owns it.
    TKeplerianElements* GetElements() const { return mElements.get(); }
    void SetElements(std::unique_ptr<TKeplerianElements> elements) { mElements = std::move(elements); }
    TStaticPlanet* GetParentPlanet() const { return mParentPlanet; }

    // Plain fields.
    int32_t mUserChildCount = 0;
    TRGBColor mBodyColour;
    int16_t mObjectNumber = 0;
    int32_t mBodyType = 0;
    int32_t mReserved[2] = {0, 0};
    bool mExpanded = false;
    double mMass = 0.0;
    double mLightTimeFloor = 0.0;
    int16_t mBrightestMagnitude = 0;
    double mMagnitudeSlope = 30.0;
    double mPoleRightAscensionRate = 0.0;
    double mPoleDeclinationRate = 0.0;
    double mFlattening = 0.0;
    double mOrbitRefreshInterval = 0.0;
    double mSystemRadius = 0.0;
    bool mEdited = false;
    bool mFromTextFile = false;
    // The element file gave no size: the radius (and the mass made from it) is a stand-in.
    // Any later SetRadius makes it known.
    bool mRadiusUnknown = false;
    double mRotationAngleAtEpoch = 0.0;
    double mPoleRightAscension = 0.0;
    double mPoleDeclination = 0.0;
    int16_t mKindNumber = 0;
    bool mDeleted = false;
    bool mDeletionPending = false;
    double mShadowLength = 0.0;
    // A comet's name suffix and further text from its element-file line.
    LStr255 mNameSuffix;
    LStr255 mExtraText;

    double GetRadius() const { return mRadius; }
    double GetRotationRateField() const { return mRotationRate; }
    int16_t GetAbsoluteMagnitude() const { return mAbsoluteMagnitude; }
    const TRGBColor* GetOrbitColour() const { return mOrbitColour; }

    // Gives the record a colour block of its own and points the orbit colour at it.
    void SetOwnedOrbitColour(const TRGBColor& colour);

protected:
    void Broadcast(int32_t message);
    void ParentLinkChanged() override;

private:
    void InitState();

    TStaticPlanet* mParentPlanet = nullptr;   // the parent node when it is a record

    double mRadius = 0.0;
    double mRotationRate = 0.0;
    int16_t mAbsoluteMagnitude = 0;
    const TRGBColor* mOrbitColour = nullptr;   // not owned, unless it is mOwnedOrbitColour
    std::unique_ptr<TRGBColor> mOwnedOrbitColour;
    LStr255 mName;
    std::unique_ptr<LStr255> mDisplayName;
    std::vector<TPlaceRecord> mPlaces;
    bool mPlacesLoaded = false;
    std::unique_ptr<TKeplerianElements> mElements;
};
