/*
 * Turns image file bytes into 32-bit pixels and back through the Windows Imaging Component. Both
 * decoders share DecodeAs and differ in the pixel format they ask of it and in what becomes of the
 * top byte. Encoding builds the file in a memory stream and copies it out once frame and encoder
 * are committed. Each entry point makes its own factory, so nothing is kept here from call to
 * call, and failures come back as false.
 */
#include "render/pictures/image_codecs.h"
#include <algorithm>
#include <cstring>
#include <objbase.h>
#include <wincodec.h>

#include "foundation/os/win32/com_objects.h"

namespace {

bool ContainerOf(OSType format, GUID& container) {
    switch (format) {
    case kImageJPEG: container = GUID_ContainerFormatJpeg; return true;
    case kImagePNG: container = GUID_ContainerFormatPng; return true;
    case kImageBMP: container = GUID_ContainerFormatBmp; return true;
    case kImageTIFF: container = GUID_ContainerFormatTiff; return true;
    case kImageGIF: container = GUID_ContainerFormatGif; return true;
    default: return false;
    }
}

bool MakeFactory(TComPtr<IWICImagingFactory>& factory) {
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(&factory)));
}

}  // namespace

// PICT has no container here, so it answers false before COM is used. For the others an encoder is
// really created, as that shows whether one is available.
bool HasImageEncoder(OSType format) {
    GUID container;
    if (!ContainerOf(format, container)) return false;
    TComApartment com;
    TComPtr<IWICImagingFactory> factory;
    TComPtr<IWICBitmapEncoder> encoder;
    return MakeFactory(factory) && SUCCEEDED(factory->CreateEncoder(container, nullptr, &encoder));
}

namespace {

bool DecodeAs(std::span<const uint8_t> bytes, const GUID& format, PictPixels& image) {
    // Emptied first, so a failure leaves an empty image rather than a former picture.
    image = PictPixels{};
    if (bytes.empty() || bytes.size() > 0x7FFFFFFF) return false;
    // Declared before the interface pointers, so that it is destroyed after they have released
    // their objects.
    TComApartment com;
    TComPtr<IWICImagingFactory> factory;
    TComPtr<IWICStream> stream;
    TComPtr<IWICBitmapDecoder> decoder;
    TComPtr<IWICBitmapFrameDecode> frame;
    TComPtr<IWICBitmapSource> converted;
    // The stream reads the caller's bytes without copying them, so the span must stay valid until
    // CopyPixels is done. Only frame 0 is taken: an animated GIF or a TIFF of several pages gives
    // its first picture.
    if (!MakeFactory(factory) || FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(WICConvertBitmapSource(format, frame.p, &converted)))
        return false;
    UINT width = 0, height = 0;
    // 32767 on a side keeps the byte count within a UINT: 32767 * 32767 * 4 is 4294705156, just
    // under 2 to the power of 32.
    if (FAILED(converted->GetSize(&width, &height)) || width == 0 || height == 0 || width > 32767 || height > 32767)
        return false;
    std::vector<uint32_t> pixels(size_t(width) * height);
    if (FAILED(converted->CopyPixels(nullptr, width * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()))))
        return false;
    image.width = int32_t(width);
    image.height = int32_t(height);
    image.pixels = std::move(pixels);
    return true;
}

}  // namespace

bool DecodeImageBytes(std::span<const uint8_t> bytes, PictPixels& image) {
    if (!DecodeAs(bytes, GUID_WICPixelFormat32bppBGR, image)) return false;
    // The fourth byte of this pixel format has no defined value; clearing it gives the promised
    // 0x00RRGGBB.
    for (uint32_t& p : image.pixels) p &= 0x00FFFFFF;
    return true;
}

bool DecodeImageBytesWithAlpha(std::span<const uint8_t> bytes, PictPixels& image) {
    return DecodeAs(bytes, GUID_WICPixelFormat32bppBGRA, image);
}

bool EncodeImageBytes(const PictPixels& image, OSType format, int32_t quality, std::vector<uint8_t>& file) {
    file.clear();
    GUID container;
    // The pixel count has to match the size exactly, as the loop below reads width times height
    // pixels.
    if (!ContainerOf(format, container) || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height))
        return false;
    TComApartment com;
    TComPtr<IWICImagingFactory> factory;
    TComPtr<IStream> stream;
    TComPtr<IWICBitmapEncoder> encoder;
    TComPtr<IWICBitmapFrameEncode> frame;
    TComPtr<IPropertyBag2> options;
    if (!MakeFactory(factory) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
        FAILED(factory->CreateEncoder(container, nullptr, &encoder)) ||
        FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(&frame, &options)))
        return false;
    // The options count only if they are written before the frame is initialized with them.
    // Quality 768 becomes 768 / 1024 = 0.75, and values outside 0..1024 are clamped.
    if (format == kImageJPEG && options.p != nullptr) {
        PROPBAG2 option{};
        option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_R4;
        value.fltVal = float(std::clamp(quality, 0, 1024)) / 1024.0f;
        options->Write(1, &option, &value);
    }
    // SetPixelFormat may replace this with another format that the encoder supports, so it is
    // examined afterwards.
    WICPixelFormatGUID pixelFormat = GUID_WICPixelFormat24bppBGR;
    if (FAILED(frame->Initialize(options.p)) || FAILED(frame->SetSize(UINT(image.width), UINT(image.height))) ||
        FAILED(frame->SetPixelFormat(&pixelFormat)))
        return false;
    // Rows of 3-byte pixels (blue, green, red), padded to 4 bytes, in whatever format the
    // encoder agreed to take.
    const bool wide = IsEqualGUID(pixelFormat, GUID_WICPixelFormat32bppBGR) != FALSE ||
                      IsEqualGUID(pixelFormat, GUID_WICPixelFormat32bppBGRA) != FALSE;
    if (!wide && IsEqualGUID(pixelFormat, GUID_WICPixelFormat24bppBGR) == FALSE) return false;
    const UINT bytesPerPixel = wide ? 4 : 3;
    // Rounded up to a multiple of 4: 5 pixels of 3 bytes take 15 bytes, and (15 + 3) & ~3 is 16.
    const UINT stride = (UINT(image.width) * bytesPerPixel + 3) & ~3u;
    std::vector<BYTE> rows(size_t(stride) * size_t(image.height), 0);
    for (int32_t v = 0; v < image.height; ++v)
        for (int32_t h = 0; h < image.width; ++h) {
            const uint32_t p = image.At(h, v);
            BYTE* out = rows.data() + size_t(v) * stride + size_t(h) * bytesPerPixel;
            out[0] = BYTE(p);
            out[1] = BYTE(p >> 8);
            out[2] = BYTE(p >> 16);
            if (wide) out[3] = 0xFF;
        }
    if (FAILED(frame->WritePixels(UINT(image.height), stride, UINT(rows.size()), rows.data())) ||
        FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return false;
    HGLOBAL memory = nullptr;
    if (FAILED(GetHGlobalFromStream(stream.p, &memory)) || memory == nullptr) return false;
    // The memory block can be larger than what was written, so the length comes from the stream.
    STATSTG stat{};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return false;
    const void* bytes = GlobalLock(memory);
    if (bytes == nullptr) return false;
    // Copied out while the stream lives, as the stream frees the block when it is released.
    file.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + stat.cbSize.QuadPart);
    GlobalUnlock(memory);
    return !file.empty();
}
