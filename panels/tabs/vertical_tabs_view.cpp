// TVerticalTabsView: construction, the tabs and their pane ids, selection, and drawing.
#include "panels/tabs/vertical_tabs_view.h"

#include "foundation/io/byte_order.h"
#include "foundation/values/application_settings.h"
#include "framework/controls/window_theme_attachment.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "framework/views/multi_panel_view.h"
#include "panels/tabs/vertical_tab_button.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <cstdio>
#include <cstring>

namespace {

// Passed for both theme arguments of the column's attachment.
constexpr int16_t kColumnTheme = 51;
// A pane id has four characters and 'tb' takes two, which leaves room for two digits.
constexpr int32_t kMostButtonNumber = 99;
constexpr int16_t kTabLengthMargin = 20;

// The button column: a view whose subpanes, in order, are the tabs.
class TTabColumn : public LView {
public:
    TTabColumn(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) {}
    // The pane is taken out first so that the list never holds it twice. The index counts from 1
    // and is the place the pane has afterwards.
    void MoveSubPaneTo(LPane* pane, ArrayIndexT index) {
        mSubPanes.Remove(pane);
        mSubPanes.InsertItemsAt(1, index, pane);
    }
};

}  // namespace

// Only the text style is set here; the column is built in OnCreationComplete.
TVerticalTabsView::TVerticalTabsView(LStream* stream) : LView(stream) { SetTextTraitsID(kTabTitleStyle); }

TVerticalTabsView::~TVerticalTabsView() = default;

bool TVerticalTabsView::SlidePreferred() { return ApplicationSettings().GetSlidePanels(); }

// The strip's own address goes along as the last argument, so a listener can tell which strip is
// speaking.
void TVerticalTabsView::Broadcast(int32_t number) {
    TMessage message(number, 0, reinterpret_cast<intptr_t>(this));
    SendToListeners(&message);
}

void TVerticalTabsView::PaintStep() { PaintNow(); }

// The stored id is the one the fallback returns, which need not be the one passed in.
void TVerticalTabsView::SetTextTraitsID(int16_t id) { mTextTraitsID = TraitsIDWithVerdanaFallback(id); }

// The column must exist before tabs can be added, and the base class finishes first. The panels
// view is attached as a listener only if it is found at this point.
void TVerticalTabsView::OnCreationComplete() {
    LView::OnCreationComplete();
    BuildButtonColumn();
    StartListening();
    if (LMultiPanelView* panels = FindMultiPanelView()) AttachListener(panels);
}

void TVerticalTabsView::BuildButtonColumn() {
    PaneRecord pane;
    pane.paneID = kButtonColumnPaneID;
    pane.width = kButtonColumnWidth;
    // The strip's user value is the height left free below the column.
    pane.height = int16_t(mHeight - GetUserValue());
    pane.left = mWidth - kButtonColumnWidth;
    pane.top = 0;
    pane.visible = pane.enabled = 1;
    pane.bindings[0] = 0;
    pane.bindings[1] = pane.bindings[2] = pane.bindings[3] = 1;
    pane.superViewID = -1;
    LView* saved = GetDefaultSuperView();
    // The column joins this strip through the default superview. The earlier default is put back
    // straight after construction, or panes created later elsewhere would land in the strip.
    SetDefaultSuperView(this);
    auto* column = new TTabColumn(pane, ViewRecord{});
    SetDefaultSuperView(saved);
    auto* theme = new LWindowThemeAttachment(column, kColumnTheme, kColumnTheme);
    column->Attach(theme);
    column->CompleteCreation();
    column->RunAttachments(msg_FinishCreate, column);
    mButtonColumn = column;
}

// Gives null both when no pane has the id and when that pane is of another type, so callers test
// the result unless IsClosed has already returned false.
LMultiPanelView* TVerticalTabsView::FindMultiPanelView() {
    return dynamic_cast<LMultiPanelView*>(FindPaneWithId(kMultiPanelPaneID));
}

