/*
 * Computes line breaks, positions and shortened strings from a TextMeasurer alone, without
 * drawing. NextTextLine combines explicit line breaks with BreakTextLine's width breaks, and both
 * LayoutJustifiedText and MeasureTextHeight advance with it, so they split text alike.
 * FitStringToWidth shortens a single string, and LayoutStringInBox calls it before placing that
 * string in a box.
 */
#include "framework/drawing/text_layout.h"
#include <algorithm>

namespace {

constexpr int32_t kBreakWindow = 255;     // characters looked at when breaking a line
constexpr int32_t kMaxBreakInput = 32767;
constexpr int32_t kLongestDrawnLine = 255;
constexpr uint8_t kEllipsisLimit = 250;   // the ellipsis goes only after shorter strings
const char kEllipsis[] = "...";

int32_t WidthOf(const TextMeasurer& measure, const LString& text) {
    return measure.Width(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

struct TextLine {
    int32_t count = 0;   // characters the line takes up, its line break included
    int32_t shown = 0;   // of them, those drawn
};

// The next line: broken to the width, and ended early by a line break (CR, LF or CR LF), whose
// characters are passed over rather than drawn as glyphs.
TextLine NextTextLine(const TextMeasurer& measure, const char* text, int32_t length, int32_t width) {
    const int32_t limit = std::min(length, kMaxBreakInput);
    int32_t end = 0;
    while (end < limit && text[end] != '\r' && text[end] != '\n') ++end;
    int32_t count = 0;
    if (end > 0) BreakTextLine(measure, text, end, width, count);
    // The line ended by width, or no line break lies within the limit, so there are no break
    // characters to skip.
    if (count < end || end == limit) return {count, count};
    const bool crlf = text[end] == '\r' && end + 1 < limit && text[end + 1] == '\n';
    // For "ab", CR, LF, "cd" in a wide rectangle this gives count 4 and shown 2. A lone CR gives 1
    // and 0: an empty line that still takes up height.
    return {end + (crlf ? 2 : 1), end};
}

}  // namespace

int16_t BreakTextLine(const TextMeasurer& measure, const char* text, int32_t length, int32_t width,
                      int32_t& lineLength) {
    // The test is strict: text exactly as wide as the limit is broken. Text that fits is taken
    // whole whatever its length, so a line can exceed 255 characters.
    if (measure.Width(text, length) < width) {
        lineLength = length;
        return kWholeTextFits;
    }
    int32_t window = std::min(length, kBreakWindow);
    int32_t lastBlank = -1;
    for (int32_t i = 0; i < window; ++i) {
        if (text[i] != ' ') continue;
        // Measures the text before the blank, so the blank itself may pass the edge. At 10 units a
        // character and width 60, "hello world foo" fits up to the blank at 5 and fails at the one
        // at 11, giving a line of 6 characters.
        if (measure.Width(text, i) >= width) break;
        lastBlank = i;
    }
    if (lastBlank >= 0) {
        lineLength = lastBlank + 1;
        return kBrokenAtBlank;
    }
    // Inside a word: the character that reaches the width belongs to the line; the search
    // stops at the window's end when the window fits.
    int32_t count = std::min<int32_t>(1, window);
    while (count < window && measure.Width(text, count) < width) ++count;
    // At 10 units a character and width 35, "abcdefgh" gives 4. Non-empty text yields at least 1
    // even in a width of 0, so callers keep advancing.
    lineLength = count;
    return kBrokenInWord;
}

std::vector<PlacedTextLine> LayoutJustifiedText(const TextMeasurer& measure, const char* text, int32_t length,
                                                const QDRect& rect, int16_t justification) {
    std::vector<PlacedTextLine> lines;
    int32_t width = rect.right - rect.left;
    TextFontMetrics metrics = measure.Metrics();
    int32_t lineHeight = metrics.ascent + metrics.descent + metrics.leading;
    int32_t baseline = rect.top + metrics.ascent + metrics.leading;
    int32_t position = 0;
    // Only the baseline must lie within the rectangle: the last line's descent may hang below it,
    // and text after that is left out.
    while (position < length && baseline <= rect.bottom) {
        const TextLine next = NextTextLine(measure, text + position, length - position, width);
        if (next.count <= 0) break;
        const int32_t count = next.shown;
        // Line break characters are not measured, but a blank at a width break is, and it shifts
        // right-aligned and centred lines.
        int32_t w = measure.Width(text + position, count);
        PlacedTextLine line;
        line.start = position;
        line.count = count;
        line.baseline = int16_t(baseline);
        if (justification == teFlushLeft || justification == teFlushDefault)
            line.h = rect.left;
        else if (justification == teFlushRight)
            line.h = int16_t(rect.right - w);
        else if (justification == teCenter)
            line.h = int16_t(rect.left + (width - w) / 2);
        line.drawn = count <= kLongestDrawnLine;
        lines.push_back(line);
        baseline += lineHeight;
        position += next.count;
    }
    return lines;
}

int16_t MeasureTextHeight(const TextMeasurer& measure, const char* text, int32_t length, int16_t width) {
    TextFontMetrics metrics = measure.Metrics();
    int32_t lineHeight = metrics.ascent + metrics.descent + metrics.leading;
    int32_t lines = 0;
    for (int32_t position = 0; position < length; ++lines) {
        const int32_t count = NextTextLine(measure, text + position, length - position, width).count;
        // Leaving here skips the loop's increment, so a line that takes up nothing is not counted.
        if (count <= 0) break;
        position += count;
    }
    int32_t height = metrics.ascent + metrics.leading + lines * lineHeight;
    // Clamped because a plain cast would turn the height of a very long text negative.
    return int16_t(std::clamp<int32_t>(height, -32768, 32767));
}

int16_t FitStringToWidth(const TextMeasurer& measure, int16_t maxWidth, LString& text) {
    int32_t w = WidthOf(measure, text);
    if (w < maxWidth) return kStringFits;
    int32_t available = maxWidth - measure.Width(kEllipsis, 3);
    // Not even the ellipsis fits; the string becomes the ellipsis all the same, wider than
    // maxWidth.
    if (available < 0) {
        text.AssignRaw(kEllipsis, 3);
        return kOnlyEllipsis;
    }
    LStr255 original(text);
    // A first guess in proportion to width: 20 characters of 200 units with 85 available give 8.
    // The loops below correct it, since characters differ in width. A width of 0 would otherwise
    // divide by zero.
    int32_t n = w > 0 ? std::min<int32_t>(int32_t(original.Length()) * available / w, original.Length()) : 0;
    text.AssignRaw(original.TextPtr(), size_t(n));
    int32_t m = WidthOf(measure, text);
    if (m > available) {
        while (text.Length() > 0 && WidthOf(measure, text) > available)
            text.AssignRaw(original.TextPtr(), text.Length() - 1u);
    } else if (m < available) {
        int added = 0;
        while (WidthOf(measure, text) < available && text.Length() < kEllipsisLimit &&
               text.Length() < original.Length()) {
            text.AssignRaw(original.TextPtr(), text.Length() + 1u);
            ++added;
        }
        // The last added character is taken off again. In the example, 8 characters measure 80, a
        // ninth makes 90 and ends the loop, and 8 remain.
        if (added > 0) text.AssignRaw(original.TextPtr(), text.Length() - 1u);
    }
    // Room for the ellipsis: a string that is still long is cut further, never left
    // without it.
    if (text.Length() >= kEllipsisLimit) text.AssignRaw(original.TextPtr(), kEllipsisLimit - 1u);
    // At most 249 characters are left here, so the result has at most 252 and fits a
    // length-prefixed string.
    text.Append(kEllipsis, 3);
    return kStringShortened;
}

BoxLinePlacement LayoutStringInBox(const TextMeasurer& measure, const unsigned char* text, const QDRect& rect,
                                   int16_t justification, bool shorten) {
    BoxLinePlacement placement;
    placement.text.Assign(text);
    int32_t width = rect.right - rect.left;
    int32_t w = WidthOf(measure, placement.text);
    if (shorten && w > width) {
        // Clamped before narrowing: a rectangle from -20000 to 20000 is 40000 wide, which would
        // turn negative in 16 bits.
        FitStringToWidth(measure, int16_t(std::clamp<int32_t>(width, -32768, 32767)), placement.text);
        w = WidthOf(measure, placement.text);
    }
    int32_t left = rect.left;
    // A string as wide as the box or wider starts at the left edge under any justification.
    // Otherwise, a width of 40 centred in a box of 100 from left 10 starts at 40.
    if (w < width) {
        if (justification == teFlushRight)
            left += width - w;
        else if (justification == teCenter)
            left += (width - w) / 2;
    }
    placement.pen = QDPoint{int16_t(rect.top + measure.Metrics().ascent), int16_t(left)};
    return placement;
}
