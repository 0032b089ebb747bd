/*
 * Moves pictures between handles, pixel arrays, Windows bitmaps, the clipboard and files, with
 * PictPixels as the common form between them. Functions that take the picture as Handle& use it up
 * through StConsumed, on success and failure alike; those that take a plain Handle only read it.
 * Exports go through FileBytesOfPicture, which reports the stage it reached, and ExportPicture
 * turns that into an alert unless gQuietExports is set.
 */
#include "foundation/foundation_string_lists.h"
#include "render/pictures/picture_utilities.h"
#include "foundation/core/lstring.h"
#include "foundation/io/safe_save.h"
#include "framework/files/file_error_alerts.h"
#include "framework/windows/alert.h"
#include "render/pictures/image_codecs.h"
#include "toolbox/win32/bitmap_info.h"
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// One setting shared by all exports; it silences the alerts and leaves the results as they are.
bool gQuietExports = false;

// Disposes of a picture reference when the scope ends.
struct StConsumed {
    // Keeps a reference, not a copy: whatever the caller's variable holds at the end of the scope
    // is disposed of. It has to stand before the first return.
    explicit StConsumed(Handle& picture) : picture(picture) {}
    ~StConsumed() { DisposePicture(picture); }
    Handle& picture;
};

// The alert of the stage an export failed at; a failed write says why from its error.
void AlertForStage(int16_t stage, OSErr err = noErr) {
    // Each stage uses two neighbouring entries of the list: prepare takes 5 and 6, open 7 and 8,
    // write 9 and 10.
    int16_t item = 0;
    switch (stage) {
    case kExportStagePrepare: item = 5; break;
    case kExportStageOpen: item = 7; break;
    case kExportStageWrite: item = 9; break;
    default: return;
    }
    if (!gQuietExports) TellFileNotWritten(kFileWarningsListID, item, int16_t(item + 1), err);
}

