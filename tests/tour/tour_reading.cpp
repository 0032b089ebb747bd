// Finding what is drawn in a grabbed picture: groups of pixels of a colour, the letters of a
// label, and which of a few known capital letters a group shows.
#include "tour/tour_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tour {

// Each channel is compared on its own and the limit is inclusive: with tolerance 6, a red of 12
// accepts 6 to 18. Colour and tolerance are captured by value, so the returned test can outlive
// this call.
InkTest NearColour(COLORREF colour, int tolerance) {
    return [colour, tolerance](COLORREF c) {
        return std::abs(int(GetRValue(c)) - int(GetRValue(colour))) <= tolerance &&
               std::abs(int(GetGValue(c)) - int(GetGValue(colour))) <= tolerance &&
               std::abs(int(GetBValue(c)) - int(GetBValue(colour))) <= tolerance;
    };
}

// Only the length both vectors share is compared; surplus pixels of the longer one do not count.
int DifferentPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i] ? 1 : 0;
    return count;
}

// Pictures of unequal size have no pixel-to-pixel match, so the result is the sum of both pixel
// counts: 10 x 10 against 10 x 12 gives 100 + 120 = 220.
int DifferentPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height) return int(a.pixels.size() + b.pixels.size());
    return DifferentPixels(a.pixels, b.pixels);
}

// Returns the leftmost x at which a run of kStripSashWidth pixels in row y matches one of the two
// colour rows, or -1 when there is none or y lies outside the picture.
int FindStripSash(const Picture& picture, int y) {
    static const COLORREF kLive[kStripSashWidth] = {RGB(0x0C, 0x54, 0xB1), RGB(0xA5, 0xC4, 0xE6),
                                                    RGB(0xB7, 0xD2, 0xEF), RGB(0x76, 0xAD, 0xE9),
                                                    RGB(0x9C, 0xCF, 0xFF), RGB(0x0C, 0x54, 0xB1)};
    static const COLORREF kDim[kStripSashWidth] = {RGB(0x8A, 0x8A, 0x8A), RGB(0xD6, 0xD6, 0xD6),
                                                   RGB(0xE4, 0xE4, 0xE4), RGB(0xD2, 0xD2, 0xD2),
                                                   RGB(0xEE, 0xEE, 0xEE), RGB(0x8A, 0x8A, 0x8A)};
    if (y < 0 || y >= picture.height) return -1;
    // The bound keeps x + i inside the row; a picture narrower than the run skips the loop and
    // gives -1.
    for (int x = 0; x + kStripSashWidth <= picture.width; ++x) {
        bool live = true, dim = true;
        for (int i = 0; i < kStripSashWidth; ++i) {
            // Both flags are carried along the run, so all its pixels must fit the same row of
            // colours; a mixture of live and dim pixels is no match.
            live = live && NearColour(kLive[i], 6)(picture.At(x + i, y));
            dim = dim && NearColour(kDim[i], 6)(picture.At(x + i, y));
        }
        if (live || dim) return x;
    }
    return -1;
}

