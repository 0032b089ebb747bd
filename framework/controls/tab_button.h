#pragma once
// LGATabsButton: one tab of a tabs control, a two-state control whose value is 1 while it
// is the chosen tab. It draws its tab shape and its title, looks pushed while the mouse is
// held down on it, and takes value 1 when released over it. LGATitleMixin keeps the title
// with its text traits, flag and colour for any control that draws one.
#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"
#include "framework/controls/control.h"

class LGATitleMixin {
public:
    LGATitleMixin() = default;
    virtual ~LGATitleMixin();

    virtual bool HasTitle() const { return mTitle.Length() > 0; }
    virtual int16_t GetTextTraitsID() const { return mTextTraitsID; }
    virtual bool GetTitleFlag() const { return mTitleFlag != 0; }
    virtual void GetTitleColor(TRGBColor& colour) const { colour = mTitleColour; }
    // The rectangle the title is drawn in, local coordinates.
    virtual void CalcTitleRect(QDRect& rect) = 0;
    virtual void SetTextTraitsID(int16_t id);
    virtual void SetTitleFlag(bool flag);
    virtual void SetTitleColor(const TRGBColor& colour);

    const LStr255& GetTitle() const { return mTitle; }

protected:
    LStr255 mTitle;
    int16_t mTextTraitsID = 0;
    uint8_t mTitleFlag = 0;
    TRGBColor mTitleColour{0, 0, 0};
};

// The text traits a tab's title is drawn in: the system default for large tabs, the small
// font otherwise. A tab is as wide as its title in these plus the title's insets.
int16_t TabTitleTraits(bool large);
inline constexpr int16_t kTabTitleInsets = 22;

class LGATabsButton : public LControl, public LGATitleMixin {
public:
    // The icon id is accepted and not kept: tabs draw no icons.
    LGATabsButton(const PaneRecord& pane, const ControlRecord& control, const LString& title, bool titleFlag,
                  int16_t textTraitsID, int16_t iconID, bool large);
    ~LGATabsButton() override;

    void SetNumericValue(int32_t value) override;
    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void ReleasePart(int16_t part, bool releasedInside) override;
    // A click made for a key (a dialog's keyboard equivalent) chooses the tab too.
    void OnPartClicked(int16_t part) override;

    void CalcTitleRect(QDRect& rect) override;
    virtual bool IsSelected() const { return GetNumericValue() > 0; }
    virtual bool IsPushed() const { return mPushed; }
    virtual bool IsLarge() const { return mLarge; }
    virtual void SetPushed(bool pushed);
    virtual void DrawTitle();
    virtual bool CalcTabFrame(QDRect& frame);
    virtual void DrawNormalTab();
    virtual void DrawSelectedTab();
    virtual void DrawPushedTab();
    virtual void DrawDimmedTab();

private:
    void DrawNowIfVisible();
    void DrawTabShape(bool selected);

    bool mPushed = false;
    bool mLarge = false;
};
