#pragma once
// A pane of the window layouts (class 'TTpa') showing one picture of the textures folder:
// stretched over its frame, or at the picture's own size from the frame's top-left corner.
#include "foundation/core/lstring.h"
#include "framework/panes/pane.h"
#include "render/opengl/texture.h"

constexpr uint32_t kTexturePaneClassID = 0x54547061;   // 'TTpa'

class TTexturePane : public LPane {
public:
    // The pane record, then the picture's name (length-prefixed) and the fill byte.
    explicit TTexturePane(LStream* stream);
    void DrawContent() override;
    // The rectangle the picture is drawn into, in local coordinates.
    QDRect PictureRect();

private:
    TTexture mTexture;
    LStr255 mTextureName;
    bool mFillFrame = false;
};