bool ReadFileBytes(const FSSpec& spec, std::vector<uint8_t>& bytes) {
    std::ifstream in(FileSpecPath(spec), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The picture as the bytes of a file of the format; the stage reached on failure.
bool FileBytesOfPicture(Handle picture, int32_t quality, OSType format, std::vector<uint8_t>& file, int16_t& stage) {
    // Set ahead of each step, so that a failure leaves the stage it happened in; callers look at
    // it only then.
    stage = kExportStagePrepare;
    if (picture == nullptr) return false;
    const auto* record = reinterpret_cast<const uint8_t*>(*picture);
    const size_t size = size_t(GetMemoryHandleSize(picture));
    if (format == kImagePICT) {
        PictPixels check;
        // Decoded only to prove the record readable. The file is built from the record itself, so
        // quality has no effect on a PICT.
        if (DecodePictRecord({record, size}, check) != 0) return false;
        file = MakePictFileImage({record, size});
        return true;
    }
    PictPixels image;
    if (DecodePictRecord({record, size}, image) != 0) return false;
    stage = kExportStageOpen;
    if (!HasImageEncoder(format)) return false;
    stage = kExportStageWrite;
    return EncodeImageBytes(image, format, quality, file);
}

}  // namespace

void SetQuietPictureExports(bool quiet) { gQuietExports = quiet; }
bool QuietPictureExports() { return gQuietExports; }

Handle PictureFromPixels(const PictPixels& image) {
    std::vector<uint8_t> record;
    if (EncodePictRecord(image, record) != 0) return nullptr;
    return NewPictureHandle(record);
}

bool PixelsOfPicture(Handle picture, PictPixels& image) {
    if (picture == nullptr) return false;
    return DecodePictRecord({reinterpret_cast<const uint8_t*>(*picture), size_t(GetMemoryHandleSize(picture))},
                            image) == 0;
}

// ---- bitmaps -------------------------------------------------------------------------------

Handle DIBToPicture(std::span<const uint8_t> dib) {
    if (dib.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    // A negative height marks top-down rows. It is widened before the sign changes, since the
    // smallest 32-bit value has no positive counterpart.
    const int64_t width = header.biWidth, height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > dib.size() || width <= 0 || height <= 0 ||
        width > 4095 || height > 32767 || header.biPlanes != 1)
        return nullptr;
    const uint32_t bits = header.biBitCount;
    size_t colours = 0;
    // Palette entries take 4 bytes each, and a count of 0 means the full table: an 8-bit bitmap
    // with a 40-byte header has its rows at 40 + 4 * 256 = 1064.
    if (bits <= 8) colours = header.biClrUsed != 0 ? header.biClrUsed : bits == 1 ? 2 : bits == 2 ? 4 : bits == 4 ? 16 : 256;
    else if ((bits == 16 || bits == 32) && header.biCompression == BI_BITFIELDS) colours = 3;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return nullptr;
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) return nullptr;
    const size_t rowsAt = size_t(header.biSize) + 4 * colours;
    // Rows are padded to 32 bits: 5 pixels of 24 bits make 120 bits, and (120 + 31) / 32 = 3 + 1
    // words, so 16 bytes.
    const size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
    // A truncated bitmap is refused, never read past its end.
    if (rowsAt > dib.size() || (dib.size() - rowsAt) / stride < size_t(height)) return nullptr;

    // The system converts any of these depths into 32-bit top-down rows.
    const BITMAPINFO target = TopDownBitmapInfo(int32_t(width), int32_t(height));
    // Will point into memory owned by the section, so the rows are copied out before the section
    // is deleted.
    void* pixels = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return nullptr;
    HBITMAP section = CreateDIBSection(dc, &target, DIB_RGB_COLORS, &pixels, nullptr, 0);
    Handle picture = nullptr;
    if (section != nullptr && pixels != nullptr) {
        HGDIOBJ previous = SelectObject(dc, section);
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        // The source header goes along unchanged, so the system applies its palette and its row
        // order.
        const int copied = SetDIBitsToDevice(dc, 0, 0, DWORD(width), DWORD(height), 0, 0, 0, UINT(height),
                                             dib.data() + rowsAt, info, DIB_RGB_COLORS);
        // Drawing calls may be queued; the flush finishes them before the memory is read directly.
        GdiFlush();
        if (copied > 0) {
            PictPixels image;
            image.width = int32_t(width);
            image.height = int32_t(height);
            const auto* rows = static_cast<const uint32_t*>(pixels);
            image.pixels.assign(rows, rows + size_t(width) * size_t(height));
            for (uint32_t& p : image.pixels) p &= 0x00FFFFFF;
            picture = PictureFromPixels(image);
        }
        // The section must leave the device context before it can be deleted.
        SelectObject(dc, previous);
    }
    if (section != nullptr) DeleteObject(section);
    DeleteDC(dc);
    return picture;
}

std::vector<uint8_t> PackedDIBOfPixels(const PictPixels& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + size_t(image.width) * size_t(image.height) * 4);
    BITMAPINFOHEADER header = TopDownBitmapInfo(image.width, image.height).bmiHeader;
    header.biHeight = image.height;   // bottom-up, as packed bitmaps usually are
    header.biSizeImage = DWORD(dib.size() - sizeof header);
    std::memcpy(dib.data(), &header, sizeof header);
    // The rows are turned over: with a height of 3, row 0 of the image becomes row 2 of the
    // bitmap. Rows of 4-byte pixels need no padding.
    for (int32_t v = 0; v < image.height; ++v)
        std::memcpy(dib.data() + sizeof header + size_t(image.height - 1 - v) * size_t(image.width) * 4,
                    image.pixels.data() + size_t(v) * size_t(image.width), size_t(image.width) * 4);
    return dib;
}

