/*
 * Builds a body's record from a stream, keeps its derived values in step and answers questions
 * about its names, rotation and shadow. The property setters store the new value and then
 * broadcast, so a listener that reads the record back sees the change. Shadow length and solar day
 * also depend on the parent links, since they look up the tree towards the Sun. SetElements
 * neither recomputes nor broadcasts, so NotifyChanged has to follow a change of orbit. Searches
 * and the collecting of unsaved records go down the tree, a record before its children.
 */
#include "ephemeris/bodies/static_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
int32_t gStaticBodyCount = 0;

// The first record gets 0. Nothing lowers the counter, so the number of a destroyed record is not
// given out again.
int32_t NextSerial() { return gStaticBodyCount++; }

// Perihelion distance of a record's orbit; 0 without an element set.
double PerihelionDistance(const TStaticPlanet& planet) {
    const TKeplerianElements* set = planet.GetElements();
    if (set == nullptr) return 0.0;
    // Perihelion and aphelion distances add up to twice the semi-major axis: 2.5 and an aphelion
    // of 4 give 1.
    return 2.0 * set->GetSemiMajorAxis() - set->GetAphelionDistance();
}
}  // namespace

int32_t TStaticPlanet::GetStaticBodyCount() { return gStaticBodyCount; }

TStaticPlanet::TStaticPlanet(int32_t ownCode, int32_t parentCode) : TFamilyObject(ownCode, parentCode, NextSerial()) {
    InitState();
}

TStaticPlanet::TStaticPlanet(LStream& stream) : TFamilyObject(stream) {
    SetSerial(NextSerial());
    stream.ReadLong();   // data offset and size: the reader does not use them
    stream.ReadLong();
    mLightTimeFloor = stream.ReadDouble();
    mFlattening = stream.ReadDouble();
    mMass = stream.ReadDouble();
    mBodyType = stream.ReadLong();
    mReserved[0] = stream.ReadLong();
    mReserved[1] = stream.ReadLong();
    mObjectNumber = stream.ReadShort();
    mKindNumber = stream.ReadShort();
    stream.ReadRGBColor(mBodyColour);
    TRGBColor orbitColour;
    stream.ReadRGBColor(orbitColour);
    SetOwnedOrbitColour(orbitColour);

    unsigned char nameField[40] = {};
    stream.ReadAvailable(nameField, sizeof nameField);
    LStr255 name;
    // The first byte is the length. A stored 200 is cut to 39, which keeps the copy inside the
    // 40-byte field.
    name.Assign(nameField + 1, std::min<uint8_t>(nameField[0], kMaxStoredNameLength));
    name.TranslateChars();
    SetName(name);

    // The file holds the diameter. The field is set directly because SetRadius would replace the
    // mass read above with one worked out from the size.
    mRadius = stream.ReadDouble() / 2.0;
    mAbsoluteMagnitude = stream.ReadShort();
    mBrightestMagnitude = stream.ReadShort();
    mPoleRightAscension = stream.ReadDouble();
    mPoleRightAscensionRate = stream.ReadDouble();
    mPoleDeclination = stream.ReadDouble();
    mPoleDeclinationRate = stream.ReadDouble();
    mRotationAngleAtEpoch = stream.ReadDouble();
    mRotationRate = stream.ReadDouble();
    mOrbitRefreshInterval = stream.ReadDouble();
    const uint32_t classCode = stream.ReadULong();
    mElements = CreateElementSetFromStream(classCode, stream);
    if (mElements == nullptr) ThrowLException(kUnknownElementClassCode);
    stream.ReadLong();   // reserved

    mDeleted = false;
    mSystemRadius = mRadius;
    InitState();
    mEdited = false;
    mDeletionPending = false;
}

TStaticPlanet::~TStaticPlanet() {
    // Derived parts are already gone when this is sent, so a listener can use the record only as a
    // plain TStaticPlanet; virtual calls end in this class.
    Broadcast(msg_BodyDestroyed);
}

