/*
 * Keeps three things in step: the tab buttons in the strip view, the pointer to the selected
 * button, and the control pane's stored value. The strip's subpane list is itself the tab list, so
 * an index is found by walking it and shifts when tabs come or go. A click arrives in
 * ReceiveMessage as a button's message and goes on to the control view as a new value; a value
 * coming from the control passes through ValueWillChange and ValueChanged. Initialisation makes
 * the strip before it loads tabs, because new buttons are created inside it. Quiet changes silence
 * the button, so that the two paths do not set each other off.
 */
#include "framework/controls/tabs_control.h"
#include "foundation/io/stream.h"
#include "framework/controls/tab_button.h"
#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include "toolbox/win32/ports.h"
#include <windows.h>
#include <cstring>

namespace {

constexpr int16_t kTabHeight = 21;
// One less than the tab height: the strip covers rows 0 to 20 of the control and the panel starts
// at row 20, so tabs and panel share one row.
constexpr int16_t kPanelTop = 20;
constexpr TRGBColor kPanelEdge{0x7F7F, 0x8A8A, 0x8A8A};

}  // namespace

// ---- LTabsControl -----------------------------------------------------------------------------

LTabsControl::LTabsControl(LStream* stream, uint32_t implementationID) : LControlView(stream, implementationID) {
    // The base constructor is handed the stream first, so this short is whatever follows the data
    // taken there. Reading it earlier would shift everything after it.
    const int16_t initial = stream->ReadShort();
    LControlSubPane* control = GetControlSubPane();
    int32_t value = 0, minimum = 0, maximum = 0;
    if (LControlImp* implementation = control->GetControlImp())
        implementation->GetValueAndBounds(value, minimum, maximum);
    // With no implementation the range stays 0 to 0 and the stored value below becomes -1. With a
    // lower bound of 1 it becomes 0, and an initial index of 1 then counts as a change.
    control->SetLowerBound(minimum);
    control->SetUpperBound(maximum);
    // Below the range, so the initial index always takes effect.
    control->SetStoredValue(minimum - 1);
    SetNumericValue(initial);
    SetBackgroundThemes(7, 8);
}

void LTabsControl::GetStateTextColour(int16_t, bool, bool, TRGBColor&) {}

// ---- LGATabsControlImp: creation --------------------------------------------------------------

LGATabsControlImp::LGATabsControlImp(LStream*) {}

LGATabsControlImp::~LGATabsControlImp() {
    // Deletes the strip only when no superview took it; otherwise the superview deletes it, and
    // doing so here as well would free it twice.
    if (mOwnsTabStrip) delete mTabStrip;
}

// The stream holds the kind, then the text traits, then a title. InitFromValues makes no use of
// the title, but it still has to be read to leave the stream at the right place.
void LGATabsControlImp::InitFromStream(LControlPane* pane, LStream* stream) {
    const int16_t kind = stream->ReadShort();
    const int16_t traits = stream->ReadShort();
    unsigned char text[256] = {0};
    stream->ReadPascalString(text);
    InitFromValues(pane, kind, LStr255(text), traits, pane->GetStoredValue());
}

void LGATabsControlImp::InitFromValues(LControlPane* pane, int16_t kind, const LString&, int16_t textTraits,
                                       int32_t) {
    mControlPane = pane;
    SetTextTraitsID(textTraits);
    mLarge = kind == 128;
    // At this point the pane's stored value is the resource ID of the tab list, not a tab index.
    // It is picked up before LoadTabs sets the pane's bounds for real indexes. The value parameter
    // is not used.
    mTabListID = int16_t(pane->GetStoredValue());
    // Has to come before LoadTabs, since each new button is placed in this strip.
    CreateTabStripView();
    LoadTabs(mTabListID, 1);
    StartListening();
}

void LGATabsControlImp::SetTextTraitsID(int16_t id) {
    mTextTraitsID = TraitsIDWithVerdanaFallback(id);
}

