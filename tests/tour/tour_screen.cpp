// Pixels read back from the screen as it shows the program, and the screenshots' PNG files
// (written through the system's imaging component).
#include "tour/tour_internal.h"

#include <wincodec.h>

#include <algorithm>

namespace tour {

// Every call sets up and frees its own DCs and bitmap, so for many pixels one Grab is much
// cheaper.
COLORREF Driver::ScreenPixel(POINT screen) {
    const Picture one = GrabScreen(RECT{screen.x, screen.y, screen.x + 1, screen.y + 1});
    return one.pixels.empty() ? CLR_INVALID : one.pixels[0];
}

COLORREF Driver::Pixel(HWND window, POINT client) { return ScreenPixel(ClientToScreenPoint(window, client)); }

// The pixels come from the screen, not from the window, so whatever covers the window is in the
// picture too.
Picture Driver::Grab(HWND window) { return GrabScreen(ClientRectOnScreen(window)); }

// Pixel 0 is the one at screen.left, screen.top, and the picture keeps that corner. An empty or
// inverted rectangle gives a size of zero in that direction and no pixels.
Picture Driver::GrabScreen(RECT screen) {
    Picture picture;
    picture.left = screen.left;
    picture.top = screen.top;
    picture.width = std::max(0L, screen.right - screen.left);
    picture.height = std::max(0L, screen.bottom - screen.top);
    if (picture.width == 0 || picture.height == 0) return picture;
    // Sends this thread's batched drawing on its way before the screen is copied.
    GdiFlush();
    HDC screenDC = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screenDC);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;   // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screenDC, screen.left, screen.top, SRCCOPY);
    // The copy must be finished before its memory is read through bits.
    GdiFlush();
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
    // Rows of 32-bit pixels need no padding, so one index can run through the whole bitmap.
    const auto* source = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const uint32_t bgra = source[i];
        // The bitmap holds red in the third byte, a COLORREF in the lowest: 0x00FF8000 becomes
        // RGB(255, 128, 0), which is 0x000080FF.
        picture.pixels[i] = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screenDC);
    return picture;
}

bool WritePng(const Picture& picture, const std::string& path) {
    if (picture.width == 0 || picture.height == 0) return false;
    // Three bytes per pixel in the order blue, green, red, with no padding between rows; the
    // stride given to WritePixels must stay width * 3 to match.
    std::vector<BYTE> rows(size_t(picture.width) * size_t(picture.height) * 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        rows[i * 3] = GetBValue(picture.pixels[i]);
        rows[i * 3 + 1] = GetGValue(picture.pixels[i]);
        rows[i * 3 + 2] = GetRValue(picture.pixels[i]);
    }
    // Only a successful call is balanced by CoUninitialize, and that includes S_FALSE for a thread
    // already initialised. It fails when the thread uses another threading model; COM is then
    // available anyway and must not be closed here.
    const bool initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    bool written = false;
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    const std::wstring wide(path.begin(), path.end());
    // The chain stops at the first failure, which leaves the later pointers null; the releases
    // below rely on that.
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(wide.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr))) {
        // SetPixelFormat may replace the format by one the encoder supports, so it is compared
        // afterwards: the rows fit this format only. The frame has to be committed before the
        // encoder.
        WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
        written = SUCCEEDED(frame->SetSize(UINT(picture.width), UINT(picture.height))) &&
                  SUCCEEDED(frame->SetPixelFormat(&format)) && IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
                  SUCCEEDED(frame->WritePixels(UINT(picture.height), UINT(picture.width * 3), UINT(rows.size()),
                                               rows.data())) &&
                  SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    }
    // All interfaces must be released before CoUninitialize.
    if (frame) frame->Release();
    if (encoder) encoder->Release();
    if (stream) stream->Release();
    if (factory) factory->Release();
    if (initialised) CoUninitialize();
    return written;
}

}  // namespace tour