void TStaticPlanet::InitState() {
    mExpanded = GetOwnCode() == kSunCode || GetOwnCode() == kEarthCode;
}

void TStaticPlanet::Broadcast(int32_t message) {
    TMessage m(message);
    SendToListeners(&m);
}

void TStaticPlanet::SetOwnedOrbitColour(const TRGBColor& colour) {
    // The new block is made before the old one is freed, so the current colour may be passed in.
    // Pointers taken earlier to the old owned block become invalid.
    mOwnedOrbitColour = std::make_unique<TRGBColor>(colour);
    mOrbitColour = mOwnedOrbitColour.get();
}

// Only the direct child's orbit counts, and the system radius can only grow here. A child without
// elements leaves it as it is.
void TStaticPlanet::AddChild(TFamilyObject* child) {
    TFamilyObject::AddChild(child);
    auto* planet = dynamic_cast<TStaticPlanet*>(child);
    if (planet != nullptr && planet->GetElements() != nullptr)
        mSystemRadius = std::max(mSystemRadius, planet->GetElements()->GetAphelionDistance());
}

void TStaticPlanet::ParentLinkChanged() { mParentPlanet = dynamic_cast<TStaticPlanet*>(GetParent()); }

void TStaticPlanet::SetName(const LString& name) {
    mName.Assign(name);
    Broadcast(msg_BodyNameChanged);
}

void TStaticPlanet::GetDisplayName(LString& name) const {
    name.Assign(mDisplayName ? static_cast<const LString&>(*mDisplayName) : mName);
}

void TStaticPlanet::SetDisplayName(const LString* name) {
    if (name != nullptr) mDisplayName = std::make_unique<LStr255>(*name);
    else mDisplayName.reset();
    Broadcast(msg_BodyNameChanged);
}

void TStaticPlanet::SetRadius(double r) {
    // Written as a negated test so that a NaN also becomes one metre.
    if (!(r >= kOneMetreAU)) r = kOneMetreAU;
    // This has to come before mRadius changes: a system radius equal to the old radius means no
    // child has widened it, so it follows the body. With both at 2, a new radius of 1 gives 1;
    // with a system radius of 5 it stays 5.
    if (!(mSystemRadius > r) || mSystemRadius == mRadius) mSystemRadius = r;
    mRadius = r;
    mRadiusUnknown = false;
    // The mass goes with the cube of the diameter, scaled so that kSunRadiusAU gives 1. It
    // overwrites any mass read from the file.
    mMass = (2.0 * r) * (2.0 * r) * (2.0 * r) / 8.056030989265921e-07;
    UpdateShadowLength();
    Broadcast(msg_BodyRadiusChanged);
}

void TStaticPlanet::SetAbsoluteMagnitude(int16_t magnitude) {
    mAbsoluteMagnitude = magnitude;
    Broadcast(msg_BodyMagnitudeChanged);
}

void TStaticPlanet::SetPoleDirection(double declination, double rightAscension) {
    mPoleDeclination = declination;
    mPoleRightAscension = rightAscension;
    Broadcast(msg_BodyPoleChanged);
}

void TStaticPlanet::SetRotationRate(double rate) {
    mRotationRate = rate;
    Broadcast(msg_BodyRotationRateChanged);
}

void TStaticPlanet::SetRotationOffset(double w0) {
    mRotationAngleAtEpoch = w0;
    Broadcast(msg_BodyRotationOffsetChanged);
}

void TStaticPlanet::SetOrbitColour(const TRGBColor* colour) {
    // Only the pointer is kept, so the caller's colour has to outlive its use here.
    mOrbitColour = colour;
    Broadcast(msg_BodyOrbitColourChanged);
}

void TStaticPlanet::MarkDeleted() {
    // Sent before the flags are set: during this message listeners still find the record unmarked.
    Broadcast(msg_BodyDeleted);
    mDeletionPending = true;
    mDeleted = true;
}

