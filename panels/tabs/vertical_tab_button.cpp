/*
 * Draws one side tab and reports its releases. DrawContent picks the frame from the selection and
 * the owner's open state, then DrawTitle places rotated text in the rectangle from CalcTitleRect.
 * ReleasePart tells listeners about the release before it changes the button's own state. The
 * width and its limits are only stored here, for the strip to use.
 */
#include "panels/tabs/vertical_tab_button.h"

#include "foundation/values/product_identity.h"
#include "framework/controls/gray_ramp.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "panels/tabs/vertical_tabs_view.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr int16_t kFrameDrawMode = 0x102;
constexpr int16_t kFramePiece = 5;

}  // namespace

TVerticalTabButton::TVerticalTabButton(const PaneRecord& pane, const ControlRecord& control, const LString& title,
                                       uint16_t panelWidth, bool resizable, uint16_t smallest, uint16_t largest,
                                       TVerticalTabsView* owner, bool titleFlag, int16_t textTraitsID, int16_t,
                                       int16_t helpList, int16_t helpIndex)
    : LTitledTab(pane, control, title, titleFlag, textTraitsID),
      mResizable(resizable), mPanelWidth(panelWidth), mSmallest(smallest), mLargest(largest), mOwner(owner) {
    SetHelpString(helpList, helpIndex);
}

TVerticalTabButton::~TVerticalTabButton() = default;

void TVerticalTabButton::DrawNowIfVisible() {
    if (!IsVisible()) return;
    // Draws at once, and only if the focus could be set.
    if (EstablishFocus(nullptr)) DrawPane(nullptr, true, true);
}

bool TVerticalTabButton::IsNearTop() const {
    int32_t left = 0, top = 0;
    CopyFrameLocation(left, top);
    return top <= 15;
}

void TVerticalTabButton::ReleasePart(int16_t, bool inside) {
    // Sent for every release, inside or not. The second message marks a release on the tab that is
    // already selected.
    TMessage released(msg_TabReleased);
    SendToListeners(&released);
    if (inside && IsSelected()) {
        TMessage again(msg_SelectedTabReleased);
        SendToListeners(&again);
    }
    if (!IsPressed()) return;
    SetPressed(false);
    // The selection is read afresh, after the listeners have run, and a tab already selected isn't
    // set again.
    if (!IsSelected()) SetNumericValue(1);
}

void TVerticalTabButton::CalcTitleRect(QDRect& rect) {
    ApplyTextStyleById(mTextTraitsID);
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    GetFrameRectLocal(rect);
    // Subtracting the descent here and adding it in DrawTitle puts the baseline 4 from the frame's
    // left edge. With left 0, ascent 10 and descent 3, the rectangle runs from 1 to 15.
    rect.left = int16_t(rect.left + 4 - metrics.descent);
    rect.right = int16_t(rect.left + metrics.ascent + metrics.descent + 1);
}

void TVerticalTabButton::DrawFrame(int32_t value) {
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    // Shortened after the background fill, so the bottom row keeps plain background.
    frame.bottom = int16_t(frame.bottom - 1);
    DrawThemeTextureFrame(ThemeTexture(kTabFrameTextureItem), TextureNameOf(kTabFrameTextureItem), frame,
                          kFrameDrawMode, 1, value, true, true, true, kFramePiece);
}

void TVerticalTabButton::DrawNormalFrame() { DrawFrame(0); }
void TVerticalTabButton::DrawPushedFrame() { DrawFrame(1); }

TRGBColor TVerticalTabButton::TitleColour() {
    TRGBColor colour{0, 0, 0};
    // Pressed wins over selected. A tab that is neither takes the GDI's current draw colour, so
    // call this before setting that colour, as DrawTitle does.
    if (IsPressed())
        colour = TRGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    else if (IsSelected())
        colour = CurrentListLook().tabTitle;
    else
        TTavrinGDI::Get().GetDrawColor(colour);
    if (!ActiveAndVisible() || !EnabledAndVisible()) LightenColour(colour, colour);
    return colour;
}

void TVerticalTabButton::DrawTitle() {
    QDRect rect;
    CalcTitleRect(rect);
    ApplyTextStyleById(mTextTraitsID);
    const TRGBColor colour = TitleColour();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&colour);
    FontMetricsRecord metrics;
    gdi.GetFontMetrics(metrics);
    // The point is vertical first: the text begins 11 below the frame's top.
    gdi.DrawPStringRotated(FPoint{float(rect.top + 11), float(rect.left + metrics.descent)}, mTitle.PStringPtr(), 90.0);
}

void TVerticalTabButton::DrawContent() {
    StPenColorSaver saver;
    saver.SetBlackOnWhite();
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    // In a closed strip even the selected tab gets the normal frame, as does a tab without an
    // owner.
    if (IsSelected() && mOwner != nullptr && !mOwner->IsClosed())
        DrawPushedFrame();
    else
        DrawNormalFrame();
    if (mTitle.Length() > 0) DrawTitle();
}
