/*
 * Hands out screen rectangles to labels, first come first served, and later draws the patches that
 * carry text. A claim is compared in turn with the rectangles already held: the first overlap
 * refuses it, otherwise the patch joins the list. Drawing walks that same list in claim order and
 * skips patches marked drawn, so a second pass draws nothing until the marks are cleared.
 */
#include "scene/labels/real_estate.h"

#include <algorithm>
#include <cmath>

#include "scene/labels/label_markers.h"

namespace {

constexpr TRGBColor kClaimedOutline(65535, 0, 0);
constexpr TRGBColor kRefusedOutline(65535, 65535, 0);

void Outline(TLabelPort* port, const FRect& rect, const TRGBColor& colour) {
    if (port == nullptr || !GetLabelPreferences().showLabelPatches) return;
    port->OutlineRect(FRect(rect.ToQDRect()), colour);   // whole pixels
}

}  // namespace

TLabelPreferences& GetLabelPreferences() {
    static TLabelPreferences preferences;
    return preferences;
}

bool LabelRectsOverlap(const FRect& a, const FRect& b) {
    // With a.right at 10, b.left at 10 still overlaps (10 <= 10), while b.left at 10.5 does not.
    return std::max(a.top, b.top) <= std::min(a.bottom, b.bottom) && std::max(a.left, b.left) <= std::min(a.right, b.right);
}

void TRealEstatePatch::Draw(TLabelView&) { drawn = true; }

TStringPatch::TStringPatch(const FRect& rect, const LString& text, FPoint position, const TRGBColor& colour,
                           const TLabelFont& font)
    : TRealEstatePatch(rect), mPosition(position), mColour(colour), mFont(font) {
    mText.Assign(text);
}

void TStringPatch::Draw(TLabelView& view) {
    // Marked before the port test, so a patch met without a port also counts as drawn until
    // ClearDrawnMarks.
    drawn = true;
    if (view.port == nullptr) return;
    const float v = std::round(mPosition.v);
    const float h = std::round(mPosition.h);
    DrawLabelAtPoint(*view.port, v, h, mText, 1, mFont, TFloatColour::FromRGB(mColour), view.scale);
}

TAngledStringPatch::TAngledStringPatch(const FRect& rect, const LString& text, TRotatedTextDrawer* drawer,
                                       FPoint position, double angle, int32_t parameter, FPoint second)
    : TRealEstatePatch(rect), mDrawer(drawer), mPosition(position), mAngle(angle), mParameter(parameter), mSecond(second) {
    mText.Assign(text);
}

void TAngledStringPatch::Draw(TLabelView& view) {
    drawn = true;
    if (mDrawer != nullptr) mDrawer->DrawRotatedText(mText, mPosition, mAngle, mParameter, mSecond, view);
}

bool TRealEstateRegistry::TryClaim(std::unique_ptr<TRealEstatePatch>& patch, FRect& blocking, TLabelPort* port) {
    blocking = FRect(0, 0, 0, 0);
    for (const auto& claimed : mPatches) {
        if (LabelRectsOverlap(claimed->rect, patch->rect)) {
            blocking = claimed->rect;
            Outline(port, patch->rect, kRefusedOutline);
            return false;
        }
    }
    Outline(port, patch->rect, kClaimedOutline);
    // The move empties the caller's pointer, so the outline above has to read patch->rect first.
    mPatches.push_back(std::move(patch));
    return true;
}

// Skips the overlap test; the plain patch has no text, and its Draw only sets the mark.
void TRealEstateRegistry::Reserve(const FRect& rect) { mPatches.push_back(std::make_unique<TRealEstatePatch>(rect)); }

void TRealEstateRegistry::DrawPendingLabels(TLabelView& view) {
    for (const auto& patch : mPatches)
        if (!patch->drawn) patch->Draw(view);
}

void TRealEstateRegistry::ClearDrawnMarks() {
    for (const auto& patch : mPatches) patch->drawn = false;
}
