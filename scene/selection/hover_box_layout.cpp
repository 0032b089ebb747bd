#include "scene/selection/hover_box_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/numeric_convert.h"

THoverBoxSize MeasureHoverBox(int32_t lineHeight, int32_t widestTitle, int32_t widestValue, int32_t lineRows,
                              int32_t descriptionHeight) {
    THoverBoxSize size;
    size.lineHeight = lineHeight;
    size.titleColumn = widestTitle + kHoverColumnPadding;
    size.valueColumn = widestValue + kHoverColumnPadding;
    size.height = lineHeight * lineRows + descriptionHeight;
    return size;
}

namespace {

struct TPaneEdges {
    int64_t top, left, bottom, right;
};

TPaneEdges PaneEdgesOf(const FRect& bounds) {
    return TPaneEdges{TruncateToInt32(bounds.top), TruncateToInt32(bounds.left), TruncateToInt32(bounds.bottom),
                      TruncateToInt32(bounds.right)};
}

THoverBoxRect BoxAt(int64_t top, int64_t left, const THoverBoxSize& size) {
    return THoverBoxRect{int32_t(top), int32_t(left), int32_t(top + size.height), int32_t(left + size.Width())};
}

// The first side of the disc with room for the box in the pane: right, left, below, above.
// The box keeps its height beside the disc and its column below or above it, pushed into
// the pane along the disc's side.
bool BesideTheDisc(const THoverBoxSize& size, const TPaneEdges& pane, const THoverDisc& disc, THoverBoxRect& box) {
    constexpr double kFarthest = 1e7;   // pixels; a disc reaching beyond leaves no side in any pane
    const double reach = double(disc.radius) + kHoverDiscGap;
    if (!(reach < kFarthest) || !(std::fabs(disc.v) < kFarthest) || !(std::fabs(disc.h) < kFarthest)) return false;
    const int64_t width = size.Width(), height = size.height;
    const int64_t top = std::clamp<int64_t>(box.top, pane.top, std::max(pane.top, pane.bottom - height));
    const int64_t left = std::clamp<int64_t>(box.left, pane.left, std::max(pane.left, pane.right - width));
    const struct {
        int64_t top, left;
    } candidates[] = {
        {top, int64_t(std::ceil(disc.h + reach))},
        {top, int64_t(std::floor(disc.h - reach)) - width},
        {int64_t(std::ceil(disc.v + reach)), left},
        {int64_t(std::floor(disc.v - reach)) - height, left},
    };
    for (const auto& c : candidates) {
        if (c.top < pane.top || c.left < pane.left || c.top + height > pane.bottom || c.left + width > pane.right) continue;
        const THoverBoxRect candidate = BoxAt(c.top, c.left, size);
        if (BoxMeetsDisc(candidate, disc)) continue;
        box = candidate;
        return true;
    }
    return false;
}

// A box with no room below the pointer ends above it when the pane has room there; otherwise
// it moves up to end at the pane's bottom, its top not above 10.
int64_t AboveOrUp(const THoverBoxSize& size, const TPaneEdges& pane, float v) {
    const int64_t above = int64_t(std::floor(double(v))) - kHoverPointerGap - size.height;
    if (above >= pane.top) return above;
    return std::max<int64_t>(pane.bottom - size.height, kHoverTopLimit);
}

// Left of the pointer (the point h lies 16 right of it), else with its titles starting at the
// point, where the pane has room; otherwise where it was.
int64_t BesideThePointer(const THoverBoxSize& size, const TPaneEdges& pane, float h, int64_t left) {
    const int64_t pointer = int64_t(std::floor(double(h))) - kHoverPointOffset;
    const int64_t before = pointer - kHoverPointerGap - size.Width();
    if (before >= pane.left) return before;
    const int64_t after = int64_t(std::ceil(double(h)));
    if (after + size.Width() <= pane.right) return after;
    return left;
}

}  // namespace

bool BoxMeetsDisc(const THoverBoxRect& box, const THoverDisc& disc) {
    if (!(disc.radius > 0.0f) || !std::isfinite(disc.v) || !std::isfinite(disc.h) || !std::isfinite(disc.radius))
        return false;
    // The box's nearest point to the disc's centre, its pixels taken as [top, bottom).
    const double v = std::clamp(double(disc.v), double(box.top), double(box.bottom));
    const double h = std::clamp(double(disc.h), double(box.left), double(box.right));
    const double dv = v - disc.v, dh = h - disc.h;
    return box.top < box.bottom && box.left < box.right && dv * dv + dh * dh < double(disc.radius) * disc.radius;
}

bool PlaceHoverBox(const THoverBoxSize& size, const FRect& bounds, float v, float h, bool corner, THoverBoxRect& box,
                   const THoverDisc& disc) {
    constexpr int32_t kNoPixel = std::numeric_limits<int32_t>::min();
    int64_t top = 0, left = 0;
    if (corner) {
        top = size.lineHeight;
        left = kHoverCornerLeft;
    } else {
        const int32_t pointTop = TruncateToInt32(double(size.lineHeight) + double(v) + 10.0);
        const int32_t pointLeft = TruncateToInt32(double(h) - double(size.titleColumn));
        if (pointTop == kNoPixel || pointLeft == kNoPixel) return false;
        top = pointTop;
        left = pointLeft;
        const TPaneEdges pane = PaneEdgesOf(bounds);
        const bool movedUp = top + size.height > pane.bottom;
        if (movedUp) top = AboveOrUp(size, pane, v);
        if (left + size.Width() > pane.right) left = pane.right - size.Width();
        if (left < pane.left) left = pane.left;
        // Moved up over the pointer, the box would hide what it describes: beside it instead.
        if (movedUp && top <= v && v < top + size.height) left = BesideThePointer(size, pane, h, left);
    }
    box = BoxAt(top, left, size);
    // The box is about the object: it must not hide it (the Sun's disc in an eclipse).
    if (!corner && BoxMeetsDisc(box, disc)) BesideTheDisc(size, PaneEdgesOf(bounds), disc, box);
    return true;
}
