/*
 * Draws the lines, labels and pole marks of a coordinate grid by joining projected corners of a
 * chunk grid. DrawCoordinateGrid turns the style into a GridPass, which holds the steps, colours
 * and label texts that the drawing methods share. Meridians and Parallels walk the chunker's
 * wanted range and draw only edges that touch a wanted cell. The end of one segment becomes the
 * start of the next, so an unbroken run projects each inner point once.
 */
#include "stars/chunks/coordinate_grid.h"

#include <cmath>

#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"

namespace {

constexpr int16_t kHourSuffixItem = 1;
constexpr int16_t kDegreeSuffixItem = 2;

TFloatColour ColourOf(const TRGBColor* colour) {
    return colour == nullptr ? TFloatColour(1, 1, 1, 1) : TFloatColour::FromRGB(*colour);
}

// The smallest multiple of step not below first.
int32_t FirstMultiple(int32_t first, int32_t step) {
    // Division truncates towards zero: 7 with step 6 gives 6, which is too low and becomes 12,
    // while 12 stays 12 and -7 already gives -6.
    int32_t m = first / step * step;
    if (m < first) m += step;
    return m;
}

// Filled by position in DrawCoordinateGrid, so the order of the fields matters. The references
// limit its life to that call.
struct GridPass {
    TChunkerBase& chunker;
    TGridCanvas& canvas;
    const TCoordinateGridStyle& style;
    TGridSteps steps;
    TFloatColour line, accent;
    LStr255 hourSuffix, degreeSuffix;
    int32_t lineHeight;

    void Meridians();
    void Parallels();
    void PoleMarks();
};

void GridPass::Meridians() {
    const TWantedRange range = chunker.GetWantedRange();
    const int32_t columns = chunker.ColumnCount(), rows = chunker.RowCount();
    const double degreesPerRow = 180.0 / rows;
    for (int32_t c = FirstMultiple(range.firstColumn, steps.colStep); c < range.endColumn; c += steps.colStep) {
        // The range may run past the last column where a view crosses the seam. IsWanted takes the
        // running column c, but corners and labels need the reduced one: with 144 columns, c = 150
        // is grid column 6.
        const int32_t g = c % columns;
        // The cell on the meridian's other side. At the range's first column it is sought a full
        // turn further on: with 144 columns and the range 0 to 144, column 0 has 143 as its
        // neighbour. In a range of 30 to 60, column 30 gets 173, which lies outside and is not
        // asked for.
        int32_t west = c - 1;
        if (west < range.firstColumn) west += columns;
        const bool westValid = west < range.endColumn;
        const bool accented = style.centralMeridian && g == columns / 2;
        if (!style.allLines && !accented) continue;
        LStr255 hourText;
        if (style.labels) {
            hourText.AssignLong(GridHourLabel(g, columns, style.hourDirection));
            hourText.Append(hourSuffix);
        }
        bool hasPrevious = false;
        FPoint p0;
        for (int32_t row = range.firstRow; row < range.endRow; ++row) {
            // Meridians crowd together towards the poles, so fewer are drawn there. With the
            // default steps, column 6 is left out of the first and last four rows, while column 12
            // runs from pole to pole.
            const bool cap = row < steps.rowStep || row >= rows - steps.rowStep;
            const bool zone = row < steps.rowStep * steps.zoneRows || row >= rows - steps.rowStep * steps.zoneRows;
            const bool thinned = (cap && g % steps.capColumnStep != 0) || (zone && g % steps.zoneColumnStep != 0);
            const bool bordersWanted = chunker.IsWanted(c, row) || (westValid && chunker.IsWanted(west, row));
            if (thinned || !bordersWanted) {
                hasPrevious = false;
                continue;
            }
            if (!hasPrevious) chunker.ProjectCorner(g, row, p0);
            FPoint p1;
            const bool ok = chunker.ProjectCorner(g, row + 1, p1);
            // Labels sit at the segment's starting corner, and row 0, the pole itself, gets none.
            // With 72 rows a row is 2.5 degrees, so row 4 reads 80 and row 40 reads -10.
            if (ok && style.labels && row != 0 && row % steps.rowStep == 0 && row % 4 == 0 && c % 6 == 0) {
                LStr255 degreeText;
                degreeText.AssignLong(int32_t(90.0 - row * degreesPerRow));
                degreeText.Append(degreeSuffix);
                canvas.DrawText(FPoint{float(int32_t(p0.v + 3)), float(int32_t(p0.h))}, hourText, line);
                canvas.DrawText(FPoint{float(int32_t(p0.v + 3)), float(int32_t(p0.h + lineHeight))}, degreeText, line);
            }
            if (ok) canvas.DrawSegment(p0, p1, accented ? accent : line, style.width);
            p0 = p1;
            hasPrevious = true;
        }
    }
}

void GridPass::Parallels() {
    const TWantedRange range = chunker.GetWantedRange();
    const int32_t columns = chunker.ColumnCount(), halfR = chunker.RowCount() / 2;
    for (int32_t r = range.firstRow; r < range.endRow; ++r) {
        const bool accented = style.equator && r == halfR;
        // The equator row is visited even when the row step passes it by.
        if (r % steps.rowStep != 0 && !accented) continue;
        if (!style.allLines && !accented) continue;
        bool hasPrevious = false;
        FPoint p0;
        for (int32_t c = range.firstColumn; c < range.endColumn; ++c) {
            // A parallel is the edge between row r and the row above it, so either cell can ask
            // for it. Row 0 has no cell above.
            if (!chunker.IsWanted(c, r) && !(r > 0 && chunker.IsWanted(c, r - 1))) {
                hasPrevious = false;
                continue;
            }
            const int32_t g = c % columns;
            if (!hasPrevious) chunker.ProjectCorner(g, r, p0);
            FPoint p1;
            // The remainder closes the circle: the segment after the last column ends at column 0.
            const bool ok = chunker.ProjectCorner((g + 1) % columns, r, p1);
            if (ok) canvas.DrawSegment(p0, p1, accented ? accent : line, style.width);
            p0 = p1;
            hasPrevious = true;
        }
    }
}

void GridPass::PoleMarks() {
    for (double s : {1.0, -1.0}) {
        // The heights equal the square root of 1 - 2 x 0.006 x 0.006, which keeps the two outer
        // corners on the unit sphere beside the pole.
        TCartesian v0, v1, v2;
        v0.Set(0, 0, s);
        v1.Set(-0.006, 0.006, s * 0.999963999351977);
        v2.Set(-0.006, -0.006, s * 0.999963999351977);
        FPoint a, b, c;
        const bool ok0 = chunker.ProjectDirection(v0, a);
        if (chunker.ProjectDirection(v1, b)) canvas.DrawSegment(a, b, accent, style.width);
        if (chunker.ProjectDirection(v2, c)) canvas.DrawSegment(b, c, accent, style.width);
        if (ok0) canvas.DrawSegment(c, a, accent, style.width);
    }
}

}  // namespace

