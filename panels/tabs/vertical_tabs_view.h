/*
 * Holds a set of tabs and the pane they open, with the selection kept both as a tab pointer and as
 * a numeric value. A click reaches ReceiveMessage from the tab button, which selects the tab,
 * brings the value into line and opens a closed strip; SetNumericValue works the other way, from
 * value to tab. OnCreationComplete must run before tabs are added, since it builds the column that
 * holds them. Whether the strip is open is read from the width of the panels view, while the
 * current tab supplies the width to open to.
 */
#pragma once
// TVerticalTabsView: the strip of side panels along a window's left edge. Left to right:
// the multi-panel view 'Mult', a sash 6 pixels wide and a column 19 pixels wide of vertical
// tab buttons, one per panel. The selected tab is the strip's value. The strip opens,
// closes and changes width (sliding in steps when asked) and tells its listeners (the
// panels view, the window's divider, toolbar and scene) about every change.
#include "foundation/messaging/broadcaster.h"
#include "framework/commander/commander.h"
#include "framework/framework_messages.h"
#include "framework/views/view.h"
#include "scene/scene_messages.h"

class LMultiPanelView;
class TVerticalTabButton;

inline constexpr PaneIDT kMultiPanelPaneID = 0x4D756C74;   // 'Mult'
inline constexpr PaneIDT kButtonColumnPaneID = 0x42555456;   // 'BUTV'
inline constexpr int16_t kButtonColumnWidth = 19;
// DrawSash has one colour for each of these pixels, so its tables must change along with this
// width.
inline constexpr int16_t kSashWidth = 6;
inline constexpr int16_t kTabTitleStyle = 165;
// Also accepted in place of an icon number, where it means no icon.
inline constexpr int16_t kNoHelp = 32767;

// Hears its tab buttons as a listener and reports to others as a broadcaster. The buttons are
// subpanes of the column, which deletes them; the tab pointers kept here do not own them.
class TVerticalTabsView : public LView, public LCommander, public LListener, public LBroadcaster {
public:
    explicit TVerticalTabsView(LStream* stream);
    ~TVerticalTabsView() override;

    int32_t GetNumericValue() const override { return mValue; }
    void SetNumericValue(int32_t value) override;
    void OnClick(SMouseDownEvent& event) override;
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    void DrawContent() override;
    void OnCreationComplete() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReceiveMessage(TMessage* message) override;

    // ---- the strip's own operations ----
    virtual bool IsClosed();
    virtual void Close(bool animate);
    virtual void Open(bool animate);
    virtual TVerticalTabButton* AddTab(const LString& title, int16_t icon, bool select, uint16_t panelWidth,
                                       bool resizable, uint16_t minWidth, uint16_t maxWidth, int16_t helpList,
                                       int16_t helpIndex);
    virtual void InsertTab(const LString& title, int16_t icon, int32_t index, uint16_t panelWidth, bool resizable,
                           uint16_t minWidth, uint16_t maxWidth);
    virtual void RemoveTab(int32_t index);
    // AddTab and InsertTab are the usual way in: they work out id, length and position, and adjust
    // the value range, which this does not.
    virtual TVerticalTabButton* CreateTabButton(const LString& title, int16_t icon, PaneIDT paneId, int16_t width,
                                                int16_t height, int32_t left, int32_t top, bool select,
                                                uint16_t panelWidth, bool resizable, uint16_t minWidth,
                                                uint16_t maxWidth, int16_t helpList, int16_t helpIndex);
    virtual int32_t CountTabs() const;
    virtual int32_t NextTabTop() const;
    virtual void RemoveAllTabs();
    virtual void LoadTabsResource(int16_t resourceId, int32_t selectIndex);
    virtual void StretchLastTab();
    virtual int16_t GetTextTraitsID() const { return mTextTraitsID; }
    virtual const TArray<LPane*>* GetTabArray() const;
    // Counts up before returning, so the first number after a reset is 1.
    virtual int32_t NextButtonNumber() { return ++mButtonNumber; }
    virtual int32_t GetButtonNumber() const { return mButtonNumber; }
    virtual int32_t CurrentTabIndex() const;
    virtual int32_t FindTabIndexByTitle(const LString& title) const;
    // Tab indices count from 1 throughout the class, and 0 stands for none.
    virtual TVerticalTabButton* GetTabButton(int32_t index) const;
    virtual TVerticalTabButton* GetCurrentTab() const { return mCurrentTab; }
    virtual int32_t MeasureTabLength(const LString& title, bool hasIcon);
    virtual LView* GetButtonColumn() const { return mButtonColumn; }
    virtual void SetTextTraitsID(int16_t id);
    // With setValue the buttons are switched as well as the pointer; with quiet they do so without
    // reporting under their own ids.
    virtual void SelectTab(TVerticalTabButton* tab, bool setValue, bool quiet);
    virtual void SelectTabIndex(int32_t index, bool quiet);
    virtual void SetTabValue(TVerticalTabButton* tab, bool on, bool quiet);
    virtual void ResetButtonNumbers() { mButtonNumber = 0; }
    virtual void BuildButtonColumn();
    virtual TVerticalTabButton* FindTabByTitle(const LString& title) const;
    virtual bool GetTabTitle(LString& text, int32_t index) const;
    virtual void MakeButtonPaneID(PaneIDT& id);
    virtual void RenumberButtons();

    // ---- non-virtual ----
    LMultiPanelView* FindMultiPanelView();
    void SetMinimumValue(int32_t value);
    void SetMaximumValue(int32_t value);
    int32_t GetMinimumValue() const { return mMinimum; }
    int32_t GetMaximumValue() const { return mMaximum; }
    // Takes the width of the whole strip, whereas SlideToPanelWidth takes that of the panel alone:
    // a panel of 200 makes a strip of 200 + 19 + 6 = 225.
    void SlideToWidth(bool animate, int32_t width);
    void SlideToPanelWidth(uint16_t panelWidth, bool animate);
    void SaveState();
    void RestoreState();
    void GetSashRect(QDRect& rect);
    void DrawSash(int16_t left);
    TVerticalTabButton* GetSavedTab() const { return mSavedTab; }
    // The slide-panels preference, which the user's own changes follow.
    static bool SlidePreferred();

protected:
    void Broadcast(int32_t number);
    // The window paints itself at once between two steps of an animation.
    void PaintStep();

private:
    int16_t ButtonColumnWidth() const;
    TVerticalTabButton* TabWithPaneID(PaneIDT id) const;
    void MoveTabsBelow(int32_t fromIndex, int32_t dv);

    // Panel width and mouse position at the start of a drag, the latter in local coordinates.
    // Every step of the drag is reckoned from these two.
    uint16_t mDragStartWidth = 0;
    QDPoint mDragStart;
    // Set by SaveState, and null when there is nothing to restore.
    TVerticalTabButton* mSavedTab = nullptr;
    bool mSavedClosed = false;
    // Null when no tab is selected. It must be cleared before or as soon as its tab is deleted.
    TVerticalTabButton* mCurrentTab = nullptr;
    int16_t mTextTraitsID = 0;
    // Null until BuildButtonColumn has run.
    LView* mButtonColumn = nullptr;
    // The last number used for a pane id, not the count of tabs: removing a tab does not lower it.
    int32_t mButtonNumber = 0;
    int32_t mValue = 0;
    int32_t mMinimum = 0;
    int32_t mMaximum = 0;
};
