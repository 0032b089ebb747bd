/*
 * Converts custom catalogue headers and object records between their file bytes and host values.
 * The reading constructor and Write go through the same fields in the same order, with no tags or
 * lengths between them, so a change to one needs the same change in the other and in
 * kCustomHeaderSize. EncodeCustomObject and DecodeCustomObject mirror each other in the same way,
 * by fixed byte offsets.
 */
#include "stars/chunks/custom_header.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"

namespace {

// Each text goes out at its full 32 bytes, padding included, which keeps the later fields at fixed
// positions.
void WriteTexts(LStream& stream, const TShortText* texts, size_t count) {
    for (size_t i = 0; i < count; ++i) stream.WriteOrThrow(texts[i].data(), int32_t(texts[i].size()));
}

void ReadTexts(LStream& stream, TShortText* texts, size_t count) {
    for (size_t i = 0; i < count; ++i) stream.ReadOrThrow(texts[i].data(), int32_t(texts[i].size()));
}

}  // namespace

// The base constructor has to consume its own part of the stream first; the fields here follow
// directly after it.
CustomHeader::CustomHeader(LStream& stream) : MetaChunkedHeader(stream) {
    availability = stream.ReadUByte();
    (void)stream.ReadUByte();
    kindId = stream.ReadLong();
    layerOrder = stream.ReadLong();
    magnitudeLimit = stream.ReadShort();
    stream.ReadOrThrow(description.data(), int32_t(description.size()));
    ReadTexts(stream, kindNames.data(), kindNames.size());
    ReadTexts(stream, columnNames.data(), columnNames.size());
    for (TRGBColor& colour : groupColours) stream.ReadRGBColor(colour);
    // A 51st colour follows the 50 group colours. It is read only to move the stream on, and Write
    // puts black in its place.
    TRGBColor spare;
    stream.ReadRGBColor(spare);
    ReadTexts(stream, groupLabels.data(), groupLabels.size());
    optionGroup = stream.ReadULong();
    if (optionGroup == 0) optionGroup = 4500;
    (void)stream.ReadULong();
    (void)stream.ReadULong();
    // The two unsigned longs dropped just before this are written as zeros.
    textBlockOffset = stream.ReadLong();
    textBlockSize = stream.ReadLong();
    sizeValue = stream.ReadDouble();
    largestFirstSize = stream.ReadDouble();
    // Sizes scale the view's margin and the smallest drawn extent: no infinities there.
    if (!std::isfinite(sizeValue)) sizeValue = 0.0;
    if (!std::isfinite(largestFirstSize)) largestFirstSize = 0.0;
    ReadTexts(stream, groupNotes.data(), groupNotes.size());
}

void CustomHeader::Write(LStream& stream) const {
    MetaChunkedHeader::Write(stream);
    stream.WriteUByte(availability == 1 ? 1 : 0);
    stream.WriteUByte(0);
    stream.WriteLong(kindId);
    stream.WriteLong(layerOrder);
    stream.WriteShort(magnitudeLimit);
    stream.WriteOrThrow(description.data(), int32_t(description.size()));
    WriteTexts(stream, kindNames.data(), kindNames.size());
    WriteTexts(stream, columnNames.data(), columnNames.size());
    for (const TRGBColor& colour : groupColours) stream.WriteRGBColor(colour);
    stream.WriteRGBColor(TRGBColor(0, 0, 0));
    WriteTexts(stream, groupLabels.data(), groupLabels.size());
    stream.WriteULong(optionGroup);
    stream.WriteULong(0);
    stream.WriteULong(0);
    stream.WriteLong(textBlockOffset);
    stream.WriteLong(textBlockSize);
    stream.WriteDouble(sizeValue);
    stream.WriteDouble(largestFirstSize);
    WriteTexts(stream, groupNotes.data(), groupNotes.size());
    // The plain number writes above are not checked one by one, so the stream's error is raised
    // here at the end.
    if (stream.WriteError() != 0) ThrowLException(stream.WriteError());
}

// The output needs room for 36 bytes: the direction takes bytes 0 to 11, and the level ends the
// record at 34 and 35. A level of -9999 is stored as 55537, and the cast in DecodeCustomObject
// brings the sign back.
void EncodeCustomObject(const TCustomObject& object, unsigned char* out) {
    SwapCustomObjectBytes({object.x, object.y, object.z}, out);
    StoreBigEndian32(object.textPosition, out + 12);
    StoreBigEndian32(object.identifier, out + 16);
    FloatToBigEndian(object.firstSize, out + 20);
    FloatToBigEndian(object.secondSize, out + 24);
    FloatToBigEndian(object.angle, out + 28);
    out[32] = object.kind;
    out[33] = object.group;
    StoreBigEndian16(uint16_t(object.level), out + 34);
}

TCustomObject DecodeCustomObject(const unsigned char* in) {
    TCustomObject object;
    object.x = int32_t(LoadBigEndian32(in));
    object.y = int32_t(LoadBigEndian32(in + 4));
    object.z = int32_t(LoadBigEndian32(in + 8));
    object.textPosition = LoadBigEndian32(in + 12);
    object.identifier = LoadBigEndian32(in + 16);
    object.firstSize = BigEndianToFloat(in + 20);
    object.secondSize = BigEndianToFloat(in + 24);
    object.angle = BigEndianToFloat(in + 28);
    // Kind and group come back as stored, from 0 to 255; bounding them to the 8 kinds and 50
    // groups is left to the caller.
    object.kind = in[32];
    object.group = in[33];
    object.level = int16_t(LoadBigEndian16(in + 34));
    return object;
}

// Writes only the first 12 bytes, so the direction of a finished record can be replaced without
// touching the rest.
void SwapCustomObjectBytes(const int32_t (&direction)[3], unsigned char* record) {
    for (int i = 0; i < 3; ++i) StoreBigEndian32(uint32_t(direction[i]), record + 4 * i);
}

void SetShortText(TShortText& field, const unsigned char* text, size_t length) {
    // Clearing first leaves nothing of a longer earlier text behind. A text of 40 bytes is cut to
    // 30: byte 0 holds 30, bytes 1 to 30 the text, and byte 31 stays zero.
    field.fill(0);
    const size_t n = std::min<size_t>(length, 30);
    field[0] = uint8_t(n);
    // The test allows a null text when the length is 0.
    if (n > 0) std::memcpy(field.data() + 1, text, n);
}