TGridSteps GridSteps(uint8_t) { return TGridSteps{}; }

// The small addition keeps a quotient a hair below a whole hour from being cut to the hour before.
// With 144 columns, column 6 gives 1, shown as 23 without the hour direction; column 0 then gives
// 24, which the remainder turns into 0.
int32_t GridHourLabel(int32_t gridColumn, int32_t columns, bool hourDirection) {
    // The meridian's own longitude in whole hours, so that the sky grids read 0 h at
    // longitude 0; without the hour direction the hours run the other way.
    const int32_t n = int32_t(gridColumn * (24.0 / columns) + 0.00001);
    const int32_t shown = hourDirection ? n : 24 - n;
    return ((shown % 24) + 24) % 24;
}

void DrawCoordinateGrid(TChunkerBase& chunker, TGridCanvas& canvas, const TCoordinateGridStyle& style) {
    GridPass pass{chunker, canvas, style, GridSteps(style.gridCode), ColourOf(style.lineColour),
                  ColourOf(style.accentColour), {}, {}, int32_t(int16_t(int32_t(style.textScale * 11)))};
    if (style.labels) {
        pass.hourSuffix.AssignStringListItem(kGuideTextsListID, kHourSuffixItem);
        pass.degreeSuffix.AssignStringListItem(kGuideTextsListID, kDegreeSuffixItem);
    }
    // With allLines off, a pass still runs for its accented line and skips the others inside its
    // loop.
    if (style.allLines || style.centralMeridian) pass.Meridians();
    if (style.allLines || style.equator) pass.Parallels();
    if (style.centralMeridian) pass.PoleMarks();
}
