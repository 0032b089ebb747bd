/*
 * Keeps object names in rank order, gives each a rectangle, settles clashes with other labels and
 * draws those still visible. Names are added first, then LayoutNames measures them, PlaceNames
 * claims their rectangles across lists and may shift or hide a name, and the drawing methods start
 * from the resulting rectangle and marker style. The port keeps the last font applied, so layout
 * and drawing each track the size in force and read the metrics again when it changes.
 */
#include "scene/labels/name_list.h"

#include <algorithm>
#include <limits>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/clamps.h"
#include "scene/labels/label_markers.h"
#include "scene/selection/selection.h"

namespace {

constexpr float kBandWidth = 3000.0f;   // the strip right of the view that sends a label left

// How far a rectangle reaches out of the view, over its four sides: the part the view cuts.
float Overhang(const FRect& r, const FRect& view) {
    // A sum of lengths, not an area: a rectangle ending at 830 in a view ending at 800 gives 30,
    // one fully inside gives 0.
    return std::max(0.0f, view.left - r.left) + std::max(0.0f, r.right - view.right) +
           std::max(0.0f, view.top - r.top) + std::max(0.0f, r.bottom - view.bottom);
}

}  // namespace

// ---- a name ----

TNameDrawer::TNameDrawer(FPoint anchor, const LString& text, int32_t rank, bool symbolFirst, float gap, uint32_t key,
                         int32_t sizeReduction, bool mayMove)
    : anchor(anchor), symbolFirst(symbolFirst), rank(rank), gap(gap), sizeReduction(sizeReduction), key(key),
      mayMove(mayMove) {
    this->text.Assign(text);
}

void TNameDrawer::MoveLeftOfObject() {
    // A second shift would carry the name further away, as the step below assumes the rectangle
    // still lies right of the object.
    if (movedLeft) return;
    movedLeft = true;
    const float width = rect.right - rect.left;
    // The left edge stands one gap right of the object, so two gaps back is one gap left of it.
    // With the object at 100, gap 4 and width 50, the name goes from 104..154 to 46..96.
    rect.right = rect.left - 2.0f * gap;
    rect.left = rect.right - width;
}

bool TNameDrawer::MoveLeftUnlessCutMore(const FRect* view) {
    const FRect right = rect;
    MoveLeftOfObject();
    // Only a worse cut undoes the move, rectangle and flag together; an equal cut leaves the name
    // on the left. Without a usable view the move always stands.
    if (view != nullptr && !view->IsEmpty() && Overhang(rect, *view) > Overhang(right, *view)) {
        rect = right;
        movedLeft = false;
        return false;
    }
    // The marker has to face the object, which now lies beyond the end of the text. Style 0 stays
    // without a marker.
    if (markerStyle == 1) markerStyle = 6;
    return true;
}

bool TNameDrawer::TryAlternativePlace(const FRect& blocking, int32_t markerWidth, const FRect* view) {
    // A style above 1 means the name has been moved already, so a name with a marker gets one
    // change of place at most.
    if (markerStyle > 1) return false;
    // A place the view cuts more than the one taken is no way out: the name would read wrong.
    if (view != nullptr && view->IsEmpty()) view = nullptr;   // no view to keep inside
    const float cut = view != nullptr ? Overhang(rect, *view) : 0.0f;
    const auto fits = [&](const FRect& r) { return view == nullptr || Overhang(r, *view) <= cut; };
    // Left is tried first, but only for a name that starts no further right than the blocking
    // rectangle; the others go straight to the vertical moves.
    if (!movedLeft && rect.left <= blocking.left && MoveLeftUnlessCutMore(view)) return true;
    const FRect in = rect.Intersection(blocking);
    const float height = rect.bottom - rect.top;
    const float overlap = in.bottom - in.top;
    const auto style = [&](uint8_t large, uint8_t medium) {
        if (markerStyle == 0) return;
        // The marker tilts more the more height was covered. With marker width 10 the integer
        // limits are 5 and 2: an overlap of 6 takes the large style, 4 the medium one, and 2 keeps
        // style 1.
        markerStyle = float(markerWidth / 2) < overlap ? large : float(markerWidth / 4) < overlap ? medium : 1;
    };
    FRect moved = rect;
    if (in.top == rect.top) {   // covered at the top: below the blocking rectangle
        // A name at 20..33 blocked by 10..24 overlaps in 20..24 and moves to 25..38. The style
        // changes only once the move is accepted, so a refusal leaves the name as it was.
        moved.top = in.bottom + 1.0f;
        moved.bottom = moved.top + height;
        if (!fits(moved)) return false;
        rect = moved;
        style(3, 2);
        return true;
    }
    if (in.bottom == rect.bottom) {   // covered at the bottom: above it
        // A name at 20..33 blocked by 30..43 overlaps in 30..33 and moves to 16..29.
        moved.bottom = in.top - 1.0f;
        moved.top = moved.bottom - height;
        if (!fits(moved)) return false;
        rect = moved;
        style(5, 4);
        return true;
    }
    // The blocking rectangle lies within the name's height and touches neither edge, so neither
    // direction is chosen.
    return false;
}