// No flag records the state: the strip is closed when the panels view has width 0. A strip without
// that view counts as closed too, because the width then keeps its starting 0.
bool TVerticalTabsView::IsClosed() {
    LMultiPanelView* panels = FindMultiPanelView();
    int16_t width = 0, height = 0;
    if (panels != nullptr) panels->CopyFrameSize(width, height);
    return width == 0;
}

// Falls back on the constant as long as there is no column.
int16_t TVerticalTabsView::ButtonColumnWidth() const {
    int16_t width = kButtonColumnWidth, height = 0;
    if (mButtonColumn != nullptr) mButtonColumn->CopyFrameSize(width, height);
    return width;
}

// ---- the tabs ----------------------------------------------------------------------------------

const TArray<LPane*>* TVerticalTabsView::GetTabArray() const {
    // Null until BuildButtonColumn has run, so callers go through CountTabs or test it.
    return mButtonColumn != nullptr ? &mButtonColumn->GetSubPanes() : nullptr;
}

int32_t TVerticalTabsView::CountTabs() const {
    const TArray<LPane*>* tabs = GetTabArray();
    return tabs != nullptr ? int32_t(tabs->GetCount()) : 0;
}

// Indices run from 1 to CountTabs. Anything outside, such as the 0 that the searches return for
// not found, gives null, and so does a subpane that is no tab button.
TVerticalTabButton* TVerticalTabsView::GetTabButton(int32_t index) const {
    if (index < 1 || index > CountTabs()) return nullptr;
    return dynamic_cast<TVerticalTabButton*>(GetTabArray()->ItemAt(ArrayIndexT(index)));
}

// The index is searched for each time and not stored, so it stays right when tabs are inserted or
// removed before the current one. 0 means that no tab is selected.
int32_t TVerticalTabsView::CurrentTabIndex() const {
    if (mCurrentTab == nullptr) return 0;
    for (int32_t i = 1; i <= CountTabs(); ++i)
        if (GetTabButton(i) == mCurrentTab) return i;
    return 0;
}

// Links a message to its tab, since each button's value message equals its pane id.
TVerticalTabButton* TVerticalTabsView::TabWithPaneID(PaneIDT id) const {
    for (int32_t i = 1; i <= CountTabs(); ++i)
        if (TVerticalTabButton* tab = GetTabButton(i); tab != nullptr && tab->GetPaneID() == id) return tab;
    return nullptr;
}

// Titles are compared byte by byte, so case matters. The lengths are compared first, which keeps
// memcmp within both strings. Of several tabs with the same title the first is found.
int32_t TVerticalTabsView::FindTabIndexByTitle(const LString& title) const {
    for (int32_t i = 1; i <= CountTabs(); ++i) {
        const TVerticalTabButton* tab = GetTabButton(i);
        if (tab != nullptr && tab->GetTitle().Length() == title.Length() &&
            std::memcmp(tab->GetTitle().TextPtr(), title.TextPtr(), title.Length()) == 0)
            return i;
    }
    return 0;
}

TVerticalTabButton* TVerticalTabsView::FindTabByTitle(const LString& title) const {
    return GetTabButton(FindTabIndexByTitle(title));
}

// The text is left untouched when the index names no tab.
bool TVerticalTabsView::GetTabTitle(LString& text, int32_t index) const {
    const TVerticalTabButton* tab = GetTabButton(index);
    if (tab == nullptr) return false;
    text.Assign(tab->GetTitle());
    return true;
}

