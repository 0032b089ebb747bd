#pragma once
// The abstract byte stream: a marker, a length, six overridable raw operations and the
// typed readers and writers that put every multi-byte value in big-endian order.
//
// Raw operations never throw: they move what they can, report the count moved and return
// 0 or a result code. Typed readers never throw either; bytes the stream did not deliver
// read as zero (single values) or keep the record's earlier content (records).
// Typed writers return the write's code, and the stream keeps the first failed write so
// that whoever commits what was written can check WriteError() once at the end.
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <memory>

// Origins of LStream::Seek.
enum : uint8_t { kStreamFromStart = 1, kStreamFromEnd = 2, kStreamFromMarker = 3 };

class LStream {
public:
    LStream() = default;
    LStream(const LStream&) = delete;
    LStream& operator=(const LStream&) = delete;
    virtual ~LStream();

    // Origin 1 from the start, 2 back from the end, 3 from the marker; anything else
    // stays put. The result is clamped to 0 .. Size().
    virtual void Seek(int32_t offset, uint8_t origin);
    virtual int32_t Tell() const;
    // Sets the length; a marker beyond it is pulled back.
    virtual void SetSize(int32_t length);
    virtual int32_t Size() const;
    // count in/out: asked, then moved. The base stream moves nothing (-20 / -19).
    virtual int32_t WriteRaw(const void* buffer, int32_t& count);
    virtual int32_t ReadRaw(void* buffer, int32_t& count);
    // ReadRaw with the code dropped: the number of bytes read.
    virtual int32_t ReadAvailable(void* buffer, int32_t count);

    // Raw access with failures thrown. A write that moves fewer bytes than asked is a
    // failure too (-20 when the stream gave no code of its own).
    void WriteOrThrow(const void* buffer, int32_t count);
    void ReadOrThrow(void* buffer, int32_t count);

    // The first write that failed (or was cut short) since construction or the last
    // ClearWriteError: 0 when every write went through.
    int32_t WriteError() const { return mWriteError; }
    void ClearWriteError() { mWriteError = 0; }
    bool AtEnd() const { return Tell() >= Size(); }

    // Typed values, big-endian.
    int8_t ReadByte();
    uint8_t ReadUByte();
    bool ReadBoolean();   // any non-zero byte is true
    int16_t ReadShort();
    uint16_t ReadUShort();
    int32_t ReadLong();
    uint32_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    void ReadRGBColor(TRGBColor& color);
    void ReadPoint16(QDPoint& point);

    int32_t WriteByte(int8_t value);
    int32_t WriteUByte(uint8_t value);
    int32_t WriteBoolean(bool value);   // 1 or 0
    int32_t WriteShort(int16_t value);
    int32_t WriteUShort(uint16_t value);
    int32_t WriteLong(int32_t value);
    int32_t WriteULong(uint32_t value);
    int32_t WriteFloat(float value);
    int32_t WriteDouble(double value);
    int32_t WriteRGBColor(const TRGBColor& color);
    int32_t WritePoint16(const QDPoint& point);

    // Length-prefixed texts in 256-byte buffers. Both return length + 1.
    int32_t WritePascalString(const unsigned char* text);   // throws a failed write
    // A missing length byte gives an empty text; characters cut short are thrown.
    int32_t ReadPascalString(unsigned char* buffer);
    // A new block of length + 1 bytes holding the text read; characters the stream
    // did not deliver are zero.
    std::unique_ptr<unsigned char[]> ReadNewPascalString();

    // Volume (as 32 bits), folder, name.
    void WriteFileSpec(const FSSpec& spec);
    void ReadFileSpec(FSSpec& spec);

    // Copies up to count bytes from the source's marker on; -50 without a source.
    int32_t CopyFrom(LStream* source, int32_t count);

protected:
    // The raw write of every typed writer: keeps the first failure.
    int32_t WriteBlock(const void* buffer, int32_t count);
    void NoteWriteResult(int32_t code, int32_t asked, int32_t moved);
    int32_t Marker() const { return mMarker; }
    int32_t Length() const { return mLength; }

private:
    int32_t mMarker = 0;
    int32_t mLength = 0;
    int32_t mWriteError = 0;
};

// Full paths are kept; a bare file name (no folder separator) names a file of the
// program's folder. Volume and folder are then ignored.
void MakeFileSpec(int16_t volume, int32_t directory, const unsigned char* name, FSSpec& spec);
