#pragma once
// LGATabsButton: one tab of a tabs control, a two-state control whose value is 1 while it
// is the chosen tab. It draws its tab shape and its title, looks pushed while the mouse is
// held down on it, and takes value 1 when released over it.
#include "framework/controls/titled_tab.h"

// The text traits a tab's title is drawn in: the system default for large tabs, the small
// font otherwise. A tab is as wide as its title in these plus the title's insets.
int16_t TabTitleTraits(bool large);
inline constexpr int16_t kTabTitleInsets = 22;

class LGATabsButton : public LTitledTab {
public:
    // The icon id is accepted and not kept: tabs draw no icons.
    LGATabsButton(const PaneRecord& pane, const ControlRecord& control, const LString& title, bool titleFlag,
                  int16_t textTraitsID, int16_t iconID, bool large);
    ~LGATabsButton() override;

    void DrawContent() override;
    void ReleasePart(int16_t part, bool releasedInside) override;
    // A click made for a key (a dialog's keyboard equivalent) chooses the tab too.
    void OnPartClicked(int16_t part) override;

    void CalcTitleRect(QDRect& rect) override;
    virtual bool IsPushed() const { return IsPressed(); }
    virtual bool IsLarge() const { return mLarge; }
    virtual void SetPushed(bool pushed) { SetPressed(pushed); }
    virtual void DrawTitle();
    virtual bool CalcTabFrame(QDRect& frame);
    virtual void DrawNormalTab();
    virtual void DrawSelectedTab();
    virtual void DrawPushedTab();
    virtual void DrawDimmedTab();

private:
    void DrawTabShape(bool selected);

    bool mLarge = false;
};
