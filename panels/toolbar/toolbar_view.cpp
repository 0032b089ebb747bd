/*
 * Slides a strip of controls in and out while a follower pane takes up or gives back the space.
 * ToggleSlide picks the direction from the present visibility, and Slide moves both panes through
 * the steps that ToolbarSlideSteps returns. Subclasses can act between steps through SlideStep.
 */
#include "panels/toolbar/toolbar_view.h"

#include "foundation/io/stream.h"
#include "foundation/values/application_settings.h"
#include "panels/toolbar/toolbar_rules.h"
#include "render/port/tavrin_gdi.h"

TToolbarView::TToolbarView(LStream* stream) : LView(stream), LCommander() {
    // The two values are read in the order they lie in the stream, after the base view's own data.
    mKeptFlag = stream->ReadBoolean();
    mFollowerPaneId = PaneIDT(stream->ReadLong());
}

TToolbarView::~TToolbarView() = default;

void TToolbarView::OnCreationComplete() { LView::OnCreationComplete(); }

void TToolbarView::ToggleSlide() {
    const bool hiding = IsVisible();
    // Shown before sliding in and hidden after sliding out, so the movement is visible both ways.
    if (!hiding) ShowPane();
    Slide(hiding);
    if (hiding) HidePane();
}

void TToolbarView::Slide(bool hiding) {
    LPane* root = GetRootView();
    LPane* follower = mFollowerPaneId != 0 && root != nullptr ? root->FindPaneWithId(mFollowerPaneId) : nullptr;
    if (follower == nullptr) return;
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    SImagePoint unit;
    CopyScrollUnits(unit);
    const std::vector<int32_t> steps = ToolbarSlideSteps(height, unit.v, ApplicationSettings().GetSlidePanels());
    const int32_t sign = hiding ? -1 : 1;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Hiding by 20 gives d = -20: both panes move up 20 and the follower grows by 20, so its
        // bottom edge stays put.
        const int32_t d = sign * steps[i];
        ShiftFrameBy(0, d, true);
        follower->ShiftFrameBy(0, d, false);
        follower->GrowFrameBy(0, int16_t(-d), true);
        EstablishFocus(nullptr);
        if (i + 1 < steps.size()) SlideStep();
    }
}

void TToolbarView::DrawContent() {
    QDRect r;
    if (!GetFrameRectLocal(r)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // The window class paints no background, so the strip between and around the controls
    // is the toolbar's own to fill, in the window's colours.
    ApplyWindowColours();
    gdi.FillWithBackground(r);
    gdi.ResetPen();
    const TRGBColor rule{0xA3A3, 0xA3A3, 0xA3A3};
    gdi.SetDrawColor(&rule);
    gdi.MovePenTo(r.left, int16_t(r.bottom - 1));
    gdi.DrawLineTo(r.right, int16_t(r.bottom - 1));
    const TRGBColor red{0x7C7C, 0, 0};
    gdi.SetDrawColor(&red);
    gdi.MovePenTo(r.left, r.bottom);
    gdi.DrawLineTo(r.right, r.bottom);
}