// ---- the list ----

TNameList::TNameList(int32_t capacity, const TLabelFont& font, const TRGBColor& colour, bool placeWithoutOverlap,
                     int32_t ownerKind, int32_t labelClass)
    : mOwnerKind(ownerKind), mLabelClass(labelClass), mFont(font), mCapacity(capacity),
      mPlaceWithoutOverlap(placeWithoutOverlap), mWorkFont(font), mColour(colour) {}

TNameList::~TNameList() {
    // Unlinked one by one, so that a long list does not recurse.
    while (mNames) mNames = std::move(mNames->next);
}

// Inserts by rank, lowest first, and returns the rank a further name has to beat: the largest
// integer while nothing had to be dropped, else the rank of the last name kept. With capacity 3
// and ranks 1, 4, 7, adding 5 drops 7 and returns 5. A new name goes before older ones of equal
// rank, so the older one is dropped first.
int32_t TNameList::AddName(float anchorV, float anchorH, const LString& text, int32_t rank, bool symbolFirst, float gap,
                           uint32_t key, int32_t sizeReduction, bool mayMove, bool leftOfObject) {
    auto name = std::make_unique<TNameDrawer>(FPoint{anchorV, anchorH}, text, rank, symbolFirst, gap, key, sizeReduction,
                                              mayMove);
    name->startsLeft = leftOfObject;
    ++mCount;
    std::unique_ptr<TNameDrawer>* link = &mNames;
    while (*link && (*link)->rank < rank) link = &(*link)->next;
    name->next = std::move(*link);
    *link = std::move(name);
    if (mCount <= mCapacity) return std::numeric_limits<int32_t>::max();
    // Over capacity: the last (worst) name goes.
    std::unique_ptr<TNameDrawer>* last = &mNames;
    TNameDrawer* before = nullptr;
    while ((*last)->next) {
        before = last->get();
        last = &(*last)->next;
    }
    last->reset();
    --mCount;
    // With capacity 0 the name just added is the one dropped, and the smallest integer tells that
    // no rank can get in.
    return before != nullptr ? before->rank : std::numeric_limits<int32_t>::min();
}

void TNameList::LayoutNames(TLabelView& view) {
    if (!mNames || view.port == nullptr) return;
    TLabelPort& port = *view.port;
    const double s = view.scale;
    port.ApplyFont(mFont, s);
    int32_t up = 0, down = 0;
    ReadLabelExtents(port, up, down);
    // Lists that do not place draw their names without markers, so no marker width is added for
    // them either.
    const uint8_t markers = mPlaceWithoutOverlap ? GetLabelPreferences().labelMarkers : 0;
    const int32_t markerWidth = markers != 0 ? LabelMarkerWidth(true, s) : 0;
    const FRect band(view.viewRect.top, view.viewRect.right, view.viewRect.bottom, view.viewRect.right + kBandWidth);
    int32_t sizeInForce = mFont.size;
    for (TNameDrawer* name = mNames.get(); name != nullptr; name = name->next.get()) {
        const int32_t size = mFont.size - name->sizeReduction;
        if (size != sizeInForce) {
            // Only the size changes, and the extents must follow before the name is measured. Base
            // size 9 with reduction 2 at scale 1.5 gives 10.5, truncated to 10.
            port.SetTextSize(TruncateToInt16(size * s));
            ReadLabelExtents(port, up, down);
            sizeInForce = size;
        }
        // Style and side start afresh, as an earlier placement may have changed them. The visible
        // flag is left alone, so a name hidden before layout stays hidden.
        name->markerStyle = markers != 0 ? 1 : 0;
        name->movedLeft = false;
        const float left = name->anchor.h + name->gap;
        name->rect = FRect(name->anchor.v - float(up), left, name->anchor.v + float(down),
                           left + float(port.MeasureText(name->text)) + float(markerWidth));
        // Left of the object when asked, or when the right runs past the view's edge; kept on
        // the right when the view would cut it more on the left.
        if (name->startsLeft || !name->rect.Intersection(band).IsEmpty()) name->MoveLeftUnlessCutMore(&view.viewRect);
    }
}