// The last tab's position goes from window to local to image coordinates, the ones in which
// CreateTabButton is given its top. A last tab at 120 with a height of 80 gives 200; an empty
// column gives 0.
int32_t TVerticalTabsView::NextTabTop() const {
    const int32_t count = CountTabs();
    if (count == 0) return 0;
    LPane* last = GetTabArray()->ItemAt(ArrayIndexT(count));
    int32_t left = 0, top = 0;
    last->CopyFrameLocation(left, top);
    // A QDPoint takes the vertical value first.
    QDPoint at{int16_t(top), int16_t(left)};
    mButtonColumn->WindowPointToLocal(at);
    int16_t width = 0, height = 0;
    last->CopyFrameSize(width, height);
    SImagePoint image;
    mButtonColumn->LocalPointToImage(at, image);
    return image.v + height;
}

// The titles run along the strip's height, so the measured text width becomes the tab's height. A
// title 60 wide with an icon gives 60 + 20 + 20 = 100.
int32_t TVerticalTabsView::MeasureTabLength(const LString& title, bool hasIcon) {
    StTextStateSaver text;
    StPenColorSaver pen;
    // The style must be set before measuring, as the result depends on it. The two savers are
    // destroyed only after the sum is worked out.
    ApplyTextStyleById(mTextTraitsID);
    return TTavrinGDI::Get().MeasurePString(title.PStringPtr()) + kTabLengthMargin + (hasIcon ? 20 : 0);
}

// Each call uses up a number. The text is padded with blanks and packed with its first character
// in the highest byte: number 7 gives 'tb7 ', or 0x74623720. Number 100 would be cut to 'tb10',
// the id of number 10.
void TVerticalTabsView::MakeButtonPaneID(PaneIDT& id) {
    char text[16];
    std::snprintf(text, sizeof text, "tb%d", int(NextButtonNumber()));
    char four[4] = {' ', ' ', ' ', ' '};
    for (size_t i = 0; i < 4 && text[i] != 0; ++i) four[i] = text[i];
    id = PaneIDT(uint32_t(uint8_t(four[0])) << 24 | uint32_t(uint8_t(four[1])) << 16 | uint32_t(uint8_t(four[2])) << 8 |
                 uint32_t(uint8_t(four[3])));
}

// Numbers of removed tabs are not given back by RemoveTab, so counting afresh in strip order
// closes the gaps. Pane ids change here, so an id kept from before may then belong to another tab
// or to none.
void TVerticalTabsView::RenumberButtons() {
    ResetButtonNumbers();
    for (int32_t i = 1; i <= CountTabs(); ++i) {
        LPane* pane = GetTabArray()->ItemAt(ArrayIndexT(i));
        PaneIDT id = 0;
        MakeButtonPaneID(id);
        pane->SetPaneID(id);
        // The strip finds a tab by its value message, so the two move together.
        if (auto* tab = dynamic_cast<TVerticalTabButton*>(pane)) tab->SetValueMessage(id);
    }
}

// Puts a tab at exactly the place given and moves no other tab. As a subpane it joins the end of
// the column's list, which is why InsertTab reorders the list afterwards.
TVerticalTabButton* TVerticalTabsView::CreateTabButton(const LString& title, int16_t icon, PaneIDT paneId,
                                                       int16_t width, int16_t height, int32_t left, int32_t top,
                                                       bool select, uint16_t panelWidth, bool resizable,
                                                       uint16_t minWidth, uint16_t maxWidth, int16_t helpList,
                                                       int16_t helpIndex) {
    PaneRecord pane;
    pane.paneID = paneId;
    pane.width = width;
    pane.height = height;
    pane.visible = pane.enabled = 1;
    pane.left = left;
    pane.top = top;
    pane.superViewID = -1;
    ControlRecord control;
    // ReceiveMessage looks the tab up by this number, so it has to equal the pane id.
    control.messageNumber = paneId;
    control.value = select ? 1 : 0;
    control.minimum = 0;
    control.maximum = 1;
    LView* saved = GetDefaultSuperView();
    SetDefaultSuperView(mButtonColumn);
    auto* tab = new TVerticalTabButton(pane, control, title, panelWidth, resizable, minWidth, maxWidth, this, false,
                                       mTextTraitsID, icon, helpList, helpIndex);
    SetDefaultSuperView(saved);
    tab->CompleteCreation();
    tab->AttachListener(this);
    // Selected quietly, and only once the tab is complete and the strip listens to it.
    if (select) SelectTab(tab, true, true);
    return tab;
}