void LGATabsControlImp::CreateTabStripView() {
    QDRect frame;
    mControlPane->GetFrameRectLocal(frame);
    int32_t left = 0, top = 0;
    mControlPane->CopyFrameLocation(left, top);
    LView* superView = mControlPane->GetSuperView();
    int32_t superLeft = 0, superTop = 0;
    if (superView != nullptr) superView->CopyFrameLocation(superLeft, superTop);
    int16_t width = 0, height = 0;
    mControlPane->CopyFrameSize(width, height);
    PaneRecord record;
    record.paneID = FourCC("BUTV");
    record.width = width;
    record.height = kTabHeight;
    record.visible = 1;
    record.enabled = 1;
    record.bindings[0] = 1;   // stretches with the control
    record.bindings[2] = 1;
    // Both locations are in the same outer coordinates, so the difference is the place inside the
    // superview: a control at left 110 in a superview at left 100 puts the strip at 10.
    record.left = left - superLeft;
    record.top = top - superTop;
    record.superViewID = -1;
    // The default superview is shared state that decides where a new view lands. It is changed
    // only around the construction and then put back, or panes made later would end up in the
    // wrong parent.
    LView* saved = LPane::GetDefaultSuperView();
    LPane::SetDefaultSuperView(superView);
    mTabStrip = new LView(record, ViewRecord{});
    LPane::SetDefaultSuperView(saved);
    mOwnsTabStrip = superView == nullptr;
}

// Layout as read here: two bytes that are skipped, a big-endian count, then the entries. An entry
// is a two-byte icon, a length byte, the title and six bytes that are skipped, so 9 plus the title
// length. A four-letter title takes 13 bytes, and the entry after it starts at offset 17. Tabs are
// added to those already present, and a missing resource changes nothing.
void LGATabsControlImp::LoadTabs(int16_t tabListID, int16_t selectIndex) {
    Handle resource = GetResource(FourCC("tab#"), tabListID);
    if (resource == nullptr) return;
    // Releases the resource on each way out below, including the early return for a short one.
    struct Release {
        Handle h;
        ~Release() { ReleaseResource(h); }
    } release{resource};
    const int32_t size = GetMemoryHandleSize(resource);
    if (size < 4) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(*resource);
    // The count is signed, so a high bit makes it negative and no tabs are read.
    const int32_t count = int16_t(bytes[2] << 8 | bytes[3]);
    if (count > 0) {
        int32_t at = 4;
        for (int32_t i = 0; i < count; ++i) {
            // Two checks are needed: this one makes the length byte readable, and the next one,
            // which uses that length, makes sure the whole entry is there. A resource that ends
            // early keeps the tabs read so far.
            if (at + 3 > size) break;
            const int16_t icon = int16_t(bytes[at] << 8 | bytes[at + 1]);
            const uint8_t length = bytes[at + 2];
            if (at + 9 + length > size) break;
            LStr255 title;
            title.Assign(bytes + at + 3, length);
            AppendTab(title, icon, false);
            at += 9 + length;
        }
        mControlPane->SetLowerBound(1);
        mControlPane->SetUpperBound(count);
    }
    // Quiet, so loading sends no value message. Zero or less selects nothing, and an index past
    // the last tab is ignored because TabAt finds no tab.
    if (selectIndex > 0) SelectTabIndex(selectIndex, true);
}

// ---- tabs -------------------------------------------------------------------------------------

const TArray<LPane*>& LGATabsControlImp::TabList() const { return mTabStrip->GetSubPanes(); }

// Zero before the strip exists, which also makes the lookups built on this count come back empty
// instead of reaching through a null strip.
int32_t LGATabsControlImp::TabCount() const { return mTabStrip != nullptr ? int32_t(TabList().GetCount()) : 0; }

// Indexes start at 1. Zero, negative and too large values give null, so callers can pass a failed
// search result straight in. The cast gives null for a subpane that is not a tab button.
LGATabsButton* LGATabsControlImp::TabAt(int32_t index) const {
    if (index < 1 || index > TabCount()) return nullptr;
    return dynamic_cast<LGATabsButton*>(TabList().ItemAt(ArrayIndexT(index)));
}

// Returns 0 for null and for a tab not in the strip; as valid indexes start at 1, 0 can stand for
// no tab.
int32_t LGATabsControlImp::IndexOfTab(const LGATabsButton* tab) const {
    if (tab == nullptr) return 0;
    for (int32_t i = 1; i <= TabCount(); ++i)
        if (TabAt(i) == tab) return i;
    return 0;
}

