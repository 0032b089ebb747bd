/*
 * Paints button faces, captions and pictures straight into the current port. The normal, dimmed
 * and pressed drawing calls end in a few shared routines that take a flag for the variant, and the
 * label is drawn apart from the face. Pictures are loaded by the first drawing that needs them, so
 * a texture button holds empty textures until then.
 */
#include "panels/widgets/drawn_buttons.h"

#include <string>

#include "foundation/io/stream.h"
#include "foundation/values/rgb_color.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/text_traits.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr TRGBColor kLightFace{0xAAAA, 0xAAAA, 0xAAAA};
constexpr TRGBColor kPressedFace{0x7777, 0x7777, 0x7777};
constexpr TRGBColor kDimmedCaption{0x5555, 0x5555, 0x5555};

void Fill(const QDRect& frame, const TRGBColor& colour) {
    TTavrinGDI::Get().SetDrawColor(&colour);
    TTavrinGDI::Get().FillRectNoOutline(FRect(frame));
}

void Outline(const QDRect& frame) {
    TTavrinGDI::Get().SetDrawColor(&kBlackRGB);
    TTavrinGDI::Get().OutlineRect(FRect(frame));
}

}  // namespace

void DrawCentredTexture(TTexture& texture, const LString& name, const QDRect& frame, int16_t raise) {
    // An unloaded texture is tried again at every drawing. The name is copied because the loader
    // takes a zero-terminated string, and an empty name is not tried.
    if (!texture.IsLoaded() && name.Length() > 0)
        texture.LoadFromDataFolder(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()).c_str());
    if (!texture.HasImage() && !texture.IsLoaded()) return;
    const QDPoint extent = texture.GetScaledExtent();
    // The halves are cut to whole pixels: in a frame from 10 to 50 a picture 16 wide starts at 10
    // + 20 - 8 = 22.
    const int16_t left = int16_t(frame.left + (frame.right - frame.left) / 2 - extent.h / 2);
    // A positive raise moves the picture up.
    const int16_t top = int16_t(frame.top + (frame.bottom - frame.top) / 2 - extent.v / 2 - raise);
    texture.DrawAt(QDRect{top, left, int16_t(top + extent.v), int16_t(left + extent.h)}, kThemeBlendMode);
}

// ---- ZBasicButton ----

void ZBasicButton::DrawRaisedFace(const QDRect& frame, bool dimmed) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // The fill covers the whole frame, so the white edge and the black outline have to come after
    // it.
    Fill(frame, kLightFace);
    gdi.SetDrawColor(&kWhiteRGB);
    gdi.MovePenTo(int16_t(frame.left + 1), int16_t(frame.bottom - 1));
    gdi.DrawLineTo(int16_t(frame.left + 1), int16_t(frame.top + 1));
    gdi.DrawLineTo(int16_t(frame.right - 1), int16_t(frame.top + 1));
    Outline(frame);
    // The face has the same colours when dimmed; in a text button the grey caption shows the
    // state.
    if (dimmed) gdi.ResetPen();
}

void ZBasicButton::DrawPressedFace(const QDRect& frame) {
    Fill(frame, kPressedFace);
    Outline(frame);
    TTavrinGDI::Get().ResetPen();
}

// ---- ZBasicTextButton ----

ZBasicTextButton::ZBasicTextButton(LStream* stream) : ZBasicButton(stream) {
    // The style id comes before the caption in the stream, so the two reads cannot change places.
    mTextStyleID = stream->ReadShort();
    unsigned char text[256] = {0};
    stream->ReadPascalString(text);
    LStr255 caption;
    caption.Assign(text);
    caption.TranslateChars();
    mCaption = caption;
}

void ZBasicTextButton::SetCaption(const LString& text) {
    // An equal text returns early and saves a redraw. The bytes are compared, so a change of case
    // counts as new text.
    if (text.Length() == mCaption.Length() &&
        std::equal(text.TextPtr(), text.TextPtr() + text.Length(), mCaption.TextPtr()))
        return;
    mCaption = text;
    InvalidateFrame();
}

LString& ZBasicTextButton::GetCaption(LString& text) {
    text.Assign(mCaption);
    return text;
}

QDPoint ZBasicTextButton::CaptionPen(const QDRect& frame, int16_t width) {
    // The point takes the vertical value first. For a frame from 20 to 100 with its bottom at 40,
    // a caption 50 wide starts at 20 + 40 - 25 = 35, on baseline 36.
    return QDPoint{int16_t(frame.bottom - 4), int16_t(frame.left + (frame.right - frame.left) / 2 - width / 2)};
}

void ZBasicTextButton::DrawCaption(const QDRect& frame, bool dimmed) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Set before measuring, or the caption would be centred by the width of another font.
    ApplyTextStyleById(mTextStyleID);
    gdi.SetDrawColor(dimmed ? &kDimmedCaption : &kBlackRGB);
    const QDPoint pen = CaptionPen(frame, int16_t(gdi.MeasurePString(&mCaption[0])));
    gdi.MovePenTo(pen.h, pen.v);
    gdi.DrawPString(&mCaption[0]);
    // Leaves the pen reset and black, so the grey does not reach later drawing.
    if (dimmed) {
        gdi.ResetPen();
        gdi.SetDrawColor(&kBlackRGB);
    }
}

// ---- TTextureButton ----

TTextureButton::TTextureButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, uint32_t kind,
                               const LString& onImageName, const LString& offImageName, bool autoRepeat)
    : ZBaseButton(pane, valueMessage, value, kind, autoRepeat),
      mOnName(onImageName),
      mOffName(offImageName),
      mOnImage(std::make_unique<TTexture>()),
      mOffImage(std::make_unique<TTexture>()) {}

// Defined here because the header only declares TTexture, and the unique pointers need the full
// type to delete it.
TTextureButton::~TTextureButton() = default;

void TTextureButton::DrawImage(const QDRect& frame, bool on) {
    DrawCentredTexture(on ? *mOnImage : *mOffImage, on ? mOnName : mOffName, frame, 0);
}
