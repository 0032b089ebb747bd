/*
 * Reads fixed records by laying out the current fields as big-endian bytes, letting the stream
 * overwrite as many as it delivers, and loading the fields back. The store and load sides must
 * therefore use the same offsets. The dialog reader reuses the window layout for its first 24
 * bytes.
 */
#include "framework/layout/window_records.h"
#include "foundation/io/byte_order.h"
#include <cstring>

namespace {

// Starts from the record's current fields in stream form, so that bytes the stream does
// not deliver leave them as they were.
class Image {
public:
    void Short(int at, int16_t v) { StoreBigEndian16(uint16_t(v), bytes_ + at); }
    void Long(int at, uint32_t v) { StoreBigEndian32(v, bytes_ + at); }
    // count must not exceed the 32 bytes of the buffer; the dialog record fills it exactly. If the
    // stream ends inside a field, the new high bytes join the old low ones: 0x0064 with just 0x01
    // delivered becomes 0x0164.
    void Fill(LStream& stream, int32_t count) { stream.ReadAvailable(bytes_, count); }
    int16_t Short(int at) const { return int16_t(LoadBigEndian16(bytes_ + at)); }
    uint32_t Long(int at) const { return LoadBigEndian32(bytes_ + at); }
    uint8_t Byte(int at) const { return bytes_[at]; }
    void Byte(int at, uint8_t v) { bytes_[at] = v; }

private:
    unsigned char bytes_[32] = {0};
};

void PutWindow(Image& image, const WindowRecord& r) {
    image.Short(0, r.templateID);
    image.Short(2, r.layer);
    image.Long(4, r.attributes);
    image.Short(8, r.minimumWidth);
    image.Short(10, r.minimumHeight);
    image.Short(12, r.maximumWidth);
    image.Short(14, r.maximumHeight);
    image.Short(16, r.standardWidth);
    image.Short(18, r.standardHeight);
    // The casts to unsigned and back keep the sign: -1 is stored as 0xFFFFFFFF and loads as -1.
    image.Long(20, uint32_t(r.userValue));
}

void TakeWindow(const Image& image, WindowRecord& r) {
    r.templateID = image.Short(0);
    r.layer = image.Short(2);
    r.attributes = image.Long(4);
    r.minimumWidth = image.Short(8);
    r.minimumHeight = image.Short(10);
    r.maximumWidth = image.Short(12);
    r.maximumHeight = image.Short(14);
    r.standardWidth = image.Short(16);
    r.standardHeight = image.Short(18);
    r.userValue = int32_t(image.Long(20));
}

}  // namespace

void ReadWindowRecord(LStream& stream, WindowRecord& record) {
    Image image;
    PutWindow(image, record);
    image.Fill(stream, kWindowRecordBytes);
    TakeWindow(image, record);
}

void ReadDialogRecord(LStream& stream, DialogRecord& record) {
    Image image;
    PutWindow(image, record.window);
    image.Long(24, uint32_t(record.defaultButtonID));
    image.Long(28, uint32_t(record.cancelButtonID));
    image.Fill(stream, kDialogRecordBytes);
    TakeWindow(image, record.window);
    record.defaultButtonID = int32_t(image.Long(24));
    record.cancelButtonID = int32_t(image.Long(28));
}

void ReadAttachmentRecord(LStream& stream, AttachmentRecord& record) {
    Image image;
    image.Long(0, uint32_t(record.message));
    // The two flags are single bytes and are kept as delivered, not reduced to 0 or 1.
    image.Byte(4, record.continueToHost);
    image.Byte(5, record.takeOwnership);
    image.Fill(stream, kAttachmentRecordBytes);
    record.message = int32_t(image.Long(0));
    record.continueToHost = image.Byte(4);
    record.takeOwnership = image.Byte(5);
}
