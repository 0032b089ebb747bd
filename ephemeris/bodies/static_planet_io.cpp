// A static record's body in the solar-system data file, and its copy for the editors.
#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/stream.h"
#include "foundation/values/translator.h"
#include "foundation/values/value_list.h"
#include <algorithm>
#include <cstring>

// The order of the writes is the file layout, so moving, adding or resizing a field shifts
// everything after it. Where the body's data block lies is the caller's knowledge: offset and size
// are written as given, right after the codes.
void TStaticPlanet::WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) {
    WriteCodes(stream);
    stream.WriteLong(dataOffset);
    stream.WriteLong(dataSize);
    stream.WriteDouble(mLightTimeFloor);
    stream.WriteDouble(mFlattening);
    stream.WriteDouble(mMass);
    stream.WriteLong(mBodyType);
    stream.WriteLong(mReserved[0]);
    stream.WriteLong(mReserved[1]);
    stream.WriteShort(mObjectNumber);
    stream.WriteShort(mKindNumber);
    stream.WriteRGBColor(mBodyColour);
    // The orbit colour is optional in memory but not in the file; a default colour fills the place
    // so that the name field stays where it belongs.
    stream.WriteRGBColor(mOrbitColour != nullptr ? *mOrbitColour : TRGBColor());

    // A length byte and up to 39 characters in the file's character set; longer names
    // are cut, the rest of the 40 bytes is zero.
    LStr255 name(mName);
    name.TranslateCharsOutgoing();
    unsigned char nameField[40] = {};
    // The cut bounds the copy below: the length byte and at most 39 characters fill the 40 bytes
    // exactly. It comes after the translation, so the length written is that of the translated
    // text.
    nameField[0] = std::min(name.Length(), kMaxStoredNameLength);
    std::memcpy(nameField + 1, name.TextPtr(), nameField[0]);
    int32_t count = sizeof nameField;
    stream.WriteRaw(nameField, count);

    // The file holds the diameter while memory holds the radius, so a reader has to halve this
    // value.
    stream.WriteDouble(2.0 * mRadius);
    stream.WriteShort(mAbsoluteMagnitude);
    stream.WriteShort(mBrightestMagnitude);
    stream.WriteDouble(mPoleRightAscension);
    stream.WriteDouble(mPoleRightAscensionRate);
    stream.WriteDouble(mPoleDeclination);
    stream.WriteDouble(mPoleDeclinationRate);
    stream.WriteDouble(mRotationAngleAtEpoch);
    stream.WriteDouble(mRotationRate);
    stream.WriteDouble(mOrbitRefreshInterval);
    // An element set is written even for a body that has none, which keeps the closing zero behind
    // an element set in either case.
    if (mElements != nullptr) WriteElementSet(stream, *mElements);
    else WriteElementSet(stream, TKeplerianElements());
    stream.WriteLong(0);
}

// Fills an existing record field by field, so a new member reaches the copy only if a line is
// added here. Children are not copied, nor are the places list and its loaded flag.
void TStaticPlanet::CopyDataTo(TStaticPlanet& target) const {
    target.SetParentLink(GetParent());
    target.SetCodes(GetOwnCode(), GetParentCode());
    target.SetSerial(GetSerial());
    target.mUserChildCount = mUserChildCount;
    target.mBodyColour = mBodyColour;
    target.mOrbitColour = mOrbitColour;   // shared, not duplicated
    target.mObjectNumber = mObjectNumber;
    target.mBodyType = mBodyType;
    target.mReserved[0] = mReserved[0];
    target.mReserved[1] = mReserved[1];
    target.SetName(mName);
    target.SetDisplayName(mDisplayName.get());
    target.mExpanded = mExpanded;
    target.mMass = mMass;
    target.mLightTimeFloor = mLightTimeFloor;
    target.mRadius = mRadius;
    target.mAbsoluteMagnitude = mAbsoluteMagnitude;
    target.mBrightestMagnitude = mBrightestMagnitude;
    target.mMagnitudeSlope = mMagnitudeSlope;
    target.mPoleRightAscension = mPoleRightAscension;
    target.mPoleRightAscensionRate = mPoleRightAscensionRate;
    target.mPoleDeclination = mPoleDeclination;
    target.mPoleDeclinationRate = mPoleDeclinationRate;
    target.mRotationAngleAtEpoch = mRotationAngleAtEpoch;
    target.mRotationRate = mRotationRate;
    target.mFlattening = mFlattening;
    target.mOrbitRefreshInterval = mOrbitRefreshInterval;
    target.mSystemRadius = mSystemRadius;
    // The copy gets its own element set, so changing the target's orbit leaves this record alone;
    // no set stays no set.
    target.mElements = mElements ? mElements->Clone() : nullptr;
    target.mKindNumber = mKindNumber;
    target.mDeleted = mDeleted;
    target.mShadowLength = mShadowLength;
    target.mEdited = mEdited;
    target.mDeletionPending = mDeletionPending;
    target.mFromTextFile = mFromTextFile;
    target.mRadiusUnknown = mRadiusUnknown;
    target.mNameSuffix = mNameSuffix;
    target.mExtraText = mExtraText;
}

namespace {
// String list 10107 item 27, then the body's name.
LStr255 ViewStateKey(const LString& name) {
    // The name alone makes the key: two bodies of the same name share one entry, and a renamed
    // body no longer finds its old one.
    LStr255 key;
    key.AssignStringListItem(10107, 27);
    key.Append(name);
    return key;
}
}  // namespace

void TStaticPlanet::WriteViewState(TValueList& list) const {
    // Only a body with children has an expanded state worth keeping, but the walk below visits
    // every static child, leaf or not.
    if (!GetChildren().empty()) list.SetBoolean(ViewStateKey(mName), mExpanded, false);
    for (TFamilyObject* child : GetChildren())
        if (auto* planet = dynamic_cast<const TStaticPlanet*>(child)) planet->WriteViewState(list);
}

void TStaticPlanet::ReadViewState(const TValueList& list) {
    if (!GetChildren().empty()) {
        // The value is read into a local first, so a body without an entry in the list keeps its
        // present state.
        bool expanded = false;
        if (list.GetBoolean(ViewStateKey(mName), expanded)) mExpanded = expanded;
    }
    for (TFamilyObject* child : GetChildren())
        if (auto* planet = dynamic_cast<TStaticPlanet*>(child)) planet->ReadViewState(list);
}

// One walk serves two modes. While collecting, it adds the names of planets, moons and suns to the
// translator; otherwise it looks each name up and sets a display name only on a hit, leaving mName
// as the key. The recursion ignores the body type, so the children of a body that is not collected
// are still reached.
void TStaticPlanet::TranslateNames(TLanguageTranslator& translator) {
    if (translator.IsCollecting()) {
        if (mBodyType == kBodyTypePlanet || mBodyType == kBodyTypeMoon || mBodyType == kBodyTypeSun)
            translator.AddEntry(mName, mName, mName);
    } else {
        LStr255 text;
        if (translator.Translate(mName, mName, text)) SetDisplayName(&text);
    }
    for (TFamilyObject* child : GetChildren())
        if (auto* planet = dynamic_cast<TStaticPlanet*>(child)) planet->TranslateNames(translator);
}
