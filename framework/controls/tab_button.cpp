/*
 * Draws one tab and turns a press or click into the value 1. DrawContent picks a drawing method by
 * state, and these all lead to DrawTabShape, which uses the theme's tab picture or plain lines;
 * the title is then drawn on top. A tab here only ever turns itself on: setting it back to 0 is
 * left to other code.
 */
#include "framework/controls/tab_button.h"
#include "foundation/values/rgb_color.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"
#include <windows.h>

namespace {

// The traits of the titles: the system default for large tabs, the small font otherwise.
constexpr int16_t kLargeTitleTraits = 0;
constexpr int16_t kSmallTitleTraits = 144;

constexpr TRGBColor kTabEdge{0x7F7F, 0x8A8A, 0x8A8A};
constexpr TRGBColor kDimmedTabEdge{0xB9B9, 0xBFBF, 0xBFBF};

}  // namespace

int16_t TabTitleTraits(bool large) { return large ? kLargeTitleTraits : kSmallTitleTraits; }

// ---- LGATabsButton ----------------------------------------------------------------------------

LGATabsButton::LGATabsButton(const PaneRecord& pane, const ControlRecord& control, const LString& title,
                             bool titleFlag, int16_t textTraitsID, int16_t, bool large)
    : LTitledTab(pane, control, title, titleFlag, textTraitsID), mLarge(large) {}

LGATabsButton::~LGATabsButton() = default;

// ---- clicking ---------------------------------------------------------------------------------

void LGATabsButton::ReleasePart(int16_t, bool) {
    // The pressed state is read before SetPushed clears it. It alone decides whether the release
    // counts, as the inside flag is ignored, and a tab already chosen is not set again.
    const bool wasPushed = IsPressed();
    SetPushed(false);
    if (wasPushed && !IsSelected()) SetNumericValue(1);
}

void LGATabsButton::OnPartClicked(int16_t) {
    if (!IsSelected()) SetNumericValue(1);
}

// ---- drawing ----------------------------------------------------------------------------------

bool LGATabsButton::CalcTabFrame(QDRect& frame) { return GetFrameRectLocal(frame); }

void LGATabsButton::DrawContent() {
    StPenColorSaver pen;
    pen.SetBlackOnWhite();
    QDRect frame;
    if (CalcTabFrame(frame)) {
        // The order matters: a pressed tab looks pushed even when it is disabled or inactive, and
        // a dimmed one goes to DrawDimmedTab even when it is selected.
        if (IsPressed())
            DrawPushedTab();
        else if (!EnabledAndVisible() || !ActiveAndVisible())
            DrawDimmedTab();
        else if (IsSelected())
            DrawSelectedTab();
        else
            DrawNormalTab();
    }
    if (HasTitle()) DrawTitle();
}

void LGATabsButton::DrawNormalTab() { DrawTabShape(false); }
void LGATabsButton::DrawSelectedTab() { DrawTabShape(true); }
// Pushed and dimmed tabs keep the shape of their selection; DrawTabShape asks for the pressed and
// active states itself.
void LGATabsButton::DrawPushedTab() { DrawTabShape(IsSelected()); }
void LGATabsButton::DrawDimmedTab() { DrawTabShape(IsSelected()); }

// The tab shape: the face in the theme's fill colour under the tab picture's cells for the
// state (normal or selected, active or not). Without the picture the shape is drawn in
// lines: edges on three sides, a selected tab open at the bottom in the panel's colour.
void LGATabsButton::DrawTabShape(bool selected) {
    QDRect frame;
    if (!CalcTabFrame(frame)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    ThemeSetFillColour(1);
    // The fill comes before the picture, so it lies beneath the picture's cells, and it also
    // serves as the face of a tab drawn in lines.
    gdi.FillRectNoOutline(FRect(frame));
    if (SharedTextureOfItem(kThemeTabItem) != nullptr) {
        DrawThemeTextureFrame(ThemeTexture(kThemeTabItem), TextureNameOf(kThemeTabItem), frame, kThemeBlendMode,
                              ActiveAndVisible() ? 1 : 0, selected ? 1 : 0, true, true, true, 5);
        return;
    }
    const bool active = ActiveAndVisible() && EnabledAndVisible();
    if (selected && !IsPressed()) {
        const TRGBColor face = SystemColour(COLOR_WINDOW);
        gdi.SetDrawColor(&face);
        // The face leaves out the top, left and right edge pixels but runs to the frame's bottom,
        // which is what opens a selected tab towards the panel. While pressed, the tab keeps the
        // theme's fill.
        gdi.FillRectNoOutline(FRect(QDRect{int16_t(frame.top + 1), int16_t(frame.left + 1), frame.bottom,
                                           int16_t(frame.right - 1)}));
    }
    gdi.SetDrawColor(active ? &kTabEdge : &kDimmedTabEdge);
    // These are the last pixels inside the frame: one that is 80 wide from 0 has its right edge at
    // 79.
    const int16_t right = int16_t(frame.right - 1), bottom = int16_t(frame.bottom - 1);
    gdi.MovePenTo(frame.left, bottom);
    gdi.DrawLineTo(frame.left, frame.top);
    gdi.DrawLineTo(right, frame.top);
    gdi.DrawLineTo(right, bottom);
    // Only an unselected tab gets the fourth edge, so a selected one stays open even while
    // pressed.
    if (!selected) {
        gdi.MovePenTo(frame.left, bottom);
        gdi.DrawLineTo(right, bottom);
    }
}

void LGATabsButton::CalcTitleRect(QDRect& rect) {
    StTextStateSaver text;
    // The style must be set before the metrics are read, since they describe the current font.
    // DrawTitle uses the same choice, so the box fits the text.
    ApplyTextStyleById(mLarge ? kLargeTitleTraits : kSmallTitleTraits);
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    GetFrameRectLocal(rect);
    // The box is built up from the bottom. For a large tab with frame bottom 30, ascent 12 and
    // descent 3, bottom is 30 - 5 + 3 = 28 and top is 28 - 16 = 12; unselected, the box moves down
    // one pixel to 13 and 29. Half of the 22 inset, 11 pixels, comes off each side.
    rect.bottom = int16_t(rect.bottom - (mLarge ? 5 : 7) + metrics.descent);
    rect.left = int16_t(rect.left + kTabTitleInsets / 2);
    rect.right = int16_t(rect.right - kTabTitleInsets / 2);
    rect.top = int16_t(rect.bottom - (metrics.ascent + metrics.descent + 1));
    if (!IsSelected()) {
        ++rect.top;
        ++rect.bottom;
    }
}

void LGATabsButton::DrawTitle() {
    QDRect rect;
    CalcTitleRect(rect);
    StTextStateSaver text;
    ApplyTextStyleById(mLarge ? kLargeTitleTraits : kSmallTitleTraits);
    // The title is black in every state, so dimming shows only in the tab's shape.
    TTavrinGDI::Get().SetDrawColor(&kBlackRGB);
    DrawStringInBox(mTitle.PStringPtr(), rect, 1, true);
}
