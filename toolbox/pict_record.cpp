/*
 * Turns an image into a picture record and back. Encoding writes a fixed run of opcodes around one
 * uncompressed bitmap; decoding walks the opcodes in order, steps over those that draw nothing and
 * hands the bitmap to ReadDirectBits. Both use small big-endian cursors, and the reading one notes
 * a shortfall in a flag, so a run of fields can be read first and checked once. The remaining
 * functions move finished records into handles and picture files without looking at the drawing.
 */
#include "toolbox/pict_record.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kOpNop = 0x0000, kOpClip = 0x0001, kOpVersion = 0x0011, kOpDefHilite = 0x001E,
                   kOpDirectBitsRect = 0x009A, kOpShortComment = 0x00A0, kOpLongComment = 0x00A1,
                   kOpEnd = 0x00FF, kOpHeader = 0x0C00;

// Appends to a vector it only refers to, which must outlive it.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out(out) {}
    void U8(uint8_t v) { out.push_back(v); }
    void U16(uint32_t v) { U8(uint8_t(v >> 8)); U8(uint8_t(v)); }
    void U32(uint32_t v) { U16(v >> 16); U16(v & 0xFFFF); }
    void Rect(int32_t top, int32_t left, int32_t bottom, int32_t right) {
        U16(uint16_t(top)); U16(uint16_t(left)); U16(uint16_t(bottom)); U16(uint16_t(right));
    }
    std::vector<uint8_t>& out;
};

// A cursor whose position never passes the end, which keeps the subtraction in Has from wrapping.
// A read that runs short gives 0 and sets failed, which nothing clears, so values count only once
// failed has been checked.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in(in) {}
    bool Has(size_t n) const { return in.size() - at >= n; }
    uint16_t U16() {
        if (!Has(2)) { failed = true; return 0; }
        const uint16_t v = uint16_t((in[at] << 8) | in[at + 1]);
        at += 2;
        return v;
    }
    // The high half gets its own statement because two reads within one expression could run in
    // either order.
    uint32_t U32() { const uint32_t high = U16(); return (high << 16) | U16(); }
    int16_t S16() { return int16_t(U16()); }
    void Skip(size_t n) {
        if (!Has(n)) { failed = true; at = in.size(); return; }
        at += n;
    }
    std::span<const uint8_t> in;
    size_t at = 0;
    bool failed = false;
};

// The pixel map of the bitmap opcode after its base-address word; the image's rows follow.
OSErr ReadDirectBits(Reader& r, PictPixels& image) {
    const uint16_t rowBytesField = r.U16();
    const int16_t top = r.S16(), left = r.S16(), bottom = r.S16(), right = r.S16();
    r.U16();                               // version
    const uint16_t packType = r.U16();
    r.Skip(4 + 4 + 4);                     // pack size, resolutions
    const uint16_t pixelType = r.U16();
    const uint16_t pixelSize = r.U16();
    const uint16_t componentCount = r.U16();
    const uint16_t componentSize = r.U16();
    r.Skip(4 + 4 + 4);                     // plane bytes, colour table, reserved
    r.Skip(8 + 8 + 2);                     // source and destination rectangles, mode
    if (r.failed || (rowBytesField & 0x8000) == 0 || pixelType != 16 || pixelSize != 32 || componentSize != 8)
        return kPictBadFormat;
    const int32_t width = right - left, height = bottom - top;
    // The upper two bits are flags; the low 14 hold the length, at most 16383.
    const size_t rowBytes = rowBytesField & 0x3FFF;
    // Rows of 4-byte pixels (x, r, g, b), or of 3-byte ones (r, g, b) without the pad byte.
    const size_t bytesPerPixel = packType == 1 && componentCount == 3 ? 4 : packType == 2 ? 3 : 0;
    // This also bounds the width: 4 bytes a pixel within 16383 leaves at most 4095. The 3-byte
    // form is held to the same limit, although its rows take less.
    if (width <= 0 || height <= 0 || bytesPerPixel == 0 || rowBytes < size_t(width) * 4) return kPictBadFormat;
    // Four-byte rows may be padded up to rowBytes; three-byte rows follow each other without a
    // gap, so a width of 5 takes 15 bytes.
    const size_t rowData = bytesPerPixel == 4 ? rowBytes : size_t(width) * 3;
    // Tested before the pixels are allocated, so a short record cannot ask for a huge image, and
    // the loops below need no further checks.
    if (!r.Has(rowData * size_t(height))) return kPictBadFormat;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height), 0);
    for (int32_t v = 0; v < height; ++v) {
        const uint8_t* row = r.in.data() + r.at + rowData * size_t(v);
        for (int32_t h = 0; h < width; ++h) {
            const uint8_t* p = row + size_t(h) * bytesPerPixel + (bytesPerPixel == 4 ? 1 : 0);
            image.pixels[size_t(v) * size_t(width) + size_t(h)] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    r.Skip(rowData * size_t(height));
    if (r.at % 2 != 0) r.Skip(1);          // opcodes start on even offsets
    return 0;
}

}  // namespace