void TNameList::PrepareDrawing(TLabelView& view) {
    // DrawName leaves the size of the last name it drew in mWorkFont, so each drawing pass starts
    // again from the list's own font.
    mWorkFont = mFont;
    view.port->ApplyFont(mWorkFont, view.scale);
    int16_t ascent = 0, descent = 0;
    view.port->GetFontMetrics(ascent, descent);
    mUp = float(ascent - ascent / 3);
    mPreparedColour = TFloatColour::FromRGB(mColour);
    // Printing without colour takes precedence: black is final and is not inverted for a white
    // ground.
    if (view.printing && !view.printInColour) mPreparedColour = TFloatColour{0.0f, 0.0f, 0.0f, 1.0f};
    else if (view.drawingOnWhite) mPreparedColour.Invert();
}

void TNameList::DrawAll(TLabelView& view, bool skipIfMarked) {
    if (!mNames || view.port == nullptr || (skipIfMarked && mDrawnMark)) return;
    PrepareDrawing(view);
    const bool fading = !view.printing && mCount > 3 && GetLabelPreferences().labelFading;
    int32_t k = 1;
    for (TNameDrawer* name = mNames.get(); name != nullptr; name = name->next.get(), ++k) {
        TFloatColour colour = mPreparedColour;
        if (fading) {
            // The first three names keep full strength. In a list of 10 the third has f = 0 and
            // the tenth f = 0.7, so on a dark ground its colour is scaled by 0.3. Hidden names
            // count in k too, so the fade follows the place in the list.
            const float f = float(k - 3) / float(mCount);
            float g = 1.0f - f;
            ClampFloat(&g, 0.0f, 1.0f);
            if (view.drawingOnWhite) colour.Lighten(f);
            else colour.Scale(g);
        }
        DrawName(view, *name, colour);
    }
}

void TNameList::DrawNameWithKey(uint32_t key, TLabelView& view) {
    if (view.port == nullptr) return;
    PrepareDrawing(view);
    for (TNameDrawer* name = mNames.get(); name != nullptr; name = name->next.get()) {
        if (name->key == key) {
            // Uses the prepared colour without the fade by position; a hidden name is still
            // skipped by DrawName.
            DrawName(view, *name, mPreparedColour);
            return;
        }
    }
}

void TNameList::DrawName(TLabelView& view, TNameDrawer& name, TFloatColour colour) {
    if (!name.visible) return;
    if (GetLabelPreferences().labelFading && name.sizeReduction > 0) {
        // A reduction of 3 gives 0.76; from 12 on the lower limit of 0.1 holds. The colour is a
        // copy, so the next name is not affected.
        float dim = 1.0f - 0.08f * float(name.sizeReduction);
        ClampFloat(&dim, 0.1f, 1.0f);
        colour.Scale(dim);
    }
    const int32_t size = mFont.size - name.sizeReduction;
    // Font, mWorkFont and mUp change together, and before the view test, so a name that is clipped
    // still leaves them consistent for the next one.
    if (size != mWorkFont.size) {
        mWorkFont.size = size;
        view.port->ApplyFont(mWorkFont, view.scale);
        int16_t ascent = 0, descent = 0;
        view.port->GetFontMetrics(ascent, descent);
        mUp = float(ascent - ascent / 3);
    }
    if (name.rect.Intersection(view.viewRect).IsEmpty()) return;
    // Layout put the top this far above the object point, so adding it back gives the v the
    // drawing routines expect, also for a name that was moved up or down.
    const float v = name.rect.top + mUp;
    const float h = name.rect.left;
    if (name.symbolFirst) DrawSymbolLabelAtPoint(*view.port, v, h, name.text, name.markerStyle, mWorkFont, colour, view.scale);
    else DrawLabelAtPoint(*view.port, v, h, name.text, name.markerStyle, mWorkFont, colour, view.scale);
}

