/*
 * Holds a tab's title and pressed state and decides how soon a change shows. Value, press and
 * enable changes draw at once if the tab is visible, while caption and activation changes only
 * invalidate the frame. The mixin's setters just store and leave redrawing to the caller.
 */
#include "framework/controls/titled_tab.h"

LGATitleMixin::~LGATitleMixin() = default;

void LGATitleMixin::SetTextTraitsID(int16_t id) {
    if (id != mTextTraitsID) mTextTraitsID = id;
}

void LGATitleMixin::SetTitleFlag(bool flag) {
    if (uint8_t(flag) != mTitleFlag) mTitleFlag = flag ? 1 : 0;
}

void LGATitleMixin::SetTitleColor(const TRGBColor& colour) {
    if (colour != mTitleColour) mTitleColour = colour;
}

// ---- LTitledTab -------------------------------------------------------------------------------

LTitledTab::LTitledTab(const PaneRecord& pane, const ControlRecord& control, const LString& title, bool titleFlag,
                       int16_t textTraitsID)
    : LControl(pane, control.messageNumber, control.value, control.minimum, control.maximum) {
    mTitle.Assign(title);
    mTitleFlag = titleFlag ? 1 : 0;
    mTextTraitsID = textTraitsID;
}

LTitledTab::~LTitledTab() = default;

void LTitledTab::DrawNowIfVisible() {
    if (IsVisible()) DrawPane(nullptr, true, true);
}

void LTitledTab::SetNumericValue(int32_t value) {
    // The base stores the value first, so that the drawing below shows the new one.
    LControl::SetNumericValue(value);
    DrawNowIfVisible();
}

LString& LTitledTab::GetCaption(LString& text) { return text.Assign(mTitle); }

void LTitledTab::SetCaption(const LString& text) {
    mTitle.Assign(text);
    InvalidateFrame();
}

void LTitledTab::SetPressed(bool pressed) {
    if (pressed == mPressed) return;
    mPressed = pressed;
    DrawNowIfVisible();
}

void LTitledTab::OnActivate() {
    if (IsActive()) InvalidateFrame();
}

void LTitledTab::OnDeactivate() {
    if (!IsActive()) InvalidateFrame();
}

void LTitledTab::OnEnable() { DrawNowIfVisible(); }
void LTitledTab::OnDisable() { DrawNowIfVisible(); }

void LTitledTab::OnPartTracking(int16_t, bool inside, bool wasInside) {
    // Acts only when the pointer crosses the tab's edge. Leaving clears the pressed look, and a
    // tab already selected does not take it on.
    if (inside != wasInside) SetPressed(inside && !IsSelected());
}