TVerticalTabButton* TVerticalTabsView::AddTab(const LString& title, int16_t icon, bool select, uint16_t panelWidth,
                                              bool resizable, uint16_t minWidth, uint16_t maxWidth, int16_t helpList,
                                              int16_t helpIndex) {
    // Pane ids beyond 'tb99' would repeat earlier ones: number the tabs afresh first.
    if (GetButtonNumber() + 1 > kMostButtonNumber) RenumberButtons();
    PaneIDT id = 0;
    MakeButtonPaneID(id);
    // Must be read before the tab is created, since the new tab would otherwise be the last one
    // and be measured itself.
    const int32_t top = NextTabTop();
    // Both 0 and kNoHelp stand for no icon here.
    const int32_t length = MeasureTabLength(title, icon != 0 && icon != kNoHelp);
    TVerticalTabButton* tab = CreateTabButton(title, icon, id, kButtonColumnWidth, int16_t(length), 0, top, select,
                                              panelWidth, resizable, minWidth, maxWidth, helpList, helpIndex);
    // The strip's value is a tab index, so its range follows the number of tabs.
    SetMinimumValue(1);
    SetMaximumValue(CountTabs());
    return tab;
}

// Starts with the tab at fromIndex itself. A positive dv opens a gap and a negative one closes it.
void TVerticalTabsView::MoveTabsBelow(int32_t fromIndex, int32_t dv) {
    for (int32_t i = fromIndex; i <= CountTabs(); ++i) GetTabArray()->ItemAt(ArrayIndexT(i))->ShiftFrameBy(0, dv, true);
}

// The new tab takes the place of the one at the index, and that one and those after it move down.
// With tabs of 50, 60 and 70 at 0, 50 and 110, inserting one of 40 at index 2 puts it at 50 and
// the others at 90 and 150. An index past the end appends; one below 1 adds nothing.
void TVerticalTabsView::InsertTab(const LString& title, int16_t icon, int32_t index, uint16_t panelWidth,
                                  bool resizable, uint16_t minWidth, uint16_t maxWidth) {
    const bool hasIcon = icon != 0 && icon != kNoHelp;
    if (index >= 1 && index <= CountTabs()) {
        if (GetButtonNumber() + 1 > kMostButtonNumber) RenumberButtons();
        LPane* at = GetTabArray()->ItemAt(ArrayIndexT(index));
        // Noted before the list changes, because the new tab takes over the selection from the tab
        // it displaces.
        const bool wasSelected = at == mCurrentTab;
        int32_t left = 0, top = 0;
        at->CopyFrameLocation(left, top);
        QDPoint local{int16_t(top), int16_t(left)};
        mButtonColumn->WindowPointToLocal(local);
        SImagePoint image;
        mButtonColumn->LocalPointToImage(local, image);
        PaneIDT id = 0;
        MakeButtonPaneID(id);
        const int32_t length = MeasureTabLength(title, hasIcon);
        TVerticalTabButton* tab = CreateTabButton(title, icon, id, ButtonColumnWidth(), int16_t(length), 0, image.v,
                                                  false, panelWidth, resizable, minWidth, maxWidth, kNoHelp, kNoHelp);
        // The cast holds because BuildButtonColumn makes the column a TTabColumn. The move must
        // come before the shift below, which relies on index + 1 naming the first displaced tab.
        static_cast<TTabColumn*>(mButtonColumn)->MoveSubPaneTo(tab, ArrayIndexT(index));
        MoveTabsBelow(index + 1, length);
        if (wasSelected) SelectTabIndex(index, true);
    } else if (index > CountTabs()) {
        AddTab(title, icon, false, panelWidth, resizable, minWidth, maxWidth, kNoHelp, kNoHelp);
    }
    if (mButtonColumn != nullptr) mButtonColumn->InvalidateFrame();
    SetMinimumValue(1);
    SetMaximumValue(CountTabs());
}

