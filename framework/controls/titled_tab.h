#pragma once
// LTitledTab: what the program's tab controls share. A two-state control with a title (value 1
// while it is the chosen tab) that redraws when its value or state changes, looks pressed while
// the mouse is held on it outside the chosen tab, and whose caption is its title. How a tab is
// drawn and what a release does are its own. LGATitleMixin keeps the title with its text
// traits, flag and colour for any control that draws one.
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


class LTitledTab : public LControl, public LGATitleMixin {
public:
    LTitledTab(const PaneRecord& pane, const ControlRecord& control, const LString& title, bool titleFlag,
               int16_t textTraitsID);
    ~LTitledTab() override;

    void SetNumericValue(int32_t value) override;
    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;

    virtual bool IsSelected() const { return GetNumericValue() > 0; }

protected:
    bool IsPressed() const { return mPressed; }
    void SetPressed(bool pressed);
    virtual void DrawNowIfVisible();

private:
    bool mPressed = false;
};
