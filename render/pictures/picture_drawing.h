#pragma once
// Pictures drawn through the drawing object's current device context: a toolbox picture or
// an image file, each through a 32-bit bitmap stretched into a local rectangle.
#include "foundation/geometry/points_rects.h"
#include "toolbox/file_spec.h"
#include "toolbox/memory_handles.h"
#include "toolbox/pict_record.h"
#include <windows.h>

// The whole bitmap stretched into the rectangle of the current device context.
void DrawBitmapStretched(HBITMAP bitmap, const QDRect& rect);
// A toolbox picture's pixels: a picture record, or the bytes of an image file that the
// resource file keeps as a picture. False when neither can be read.
bool GetToolboxPicturePixels(Handle picture, PictPixels& image);
// The picture stays the caller's. Nothing without a picture or a target.
void DrawPictureViaOffscreen(Handle picture, const QDRect& rect);
// Throws 'asrt' for an empty name and the import's error when the file cannot be read.
void DrawImageFile(const FSSpec& spec, const QDRect& rect);
