#pragma once
// The Info panel as the tour reads it: its group triangles, the lines of its values' column
// and the figures written on them.
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace info_panel {

using side_panels::Ink;
using side_strip::Strip;

// The panel's group triangles, top to bottom: rows where dark ink starts in their column.
inline std::vector<int> GroupTriangles(const tour::Picture& p) {
    std::vector<int> rows;
    bool inRow = false;
    for (int y = scenario::kToolbarHeight + 40; y < p.height - 60; ++y) {
        bool ink = false;
        for (int x = 8; x < 22 && !ink; ++x) ink = scenario::Brightness(p.At(x, y)) < 400;
        if (ink && !inRow) rows.push_back(y);
        inRow = ink;
    }
    return rows;
}

// The lines of the values' column below a row, top to bottom. The column stands right of the
// labels' colons, which are right-aligned at its edge.
inline std::vector<RECT> ValueLines(const tour::Picture& p, const Strip& strip, int below) {
    const RECT band{strip.sash / 2 + 4, below, strip.sash - 4, p.height - 60};
    std::vector<RECT> lines;
    bool inLine = false;
    int top = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        bool ink = false;
        for (int x = band.left; x < band.right && !ink; ++x) ink = Ink(p.At(x, y));
        if (ink && !inLine) top = y;
        if (!ink && inLine) lines.push_back(RECT{band.left, top, band.right, y});
        inLine = ink;
    }
    return lines;
}

// A line read as figures: the digits told apart as drawn in a plain face, with the letters of
// `others` ("%"); a letter far shorter than the line is a full stop. A minus sign in front
// stands on the column's edge and is not read.
inline std::string ReadFigures(const tour::Picture& p, const RECT& line, const std::string& others) {
    std::string text;
    const int height = line.bottom - line.top;
    const std::vector<RECT> letters = tour::SplitLetters(p, line, Ink);
    for (size_t i = 0; i < letters.size(); ++i) {
        const RECT& letter = letters[i];
        const int w = letter.right - letter.left, h = letter.bottom - letter.top;
        if (h * 3 < height) {
            text += '.';
        } else if (i + 1 < letters.size() && w * 5 > h * 4) {
            // Two digits drawn touching ("40"): a digit is narrower than that.
            // They part at the column of least ink in the box's middle third.
            LONG half = letter.left + w / 2;
            int least = h + 1;
            for (LONG x = letter.left + w / 3; x <= letter.left + 2 * w / 3; ++x) {
                int ink = 0;
                for (LONG y = letter.top; y < letter.bottom; ++y) ink += Ink(p.At(x, y)) ? 1 : 0;
                if (ink < least) least = ink, half = x;
            }
            text += tour::ReadLetter(p, RECT{letter.left, letter.top, half, letter.bottom}, Ink, "0123456789");
            text += tour::ReadLetter(p, RECT{half, letter.top, letter.right, letter.bottom}, Ink, "0123456789");
        } else {
            text += tour::ReadLetter(p, letter, Ink, "0123456789" + others);
        }
    }
    return text;
}

}  // namespace info_panel
