#pragma once
// Pictures between the program, the clipboard and image files. A picture is a toolbox
// picture record in a memory handle. Every function handed a picture by reference consumes
// it: on return the picture is disposed of and the reference null, whatever the outcome.
// Files are replaced through a temporary file, so a failed export leaves what was there.
#include "toolbox/file_spec.h"
#include "toolbox/memory_handles.h"
#include "toolbox/pict_record.h"
#include <cstdint>
#include <span>
#include <windows.h>

// Export stages, which choose the alert shown when an export fails.
enum : int16_t { kExportStageNone = 0, kExportStagePrepare = -108, kExportStageOpen = -2005, kExportStageWrite = -2007 };

// A picture of the image, or null.
Handle PictureFromPixels(const PictPixels& image);
bool PixelsOfPicture(Handle picture, PictPixels& image);

// The clipboard's device-independent bitmap as a picture; null when there is none.
Handle GetClipboardPicture();
// A packed device-independent bitmap (header, colours or masks, rows) as a picture; null
// for one whose header or rows do not fit its size.
Handle DIBToPicture(std::span<const uint8_t> dib);
// The image stretched (halftone) into the rectangle of the device context; false when
// nothing was drawn.
bool StretchPixelsInto(HDC dc, const PictPixels& image, int x, int y, int width, int height);
// A screen-compatible bitmap the caller owns, top row first; null without a picture.
HBITMAP PictureToBitmap(Handle& picture);
// The picture passed through the JPEG codec at quality 768.
Handle CompressPictureJPEG(Handle& picture);
// A picture file or any image file the system reads; null on failure.
Handle ReadPictureFromFile(const FSSpec& spec);
// The pixels of a picture file or any image file the system reads: fnfErr when the file
// cannot be read, kPictBadFormat when no decoder takes it.
OSErr ReadImageFilePixels(const FSSpec& spec, PictPixels& image);
// The same with each pixel's alpha in its top byte (0xAARRGGBB).
OSErr ReadImageFilePixelsWithAlpha(const FSSpec& spec, PictPixels& image);
// 512 zero bytes and the picture record, in a new handle.
Handle MakePictFileHandle(Handle& picture);
bool ExportPicture(const FSSpec& spec, Handle& picture, int32_t quality, OSType format);
// The exported file's bytes replace the contents of `output` (which must be a handle).
bool ExportPictureToHandle(Handle& output, Handle& picture, int32_t quality, OSType format);
bool SavePictureAsImageFile(const FSSpec& source, const FSSpec& destination, int32_t quality, OSType format);
bool SaveClipboardPicture(const FSSpec& spec);
// The file's image goes to the clipboard; false when it could not be read (the clipboard
// then keeps what it had).
bool CopyImageFileToClipboard(const FSSpec& spec);
// Puts a packed bitmap on the clipboard as CF_DIB: the memory is prepared before the
// clipboard is opened and emptied, and the clipboard is closed on every path.
bool PutDIBOnClipboard(std::span<const uint8_t> dib);
std::vector<uint8_t> PackedDIBOfPixels(const PictPixels& image);

// Automatic snapshots export quietly: no alert for their failures.
void SetQuietPictureExports(bool quiet);
bool QuietPictureExports();
