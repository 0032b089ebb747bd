/*
 * Keeps an image's place as a centre and four corner directions beside its catalogue data, copies
 * it, stores it as a binary record, and turns its names and type into text. Copies and records
 * carry the corners, and SetFromCorners runs once they are in place. WriteTo and ReadFrom must go
 * through the same fields in the same order, since the record has no tags. Type names come from
 * string lists, whose items count from 1 while types count from 0.
 */
#include "layers/images/image_object.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/io/stream.h"
#include "foundation/time/time_step.h"
#include "foundation/values/translator.h"

TImageObject::TImageObject() { mCorners[0] = mCorners[1] = mCorners[2] = mCorners[3] = mCentre; }

TImageObject::TImageObject(const TCartesian& centre, double size, uint8_t inType, uint8_t inConstellation,
                           int32_t inNumber, int16_t inMagnitude, double inDistance, const LString& inName,
                           const LString& inCommonName, const LString& inDesignation)
    : type(inType),
      constellation(inConstellation),
      number(inNumber),
      magnitude(inMagnitude),
      distance(float(inDistance)),
      name(inName),
      commonName(inCommonName),
      designation(inDesignation) {
    mCentre = centre;
    mCentre.Normalize();
    // The image starts as an unrotated square; a size that fails the check becomes the minimum
    // before RecomputeCorners is called.
    if (!IsUsableImageSize(size, size)) size = kImageMinimumSize;
    mWidth = mHeight = size;
    mRotation = 0.0;
    RecomputeCorners(1);
}

TImageObject::~TImageObject() = default;

void TImageObject::CopyFrom(const TImageObject& other) {
    // Copying onto itself must stop here, or the resets below would discard the image's own
    // pictures. Pictures are not copied, and width, height and rotation are not assigned directly:
    // the corners go over and SetFromCorners follows.
    if (&other == this) return;
    mLarge.reset();
    mSmall.reset();
    mCentre = other.mCentre;
    for (int i = 0; i < 4; ++i) mCorners[i] = other.mCorners[i];
    mAngularRadius = other.mAngularRadius;
    type = other.type;
    constellation = other.constellation;
    number = other.number;
    magnitude = other.magnitude;
    distance = other.distance;
    preferredFieldOfView = other.preferredFieldOfView;
    transparency = other.transparency;
    reserved = other.reserved;
    name = other.name;
    commonName = other.commonName;
    designation = other.designation;
    SetFromCorners();
}

// Only the centre changes, brought to unit length; the corners, size and rotation keep their
// values.
void TImageObject::SetCentre(const TCartesian& centre) {
    mCentre = centre;
    mCentre.Normalize();
}

void TImageObject::SetCorners(const TCartesian corners[4]) {
    for (int i = 0; i < 4; ++i) mCorners[i] = corners[i];
    SetFromCorners();
}

// ---- the binary record ----

namespace {

void WritePacked(LStream& stream, const TCartesian& v) {
    TFixedCartesian packed;
    v.ToFixed(packed);
    TCartesian::WriteFixed(stream, packed);
}

TCartesian ReadPacked(LStream& stream) {
    TFixedCartesian packed;
    TCartesian::ReadFixed(stream, packed);
    TCartesian v;
    v.SetFromFixed(packed);
    return v;
}

void ReadText(LStream& stream, LString& text) {
    // Room for one length byte and 255 characters, the longest Pascal string.
    unsigned char buffer[256];
    stream.ReadPascalString(buffer);
    text.Assign(buffer);
}

}  // namespace

void TImageObject::WriteTo(LStream& stream) const {
    WritePacked(stream, mCentre);
    for (const TCartesian& corner : mCorners) WritePacked(stream, corner);
    // The packed field holds only angles below one radian; a wider one is stored as none.
    const bool none = preferredFieldOfView == kImageNoFieldOfView || !(preferredFieldOfView > -1.0) ||
                      !(preferredFieldOfView < 1.0);
    // A NaN also counts as none, because both range tests are negated. An angle of 0.5 is stored
    // as half of kFixedOne, one of 1.2 as -1.
    stream.WriteLong(none ? -1 : int32_t(preferredFieldOfView * kFixedOne));
    stream.WriteUByte(type);
    stream.WriteUByte(constellation);
    stream.WriteLong(number);
    stream.WriteShort(magnitude);
    stream.WriteFloat(distance);
    stream.WritePascalString(name.PStringPtr());
    stream.WritePascalString(commonName.PStringPtr());
    stream.WritePascalString(designation.PStringPtr());
    stream.WriteUByte(transparency);
    stream.WriteLong(reserved);
}