bool StretchPixelsInto(HDC dc, const PictPixels& image, int x, int y, int width, int height) {
    if (dc == nullptr || image.width <= 0 || image.height <= 0) return false;
    const BITMAPINFO info = TopDownBitmapInfo(image.width, image.height);
    // The mode stays set on the caller's device context afterwards.
    SetStretchBltMode(dc, HALFTONE);
    const int lines = StretchDIBits(dc, x, y, width, height, 0, 0, image.width, image.height, image.pixels.data(),
                                    &info, DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    return lines != 0 && lines != int(GDI_ERROR);
}

HBITMAP PictureToBitmap(Handle& picture) {
    // The picture is gone on every path, while the returned bitmap belongs to the caller, who has
    // to delete it.
    StConsumed consumed(picture);
    PictPixels image;
    if (!PixelsOfPicture(picture, image)) return nullptr;
    const BITMAPINFO info = TopDownBitmapInfo(image.width, image.height);
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(screen, image.width, image.height);
    if (bitmap != nullptr &&
        SetDIBits(screen, bitmap, 0, UINT(image.height), image.pixels.data(), &info, DIB_RGB_COLORS) == 0) {
        DeleteObject(bitmap);
        bitmap = nullptr;
    }
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// ---- the clipboard --------------------------------------------------------------------------

Handle GetClipboardPicture() {
    if (!OpenClipboard(nullptr)) return nullptr;
    Handle picture = nullptr;
    // The data stays the clipboard's: it is locked and unlocked but not freed, and converted
    // before the clipboard closes. The block may be larger than the bitmap, which DIBToPicture
    // accepts.
    if (HANDLE data = IsClipboardFormatAvailable(CF_DIB) ? GetClipboardData(CF_DIB) : nullptr) {
        const size_t size = GlobalSize(data);
        if (const void* bytes = GlobalLock(data)) {
            picture = DIBToPicture({static_cast<const uint8_t*>(bytes), size});
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return picture;
}

bool PutDIBOnClipboard(std::span<const uint8_t> dib) {
    if (dib.empty()) return false;
    // Filled before the clipboard is opened, so a failure up to there leaves the old content in
    // place. The clipboard needs moveable memory.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    if (memory == nullptr) return false;
    void* bytes = GlobalLock(memory);
    if (bytes == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(bytes, dib.data(), dib.size());
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        MessageBeep(MB_OK);
        return false;
    }
    // From here the old content is gone, even if placing the new one fails.
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_DIB, memory) != nullptr;
    CloseClipboard();
    // Once placed, the memory belongs to the system and must not be freed here.
    if (!placed) GlobalFree(memory);
    return placed;
}

bool SaveClipboardPicture(const FSSpec& spec) {
    Handle picture = GetClipboardPicture();
    // Without a bitmap on the clipboard the picture is null, and ExportPicture returns false
    // before it touches the file, with no alert.
    return ExportPicture(spec, picture, 768, kImagePICT);
}

bool CopyImageFileToClipboard(const FSSpec& spec) {
    Handle picture = ReadPictureFromFile(spec);
    StConsumed consumed(picture);
    PictPixels image;
    if (!PixelsOfPicture(picture, image)) return false;
    return PutDIBOnClipboard(PackedDIBOfPixels(image));
}

// ---- files -----------------------------------------------------------------------------------

Handle CompressPictureJPEG(Handle& picture) {
    // The picture is encoded and decoded again, so the result is a picture record showing the JPEG
    // losses, not the bytes of a JPEG. On failure the original is gone as well.
    StConsumed consumed(picture);
    PictPixels image, compressed;
    std::vector<uint8_t> jpeg;
    if (!PixelsOfPicture(picture, image) || !EncodeImageBytes(image, kImageJPEG, 768, jpeg) ||
        !DecodeImageBytes(jpeg, compressed))
        return nullptr;
    return PictureFromPixels(compressed);
}

Handle ReadPictureFromFile(const FSSpec& spec) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(spec, bytes)) return nullptr;
    PictPixels image;
    // The PICT reading comes first, and the codecs get what it refuses. A readable record is kept
    // byte for byte instead of being rebuilt from its pixels.
    const auto record = PictRecordOfFile(bytes);
    if (!record.empty() && DecodePictRecord(record, image) == 0)
        return NewPictureHandle(std::vector<uint8_t>(record.begin(), record.end()));
    if (!DecodeImageBytes(bytes, image)) return nullptr;
    return PictureFromPixels(image);
}

OSErr ReadImageFilePixels(const FSSpec& spec, PictPixels& image) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(spec, bytes)) return fnfErr;
    const auto record = PictRecordOfFile(bytes);
    if (!record.empty() && DecodePictRecord(record, image) == 0) return noErr;
    if (!DecodeImageBytes(bytes, image)) return kPictBadFormat;
    return noErr;
}