void TNameList::HideNamesOf(TSituation* situation, std::span<TSelection* const> selections) {
    if (situation == nullptr) return;
    for (TSelection* selection : selections) {
        // Keys are compared only for objects of the list's own kind; an equal key from another
        // kind must not hide a name here.
        if (selection == nullptr || selection->GetLayerKind() != mOwnerKind) continue;
        const uint32_t key = selection->GetLookupKey(situation);
        for (TNameDrawer* name = mNames.get(); name != nullptr; name = name->next.get()) {
            if (name->key == key) {
                name->visible = false;
                break;
            }
        }
    }
}

void TNameList::RemoveNameOf(const TSelection* selection, TSituation* situation) {
    if (selection == nullptr || selection->GetLayerKind() != mOwnerKind) return;
    const uint32_t key = selection->GetLookupKey(situation);
    for (std::unique_ptr<TNameDrawer>* link = &mNames; *link; link = &(*link)->next) {
        if ((*link)->key == key) {
            *link = std::move((*link)->next);
            // The count limits AddName and scales the fade in DrawAll, so it must follow each
            // removal.
            --mCount;
            return;
        }
    }
}

void TNameList::RemoveNamesAt(const std::function<bool(FPoint)>& covered) {
    for (std::unique_ptr<TNameDrawer>* link = &mNames; *link;) {
        if (covered((*link)->anchor)) {
            *link = std::move((*link)->next);
            --mCount;
        } else {
            // Advances only when nothing was removed; after a removal the link already holds the
            // next name, which still has to be tested.
            link = &(*link)->next;
        }
    }
}

// ---- across the lists ----

void SortNamesByRank(std::span<TNameDrawer*> names) {
    // A Shell sort with gaps 1, 4, 13, 40 and so on. For 10 names the loop stops at 13, and the
    // passes run with 4 and then 1; an empty span gets no pass. Names of equal rank may change
    // their order.
    const size_t n = names.size();
    size_t gap = 1;
    while (gap <= n) gap = 3 * gap + 1;
    for (gap /= 3; gap > 0; gap /= 3) {
        for (size_t i = gap; i < n; ++i) {
            TNameDrawer* item = names[i];
            size_t j = i;
            while (j >= gap && names[j - gap]->rank > item->rank) {
                names[j] = names[j - gap];
                j -= gap;
            }
            names[j] = item;
        }
    }
}

void PlaceNames(TRealEstateRegistry& registry, std::span<TNameDrawer* const> names, double scale, TLabelPort* port,
                const FRect* view) {
    const int32_t markerWidth = LabelMarkerWidth(true, scale);
    for (TNameDrawer* name : names) {
        auto patch = std::make_unique<TRealEstatePatch>(name->rect);
        FRect blocking;
        if (!registry.TryClaim(patch, blocking, port) && name->mayMove &&
            name->TryAlternativePlace(blocking, markerWidth, view)) {
            // The patch was made from the old rectangle and has to follow the name before the
            // second claim. There is no third attempt.
            patch->rect = name->rect;
            registry.TryClaim(patch, blocking, port);
        }
        // A successful claim takes the patch over, so one still held here means both tries failed.
        // The flag is only cleared, never set, so names hidden earlier do not reappear.
        if (patch) name->visible = false;   // no place: not drawn
    }
}

TLabelFont LabelFontOf(const TLabelOptions::TextStyle& style) {
    // Filled as a separate object, so its size can be changed later without touching the options.
    TLabelFont font;
    font.name.Assign(style.name);
    font.kind = style.kind;
    font.size = style.size;
    font.style = style.style;
    return font;
}