void TImageObject::ReadFrom(LStream& stream) {
    mCentre = ReadPacked(stream);
    for (TCartesian& corner : mCorners) corner = ReadPacked(stream);
    SetFromCorners();
    const int32_t field = stream.ReadLong();
    preferredFieldOfView = field == -1 ? kImageNoFieldOfView : field * kFixedScale;
    type = stream.ReadUByte();
    // An unknown type becomes none, so the item number GetImageTypeName derives from it is at most
    // kImageTypeNone + 1.
    if (type > kImageTypeNone) type = kImageTypeNone;
    constellation = stream.ReadUByte();
    if (constellation >= kImageConstellationCount) constellation = kImageConstellationNone;
    number = stream.ReadLong();
    magnitude = stream.ReadShort();
    distance = stream.ReadFloat();
    ReadText(stream, name);
    ReadText(stream, commonName);
    // The translator is given the image name along with the text, so the name has to be read by
    // now.
    TranslateCommonName(name, commonName);
    ReadText(stream, designation);
    transparency = stream.ReadUByte();
    reserved = stream.ReadLong();
}

void TranslateCommonName(const LString& imageName, LString& text) {
    const TLanguageTranslator* translator = GetGeneralTranslator();
    if (translator == nullptr || text.Length() == 0) return;
    LStr255 out;
    // The text stays as it was when there is no translator, when it is empty or when Translate
    // returns false.
    if (translator->Translate(imageName, text, out)) text.Assign(out);
}

// ---- texts ----

void TImageObject::GetLabelText(LString& out, bool withName, bool withCommonName, bool commonNameFirst) const {
    // A common name that is the name itself is shown once.
    const bool both = withName && withCommonName && name.Length() > 0 && commonName.Length() > 0 &&
                      !SameTextIgnoringCase(name, commonName);
    if (both) {
        const LString& first = commonNameFirst ? commonName : name;
        const LString& second = commonNameFirst ? name : commonName;
        // In the template, @1 takes the first text and @2 the second; a mark that is not found
        // gives position 0 and its replacement is skipped.
        LStr255 text(kImageLabelTextsListID, kImageLabelTemplateItem);
        if (const uint8_t at = text.FindBytes("@1", 2, 1)) text.ReplaceRange(at, 2, first.TextPtr(), first.Length());
        if (const uint8_t at = text.FindBytes("@2", 2, 1)) text.ReplaceRange(at, 2, second.TextPtr(), second.Length());
        out.Assign(text);
    } else if (withName) {
        out.Assign(name);
    } else if (withCommonName) {
        // With neither flag set, out keeps its old text.
        out.Assign(commonName);
    }
}

void GetImageTypeName(uint8_t type, LString& out, bool shortForm) {
    out.AssignStringListItem(shortForm ? kImageTypeKeysListID : kImageTypeNamesListID, int16_t(type + 1));
}

uint8_t ParseImageTypeName(const LString& text) {
    // Built once: the names stop at the first empty item.
    static const std::vector<LStr255> names = [] {
        std::vector<LStr255> list;
        // Type 0 is item 1, so an entry's index in the vector is its type. The item for none is
        // not read; none is the answer for text that matches nothing.
        for (int16_t item = 1; item <= kImageTypeNone; ++item) {
            LStr255 entry(kImageTypeKeysListID, item);
            if (entry.Length() == 0) break;
            list.push_back(entry);
        }
        return list;
    }();
    for (size_t i = 0; i < names.size(); ++i) {
        const LStr255& entry = names[i];
        // Lengths are compared first so that std::equal stays within the text; the match is exact,
        // letter case included.
        if (entry.Length() == text.Length() && std::equal(entry.TextPtr(), entry.TextPtr() + entry.Length(), text.TextPtr()))
            return uint8_t(i);
    }
    return kImageTypeNone;
}
