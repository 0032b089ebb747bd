#pragma once
// The screen rectangles claimed by labels in one label state of a scene. A claim succeeds
// only when its rectangle touches no rectangle claimed before it (a shared edge or corner
// counts), so the first claims win. Patches that carry a text draw themselves later.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "scene/labels/label_port.h"

// What drawing labels needs of the scene: its port, text scale and view.
struct TLabelView {
    TLabelPort* port = nullptr;
    double scale = 1.0;   // the vertical print scale: 1 on screen
    FRect viewRect;
    bool printing = false;
    bool printInColour = true;
    bool drawingOnWhite = false;
};

// Closed test: rectangles that only share an edge or a corner overlap.
bool LabelRectsOverlap(const FRect& a, const FRect& b);

class TRealEstatePatch {
public:
    explicit TRealEstatePatch(const FRect& rect) : rect(rect) {}
    virtual ~TRealEstatePatch() = default;
    // The base only marks itself drawn.
    virtual void Draw(TLabelView& view);

    FRect rect;
    bool drawn = false;
};

// A label the registry draws: the text with a plain marker at the object point.
class TStringPatch : public TRealEstatePatch {
public:
    TStringPatch(const FRect& rect, const LString& text, FPoint position, const TRGBColor& colour, const TLabelFont& font);
    void Draw(TLabelView& view) override;

private:
    LStr255 mText;
    FPoint mPosition;
    TRGBColor mColour;
    TLabelFont mFont;
};

// Draws a text along an angle; belongs to the patch's maker.
class TRotatedTextDrawer {
public:
    virtual ~TRotatedTextDrawer() = default;
    virtual void DrawRotatedText(const LString& text, FPoint position, double angle, int32_t parameter, FPoint second,
                                 TLabelView& view) = 0;
};

class TAngledStringPatch : public TRealEstatePatch {
public:
    TAngledStringPatch(const FRect& rect, const LString& text, TRotatedTextDrawer* drawer, FPoint position, double angle,
                       int32_t parameter, FPoint second);
    void Draw(TLabelView& view) override;

private:
    TRotatedTextDrawer* mDrawer;   // not owned
    LStr255 mText;
    FPoint mPosition;
    double mAngle;
    int32_t mParameter;
    FPoint mSecond;
};

class TRealEstateRegistry {
public:
    // On success the registry takes the patch and the pointer becomes null; on failure the
    // caller keeps it and blocking is the claimed rectangle in the way. The port, when
    // given, outlines the claim (red) or the refusal (yellow) while the switch is on.
    bool TryClaim(std::unique_ptr<TRealEstatePatch>& patch, FRect& blocking, TLabelPort* port = nullptr);
    // Takes the rectangle whatever it overlaps, for a label drawn in any case, so that
    // later claims keep clear of it. Draws nothing.
    void Reserve(const FRect& rect);
    // Every patch not yet drawn, in claim order.
    void DrawPendingLabels(TLabelView& view);
    void ClearDrawnMarks();
    int32_t GetCount() const { return int32_t(mPatches.size()); }
    const TRealEstatePatch& GetPatch(int32_t index) const { return *mPatches[size_t(index)]; }

private:
    std::vector<std::unique_ptr<TRealEstatePatch>> mPatches;
};