void TVerticalTabsView::RemoveTab(int32_t index) {
    TVerticalTabButton* tab = GetTabButton(index);
    if (tab == nullptr) return;
    int16_t width = 0, height = 0;
    // Size and selection are read while the tab still exists; both are needed after the delete.
    tab->CopyFrameSize(width, height);
    const bool wasSelected = tab == mCurrentTab;
    tab->InvalidateFrame();
    tab->HidePane();
    if (tab == mSavedTab) mSavedTab = nullptr;
    delete tab;   // leaves the column's subpanes
    // The following tab now has this index, so the shift starts here.
    MoveTabsBelow(index, -height);
    if (wasSelected) {
        // Cleared first, or SelectTab would try to switch off the deleted tab.
        mCurrentTab = nullptr;
        // The next tab is selected, or the new last one if the end was removed: removing tab 4 of
        // 4 gives min(4, 3) = 3. With no tab left the index is 0 and nothing is selected.
        SelectTabIndex(std::min(index, CountTabs()), false);
    }
    mButtonColumn->InvalidateFrame();
}

void TVerticalTabsView::RemoveAllTabs() {
    if (mButtonColumn != nullptr) mButtonColumn->DeleteAllSubPanes();
    // The tabs are gone: keep no pointer to one.
    mCurrentTab = nullptr;
    mSavedTab = nullptr;
    InvalidateFrame();
    // With no tabs left, no id can clash, so the numbers may start again.
    ResetButtonNumbers();
}

void TVerticalTabsView::LoadTabsResource(int16_t resourceId, int32_t selectIndex) {
    Handle resource = GetResource(FourCC("tab#"), resourceId);
    if (resource == nullptr || GetMemoryHandleSize(resource) < 4) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(*resource);
    // The high byte comes first whatever the machine's byte order: 0x00 0x05 gives 5. The size
    // test above covers both bytes.
    const uint16_t count = uint16_t(bytes[2] << 8 | bytes[3]);
    if (count > 0) {
        SetMinimumValue(1);
        SetMaximumValue(count);
    }
    if (selectIndex > 0) SelectTabIndex(selectIndex, true);
}

// Adds to the last tab's height on each call. NextTabTop counts that height, so a tab added
// afterwards would start below the stretched part.
void TVerticalTabsView::StretchLastTab() {
    if (CountTabs() > 0) GetTabArray()->ItemAt(ArrayIndexT(CountTabs()))->GrowFrameBy(0, 2000, true);
}

// ---- selection ---------------------------------------------------------------------------------

void TVerticalTabsView::SetMinimumValue(int32_t value) {
    // Stored before the test, because SetNumericValue clamps against it.
    mMinimum = value;
    if (mValue < value) SetNumericValue(value);
}

void TVerticalTabsView::SetMaximumValue(int32_t value) {
    mMaximum = value;
    if (mValue > value) SetNumericValue(value);
}

// A value outside the range is moved to its nearer end: with a range of 1 to 4, 9 becomes 4.
// Listeners hear only of a real change, under the strip's pane id. The tab is then selected
// quietly, so its button does not report back under its own id.
void TVerticalTabsView::SetNumericValue(int32_t value) {
    if (value < mMinimum)
        value = mMinimum;
    else if (value > mMaximum)
        value = mMaximum;
    if (value != mValue) {
        mValue = value;
        TMessage message(GetPaneID(), value, reinterpret_cast<intptr_t>(this));
        SendToListeners(&message);
    }
    if (value != CurrentTabIndex()) SelectTabIndex(value, true);
}

