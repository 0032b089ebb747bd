#include "foundation/io/stream.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/os/program_folder.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

LStream::~LStream() = default;

void LStream::Seek(int32_t offset, uint8_t origin) {
    // 64-bit sums: a huge offset must clamp, not wrap.
    int64_t position = mMarker;
    switch (origin) {
    case kStreamFromStart: position = offset; break;
    case kStreamFromEnd: position = int64_t(Size()) - offset; break;
    case kStreamFromMarker: position = int64_t(mMarker) + offset; break;
    default: break;
    }
    int32_t size = Size();
    if (position < 0) position = 0;
    else if (position > size) position = size;
    mMarker = int32_t(position);
}

int32_t LStream::Tell() const { return mMarker; }

void LStream::SetSize(int32_t length) {
    mLength = std::max(length, 0);
    length = mLength;
    if (mMarker > length) LStream::Seek(length, kStreamFromStart);
}

int32_t LStream::Size() const { return mLength; }

int32_t LStream::WriteRaw(const void*, int32_t& count) {
    count = 0;
    return writErr;
}

int32_t LStream::ReadRaw(void*, int32_t& count) {
    count = 0;
    return readErr;
}

int32_t LStream::ReadAvailable(void* buffer, int32_t count) {
    ReadRaw(buffer, count);
    return count;
}

void LStream::NoteWriteResult(int32_t code, int32_t asked, int32_t moved) {
    if (mWriteError != 0) return;
    if (code != 0) mWriteError = code;
    else if (moved < asked) mWriteError = writErr;
}

int32_t LStream::WriteBlock(const void* buffer, int32_t count) {
    int32_t moved = count;
    int32_t code = WriteRaw(buffer, moved);
    NoteWriteResult(code, count, moved);
    if (code == 0 && moved < count) code = writErr;
    return code;
}

void LStream::WriteOrThrow(const void* buffer, int32_t count) {
    if (int32_t code = WriteBlock(buffer, count)) ThrowLException(code);
}

void LStream::ReadOrThrow(void* buffer, int32_t count) {
    int32_t moved = count;
    if (int32_t code = ReadRaw(buffer, moved)) ThrowLException(code);
}

// Single values: a zeroed temporary, so undelivered bytes count as zero bytes.
int8_t LStream::ReadByte() { return int8_t(ReadUByte()); }

uint8_t LStream::ReadUByte() {
    unsigned char b = 0;
    ReadAvailable(&b, 1);
    return b;
}

bool LStream::ReadBoolean() { return ReadUByte() != 0; }
int16_t LStream::ReadShort() { return int16_t(ReadUShort()); }

uint16_t LStream::ReadUShort() {
    unsigned char b[2] = {0, 0};
    ReadAvailable(b, 2);
    return LoadBigEndian16(b);
}

int32_t LStream::ReadLong() { return int32_t(ReadULong()); }

uint32_t LStream::ReadULong() {
    unsigned char b[4] = {0, 0, 0, 0};
    ReadAvailable(b, 4);
    return LoadBigEndian32(b);
}

float LStream::ReadFloat() {
    unsigned char b[4] = {0, 0, 0, 0};
    ReadAvailable(b, 4);
    return BigEndianToFloat(b);
}

double LStream::ReadDouble() {
    unsigned char b[8] = {0};
    ReadAvailable(b, 8);
    return BigEndianToDouble(b);
}

// Records: the buffer starts as the record's own bytes, so what the stream does not
// deliver keeps the earlier content, then every field is taken as big-endian.
void LStream::ReadRGBColor(TRGBColor& color) {
    unsigned char b[6];
    std::memcpy(b, color.GetChannels(), 6);
    ReadAvailable(b, 6);
    uint16_t* channels = color.GetChannelsMutable();
    for (int i = 0; i < 3; ++i) channels[i] = LoadBigEndian16(b + 2 * i);
}

void LStream::ReadPoint16(QDPoint& point) {
    unsigned char b[4];
    std::memcpy(b, &point.v, 2);
    std::memcpy(b + 2, &point.h, 2);
    ReadAvailable(b, 4);
    point.v = int16_t(LoadBigEndian16(b));
    point.h = int16_t(LoadBigEndian16(b + 2));
}

