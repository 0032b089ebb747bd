/*
 * Draws pictures and image files by turning each into a bitmap and stretching that into the
 * current device context. DrawImageFile and DrawPictureViaOffscreen both end in DrawOwnedPicture,
 * which disposes of the handle it gets; the second therefore hands over a copy. Without a current
 * device context nothing is drawn, yet the handle is still disposed of.
 */
#include "render/pictures/picture_drawing.h"
#include "foundation/core/exceptions.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "render/port/tavrin_gdi.h"
#include <cstring>
#include <windows.h>

namespace {

// Consumes the picture.
void DrawOwnedPicture(Handle picture, const QDRect& rect) {
    HDC target = TTavrinGDI::Get().CurrentDC();
    if (target == nullptr) {
        DisposeMemoryHandle(picture);
        return;
    }
    HBITMAP bitmap = PictureToBitmap(picture);
    // PictureToBitmap has disposed of the picture even when it returns null.
    if (bitmap == nullptr) return;
    DrawBitmapStretched(bitmap, rect);
    DeleteObject(bitmap);
}

}  // namespace

void DrawBitmapStretched(HBITMAP bitmap, const QDRect& rect) {
    HDC target = TTavrinGDI::Get().CurrentDC();
    if (target == nullptr || bitmap == nullptr) return;
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ old = SelectObject(source, bitmap);
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, rect.left, rect.top, int(rect.right) - rect.left, int(rect.bottom) - rect.top, source, 0, 0,
               info.bmWidth, info.bmHeight, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, and DrawOwnedPicture
    // deletes its own right after this call.
    SelectObject(source, old);
    DeleteDC(source);
}

bool GetToolboxPicturePixels(Handle picture, PictPixels& image) {
    if (picture == nullptr || *picture == nullptr) return false;
    // The record is tried first; bytes that are no readable record go to the image codecs.
    if (PixelsOfPicture(picture, image)) return true;
    const auto* bytes = reinterpret_cast<const uint8_t*>(*picture);
    return DecodeImageBytes(std::span<const uint8_t>(bytes, size_t(GetMemoryHandleSize(picture))), image);
}

void DrawPictureViaOffscreen(Handle picture, const QDRect& rect) {
    PictPixels image;
    if (!GetToolboxPicturePixels(picture, image)) return;
    if (Handle copy = PictureFromPixels(image)) DrawOwnedPicture(copy, rect);
}

void DrawImageFile(const FSSpec& spec, const QDRect& rect) {
    if (spec.name[0] == 0) ThrowLException(int32_t(FourCC("asrt")));
    Handle picture = ReadPictureFromFile(spec);
    // The import's error: no such file, or a file the image codecs cannot read.
    constexpr int32_t kCodecError = -8961;
    // Thrown before anything is drawn, and with no handle left to dispose of.
    if (picture == nullptr) ThrowLException(FileSpecExists(spec) ? kCodecError : int32_t(fnfErr));
    DrawOwnedPicture(picture, rect);
}
