#pragma once
// Text layout without drawing: line breaking, placement of wrapped and boxed text, and
// shortening with an ellipsis, all through a measurer so that they run on any font.
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <optional>
#include <vector>

struct TextFontMetrics {
    int16_t ascent = 0;
    int16_t descent = 0;
    int16_t leading = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int32_t Width(const char* text, int32_t length) const = 0;
    virtual TextFontMetrics Metrics() const = 0;
};

// Justification: -2 left, -1 right, 0 the system default (left), 1 centred.
enum : int16_t { teFlushLeft = -2, teFlushRight = -1, teFlushDefault = 0, teCenter = 1 };

// Results of BreakTextLine.
enum : int16_t { kBrokenAtBlank = 0, kBrokenInWord = 1, kWholeTextFits = 2 };

int16_t BreakTextLine(const TextMeasurer& measure, const char* text, int32_t length, int32_t width,
                      int32_t& lineLength);

struct PlacedTextLine {
    int32_t start = 0;
    int32_t count = 0;
    std::optional<int16_t> h;   // empty: drawn at the pen where it is (unknown justification)
    int16_t baseline = 0;
    bool drawn = true;          // lines of 256 characters or more are skipped
};

// The lines DrawTextJustified draws in the rectangle, top to bottom.
std::vector<PlacedTextLine> LayoutJustifiedText(const TextMeasurer& measure, const char* text, int32_t length,
                                                const QDRect& rect, int16_t justification);
int16_t MeasureTextHeight(const TextMeasurer& measure, const char* text, int32_t length, int16_t width);

// Results of FitStringToWidth.
enum : int16_t { kStringFits = 0, kStringShortened = 1, kOnlyEllipsis = -1 };
int16_t FitStringToWidth(const TextMeasurer& measure, int16_t maxWidth, LString& text);

struct BoxLinePlacement {
    QDPoint pen;   // baseline start
    LStr255 text;
};
BoxLinePlacement LayoutStringInBox(const TextMeasurer& measure, const unsigned char* text, const QDRect& rect,
                                   int16_t justification, bool shorten);
