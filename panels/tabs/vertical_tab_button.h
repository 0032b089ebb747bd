#pragma once
// TVerticalTabButton: one tab of the side tab strip, a two-state control drawn as a themed
// button with its title written from top to bottom. It carries its panel's width, whether
// the sash may change that width, and the width's limits. Made only by the strip.
#include "framework/controls/tab_button.h"
#include "panels/panel_messages.h"

class TVerticalTabsView;

// The tab frame's texture in the texture-name list.
inline constexpr int16_t kTabFrameTextureItem = 25;

class TVerticalTabButton : public LTitledTab {
public:
    TVerticalTabButton(const PaneRecord& pane, const ControlRecord& control, const LString& title,
                       uint16_t panelWidth, bool resizable, uint16_t smallest, uint16_t largest,
                       TVerticalTabsView* owner, bool titleFlag, int16_t textTraitsID, int16_t iconID,
                       int16_t helpList, int16_t helpIndex);
    ~TVerticalTabButton() override;

    void DrawContent() override;
    void ReleasePart(int16_t part, bool releasedInside) override;
    void CalcTitleRect(QDRect& rect) override;

    virtual bool IsResizable() const { return mResizable; }
    virtual uint16_t GetPanelWidth() const { return mPanelWidth; }
    virtual uint16_t GetSmallestWidth() const { return mSmallest; }
    virtual uint16_t GetLargestWidth() const { return mLargest; }
    virtual bool IsHilited() const { return IsPressed(); }
    virtual bool IsNearTop() const;
    virtual void SetPanelWidth(uint16_t width) { mPanelWidth = width; }
    virtual void SetHilite(bool on) { SetPressed(on); }
    virtual void DrawTitle();
    virtual void DrawNormalFrame();
    virtual void DrawPushedFrame();

    // The title's colour as DrawTitle sets it.
    TRGBColor TitleColour();

protected:
    void DrawNowIfVisible() override;

private:
    void DrawFrame(int32_t value);

    bool mResizable;
    uint16_t mPanelWidth;
    uint16_t mSmallest;
    uint16_t mLargest;
    TVerticalTabsView* mOwner;
};