void TStaticPlanet::NotifyChanged() {
    mLightTimeFloor = PerihelionDistance(*this) * kLightTimePerAU;
    UpdateShadowLength();
    Broadcast(msg_BodyOrbitChanged);
}

void TStaticPlanet::UpdateShadowLength() {
    double distance = 0.0;
    // The largest perihelion distance on the way up is used. For a moon that is normally its
    // planet's, as its own orbit is far smaller.
    for (const TStaticPlanet* node = this; node != nullptr && node->GetOwnCode() != kSunCode;
         node = node->GetParentPlanet())
        distance = std::max(distance, PerihelionDistance(*node));
    // A body as large as the Sun or larger casts no umbra.
    if (!(mRadius < kSunRadiusAU)) {
        mShadowLength = 0.0;
        return;
    }
    // Similar triangles give the umbra's length, with a tenth added. Radius 4.26e-05 at distance
    // 0.983 gives about 0.01 AU. The small term keeps the divisor above zero for a body almost as
    // large as the Sun.
    mShadowLength = 1.1 * mRadius * distance / (kSunRadiusAU - mRadius + 1e-06);
}

int16_t TStaticPlanet::GetIconKind() const {
    if (mBodyType == kBodyTypePlanet) return GetOwnCode() == kEarthCode ? 4 : 3;
    return mBodyType == kBodyTypeSun ? 2 : 0;
}

TSpherical TStaticPlanet::GetPoleAt(double T) const {
    TSpherical pole;
    pole.longitude = mPoleRightAscension + mPoleRightAscensionRate * T;
    pole.latitude = mPoleDeclination + mPoleDeclinationRate * T;
    pole.radius = 1.0;
    return pole;
}

double TStaticPlanet::GetRotationPeriodHours(double T) const {
    double rate = GetRotationRate(T);
    // The rate is in radians per Julian century. A zero rate would divide by zero, so a tiny one
    // stands for it and gives a very long period.
    if (rate == 0.0) rate = 1e-05;
    return std::fabs(24.0 / (rate / 6.283185307179586 / 36525.0));
}

// Returns 0 when the body is neither a planet nor a planet's moon, and -999 when no solar day can
// be worked out. A moon uses its planet's orbit, since that sets its year.
double TStaticPlanet::GetSolarDayHours(double T) const {
    const double period = GetRotationPeriodHours(T);
    const double sense = mRotationRate < 0.0 ? -1.0 : 1.0;
    const TStaticPlanet* parent = GetParentPlanet();
    if (parent == nullptr) return 0.0;
    const TKeplerianElements* orbit = nullptr;
    bool planet = parent->GetOwnCode() == kSunCode;
    if (planet) orbit = GetElements();
    else if (parent->GetParentPlanet() != nullptr && parent->GetParentPlanet()->GetOwnCode() == kSunCode)
        orbit = parent->GetElements();
    else return 0.0;
    if (orbit == nullptr) return -999.0;
    const double years = orbit->GetPeriodYears(T);
    if (years == -999.0 || !(years > 0.0)) return -999.0;
    const double yearHours = years * 8766.0;
    // Turns per year less one for the orbit itself, or plus one for backward rotation. A period of
    // 23.9345 hours in a year of 8766 hours gives 366.25 - 1 = 365.25 days of 24 hours. Near zero,
    // one side always faces the Sun.
    double d = yearHours / period - sense;
    if (planet) d = std::fabs(d);
    if (d < 1e-09) return -999.0;
    return planet ? std::fabs(yearHours / d) : yearHours / d;
}