// Pass setValue as false when the button has already switched itself on, as ReceiveMessage does. A
// null tab clears the selection. The strip's numeric value is not touched here; callers that need
// it in step set it themselves.
void TVerticalTabsView::SelectTab(TVerticalTabButton* tab, bool setValue, bool quiet) {
    if (tab == mCurrentTab) return;
    if (mCurrentTab != nullptr && setValue) SetTabValue(mCurrentTab, false, quiet);
    // Set before the slide, whose start message carries the current index, and before the button
    // is switched on: a message from the button then finds this tab current already and does not
    // select it again.
    mCurrentTab = tab;
    // A closed strip keeps its width; Open reads the tab's width when its turn comes.
    if (!IsClosed() && tab != nullptr) SlideToPanelWidth(tab->GetPanelWidth(), SlidePreferred());
    if (setValue && tab != nullptr) SetTabValue(tab, true, quiet);
}

void TVerticalTabsView::SelectTabIndex(int32_t index, bool quiet) {
    if (TVerticalTabButton* tab = GetTabButton(index)) SelectTab(tab, true, quiet);
}

// For a quiet change the button's message is 0 while its value changes, so the change is not
// reported under the pane id. It must be put back, or later clicks could not be matched to the
// tab. A button already in the wanted state is left alone.
void TVerticalTabsView::SetTabValue(TVerticalTabButton* tab, bool on, bool quiet) {
    if (tab == nullptr || tab->IsSelected() == on) return;
    const int32_t message = tab->GetValueMessage();
    if (quiet) tab->SetValueMessage(0);
    tab->SetNumericValue(on ? 1 : 0);
    if (quiet) tab->SetValueMessage(message);
}

void TVerticalTabsView::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_BroadcasterDied: return;
        case msg_SelectedTabReleased:
            // Releasing the tab that is already selected switches the strip between open and
            // closed.
            if (IsClosed())
                Open(SlidePreferred());
            else
                Close(SlidePreferred());
            return;
        case msg_TabReleased: mSavedTab = nullptr; return;
        default: break;
    }
    TVerticalTabButton* tab = TabWithPaneID(PaneIDT(message->GetNumber()));
    // Any other number is tried as a pane id. A button going off reports a value other than 1 and
    // is ignored, so only the one going on moves the selection.
    if (tab == nullptr || message->GetFirstValue() != 1) return;
    // Needed here because SelectTab, called without setValue, leaves both buttons as they are.
    if (mCurrentTab != nullptr && mCurrentTab != tab) SetTabValue(mCurrentTab, false, true);
    SelectTab(tab, false, true);
    SetNumericValue(CurrentTabIndex());
    // Comes last, so that Open takes its width from the newly selected tab.
    if (IsClosed()) Open(SlidePreferred());
}

// Only a pointer to the tab is kept. RemoveTab and RemoveAllTabs clear it when that tab goes, and
// RestoreState then does nothing.
void TVerticalTabsView::SaveState() {
    mSavedTab = mCurrentTab;
    mSavedClosed = IsClosed();
}

void TVerticalTabsView::RestoreState() {
    if (mSavedTab == nullptr) return;
    // A difference in the open state is put back and ends the call; the tabs are compared only
    // when that state already matches.
    if (IsClosed() != mSavedClosed) {
        if (mSavedClosed)
            Close(SlidePreferred());
        else
            Open(SlidePreferred());
        return;
    }
    if (mCurrentTab != mSavedTab) SelectTab(mSavedTab, true, false);
}

// ---- drawing -----------------------------------------------------------------------------------

void TVerticalTabsView::OnActivate() {
    // DrawSash picks its colours by the active and enabled state, so a change of either asks for a
    // redraw.
    if (ActiveAndVisible()) InvalidateFrame();
    LView::OnActivate();
}
void TVerticalTabsView::OnDeactivate() {
    if (!ActiveAndVisible()) InvalidateFrame();
    LView::OnDeactivate();
}
void TVerticalTabsView::OnEnable() {
    if (EnabledAndVisible()) InvalidateFrame();
    LView::OnEnable();
}
void TVerticalTabsView::OnDisable() {
    if (!EnabledAndVisible()) InvalidateFrame();
    LView::OnDisable();
}