int32_t LGATabsControlImp::CurrentTabIndex() const { return IndexOfTab(mSelectedTab); }

LGATabsButton* LGATabsControlImp::FindTabWithTitle(const LString& title) const {
    return TabAt(FindTabIndexByTitle(title));
}

// Compares lengths, then bytes, so upper and lower case differ. Of two tabs with the same title
// the first one is found.
int32_t LGATabsControlImp::FindTabIndexByTitle(const LString& title) const {
    for (int32_t i = 1; i <= TabCount(); ++i) {
        const LGATabsButton* tab = TabAt(i);
        if (tab != nullptr && tab->GetTitle().Length() == title.Length() &&
            std::memcmp(tab->GetTitle().TextPtr(), title.TextPtr(), title.Length()) == 0)
            return i;
    }
    return 0;
}

bool LGATabsControlImp::GetTabTitle(unsigned char* title, int32_t index) const {
    const LGATabsButton* tab = TabAt(index);
    if (tab == nullptr) return false;
    // Copies the length byte along with the text, at most 256 bytes. When there is no such tab the
    // buffer is left as it was.
    std::memcpy(title, tab->GetTitle().PStringPtr(), size_t(tab->GetTitle().Length()) + 1);
    return true;
}

// Measured from the strip's left side, which is what a new button's position needs: with the strip
// at 50 and a last tab at 170 that is 60 wide, the result is 180. With no tabs it is 0, so the
// first one starts at the left.
int16_t LGATabsControlImp::TabsRightEdge() const {
    const LGATabsButton* last = TabAt(TabCount());
    if (last == nullptr) return 0;
    int32_t left = 0, top = 0, stripLeft = 0, stripTop = 0;
    int16_t width = 0, height = 0;
    last->CopyFrameLocation(left, top);
    last->CopyFrameSize(width, height);
    mTabStrip->CopyFrameLocation(stripLeft, stripTop);
    return int16_t(left - stripLeft + width);
}

int32_t LGATabsControlImp::CalcTabWidth(const LString& title, bool hasIcon) const {
    // Measuring changes the text style, so the savers put back the caller's text state and pen
    // colours on return.
    StTextStateSaver text;
    StPenColorSaver pen;
    // Measured in the font the tab draws its title in, with room for the title's insets: a
    // narrower tab shortened its title ("Or...").
    ApplyTextStyleById(TabTitleTraits(mLarge));
    const int32_t width = TTavrinGDI::Get().MeasurePString(title.PStringPtr());
    // An icon adds 20 pixels: a title measured at 40 gives 42 plus the insets without an icon and
    // 62 plus the insets with one.
    return width + kTabTitleInsets + 2 + (hasIcon ? 20 : 0);
}

// Builds a four-character ID from 'Tb' and the last two digits of the next number: 7 gives 'Tb07'
// and 42 gives 'Tb42'. Number 101 would give 'Tb01' again, which is why numbers have to restart.
// Each call uses up a number.
int32_t LGATabsControlImp::MakeTabPaneId(PaneIDT& id) {
    const int32_t n = NextTabNumber();
    id = PaneIDT(uint32_t('T') << 24 | uint32_t('b') << 16 | uint32_t('0' + n / 10 % 10) << 8 |
                 uint32_t('0' + n % 10));
    return n;
}

// Hands out numbers from 1 in strip order, which closes the gaps left by removed tabs and brings
// IDs and positions into line again.
void LGATabsControlImp::RenumberTabs() {
    ResetTabNumbering();
    for (int32_t i = 1; i <= TabCount(); ++i) {
        PaneIDT id = 0;
        MakeTabPaneId(id);
        TabAt(i)->SetPaneID(id);
    }
}

