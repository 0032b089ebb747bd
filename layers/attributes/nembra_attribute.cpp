/*
 * Keeps the names, member ids and running statistics of one shared attribute, and moves them to
 * and from a stream. AddMember updates the box, the mean position and the mass centre object by
 * object, so no list of positions is needed. The stream constructor and WriteToStream must agree
 * field for field. The member ids are not in the record, so an attribute read back is no family
 * until MakeGroup or AddMemberId is called.
 */
#include "layers/attributes/nembra_attribute.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include <cmath>

namespace {

std::unique_ptr<LStr255> ReadName(LStream& stream) {
    LStr255 text;
    stream.ReadPascalString(text.PStringPtr());
    // An empty string stands for a missing name, which is how WriteName stores null. A name that
    // is set but empty therefore comes back as null.
    if (text.Length() == 0) return nullptr;
    return std::make_unique<LStr255>(text);
}

void WriteName(LStream& stream, const LStr255* name) {
    static const unsigned char kEmpty[1] = {0};
    stream.WritePascalString(name != nullptr ? name->PStringPtr() : kEmpty);
}

void ReadTriple(LStream& stream, double v[3]) {
    for (int i = 0; i < 3; ++i) v[i] = stream.ReadDouble();
}

void WriteTriple(LStream& stream, const double v[3]) {
    for (int i = 0; i < 3; ++i) stream.WriteDouble(v[i]);
}

// The first occurrence of marker in text, replaced.
void ReplaceMarker(LString& text, const char* marker, const LString& by) {
    const uint8_t at = text.FindBytes(marker, 2, 1);
    // Position 0 means the marker was not found, and the text then stays unchanged.
    if (at != 0) text.ReplaceRange(at, 2, by.TextPtr(), by.Length());
}

}  // namespace

TNembraAttribute::TNembraAttribute() = default;

TNembraAttribute::TNembraAttribute(int32_t id, const LString& name) : mId(id) { SetName(name); }

TNembraAttribute::TNembraAttribute(LStream& stream) {
    // Typed reads give 0 past the end: a record cut short is refused instead.
    constexpr int32_t kNumberBytes = 9 * 8 + 4 + 3 * 8 + 8;
    // The shortest record has a 4-byte id, two length bytes of empty names and 108 bytes of
    // numbers, 114 in all.
    if (stream.Size() - stream.Tell() < 4 + 2 + kNumberBytes) ThrowLException(-19);
    mId = stream.ReadLong();
    mName = ReadName(stream);
    mSecondName = ReadName(stream);
    // The names have taken an unknown number of bytes by now, so the room for the numbers is
    // checked again.
    if (stream.Size() - stream.Tell() < kNumberBytes) ThrowLException(-19);
    ReadTriple(stream, mBoxMaximum);
    ReadTriple(stream, mBoxMinimum);
    ReadTriple(stream, mMean);
    mCount = stream.ReadLong();
    ReadTriple(stream, mMassCentre);
    mTotalMass = stream.ReadDouble();
}

TNembraAttribute::~TNembraAttribute() = default;

void TNembraAttribute::WriteToStream(LStream& stream) const {
    stream.WriteLong(mId);
    WriteName(stream, mName.get());
    WriteName(stream, mSecondName.get());
    WriteTriple(stream, mBoxMaximum);
    WriteTriple(stream, mBoxMinimum);
    WriteTriple(stream, mMean);
    stream.WriteLong(mCount);
    WriteTriple(stream, mMassCentre);
    stream.WriteDouble(mTotalMass);
}

void TNembraAttribute::SetName(const LString& name) { mName = std::make_unique<LStr255>(name); }

void TNembraAttribute::SetSecondName(const LString& name) { mSecondName = std::make_unique<LStr255>(name); }

void TNembraAttribute::MakeGroup() {
    if (mMembers == nullptr) mMembers = std::make_unique<TNembraMembers>();
}

void TNembraAttribute::AddMemberId(int32_t id) {
    MakeGroup();
    LArray& values = mMembers->values;
    ArrayIndexT at = 1;
    for (; at <= ArrayIndexT(values.GetCount()); ++at) {
        int32_t value = 0;
        values.CopyItemAt(at, &value);
        if (value == id) return;
        // The ids ascend, so the first larger one marks the place. Adding 5 to 3 and 7 stops at
        // index 2 and goes in before the 7; with no larger id, the index ends one past the last
        // and the new id is appended.
        if (value > id) break;
    }
    values.InsertCopiesAt(1, at, &id, sizeof(id));
}

void TNembraAttribute::AddMember(const double p[3], double magnitude) {
    for (int i = 0; i < 3; ++i) {
        // The inverted starting box makes the first member set both corners.
        if (p[i] > mBoxMaximum[i]) mBoxMaximum[i] = p[i];
        if (p[i] < mBoxMinimum[i]) mBoxMinimum[i] = p[i];
    }
    const double n = mCount;
    const double keep = n / (n + 1.0);
    // With three members at mean 10, a fourth at 14 gives keep 0.75 and a mean of 7.5 + 3.5 = 11.
    // For the first member keep is 0, so the mean becomes its position.
    for (int i = 0; i < 3; ++i) mMean[i] = mMean[i] * keep + p[i] * (1.0 - keep);
    ++mCount;

    // Magnitude -21 gives exactly the constant's mass; 2.5 magnitudes fainter, at -18.5, gives a
    // tenth of it.
    const double mass = kMassAtMagnitudeMinus21 / std::pow(10.0, 8.4) * std::pow(10.0, -magnitude / 2.5);
    const double r = mTotalMass / (mTotalMass + mass);
    for (int i = 0; i < 3; ++i) mMassCentre[i] = mMassCentre[i] * r + p[i] * (1.0 - r);
    // The total grows last, because the ratio above needs the mass before this member.
    mTotalMass += mass;
}

bool TNembraAttribute::GetBounds(double maximum[3], double minimum[3]) const {
    bool extent = true;
    for (int i = 0; i < 3; ++i) {
        maximum[i] = mBoxMaximum[i];
        minimum[i] = mBoxMinimum[i];
        // One member, or none, leaves the box without extent. The arrays are filled even when the
        // answer is false.
        if (!(maximum[i] > minimum[i])) extent = false;
    }
    return extent;
}

bool TNembraAttribute::GetMassCentre(double centre[3]) const {
    for (int i = 0; i < 3; ++i) centre[i] = mMassCentre[i];
    return mTotalMass > 0.0;
}

void TNembraAttribute::GetMeanPosition(double mean[3]) const {
    for (int i = 0; i < 3; ++i) mean[i] = mMean[i];
}

void TNembraAttribute::FormatFamilyName(LString& out, uint16_t& style, bool useTemplate, int16_t templateList,
                                        int16_t templateItem) const {
    style = 16384;
    // Without the template the second name is preferred; the other name is the fallback. If both
    // are missing, out is left as it came.
    const LString* first = useTemplate ? mName.get() : mSecondName.get();
    const LString* second = useTemplate ? mSecondName.get() : mName.get();
    if (useTemplate && mName != nullptr && mSecondName != nullptr && !SameTextIgnoringCase(*mName, *mSecondName)) {
        style = 0;
        out.Assign(LStr255(templateList, templateItem));
        ReplaceMarker(out, "@1", *mName);
        ReplaceMarker(out, "@2", *mSecondName);
    } else if (first != nullptr) {
        out.Assign(*first);
    } else if (second != nullptr) {
        out.Assign(*second);
    }
}
