/*
 * Decodes the fixed big-endian layout records with one scheme for all four kinds. Each reader lays
 * the record's present fields into a byte image at their stream offsets, lets the stream overwrite
 * the image from the front, and then decodes the fields back out of it. A short stream therefore
 * needs no branch of its own, since the decoding runs over the whole record either way.
 */
#include "foundation/io/layout_records.h"
#include "foundation/io/byte_order.h"
#include <cstring>

namespace {

// A record's stream image: each field's present bytes go in at its offset, in memory
// order, so that bytes the stream leaves alone keep the field's earlier content.
class RecordImage {
public:
    // The offset is not checked: offset plus field size must stay within mBytes. The furthest use
    // is the pane's last long, 26 + 4 = 30.
    template <class T>
    void Put(int offset, const T& field) {
        // Copied bytewise because stream offsets such as 10, 14 and 26 are not aligned for a long.
        std::memcpy(mBytes + offset, &field, sizeof field);
    }
    // The size must not exceed the image, and a short delivery is not reported to the reader.
    void Fill(LStream& stream, int32_t size) { stream.ReadAvailable(mBytes, size); }
    int16_t Short(int offset) const { return int16_t(LoadBigEndian16(mBytes + offset)); }
    int32_t Long(int offset) const { return int32_t(LoadBigEndian32(mBytes + offset)); }
    uint8_t Byte(int offset) const { return mBytes[offset]; }

private:
    unsigned char mBytes[32] = {0};
};

}  // namespace

void ReadPaneRecord(LStream& stream, PaneRecord& r) {
    RecordImage image;
    image.Put(0, r.paneID);
    image.Put(4, r.width);
    image.Put(6, r.height);
    image.Put(8, r.visible);
    image.Put(9, r.enabled);
    image.Put(10, r.bindings);
    image.Put(14, r.left);
    image.Put(18, r.top);
    image.Put(22, r.userValue);
    image.Put(26, r.superViewID);
    // On a little-endian machine an undelivered width of 1 (bytes 01 00) decodes as 256, while the
    // defaults 0 and -1 read the same in either order.
    image.Fill(stream, kPaneRecordBytes);
    r.paneID = image.Long(0);
    r.width = image.Short(4);
    r.height = image.Short(6);
    r.visible = image.Byte(8);
    r.enabled = image.Byte(9);
    for (int i = 0; i < 4; ++i) r.bindings[i] = image.Byte(10 + i);
    r.left = image.Long(14);
    r.top = image.Long(18);
    r.userValue = image.Long(22);
    r.superViewID = image.Long(26);
}

void ReadViewRecord(LStream& stream, ViewRecord& r) {
    RecordImage image;
    image.Put(0, r.imageWidth);
    image.Put(4, r.imageHeight);
    image.Put(8, r.scrollPosition);
    image.Put(16, r.scrollUnits);
    image.Put(24, r.reconcile);
    image.Fill(stream, kViewRecordBytes);
    r.imageWidth = image.Long(0);
    r.imageHeight = image.Long(4);
    // For i = 1 this takes the longs at 12 and 20, the second halves of the arrays put in at 8 and
    // 16.
    for (int i = 0; i < 2; ++i) {
        r.scrollPosition[i] = image.Long(8 + 4 * i);
        r.scrollUnits[i] = image.Long(16 + 4 * i);
    }
    r.reconcile = image.Short(24);
}

void ReadControlRecord(LStream& stream, ControlRecord& r) {
    RecordImage image;
    image.Put(0, r.messageNumber);
    image.Put(4, r.value);
    image.Put(8, r.minimum);
    image.Put(12, r.maximum);
    image.Fill(stream, kControlRecordBytes);
    r.messageNumber = image.Long(0);
    r.value = image.Long(4);
    r.minimum = image.Long(8);
    r.maximum = image.Long(12);
}

void ReadScrollerRecord(LStream& stream, ScrollerRecord& r) {
    RecordImage image;
    image.Put(0, r.shorts);
    image.Put(8, r.word);
    image.Fill(stream, kScrollerRecordBytes);
    for (int i = 0; i < 4; ++i) r.shorts[i] = image.Short(2 * i);
    r.word = image.Long(8);
}