OSErr ReadImageFilePixelsWithAlpha(const FSSpec& spec, PictPixels& image) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(spec, bytes)) return fnfErr;
    const auto record = PictRecordOfFile(bytes);
    if (!record.empty() && DecodePictRecord(record, image) == 0) {
        // Record pixels are made opaque, to match what opaque image files give.
        for (uint32_t& p : image.pixels) p |= 0xFF000000;
        return noErr;
    }
    return DecodeImageBytesWithAlpha(bytes, image) ? OSErr(noErr) : OSErr(kPictBadFormat);
}

Handle MakePictFileHandle(Handle& picture) {
    StConsumed consumed(picture);
    if (picture == nullptr) return nullptr;
    const std::vector<uint8_t> file = MakePictFileImage(
        {reinterpret_cast<const uint8_t*>(*picture), size_t(GetMemoryHandleSize(picture))});
    // The new handle holds a whole PICT file, not the bare record that came in.
    return NewPictureHandle(file);
}

bool ExportPicture(const FSSpec& spec, Handle& picture, int32_t quality, OSType format) {
    StConsumed consumed(picture);
    if (picture == nullptr) return false;
    std::vector<uint8_t> file;
    int16_t stage = kExportStageNone;
    if (!FileBytesOfPicture(picture, quality, format, file, stage)) {
        AlertForStage(stage);
        return false;
    }
    // Written beside the target and swapped in: a failure leaves the old file. The name
    // tells the format, so no type record goes beside it.
    if (const OSErr err = SaveFileSafely(spec, file.data(), int32_t(file.size()), 0, 0); err != noErr) {
        AlertForStage(kExportStageWrite, err);
        return false;
    }
    return true;
}

bool ExportPictureToHandle(Handle& output, Handle& picture, int32_t quality, OSType format) {
    StConsumed consumed(picture);
    std::vector<uint8_t> file;
    int16_t stage = kExportStageNone;
    if (output == nullptr || !FileBytesOfPicture(picture, quality, format, file, stage)) return false;
    // The output is changed only once the whole file is ready, and it is dereferenced after the
    // resize so that the copy goes into the resized block. Failures show no alert here.
    if (ResizeMemoryHandle(output, int32_t(file.size())) != 0) return false;
    std::memcpy(*output, file.data(), file.size());
    return true;
}

// The picture read from the source is used up by ExportPicture, or before that by
// CompressPictureJPEG, whose result then takes its place, so no handle is left to dispose of.
bool SavePictureAsImageFile(const FSSpec& source, const FSSpec& destination, int32_t quality, OSType format) {
    Handle picture = ReadPictureFromFile(source);
    if (picture == nullptr) {
        AlertForStage(kExportStagePrepare);
        return false;
    }
    // Pictures of GIF files go through JPEG first ("GIF" in capitals does not).
    if (FileSpecPath(source).find(".gif") != std::string::npos) picture = CompressPictureJPEG(picture);
    return ExportPicture(destination, picture, quality, format);
}