// Groups ink by a breadth-first fill in which two pixels belong together when they are at most gap
// apart in both directions. A gap of 1 joins the eight neighbours, 2 also bridges one blank pixel,
// and 0 leaves each pixel a box of its own. The boxes are in picture coordinates with right and
// bottom exclusive.
std::vector<RECT> FindInk(const Picture& picture, RECT area, const InkTest& ink, int gap) {
    // Clipping first means that only pixels inside the picture are asked for; an area wholly
    // outside leaves w or h at zero or less and gives no boxes.
    area.left = std::max(area.left, 0L);
    area.top = std::max(area.top, 0L);
    area.right = std::min(area.right, LONG(picture.width));
    area.bottom = std::min(area.bottom, LONG(picture.height));
    const int w = area.right - area.left, h = area.bottom - area.top;
    std::vector<RECT> boxes;
    if (w <= 0 || h <= 0) return boxes;
    // 0 no ink, 1 ink not yet grouped, 2 grouped.
    std::vector<unsigned char> mark(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ink(picture.At(area.left + x, area.top + y))) mark[size_t(y) * w + x] = 1;
    std::vector<std::pair<int, int>> queue;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (mark[size_t(y0) * w + x0] != 1) continue;
            RECT box{x0, y0, x0 + 1, y0 + 1};
            queue.assign(1, {x0, y0});
            // A pixel is marked when it is queued, not when it is visited; otherwise several
            // neighbours could queue it again before its turn came.
            mark[size_t(y0) * w + x0] = 2;
            // The queue grows while it is walked, so the loop goes by index and checks size()
            // afresh each time.
            for (size_t next = 0; next < queue.size(); ++next) {
                // This must be a copy: push_back below may move the queue's storage, which would
                // leave a reference dangling.
                const auto [x, y] = queue[next];
                box.left = std::min(box.left, LONG(x));
                box.top = std::min(box.top, LONG(y));
                box.right = std::max(box.right, LONG(x + 1));
                box.bottom = std::max(box.bottom, LONG(y + 1));
                for (int dy = -gap; dy <= gap; ++dy) {
                    for (int dx = -gap; dx <= gap; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || mark[size_t(ny) * w + nx] != 1) continue;
                        mark[size_t(ny) * w + nx] = 2;
                        queue.push_back({nx, ny});
                    }
                }
            }
            // Up to here the box is relative to the clipped area, like the mark array.
            OffsetRect(&box, area.left, area.top);
            boxes.push_back(box);
        }
    }
    // The scan finds groups by their topmost row, so they are sorted to read from left to right.
    // Boxes with the same left edge come in no particular order.
    std::sort(boxes.begin(), boxes.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return boxes;
}

// Cuts the label at columns without ink, so parts that stand above each other, such as an i and
// its dot, stay one letter, while letters that share a column or touch sideways come out as one
// box.
std::vector<RECT> SplitLetters(const Picture& picture, RECT label, const InkTest& ink) {
    std::vector<RECT> letters;
    auto columnHasInk = [&](int x) {
        for (int y = label.top; y < label.bottom; ++y)
            if (ink(picture.At(x, y))) return true;
        return false;
    };
    for (int x = label.left; x < label.right;) {
        if (!columnHasInk(x)) {
            ++x;
            continue;
        }
        // Top and bottom start swapped so that the first inked pixel sets both. The column at x is
        // known to have ink, so the box always ends up the right way round.
        RECT letter{x, label.bottom, x, label.top};
        while (x < label.right && columnHasInk(x)) ++x;
        letter.right = x;
        for (int y = label.top; y < label.bottom; ++y)
            for (int cx = letter.left; cx < letter.right; ++cx)
                if (ink(picture.At(cx, y))) {
                    letter.top = std::min(letter.top, LONG(y));
                    letter.bottom = std::max(letter.bottom, LONG(y + 1));
                }
        letters.push_back(letter);
    }
    return letters;
}

