#pragma once
// The tabs control: a row of tabs above a framed panel area, whose value is the chosen
// tab's 1-based index. LTabsControl is the control view a layout places; its control
// subpane is drawn and driven by LGATabsControlImp, which loads the titles from a 'tab#'
// resource, keeps one tab button per tab in a strip view of its own and turns tab clicks
// into the control's value.
#include "foundation/messaging/broadcaster.h"
#include "framework/controls/control_imp.h"
#include "framework/controls/control_view.h"

class LGATabsButton;
class LView;

class LTabsControl : public LControlView {
public:
    explicit LTabsControl(LStream* stream, uint32_t implementationID = FourCC("itab"));

    // The text colour question stops here and leaves the caller's colour alone.
    void GetStateTextColour(int16_t depth, bool colourScreen, bool active, TRGBColor& colour) override;
};

class LGATabsControlImp : public LControlImp, public LListener {
public:
    explicit LGATabsControlImp(LStream* stream = nullptr);
    ~LGATabsControlImp() override;

    void InitFromStream(LControlPane* pane, LStream* stream) override;
    void InitFromValues(LControlPane* pane, int16_t kind, const LString& title, int16_t textTraits,
                        int32_t value) override;
    void ValueWillChange(int32_t value) override;
    void ValueChanged() override;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Part: the tab index. 'enab' (1 byte): the tab's enabled state; 'rect' (8 bytes): the
    // panel rectangle inset by 4, set accepted and ignored.
    void SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data) override;
    void GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t* actualSize) override;
    void SetTextTraitsID(int16_t id) override;
    int16_t GetTextTraitsID() const override { return mTextTraitsID; }
    bool GetColours(TRGBColor& fore, TRGBColor& back) const override;
    void ReceiveMessage(TMessage* message) override;

    // ---- own operations, in slot order ----
    virtual const TArray<LPane*>& TabList() const;
    virtual int32_t NextTabNumber() { return ++mTabNumberCounter; }
    virtual int32_t TabNumberCounter() const { return mTabNumberCounter; }
    virtual int32_t CurrentTabIndex() const;
    virtual int32_t FindTabIndexByTitle(const LString& title) const;
    virtual LGATabsButton* TabAt(int32_t index) const;
    virtual LGATabsButton* SelectedTab() const { return mSelectedTab; }
    virtual int32_t CalcTabWidth(const LString& title, bool hasIcon) const;
    virtual void CalcPanelRect(QDRect& rect) const;
    virtual void CalcTabJoinRect(QDRect& rect) const;
    virtual LView* TabStripView() const { return mTabStrip; }
    virtual bool IsLarge() const { return mLarge; }
    virtual void SelectTab(LGATabsButton* tab, bool setValues, bool quiet);
    virtual void SelectTabIndex(int32_t index, bool quiet);
    virtual void SetTabValue(LGATabsButton* tab, bool on, bool quiet);
    virtual void ResetTabNumbering() { mTabNumberCounter = 0; }
    virtual void AppendTab(const LString& title, int16_t iconID, bool select);
    virtual void InsertTab(const LString& title, int16_t iconID, int32_t index);
    virtual void RemoveTab(int32_t index);
    virtual LGATabsButton* MakeTabButton(const LString& title, int16_t iconID, PaneIDT paneID, int16_t width,
                                         int16_t height, int32_t left, int32_t top, bool select);
    virtual int32_t TabCount() const;
    virtual int16_t TabsRightEdge() const;
    virtual void RemoveAllTabs();
    virtual void LoadTabs(int16_t tabListID, int16_t selectIndex);
    virtual void DrawPanelFrame();
    virtual void CreateTabStripView();
    virtual LGATabsButton* FindTabWithTitle(const LString& title) const;
    // title: a 256-byte buffer for the length-prefixed title.
    virtual bool GetTabTitle(unsigned char* title, int32_t index) const;
    virtual int32_t MakeTabPaneId(PaneIDT& id);
    virtual void RenumberTabs();

private:
    bool HasIcon(int16_t iconID) const { return iconID != 0 && iconID != 0x7FFF; }
    void SetControlBounds();
    void KeepValueOnSelectedTab();
    int32_t IndexOfTab(const LGATabsButton* tab) const;

    bool mLarge = false;
    LGATabsButton* mSelectedTab = nullptr;
    int16_t mTextTraitsID = 0;
    LView* mTabStrip = nullptr;   // a subpane of the control's superview, which deletes it
    bool mOwnsTabStrip = false;   // set when the control had no superview to hold the strip
    int16_t mTabListID = 0;
    int32_t mTabNumberCounter = 0;
};

// Tab numbers run from 1 to this between renumberings.
constexpr int32_t kMostTabNumbers = 99;