int32_t LStream::WriteByte(int8_t value) { return WriteUByte(uint8_t(value)); }
int32_t LStream::WriteUByte(uint8_t value) { return WriteBlock(&value, 1); }
int32_t LStream::WriteBoolean(bool value) { return WriteUByte(value ? 1 : 0); }
int32_t LStream::WriteShort(int16_t value) { return WriteUShort(uint16_t(value)); }

int32_t LStream::WriteUShort(uint16_t value) {
    unsigned char b[2];
    StoreBigEndian16(value, b);
    return WriteBlock(b, 2);
}

int32_t LStream::WriteLong(int32_t value) { return WriteULong(uint32_t(value)); }

int32_t LStream::WriteULong(uint32_t value) {
    unsigned char b[4];
    StoreBigEndian32(value, b);
    return WriteBlock(b, 4);
}

int32_t LStream::WriteFloat(float value) {
    unsigned char b[4];
    FloatToBigEndian(value, b);
    return WriteBlock(b, 4);
}

int32_t LStream::WriteDouble(double value) {
    unsigned char b[8];
    DoubleToBigEndian(value, b);
    return WriteBlock(b, 8);
}

int32_t LStream::WriteRGBColor(const TRGBColor& color) {
    unsigned char b[6];
    StoreBigEndian16(color.Red(), b);
    StoreBigEndian16(color.Green(), b + 2);
    StoreBigEndian16(color.Blue(), b + 4);
    return WriteBlock(b, 6);
}

int32_t LStream::WritePoint16(const QDPoint& point) {
    unsigned char b[4];
    StoreBigEndian16(uint16_t(point.v), b);
    StoreBigEndian16(uint16_t(point.h), b + 2);
    return WriteBlock(b, 4);
}

int32_t LStream::WritePascalString(const unsigned char* text) {
    int32_t count = int32_t(text[0]) + 1;
    WriteOrThrow(text, count);
    return count;
}

int32_t LStream::ReadPascalString(unsigned char* buffer) {
    uint8_t length = ReadUByte();
    buffer[0] = length;
    ReadOrThrow(buffer + 1, length);
    return int32_t(length) + 1;
}

std::unique_ptr<unsigned char[]> LStream::ReadNewPascalString() {
    uint8_t length = ReadUByte();
    auto text = std::make_unique<unsigned char[]>(std::size_t(length) + 1);   // zero-filled
    text[0] = length;
    int32_t count = length;
    ReadRaw(text.get() + 1, count);
    return text;
}

void LStream::WriteFileSpec(const FSSpec& spec) {
    WriteLong(int32_t(spec.vRefNum));
    WriteLong(spec.parID);
    WritePascalString(spec.name);
}

void LStream::ReadFileSpec(FSSpec& spec) {
    int32_t volume = ReadLong();
    int32_t directory = ReadLong();
    unsigned char name[256];
    ReadPascalString(name);
    MakeFileSpec(int16_t(volume), directory, name, spec);
}

int32_t LStream::CopyFrom(LStream* source, int32_t count) {
    if (source == nullptr) return paramErr;
    count = std::min(count, source->Size() - source->Tell());
    unsigned char buffer[4096];
    while (count > 0) {
        int32_t chunk = std::min<int32_t>(count, sizeof buffer);
        int32_t read = chunk;
        source->ReadRaw(buffer, read);
        if (read <= 0) break;   // the source delivered nothing: stop rather than spin
        int32_t written = read;
        int32_t code = WriteRaw(buffer, written);
        NoteWriteResult(code, read, written);
        count -= written;
        // What the destination did not take is gone from the source: stop there.
        if (written < read) break;
    }
    return 0;
}

void MakeFileSpec(int16_t volume, int32_t directory, const unsigned char* name, FSSpec& spec) {
    // Copy first: the name may be the output's own.
    unsigned char text[256];
    std::memcpy(text, name, std::size_t(name[0]) + 1);
    spec = FSSpec{};
    if (text[0] == 0) return;   // no name, no file: not the program folder
    std::string_view bare(reinterpret_cast<const char*>(text + 1), text[0]);
    if (bare.find_first_of("\\/") != std::string_view::npos) {
        spec.vRefNum = volume;
        spec.parID = directory;
        std::memcpy(spec.name, text, std::size_t(text[0]) + 1);
        return;
    }
    std::string path(ApplicationFolderPath);
    path.append(bare);
    if (path.size() > 255) path.resize(255);
    MakeFileSpecFromPath(path.c_str(), &spec);   // a missing file still gives its specification
}
