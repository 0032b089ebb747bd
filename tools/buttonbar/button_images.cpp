// The sky's own button pictures, drawn in 16 x 16 pixels.
#include "tools/buttonbar/button_strips.h"
#include <cmath>
#include <cstdlib>

namespace {

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kInk{0, 0, 0};
constexpr Colour kStar{200, 160, 0};
constexpr Colour kBlue{0, 60, 200};
constexpr Colour kGreen{0, 120, 40};
constexpr Colour kRed{190, 20, 20};
constexpr Colour kPurple{130, 40, 170};
constexpr Colour kWhite{255, 255, 255};

// A drawing surface over one image of the strip. It keeps a reference, so the strip must outlive
// it. The images lie side by side in shared rows, and every shape ends in Dot, whose clipping
// keeps a drawing from spilling into its neighbours.
class Canvas {
public:
    Canvas(ButtonStrip& strip, int image) : mStrip(strip), mLeft(image * kButtonSide) {}

    void Dot(int x, int y, Colour c) const {
        if (x < 0 || y < 0 || x >= kButtonSide || y >= kButtonSide) return;
        // Pixels are addressed across the whole strip: with 16-pixel images, point (3, 1) of image
        // 2 is pixel width + 35, and its bytes start at four times that.
        uint8_t* p = &mStrip.rgba[(size_t(y) * mStrip.width + mLeft + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    // Bresenham's line, with both end points drawn; equal end points give a single dot. dy is kept
    // negative so that one error term serves both axes. From (0, 0) to (2, 1) the error starts at
    // 1 and the dots are (0, 0), (1, 1) and (2, 1).
    void Line(int x0, int y0, int x1, int y1, Colour c) const {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        for (int err = dx + dy;;) {
            Dot(x0, y0, c);
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // An ellipse around (cx, cy) with radii rx, ry, turned by `turn` radians; filled or outline.
    void Ellipse(double cx, double cy, double rx, double ry, double turn, Colour c, bool filled) const {
        for (int y = 0; y < kButtonSide; ++y)
            for (int x = 0; x < kButtonSide; ++x) {
                // The offset from the centre is turned into the ellipse's own axes and divided by
                // the radii, so that d is 1 on the edge whatever the shape. Both radii must
                // therefore be nonzero.
                const double dx = x - cx, dy = y - cy;
                const double u = (dx * std::cos(turn) + dy * std::sin(turn)) / rx;
                const double v = (-dx * std::sin(turn) + dy * std::cos(turn)) / ry;
                const double d = std::sqrt(u * u + v * v);
                // Scaling by the smaller radius turns the distance from the edge into roughly
                // pixels. For a circle of radius 7 around (7.5, 7.5), pixel (0, 7) is about 0.52
                // off the edge and is drawn.
                if (filled ? d <= 1.0 : std::abs(d - 1.0) * std::min(rx, ry) < 0.55) Dot(x, y, c);
            }
    }
    // Right and bottom are excluded, so areas that share an edge value meet without overlapping.
    void Fill(int left, int top, int right, int bottom, Colour c) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Dot(x, y, c);
    }
    // A letter of the 5 x 7 font at (x, y).
    void Letter(char letter, int x, int y, Colour c) const;

private:
    ButtonStrip& mStrip;
    int mLeft;
};

// Rows run from top to bottom. In each, bit 0x10 is the leftmost of the five columns and bit 0x01
// the rightmost.
struct Glyph {
    char letter;
    uint8_t rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
};

void Canvas::Letter(char letter, int x, int y, Colour c) const {
    // A letter without a glyph draws nothing.
    for (const Glyph& g : kGlyphs) {
        if (g.letter != letter) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g.rows[row] & (0x10 >> col)) Dot(x + col, y + row, c);
    }
}

void Star(const Canvas& c, int x, int y, int arm, Colour colour) {
    c.Line(x - arm, y, x + arm, y, colour);
    c.Line(x, y - arm, x, y + arm, colour);
    // The diagonals stop two pixels short of the arm in each direction, so an arm of 6 has
    // diagonals reaching 4. An arm of 2 or less would leave them no length, so it stays a plain
    // cross.
    if (arm > 2) {
        c.Line(x - arm + 2, y - arm + 2, x + arm - 2, y + arm - 2, colour);
        c.Line(x - arm + 2, y + arm - 2, x + arm - 2, y - arm + 2, colour);
    }
}

// A grid of three curved lines in a circle: the guide sets differ by colour and tilt.
void Grid(const Canvas& c, double tilt, Colour colour) {
    // The circle goes first, so the coloured curves cover it where they meet. Both curves take the
    // same tilt and so stay at right angles to each other.
    c.Ellipse(7.5, 7.5, 7.0, 7.0, 0.0, kInk, false);
    c.Ellipse(7.5, 7.5, 7.0, 2.6, tilt, colour, false);
    c.Ellipse(7.5, 7.5, 2.6, 7.0, tilt, colour, false);
}

void Letters(const Canvas& c, const char* text, Colour colour) {
    // The text needs at least one character, and only the first two are drawn. A pair fills
    // columns 2 to 6 and 8 to 12, a single letter columns 5 to 9.
    const int count = text[1] != 0 ? 2 : 1;
    const int x = count == 2 ? 2 : 5;
    for (int i = 0; i < count; ++i) c.Letter(text[i], x + i * 6, 4, colour);
}

}  // namespace

// Draws over whatever the strip already holds: pixels that a picture doesn't touch keep their
// colour and alpha, and an image number without a case changes nothing. Within a case the order
// matters, since later shapes cover earlier ones.
void DrawSkyImage(ButtonStrip& strip, int image) {
    const Canvas c(strip, image);
    switch (image) {
    case 11:   // time: a clock
        c.Ellipse(7.5, 7.5, 7.0, 7.0, 0.0, kInk, false);
        c.Line(7, 7, 7, 3, kInk);
        c.Line(7, 7, 10, 9, kInk);
        break;
    case 23: Grid(c, 0.0, kGreen); break;
    case 24: Grid(c, 0.0, kBlue); break;
    case 25: Grid(c, 0.41, kStar); break;
    case 26: Grid(c, -1.0, kPurple); break;
    case 27: Letters(c, "N", kInk); break;
    case 28: Letters(c, "S", kInk); break;
    case 29: Letters(c, "E", kInk); break;
    case 30: Letters(c, "W", kInk); break;
    case 31: Letters(c, "NW", kInk); break;
    case 32: Letters(c, "NE", kInk); break;
    case 33: Letters(c, "SW", kInk); break;
    case 34: Letters(c, "SE", kInk); break;
    case 35:   // daylight: the Sun with rays
        c.Ellipse(7.5, 7.5, 3.5, 3.5, 0.0, kStar, true);
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart, run from distance 5 to 7, clear of the disc of radius
            // 3.5. Ray 0 goes from (13, 8) to (15, 8) after rounding.
            const double a = i * M_PI / 4;
            c.Line(int(std::lround(7.5 + 5 * std::cos(a))), int(std::lround(7.5 + 5 * std::sin(a))),
                   int(std::lround(7.5 + 7 * std::cos(a))), int(std::lround(7.5 + 7 * std::sin(a))), kStar);
        }
        break;
    case 38:   // constellations: a stick figure of stars
        c.Line(2, 12, 6, 7, kBlue), c.Line(6, 7, 10, 9, kBlue), c.Line(10, 9, 13, 3, kBlue);
        // Each star is a 2 x 2 square covering x - 1 to x and y - 1 to y, drawn after the lines so
        // that it hides their joints.
        for (auto [x, y] : {std::pair{2, 12}, {6, 7}, {10, 9}, {13, 3}}) c.Fill(x - 1, y - 1, x + 1, y + 1, kInk);
        break;
    case 39: Star(c, 7, 7, 6, kStar); break;
    case 40:   // Messier objects: a galaxy and its letter
        c.Ellipse(7.5, 7.5, 7.0, 3.0, -0.5, kPurple, true);
        c.Letter('M', 5, 4, kWhite);
        break;
    case 41:   // planets: a ringed globe
        c.Ellipse(7.5, 7.5, 4.5, 4.5, 0.0, kRed, true);
        c.Ellipse(7.5, 7.5, 7.4, 2.2, -0.35, kInk, false);
        break;
    case 42:   // White Sky: dark stars on white
        c.Fill(1, 1, 15, 15, kWhite);
        c.Ellipse(7.5, 7.5, 7.0, 7.0, 0.0, kInk, false);
        Star(c, 5, 6, 2, kInk), Star(c, 10, 10, 2, kInk);
        break;
    case 43:   // horizon: sky above the ground
        c.Fill(0, 2, 16, 9, kBlue);
        c.Fill(0, 9, 16, 14, kGreen);
        break;
    case 46: Letters(c, "Z", kInk); break;
    default: break;
    }
}