OSErr EncodePictRecord(const PictPixels& image, std::vector<uint8_t>& record) {
    // The row length must fit 14 bits, hence 4095 pixels across (16380 bytes); the height only has
    // to fit the signed 16-bit frame. An empty image or a wrong pixel count gets the same error,
    // and record is then left as it was.
    if (image.width <= 0 || image.height <= 0 || image.width > 4095 || image.height > 32767 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height))
        return kPictTooLarge;
    record.clear();
    Writer w(record);
    const int32_t height = image.height, width = image.width;
    w.U16(0);   // the size, filled in at the end
    w.Rect(0, 0, height, width);
    w.U16(kOpVersion);
    w.U16(0x02FF);
    w.U16(kOpHeader);
    w.U16(0xFFFE); w.U16(0);                // extended version 2 header
    w.U32(0x00480000); w.U32(0x00480000);   // 72 dpi
    w.Rect(0, 0, height, width);
    w.U32(0);
    w.U16(kOpClip);
    w.U16(10);
    w.Rect(0, 0, height, width);
    w.U16(kOpDirectBitsRect);
    w.U32(0x000000FF);                      // base address word of direct pixels
    const uint32_t rowBytes = uint32_t(width) * 4;
    w.U16(0x8000 | rowBytes);
    w.Rect(0, 0, height, width);
    w.U16(0);                               // pixel map version
    w.U16(1);                               // rows unpacked
    w.U32(0);
    w.U32(0x00480000); w.U32(0x00480000);
    w.U16(16); w.U16(32); w.U16(3); w.U16(8);
    w.U32(0); w.U32(0); w.U32(0);
    w.Rect(0, 0, height, width);            // source
    w.Rect(0, 0, height, width);            // destination
    w.U16(0);                               // copy mode
    for (uint32_t pixel : image.pixels) w.U32(pixel & 0x00FFFFFF);
    w.U16(kOpEnd);
    // The size word takes only the low 16 bits. All that surrounds the pixels comes to 124 bytes,
    // so a 200 by 100 image makes 80124 bytes and stores 14588.
    const uint32_t size = uint32_t(record.size());
    record[0] = uint8_t(size >> 8);
    record[1] = uint8_t(size);
    return 0;
}

OSErr DecodePictRecord(std::span<const uint8_t> record, PictPixels& image) {
    // The image counts only when 0 is returned: an error met after the bitmap leaves its pixels
    // here.
    image = PictPixels{};
    Reader r(record);
    r.Skip(2 + 8);   // size (its low 16 bits only: not to be trusted), frame
    if (r.failed || r.U16() != kOpVersion || r.U16() != 0x02FF) return kPictBadFormat;
    bool haveImage = false;
    // Each pass uses up at least the two opcode bytes, so the loop ends. Running out before kOpEnd
    // is an error even when an image was read.
    while (!r.failed) {
        const uint16_t op = r.U16();
        if (r.failed) break;
        switch (op) {
        case kOpEnd: return haveImage ? OSErr(0) : OSErr(kPictBadFormat);
        case kOpNop:
        case kOpDefHilite: break;
        case kOpHeader: r.Skip(24); break;
        case kOpShortComment: r.Skip(2); break;
        case kOpLongComment: {
            r.Skip(2);
            const uint16_t size = r.U16();
            // Comment data of odd length is followed by a pad byte: a size of 5 skips 6.
            r.Skip(size + (size & 1));
            break;
        }
        case kOpClip: {
            const uint16_t size = r.U16();
            // The size counts its own two bytes and the rectangle's eight, so 10 is the least; as
            // the word itself is already read, size - 2 bytes remain.
            if (size < 10) return kPictBadFormat;
            r.Skip(size - 2);
            break;
        }
        case kOpDirectBitsRect: {
            if (haveImage) return kPictBadFormat;   // one image per picture
            r.U32();
            if (OSErr err = ReadDirectBits(r, image); err != 0) return err;
            haveImage = true;
            break;
        }
        default: return kPictBadFormat;   // an opcode whose length this reader does not know
        }
    }
    return kPictBadFormat;
}

Handle NewPictureHandle(const std::vector<uint8_t>& record) {
    Handle h = NewMemoryHandle(int32_t(record.size()));
    if (h != nullptr && !record.empty()) std::memcpy(*h, record.data(), record.size());
    return h;
}

bool GetPictureFrame(Handle picture, int16_t (&frame)[4]) {
    // The frame follows the size word, in bytes 2 to 9, hence the minimum of 10.
    if (picture == nullptr || GetMemoryHandleSize(picture) < 10) return false;
    const auto* p = reinterpret_cast<const uint8_t*>(*picture);
    for (int i = 0; i < 4; ++i) frame[i] = int16_t((p[2 + 2 * i] << 8) | p[3 + 2 * i]);
    return true;
}

void DisposePicture(Handle& picture) {
    DisposeMemoryHandle(picture);
    picture = nullptr;
}

std::vector<uint8_t> MakePictFileImage(std::span<const uint8_t> record) {
    std::vector<uint8_t> file(kPictFileHeaderSize + record.size(), 0);
    std::copy(record.begin(), record.end(), file.begin() + kPictFileHeaderSize);
    return file;
}

// The result is a view into the given bytes and lasts only as long as they do.
std::span<const uint8_t> PictRecordOfFile(std::span<const uint8_t> file) {
    if (file.size() <= kPictFileHeaderSize) return {};
    return file.subspan(kPictFileHeaderSize);
}