// The exact search ignores case but needs the whole name; the other is case-sensitive and takes a
// prefix, so "Ear" finds "Earth" and "ear" does not. An empty prefix matches this record at once.
TStaticPlanet* TStaticPlanet::FindByName(const LString& name, bool exact) {
    bool match;
    if (exact) {
        LStr255 a(mName), b(name);
        a.ToUpper();
        b.ToUpper();
        match = a.Length() == b.Length() && std::memcmp(a.TextPtr(), b.TextPtr(), a.Length()) == 0;
    } else {
        match = mName.Length() >= name.Length() && std::memcmp(mName.TextPtr(), name.TextPtr(), name.Length()) == 0;
    }
    if (match) return this;
    for (TFamilyObject* child : GetChildren()) {
        auto* planet = dynamic_cast<TStaticPlanet*>(child);
        if (planet == nullptr) continue;
        if (TStaticPlanet* found = planet->FindByName(name, exact)) return found;
    }
    return nullptr;
}

TStaticPlanet* TStaticPlanet::FindByDisplayName(const LString& name, int32_t bodyType) {
    // The type filters only this record; its children are searched whatever its type.
    if (bodyType == kAnyBodyType || bodyType == mBodyType) {
        const LString& shown = mDisplayName ? static_cast<const LString&>(*mDisplayName) : mName;
        if (shown.Length() == name.Length() && std::memcmp(shown.TextPtr(), name.TextPtr(), shown.Length()) == 0)
            return this;
    }
    for (TFamilyObject* child : GetChildren()) {
        auto* planet = dynamic_cast<TStaticPlanet*>(child);
        if (planet == nullptr) continue;
        if (TStaticPlanet* found = planet->FindByDisplayName(name, bodyType)) return found;
    }
    return nullptr;
}

bool TStaticPlanet::HasUnsavedChanges() const {
    if (mEdited || mDeletionPending) return true;
    for (TFamilyObject* child : GetChildren()) {
        auto* planet = dynamic_cast<const TStaticPlanet*>(child);
        if (planet != nullptr && planet->HasUnsavedChanges()) return true;
    }
    return false;
}

// Adds to the lists without clearing them. A record both edited and marked for deletion goes into
// both, and a null list is skipped.
void TStaticPlanet::CollectUnsaved(std::vector<TStaticPlanet*>* deletions, std::vector<TStaticPlanet*>* edits) {
    if (mEdited && edits != nullptr) edits->push_back(this);
    if (mDeletionPending && deletions != nullptr) deletions->push_back(this);
    for (TFamilyObject* child : GetChildren()) {
        if (auto* planet = dynamic_cast<TStaticPlanet*>(child)) planet->CollectUnsaved(deletions, edits);
    }
}

void TStaticPlanet::SetPoleFromOrbit(double T) {
    const TKeplerianElements* elements = GetElements();
    if (elements == nullptr) return;
    const bool open = elements->GetEccentricityAt(T) >= 1.0;
    SetRotationRate(open ? 0.0 : elements->GetMeanMotionAt(T));
    const double i = elements->GetInclinationAt(T);
    const double node = elements->GetNodeAt(T);
    // The unit normal of the orbit plane. Inclination 0 gives (0, 0, 1), which the turn below
    // moves to declination 66.56 and right ascension 270 degrees.
    double x = std::sin(i) * std::sin(node);
    double y = -std::sin(i) * std::cos(node);
    double z = std::cos(i);
    // Frames 0 and 1 are ecliptic: turn the normal onto the equator.
    if (elements->GetReferenceFrame() <= 1) {
        constexpr double kObliquity = 23.43928108333 * kDegreesToRadians;
        const double ye = y * std::cos(kObliquity) - z * std::sin(kObliquity);
        z = y * std::sin(kObliquity) + z * std::cos(kObliquity);
        y = ye;
    }
    double ra = std::atan2(y, x);
    if (ra < 0.0) ra += 2.0 * 3.141592653589793;
    // Rounding can push z just past 1, where asin would give NaN.
    SetPoleDirection(std::asin(std::clamp(z, -1.0, 1.0)), ra);
    // fmod keeps the sign, so a negative mean longitude gives a negative angle.
    SetRotationOffset(std::fmod(elements->GetMeanLongitudeAt(T), 2.0 * 3.141592653589793));
}