LGATabsButton* LGATabsControlImp::MakeTabButton(const LString& title, int16_t iconID, PaneIDT paneID,
                                                int16_t width, int16_t height, int32_t left, int32_t top,
                                                bool select) {
    PaneRecord record;
    record.paneID = paneID;
    record.width = width;
    record.height = height;
    record.visible = 1;
    record.enabled = 1;
    record.left = left;
    record.top = top;
    record.superViewID = -1;
    // The pane ID also serves as the button's message number. The value range is 0 to 1, off or
    // on.
    const ControlRecord control{paneID, select ? 1 : 0, 0, 1};
    LView* saved = LPane::GetDefaultSuperView();
    LPane::SetDefaultSuperView(mTabStrip);
    auto* tab = new LGATabsButton(record, control, title, true, mTextTraitsID, iconID, mLarge);
    LPane::SetDefaultSuperView(saved);
    tab->CompleteCreation();
    // From here on the button's messages reach ReceiveMessage; without this a click would not move
    // the control's value.
    tab->AttachListener(this);
    // The button was already created switched on, but SelectTab is still needed to switch the
    // previous tab off and to record the new one.
    if (select) SelectTab(tab, true, true);
    return tab;
}

void LGATabsControlImp::SetControlBounds() {
    mControlPane->SetLowerBound(1);
    mControlPane->SetUpperBound(TabCount());
}

void LGATabsControlImp::AppendTab(const LString& title, int16_t iconID, bool select) {
    PaneIDT id = 0;
    MakeTabPaneId(id);
    // Taken before the button is made, because afterwards the new tab would itself be the last
    // one.
    const int32_t left = TabsRightEdge();
    const auto width = int16_t(CalcTabWidth(title, HasIcon(iconID)));
    MakeTabButton(title, iconID, id, width, kTabHeight, left, 0, select);
    SetControlBounds();
}

void LGATabsControlImp::InsertTab(const LString& title, int16_t iconID, int32_t index) {
    const int32_t count = TabCount();
    // Worked out before a number is used. With the counter at 99 the new tab gets number 100 and
    // so the ID 'Tb00', and all tabs are renumbered once they are in order.
    const bool renumber = mTabNumberCounter + 1 > kMostTabNumbers;
    // Zero or a negative index inserts nothing, while an index past the last tab appends.
    if (index <= 0) return;
    if (index <= count) {
        PaneIDT id = 0;
        MakeTabPaneId(id);
        LGATabsButton* old = TabAt(index);
        int32_t left = 0, top = 0, stripLeft = 0, stripTop = 0;
        old->CopyFrameLocation(left, top);
        mTabStrip->CopyFrameLocation(stripLeft, stripTop);
        const bool wasSelected = old == mSelectedTab;
        const auto width = int16_t(CalcTabWidth(title, HasIcon(iconID)));
        int16_t stripWidth = 0, stripHeight = 0;
        mTabStrip->CopyFrameSize(stripWidth, stripHeight);
        MakeTabButton(title, iconID, id, width, stripHeight, left - stripLeft, 0, false);
        // From the end of the list to the index: the tabs after it go to the end in order.
        for (int32_t i = index; i <= count; ++i) {
            // The index stays the same on purpose: each tab moved to the end lets the next one
            // slide into its place. Inserting X at 2 into A B C starts as A B C X, becomes A C X
            // B, then A X B C.
            LGATabsButton* following = TabAt(index);
            mTabStrip->DetachSubPane(following);
            mTabStrip->AttachSubPane(following);
            following->ShiftFrameBy(width, 0, true);
        }
        // When the new tab takes the place of the selected one, it takes over the selection as
        // well, so the selected index stays the same.
        if (wasSelected) SelectTabIndex(index, true);
    } else {
        AppendTab(title, iconID, false);
    }
    // Has to wait until the tabs are in their final order, since the numbers follow the list.
    if (renumber) RenumberTabs();
    mTabStrip->InvalidateFrame();
    SetControlBounds();
    KeepValueOnSelectedTab();
}

void LGATabsControlImp::RemoveTab(int32_t index) {
    LGATabsButton* tab = TabAt(index);
    if (tab == nullptr) return;
    const bool wasSelected = tab == mSelectedTab;
    // Asked before the deletion, which lowers the count.
    const bool wasLast = index == TabCount();
    int16_t width = 0, height = 0;
    tab->CopyFrameSize(width, height);
    tab->InvalidateFrame();
    tab->HidePane();
    // Cleared before the button is deleted, as SelectTab below would otherwise reach the old
    // button to switch it off.
    if (wasSelected) mSelectedTab = nullptr;
    delete tab;   // leaves the strip's list as it goes
    // The right-hand neighbour has already moved into this index, so the loop starts here; it does
    // nothing when the last tab was removed.
    for (int32_t i = index; i <= TabCount(); ++i) TabAt(i)->ShiftFrameBy(-width, 0, true);
    if (wasSelected) {
        // Picks the right-hand neighbour, or the new last tab when there is none: removing tab 2
        // of 3 selects the former third, removing tab 3 of 3 selects the second. After the only
        // tab is removed this is null and nothing is selected.
        LGATabsButton* next = wasLast ? TabAt(TabCount()) : TabAt(index);
        // Not quietly: the tab announces itself, and the control's value follows.
        if (next != nullptr) SelectTab(next, true, false);
    }
    mTabStrip->InvalidateFrame();
    KeepValueOnSelectedTab();
}

