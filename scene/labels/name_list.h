#pragma once
// The candidate names of one label source for one label state: kept in rank order (lower is
// more important) up to a capacity, laid out beside their objects, placed without overlap
// in rank order across every list of the scene, and drawn with fading down the list.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "scene/labels/label_port.h"
#include "scene/labels/real_estate.h"
#include "scene/options/options.h"

class TSelection;
class TSituation;

constexpr float kNameNotLaidOut = -32767.0f;

class TNameDrawer {
public:
    TNameDrawer(FPoint anchor, const LString& text, int32_t rank, bool symbolFirst, float gap, uint32_t key,
                int32_t sizeReduction, bool mayMove);

    // Moves the rectangle once out of the blocking one: to the left of the object, or below
    // or above the blocking rectangle. False when no move fits (nothing changed); with a
    // view, a move that the view's edges would cut more than the place taken does not fit.
    bool TryAlternativePlace(const FRect& blocking, int32_t markerWidth, const FRect* view = nullptr);

    std::unique_ptr<TNameDrawer> next;
    FPoint anchor;
    LStr255 text;
    FRect rect{kNameNotLaidOut, kNameNotLaidOut, kNameNotLaidOut, kNameNotLaidOut};
    uint8_t markerStyle = 0;
    bool symbolFirst;
    int32_t rank;
    float gap;
    int32_t sizeReduction;
    uint32_t key;
    bool visible = true;
    bool mayMove;
    bool startsLeft = false;   // laid out left of the object
    bool movedLeft = false;    // the rectangle stands left of the object

    // The rectangle to the left of the object, its width kept (once).
    void MoveLeftOfObject();
    // As MoveLeftOfObject, unless the view's edges cut the name more there (then it stays
    // and the answer is false); a plain marker turns to the one left of the object.
    bool MoveLeftUnlessCutMore(const FRect* view);
};

// The font of a label option set as the name lists take it.
TLabelFont LabelFontOf(const TLabelOptions::TextStyle& style);

class TNameList {
public:
    TNameList(int32_t capacity, const TLabelFont& font, const TRGBColor& colour, bool placeWithoutOverlap,
              int32_t ownerKind, int32_t labelClass);
    ~TNameList();
    TNameList(const TNameList&) = delete;
    TNameList& operator=(const TNameList&) = delete;

    // Queues a name before the first of equal or greater rank. Answers the greatest rank
    // still worth adding: INT32_MAX while within capacity, else the rank of the last name
    // kept after the worst was dropped (INT32_MIN when none is left).
    // A name left of its object starts there rather than on the right.
    int32_t AddName(float anchorV, float anchorH, const LString& text, int32_t rank, bool symbolFirst, float gap,
                    uint32_t key, int32_t sizeReduction, bool mayMove, bool leftOfObject = false);
    // Every name's rectangle and marker style.
    void LayoutNames(TLabelView& view);
    void DrawAll(TLabelView& view, bool skipIfMarked);
    void DrawNameWithKey(uint32_t key, TLabelView& view);
    void MarkDrawn() { mDrawnMark = true; }
    // Hides (or removes) the names of the objects, of this list's kind, that their
    // selections label themselves.
    void HideNamesOf(TSituation* situation, std::span<TSelection* const> selections);
    void RemoveNameOf(const TSelection* selection, TSituation* situation);
    // Removes the names whose object point the test finds covered.
    void RemoveNamesAt(const std::function<bool(FPoint anchor)>& covered);

    int32_t GetCount() const { return mCount; }
    int32_t GetLabelClass() const { return mLabelClass; }
    int32_t GetOwnerKind() const { return mOwnerKind; }
    bool PlacesWithoutOverlap() const { return mPlaceWithoutOverlap; }
    TNameDrawer* GetFirst() const { return mNames.get(); }
    // A value the list's layer keeps with it across the frames of one label state.
    void UpdateValue(int32_t value) { mUpdateValue = value; }
    int32_t GetUpdateValue() const { return mUpdateValue; }

private:
    void PrepareDrawing(TLabelView& view);
    void DrawName(TLabelView& view, TNameDrawer& name, TFloatColour colour);

    int32_t mOwnerKind;
    int32_t mLabelClass;
    TLabelFont mFont;
    int32_t mCount = 0;
    int32_t mCapacity;
    std::unique_ptr<TNameDrawer> mNames;
    bool mPlaceWithoutOverlap;
    TLabelFont mWorkFont;
    TRGBColor mColour;
    bool mDrawnMark = false;
    int32_t mUpdateValue = 0;
    // Prepared for drawing.
    float mUp = 0.0f;
    TFloatColour mPreparedColour;
};

// Ascending by rank (a Shell sort; not stable).
void SortNamesByRank(std::span<TNameDrawer*> names);
// Claims the names' rectangles in array order; a name that finds no place is hidden. With a
// view, a name is not moved to where the view's edges cut it more.
void PlaceNames(TRealEstateRegistry& registry, std::span<TNameDrawer* const> names, double scale,
                TLabelPort* port = nullptr, const FRect* view = nullptr);