namespace {

constexpr int kReferenceSize = 160;

// How much of each cell of a w x h grid over the letter's own box the letter covers (0..1),
// the letter drawn large in a plain sans-serif face.
std::vector<double> ReferenceCoverage(char letter, int w, int h) {
    // If nothing gets drawn, the grid stays all zero, which Correlation treats as flat and scores
    // 0.
    std::vector<double> coverage(size_t(w) * size_t(h), 0.0);
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = NewPixelBitmap(dc, kReferenceSize, kReferenceSize, &bits);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // A negative height asks for the size of the characters without internal leading, here 120
    // pixels, which leaves room in the 160 pixel bitmap. Without antialiasing a pixel is either
    // lit or not.
    HFONT font = CreateFontA(-120, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, kReferenceSize, kReferenceSize};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 10, &letter, 1);
    // GDI may batch drawing calls, so they must be flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    // The text is white on black, so the colour channels agree and the lowest byte is enough.
    auto lit = [&](int x, int y) { return (pixels[size_t(y) * kReferenceSize + x] & 0xFF) > 127; };
    RECT box{kReferenceSize, kReferenceSize, 0, 0};
    for (int y = 0; y < kReferenceSize; ++y)
        for (int x = 0; x < kReferenceSize; ++x)
            if (lit(x, y)) {
                box.left = std::min(box.left, LONG(x));
                box.top = std::min(box.top, LONG(y));
                box.right = std::max(box.right, LONG(x + 1));
                box.bottom = std::max(box.bottom, LONG(y + 1));
            }
    if (box.right > box.left && box.bottom > box.top) {
        for (int gy = 0; gy < h; ++gy) {
            for (int gx = 0; gx < w; ++gx) {
                // Cell edges are scaled by integer division: a box 80 wide on a grid of 10 gives
                // cell 3 the columns 24 to 31. When the box is narrower than the grid a cell could
                // come out empty, for instance 7 wide with cell 0 running from 0 to 0; the max
                // widens it to one pixel, which also keeps the division below from being by zero.
                const int x0 = box.left + (box.right - box.left) * gx / w;
                const int x1 = std::max(x0 + 1, int(box.left + (box.right - box.left) * (gx + 1) / w));
                const int y0 = box.top + (box.bottom - box.top) * gy / h;
                const int y1 = std::max(y0 + 1, int(box.top + (box.bottom - box.top) * (gy + 1) / h));
                int on = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) on += lit(x, y) ? 1 : 0;
                coverage[size_t(gy) * w + gx] = double(on) / double((x1 - x0) * (y1 - y0));
            }
        }
    }
    // The old objects go back into the DC first, because GDI objects should not be deleted while
    // selected.
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return coverage;
}

// The correlation of two equally long series (0 when either is flat).
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    // The length is taken from a alone, so b must have at least as many values.
    const double n = double(a.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
    ma /= n;
    mb /= n;
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    // The result runs from -1 to 1. A box filled completely with ink has no variation and so
    // scores 0 against every letter.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace

// Compares the ink in the box with each candidate's reference drawn onto a grid of the same size,
// so neither the size nor the proportions of the seen letter matter. An empty box or no candidates
// gives '?' and leaves score and margin untouched.
char ReadLetter(const Picture& picture, RECT box, const InkTest& ink, const std::string& candidates, double* score,
                double* margin) {
    const int w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0 || candidates.empty()) return '?';
    std::vector<double> seen(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) seen[size_t(y) * w + x] = ink(picture.At(box.left + x, box.top + y)) ? 1.0 : 0.0;
    char best = '?';
    // Below the lowest possible correlation of -1, so the first candidate always replaces it.
    double bestScore = -2.0, second = -2.0;
    for (char letter : candidates) {
        const double s = Correlation(seen, ReferenceCoverage(letter, w, h));
        // Scores of 0.6, 0.9 and 0.8 in turn leave 0.9 as best and 0.8 as second, a margin of 0.1.
        // On a tie the earlier candidate stays and the margin is 0.
        if (s > bestScore) {
            second = bestScore;
            bestScore = s;
            best = letter;
        } else if (s > second) {
            second = s;
        }
    }
    if (score != nullptr) *score = bestScore;
    // With a single candidate second is still -2, so the score itself serves as the margin.
    if (margin != nullptr) *margin = candidates.size() > 1 ? bestScore - second : bestScore;
    return best;
}

// Only bright groups of at most 5 x 5 pixels count as stars; larger shapes are passed over. The
// result is 4 pixels below the lowest star's box, area.top when there is none, and never beyond
// area.bottom.
int BelowLowestStar(const Picture& picture, RECT area) {
    // The channels are summed, so a grey of 80 each passes just as a single channel of 240 does.
    const InkTest bright = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) >= 240; };
    int below = int(area.top);
    for (const RECT& dot : FindInk(picture, area, bright, 1))
        if (dot.right - dot.left <= 5 && dot.bottom - dot.top <= 5) below = std::max(below, int(dot.bottom) + 4);
    return std::min(below, int(area.bottom));
}

}  // namespace tour