// A tab put in or taken out before the selected one moves it: the value follows, quietly,
// so that it stays the selected tab's index.
void LGATabsControlImp::KeepValueOnSelectedTab() {
    if (mSelectedTab != nullptr) mControlPane->SetStoredValue(CurrentTabIndex());
}

void LGATabsControlImp::RemoveAllTabs() {
    // The buttons are about to be deleted, so the pointer to one of them goes first.
    mSelectedTab = nullptr;
    mTabStrip->DeleteAllSubPanes();
    mControlPane->InvalidateFrame();
    ResetTabNumbering();
}

// ---- selection --------------------------------------------------------------------------------

void LGATabsControlImp::SelectTab(LGATabsButton* tab, bool setValues, bool quiet) {
    // Moves the selection. With setValues false only the pointer changes, for a caller whose
    // buttons already show the right state.
    if (tab == mSelectedTab) return;
    if (mSelectedTab != nullptr && setValues) SetTabValue(mSelectedTab, false, quiet);
    // Recorded before the button is switched on. If the change is not quiet, its message comes
    // back to ReceiveMessage, which then finds this tab already selected and does not start over.
    mSelectedTab = tab;
    if (setValues) SetTabValue(tab, true, quiet);
}

void LGATabsControlImp::SelectTabIndex(int32_t index, bool quiet) {
    if (LGATabsButton* tab = TabAt(index)) SelectTab(tab, true, quiet);
}

// Does nothing for null or for a button already in the wanted state. In a quiet change the message
// number is 0 only while the value is set, then restored, so later clicks are still announced.
void LGATabsControlImp::SetTabValue(LGATabsButton* tab, bool on, bool quiet) {
    if (tab == nullptr || tab->IsSelected() == on) return;
    const int32_t message = tab->GetValueMessage();
    if (quiet) tab->SetValueMessage(0);
    tab->SetNumericValue(on ? 1 : 0);
    if (quiet) tab->SetValueMessage(message);
    tab->DrawPane(nullptr, true, true);
}

void LGATabsControlImp::ReceiveMessage(TMessage* message) {
    // Only a button being switched on matters; the message of one being switched off has another
    // first value and must not move the selection.
    if (message->GetNumber() == msg_BroadcasterDied || message->GetFirstValue() != 1) return;
    LGATabsButton* tab = nullptr;
    // The sender is known by its address as an LControl. The cast matters because a pointer to a
    // derived object can differ from the pointer to its base.
    for (int32_t i = 1; i <= TabCount() && tab == nullptr; ++i)
        if (reinterpret_cast<intptr_t>(static_cast<LControl*>(TabAt(i))) == message->GetSecondValue()) tab = TabAt(i);
    if (tab == nullptr) return;
    // The clicked button is already on, so the old one is switched off quietly and SelectTab then
    // only records the change.
    if (mSelectedTab != nullptr && mSelectedTab != tab) SetTabValue(mSelectedTab, false, true);
    SelectTab(tab, false, true);
    // The new index goes to the view around the control pane, which makes the click a value change
    // of the whole control.
    if (LView* control = mControlPane->GetSuperView()) control->SetNumericValue(CurrentTabIndex());
}

// An index that has no tab leaves the selection alone, as does the one already selected.
void LGATabsControlImp::ValueWillChange(int32_t value) {
    if (value != CurrentTabIndex()) SelectTabIndex(value, true);
}

// Writes back the real selection instead of trusting the requested value: asking for 5 with three
// tabs and the second selected leaves 2 stored.
void LGATabsControlImp::ValueChanged() { mControlPane->SetStoredValue(CurrentTabIndex()); }

