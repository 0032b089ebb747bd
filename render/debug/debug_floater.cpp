/*
 * Draws a smoothed frame rate in large type and rows of text beneath it. AddFrameRate begins a
 * pass: it clears the window and resets the margin and line position. AddTextLine and AddValueLine
 * then draw at that position and move it down through NextLine, so they must follow it. The window
 * created last is the one Current returns.
 */
#include "render/debug/debug_floater.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include <cstdio>

namespace {
TDebugFloater* gDebugFloater = nullptr;

std::string PascalText(const unsigned char* text) {
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

void DrawLabel(const std::string& text) {
    unsigned char counted[256];
    // The count must fit one byte, so longer text is cut to 255 characters.
    counted[0] = uint8_t(std::min<size_t>(text.size(), 255));
    std::copy_n(text.data(), counted[0], counted + 1);
    TTavrinGDI::Get().DrawPString(counted);
}

void UseDefaultFont(int16_t size) {
    TTavrinGDI& port = TTavrinGDI::Get();
    port.SetFontName(DefaultFamilyName());
    port.SetTextSize(size);
    port.SetTextStyle(0);
}
}  // namespace

double TFrameRateMeter::AddFrame(double ms) {
    const double rate = ms > 0 ? 1000.0 / ms : 0.0;
    // A decaying sum, not an average: at a steady 60 fps it settles at 900, where the fifteenth
    // removed equals the rate added.
    mSmoothed = mSmoothed - mSmoothed / 15.0 + rate;
    return Shown();
}

std::string TFrameRateMeter::Text(double rate) {
    char text[64];
    // Slow rates keep two decimals: 9.5 shows as "9.50 fps", 59.6 as "60 fps".
    std::snprintf(text, sizeof text, rate < 10 ? "%.2f fps" : "%.0f fps", rate);
    return text;
}

TDebugFloater::TDebugFloater(LStream* stream) : LWindow(stream) { Register(); }

TDebugFloater::TDebugFloater(int16_t templateID, uint32_t attributes, LCommander* superCommander)
    : LWindow(templateID, attributes, superCommander) {
    Register();
}

TDebugFloater::~TDebugFloater() {
    // Cleared only if still this window, so closing an older one leaves a newer one registered.
    if (gDebugFloater == this) gDebugFloater = nullptr;
}

void TDebugFloater::Register() { gDebugFloater = this; }

TDebugFloater* TDebugFloater::Current() { return gDebugFloater; }

void TDebugFloater::RegisterClass() {
    RegisterLayoutClass(kClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<TDebugFloater>(&stream);
    });
}

void TDebugFloater::AddFrameRate(double ms) {
    EstablishFocus(nullptr);
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    TTavrinGDI& port = TTavrinGDI::Get();
    const TRGBColor black(0, 0, 0);
    port.SetDrawColor(&black);
    mValueBox.left = int16_t(mLeftMargin + 80);
    mValueBox.right = int16_t(mLeftMargin + 122);
    mLeftMargin = int16_t(frame.left + 5);
    const std::string text = TFrameRateMeter::Text(mMeter.AddFrame(ms));
    UseDefaultFont(48);
    port.MovePenTo(mLeftMargin, 50);
    DrawLabel(text);
    UseDefaultFont(9);
    // Rows start again from here at each pass, 11 pixels apart.
    mLinePosition = 65;
}

void TDebugFloater::NextLine() {
    mLinePosition = int16_t(mLinePosition + 11);
    TTavrinGDI::Get().MovePenTo(mLeftMargin, mLinePosition);
}

void TDebugFloater::AddTextLine(const unsigned char* text) {
    TTavrinGDI& port = TTavrinGDI::Get();
    const int16_t v = int16_t(mLinePosition - 3);
    // An engraved rule: grey, then white one pixel lower.
    const TRGBColor grey(0x9088, 0x9088, 0x9088), white(0xFFFF, 0xFFFF, 0xFFFF);
    port.SetDrawColor(&grey);
    port.MovePenTo(mLeftMargin, v);
    port.DrawLineTo(30, v);
    port.SetDrawColor(&white);
    port.MovePenTo(mLeftMargin, int16_t(v + 1));
    port.DrawLineTo(30, int16_t(v + 1));
    NextLine();
    // Null or empty text still leaves the rule and one line step; with text there are two, 65 to
    // 76 to 87.
    if (text == nullptr || text[0] == 0) return;
    const TRGBColor black(0, 0, 0);
    port.SetDrawColor(&black);
    port.MovePenTo(mLeftMargin, mLinePosition);
    DrawLabel(PascalText(text));
    NextLine();
}

void TDebugFloater::AddValueLine(const unsigned char* label, const unsigned char* value, bool boxed,
                                 const TRGBColor& colour) {
    TTavrinGDI& port = TTavrinGDI::Get();
    port.SetDrawColor(&colour);
    port.MovePenTo(mLeftMargin, mLinePosition);
    DrawLabel(PascalText(label));
    port.DrawPStringAligned(FPoint{float(mLinePosition), float(mLeftMargin + 120)}, value, 1);
    if (boxed) {
        // The box follows the line: at 76 it spans 66 to 78. Its sides were set by AddFrameRate.
        mValueBox.bottom = int16_t(mLinePosition + 2);
        mValueBox.top = int16_t(mValueBox.bottom - 12);
        port.OutlineRect(FRect(mValueBox));
    }
    NextLine();
}
