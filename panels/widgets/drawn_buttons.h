#pragma once
// The drawing variants of the program's own buttons beside the choice button: a plain grey
// bevelled face, the same with a centred caption ('ZTex'), and a button that shows one of
// two pictures from the textures folder (the on picture while its value is 1 or while it is
// pressed, else the off picture).
#include <memory>

#include "panels/widgets/choice_button.h"

class TTexture;

inline constexpr uint32_t kBasicTextButtonClassID = 0x5A546578;   // 'ZTex'

class ZBasicButton : public ZBaseButton {
public:
    using ZBaseButton::ZBaseButton;

    void DrawNormalFace(const QDRect& frame) override { DrawRaisedFace(frame, false); }
    void DrawDimmedFace(const QDRect& frame) override { DrawRaisedFace(frame, true); }
    void DrawPressedFace(const QDRect& frame) override;

private:
    void DrawRaisedFace(const QDRect& frame, bool dimmed);
};

class ZBasicTextButton : public ZBasicButton {
public:
    explicit ZBasicTextButton(LStream* stream);

    void SetCaption(const LString& text) override;
    LString& GetCaption(LString& text) override;

    void DrawNormalLabel(const QDRect& frame) override { DrawCaption(frame, false); }
    void DrawDimmedLabel(const QDRect& frame) override { DrawCaption(frame, true); }
    void DrawPressedLabel(const QDRect& frame) override { DrawCaption(frame, false); }

    // Where the caption's baseline starts: centred by its width, 4 pixels above the bottom
    // (starting left of the frame when the caption is wider).
    static QDPoint CaptionPen(const QDRect& frame, int16_t width);

private:
    void DrawCaption(const QDRect& frame, bool dimmed);

    LStr255 mCaption;
    int16_t mTextStyleID = 0;
};

class TTextureButton : public ZBaseButton {
public:
    TTextureButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, uint32_t kind,
                   const LString& onImageName, const LString& offImageName, bool autoRepeat);
    ~TTextureButton() override;

    void DrawNormalFace(const QDRect& frame) override { DrawImage(frame, GetNumericValue() == 1); }
    void DrawDimmedFace(const QDRect& frame) override { DrawImage(frame, GetNumericValue() == 1); }
    void DrawPressedFace(const QDRect& frame) override { DrawImage(frame, true); }

private:
    void DrawImage(const QDRect& frame, bool on);

    LStr255 mOnName;
    LStr255 mOffName;
    std::unique_ptr<TTexture> mOnImage;
    std::unique_ptr<TTexture> mOffImage;
};

// Draws a picture from the textures folder at its own size, centred in the frame (raised by
// one more pixel when asked), loading it on first use.
void DrawCentredTexture(TTexture& texture, const LString& name, const QDRect& frame, int16_t raise);