// ---- part data, colours, states ---------------------------------------------------------------

void LGATabsControlImp::SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data) {
    if (tag != FourCC("enab") || size < 1 || data == nullptr) return;
    LGATabsButton* tab = TabAt(part);
    if (tab == nullptr) return;
    if (*static_cast<const uint8_t*>(data) != 0)
        tab->EnablePane();
    else
        tab->DisablePane();
}

void LGATabsControlImp::GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer,
                                    int32_t* actualSize) {
    // If the part has no tab or the buffer is too small, both the buffer and actualSize are left
    // untouched.
    if (tag == FourCC("enab")) {
        LGATabsButton* tab = TabAt(part);
        if (tab == nullptr || bufferSize < 1) return;
        *static_cast<uint8_t*>(buffer) = uint8_t(tab->GetEnabledState());
        if (actualSize != nullptr) *actualSize = 1;
    } else if (tag == FourCC("rect")) {
        if (bufferSize < int32_t(sizeof(QDRect))) return;
        QDRect rect;
        CalcPanelRect(rect);
        rect.Inset(QDPoint{4, 4});
        std::memcpy(buffer, &rect, sizeof(rect));
        if (actualSize != nullptr) *actualSize = int32_t(sizeof(rect));
    } else {
        LControlImp::GetPartData(part, tag, bufferSize, buffer, actualSize);
    }
}

bool LGATabsControlImp::GetColours(TRGBColor& fore, TRGBColor& back) const {
    fore = TRGBColor(0, 0, 0);
    back = SystemColour(COLOR_WINDOW);
    return true;
}

void LGATabsControlImp::OnActivate() {
    if (mControlPane->ActiveAndVisible()) mControlPane->InvalidateFrame();
}

void LGATabsControlImp::OnDeactivate() {
    // A hidden pane also fails the first test, so visibility is asked separately: only a pane that
    // is shown but inactive needs redrawing. OnDisable follows the same rule.
    if (!mControlPane->ActiveAndVisible() && mControlPane->IsVisible()) mControlPane->InvalidateFrame();
}

void LGATabsControlImp::OnEnable() {
    if (mControlPane->EnabledAndVisible()) mControlPane->InvalidateFrame();
}

void LGATabsControlImp::OnDisable() {
    if (!mControlPane->EnabledAndVisible() && mControlPane->IsVisible()) mControlPane->InvalidateFrame();
}

// ---- drawing ----------------------------------------------------------------------------------

void LGATabsControlImp::CalcPanelRect(QDRect& rect) const {
    mControlPane->GetFrameRectLocal(rect);
    rect.top = int16_t(rect.top + kPanelTop);
}

// Covers the top three rows of the panel, from its left side to 6 pixels short of the last tab's
// right edge. Tabs ending at 180 give a join 174 wide.
void LGATabsControlImp::CalcTabJoinRect(QDRect& rect) const {
    CalcPanelRect(rect);
    rect.bottom = int16_t(rect.top + 3);
    rect.right = int16_t(rect.left + (TabsRightEdge() - 6));
}

void LGATabsControlImp::DrawContent() {
    StPenColorSaver pen;
    pen.SetBlackOnWhite();
    DrawPanelFrame();
}

// The panel's face, then its edge, which is left out where the tabs join the panel.
void LGATabsControlImp::DrawPanelFrame() {
    QDRect panel;
    CalcPanelRect(panel);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor face = SystemColour(COLOR_WINDOW);
    gdi.SetDrawColor(&face);
    gdi.FillRectNoOutline(FRect(panel));
    // Set up after the face is filled, so the fill also covers the join; only the edge is cut. The
    // saver puts the old clip back on return.
    StClipRegionSaver clip;
    QDRect join;
    CalcTabJoinRect(join);
    StRegion joinRegion(join), reduced;
    // The join is taken out of the clip already in force, so the edge still cannot be drawn
    // outside what the caller allowed.
    DiffRegion(clip.GetRecordedClip(), joinRegion, reduced);
    SetPortClip(reduced);
    gdi.ResetPen();
    gdi.SetDrawColor(&kPanelEdge);
    gdi.OutlineRect(FRect(panel));
}
