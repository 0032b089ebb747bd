#pragma once
// The text utilities on the drawing object's current font and target.
#include "framework/drawing/text_layout.h"
#include <memory>

// Measures with the drawing object (its target, else the screen).
class GdiTextMeasurer : public TextMeasurer {
public:
    int32_t Width(const char* text, int32_t length) const override;
    TextFontMetrics Metrics() const override;
};

int16_t BreakTextLine(const char* text, int32_t length, int32_t width, int32_t& lineLength);
// Draws the text wrapped into the rectangle.
void DrawTextJustified(const char* text, int32_t length, const QDRect& rect, int16_t justification);
int16_t MeasureTextHeight(const char* text, int32_t length, int16_t width);
// One line; unused and shortenWhere are accepted for the callers' sake and not read.
void DrawStringInBox(const unsigned char* text, const QDRect& rect, int16_t justification, bool shorten,
                     int16_t unused = 0, int16_t shortenWhere = 0);
// text: a 256-byte length-prefixed buffer, changed in place.
int16_t FitStringToWidth(int16_t maxWidth, unsigned char* text, int16_t shortenWhere = 0);

// System code page text to 16-bit characters and back. A failed conversion gives count 0.
std::unique_ptr<wchar_t[]> AnsiToWideAlloc(const char* text, int32_t length, int32_t& count);
std::unique_ptr<char[]> WideToAnsiAlloc(const wchar_t* text, int32_t length, int32_t& count);
