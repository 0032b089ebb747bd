/*
 * Joins the layout functions to the drawing object: GdiTextMeasurer supplies widths and metrics of
 * the current font, the layout returns positions, and the drawing functions move the pen there and
 * draw. Font and target must therefore be set before a call. The two code page conversions at the
 * end stand apart from drawing.
 */
#include "framework/drawing/text_drawing.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>

int32_t GdiTextMeasurer::Width(const char* text, int32_t length) const {
    return TTavrinGDI::Get().MeasureText(text, length);
}

TextFontMetrics GdiTextMeasurer::Metrics() const {
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    return TextFontMetrics{metrics.ascent, metrics.descent, metrics.leading};
}

int16_t BreakTextLine(const char* text, int32_t length, int32_t width, int32_t& lineLength) {
    return BreakTextLine(GdiTextMeasurer(), text, length, width, lineLength);
}

void DrawTextJustified(const char* text, int32_t length, const QDRect& rect, int16_t justification) {
    if (text == nullptr || length <= 0) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    for (const PlacedTextLine& line : LayoutJustifiedText(GdiTextMeasurer(), text, length, rect, justification)) {
        // A justification the layout does not know gives no h, and the line is then drawn from
        // where the pen stands.
        if (line.h) gdi.MovePenTo(*line.h, line.baseline);
        if (!line.drawn) continue;
        // The narrowing loses nothing, since lines marked as drawn have at most 255 characters.
        LStr255 part(text + line.start, uint8_t(line.count));
        gdi.DrawPString(part.PStringPtr());
    }
}

int16_t MeasureTextHeight(const char* text, int32_t length, int16_t width) {
    return MeasureTextHeight(GdiTextMeasurer(), text, std::max<int32_t>(length, 0), width);
}

void DrawStringInBox(const unsigned char* text, const QDRect& rect, int16_t justification, bool shorten,
                     int16_t, int16_t) {
    if (text == nullptr) return;
    BoxLinePlacement placement = LayoutStringInBox(GdiTextMeasurer(), text, rect, justification, shorten);
    TTavrinGDI::Get().MovePenTo(placement.pen.h, placement.pen.v);
    TTavrinGDI::Get().DrawPString(placement.text.PStringPtr());
}

int16_t FitStringToWidth(int16_t maxWidth, unsigned char* text, int16_t) {
    if (text == nullptr) return kStringFits;
    LStr255 work(text);
    int16_t result = FitStringToWidth(GdiTextMeasurer(), maxWidth, work);
    // Copies the length byte and the characters, 4 bytes for a string of 3; the rest of the buffer
    // keeps its old contents.
    std::copy_n(work.PStringPtr(), work.Length() + 1, text);
    return result;
}

// The first conversion call only reports the size. The buffer has at least one element, so the
// result is not null even for empty input, but converted text gets no terminator: use count. A
// length of -1 counts as empty here.
std::unique_ptr<wchar_t[]> AnsiToWideAlloc(const char* text, int32_t length, int32_t& count) {
    count = 0;
    int32_t needed = length > 0 ? MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, length, nullptr, 0) : 0;
    auto buffer = std::make_unique<wchar_t[]>(size_t(std::max(needed, 1)));
    if (needed > 0) count = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, length, buffer.get(), needed);
    return buffer;
}

std::unique_ptr<char[]> WideToAnsiAlloc(const wchar_t* text, int32_t length, int32_t& count) {
    count = 0;
    int32_t needed =
        length > 0 ? WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr) : 0;
    auto buffer = std::make_unique<char[]>(size_t(std::max(needed, 1)));
    // count is in bytes and can exceed the number of characters in a double-byte code page.
    if (needed > 0) count = WideCharToMultiByte(CP_ACP, 0, text, length, buffer.get(), needed, nullptr, nullptr);
    return buffer;
}