// The sash lies just left of the button column over the full height: a frame with its right edge
// at 225 gives 200 to 206. Drawing, cursor and clicks share this rectangle.
void TVerticalTabsView::GetSashRect(QDRect& rect) {
    GetFrameRectLocal(rect);
    rect.right = int16_t(rect.right - kButtonColumnWidth);
    rect.left = int16_t(rect.right - kSashWidth);
}

void TVerticalTabsView::DrawContent() {
    StColorSaver colours;
    QDRect frame;
    GetFrameRectLocal(frame);
    DrawSash(int16_t(frame.right - kButtonColumnWidth - kSashWidth));
}

// Draws one vertical line per pixel of width, so each colour table needs kSashWidth entries. The
// bright colours appear only when the strip is both enabled and active.
void TVerticalTabsView::DrawSash(int16_t left) {
    static constexpr TRGBColor kLive[6] = {{0x0C0C, 0x5454, 0xB1B1}, {0xA5A5, 0xC4C4, 0xE6E6},
                                           {0xB7B7, 0xD2D2, 0xEFEF}, {0x7676, 0xADAD, 0xE9E9},
                                           {0x9C9C, 0xCFCF, 0xFFFF}, {0x0C0C, 0x5454, 0xB1B1}};
    static constexpr uint16_t kDim[6] = {0x8A8A, 0xD6D6, 0xE4E4, 0xD2D2, 0xEEEE, 0x8A8A};
    QDRect sash;
    GetSashRect(sash);
    const bool live = EnabledAndVisible() && ActiveAndVisible();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    StPenColorSaver pen;
    gdi.ResetPen();
    for (int16_t i = 0; i < kSashWidth; ++i) {
        const TRGBColor colour = live ? kLive[i] : TRGBColor{kDim[i], kDim[i], kDim[i]};
        gdi.SetDrawColor(&colour);
        gdi.MovePenTo(int16_t(left + i), sash.top);
        // The rectangle's bottom lies just outside it, so the last row is bottom - 1.
        gdi.DrawLineTo(int16_t(left + i), int16_t(sash.bottom - 1));
    }
    // The first and last columns share this colour, so lines along top and bottom complete a frame
    // around the sash.
    const TRGBColor edge = live ? kLive[0] : TRGBColor{kDim[0], kDim[0], kDim[0]};
    gdi.SetDrawColor(&edge);
    gdi.MovePenTo(sash.left, sash.top);
    gdi.DrawLineTo(int16_t(sash.right - 1), sash.top);
    gdi.MovePenTo(sash.left, int16_t(sash.bottom - 1));
    gdi.DrawLineTo(int16_t(sash.right - 1), int16_t(sash.bottom - 1));
    // The grip is drawn only where OnClick would start a drag.
    if (mCurrentTab == nullptr || !mCurrentTab->IsResizable() || IsClosed()) return;
    // The grip is 16 rows high around the middle: a sash 400 high gives rows 192 to 207.
    const int16_t y0 = int16_t((sash.bottom - sash.top) / 2 - 8);
    const TRGBColor dark{0x8080, 0x8080, 0x8080}, light{0xAAAA, 0xAAAA, 0xAAAA};
    gdi.SetDrawColor(&dark);
    gdi.MovePenTo(int16_t(sash.left + 2), y0);
    gdi.DrawLineTo(int16_t(sash.left + 2), int16_t(y0 + 15));
    gdi.SetDrawColor(&light);
    gdi.MovePenTo(int16_t(sash.left + 3), y0);
    gdi.DrawLineTo(int16_t(sash.left + 3), int16_t(y0 + 15));
}
