/*
 * Reads a picture's name and fill flag from the layout stream, loads the picture at the first
 * drawing rather than at construction, and draws it into a rectangle worked out afresh each time.
 */
#include "solarsystem/surface/win32/texture_pane.h"

#include "foundation/io/find_data_file.h"
#include "foundation/io/stream.h"

// The base class must read its own record first, as the name and flag follow it in the stream.
TTexturePane::TTexturePane(LStream* stream) : LPane(stream) {
    unsigned char name[256] = {};
    stream->ReadPascalString(name);
    mTextureName.Assign(name);
    mFillFrame = stream->ReadBoolean();
}

QDRect TTexturePane::PictureRect() {
    QDRect frame;
    GetFrameRectLocal(frame);
    if (!mFillFrame) {
        const QDPoint extent = mTexture.GetScaledExtent();
        frame.right = int16_t(frame.left + extent.h);
        frame.bottom = int16_t(frame.top + extent.v);
    }
    return frame;
}

void TTexturePane::DrawContent() {
    if (!mTexture.IsLoaded()) {
        // Only a bare file name of the textures folder is looked up.
        if (!IsBareFileName(mTextureName)) return;
        char name[256];
        mTextureName.ToCString(name);
        mTexture.LoadFromDataFolder(name);
    }
    if (!mTexture.HasImage()) return;
    mTexture.DrawAt(PictureRect(), 256);
}
